/*
 * Fills an edition from texts found by their context, and lists an edition's texts under those
 * same contexts. TextSource indexes the entries; FillVisitor and ListVisitor are then led over the
 * fields by describeTexts, which supplies the context parts of each field. Texts that had to be
 * padded or split are new strings kept in the result's own storage, while the others remain views
 * of the source's characters. Both the source's characters and that storage must therefore live as
 * long as the filled texts are used.
 */
#include "text/text_source.h"

#include <algorithm>
#include <type_traits>

#include "platform/colors.h"

namespace orvelt {

TextSource::TextSource(std::span<const TextEntry> entries, std::span<const HeaderEntry> header)
    : entries_(entries), header_(header) {
  for (const TextEntry& e : entries_) byContext_.emplace(e.context, e.text);
}

// The pointer leads into the index, so it is good only while this source exists. A context without
// an entry gives null, which callers must test.
const std::string_view* TextSource::find(std::string_view context) const {
  const auto it = byContext_.find(context);
  return it == byContext_.end() ? nullptr : &it->second;
}

const std::string_view* TextSource::header(std::string_view name) const {
  for (const HeaderEntry& h : header_)
    if (h.name == name) return &h.value;
  return nullptr;
}

// Collects the distinct keys that follow the prefix, up to the next '|', in order of first
// appearance. With the prefix "item ", the contexts "item a|x", "item a|y" and "item b" give "a"
// and "b".
std::vector<std::string_view> TextSource::keysUnder(std::string_view prefix) const {
  std::vector<std::string_view> keys;
  for (const TextEntry& e : entries_) {
    if (!e.context.starts_with(prefix)) continue;
    std::string_view rest = e.context.substr(prefix.size());
    rest = rest.substr(0, rest.find('|'));
    if (std::find(keys.begin(), keys.end(), rest) == keys.end()) keys.push_back(rest);
  }
  return keys;
}

namespace {

// Counts characters rather than bytes by skipping UTF-8 continuation bytes, those of the form
// 10xxxxxx. "Größe" takes 7 bytes but counts as 5, which keeps padded columns aligned.
std::size_t utf8Length(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// Serves both directions, name to number and number to name. Names must match exactly, including
// lower case and the space in "light grey".
constexpr std::array<std::pair<std::string_view, int>, 16> kColorNames{{
    {"black", palette::kBlack}, {"blue", palette::kBlue}, {"green", palette::kGreen},
    {"cyan", palette::kCyan}, {"red", palette::kRed}, {"magenta", palette::kMagenta},
    {"brown", palette::kBrown}, {"light grey", palette::kLightGrey}, {"dark grey", palette::kDarkGrey},
    {"light blue", palette::kLightBlue}, {"light green", palette::kLightGreen},
    {"light cyan", palette::kLightCyan}, {"light red", palette::kLightRed},
    {"light magenta", palette::kLightMagenta}, {"yellow", palette::kYellow}, {"white", palette::kWhite},
}};

// Fills an edition's texts from a source (see fillTexts).
class FillVisitor {
 public:
  // With keepShape the lists keep the sizes and keys that the edition already has; otherwise the
  // source decides them. A null `missing` means that failed lookups are not collected.
  FillVisitor(FilledTexts& out, const TextSource& source, bool keepShape, std::vector<std::string>* missing)
      : out_(out), source_(source), keepShape_(keepShape), missing_(missing) {}

  template <class... Context>
  void text(std::string_view& field, const TextBox& box, const Context&... context) {
    const std::string_view* found = lookup(TextContext(context...).str());
    // A text that the source lacks leaves the field at its earlier value.
    if (found == nullptr) return;
    // A text that needs no padding is used in place, without a new string. One that already ends
    // in a blank counts as padded by hand and is left alone.
    if (box.padTo == 0 || utf8Length(*found) >= static_cast<std::size_t>(box.padTo) || found->ends_with(' ')) {
      field = *found;
    } else {
      // The field becomes a view of the stored string, so the storage must not move its strings as
      // it grows.
      field = out_.storage.emplace_back(padToBox(*found, box));
    }
  }

  template <class Lines, class... Context>
  void lines(Lines& field, const TextBox& box, const Context&... context) {
    const std::string_view* found = lookup(TextContext(context...).str());
    if (found == nullptr) return;
    std::vector<std::string> split = pageLines(*found, box);
    if constexpr (std::is_same_v<Lines, std::vector<std::string_view>>) {
      // A page ends at its last line of text: the empty rows below it print nothing.
      while (!split.empty() && split.back().empty()) split.pop_back();
      // Cleared only after the lookup has succeeded, so a missing page keeps its present lines.
      field.clear();
      for (std::string& line : split) field.push_back(keep(std::move(line)));
    } else {
      // Fits the text to a block of fixed size: surplus lines are dropped and rows without a line
      // become empty.
      for (std::size_t k = 0; k < field.size(); ++k) field[k] = k < split.size() ? keep(std::move(split[k])) : "";
    }
  }

  // Makes a run of blanks as wide as the text, measured in characters, so it covers that text
  // exactly.
  void blanksOver(std::string_view& field, std::string_view text) {
    field = out_.storage.emplace_back(utf8Length(text), ' ');
  }

  void fixed(int& field, int value) { field = value; }

  template <class... Context>
  std::size_t count(std::size_t size, const Context&... keyContext) const {
    if (keepShape_) return size;
    // Numbered contexts are probed from 1 up to the first gap: "key 1", "key 2" and "key 4" count
    // as 2. The probe calls the source directly, not lookup(), because the miss that ends it is
    // not a missing text.
    const std::string key = TextContext(keyContext...).str();
    std::size_t n = 0;
    while (source_.find(key + " " + std::to_string(n + 1)) != nullptr) ++n;
    return n;
  }

  std::vector<std::string_view> keys(const std::vector<std::string_view>& now, std::string_view prefix) const {
    return keepShape_ ? now : source_.keysUnder(prefix);
  }

  void header(std::string_view& field, const char* name) {
    if (const std::string_view* value = source_.header(name)) field = *value;
  }

  void headerColor(int& field, const char* name) {
    // An absent header or an unknown colour name leaves the present colour standing.
    if (const std::string_view* value = source_.header(name))
      if (std::optional<int> color = colorByName(*value)) field = *color;
  }

  void headerDecimalSign(char& field) {
    // The field holds one char, so an empty value or one of several bytes is ignored.
    if (const std::string_view* value = source_.header("X-Orvelt-Decimal-Sign"))
      if (value->size() == 1) field = value->front();
  }

 private:
  // Lookups for texts and lines pass through here, so a context that fails is noted in `missing`
  // while the fill carries on.
  const std::string_view* lookup(const std::string& context) {
    const std::string_view* found = source_.find(context);
    if (found == nullptr && missing_ != nullptr) missing_->push_back(context);
    return found;
  }

  std::string_view keep(std::string line) { return out_.storage.emplace_back(std::move(line)); }

  FilledTexts& out_;
  const TextSource& source_;
  bool keepShape_;
  std::vector<std::string>* missing_;
};

// Lists the texts of an edition as the table names them.
class ListVisitor {
 public:
  std::vector<TextField> fields;
  std::vector<std::pair<std::string, std::string>> headerValues;

  template <class... Context>
  void text(std::string_view& field, const TextBox& box, const Context&... context) {
    // The text is copied into a string, so the list does not depend on the edition's storage.
    fields.push_back({TextContext(context...).str(), box, std::string(field)});
  }

  template <class Lines, class... Context>
  void lines(Lines& field, const TextBox& box, const Context&... context) {
    // A page or block of lines ends at its last line of text (gettext wants the English and the
    // translation to end alike); the empty rows below print nothing.
    std::size_t used = field.size();
    while (used > 0 && field[used - 1].empty()) --used;
    std::string joined;
    for (std::size_t k = 0; k < used; ++k) {
      if (k > 0) joined += '\n';
      joined += field[k];
    }
    fields.push_back({TextContext(context...).str(), box, joined});
  }

  // The blanks are computed from another text when filling, so there is nothing to list here.
  void blanksOver(std::string_view&, std::string_view) {}
  void fixed(int&, int) {}
  template <class... Context>
  std::size_t count(std::size_t size, const Context&...) const { return size; }
  std::vector<std::string_view> keys(const std::vector<std::string_view>& now, std::string_view) const {
    return now;
  }
  void header(std::string_view& field, const char* name) { headerValues.emplace_back(name, std::string(field)); }
  // A colour number outside the table is listed with an empty name.
  void headerColor(int& field, const char* name) { headerValues.emplace_back(name, std::string(colorName(field))); }
  void headerDecimalSign(char& field) { headerValues.emplace_back("X-Orvelt-Decimal-Sign", std::string(1, field)); }
};

}  // namespace

std::string padToBox(std::string_view text, const TextBox& box) {
  std::string out(text);
  const std::size_t length = utf8Length(text);
  // The length test also guards the subtraction, which is unsigned and would wrap for a longer
  // text. With padTo 10, "abc" gets 7 blanks.
  if (box.padTo > 0 && !text.ends_with(' ') && length < static_cast<std::size_t>(box.padTo))
    out.append(static_cast<std::size_t>(box.padTo) - length, ' ');
  return out;
}

// Splits at newlines and then adds empty lines up to box.lines. "a\n\nb" in a box of 5 gives "a",
// "", "b", "", "". Lines beyond the box are kept, so the caller decides what to do with them.
std::vector<std::string> pageLines(std::string_view text, const TextBox& box) {
  std::vector<std::string> lines;
  // Without this test an empty text would yield one empty line even for a box of zero lines.
  if (!text.empty()) {
    std::size_t start = 0;
    while (true) {
      const std::size_t end = text.find('\n', start);
      lines.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
      if (end == std::string_view::npos) break;
      start = end + 1;
    }
  }
  while (lines.size() < static_cast<std::size_t>(box.lines)) lines.emplace_back();
  return lines;
}

std::optional<int> colorByName(std::string_view name) {
  for (const auto& [colorName, color] : kColorNames)
    if (colorName == name) return color;
  return std::nullopt;
}

std::string_view colorName(int color) {
  for (const auto& [name, index] : kColorNames)
    if (index == color) return name;
  return "";
}

// With keepShape, out.texts must already have its lists in the wanted shape on entry, since their
// sizes and keys steer the walk.
void fillTexts(FilledTexts& out, const TextSource& source, bool keepShape, bool withSheet,
               std::vector<std::string>* missing) {
  FillVisitor visitor(out, source, keepShape, missing);
  describeTexts(out.texts, visitor, withSheet);
}

std::vector<TextField> listTexts(const EditionTexts& texts, bool withSheet) {
  // The walk needs a modifiable edition, though ListVisitor changes none of its fields.
  EditionTexts copy = texts;
  ListVisitor visitor;
  describeTexts(copy, visitor, withSheet);
  return std::move(visitor.fields);
}

std::vector<std::pair<std::string, std::string>> listHeader(const EditionTexts& texts, bool withSheet) {
  EditionTexts copy = texts;
  ListVisitor visitor;
  // The same full walk as in listTexts; here the collected header values are returned and the
  // texts discarded.
  describeTexts(copy, visitor, withSheet);
  return std::move(visitor.headerValues);
}

}  // namespace orvelt
