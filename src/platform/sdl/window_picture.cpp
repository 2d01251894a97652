/*
 * Tries each maker in turn and keeps the first non-null picture; if both fail, throws with SDL's
 * latest error text.
 */
#include "platform/sdl/window_picture.h"

#include "platform/user_message.h"

namespace orvelt {

std::unique_ptr<WindowPicture> WindowPicture::choose(SDL_Window* window) {
  if (auto surface = makeSurfacePicture(window)) return surface;
  if (auto renderer = makeRendererPicture(window)) return renderer;
  throw MessageError(MessageId::CannotDrawInWindow, {SDL_GetError()});
}

}  // namespace orvelt
