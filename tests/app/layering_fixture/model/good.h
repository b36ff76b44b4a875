// A model header as it should be.
#pragma once
#include <vector>

#include "model/types.h"
