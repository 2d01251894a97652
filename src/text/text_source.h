#pragma once
// Filling an edition's texts from a catalogue's entries, and listing them: the two walks over the
// table of text fields (text/text_fields.h). The built-in texts and a catalogue read with --texts
// go through the same filling.
#include <array>
#include <deque>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/text_fields.h"

namespace orvelt {

// One entry of a catalogue: its context and its text, as the translator wrote it (no padding).
struct TextEntry {
  std::string_view context;
  std::string_view text;
};

// A header value: "X-Orvelt-Edition" and its value.
struct HeaderEntry {
  std::string_view name;
  std::string_view value;
};

// The entries of one catalogue, found by context.
class TextSource {
 public:
  TextSource(std::span<const TextEntry> entries, std::span<const HeaderEntry> header);
  const std::string_view* find(std::string_view context) const;
  const std::string_view* header(std::string_view name) const;
  // The names that follow `prefix` up to the next '|', in the order of the entries.
  std::vector<std::string_view> keysUnder(std::string_view prefix) const;

 private:
  std::span<const TextEntry> entries_;
  std::span<const HeaderEntry> header_;
  std::map<std::string_view, std::string_view> byContext_;
};

// The text as shown: a line shorter than its box's cover width gets the blanks up to it, unless the
// translator ended it with a blank of their own.
std::string padToBox(std::string_view text, const TextBox& box);
// A page's lines from the entry's text: split at newlines, then empty lines up to the box's lines.
std::vector<std::string> pageLines(std::string_view text, const TextBox& box);
// The colour names of the header ("light green") and the palette indices they stand for.
std::optional<int> colorByName(std::string_view name);
std::string_view colorName(int color);

// An edition's texts with the storage their views point into.
struct FilledTexts {
  EditionTexts texts;
  std::deque<std::string> storage;
};

// Fills `out` from `source`. With `keepShape` false the lists take their length from the source
// (the built-in texts); with true they keep the length they have and a text the source lacks keeps
// what it has (a catalogue over the built-in texts). `missing` gets the context of each text the
// source lacks.
void fillTexts(FilledTexts& out, const TextSource& source, bool keepShape, bool withSheet,
               std::vector<std::string>* missing = nullptr);

// One text as the table names it, with its value in `texts`.
struct TextField {
  std::string context;
  TextBox box;
  std::string value;  // a page's lines joined by newlines, trailing empty lines left out
};

// Every text of `texts` in the table's order (the header's values are not among them).
std::vector<TextField> listTexts(const EditionTexts& texts, bool withSheet = true);
// The header's values of `texts`, by name.
std::vector<std::pair<std::string, std::string>> listHeader(const EditionTexts& texts, bool withSheet = true);

}  // namespace orvelt
