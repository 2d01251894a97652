#include "platform/screen.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/font.h"
#include "platform/picture_format.h"
#include "platform/utf8.h"

namespace orvelt {

namespace {

// Pixel centres: a world point maps to the nearest pixel, a half rounding up.
double nearestPixel(double v) { return std::floor(v + 0.5); }

// Far beyond the screen, but small enough that every later step stays exact and finite.
constexpr double kFar = 1e9;
// NaN is caught first because std::clamp would hand it back unchanged. The limit is twice kFar so
// that a centre cut to it stays off the screen for any radius circle() accepts: 2e9 less a radius
// below 1e9 is still far beyond column 639.
double tame(double v) { return std::isnan(v) ? kFar * 4 : std::clamp(v, -kFar * 2, kFar * 2); }

}  // namespace

Screen::Screen() { setMode(); }

void Screen::setMode() {
  window_ = WindowMapping{};
  textColor_ = 15;
  lastX_ = lastY_ = 0;
  clear();
}

void Screen::clear() {
  ++clearCount_;
  pixels_.fill(0);
  cells_.fill(TextCell{});
#ifndef ORVELT_NO_SCREEN_VALUES
  drawing_.clear();
#endif
  row_ = column_ = 1;
  touch(PixelRect{0, 0, kScreenWidth, kScreenHeight});
}

ChangedRegion Screen::takeChangedRegion() {
  const ChangedRegion taken = changed_;
  changed_.clear();
  return taken;
}

void Screen::restore(const Screen& saved) {
  const std::uint64_t version = version_;
  ChangedRegion changed = changed_;
  const bool unseen = unseen_;
  *this = saved;
  version_ = version;
  changed_ = changed;
  unseen_ = unseen;
  touch(PixelRect{0, 0, kScreenWidth, kScreenHeight});
}

bool Screen::showsSameAs(const Screen& o) const {
  const auto sameCells = [&] {
    for (std::size_t k = 0; k < cells_.size(); ++k)
      if (cells_[k].character != o.cells_[k].character || cells_[k].color != o.cells_[k].color) return false;
    return true;
  };
  const auto sameWindow = [&] {
    return window_.scaleX == o.window_.scaleX && window_.offsetX == o.window_.offsetX &&
           window_.scaleY == o.window_.scaleY && window_.offsetY == o.window_.offsetY;
  };
  return pixels_ == o.pixels_ && sameCells() && sameWindow() && lastX_ == o.lastX_ && lastY_ == o.lastY_ &&
         row_ == o.row_ && column_ == o.column_ && textColor_ == o.textColor_;
}

std::uint64_t Screen::digest() const {
  // FNV-1a over the pixels and the characters: enough to tell screens apart before comparing them.
  std::uint64_t hash = 14695981039346656037ull;
  const auto mix = [&hash](std::uint64_t value) {
    hash ^= value;
    hash *= 1099511628211ull;
  };
  for (std::uint8_t p : pixels_) mix(p);
  for (const TextCell& c : cells_) mix((static_cast<std::uint64_t>(c.character) << 8) | c.color);
  return hash;
}

void Screen::touch(const Touched& touched) {
  touch(PixelRect{touched.left, touched.top, touched.right, touched.bottom});
}

void Screen::touch(const PixelRect& rect) {
  ++version_;
  changed_.add(rect);
}

void Screen::setWindow(float x1, float y1, float x2, float y2) {
  const double left = std::min(x1, x2), right = std::max(x1, x2);
  const double bottom = std::min(y1, y2), top = std::max(y1, y2);
  // Written as negated comparisons so that a NaN bound is refused too.
  if (!(right > left) || !(top > bottom)) return;
  window_.scaleX = (kScreenWidth - 1) / (right - left);
  window_.offsetX = -left * window_.scaleX;
  // Negative because world y grows upwards and pixel rows downwards. With y from -1 to 1 the scale
  // is -239.5 and the offset 239.5: y = 1 lands on row 0 and y = -1 on row 479.
  window_.scaleY = -(kScreenHeight - 1) / (top - bottom);
  window_.offsetY = -top * window_.scaleY;
}

void Screen::setPixel(int x, int y, int color, Touched& touched) {
  if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return;
  pixels_[y * kScreenWidth + x] = static_cast<std::uint8_t>(color & 15);
  touched.include(x, y);
}

// Draws the visible part of the line between two pixel positions. Only the columns (or rows)
// on the screen are visited, each pixel computed from the whole line, so a line that starts
// far outside costs no more than one inside and lands on the same pixels.
void Screen::rasterLine(double x1, double y1, double x2, double y2, int color) {
  x1 = nearestPixel(tame(x1));
  y1 = nearestPixel(tame(y1));
  x2 = nearestPixel(tame(x2));
  y2 = nearestPixel(tame(y2));
  if (unseen_) return;
  Touched touched;
  rasterVisible(x1, y1, x2, y2, color, touched);
  touch(touched);
}

void Screen::rasterVisible(double x1, double y1, double x2, double y2, int color, Touched& touched) {
  const double dx = x2 - x1, dy = y2 - y1;
  if (dx == 0 && dy == 0) {
    if (std::fabs(x1) < kScreenWidth && std::fabs(y1) < kScreenHeight)
      setPixel(static_cast<int>(x1), static_cast<int>(y1), color, touched);
    return;
  }
  // The pixels set and the rectangle they span are kept in locals here: through `touched` every
  // pixel written would make the compiler store the rectangle again (a byte may alias it).
  std::uint8_t* const out = pixels_.data();
  const auto ink = static_cast<std::uint8_t>(color & 15);
  Touched span = touched;
  const auto set = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return;
    out[y * kScreenWidth + x] = ink;
    span.left = std::min(span.left, x);
    span.top = std::min(span.top, y);
    span.right = std::max(span.right, x + 1);
    span.bottom = std::max(span.bottom, y + 1);
  };
  const bool xMajor = std::fabs(dx) >= std::fabs(dy);
  if (xMajor) {
    if (x1 > x2) std::swap(x1, x2), std::swap(y1, y2);
  } else if (y1 > y2) {
    std::swap(x1, x2), std::swap(y1, y2);
  }
#ifdef ORVELT_NO_SCREEN_VALUES
  constexpr bool kSteps = false;  // the browser edition keeps its download small: the loop below only
#else
  constexpr bool kSteps = true;
#endif
  constexpr double kStepped = 1 << 20;
  if (kSteps && std::fabs(x1) <= kStepped && std::fabs(y1) <= kStepped && std::fabs(x2) <= kStepped && std::fabs(y2) <= kStepped) {
    // Whole pixel positions not too far out: the same pixels as below, stepped exactly in whole
    // numbers. Along the major axis a = a1 .. a2, the minor b is the nearest pixel (a half up) to
    // b1 + (a - a1) * (b2 - b1) / (a2 - a1), that is floor(num / den) with num and den below; each
    // step adds 2 (b2 - b1) to num, at most den, so the quotient moves by one at most.
    const auto a1 = static_cast<std::int64_t>(xMajor ? x1 : y1), a2 = static_cast<std::int64_t>(xMajor ? x2 : y2);
    const auto b1 = static_cast<std::int64_t>(xMajor ? y1 : x1), b2 = static_cast<std::int64_t>(xMajor ? y2 : x2);
    const std::int64_t last = xMajor ? kScreenWidth - 1 : kScreenHeight - 1, minorEnd = xMajor ? kScreenHeight : kScreenWidth;
    const std::int64_t from = std::max<std::int64_t>(a1, 0), to = std::min(a2, last);
    if (from > to) return;
    const std::int64_t den = 2 * (a2 - a1), step = 2 * (b2 - b1);
    const std::int64_t num = (from - a1) * step + (2 * b1 + 1) * (a2 - a1);
    std::int64_t b = num / den, rest = num % den;
    if (rest < 0) rest += den, --b;
    for (std::int64_t a = from;; ++a) {
      if (b >= 0 && b < minorEnd) {
        if (xMajor) set(static_cast<int>(a), static_cast<int>(b));
        else set(static_cast<int>(b), static_cast<int>(a));
      }
      if (a == to) break;
      rest += step;
      if (rest >= den) rest -= den, ++b;
      else if (rest < 0) rest += den, --b;
    }
    touched = span;
    return;
  }
  if (xMajor) {
    const double from = std::max(x1, 0.0), to = std::min(x2, kScreenWidth - 1.0);
    for (double x = from; x <= to; ++x) {
      const double y = nearestPixel(y1 + (x - x1) * (y2 - y1) / (x2 - x1));
      if (y >= 0 && y < kScreenHeight) set(static_cast<int>(x), static_cast<int>(y));
    }
  } else {
    const double from = std::max(y1, 0.0), to = std::min(y2, kScreenHeight - 1.0);
    for (double y = from; y <= to; ++y) {
      const double x = nearestPixel(x1 + (y - y1) * (x2 - x1) / (y2 - y1));
      if (x >= 0 && x < kScreenWidth) set(static_cast<int>(x), static_cast<int>(y));
    }
  }
  touched = span;
}

