#include "platform/packed_screen.h"

#include <cstring>

namespace orvelt {

#ifndef ORVELT_NO_SCREEN_VALUES
namespace {

// Runs are written as a byte: the colour in the high four bits, the run's length less one in
// the low four; 15 there means a longer run whose length less 16 follows as a varint.
constexpr unsigned kShortestLong = 16;

void putVarint(std::vector<std::uint8_t>& out, std::uint64_t value) {
  while (value >= 0x80) {
    out.push_back(static_cast<std::uint8_t>(value | 0x80));
    value >>= 7;
  }
  out.push_back(static_cast<std::uint8_t>(value));
}

std::uint64_t getVarint(const std::vector<std::uint8_t>& in, std::size_t& at) {
  std::uint64_t value = 0;
  for (int shift = 0;; shift += 7) {
    const std::uint8_t byte = at < in.size() ? in[at++] : 0;  // only what this file packed is read
    value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
    if (!(byte & 0x80)) return value;
  }
}

std::vector<std::uint8_t> packPixels(const Pixels& pixels) {
  std::vector<std::uint8_t> out;
  out.reserve(4096);
  const std::uint8_t* const p = pixels.data();
  const std::size_t size = pixels.size();
  for (std::size_t k = 0; k < size;) {
    const std::uint8_t colour = p[k] & 15;
    // Eight pixels at a time while they all match: most of a screen is long runs of one colour.
    const std::uint64_t eight = 0x0101010101010101ull * p[k];
    std::size_t end = k + 1;
    for (std::uint64_t word; end + 8 <= size; end += 8) {
      std::memcpy(&word, p + end, 8);
      if (word != eight) break;
    }
    while (end < size && p[end] == p[k]) ++end;
    const std::size_t run = end - k;
    if (run < kShortestLong) {
      out.push_back(static_cast<std::uint8_t>(colour << 4 | (run - 1)));
    } else {
      out.push_back(static_cast<std::uint8_t>(colour << 4 | 15));
      putVarint(out, run - kShortestLong);
    }
    k += run;
  }
  out.shrink_to_fit();
  return out;
}

void unpackPixels(const std::vector<std::uint8_t>& in, Pixels& pixels) {
  std::size_t at = 0, k = 0;
  while (at < in.size()) {
    const std::uint8_t byte = in[at++];
    const std::size_t run = (byte & 15) == 15 ? kShortestLong + getVarint(in, at) : (byte & 15) + 1u;
    if (k + run > pixels.size()) break;  // only what this file packed is read: never
    std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(k), run, static_cast<std::uint8_t>(byte >> 4));
    k += run;
  }
}

// The text grid as runs of equal cells: the run's length, the character and the colour.
template <class Cells>
std::vector<std::uint8_t> packCells(const Cells& cells) {
  std::vector<std::uint8_t> out;
  for (std::size_t k = 0; k < cells.size();) {
    std::size_t run = 1;
    while (k + run < cells.size() && cells[k + run].character == cells[k].character &&
           cells[k + run].color == cells[k].color)
      ++run;
    putVarint(out, run);
    putVarint(out, cells[k].character);
    out.push_back(cells[k].color);
    k += run;
  }
  out.shrink_to_fit();
  return out;
}

template <class Cells>
void unpackCells(const std::vector<std::uint8_t>& in, Cells& cells) {
  std::size_t at = 0, k = 0;
  while (at < in.size()) {
    const std::size_t run = getVarint(in, at);
    const auto character = static_cast<char32_t>(getVarint(in, at));
    const TextCell cell{character, at < in.size() ? in[at++] : std::uint8_t{0}};
    if (k + run > cells.size()) break;  // never, as above
    std::fill_n(cells.begin() + static_cast<std::ptrdiff_t>(k), run, cell);
    k += run;
  }
}

std::uint64_t digestOf(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  // FNV-1a: enough to tell screens apart before comparing them.
  std::uint64_t hash = 14695981039346656037ull;
  for (const auto* bytes : {&a, &b})
    for (std::uint8_t byte : *bytes) {
      hash ^= byte;
      hash *= 1099511628211ull;
    }
  return hash;
}

}  // namespace
#endif

