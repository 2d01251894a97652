#include "shell/main_loop.h"

#include "demos/dilatation/dilatation_demos.h"
#include "demos/lightclocks/lightclock_demos.h"
#include "demos/spacetime/spacetime_demos.h"
#include "demos/twins/twin_demos.h"
#include "demos/watching/watching_demos.h"
#include "platform/colors.h"
#include "shell/cues.h"
#include "shell/dialogs.h"
#include "shell/services.h"
#include "shell/shared_state.h"
#include "text/catalogue.h"
#include "text/text_pages.h"

namespace orvelt {

using namespace palette;

void MainMenu() {
  const ShellTexts& texts = catalogue().shell;
  screen().clear();
  PrintAt(3, 15, texts.banner, kLightCyan);
  PrintAt(5, 15, kCreditLine, kYellow);
  for (const MenuLine& line : texts.menu) PrintAt(line.row, 1, line.text, line.color);
  screen().setTextColor(kLightCyan);
  PlayCue(CueMenu);
  screen().locate(27, 1);
  sharedState.choice = platform().inputInteger(texts.choicePrompt);
}

namespace {

// The exit question; true when the user confirms with ENTER alone.
bool ConfirmExit() {
  PlayCue(CueAsk);
  sharedState.answer = platform().inputText(catalogue().shell.exitPrompt);
  if (!sharedState.answer.empty()) return false;
  PlayCue(CueFarewell);
  return true;
}

// The item's procedures, in their fixed order; false when the user chose to leave.
bool RunChoice(int choice) {
  switch (choice) {
    case 1: GeometryPages(); break;
    case 2: SoundAndLightPages(); break;
    case 3: SpaceTimePages(); break;
    case 4: HippoThesisPages(); break;
    case 5:
      EnterVelocity();
      WorldLinesDemo();  // checks the velocity itself
      break;
    case 6:
      EnterVelocity();
      if (!VelocityInRange(sharedState.beta)) break;
      SymmetricClockAtRestDemo();
      SymmetricClockMovingDemo();
      MovingClockSeenAtRestDemo();
      RestClockSeenMovingDemo();
      SimultaneityDemo();
      MutualClocksDemo();
      break;
    case 7:
      TimeDilationDemo();
      LengthContractionDemo();
      break;
    case 8:
      EnterVelocity();
      if (!VelocityInRange(sharedState.beta)) break;
      LightFabricDemo();
      LineFabricDemo();
      GaugingDemo();
      CanonisedAxesDemo();
      break;
    case 9: MeasureWatchDemo(); break;
    case 10:
      EnterVelocity();
      if (!VelocityInRange(sharedState.beta)) break;
      TwinParadoxDemo();
      break;
    case 0: return !ConfirmExit();
    default: break;  // any other number: the menu again
  }
  return true;
}

}  // namespace

void Main() {
  screen().setMode();
  do {
    MainMenu();
  } while (RunChoice(sharedState.choice));
}

}  // namespace orvelt
