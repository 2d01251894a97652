// Writes po/<code>.po for editions whose texts are still C++ struct initialisers (src/text/*_xx.cpp),
// and po/orvelt.pot from the English ones: the one-time move of an edition, or of new fields, into
// the catalogues. Built and run by tools/export-texts.sh, which links the editions' files.
//
//   export_texts [--keep | --merge OLD_DIR] OUT_DIR CODE...
//
// With OLD_DIR (the catalogues as they were): a text the C++ texts leave empty keeps its entry of
// OLD_DIR/<code>.po; with --merge every entry OLD_DIR has wins, and only the others come from C++.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "text/catalogue.h"
#include "text/po_catalogue.h"
#include "text/text_source.h"
#include "text/worksheet_texts.h"

namespace orvelt {

struct LegacyEdition {
  std::string code;
  const TextCatalogue& (*catalogue)();
  const SheetTexts& (*sheet)();
};

std::vector<LegacyEdition> legacyEditions();  // written by tools/export-texts.sh

}  // namespace orvelt

using namespace orvelt;

namespace {

EditionTexts editionOf(const LegacyEdition& e) {
  const TextCatalogue& c = e.catalogue();
  return {c.programName, c.editionName, c.shell,    c.pages, c.spacetime, c.lightClocks,
          c.dilatation,  c.watching,    c.twins,    c.commandLine, e.sheet()};
}

// The text as the translator writes it: without the trailing blanks the program adds from the box,
// where adding them gives back exactly this text.
std::string typed(const std::string& value, const TextBox& box) {
  if (box.padTo == 0) return value;
  std::string stripped = value;
  while (stripped.ends_with(' ')) stripped.pop_back();
  if (!stripped.empty() && padToBox(stripped, box) == value) return stripped;
  return value;
}

std::string commentFor(const TextField& field, const std::string& english) {
  std::string comment = describeBox(field.box);
  const std::vector<std::string> keep = placeholdersOf(english, field.box.medium, field.box.slotColumns > 0);
  if (!keep.empty()) {
    comment += "\nkeep:";
    for (const std::string& p : keep) comment += " " + p;
  }
  return comment;
}

}  // namespace

