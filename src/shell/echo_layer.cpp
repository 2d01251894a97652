#include "shell/echo_layer.h"

#include <cmath>
#include <cstdio>

#include "shell/services.h"

namespace orvelt {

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

std::string FillWording(std::string_view wording, std::initializer_list<EchoValue> values) {
  std::string out;
  std::size_t at = 0;
  while (at < wording.size()) {
    const std::size_t open = wording.find('{', at);
    const std::size_t close = open == std::string_view::npos ? open : wording.find('}', open);
    if (close == std::string_view::npos) break;
    out.append(wording.substr(at, open - at));
    const std::string_view name = wording.substr(open + 1, close - open - 1);
    const EchoValue* found = nullptr;
    for (const EchoValue& v : values)
      if (v.name == name) found = &v;
    if (found && !found->text.empty()) {
      out.append(found->text);
    } else if (found) {
      char number[64];
      // A value that rounds to zero is written without a sign.
      const double value = std::fabs(found->value) < 0.5 * std::pow(10.0, -found->decimals) ? 0.0 : found->value;
      std::snprintf(number, sizeof number, "%.*f", found->decimals, value);
      out += number;
    } else {
      out.append(wording.substr(open, close - open + 1));
    }
    at = close + 1;
  }
  if (at < wording.size()) out.append(wording.substr(at));
  return out;
}

void PrintEchoText(int row, int column, std::string_view text) {
  screen().setTextColor(kEchoTextColor);
  screen().locate(row, column);
  screen().print(text, false);
}

}  // namespace orvelt
