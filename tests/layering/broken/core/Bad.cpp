#include <SDL2/SDL_render.h>

#include "ui/FuncUI.h"
