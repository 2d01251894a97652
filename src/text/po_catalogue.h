#pragma once
// A gettext catalogue (po/<language>.po), read and written with libgettextpo, and held against the
// boxes of the table of text fields. Native programs and the build's tools only: the browser edition
// carries its texts built in and reads no catalogue.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "text/text_source.h"

namespace orvelt {

struct PoEntry {
  std::string context;
  std::string msgid;
  std::string msgstr;
  bool fuzzy = false;
  int line = 0;  // of its msgctxt in the file
};

struct PoCatalogue {
  std::string file;
  std::vector<std::pair<std::string, std::string>> header;  // the X-Orvelt-* fields and Language
  std::vector<PoEntry> entries;                              // obsolete entries left out
};

// Reads a catalogue; on a file that cannot be read or parsed, nothing, with one line a problem
// ("FILE:LINE: what") in `problems`.
std::optional<PoCatalogue> readCatalogue(const std::string& path, std::vector<std::string>& problems);

// Each problem of `catalogue` against the table's texts `fields`, one line each:
// "FILE:LINE: context: what". With a template, an entry whose English differs from it is one too.
std::vector<std::string> checkCatalogue(const PoCatalogue& catalogue, const std::vector<TextField>& fields,
                                        const PoCatalogue* templateCatalogue = nullptr, bool withSheet = true);

// The text an entry shows: its translation, or its English where it has none or is fuzzy.
const std::string& shownText(const PoEntry& entry);

struct PoOutEntry {
  std::string context;
  std::string msgid;
  std::string msgstr;
  std::string comment;  // for the translator: the box and the placeholders
};

// Writes a catalogue (or with `language` empty, the template) with libgettextpo. Throws
// std::runtime_error naming the file when it cannot.
void writeCatalogue(const std::string& path, const std::string& language,
                    const std::vector<std::pair<std::string, std::string>>& header,
                    const std::vector<PoOutEntry>& entries);

// What a translator is told of a text's box, for its comment.
std::string describeBox(const TextBox& box);
// The placeholders of a text, in order: %1 everywhere, the sheet's {beta:2}, the screen's number
// pictures (#.##).
std::vector<std::string> placeholdersOf(const std::string& text, TextMedium medium, bool slots = false);

}  // namespace orvelt
