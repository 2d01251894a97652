#include "platform/number_entry.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace orvelt {

namespace {

std::string_view trimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A decimal number: sign, digits with at most one point (at least one digit), and an exponent
// written with E or D. Returns the text in the plain form strtod reads, or "" if it is none.
std::string normaliseNumber(std::string_view s) {
  std::string out;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') out.push_back('-');
    ++i;
  }
  int digits = 0;
  bool point = false;
  for (; i < s.size(); ++i) {
    if (isDigit(s[i])) {
      ++digits;
      out.push_back(s[i]);
    } else if (s[i] == '.' && !point) {
      point = true;
      out.push_back('.');
    } else {
      break;
    }
  }
  if (digits == 0) return "";
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    out.push_back('e');
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) out.push_back(s[i++]);
    int exponentDigits = 0;
    for (; i < s.size() && isDigit(s[i]); ++i, ++exponentDigits) out.push_back(s[i]);
    if (exponentDigits == 0) return "";
  }
  return i == s.size() ? out : "";
}

}  // namespace

Entry judgeEntry(std::string_view typed, EntryKind kind) {
  Entry entry;
  if (typed.find(',') != std::string_view::npos) return entry;
  const std::string_view text = trimBlanks(typed);
  if (kind == EntryKind::Text) {
    entry.text = std::string(text);
    entry.verdict = EntryVerdict::Accepted;
    return entry;
  }
  if (text.empty()) {
    entry.verdict = EntryVerdict::Accepted;
    return entry;
  }
  const std::string number = normaliseNumber(text);
  if (number.empty()) return entry;
  // strtod rather than std::from_chars: every standard library we build with (the browser's
  // included) has it for floating point, and in the C locale it reads exactly this form.
  char* end = nullptr;
  errno = 0;
  double value = std::strtod(number.c_str(), &end);
  if (errno == ERANGE) {
    // Too small to show is zero; too large (strtod gives HUGE_VAL) is an overflow.
    if (std::fabs(value) > 1) {
      entry.verdict = EntryVerdict::Overflow;
      return entry;
    }
    value = 0;
  } else if (end != number.c_str() + number.size()) {
    return entry;
  }
  if (kind == EntryKind::Integer) {
    const double whole = std::nearbyint(value);  // half to even under the default rounding mode
    if (whole < -32768 || whole > 32767) {
      entry.verdict = EntryVerdict::Overflow;
      return entry;
    }
    entry.integer = static_cast<std::int16_t>(whole);
  } else {
    if (std::fabs(value) > FLT_MAX) {
      entry.verdict = EntryVerdict::Overflow;
      return entry;
    }
    entry.number = static_cast<float>(value);
  }
  entry.verdict = EntryVerdict::Accepted;
  return entry;
}

}  // namespace orvelt
