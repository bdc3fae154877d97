#include "ui/FuncUI.h"
#include <SDL2/SDL_render.h>
