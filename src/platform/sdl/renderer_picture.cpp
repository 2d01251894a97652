// The whole picture through a renderer: a streaming texture scaled by a whole factor, with the
// bars, at every present.
#include <vector>

#include "platform/colors.h"
#include "platform/screen.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/window_picture.h"

namespace orvelt {

namespace {

class RendererPicture final : public WindowPicture {
 public:
  RendererPicture(sdl::Renderer renderer, sdl::Texture texture)
      : renderer_(std::move(renderer)), texture_(std::move(texture)) {}

  void present(const Screen& screen, const ChangedRegion&, bool) override {
    // Filling a projector: the largest factor that fits, still nearest neighbour.
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    const bool whole = letterboxFor(width, height, fill()).width % kScreenWidth == 0;
    SDL_RenderSetIntegerScale(renderer_.get(), whole ? SDL_TRUE : SDL_FALSE);
    const Pixels& pixels = screen.pixels();
    for (std::size_t i = 0; i < pixels.size(); ++i) rgb_[i] = 0xFF000000u | kPalette[pixels[i]].packed();
    SDL_UpdateTexture(texture_.get(), nullptr, rgb_.data(), kScreenWidth * 4);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer_.get());
  }

 private:
  // Declared in this order so that the texture goes before its renderer.
  sdl::Renderer renderer_;
  sdl::Texture texture_;
  std::vector<std::uint32_t> rgb_ = std::vector<std::uint32_t>(kScreenWidth * kScreenHeight);
};

}  // namespace

std::unique_ptr<WindowPicture> makeRendererPicture(SDL_Window* window) {
  sdl::Renderer renderer(SDL_CreateRenderer(window, -1, 0));
  if (!renderer) renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
  if (!renderer) return nullptr;
  // Crisp on a projector: whole-number scaling, nearest neighbour, black bars around.
  SDL_RenderSetLogicalSize(renderer.get(), kScreenWidth, kScreenHeight);
  SDL_RenderSetIntegerScale(renderer.get(), SDL_TRUE);
  sdl::Texture texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                         kScreenWidth, kScreenHeight));
  if (!texture) return nullptr;
  return std::make_unique<RendererPicture>(std::move(renderer), std::move(texture));
}

}  // namespace orvelt
