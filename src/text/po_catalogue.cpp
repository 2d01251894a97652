/*
 * Reads, checks and writes PO catalogues of the program's texts through libgettextpo. Reading
 * turns a file into entries keyed by their msgctxt; checking compares those entries with the
 * program's text fields and their boxes, and collects each problem as a "file:line: what" string
 * instead of stopping at the first. Writing builds a new catalogue in memory and throws if it
 * cannot be saved. Both library calls report through one global pointer, which must be set just
 * before the call and cleared right after it, so only one may run at a time.
 */
#include "text/po_catalogue.h"

#include <gettext-po.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

#include "platform/font.h"
#include "platform/utf8.h"

namespace orvelt {

namespace {

// libgettextpo reports through callbacks, and one that reports a fatal error must not return: it
// jumps back to the reading call. Only plain data lives between the two.
struct ReadErrors {
  // The caller's list, not owned; noteError appends to it.
  std::vector<std::string>* problems = nullptr;
  // Stands in for the file name when the library passes none.
  std::string file;
  // Filled by setjmp in guardedRead or guardedWrite, and usable only while that function is still
  // running.
  std::jmp_buf back;
};
// A global because the library's callbacks have no parameter for data of our own. Null outside a
// guarded call, and noteError then ignores the report.
ReadErrors* readErrors = nullptr;

// Adds one "file:line: text" problem for an error, drops warnings, and does not return from a
// fatal error.
void noteError(int severity, const char* filename, std::size_t lineno, const char* text) {
  if (readErrors == nullptr) return;
  if (severity != PO_SEVERITY_WARNING) {
    std::string line = filename != nullptr ? filename : readErrors->file;
    // The largest size_t is the library's sign for "no line known"; the number is then left out.
    if (lineno != static_cast<std::size_t>(-1)) line += ":" + std::to_string(lineno);
    line += ": ";
    line += text != nullptr ? text : "unreadable";
    // Library messages can span lines; a problem has to stay on one.
    std::replace(line.begin(), line.end(), '\n', ' ');
    readErrors->problems->push_back(line);
  }
  // The string built above is already destroyed here. That matters because longjmp runs no
  // destructors.
  if (severity == PO_SEVERITY_FATAL_ERROR) std::longjmp(readErrors->back, 1);
}

void onError(int severity, po_message_t, const char* filename, std::size_t lineno, std::size_t, int,
             const char* text) {
  noteError(severity, filename, lineno, text);
}

// For errors that concern two places, such as a message defined twice: both texts become one
// problem, reported at the first place.
void onError2(int severity, po_message_t, const char* filename1, std::size_t lineno1, std::size_t, int,
              const char* text1, po_message_t, const char*, std::size_t, std::size_t, int, const char* text2) {
  const std::string both = std::string(text1 != nullptr ? text1 : "") + " " + (text2 != nullptr ? text2 : "");
  noteError(severity, filename1, lineno1, both.c_str());
}

const po_xerror_handler kHandler{onError, onError2};

// The reading and the writing call, each with the point a fatal error jumps back to (nothing then).
po_file_t guardedRead(const char* path) {
  // setjmp gives 0 when called directly and the library call follows; after a jump back it gives 1
  // and the result is null. It has to stand in this function, since the jump needs its frame
  // alive.
  if (setjmp(readErrors->back) != 0) return nullptr;
  return po_file_read(path, &kHandler);
}

// Does not free the file object, whether the write succeeds or not; writeCatalogue does that.
po_file_t guardedWrite(po_file_t file, const char* path) {
  if (setjmp(readErrors->back) != 0) return nullptr;
  return po_file_write(file, path, &kHandler);
}

// Example: the line msgctxt "a\"b" gives a"b. A line without two quotes gives an empty string.
std::string unquote(std::string_view quoted) {
  // A PO string line: "text" with C escapes; only what a context holds needs undoing here.
  std::string out;
  const std::size_t first = quoted.find('"');
  // Searched from the end, so that escaped quotes inside the text do not cut it short.
  const std::size_t last = quoted.rfind('"');
  if (first == std::string_view::npos || last <= first) return out;
  for (std::size_t k = first + 1; k < last; ++k) {
    // The bound keeps a backslash just before the closing quote from taking that quote as its
    // escaped character.
    if (quoted[k] == '\\' && k + 1 < last) {
      ++k;
      // Any escape other than \n and \t yields the character itself, which covers \" and \\.
      out += quoted[k] == 'n' ? '\n' : quoted[k] == 't' ? '\t' : quoted[k];
    } else {
      out += quoted[k];
    }
  }
  return out;
}

// libgettextpo does not tell where an entry stands in the file: its line is that of its msgctxt,
// found by looking the contexts up in the file's lines.
std::map<std::string, int> contextLines(const std::string& path) {
  std::map<std::string, int> lines;
  std::ifstream in(path);
  std::string line;
  int number = 0;
  int start = 0;
  std::string context;
  bool inContext = false;
  auto finish = [&] {
    // emplace keeps the first line number when a context occurs twice.
    if (inContext) lines.emplace(context, start);
    inContext = false;
  };
  while (std::getline(in, line)) {
    ++number;
    // Obsolete entries start with #~ and so do not match here.
    if (line.starts_with("msgctxt ")) {
      finish();
      inContext = true;
      start = number;
      context = unquote(line);
    } else if (inContext && line.starts_with("\"")) {
      context += unquote(line);
    } else {
      // Any other line, normally the msgid, closes the context, so the strings that follow it are
      // not appended.
      finish();
    }
  }
  // Covers a file that ends while a context is still open.
  finish();
  return lines;
}

// Returns an empty string both for a missing header and for a missing field. The library allocates
// the value, hence the free after copying it.
std::string headerField(const char* header, const char* name) {
  if (header == nullptr) return {};
  char* value = po_header_field(header, name);
  if (value == nullptr) return {};
  std::string out(value);
  std::free(value);
  return out;
}

// readCatalogue keeps only these fields, so a new header check in checkCatalogue needs its field
// listed here too.
constexpr const char* kHeaderFields[] = {"Language", "X-Orvelt-Program", "X-Orvelt-Edition",
                                         "X-Orvelt-Decimal-Sign", "X-Orvelt-Moving-Clock-Colour",
                                         "X-Orvelt-Rest-Clock-Colour", "Content-Type"};

// Decides whether the screen font has a picture for a character. The two spaces pass first,
// because their glyphs may well be blank and a blank glyph otherwise counts as missing.
bool drawable(char32_t c) {
  if (c == U' ' || c == 0xA0) return true;
  // Keeps characters outside the font's range away from glyphFor.
  if (c < kFirstGlyph || c > 0xFF) return false;
  const Glyph& glyph = glyphFor(c);
  return std::any_of(glyph.begin(), glyph.end(), [](std::uint8_t row) { return row != 0; });
}

std::string hexCode(char32_t c) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
  return buffer;
}

// The views point into the given text, which must outlive them. There is always at least one line:
// "" gives one empty line, and "a\n" gives "a" and "".
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

// The problems of one translation against its box, as "what" texts.
bool wellFormed(std::string_view text) {
  // A length of 0 means that no valid sequence starts here; otherwise the text shrinks on each
  // pass, so the loop ends.
  while (!text.empty()) {
    const std::size_t length = wellFormedUtf8Length(text);
    if (length == 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

// The columns a line takes on the screen, each {name} counted as `slotColumns` when the program
// fills it in (slotColumns 0: braces are plain text).
std::size_t filledWidth(const std::u32string& line, int slotColumns) {
  if (slotColumns <= 0) return line.size();
  std::size_t width = 0;
  for (std::size_t k = 0; k < line.size(); ++k) {
    // Example: "ct = {eventCt}" with 6 slot columns takes 5 + 6 = 11. A brace that is never closed
    // counts as one ordinary column.
    const std::size_t close = line[k] == U'{' ? line.find(U'}', k) : std::u32string::npos;
    if (close == std::u32string::npos) {
      ++width;
    } else {
      width += static_cast<std::size_t>(slotColumns);
      k = close;
    }
  }
  return width;
}

std::vector<std::string> boxProblems(const std::string& text, const TextBox& box) {
  std::vector<std::string> what;
  // Checked before any decoding; the other checks would mean nothing on broken bytes, so this
  // problem is returned alone.
  if (!wellFormed(text)) return {"not UTF-8"};
  const std::u32string codes = decodeUtf8(text);
  std::string_view body = text;
  // Final newlines only end the terminal output. Without this, "text\n" would count as two lines
  // and fail a box of one.
  if (box.medium == TextMedium::Terminal) {
    while (body.ends_with('\n')) body.remove_suffix(1);
  }
  const std::vector<std::string_view> lines = splitLines(body);
  if (box.medium != TextMedium::Sheet && static_cast<int>(lines.size()) > box.lines) {
    what.push_back(std::to_string(lines.size()) + (box.medium == TextMedium::Page ? " lines, its page holds "
                                                                                   : " lines, its box holds ") +
                   std::to_string(box.lines));
  }
  // Sheets and files have no column limit and are not drawn with the screen font, so the checks
  // below do not apply.
  if (box.medium == TextMedium::Sheet || box.medium == TextMedium::File) return what;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::u32string lineCodes = decodeUtf8(lines[k]);
    const std::size_t width = filledWidth(lineCodes, box.slotColumns);
    if (static_cast<int>(width) > box.columns) {
      std::string where = lines.size() > 1 ? "line " + std::to_string(k + 1) + ": " : "";
      what.push_back(where + std::to_string(width) + " columns, its box holds " +
                     std::to_string(box.columns));
    }
  }
  // Names each unsuitable character once, however often the text uses it.
  std::set<char32_t> reported;
  for (char32_t c : codes) {
    if (c == U'\n') continue;
    const bool fine = box.medium == TextMedium::Terminal ? c >= 0x20 : drawable(c);
    if (!fine && reported.insert(c).second) {
      std::string shown;
      // Control characters are given by code alone, since printing them would garble the report.
      if (c >= 0x20) appendUtf8(shown = "'", c), shown += "' ";
      what.push_back("character " + shown + "(" + hexCode(c) + ") is not in the screen font");
    }
  }
  return what;
}

}  // namespace

// Lists the parts of a text that a translation must carry over, in order of appearance and with
// repeats. Which kinds count depends on the medium; %1 to %9 count in all of them.
std::vector<std::string> placeholdersOf(const std::string& text, TextMedium medium, bool slots) {
  const bool blanks = medium == TextMedium::Sheet || slots;  // {name}: the values the sheet or a layer fills in
  const bool names = medium == TextMedium::File;    // @PROGRAM@: what the build fills in
  const bool pictures = medium == TextMedium::Screen || medium == TextMedium::Page;  // #.## numbers
  std::vector<std::string> found;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    if (c == '%' && k + 1 < text.size() && text[k + 1] >= '1' && text[k + 1] <= '9') {
      found.push_back(text.substr(k, 2));
      ++k;
    } else if (c == '%' && k + 1 < text.size() && text[k + 1] == '%') {
      // Skips both signs of an escaped percent, so that "%%1" is not taken for %1.
      ++k;
    } else if (c == '@' && names) {
      const std::size_t end = text.find('@', k + 1);
      if (end == std::string::npos) break;
      const std::string name = text.substr(k, end - k + 1);
      // A pair of @ signs counts only around capitals and underscores. Otherwise k stays put and
      // the second @ may open a name: in "a@b @PROGRAM@" the piece "@b @" is rejected and
      // @PROGRAM@ is still found.
      if (name.size() > 2 && std::all_of(name.begin() + 1, name.end() - 1, [](char n) { return (n >= 'A' && n <= 'Z') || n == '_'; })) {
        found.push_back(name);
        k = end;
      }
    } else if (c == '{' && blanks) {
      const std::size_t end = text.find('}', k);
      if (end == std::string::npos) break;
      found.push_back(text.substr(k, end - k + 1));
      k = end;
    } else if (pictures && (c == '#' || (c == '.' && k + 1 < text.size() && text[k + 1] == '#'))) {
      // Takes the whole run of # and dots, so "beta .##" yields ".##" and a changed number of
      // digits shows up as a different placeholder.
      std::size_t end = k;
      while (end < text.size() && (text[end] == '#' || text[end] == '.')) ++end;
      found.push_back(text.substr(k, end - k));
      // One short of the end, because the loop's own step adds one.
      k = end - 1;
    }
  }
  return found;
}

// Returns nothing if the library reported even one error, fatal or not; the reasons are appended
// to the caller's list, after what it already held.
std::optional<PoCatalogue> readCatalogue(const std::string& path, std::vector<std::string>& problems) {
  {
    std::ifstream probe(path);
    if (!probe) {
      problems.push_back(path + ": cannot read the catalogue");
      return std::nullopt;
    }
  }
  ReadErrors errors;
  errors.problems = &problems;
  errors.file = path;
  // The list may already hold problems of other files, so only growth beyond this count belongs to
  // this read.
  const std::size_t before = problems.size();
  readErrors = &errors;
  po_file_t file = guardedRead(path.c_str());
  // Cleared before the local it points to goes out of scope.
  readErrors = nullptr;
  if (file == nullptr || problems.size() > before) {
    // Makes sure that a failed read leaves at least one problem behind.
    if (problems.size() == before) problems.push_back(path + ": cannot read the catalogue");
    if (file != nullptr) po_file_free(file);
    return std::nullopt;
  }
  PoCatalogue catalogue;
  catalogue.file = path;
  // A null domain means the default one.
  const char* header = po_file_domain_header(file, nullptr);
  for (const char* name : kHeaderFields) {
    std::string value = headerField(header, name);
    // Empty values are dropped, so checkCatalogue sees an empty field as a missing one.
    if (!value.empty()) catalogue.header.emplace_back(name, value);
  }
  const std::map<std::string, int> lines = contextLines(path);
  po_message_iterator_t it = po_message_iterator(file, nullptr);
  while (po_message_t message = po_next_message(it)) {
    if (po_message_is_obsolete(message)) continue;
    const char* msgid = po_message_msgid(message);
    if (msgid == nullptr || *msgid == '\0') continue;  // the header
    PoEntry entry;
    const char* context = po_message_msgctxt(message);
    // All texts are copied into the entry, since the library's strings go away with the file
    // object freed below.
    entry.context = context != nullptr ? context : "";
    entry.msgid = msgid;
    const char* msgstr = po_message_msgstr(message);
    entry.msgstr = msgstr != nullptr ? msgstr : "";
    entry.fuzzy = po_message_is_fuzzy(message) != 0;
    const auto line = lines.find(entry.context);
    entry.line = line != lines.end() ? line->second : 1;
    catalogue.entries.push_back(std::move(entry));
  }
  po_message_iterator_free(it);
  po_file_free(file);
  return catalogue;
}

// Falls back to the English msgid while a translation is empty or still marked fuzzy. The result
// refers into the entry, so the entry must outlive it.
const std::string& shownText(const PoEntry& entry) {
  return entry.fuzzy || entry.msgstr.empty() ? entry.msgid : entry.msgstr;
}

// The template may be null, which skips the comparison of the English texts. Problems come out in
// a fixed order: header, duplicates, then the fields one by one, last the entries with unknown
// contexts.
std::vector<std::string> checkCatalogue(const PoCatalogue& catalogue, const std::vector<TextField>& fields,
                                        const PoCatalogue* templateCatalogue, bool withSheet) {
  std::vector<std::string> problems;
  const std::string& file = catalogue.file;
  auto headerValue = [&](std::string_view name) -> const std::string* {
    for (const auto& [key, value] : catalogue.header)
      if (key == name) return &value;
    return nullptr;
  };
  auto headerProblem = [&](std::string_view name, const std::string& what) {
    problems.push_back(file + ":1: header " + std::string(name) + ": " + what);
  };
  const std::string* contentType = headerValue("Content-Type");
  if (contentType == nullptr || contentType->find("charset=UTF-8") == std::string::npos)
    headerProblem("Content-Type", "the catalogue must be in UTF-8 (charset=UTF-8)");
  const std::string* program = headerValue("X-Orvelt-Program");
  // The length test asks for at least two letters after the six of "orvelt" and runs before
  // begin() + 6 is formed: "orvelten" passes, "orvelte" does not.
  if (program == nullptr || !program->starts_with("orvelt") || program->size() < 8 ||
      !std::all_of(program->begin() + 6, program->end(), [](char c) { return c >= 'a' && c <= 'z'; }))
    headerProblem("X-Orvelt-Program", "missing, or not orvelt followed by the language's letters");
  const std::string* edition = headerValue("X-Orvelt-Edition");
  if (edition == nullptr || edition->empty()) headerProblem("X-Orvelt-Edition", "missing");
  for (const char* colour : {"X-Orvelt-Moving-Clock-Colour", "X-Orvelt-Rest-Clock-Colour"}) {
    const std::string* value = headerValue(colour);
    if (value == nullptr || !colorByName(*value)) headerProblem(colour, "missing, or not a colour's name");
  }
  // The decimal sign is demanded only of catalogues that serve the printed sheet.
  if (withSheet) {
    const std::string* sign = headerValue("X-Orvelt-Decimal-Sign");
    if (sign == nullptr || (*sign != "." && *sign != ","))
      headerProblem("X-Orvelt-Decimal-Sign", "missing, or not . or ,");
  }

  // Keys and pointers refer into the catalogue's entries, which stay untouched during the check.
  // For a repeated context the first entry is kept, and the checks below judge that one.
  std::map<std::string_view, const PoEntry*> byContext;
  for (const PoEntry& entry : catalogue.entries) {
    if (!byContext.emplace(entry.context, &entry).second)
      problems.push_back(file + ":" + std::to_string(entry.line) + ": " + entry.context + ": given twice");
  }
  std::map<std::string_view, const PoEntry*> templateByContext;
  if (templateCatalogue != nullptr)
    for (const PoEntry& entry : templateCatalogue->entries) templateByContext.emplace(entry.context, &entry);

  std::set<std::string_view> known;
  for (const TextField& field : fields) {
    known.insert(field.context);
    const auto found = byContext.find(field.context);
    if (found == byContext.end()) {
      problems.push_back(file + ":1: " + field.context + ": missing entry");
      continue;
    }
    const PoEntry& entry = *found->second;
    const std::string where = file + ":" + std::to_string(entry.line) + ": " + entry.context + ": ";
    if (templateCatalogue != nullptr) {
      const auto english = templateByContext.find(field.context);
      if (english != templateByContext.end() && english->second->msgid != entry.msgid)
        problems.push_back(where + "its English differs from the template (run msgmerge)");
    }
    // A fuzzy or empty entry gets this one problem and no further checks, as shownText would show
    // the English instead.
    if (entry.fuzzy) {
      problems.push_back(where + "left fuzzy");
      continue;
    }
    if (entry.msgstr.empty()) {
      problems.push_back(where + "not translated");
      continue;
    }
    for (const std::string& what : boxProblems(entry.msgstr, field.box)) problems.push_back(where + what);
    const bool slots = field.box.slotColumns > 0;
    std::vector<std::string> wanted = placeholdersOf(entry.msgid, field.box.medium, slots);
    std::vector<std::string> given = placeholdersOf(entry.msgstr, field.box.medium, slots);
    // set_difference needs sorted input. Sorting also lets a translation reorder its placeholders,
    // while repeats still count: %1 twice in the English and once in the translation gives one
    // "missing".
    std::sort(wanted.begin(), wanted.end());
    std::sort(given.begin(), given.end());
    std::vector<std::string> missing, added;
    std::set_difference(wanted.begin(), wanted.end(), given.begin(), given.end(), std::back_inserter(missing));
    std::set_difference(given.begin(), given.end(), wanted.begin(), wanted.end(), std::back_inserter(added));
    for (const std::string& p : missing) problems.push_back(where + "placeholder " + p + " missing");
    for (const std::string& p : added) problems.push_back(where + "placeholder " + p + " added");
  }
  // The reverse check, which finds entries that match no field, for instance after a context was
  // renamed.
  for (const PoEntry& entry : catalogue.entries)
    if (!known.contains(entry.context))
      problems.push_back(file + ":" + std::to_string(entry.line) + ": " + entry.context +
                         ": no such text in this program");
  return problems;
}

// Words a box's limits for translators. For a screen text, padding takes precedence over slots
// when both are set.
std::string describeBox(const TextBox& box) {
  switch (box.medium) {
    case TextMedium::Screen:
      if (box.padTo > 0)
        return "box: at most " + std::to_string(box.columns) + " columns; the program adds blanks up to " +
               std::to_string(box.padTo) + " to cover the text before it";
      if (box.slotColumns > 0)
        return "box: at most " + std::to_string(box.columns) + " columns, each {name} counted as " +
               std::to_string(box.slotColumns) + "; keep every {name}, the program fills in its number";
      return "box: at most " + std::to_string(box.columns) + " columns";
    case TextMedium::Page:
      return "page: at most " + std::to_string(box.lines) + " lines of at most " + std::to_string(box.columns) +
             " columns; keep the empty lines where the drawing or the layout needs them";
    case TextMedium::Terminal:
      return box.lines == 1 ? "terminal: one line" : "terminal: lines of at most " + std::to_string(box.columns) + " columns";
    case TextMedium::Sheet:
      return "sheet: printed, any length";
    case TextMedium::File:
      return box.lines == 1 ? "file: one line" : "file: any length";
  }
  // Reached only by a value that has no case above.
  return {};
}

// Builds the catalogue from scratch and throws std::runtime_error with the first problem when
// writing fails.
void writeCatalogue(const std::string& path, const std::string& language,
                    const std::vector<std::pair<std::string, std::string>>& header,
                    const std::vector<PoOutEntry>& entries) {
  po_file_t file = po_file_create();
  po_message_iterator_t it = po_message_iterator(file, nullptr);
  std::string headerText = "Project-Id-Version: orvelt\n";
  // A constant rather than the current time, so the same input gives the same header on every run.
  headerText += "PO-Revision-Date: 2027-01-01 00:00+0000\n";
  headerText += "Last-Translator: ORVELT developers <developers@orvelt.example>\n";
  headerText += "Language-Team: none\n";
  headerText += "Language: " + language + "\n";
  headerText += "MIME-Version: 1.0\nContent-Type: text/plain; charset=UTF-8\nContent-Transfer-Encoding: 8bit\n";
  for (const auto& [name, value] : header) headerText += name + ": " + value + "\n";
  // A PO header is the message with an empty msgid, here inserted first; readCatalogue skips it
  // among the entries.
  po_message_t head = po_message_create();
  po_message_set_msgid(head, "");
  po_message_set_msgstr(head, headerText.c_str());
  po_message_insert(it, head);
  for (const PoOutEntry& entry : entries) {
    po_message_t message = po_message_create();
    po_message_set_msgctxt(message, entry.context.c_str());
    po_message_set_msgid(message, entry.msgid.c_str());
    po_message_set_msgstr(message, entry.msgstr.c_str());
    po_message_set_extracted_comments(message, entry.comment.c_str());
    // Inserting moves the iterator past the new message, so the entries keep the order they were
    // given in.
    po_message_insert(it, message);
  }
  po_message_iterator_free(it);
  std::vector<std::string> problems;
  ReadErrors errors;
  errors.problems = &problems;
  errors.file = path;
  readErrors = &errors;
  po_file_t written = guardedWrite(file, path.c_str());
  readErrors = nullptr;
  // Freed before the check below, so that the throw does not leak it.
  po_file_free(file);
  // An error that was reported without a jump back also counts as a failure, even though a file
  // object was returned.
  if (written == nullptr || !problems.empty())
    throw std::runtime_error(problems.empty() ? "cannot write " + path : problems.front());
}

}  // namespace orvelt
