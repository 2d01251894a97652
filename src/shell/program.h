#pragma once
// Runs the whole program on a backend: the entry of every edition, every backend and the tests
// that run the program in their own process.
#include "platform/backend.h"

namespace orvelt {

enum class ProgramEnd {
  Exit,        // the user confirmed the exit
  InputEnded,  // the backend had no more keys (a key script ran out)
  Quit,        // the window was closed or the program was told to stop
};

ProgramEnd RunProgram(Backend& backend);

}  // namespace orvelt
