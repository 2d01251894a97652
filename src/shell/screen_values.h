#pragma once
// What each screen is built from, told to the backend by name, so that a handout of the run can
// print the same numbers the diagram was drawn with. Nothing on the screen changes.
#include <string_view>

namespace orvelt {

enum class ScreenEnds { AtWait, AnimationLeftByKey };
enum class DrawnAlong { X, Ct };

#ifndef ORVELT_NO_SCREEN_VALUES
// The item chosen at the menu: a new part of the handout; 0 when the menu is shown.
void PublishItem(int item);
// An input of the item's run (the velocity typed, item 9's length and trail). An input that
// follows a screen of the same item begins a new run of it.
void PublishInput(std::string_view name, double value);
// The item that runs is an essay: its pages are text, not diagrams.
void PublishEssay();
// An input typed at the item's prompt and refused (out of range), as typed.
void PublishRefused(std::string_view name, double value);
// The screen that is now drawn, named for what it shows; its values follow. Its picture is the
// screen at its wait for the space bar, or for an animation that a key leaves without a wait,
// the animation's last frame.
void PublishScreen(std::string_view name, ScreenEnds ends = ScreenEnds::AtWait);
// A value the current screen is built from, in the diagram's units.
void PublishValue(std::string_view name, double value);
// The screen as it stands is the picture of the space-bar wait that follows: called before the
// prompt is printed, so that the handout shows the diagram without it.
void PublishPicture();
// The echo layer has been drawn at the wait under way (the screen as it stands, without the
// prompt, is that wait's picture with the layer) or taken off again.
void PublishLayer(bool drawn);
// A length drawn on the current screen, given in the diagram's units along x or along ct: its value,
// and as "<name> px" the same length in pixels of the picture through the current window.
void PublishDrawnLength(std::string_view name, double length, DrawnAlong along);

#else
// The browser edition prints no handout: there the calls are empty, and they and the values they
// would tell leave its download.
inline void PublishItem(int) {}
inline void PublishInput(std::string_view, double) {}
inline void PublishRefused(std::string_view, double) {}
inline void PublishEssay() {}
inline void PublishScreen(std::string_view, ScreenEnds = ScreenEnds::AtWait) {}
inline void PublishValue(std::string_view, double) {}
inline void PublishPicture() {}
inline void PublishLayer(bool) {}
inline void PublishDrawnLength(std::string_view, double, DrawnAlong) {}
#endif

}  // namespace orvelt
