#pragma once
// The 640x480, 16-colour screen with its 30x80 text grid of 8x16 cells over the same pixels.
// Drawing takes world coordinates through the current window; text takes rows and columns.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/changed_region.h"
#include "platform/drawing_record.h"

namespace orvelt {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;
inline constexpr int kTextRows = 30;
inline constexpr int kTextColumns = 80;
inline constexpr int kCellWidth = 8;
inline constexpr int kCellHeight = 16;

struct TextCell {
  char32_t character = U' ';
  std::uint8_t color = 0;
};

using Pixels = std::array<std::uint8_t, kScreenWidth * kScreenHeight>;

// World coordinates onto pixels: pixel = scale * world + offset, for x and y alike.
struct WindowMapping {
  double scaleX = 1, offsetX = 0;
  double scaleY = 1, offsetY = 0;
  double pixelX(float x) const { return scaleX * x + offsetX; }
  double pixelY(float y) const { return scaleY * y + offsetY; }
};

class Screen {
 public:
  Screen();

  // Graphics mode: everything cleared, pixel coordinates as the window, colour 15.
  void setMode();
  // Every pixel and cell to colour 0 and the cursor home; window and text colour are kept.
  void clear();
  // Maps (x1, y1)-(x2, y2) onto the whole screen; the smaller x is the left edge and the
  // smaller y the bottom edge, whatever the order. A window without width or height is ignored.
  void setWindow(float x1, float y1, float x2, float y2);
  const WindowMapping& window() const { return window_; }

  void line(float x1, float y1, float x2, float y2, int color);
  // A line from the last point referenced (end of a line, centre of a circle, a point set).
  void lineTo(float x, float y, int color);
  void box(float x1, float y1, float x2, float y2, int color);
  void filledBox(float x1, float y1, float x2, float y2, int color);
  // The radius is in world x units; the circle is round on the screen.
  void circle(float cx, float cy, float radius, int color);
  void point(float x, float y, int color);

  void locate(int row, int column);
  void locateRow(int row);
  int row() const { return row_; }
  int column() const { return column_; }
  void setTextColor(int color) { textColor_ = color & 15; }
  int textColor() const { return textColor_; }

  // Prints at the cursor; a character that would stand past column 80 first moves to the next
  // row; ending the line moves to column 1 of the next row; past row 30 the screen scrolls.
  void print(std::string_view utf8, bool endLine = true);
  void print(std::u32string_view text, bool endLine);
  void newLine();
  // Prints a number through a picture ("##.#", "v/c = #.##") and ends the line.
  void printUsing(std::string_view picture, double value);

  // Keeps what is drawn as steps too (DrawingRecord), for a printed handout; off by default.
#ifndef ORVELT_NO_SCREEN_VALUES
  void recordDrawing(bool on) { recording_ = on; drawing_.clear(); }
  const DrawingRecord& drawing() const { return drawing_; }
#endif
  // The diagram as a handout redraws it: the steps and the text cells that hold a character.
  SheetDrawing sheetDrawing() const;

  std::uint8_t pixel(int x, int y) const { return pixels_[y * kScreenWidth + x]; }
  const Pixels& pixels() const { return pixels_; }
  const TextCell& cell(int row, int column) const { return cells_[(row - 1) * kTextColumns + column - 1]; }
  // The row as the dumps show it: characters printed in a colour other than 0, trailing blanks cut.
  std::string textRow(int row) const;
  // How often the screen has scrolled since the start: lets line input find its echo again.
  std::uint64_t scrollCount() const { return scrollCount_; }
  // How often a text has run past column 80 onto the next row: a text too long for its place.
  std::uint64_t wrapCount() const { return wrapCount_; }
  // How often the screen has been cleared since the start.
  std::uint64_t clearCount() const { return clearCount_; }
  // Bumped by every change, so that a backend presents only what is new.
  std::uint64_t version() const { return version_; }
  // The pixels touched since the last call, at least every pixel that changed: a backend takes
  // them when it presents and pushes only those.
  ChangedRegion takeChangedRegion();
  // Everything as it was in `saved` (a copy taken earlier), shown anew: the whole screen counts
  // as changed and the version still only grows.
  void restore(const Screen& saved);
  // True when restoring `other` would show and go on exactly as this screen does, but for the
  // counts of scrolls and clears (kept apart, see restoreCounts).
  bool showsSameAs(const Screen& other) const;
  // After restore(): the counts as they were when the screen was kept.
  void restoreCounts(std::uint64_t scrolls, std::uint64_t clears) {
    scrollCount_ = scrolls;
    clearCount_ = clears;
  }
  // A digest of what the screen shows, to find a screen kept earlier that shows the same.
  std::uint64_t digest() const;
  // While a stretch of the run is played again unseen and the picture at its end is kept: the
  // drawing sets no pixels (the text grid, the cursor and the rest go on as ever). Not part of
  // what a copy or restore() carries.
  void drawUnseen(bool on) { unseen_ = on; }
  bool drawsUnseen() const { return unseen_; }

 private:
  friend class PackedScreen;
  // The pixels one drawing step touched, kept while it runs and handed to the changed region.
  struct Touched {
    int left = kScreenWidth, top = kScreenHeight, right = 0, bottom = 0;
    // Here, so that a drawing loop keeps the rectangle in registers.
    void include(int x, int y) {
      left = x < left ? x : left;
      top = y < top ? y : top;
      right = x + 1 > right ? x + 1 : right;
      bottom = y + 1 > bottom ? y + 1 : bottom;
    }
  };
  void setPixel(int x, int y, int color, Touched& touched);
  void touch(const Touched& touched);
  void touch(const PixelRect& rect);
  void rasterLine(double x1, double y1, double x2, double y2, int color);
  void rasterVisible(double x1, double y1, double x2, double y2, int color, Touched& touched);
  void putCharacter(char32_t c);
  void scrollUp();
  void remember(float x, float y) { lastX_ = x; lastY_ = y; }
  void note(DrawStep::Kind kind, double x1, double y1, double x2, double y2, int color);

  Pixels pixels_{};
  std::array<TextCell, kTextRows * kTextColumns> cells_{};
  WindowMapping window_;
  float lastX_ = 0, lastY_ = 0;
  int row_ = 1, column_ = 1;
  int textColor_ = 15;
  std::uint64_t scrollCount_ = 0;
  std::uint64_t wrapCount_ = 0;
  std::uint64_t clearCount_ = 0;
  std::uint64_t version_ = 0;
  ChangedRegion changed_;
  bool unseen_ = false;
#ifndef ORVELT_NO_SCREEN_VALUES
  bool recording_ = false;
  DrawingRecord drawing_;  // the browser edition prints no handout and keeps none
#endif
};

}  // namespace orvelt
