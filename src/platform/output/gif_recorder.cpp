#include "platform/output/gif_recorder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

#include "platform/clock.h"
#include "platform/colors.h"
#include "platform/output/background_writer.h"
#include "platform/output/dump_folder.h"
#include "platform/output/enlarge.h"
#include "platform/user_message.h"

namespace orvelt {

using Bytes = std::vector<std::uint8_t>;

namespace {

constexpr int kColours = 16;
constexpr int kBitsPerPixel = 4;
// What giflib writes before the first block: signature, screen descriptor, colour table.
constexpr std::size_t kHeaderBytes = 6 + 7 + 3 * kColours;
constexpr std::uint8_t kTrailer = 0x3B;

[[noreturn]] void failed(int error) {
  throw MessageError(MessageId::UnexpectedFailure, {std::string("giflib: ") + GifErrorString(error)});
}

void check(GifFileType* gif, int result) {
  if (result == GIF_ERROR) failed(gif->Error);
}

int appendBytes(GifFileType* gif, const GifByteType* data, int length) {
  static_cast<Bytes*>(gif->UserData)->insert(static_cast<Bytes*>(gif->UserData)->end(), data, data + length);
  return length;
}

// A GIF of the screen's size in the 16 colours, open for its blocks; it writes into `bytes`.
class GifStream {
 public:
  GifStream(Bytes& bytes, int scale) {
    int error = 0;
    gif_ = EGifOpen(&bytes, &appendBytes, &error);
    if (!gif_) failed(error);
    GifColorType colours[kColours];
    for (int i = 0; i < kColours; ++i) {
      colours[i].Red = kPalette[i].red;
      colours[i].Green = kPalette[i].green;
      colours[i].Blue = kPalette[i].blue;
    }
    ColorMapObject* map = GifMakeMapObject(kColours, colours);
    EGifSetGifVersion(gif_, true);
    const int result = EGifPutScreenDesc(gif_, kScreenWidth * scale, kScreenHeight * scale, kBitsPerPixel, 0, map);
    GifFreeMapObject(map);
    check(result);
  }
  ~GifStream() {
    if (gif_) EGifCloseFile(gif_, nullptr);
  }
  GifFileType* get() { return gif_; }
  void check(int result) { orvelt::check(gif_, result); }
  // Writes the trailer.
  void close() {
    int error = 0;
    const int result = EGifCloseFile(gif_, &error);
    gif_ = nullptr;
    if (result == GIF_ERROR) failed(error);
  }

 private:
  GifFileType* gif_ = nullptr;
};

// Signature, screen, colour table and the block that makes viewers loop for ever.
Bytes fileHead(int scale) {
  Bytes bytes;
  GifStream gif(bytes, scale);
  static const GifByteType kNetscape[] = "NETSCAPE2.0";
  static const GifByteType kLoopForEver[] = {1, 0, 0};
  gif.check(EGifPutExtensionLeader(gif.get(), APPLICATION_EXT_FUNC_CODE));
  gif.check(EGifPutExtensionBlock(gif.get(), 11, kNetscape));
  gif.check(EGifPutExtensionBlock(gif.get(), 3, kLoopForEver));
  gif.check(EGifPutExtensionTrailer(gif.get()));
  gif.close();
  bytes.pop_back();  // the trailer goes after the frames
  return bytes;
}

const std::uint8_t* row(const Pixels& pixels, int y) { return &pixels[static_cast<std::size_t>(y) * kScreenWidth]; }

// The first and last column at which two rows differ, or -1, -1; eight pixels at a time.
std::pair<int, int> differingColumns(const std::uint8_t* a, const std::uint8_t* b) {
  constexpr int kWord = sizeof(std::uint64_t);
  static_assert(kScreenWidth % kWord == 0);
  const auto differs = [&](int x) {
    std::uint64_t u, v;
    std::memcpy(&u, a + x, kWord);
    std::memcpy(&v, b + x, kWord);
    return u != v;
  };
  int left = 0;
  while (left < kScreenWidth && !differs(left)) left += kWord;
  if (left == kScreenWidth) return {-1, -1};
  while (a[left] == b[left]) ++left;
  int right = kScreenWidth - kWord;
  while (!differs(right)) right -= kWord;
  right += kWord - 1;
  while (a[right] == b[right]) --right;
  return {left, right};
}

}  // namespace

// One animation's file: the frames are compressed by the writer's threads in any order and go
// into the file in order, each as soon as those before it are there; the work that completes it
// gives the file its name.
struct GifRecorder::Animation {
  std::mutex mutex;
  int scale = 1;
  DumpFile file;
  std::size_t handedOver = 0;          // frames handed over for compressing
  std::size_t inFile = 0;              // frames written, in order
  std::map<std::size_t, Bytes> early;  // compressed before one ahead of them
  std::string name;                    // once the last frame is handed over
  std::function<void()> written;
  bool failed = false;

