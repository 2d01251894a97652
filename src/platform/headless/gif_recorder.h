#pragma once
// Records an animation as it runs and writes it as an animated GIF in the 16 colours: one frame
// per frame delay, shown for as long as that delay took on the clock, then the screen at the
// pause that ends it, shown for two seconds, and round again.
//
// What keeps this cheap: after the first, each frame holds only the rectangle that changed, and
// the frames are compressed apart, each on its own (as the format has them), beside the run.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/screen.h"

namespace orvelt {

class BackgroundWriter;

class GifRecorder {
 public:
  GifRecorder(BackgroundWriter& writer, int scale = 1);
  ~GifRecorder();
  GifRecorder(const GifRecorder&) = delete;
  GifRecorder& operator=(const GifRecorder&) = delete;

  // The screen as it was during one frame delay of `ticks` clock ticks.
  void addFrame(const Pixels& pixels, std::int64_t ticks);
  // Frames recorded since the last finish or discard.
  long frames() const { return frames_; }
  // Adds the last frame; the file is written once every frame is compressed (the writer's
  // drain reports a failure).
  void finish(const std::string& path, const Pixels& last);
  // Forgets the frames recorded so far.
  void discard();

  // The last frame's time, in hundredths of a second.
  static constexpr int kLastFrameCentiseconds = 200;

 private:
  struct Rect {
    int x = 0, y = 0, width = kScreenWidth, height = kScreenHeight;
  };
  struct Animation;
  void put(const Pixels& pixels, int centiseconds, const std::string* path);
  Rect changedRect(const Pixels& pixels) const;

  BackgroundWriter& writer_;
  int scale_;
  std::shared_ptr<Animation> animation_;
  std::unique_ptr<Pixels> previous_;  // the picture the frames so far leave
  long frames_ = 0;
  std::int64_t totalTicks_ = 0;
  std::int64_t totalCentiseconds_ = 0;  // of the frames so far, rounded as a whole
};

// Hundredths of a second in `ticks` clock ticks, rounded to the nearest.
std::int64_t centisecondsOfTicks(std::int64_t ticks);

}  // namespace orvelt
