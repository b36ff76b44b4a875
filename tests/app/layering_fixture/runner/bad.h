// A runner header that reaches into the world.
#pragma once
#include "world/scroll.h"
