// SDL belongs to its back end alone.
#include <SDL2/SDL.h>
