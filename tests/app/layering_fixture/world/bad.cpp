// A world file that draws for itself.
#include <SDL.h>
#include "model/world.h"
