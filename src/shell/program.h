#pragma once
// Runs the whole program on a backend: the entry of every edition, every backend and the tests
// that run the program in their own process.
#include <vector>

#include "platform/backend.h"
#include "platform/platform.h"

namespace orvelt {

enum class ProgramEnd {
  Exit,        // the user confirmed the exit
  InputEnded,  // the backend had no more keys (a key script ran out)
  Quit,        // the window was closed or the program was told to stop
};

// `plan`: the lesson plan whose answers Next enters at the prompts (none: Next enters nothing new).
ProgramEnd RunProgram(Backend& backend, std::vector<Platform::PlanLine> plan = {});

}  // namespace orvelt
