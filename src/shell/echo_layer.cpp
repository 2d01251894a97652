/*
 * Computes the Doppler factor, draws light lines and event circles on the shared screen, and fills
 * wordings with numbers and words. PrintEchoRows sets the colour once and places the cursor for
 * each row, because PrintFilled prints its pieces wherever the cursor stands. The pieces are
 * printed without ending the line, so they join into one row.
 */
#include "shell/echo_layer.h"

#include <cmath>
#include <string>

#include "platform/picture_format.h"
#include "shell/services.h"

namespace orvelt {

// For beta = 0.6 or -0.6 this gives sqrt(1.6 / 0.4) = 2. |beta| must stay below 1, since at 1 the
// divisor is 0.
double EchoFactor(double beta) {
  const double b = std::fabs(beta);
  return std::sqrt((1 + b) / (1 - b));
}

void DrawLight(double x1, double y1, double x2, double y2) {
  screen().line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2),
                kEchoLightColor);
}

void MarkEvent(double x, double y) {
  screen().circle(static_cast<float>(x), static_cast<float>(y), kEchoEventRadius, kEchoEventColor);
}

namespace {

void PrintFilled(std::string_view wording, std::span<const EchoSlot> slots, std::span<const double> values,
                 std::span<const std::string_view> words) {
  Screen& out = screen();
  // Piece by piece, so that nothing is kept: the wording up to a {name}, then its value.
  std::size_t at = 0;
  while (at < wording.size()) {
    const std::size_t open = wording.find('{', at);
    const std::size_t close = open == std::string_view::npos ? open : wording.find('}', open);
    // An opening brace without a closing one ends the search; the text from `at` on is then
    // printed unchanged after the loop.
    if (close == std::string_view::npos) break;
    out.print(wording.substr(at, open - at), false);
    const std::string_view name = wording.substr(open + 1, close - open - 1);
    std::size_t slot = 0;
    while (slot < slots.size() && slots[slot].name != name) ++slot;
    // Slots and values are matched by index, so a slot with no value keeps its {name} on the
    // screen too.
    if (slot == slots.size() || slot >= values.size()) {
      out.print(wording.substr(open, close - open + 1), false);
    } else if (slots[slot].decimals == kEchoWord) {
      const std::size_t word = static_cast<std::size_t>(values[slot]);
      if (word < words.size()) out.print(words[word], false);
    } else {
      // Through the program's own number pictures: rounded half away from zero, no "-0".
      const int decimals = slots[slot].decimals < 4 ? slots[slot].decimals : 4;
      // Two decimals take 11 characters, "########.##"; none take 8 and drop the point. The
      // padding on the left is cut off before printing.
      constexpr std::string_view kPicture = "########.####";
      const std::string text = formatPicture(kPicture.substr(0, decimals > 0 ? 9 + decimals : 8), values[slot]);
      out.print(std::string_view(text).substr(text.find_first_not_of(' ')), false);
    }
    at = close + 1;
  }
  if (at < wording.size()) out.print(wording.substr(at), false);
}

}  // namespace

void PrintEchoRows(int row, int column, std::span<const std::string_view> wordings, std::span<const EchoSlot> slots,
                   std::span<const double> values, std::span<const std::string_view> words) {
  screen().setTextColor(kEchoTextColor);
  for (const std::string_view wording : wordings) {
    screen().locate(row++, column);
    PrintFilled(wording, slots, values, words);
  }
}

}  // namespace orvelt
