// The build's step from a catalogue to the program: checks po/<code>.po against the template and the
// boxes of the table of text fields, and writes the C++ that carries its texts built in. Each problem
// is one line "FILE:LINE: context: what" on stderr, and then nothing is written and the status is 1.
//
//   generate_texts TEMPLATE.pot CATALOGUE.po CODE OUT.cpp [--no-sheet]
//
// --no-sheet: for the browser edition, which prints no sheet and has no command line: the sheet's
// words, the help, the version line and the messages other than a key script's and a lesson plan's
// are left out (all are checked all the same).
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "text/po_catalogue.h"
#include "text/text_sequence.h"
#include "text/text_source.h"

using namespace orvelt;

namespace {

// A C++ string literal of any bytes: printable ASCII as it is, the rest as octal escapes.
std::string literal(std::string_view text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\%03o", c);
      out += buffer;
    }
  }
  return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: generate_texts TEMPLATE.pot CATALOGUE.po CODE OUT.cpp [--no-sheet]\n");
    return 2;
  }
  const std::string templatePath = argv[1], cataloguePath = argv[2], code = argv[3], outPath = argv[4];
  const bool withSheet = !(argc > 5 && std::string(argv[5]) == "--no-sheet");
  std::vector<std::string> problems;
  const std::optional<PoCatalogue> templ = readCatalogue(templatePath, problems);
  const std::optional<PoCatalogue> catalogue = readCatalogue(cataloguePath, problems);
  if (templ && catalogue) {
    // The English of the template gives every text's place; the table gives its box.
    std::vector<TextEntry> english;
    for (const PoEntry& e : templ->entries) english.push_back({e.context, e.msgid});
    FilledTexts shape;
    fillTexts(shape, TextSource(english, {}), false, true);
    std::vector<TextField> fields = listTexts(shape.texts);
    for (TextField& f : fileTextFields()) fields.push_back(std::move(f));
    problems = checkCatalogue(*catalogue, fields, &*templ);
    for (const auto& [name, value] : catalogue->header)
      if (name == "X-Orvelt-Program" && value != "orvelt" + code)
        problems.push_back(cataloguePath + ":1: header X-Orvelt-Program: " + value + ", but the edition is orvelt" +
                           code);
  }
  if (!problems.empty()) {
    for (const std::string& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
    return 1;
  }
  // The texts as the program shows them (padded, in the table's order), filled from the catalogue.
  std::vector<TextEntry> entries;
  for (const PoEntry& e : catalogue->entries) entries.push_back({e.context, e.msgstr});
  std::vector<HeaderEntry> header;
  for (const auto& [name, value] : catalogue->header)
    if (name.starts_with("X-Orvelt-")) header.push_back({name, value});
  FilledTexts filled;
  fillTexts(filled, TextSource(entries, header), false, withSheet);
  if (!withSheet) {
    // The browser edition shows no help and no version line either: they stay out of its download.
    filled.texts.commandLine.usage = {};
    filled.texts.commandLine.versionLine = {};
    // Of the command line's messages it words only a link's key script or lesson plan that cannot
    // be used.
    for (std::size_t k = 0; k < filled.texts.commandLine.messages.size(); ++k) {
      const std::string_view name = messageName(static_cast<MessageId>(k));
      if (!name.starts_with("KeyScript") && !name.starts_with("LessonPlan")) filled.texts.commandLine.messages[k] = {};
    }
  }
  const RecordedSequence sequence = recordTextsInOrder(filled.texts, withSheet);

  std::ostringstream out;
  out << "// Made by tools/texts/generate_texts from " << cataloguePath.substr(cataloguePath.rfind('/') + 1)
      << ": the texts this edition carries built in, in the order of text/text_fields.h. Not to be edited.\n"
      << "#include \"text/built_in_texts.h\"\n\nnamespace orvelt {\n\nnamespace {\n\n"
      << "constexpr std::string_view kTexts[] = {\n";
  for (const std::string& text : sequence.texts) out << "    " << literal(text) << ",\n";
  out << "};\n\n// The length of each list, and a 0 that ends them.\nconstexpr std::uint16_t kCounts[] = {";
  for (std::uint16_t count : sequence.counts) out << count << ", ";
  out << "0};\n\nconstexpr HeaderEntry kHeader[] = {\n";
  for (const HeaderEntry& h : header) out << "    {" << literal(h.name) << ", " << literal(h.value) << "},\n";
  out << "};\n\n}  // namespace\n\n"
      << "TextSequence builtInTextSequence() { return {kTexts, kCounts}; }\n"
      << "std::span<const HeaderEntry> builtInHeader() { return kHeader; }\n"
      << "bool builtInTextsHaveSheet() { return " << (withSheet ? "true" : "false") << "; }\n\n"
      << "}  // namespace orvelt\n";
  // Written only when it changes, so that a rebuilt catalogue with the same texts compiles nothing.
  std::ifstream previous(outPath, std::ios::binary);
  std::ostringstream old;
  old << previous.rdbuf();
  if (old.str() != out.str()) {
    std::ofstream file(outPath, std::ios::binary | std::ios::trunc);
    file << out.str();
    if (!file.flush()) {
      std::fprintf(stderr, "generate_texts: cannot write %s\n", outPath.c_str());
      return 1;
    }
  }
  return 0;
}
