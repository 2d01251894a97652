#pragma once
// Owners of what SDL hands out, so that whatever was made is given back in reverse order, also
// when a later step of opening the window fails.
#include <SDL.h>

#include <memory>
#include <utility>

namespace orvelt::sdl {

// SDL itself: SDL_Quit when the last owner goes.
class Library {
 public:
  // Takes over an SDL_Init that succeeded.
  Library() = default;
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library() { SDL_Quit(); }
};

struct WindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TextureDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using Window = std::unique_ptr<SDL_Window, WindowDeleter>;
using Renderer = std::unique_ptr<SDL_Renderer, RendererDeleter>;
using Texture = std::unique_ptr<SDL_Texture, TextureDeleter>;

class AudioDevice {
 public:
  AudioDevice() = default;
  explicit AudioDevice(SDL_AudioDeviceID id) : id_(id) {}
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  AudioDevice& operator=(AudioDevice&& other) noexcept {
    std::swap(id_, other.id_);
    return *this;
  }
  ~AudioDevice() {
    if (id_) SDL_CloseAudioDevice(id_);
  }
  SDL_AudioDeviceID id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }

 private:
  SDL_AudioDeviceID id_ = 0;
};

}  // namespace orvelt::sdl
