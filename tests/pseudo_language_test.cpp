// A pseudo-language: every screen text stretched to the full width of its box (and every page to its
// lines), its letters accented with letters the screen font has. Run through the whole golden set,
// no text may run past its row's end or scroll the screen more than the English does: a box that a
// translation can fill is a box that fits on the screen.
// g++ 12 at -O3 warns of an overlapping memcpy inside std::string's own code here (a known false
// warning of that compiler about basic_string::insert and replace), which -Werror would stop on.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/utf8.h"
#include "support/session.h"
#include "text/built_in_texts.h"
#include "text/catalogue.h"

namespace orvelt::testing {
namespace {

std::u32string Accented(std::u32string text) {
  static const std::u32string plain = U"aeiouycnAEIOU", accented = U"áëïöüÿçñÅÉÏÖÜ";
  for (char32_t& c : text) {
    const std::size_t at = plain.find(c);
    if (at != std::u32string::npos) c = accented[at];
  }
  return text;
}

// The text with its letters accented and accented letters added up to `columns`.
std::string Stretched(std::string_view text, int columns) {
  std::u32string line = decodeUtf8(text);
  while (!line.empty() && line.back() == U' ') line.pop_back();
  line = Accented(line);
  static const std::u32string filler = U"ÄéÎõÜçÑåß";
  for (std::size_t k = 0; line.size() < static_cast<std::size_t>(columns); ++k) line += filler[k % filler.size()];
  return encodeUtf8(line);
}

std::string PseudoText(const TextField& field) {
  switch (field.box.medium) {
    case TextMedium::Screen:
      return Stretched(field.value, field.box.columns);
    case TextMedium::Page: {
      std::vector<std::string> lines = pageLines(field.value, field.box);
      std::string out;
      for (std::size_t k = 0; k < lines.size(); ++k) out += (k > 0 ? "\n" : "") + Stretched(lines[k], field.box.columns);
      return out;
    }
    case TextMedium::Terminal:
    case TextMedium::Sheet:
    case TextMedium::File:
      return field.value;
  }
  return field.value;
}

// The English runs of the golden record, their keys as --keys takes them.
std::vector<std::pair<std::string, std::string>> GoldenRuns() {
  std::ifstream in(ORVELT_SOURCE_DIR "/tests/golden/runs.txt");
  std::vector<std::pair<std::string, std::string>> runs;
  std::string line;
  const std::regex run(R"(^(quick|full)\s+(\S+)\s+(\S+)\s+(.*?)\s*$)"), spaces(R"(\{spaces ([0-9]+)\})"),
      refused(R"(^\{refused [a-z-]+\})");
  while (std::getline(in, line)) {
    std::smatch m;
    if (!std::regex_match(line, m, run) || m[3].str().find("en") == std::string::npos) continue;
    std::string keys = m[4].str();
    // A run in a dump writer's situation ({refused NAME} first) shows its screens as any run does.
    keys = std::regex_replace(keys, refused, "");
    std::smatch s;
    while (std::regex_search(keys, s, spaces))
      keys = s.prefix().str() + std::string(std::stoul(s[1].str()), ' ') + s.suffix().str();
    runs.emplace_back(m[2].str(), keys);
  }
  return runs;
}

struct Overflow {
  std::uint64_t wraps = 0, scrolls = 0;
};

Overflow OverflowOf(const Session& s) {
  return s.pauses.empty() ? Overflow{} : Overflow{s.pauses.back().screen.wraps, s.pauses.back().screen.scrolls};
}

// Swaps the pseudo-language in for the test's length, the built-in texts back after it.
class PseudoLanguage {
 public:
  PseudoLanguage() {
    auto texts = std::make_unique<FilledTexts>();
    texts->texts = editionTexts();
    builtIn_ = texts->texts;
    std::vector<TextEntry> entries;
    for (const TextField& field : listTexts(texts->texts)) {
      const std::string& context = texts->storage.emplace_back(field.context);
      entries.push_back({context, texts->storage.emplace_back(PseudoText(field))});
    }
    fillTexts(*texts, TextSource(entries, {}), true, true);
    useTexts(std::move(texts));
  }
  ~PseudoLanguage() {
    auto texts = std::make_unique<FilledTexts>();
    texts->texts = builtIn_;
    useTexts(std::move(texts));
  }

 private:
  EditionTexts builtIn_;
};

TEST(PseudoLanguage, EveryTextStretchedToItsBoxStaysWithinItsRowsOnEveryGoldenRun) {
  const auto runs = GoldenRuns();
  ASSERT_GT(runs.size(), 50u);
  std::vector<Overflow> english;
  for (const auto& [name, keys] : runs) english.push_back(OverflowOf(RunSession(keys)));
  PseudoLanguage pseudo;
  EXPECT_NE(catalogue().shell.banner.find("ë"), std::string_view::npos);  // the pseudo texts are in use
  for (std::size_t k = 0; k < runs.size(); ++k) {
    SCOPED_TRACE(runs[k].first);
    const Session s = RunSession(runs[k].second);
    EXPECT_EQ(s.end, ProgramEnd::Exit);
    const Overflow o = OverflowOf(s);
    EXPECT_EQ(o.wraps, 0u) << "a text ran past column 80";
    EXPECT_EQ(o.scrolls, english[k].scrolls) << "a text scrolled the screen";
  }
}

}  // namespace
}  // namespace orvelt::testing
