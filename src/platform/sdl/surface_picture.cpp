// The picture through the window surface: the program enlarges the changed rectangles itself
// and pushes only those, so that a frame of an animation costs a few thousand pixels, not the
// whole window (on a machine without a GPU the renderer's scaling of every pixel at 18.2
// frames a second is most of the program's work).
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "platform/colors.h"
#include "platform/screen.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/window_picture.h"

namespace orvelt {

namespace {

// One pixel value of the surface's format, in its byte order.
template <int Bytes>
void store(std::uint8_t* out, std::uint32_t value) {
  if constexpr (Bytes == 4) {
    std::memcpy(out, &value, 4);
  } else if constexpr (Bytes == 2) {
    const auto v = static_cast<std::uint16_t>(value);
    std::memcpy(out, &v, 2);
  } else if constexpr (Bytes == 1) {
    *out = static_cast<std::uint8_t>(value);
  } else {
    static_assert(Bytes == 3);
    const bool little = SDL_BYTEORDER == SDL_LIL_ENDIAN;
    out[0] = static_cast<std::uint8_t>(value >> (little ? 0 : 16));
    out[1] = static_cast<std::uint8_t>(value >> 8);
    out[2] = static_cast<std::uint8_t>(value >> (little ? 16 : 0));
  }
}

class SurfacePicture final : public WindowPicture {
 public:
  explicit SurfacePicture(SDL_Window* window) : window_(window) {}

  void present(const Screen& screen, const ChangedRegion& changed, bool whole) override {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);  // a new one after a resize
    // What could not be shown now is shown with the whole picture at the next present.
    if (!surface) {
      repaintNextTime();
      return;
    }
    if (surface->w != width_ || surface->h != height_ || surface->format->format != format_) {
      whole = true;
      width_ = surface->w;
      height_ = surface->h;
      format_ = surface->format->format;
      for (std::size_t i = 0; i < colours_.size(); ++i)
        colours_[i] = SDL_MapRGB(surface->format, kPalette[i].red, kPalette[i].green, kPalette[i].blue);
    }
    const Letterbox box = letterboxFor(surface->w, surface->h, fill());
    if (box.width != columnsFor_) {
      // The picture's column at each window pixel, once for each size.
      columnsFor_ = box.width;
      columnAt_.resize(static_cast<std::size_t>(std::max(0, box.width)));
      for (int x = 0; x < box.width; ++x) columnAt_[static_cast<std::size_t>(x)] = box.columnAt(box.left + x);
    }
    if (whole) SDL_FillRect(surface, nullptr, colours_[0]);  // the bars
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
      repaintNextTime();
      return;
    }
    pushed_.clear();
    if (whole) {
      draw(*surface, box, screen, PixelRect{0, 0, kScreenWidth, kScreenHeight});
    } else {
      for (const PixelRect& r : changed.rects())
        if (const SDL_Rect target = draw(*surface, box, screen, r); target.w > 0 && target.h > 0)
          pushed_.push_back(target);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    int failed = 0;
    if (whole) {
      failed = SDL_UpdateWindowSurface(window_);
    } else if (!pushed_.empty()) {
      failed = SDL_UpdateWindowSurfaceRects(window_, pushed_.data(), static_cast<int>(pushed_.size()));
    }
    if (failed != 0) repaintNextTime();
  }

 private:
  void repaintNextTime() { width_ = -1; }

  // Enlarges the screen's rectangle `r` into the surface; returns the part of the window it covers.
  SDL_Rect draw(SDL_Surface& surface, const Letterbox& box, const Screen& screen, const PixelRect& r) const {
    const int x0 = std::max(0, box.xOfColumn(r.left)), x1 = std::min(surface.w, box.xOfColumn(r.right));
    const int y0 = std::max(0, box.yOfRow(r.top)), y1 = std::min(surface.h, box.yOfRow(r.bottom));
    if (x0 >= x1 || y0 >= y1) return SDL_Rect{0, 0, 0, 0};
    switch (surface.format->BytesPerPixel) {
      case 4: drawRows<4>(surface, box, screen, x0, x1, y0, y1); break;
      case 3: drawRows<3>(surface, box, screen, x0, x1, y0, y1); break;
      case 2: drawRows<2>(surface, box, screen, x0, x1, y0, y1); break;
      default: drawRows<1>(surface, box, screen, x0, x1, y0, y1); break;
    }
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
  }

  // Each screen row is enlarged once into the window and copied to the window rows it covers.
  template <int Bytes>
  void drawRows(SDL_Surface& surface, const Letterbox& box, const Screen& screen, int x0, int x1, int y0,
                int y1) const {
    auto* base = static_cast<std::uint8_t*>(surface.pixels);
    const std::uint8_t* previous = nullptr;
    int previousRow = -1;
    for (int y = y0; y < y1; ++y) {
      std::uint8_t* out = base + static_cast<std::ptrdiff_t>(y) * surface.pitch + x0 * Bytes;
      const int row = box.rowAt(y);
      if (row == previousRow) {
        std::memcpy(out, previous, static_cast<std::size_t>(x1 - x0) * Bytes);
        continue;
      }
      previous = out;
      previousRow = row;
      const std::uint8_t* source = screen.pixels().data() + row * kScreenWidth;
      for (int x = x0; x < x1; ++x, out += Bytes)
        store<Bytes>(out, colours_[source[columnAt_[static_cast<std::size_t>(x - box.left)]]]);
    }
  }

  SDL_Window* window_;
  int width_ = -1, height_ = -1;
  Uint32 format_ = SDL_PIXELFORMAT_UNKNOWN;
  std::array<std::uint32_t, 16> colours_{};
  std::vector<SDL_Rect> pushed_;
  int columnsFor_ = -1;
  std::vector<int> columnAt_;
};

}  // namespace

std::unique_ptr<WindowPicture> makeSurfacePicture(SDL_Window* window) {
  // Debian's SDL otherwise draws the window surface through OpenGL, which on a machine without a
  // GPU costs what the renderer does; this has to be set before the surface is made.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!SDL_GetWindowSurface(window)) return nullptr;
  return std::make_unique<SurfacePicture>(window);
}

}  // namespace orvelt