void Screen::note(DrawStep::Kind kind, double x1, double y1, double x2, double y2, int color) {
#ifdef ORVELT_NO_SCREEN_VALUES
  // The browser edition prints no handout: nothing is kept of what is drawn.
  (void)kind, (void)x1, (void)y1, (void)x2, (void)y2, (void)color;
#else
  if (!recording_) return;
  // Where the line runs, not the pixels it lands on: a path of short steps prints as one line.
  drawing_.add(DrawStep{kind, static_cast<std::uint8_t>(color & 15), static_cast<float>(tame(x1)),
                        static_cast<float>(tame(y1)), static_cast<float>(tame(x2)), static_cast<float>(tame(y2))});
#endif
}

void Screen::line(float x1, float y1, float x2, float y2, int color) {
  note(DrawStep::Kind::Line, window_.pixelX(x1), window_.pixelY(y1), window_.pixelX(x2), window_.pixelY(y2), color);
  rasterLine(window_.pixelX(x1), window_.pixelY(y1), window_.pixelX(x2), window_.pixelY(y2), color);
  remember(x2, y2);
}

// The last point is kept in world coordinates, so after setWindow() the line starts where that
// point lies in the new window.
void Screen::lineTo(float x, float y, int color) { line(lastX_, lastY_, x, y, color); }

