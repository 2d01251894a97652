#include "platform/headless/gif_recorder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/clock.h"
#include "platform/colors.h"
#include "platform/headless/background_writer.h"
#include "platform/headless/enlarge.h"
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

// The compressed frames of one animation, filled in by the writer's threads in any order; the
// work that completes it writes the file.
struct GifRecorder::Animation {
  std::mutex mutex;
  int scale = 1;
  Bytes head;
  std::vector<Bytes> frames;  // by number, each its control block and image
  std::size_t pending = 0;    // frames handed over and not yet compressed
  std::string path;           // once the last frame is handed over

  void compressed(std::size_t index, Bytes frame) {
    std::unique_lock lock(mutex);
    frames[index] = std::move(frame);
    if (--pending > 0 || path.empty()) return;
    lock.unlock();
    write();
  }

  void write() const {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    bool ok = file && std::fwrite(head.data(), 1, head.size(), file.get()) == head.size();
    for (const Bytes& f : frames) ok = ok && std::fwrite(f.data(), 1, f.size(), file.get()) == f.size();
    ok = ok && std::fputc(kTrailer, file.get()) != EOF && std::fflush(file.get()) == 0;
    if (!ok) throw MessageError(MessageId::CannotWrite, {path});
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

GifRecorder::GifRecorder(BackgroundWriter& writer, int scale) : writer_(writer), scale_(scale) {}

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

void GifRecorder::put(const Pixels& pixels, int centiseconds, const std::string* path) {
  if (!animation_) {
    animation_ = std::make_shared<Animation>();
    animation_->scale = scale_;
    animation_->head = fileHead(scale_);
    if (!previous_) previous_ = std::make_unique<Pixels>();
  }
  const Rect r = animation_->frames.empty() ? Rect{} : changedRect(pixels);
  Bytes part(static_cast<std::size_t>(r.width) * r.height);
  for (int y = r.y; y < r.y + r.height; ++y) {
    const std::uint8_t* source = row(pixels, y) + r.x;
    std::memcpy(&part[static_cast<std::size_t>(y - r.y) * r.width], source, static_cast<std::size_t>(r.width));
    std::memcpy(&(*previous_)[static_cast<std::size_t>(y) * kScreenWidth + r.x], source, static_cast<std::size_t>(r.width));
  }
  std::size_t index;
  {
    const std::lock_guard lock(animation_->mutex);
    index = animation_->frames.size();
    animation_->frames.emplace_back();
    ++animation_->pending;
    if (path) animation_->path = *path;  // with the last frame, so that none is left out
  }
  writer_.submit([animation = animation_, index, r, part = std::move(part), centiseconds]() mutable {
    animation->compressed(index, compressFrame(animation->scale, r.x, r.y, r.width, r.height, part, centiseconds));
  });
}

void GifRecorder::addFrame(const Pixels& pixels, std::int64_t ticks) {
  // The rounding is carried from frame to frame, so that the times add up to the clock's.
  totalTicks_ += ticks;
  const std::int64_t total = centisecondsOfTicks(totalTicks_);
  put(pixels, static_cast<int>(total - totalCentiseconds_), nullptr);
  totalCentiseconds_ = total;
  ++frames_;
}

void GifRecorder::finish(const std::string& path, const Pixels& last) {
  put(last, kLastFrameCentiseconds, &path);
  discard();
}

}  // namespace orvelt