  void compressed(std::size_t index, Bytes frame) {
    const std::lock_guard lock(mutex);
    if (failed) return;
    try {
      early.emplace(index, std::move(frame));
      while (!early.empty() && early.begin()->first == inFile) {
        file.write(early.begin()->second.data(), early.begin()->second.size());
        early.erase(early.begin());
        ++inFile;
      }
      if (name.empty() || inFile < handedOver) return;
      file.write(&kTrailer, 1);
      file.commit(name);
    } catch (...) {
      failed = true;
      early.clear();
      throw;
    }
    if (written) written();
  }
};

namespace {

// One frame as a GIF of its own, through giflib; its blocks between head and trailer are the
// frame's part of the animation.
Bytes compressFrame(int scale, int x, int y, int width, int height, Bytes& pixels, int centiseconds) {
  Bytes bytes;
  GifStream gif(bytes, scale);
  // Each frame stays under the next, which draws its rectangle over it.
  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSE_DO_NOT;
  control.DelayTime = std::clamp(centiseconds, 0, 65535);
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  EGifGCBToExtension(&control, extension);
  gif.check(EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, 4, extension));
  gif.check(EGifPutImageDesc(gif.get(), x * scale, y * scale, width * scale, height * scale, false, nullptr));
  if (scale == 1) {
    gif.check(EGifPutLine(gif.get(), pixels.data(), width * height));  // giflib may change the pixels it is given
  } else {
    Bytes line;
    for (int r = 0; r < height; ++r) {
      enlargeRow(&pixels[static_cast<std::size_t>(r) * width], width, scale, line);
      for (int k = 0; k < scale; ++k) gif.check(EGifPutLine(gif.get(), line.data(), static_cast<int>(line.size())));
    }
  }
  gif.close();
  if (bytes.size() < kHeaderBytes + 1 || bytes.back() != kTrailer)
    throw MessageError(MessageId::UnexpectedFailure, {"giflib: unexpected frame"});
  return Bytes(bytes.begin() + kHeaderBytes, bytes.end() - 1);
}

}  // namespace

std::int64_t centisecondsOfTicks(std::int64_t ticks) {
  const std::int64_t numerator = ticks * kTimerDivisor * 100;
  return (2 * numerator + kTimerHz) / (2 * kTimerHz);
}

GifRecorder::GifRecorder(BackgroundWriter& writer, DumpFolder& folder, std::function<std::string()> nextName, int scale)
    : writer_(writer), folder_(folder), nextName_(std::move(nextName)), scale_(scale) {}

GifRecorder::~GifRecorder() = default;

void GifRecorder::discard() {
  animation_.reset();  // work already handed over finishes and is dropped
  frames_ = 0;
  totalTicks_ = totalCentiseconds_ = 0;
}

// The smallest rectangle outside of which the picture is what the frames so far left.
GifRecorder::Rect GifRecorder::changedRect(const Pixels& pixels) const {
  int top = -1, bottom = -1, left = kScreenWidth, right = -1;
  for (int y = 0; y < kScreenHeight; ++y) {
    const auto [l, r] = differingColumns(row(pixels, y), row(*previous_, y));
    if (l < 0) continue;
    if (top < 0) top = y;
    bottom = y;
    left = std::min(left, l);
    right = std::max(right, r);
  }
  if (top < 0) return {0, 0, 1, 1};  // nothing changed: one pixel, as it is
  return {left, top, right - left + 1, bottom - top + 1};
}

void GifRecorder::put(const Pixels& pixels, int centiseconds, const std::string* name, std::function<void()> written) {
  const bool first = !animation_;
  if (first) {
    auto animation = std::make_shared<Animation>();
    animation->scale = scale_;
    animation->file = folder_.create(nextName_());
    const Bytes head = fileHead(scale_);
    animation->file.write(head.data(), head.size());
    animation_ = std::move(animation);
    if (!previous_) previous_ = std::make_unique<Pixels>();
  }
  const Rect r = first ? Rect{} : changedRect(pixels);
  Bytes part(static_cast<std::size_t>(r.width) * r.height);
  for (int y = r.y; y < r.y + r.height; ++y) {
    const std::uint8_t* source = row(pixels, y) + r.x;
    std::memcpy(&part[static_cast<std::size_t>(y - r.y) * r.width], source, static_cast<std::size_t>(r.width));
    std::memcpy(&(*previous_)[static_cast<std::size_t>(y) * kScreenWidth + r.x], source, static_cast<std::size_t>(r.width));
  }
  std::size_t index;
  {
    const std::lock_guard lock(animation_->mutex);
    index = animation_->handedOver++;
    if (name) {  // with the last frame, so that none is left out
      animation_->name = *name;
      animation_->written = std::move(written);
    }
  }
  writer_.submit([animation = animation_, index, r, part = std::move(part), centiseconds]() mutable {
    animation->compressed(index, compressFrame(animation->scale, r.x, r.y, r.width, r.height, part, centiseconds));
  });
}

void GifRecorder::addFrame(const Pixels& pixels, std::int64_t ticks) {
  // The rounding is carried from frame to frame, so that the times add up to the clock's.
  totalTicks_ += ticks;
  const std::int64_t total = centisecondsOfTicks(totalTicks_);
  put(pixels, static_cast<int>(total - totalCentiseconds_), nullptr, {});
  totalCentiseconds_ = total;
  ++frames_;
}

void GifRecorder::finish(const std::string& name, const Pixels* last, std::function<void()> written) {
  // The animation's own last frame again: nothing changes, the frame only holds it for longer.
  const auto again = last ? nullptr : std::make_unique<Pixels>(*previous_);
  put(last ? *last : *again, kLastFrameCentiseconds, &name, std::move(written));
  discard();
}

}  // namespace orvelt