void Screen::box(float x1, float y1, float x2, float y2, int color) {
  const double px1 = window_.pixelX(x1), py1 = window_.pixelY(y1);
  const double px2 = window_.pixelX(x2), py2 = window_.pixelY(y2);
  note(DrawStep::Kind::Box, px1, py1, px2, py2, color);
  rasterLine(px1, py1, px2, py1, color);
  rasterLine(px2, py1, px2, py2, color);
  rasterLine(px2, py2, px1, py2, color);
  rasterLine(px1, py2, px1, py1, color);
  remember(x2, y2);
}

void Screen::filledBox(float x1, float y1, float x2, float y2, int color) {
  note(DrawStep::Kind::FilledBox, window_.pixelX(x1), window_.pixelY(y1), window_.pixelX(x2), window_.pixelY(y2), color);
  double left = nearestPixel(tame(window_.pixelX(x1))), right = nearestPixel(tame(window_.pixelX(x2)));
  double top = nearestPixel(tame(window_.pixelY(y1))), bottom = nearestPixel(tame(window_.pixelY(y2)));
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  left = std::max(left, 0.0);
  top = std::max(top, 0.0);
  right = std::min(right, kScreenWidth - 1.0);
  bottom = std::min(bottom, kScreenHeight - 1.0);
  if (unseen_) {
    remember(x2, y2);
    return;
  }
  Touched touched;
  // Row by row; the rectangle touched is the one filled (none when it lies off the screen).
  const int firstX = static_cast<int>(left), firstY = static_cast<int>(top);
  if (firstX <= right && firstY <= bottom) {  // whole pixel positions, within the screen
    const int lastX = static_cast<int>(right), lastY = static_cast<int>(bottom);
    for (int y = firstY; y <= lastY; ++y)
      std::fill_n(pixels_.begin() + y * kScreenWidth + firstX, lastX - firstX + 1, static_cast<std::uint8_t>(color & 15));
    touched = {firstX, firstY, lastX + 1, lastY + 1};
  }
  touch(touched);
  remember(x2, y2);
}

void Screen::circle(float cx, float cy, float radius, int color) {
  remember(cx, cy);
  const double centreX = nearestPixel(tame(window_.pixelX(cx)));
  const double centreY = nearestPixel(tame(window_.pixelY(cy)));
  const double r = nearestPixel(std::fabs(static_cast<double>(radius) * window_.scaleX));
  // A circle that cannot touch the screen is skipped, which also bounds the work below.
  if (!(r < kFar) || centreX + r < 0 || centreX - r >= kScreenWidth || centreY + r < 0 ||
      centreY - r >= kScreenHeight)
    return;
  note(DrawStep::Kind::Circle, centreX, centreY, r, 0, color);
  if (unseen_) return;
  Touched touched;
  const auto plot = [&](double dx, double dy) {
    for (double sx : {-1.0, 1.0})
      for (double sy : {-1.0, 1.0}) {
        const double x = centreX + sx * dx, y = centreY + sy * dy;
        if (x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight)
          setPixel(static_cast<int>(x), static_cast<int>(y), color, touched);
      }
  };
  // Midpoint circle: one octant computed, eight mirrored.
  double x = r, y = 0, error = 1 - r;
  while (x >= y) {
    plot(x, y);
    plot(y, x);
    ++y;
    if (error < 0) {
      error += 2 * y + 1;
    } else {
      --x;
      error += 2 * (y - x) + 1;
    }
  }
  touch(touched);
}