int main(int argc, char** argv) {
  std::string oldDir;
  bool merge = false;
  int first = 1;
  if (argc > 2 && (std::string(argv[1]) == "--keep" || std::string(argv[1]) == "--merge")) {
    merge = std::string(argv[1]) == "--merge";
    oldDir = argv[2];
    first = 3;
  }
  if (argc < first + 2) {
    std::fprintf(stderr, "usage: export_texts [--keep | --merge OLD_DIR] OUT_DIR CODE...\n");
    return 2;
  }
  const std::string out = argv[first];
  // ORVELT_EXPORT_PARTIAL=1: the texts of an older commit, for a three-way merge; a text it does not
  // have yet is left out instead of being an error.
  const char* partialSetting = std::getenv("ORVELT_EXPORT_PARTIAL");
  const bool partial = partialSetting != nullptr && std::string(partialSetting) == "1";
  // The entries of a catalogue as it was, by context.
  auto oldEntries = [&](const std::string& name) {
    std::map<std::string, PoEntry> byContext;
    std::vector<std::string> problems;
    if (oldDir.empty()) return byContext;
    if (const std::optional<PoCatalogue> old = readCatalogue(oldDir + "/" + name, problems))
      for (const PoEntry& e : old->entries) byContext[e.context] = e;
    return byContext;
  };
  std::map<std::string, LegacyEdition> editions;
  for (const LegacyEdition& e : legacyEditions()) editions.emplace(e.code, e);
  if (!editions.contains("en")) {
    std::fprintf(stderr, "export_texts: the English texts are needed for the msgids\n");
    return 2;
  }
  const EditionTexts english = editionOf(editions.at("en"));
  const std::vector<TextField> englishFields = listTexts(english);
  std::map<std::string, std::string> englishByContext;
  for (const TextField& f : englishFields) englishByContext[f.context] = typed(f.value, f.box);

  const std::map<std::string, PoEntry> oldTemplate = oldEntries("orvelt.pot");
  int failures = 0;
  auto exportOne = [&](const std::string& code, const EditionTexts& texts, bool asTemplate) {
    const std::map<std::string, PoEntry> old = oldEntries(asTemplate ? "orvelt.pot" : code + ".po");
    std::vector<PoOutEntry> entries;
    for (const TextField& f : listTexts(texts)) {
      const auto en = englishByContext.find(f.context);
      const auto kept = old.find(f.context);
      if (kept != old.end() && (merge || (en != englishByContext.end() && en->second.empty()))) {
        // The catalogue's entry as it was: with --merge always, else where the C++ has no English.
        entries.push_back({f.context, kept->second.msgid, kept->second.msgstr, commentFor(f, kept->second.msgid)});
        continue;
      }
      if (en != englishByContext.end() && en->second.empty()) {
        // Newer than the C++ texts: its English from the template as it was, to be translated.
        const auto english = oldTemplate.find(f.context);
        if (english != oldTemplate.end()) {
          entries.push_back({f.context, english->second.msgid, "", commentFor(f, english->second.msgid)});
          continue;
        }
        if (partial) continue;  // newer than the texts at that commit: left out
        std::fprintf(stderr, "export_texts: %s: %s has no English\n", code.c_str(), f.context.c_str());
        ++failures;
        continue;
      }
      if (en == englishByContext.end()) {
        std::fprintf(stderr, "export_texts: %s: %s has no English\n", code.c_str(), f.context.c_str());
        ++failures;
        continue;
      }
      const std::string msgstr = asTemplate ? std::string() : typed(f.value, f.box);
      if (!asTemplate && !f.value.empty() && padToBox(msgstr, f.box) != f.value && f.box.medium != TextMedium::Page) {
        std::fprintf(stderr, "export_texts: %s: %s: the box's blanks would change the text\n", code.c_str(),
                     f.context.c_str());
        ++failures;
      }
      // At a merge the English is the template's, which may be newer than the branch's C++ texts.
      const auto newer = oldTemplate.find(f.context);
      const std::string& msgid = merge && newer != oldTemplate.end() ? newer->second.msgid : en->second;
      entries.push_back({f.context, msgid, msgstr, commentFor(f, msgid)});
    }
    // The round trip: the entries filled back must give every text as it was, byte for byte.
    if (!asTemplate && !merge) {
      std::vector<TextEntry> view;
      for (const PoOutEntry& e : entries) view.push_back({e.context, e.msgstr});
      std::vector<std::pair<std::string, std::string>> header = listHeader(texts);
      std::vector<HeaderEntry> headerView;
      for (const auto& [name, value] : header) headerView.push_back({name, value});
      FilledTexts filled;
      fillTexts(filled, TextSource(view, headerView), false, true);
      const std::vector<TextField> before = listTexts(texts), after = listTexts(filled.texts);
      bool same = before.size() == after.size();
      for (std::size_t k = 0; same && k < before.size(); ++k) {
        // A text the C++ leaves empty was filled from the catalogue as it was: nothing to compare.
        if (before[k].context == after[k].context && before[k].value.empty()) continue;
        if (before[k].context != after[k].context || before[k].value != after[k].value) {
          std::fprintf(stderr, "export_texts: %s: %s does not come back the same\n", code.c_str(),
                       before[k].context.c_str());
          same = false;
        }
      }
      // A page's empty rows below its last line print nothing, and are not kept.
      auto pagesSame = [](auto a, const auto& b) {
        for (std::size_t k = 0; k < a.size(); ++k)
          while (!a[k].body.empty() && a[k].body.back().empty()) a[k].body.pop_back();
        for (std::size_t k = 0; k < a.size(); ++k)
          if (a[k].body != b[k].body) return false;
        return true;
      };
      const PageTexts &p = texts.pages, &q = filled.texts.pages;
      if (!pagesSame(p.geometry, q.geometry) || !pagesSame(p.soundAndLight, q.soundAndLight) ||
          !pagesSame(p.spaceTime, q.spaceTime) || !pagesSame(p.hippoThesis, q.hippoThesis)) {
        std::fprintf(stderr, "export_texts: %s: a page does not come back with its lines\n", code.c_str());
        same = false;
      }
      if (!same) ++failures;
    }
    const std::string path = out + (asTemplate ? "/orvelt.pot" : "/" + code + ".po");
    writeCatalogue(path, asTemplate ? std::string() : code, listHeader(texts), entries);
    std::printf("export_texts: wrote %s (%zu texts)\n", path.c_str(), entries.size());
  };
  exportOne("en", english, true);
  for (int k = first + 1; k < argc; ++k) {
    const auto found = editions.find(argv[k]);
    if (found == editions.end()) {
      std::fprintf(stderr, "export_texts: no C++ texts of edition %s were linked\n", argv[k]);
      return 2;
    }
    exportOne(found->first, editionOf(found->second), false);
  }
  return failures == 0 ? 0 : 1;
}
