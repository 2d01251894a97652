/*
 * Passes named values to the platform, all of them through `tell`, which fills the one publish
 * call; calls without a name or number send an empty name or 0. With ORVELT_NO_SCREEN_VALUES
 * defined nothing here is compiled, because the header then defines the same functions inline.
 */
#include "shell/screen_values.h"

#include <cmath>
#include <string>

#include "shell/services.h"

#ifndef ORVELT_NO_SCREEN_VALUES
namespace orvelt {

namespace {
void tell(Publication what, std::string_view name, double value) { platform().publish(what, name, value); }
}  // namespace

void PublishItem(int item) { tell(Publication::Item, {}, item); }
void PublishInput(std::string_view name, double value) { tell(Publication::Input, name, value); }
void PublishEssay() { tell(Publication::Essay, {}, 0); }
void PublishRefused(std::string_view name, double value) { tell(Publication::Refused, name, value); }
void PublishScreen(std::string_view name, ScreenEnds ends) {
  tell(Publication::Screen, name, ends == ScreenEnds::AnimationLeftByKey ? 1 : 0);
}
void PublishValue(std::string_view name, double value) { tell(Publication::Value, name, value); }
void PublishPicture() { tell(Publication::Picture, {}, 0); }
void PublishLayer(bool drawn) { tell(Publication::Layer, {}, drawn ? 1 : 0); }

void PublishDrawnLength(std::string_view name, double length, DrawnAlong along) {
  const WindowMapping& window = screen().window();
  // The scale's sign only tells the axis direction, so it is dropped. The window must still be the
  // one the length was drawn in: at 2 pixels a unit, 30 is published as 30 and 60.
  const double pixelsPerUnit = std::fabs(along == DrawnAlong::X ? window.scaleX : window.scaleY);
  PublishValue(name, length);
  PublishValue(std::string(name) + " px", length * pixelsPerUnit);
}

}  // namespace orvelt
#endif
