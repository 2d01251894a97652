#pragma once
// The program's icon on its window, from the icon set compiled into the program.
#include <SDL.h>

namespace orvelt {

// Sets the icon; a window without one is no fault, so nothing is said when it cannot be set.
void SetWindowIcon(SDL_Window* window);

}  // namespace orvelt
