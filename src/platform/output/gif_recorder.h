#pragma once
// Records an animation as it runs and writes it as an animated GIF in the 16 colours: one frame
// per frame delay, shown for as long as that delay took on the clock, then the screen at the
// pause that ends it, shown for two seconds, and round again.
//
// What keeps this cheap: after the first, each frame holds only the rectangle that changed, and
// the frames are compressed apart, each on its own (as the format has them), beside the run.
// What keeps memory flat however long an animation runs: each frame goes to the file (under its
// temporary name) as soon as it and those before it are compressed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/screen.h"

namespace orvelt {

class BackgroundWriter;
class DumpFolder;

class GifRecorder {
 public:
  // `nextName` gives the name the animation under way would get if the next pause ended it; the
  // file is begun under a temporary name at the first frame, and messages name it so.
  GifRecorder(BackgroundWriter& writer, DumpFolder& folder, std::function<std::string()> nextName, int scale = 1);
  ~GifRecorder();
  GifRecorder(const GifRecorder&) = delete;
  GifRecorder& operator=(const GifRecorder&) = delete;

  // The screen as it was during one frame delay of `ticks` clock ticks.
  void addFrame(const Pixels& pixels, std::int64_t ticks);
  // Frames recorded since the last finish or discard.
  long frames() const { return frames_; }
  // Adds the last frame, `last` shown for two seconds (null: the animation's own last frame again);
  // the file gets its name `name` once every frame is in it, and then `written` is called (on the
  // writer's thread). The writer's check and drain report a failure.
  void finish(const std::string& name, const Pixels* last, std::function<void()> written);
  // Forgets the frames recorded so far.
  void discard();

  // The last frame's time, in hundredths of a second.
  static constexpr int kLastFrameCentiseconds = 200;

 private:
  struct Rect {
    int x = 0, y = 0, width = kScreenWidth, height = kScreenHeight;
  };
  struct Animation;
  void put(const Pixels& pixels, int centiseconds, const std::string* name, std::function<void()> written);
  Rect changedRect(const Pixels& pixels) const;

  BackgroundWriter& writer_;
  DumpFolder& folder_;
  std::function<std::string()> nextName_;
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
