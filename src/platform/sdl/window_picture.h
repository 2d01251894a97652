#pragma once
// How the screen reaches the window. Chosen once, when the window is made (a window surface and
// a renderer do not mix on one SDL window): through the window surface, where the program
// enlarges the picture itself and pushes only what changed; or, where there is no window
// surface, through a renderer that scales the whole picture at each present.
#include <SDL.h>

#include <memory>

#include "platform/changed_region.h"

namespace orvelt {

class Screen;

class WindowPicture {
 public:
  virtual ~WindowPicture() = default;
  // Shows what changed, or the whole window with its bars when `whole` (after a resize, an
  // expose, a switch to or from full screen).
  virtual void present(const Screen& screen, const ChangedRegion& changed, bool whole) = 0;
  // In full screen without --sharp: the picture fills the screen when a whole factor leaves it
  // small (see letterbox.h). Takes effect at the next whole present.
  void setFill(bool fill) { fill_ = fill; }
  bool fill() const { return fill_; }

  // The window surface where there is one, a renderer otherwise; throws a MessageError
  // when neither can draw in the window.
  static std::unique_ptr<WindowPicture> choose(SDL_Window* window);

 private:
  bool fill_ = false;
};

// The two ways; each returns nothing when it cannot draw in this window.
std::unique_ptr<WindowPicture> makeSurfacePicture(SDL_Window* window);
std::unique_ptr<WindowPicture> makeRendererPicture(SDL_Window* window);

}  // namespace orvelt
