#include "platform/picture_format.h"

#include <cmath>
#include <cstdio>

namespace orvelt {

namespace {

struct Field {
  std::size_t begin = 0, end = 0;  // the field's characters in the picture
  int integerDigits = 0;           // digit positions before the point
  int decimals = 0;                // digit positions after it
  bool hasPoint = false;
};

// The numeric field: the first run of "#" with at most one "." in or before it.
bool findField(std::string_view picture, Field& field) {
  for (std::size_t i = 0; i < picture.size(); ++i) {
    const bool pointThenDigit = picture[i] == '.' && i + 1 < picture.size() && picture[i + 1] == '#';
    if (picture[i] != '#' && !pointThenDigit) continue;
    field.begin = i;
    std::size_t j = i;
    for (; j < picture.size(); ++j) {
      if (picture[j] == '#') {
        (field.hasPoint ? field.decimals : field.integerDigits) += 1;
      } else if (picture[j] == '.' && !field.hasPoint) {
        field.hasPoint = true;
      } else {
        break;
      }
    }
    field.end = j;
    return true;
  }
  return false;
}

std::string formatField(const Field& field, double value) {
  if (std::isnan(value)) return "%NaN";
  if (std::isinf(value)) return value < 0 ? "%-Inf" : "%Inf";
  const bool negative = value < 0;
  const double scale = std::pow(10.0, field.decimals);
  // Half away from zero, as a teacher rounds; the value is exact in double, the product nearly so.
  const double scaled = std::floor(std::fabs(value) * scale + 0.5);
  char digits[400];
  std::snprintf(digits, sizeof digits, "%.0f", scaled);
  std::string all = digits;
  if (static_cast<int>(all.size()) <= field.decimals)
    all.insert(0, static_cast<std::size_t>(field.decimals) + 1 - all.size(), '0');
  std::string integer = all.substr(0, all.size() - static_cast<std::size_t>(field.decimals));
  const std::string fraction = all.substr(integer.size());
  if (integer == "0") integer.clear();
  const bool isZero = scaled == 0;

  const std::string sign = negative && !isZero ? "-" : "";
  std::string head = sign + integer;
  const int positions = field.integerDigits;
  const bool overflow = static_cast<int>(head.size()) > positions;
  if (!overflow && integer.empty() && static_cast<int>(head.size()) < positions)
    head += "0";  // the single 0 before the point
  std::string text = head;
  if (field.hasPoint) text += "." + fraction;
  if (overflow) {
    std::string full = sign;
    full += integer.empty() ? std::string("0") : integer;
    if (field.hasPoint) full += "." + fraction;
    return "%" + full;
  }
  const int width = positions + (field.hasPoint ? 1 : 0) + field.decimals;
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

}  // namespace

std::string formatPicture(std::string_view picture, double value) {
  Field field;
  if (!findField(picture, field)) return std::string(picture);
  std::string out(picture.substr(0, field.begin));
  out += formatField(field, value);
  out += picture.substr(field.end);
  return out;
}

}  // namespace orvelt
