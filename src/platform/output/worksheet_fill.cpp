/*
 * Turns wordings with blanks into printed lines. valuesOfRun() flattens a run into one list of
 * names and values, fillValues() looks each blank up in such a list and writes the number through
 * formatDecimal(), and fillsFrom() tells whether a blank would stay unfilled. fillWords() stands
 * apart and puts ready words into numbered blanks.
 */
#include "platform/output/worksheet_fill.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace orvelt {

std::string formatDecimal(double value, int decimals, char mark) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string s(text);
  // A value that rounds to zero is written without a sign.
  if (s.front() == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  for (char& c : s)
    if (c == '.') c = mark;
  return s;
}

std::string fillValues(std::string_view line, const NamedValues& values, char mark) {
  std::string out;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t open = line.find('{', at);
    const std::size_t close = open == std::string_view::npos ? open : line.find('}', open);
    // With no blank left, or a { that is never closed, the rest is copied as it stands.
    if (close == std::string_view::npos) {
      out.append(line.substr(at));
      break;
    }
    out.append(line.substr(at, open - at));
    std::string_view blank = line.substr(open + 1, close - open - 1);
    int decimals = 3;
    double factor = 1;
    std::string name(blank);
    if (const std::size_t colon = blank.rfind(':'); colon != std::string_view::npos) {
      const std::string_view digits = blank.substr(colon + 1);
      // from_chars leaves decimals at 3 when no number follows the colon.
      std::from_chars(digits.data(), digits.data() + digits.size(), decimals);
      name = std::string(blank.substr(0, colon));
    } else if (blank.size() > 3 && blank.substr(blank.size() - 3) == " mm") {
      // On the paper: the length in units at the paper's one scale.
      name = std::string(blank.substr(0, blank.size() - 3));
      const std::optional<double> scale = findValue(values, kMillimetresPerUnitName);
      if (scale) {
        factor = *scale;
      } else {
        // With no scale in the values, the length is looked up in pixels: {d mm} reads "d px", and
        // 120 there prints as 30.0.
        name += " px";
        factor = kMillimetresPerPixel;
      }
      decimals = 1;
    }
    const std::optional<double> value = findValue(values, name);
    if (value) {
      out += formatDecimal(*value * factor, decimals, mark);
    } else {
      out += '{';
      out.append(blank);
      out += "?}";
    }
    at = close + 1;
  }
  return out;
}

bool fillsFrom(std::string_view line, const NamedValues& values) {
  return fillValues(line, values, '.').find("?}") == std::string::npos;
}

std::string fillWords(std::string_view wording, const std::vector<std::string>& words) {
  std::string out;
  for (std::size_t i = 0; i < wording.size(); ++i) {
    const char c = wording[i];
    if (c == '%' && i + 1 < wording.size() && wording[i + 1] >= '1' && wording[i + 1] <= '9') {
      const std::size_t n = static_cast<std::size_t>(wording[++i] - '1');
      // A number past the end of words leaves nothing: with two words, %3 vanishes.
      if (n < words.size()) out += words[n];
    } else {
      out += c;
    }
  }
  return out;
}

NamedValues valuesOfRun(const SheetRun& run) {
  NamedValues all;
  const auto add = [&all](const NamedValues& values) {
    for (const auto& [name, value] : values) {
      // A name seen again takes the later value but keeps its first place in the list.
      bool found = false;
      for (auto& [n, v] : all)
        if (n == name) v = value, found = true;
      if (!found) all.emplace_back(name, value);
    }
  };
  add(run.inputs);
  for (const SheetScreen& s : run.screens) add(s.values);
  return all;
}

}  // namespace orvelt
