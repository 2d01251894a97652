// The yardstick for the window's cost: a plain SDL2 program that shows a 640x480 streaming
// texture, scaled by a whole factor into a window, at the PC clock's 18.2 frames a second. Each
// frame moves a small square and presents the whole texture, as a straightforward SDL program
// does. Usage: reference_texture_window SCALE SECONDS
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
  const int scale = argc > 1 ? std::atoi(argv[1]) : 2;
  const double seconds = argc > 2 ? std::atof(argv[2]) : 10;
  constexpr int kWidth = 640, kHeight = 480;
  constexpr double kFrameSeconds = 65536.0 / 1193182.0;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  SDL_Window* window = SDL_CreateWindow("reference", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        kWidth * scale, kHeight * scale, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;
  SDL_RenderSetLogicalSize(renderer, kWidth, kHeight);
  SDL_RenderSetIntegerScale(renderer, SDL_TRUE);
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  std::vector<std::uint32_t> pixels(kWidth * kHeight, 0xFF000000u);

  const Uint64 frequency = SDL_GetPerformanceFrequency(), start = SDL_GetPerformanceCounter();
  long frames = 0;
  for (;;) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) return 0;
    }
    const int x = static_cast<int>(frames * 3 % (kWidth - 8)), y = kHeight / 2;
    for (int dy = 0; dy < 8; ++dy)
      for (int dx = 0; dx < 8; ++dx) pixels[(y + dy) * kWidth + x + dx] = 0xFFFFFF55u;
    SDL_UpdateTexture(texture, nullptr, pixels.data(), kWidth * 4);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    ++frames;
    // Sleep to the next frame.
    const double next = frames * kFrameSeconds;
    const double now = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
    if (now >= seconds) break;
    if (next > now) SDL_Delay(static_cast<Uint32>((next - now) * 1000 + 0.5));
  }
  const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
  std::printf("reference: renderer %s, %ld frames in %.1f s (%.1f a second)\n", info.name, frames, elapsed,
              frames / elapsed);
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
