/*
 * Installs a platform for the length of one run and turns the way Main ends into a ProgramEnd.
 */
#include "shell/program.h"

#include "platform/platform.h"
#include "shell/main_loop.h"

namespace orvelt {

ProgramEnd RunProgram(Backend& backend, std::vector<Platform::PlanLine> plan) {
  Platform machine(backend);
  machine.setLessonPlan(std::move(plan));
  installPlatform(&machine);
  // Declared after `machine`, so it is destroyed first: the installed pointer is cleared before
  // the platform goes, also when another exception passes through.
  struct Uninstall {
    ~Uninstall() { installPlatform(nullptr); }
  } uninstall;
  try {
    Main();
    return ProgramEnd::Exit;
  } catch (const InputEnded&) {
    return ProgramEnd::InputEnded;
  } catch (const ProgramQuit&) {
    return ProgramEnd::Quit;
  }
}

}  // namespace orvelt