#ifdef ORVELT_NO_SCREEN_VALUES

PackedScreen::PackedScreen(const Screen& s) : copy_(s), digest_(s.digest()) {}
void PackedScreen::restoreInto(Screen& s) const { s.restore(copy_); }
bool PackedScreen::showsSameAs(const PackedScreen& o) const { return digest_ == o.digest_ && copy_.showsSameAs(o.copy_); }
std::size_t PackedScreen::bytes() const { return sizeof(PackedScreen); }

#else

PackedScreen::PackedScreen(const Screen& s)
    : pixelRuns_(packPixels(s.pixels_)),
      cellRuns_(packCells(s.cells_)),
      window_(s.window_),
      lastX_(s.lastX_),
      lastY_(s.lastY_),
      row_(s.row_),
      column_(s.column_),
      textColor_(s.textColor_),
      scrollCount_(s.scrollCount_),
      wrapCount_(s.wrapCount_),
      clearCount_(s.clearCount_)
#ifndef ORVELT_NO_SCREEN_VALUES
      ,
      recording_(s.recording_),
      drawing_(s.drawing_)
#endif
{
  digest_ = digestOf(pixelRuns_, cellRuns_);
}

void PackedScreen::restoreInto(Screen& s) const {
  unpackPixels(pixelRuns_, s.pixels_);
  unpackCells(cellRuns_, s.cells_);
  s.window_ = window_;
  s.lastX_ = lastX_;
  s.lastY_ = lastY_;
  s.row_ = row_;
  s.column_ = column_;
  s.textColor_ = textColor_;
  s.scrollCount_ = scrollCount_;
  s.wrapCount_ = wrapCount_;
  s.clearCount_ = clearCount_;
#ifndef ORVELT_NO_SCREEN_VALUES
  s.recording_ = recording_;
  s.drawing_ = drawing_;
#endif
  // Shown anew, as Screen::restore does: the whole screen counts as changed.
  s.touch(PixelRect{0, 0, kScreenWidth, kScreenHeight});
}

bool PackedScreen::showsSameAs(const PackedScreen& o) const {
  const auto sameWindow = [&] {
    return window_.scaleX == o.window_.scaleX && window_.offsetX == o.window_.offsetX &&
           window_.scaleY == o.window_.scaleY && window_.offsetY == o.window_.offsetY;
  };
  return digest_ == o.digest_ && pixelRuns_ == o.pixelRuns_ && cellRuns_ == o.cellRuns_ && sameWindow() &&
         lastX_ == o.lastX_ && lastY_ == o.lastY_ && row_ == o.row_ && column_ == o.column_ &&
         textColor_ == o.textColor_;
}

std::size_t PackedScreen::bytes() const {
  // The drawing record is counted as its steps; its index costs about as much again.
  std::size_t drawing = 0;
#ifndef ORVELT_NO_SCREEN_VALUES
  drawing = 2 * drawing_.keptSteps() * sizeof(DrawStep);
#endif
  return sizeof(PackedScreen) + pixelRuns_.capacity() + cellRuns_.capacity() + drawing;
}

#endif

void PackedScreen::restoreInto(Screen& s, const Counts& counts) const {
  restoreInto(s);
  s.scrollCount_ = counts.scrolls;
  s.wrapCount_ = counts.wraps;
  s.clearCount_ = counts.clears;
}

std::shared_ptr<const PackedScreen> RecentScreens::pack(const Screen& screen, std::size_t& added) {
  auto packed = std::make_shared<const PackedScreen>(screen);
  for (const std::weak_ptr<const PackedScreen>& r : recent_)
    if (auto same = r.lock(); same && same->showsSameAs(*packed)) return same;
  added += packed->bytes();
  if (recent_.size() == kRecent) recent_.erase(recent_.begin());
  recent_.push_back(packed);
  return packed;
}

}  // namespace orvelt
