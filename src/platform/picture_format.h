#pragma once
// Printing a number through a picture: "#" is a digit position, "." the decimal point, every
// other character prints as it is. "v/c = #.##" with 0.5 gives "v/c = 0.50".
#include <string>
#include <string_view>

namespace orvelt {

// The value is rounded to the field's decimals (a half away from zero) and right-aligned with
// blanks; below 1 it shows one 0 before the point when the field has a digit position there; a
// minus sign takes a digit position; a value too wide for the field is printed in full after "%".
std::string formatPicture(std::string_view picture, double value);

}  // namespace orvelt
