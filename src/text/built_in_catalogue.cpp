#include "text/built_in_texts.h"

#include <optional>
#include <vector>

#include "text/catalogue.h"
#include "text/worksheet_texts.h"

namespace orvelt {

namespace {

TextCatalogue catalogueOf(const EditionTexts& t) {
  return {t.programName, t.editionName, t.shell, t.pages, t.spacetime, t.lightClocks, t.dilatation, t.watching,
          t.twins, t.commandLine};
}

// The texts in use: the built-in ones, filled once, or those --texts gave.
struct TextsInUse {
  const EditionTexts* texts = nullptr;
  std::optional<TextCatalogue> catalogue;
};

TextsInUse& inUse() {
  static TextsInUse current = [] {
    static EditionTexts builtIn;
    fillTextsInOrder(builtIn, builtInTextSequence(), builtInHeader(), builtInTextsHaveSheet());
    TextsInUse use;
    use.texts = &builtIn;
    use.catalogue.emplace(catalogueOf(builtIn));
    return use;
  }();
  return current;
}

}  // namespace

const EditionTexts& editionTexts() { return *inUse().texts; }

void useTexts(std::unique_ptr<FilledTexts> texts) {
  // Every set of texts shown stays alive: views taken from one before a switch remain valid.
  static std::vector<std::unique_ptr<FilledTexts>> kept;
  TextsInUse& current = inUse();
  current.texts = &texts->texts;
  current.catalogue.emplace(catalogueOf(texts->texts));
  kept.push_back(std::move(texts));
}

const TextCatalogue& catalogue() { return *inUse().catalogue; }

const SheetTexts& worksheetTexts() { return inUse().texts->sheet; }

}  // namespace orvelt
