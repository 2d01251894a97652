#pragma once
#include <cstdint>

namespace orvelt {

// The program: graphics mode once, then the main menu and the chosen item, until the user
// confirms the exit.
void Main();
// Clears the screen, draws the menu, sounds CueMenu and reads the choice.
std::int16_t MainMenu();

}  // namespace orvelt
