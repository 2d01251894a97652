#include "shell/services.h"

#include <cmath>

namespace orvelt {

void PrintAt(int row, int column, std::string_view text) {
  screen().locate(row, column);
  screen().print(text, true);
}

void PrintAt(int row, int column, std::string_view text, int color) {
  screen().setTextColor(color);
  PrintAt(row, column, text);
}

std::int16_t RoundHalfEven(double value) {
  // std::nearbyint rounds in the current mode, which is to nearest with ties to even.
  const double r = std::nearbyint(value);
  if (!(r >= -32768)) return -32768;
  if (r > 32767) return 32767;
  return static_cast<std::int16_t>(r);
}

}  // namespace orvelt
