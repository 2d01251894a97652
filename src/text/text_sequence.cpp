/*
 * Moves an edition's texts into a flat sequence and back by position alone. The same walk over the
 * text fields drives both directions: RecordVisitor appends a text or a count at a stop, and
 * InOrderVisitor takes the next one at the same stop. Nothing in the sequence names its field, so
 * both walks must visit the same fields in the same order, with the same choice about the sheet.
 * Header values travel separately and are looked up by name.
 */
#include "text/text_sequence.h"

#include <type_traits>

namespace orvelt {

namespace {

class InOrderVisitor {
 public:
  // The filled fields are views of the sequence's and header's characters, which must therefore
  // outlive the edition.
  InOrderVisitor(const TextSequence& sequence, std::span<const HeaderEntry> header)
      : sequence_(sequence), header_(header) {}

  // Each text one call: the download keeps one copy of the filling, not one for every text.
  template <class... Context>
  void text(std::string_view& field, const TextBox&, const Context&...) {
    take(field);
  }
  [[gnu::noinline]] void take(std::string_view& field) { field = nextText(); }

  template <class Lines, class... Context>
  void lines(Lines& field, const TextBox&, const Context&...) {
    // "a\n\nb" gives "a", "" and "b". In a fixed block of two the "b" is dropped, while a block of
    // five gets "" in its last two rows.
    std::string_view text = nextText();
    std::size_t k = 0;
    if constexpr (std::is_same_v<Lines, std::vector<std::string_view>>) field.clear();
    while (!text.empty()) {
      const std::size_t end = text.find('\n');
      const std::string_view line = text.substr(0, end);
      if constexpr (std::is_same_v<Lines, std::vector<std::string_view>>) {
        field.push_back(line);
      } else if (k < field.size()) {
        field[k] = line;
      }
      ++k;
      if (end == std::string_view::npos) break;
      text.remove_prefix(end + 1);
    }
    // A fixed block may still hold older lines, so the rows beyond the text are blanked.
    if constexpr (!std::is_same_v<Lines, std::vector<std::string_view>>)
      for (; k < field.size(); ++k) field[k] = "";
  }

  void blanksOver(std::string_view& field, std::string_view) { field = nextText(); }
  void fixed(int& field, int value) { field = value; }
  // The size passed in is ignored: the recorded count decides how many entries the walk goes on to
  // fill.
  template <class... Context>
  std::size_t count(std::size_t, const Context&...) { return nextCount(); }
  std::vector<std::string_view> keys(const std::vector<std::string_view>&, std::string_view) {
    // The count comes first, then that many names, as RecordVisitor::keys writes them.
    std::vector<std::string_view> names(nextCount());
    for (std::string_view& name : names) name = nextText();
    return names;
  }
  void header(std::string_view& field, const char* name) {
    if (const std::string_view* value = find(name)) field = *value;
  }
  // An absent entry or an unknown colour name leaves the field as it was.
  void headerColor(int& field, const char* name) {
    if (const std::string_view* value = find(name))
      if (std::optional<int> color = colorByName(*value)) field = *color;
  }
  void headerDecimalSign(char& field) {
    if (const std::string_view* value = find("X-Orvelt-Decimal-Sign"))
      if (value->size() == 1) field = value->front();
  }

 private:
  // Past the end this yields an empty text and the position stays put.
  std::string_view nextText() { return text_ < sequence_.texts.size() ? sequence_.texts[text_++] : std::string_view(); }
  std::size_t nextCount() { return count_ < sequence_.counts.size() ? sequence_.counts[count_++] : 0; }
  const std::string_view* find(std::string_view name) const {
    for (const HeaderEntry& h : header_)
      if (h.name == name) return &h.value;
    return nullptr;
  }

  const TextSequence& sequence_;
  std::span<const HeaderEntry> header_;
  std::size_t text_ = 0, count_ = 0;
};

class RecordVisitor {
 public:
  RecordedSequence out;

  template <class... Context>
  void text(std::string_view& field, const TextBox&, const Context&...) { out.texts.emplace_back(field); }
  template <class Lines, class... Context>
  void lines(Lines& field, const TextBox&, const Context&...) {
    std::string joined;
    for (std::size_t k = 0; k < field.size(); ++k) {
      if (k > 0) joined += '\n';
      joined += field[k];
    }
    while (joined.ends_with('\n')) joined.pop_back();
    // Trailing empty rows are cut off, so {"a", "", "b", "", ""} is stored as "a\n\nb"; filling a
    // fixed block puts them back.
    out.texts.push_back(joined);
  }
  void blanksOver(std::string_view& field, std::string_view) { out.texts.emplace_back(field); }
  void fixed(int&, int) {}
  template <class... Context>
  std::size_t count(std::size_t size, const Context&...) {
    // Counts are stored in 16 bits, so a list may have at most 65535 entries.
    out.counts.push_back(static_cast<std::uint16_t>(size));
    return size;
  }
  std::vector<std::string_view> keys(const std::vector<std::string_view>& now, std::string_view) {
    out.counts.push_back(static_cast<std::uint16_t>(now.size()));
    for (std::string_view name : now) out.texts.emplace_back(name);
    return now;
  }
  void header(std::string_view&, const char*) {}
  void headerColor(int&, const char*) {}
  void headerDecimalSign(char&) {}
};

}  // namespace

void fillTextsInOrder(EditionTexts& out, const TextSequence& sequence, std::span<const HeaderEntry> header,
                      bool withSheet) {
  InOrderVisitor visitor(sequence, header);
#ifdef ORVELT_NO_SCREEN_VALUES
  // The browser edition prints no sheet: it carries neither the sheet's words nor the code for them.
  (void)withSheet;
  describeScreenTexts(out, visitor);
#else
  describeTexts(out, visitor, withSheet);
#endif
}

RecordedSequence recordTextsInOrder(const EditionTexts& texts, bool withSheet) {
  // The walk hands out its fields by non-const reference, hence the copy of the const edition.
  EditionTexts copy = texts;
  RecordVisitor visitor;
  describeTexts(copy, visitor, withSheet);
  return std::move(visitor.out);
}

}  // namespace orvelt
