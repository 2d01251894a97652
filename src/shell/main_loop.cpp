#include "shell/main_loop.h"

#include "demos/dilatation/dilatation_demos.h"
#include "demos/lightclocks/lightclock_demos.h"
#include "demos/spacetime/spacetime_demos.h"
#include "demos/twins/twin_demos.h"
#include "demos/watching/watching_demos.h"
#include "platform/colors.h"
#include "shell/cues.h"
#include "shell/dialogs.h"
#include "shell/screen_values.h"
#include "shell/services.h"
#include "shell/steering.h"
#include "text/catalogue.h"
#include "text/text_pages.h"

namespace orvelt {

using namespace palette;

std::int16_t MainMenu() {
  const ShellTexts& texts = catalogue().shell;
  screen().clear();
  PrintAt(3, 15, texts.banner, kLightCyan);
  PrintAt(5, 15, kCreditLine, kYellow);
  for (const MenuLine& line : texts.menu) PrintAt(line.row, 1, line.text, line.color);
  screen().setTextColor(kLightCyan);
  PlayCue(CueMenu);
  screen().locate(27, 1);
  return platform().inputInteger(texts.choicePrompt);
}

namespace {

// One item of the menu: its number, whether it begins with the velocity dialog, and its
// procedures in their fixed order. An item that asks for the velocity runs only when the dialog
// gives a frame; the others ask for what they need themselves and get no frame.
struct MenuItem {
  std::int16_t number;
  int screens;  // its space waits, where their number is fixed (0 where it varies)
  bool asksVelocity;
  void (*run)(const VelocityFrame& frame);
  bool essay = false;  // pages of text, not diagrams
};

constexpr MenuItem kMenuItems[] = {
    {1, 3, false, [](const VelocityFrame&) { GeometryPages(); }, true},
    {2, 3, false, [](const VelocityFrame&) { SoundAndLightPages(); }, true},
    {3, 4, false, [](const VelocityFrame&) { SpaceTimePages(); }, true},
    {4, 2, false, [](const VelocityFrame&) { HippoThesisPages(); }, true},
    {5, 3, true, [](const VelocityFrame& frame) { WorldLinesDemo(frame); }},
    {6, 8, true,
     [](const VelocityFrame& frame) {
       SymmetricClockAtRestDemo(frame);
       SymmetricClockMovingDemo(frame);
       MovingClockSeenAtRestDemo(frame);
       RestClockSeenMovingDemo(frame);
       SimultaneityDemo(frame);
       MutualClocksDemo(frame);
     }},
    {7, 0, false,
     [](const VelocityFrame&) {
       TimeDilationDemo();  // each with its own velocity prompt
       LengthContractionDemo();
     }},
    {8, 13, true,
     [](const VelocityFrame& frame) {
       LightFabricDemo(frame);
       LineFabricDemo(frame);
       GaugingDemo(frame);
       CanonisedAxesDemo(frame);
     }},
    {9, 0, false, [](const VelocityFrame&) { MeasureWatchDemo(); }},  // asks for the velocity again and again
    {10, 11, true, [](const VelocityFrame& frame) { TwinParadoxDemo(frame); }},
};

// The exit question; true when the user confirms with ENTER alone.
bool ConfirmExit() {
  PlayCue(CueAsk);
  if (!platform().inputText(catalogue().shell.exitPrompt).empty()) return false;
  PlayCue(CueFarewell);
  return true;
}

void RunItem(const MenuItem& item) {
  if (item.essay) PublishEssay();
  if (!item.asksVelocity) {
    item.run(VelocityFrame{});
    return;
  }
  if (const std::optional<VelocityFrame> frame = EnterVelocity()) item.run(*frame);
}



// The chosen item; false when the user chose to leave. Any number that is no item shows the
// menu again.
bool RunChoice(std::int16_t choice) {
  int chosen = 0, screens = 0;
  for (const MenuItem& item : kMenuItems)
    if (item.number == choice) chosen = item.number, screens = item.screens;
  platform().itemChosen(chosen, screens);
  if (choice == 0) return !ConfirmExit();
  for (const MenuItem& item : kMenuItems)
    if (item.number == choice) RunItem(item);
  return true;
}

// The passes of the main loop from where `steering` stands until the exit is confirmed; Escape and
// the keys of back leave it by throwing. Kept apart from the function that catches them: in the
// browser edition a call inside a try block goes through the page, and the items would be called so.
[[gnu::noinline]] void RunPasses(LessonSteering& steering) {
  while (true) {
    steering.passBegins();
    PublishItem(0);  // the menu: no item runs
    platform().menuShown();
    const std::int16_t choice = MainMenu();
    PublishItem(choice);
    if (!RunChoice(choice)) return;
  }
}

}  // namespace

void Main() {
  screen().setMode();
  LessonSteering steering;
  while (true) {
    try {
      RunPasses(steering);
      return;
    } catch (const LeaveToMenu&) {
      // Escape in an item: the next pass shows the menu.
    } catch (const StepBack& back) {
      steering.stepBack(back.target);
    }
  }
}

}  // namespace orvelt