void Screen::point(float x, float y, int color) {
  const double px = nearestPixel(tame(window_.pixelX(x))), py = nearestPixel(tame(window_.pixelY(y)));
  note(DrawStep::Kind::Point, px, py, 0, 0, color);
  Touched touched;
  if (px >= 0 && px < kScreenWidth && py >= 0 && py < kScreenHeight)
    setPixel(static_cast<int>(px), static_cast<int>(py), color, touched);
  touch(touched);
  remember(x, y);
}

void Screen::locate(int row, int column) {
  row_ = std::clamp(row, 1, kTextRows);
  column_ = std::clamp(column, 1, kTextColumns);
}

// The column stays as it is, even when it rests past the last one after a full row.
void Screen::locateRow(int row) { row_ = std::clamp(row, 1, kTextRows); }

void Screen::scrollUp() {
  const std::size_t band = static_cast<std::size_t>(kScreenWidth) * kCellHeight;
  if (!unseen_) {
    std::memmove(pixels_.data(), pixels_.data() + band, pixels_.size() - band);
    std::fill(pixels_.end() - static_cast<std::ptrdiff_t>(band), pixels_.end(), 0);
  }
  std::move(cells_.begin() + kTextColumns, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kTextColumns, cells_.end(), TextCell{});
  ++scrollCount_;
  // The drawing moved with the text: its steps no longer say where it is.
#ifndef ORVELT_NO_SCREEN_VALUES
  if (recording_ && !drawing_.steps().empty()) drawing_.giveUp();
#endif
  touch(PixelRect{0, 0, kScreenWidth, kScreenHeight});
}

SheetDrawing Screen::sheetDrawing() const {
  SheetDrawing d;
#ifndef ORVELT_NO_SCREEN_VALUES
  d.complete = recording_ && drawing_.complete();
  if (!d.complete) return d;
  d.steps = drawing_.steps();
  // A cell printed in (a blank printed in a colour hides what was drawn under it, as on screen).
  for (std::size_t i = 0; i < cells_.size(); ++i) d.textCells[i] = cells_[i].color != 0 || cells_[i].character != U' ';
#endif
  return d;
}

void Screen::newLine() {
  column_ = 1;
  // On the last row the content moves up and the cursor's row stays at 30.
  if (row_ == kTextRows) {
    scrollUp();
  } else {
    ++row_;
  }
}

void Screen::putCharacter(char32_t c) {
  if (column_ > kTextColumns) {
    ++wrapCount_;
    newLine();
  }
  const Glyph& glyph = glyphFor(c);
  const int left = (column_ - 1) * kCellWidth, top = (row_ - 1) * kCellHeight;
  for (int gy = 0; gy < kCellHeight && !unseen_; ++gy) {
    std::uint8_t* out = &pixels_[(top + gy) * kScreenWidth + left];
    for (int gx = 0; gx < kCellWidth; ++gx)
      out[gx] = (glyph[gy] & (0x80 >> gx)) ? static_cast<std::uint8_t>(textColor_) : 0;
  }
  cells_[(row_ - 1) * kTextColumns + column_ - 1] = TextCell{c, static_cast<std::uint8_t>(textColor_)};
  ++column_;
  touch(PixelRect{left, top, left + kCellWidth, top + kCellHeight});
}

void Screen::print(std::u32string_view text, bool endLine) {
  for (char32_t c : text) putCharacter(c);
  if (endLine) newLine();
}

void Screen::print(std::string_view utf8, bool endLine) { print(decodeUtf8(utf8), endLine); }

void Screen::printUsing(std::string_view picture, double value) {
  print(formatPicture(picture, value), true);
}

std::string Screen::textRow(int row) const {
  std::u32string text;
  for (int column = 1; column <= kTextColumns; ++column) {
    const TextCell& c = cell(row, column);
    text.push_back(c.color != 0 && c.character >= 0x20 ? c.character : U' ');
  }
  while (!text.empty() && text.back() == U' ') text.pop_back();
  return encodeUtf8(text);
}

}  // namespace orvelt
