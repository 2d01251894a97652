#pragma once
// What was drawn on the screen since it was last cleared, as steps in pixel coordinates, in order:
// a printed handout redraws a diagram from it with a line style for each colour. A step drawn in
// colour 0 erases: it cancels the same step drawn earlier, or else stays to be painted as paper.
// Bounded: past kMostSteps (or after the screen scrolled) the record is marked incomplete and the
// picture is printed from its pixels.
#include <bitset>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace orvelt {

struct DrawStep {
  enum class Kind : std::uint8_t { Line, Box, FilledBox, Circle, Point, Gone };
  Kind kind = Kind::Line;
  std::uint8_t color = 0;
  // A line's or a box's two corners, a circle's centre and radius (x2), a point (x1, y1).
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool sameShape(const DrawStep& other) const {
    return kind == other.kind && x1 == other.x1 && y1 == other.y1 && x2 == other.x2 && y2 == other.y2;
  }
};

// A step's shape as a key: its kind and its coordinates, bit for bit.
struct ShapeKey {
  std::uint8_t kind;
  float x1, y1, x2, y2;
  bool operator==(const ShapeKey&) const = default;
};
struct ShapeHash {
  std::size_t operator()(const ShapeKey& k) const {
    std::uint32_t bits[4];
    std::memcpy(bits, &k.x1, sizeof bits);
    std::size_t h = k.kind;
    for (const std::uint32_t b : bits) h = h * 1000003u ^ b;
    return h;
  }
};

class DrawingRecord {
 public:
  static constexpr std::size_t kMostSteps = 30000;
  void add(const DrawStep& step);
  void clear();
  void giveUp() {
    complete_ = false;
    steps_.clear();
    latest_.clear();
    gone_ = 0;
  }
  bool complete() const { return complete_; }
  // The steps kept, those that no longer show among them (what keeping the record costs).
  std::size_t keptSteps() const { return steps_.size(); }
  // The steps that still show, in the order drawn (erasing steps in colour 0 among them).
  std::vector<DrawStep> steps() const;

 private:
  void compact();
  std::vector<DrawStep> steps_;
  std::unordered_map<ShapeKey, std::size_t, ShapeHash> latest_;  // the live step of each shape
  std::size_t gone_ = 0;
  bool complete_ = true;
};

// A diagram as a handout redraws it: the steps, and the text cells whose pixels are printed as
// they are (the characters over the drawing).
struct SheetDrawing {
  bool complete = false;
  std::vector<DrawStep> steps;
  std::bitset<30 * 80> textCells;
};

}  // namespace orvelt
