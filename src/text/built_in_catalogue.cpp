#include "text/built_in_texts.h"
#include "text/catalogue.h"
#include "text/worksheet_texts.h"

namespace orvelt {

namespace {

struct TextsInUse {
  std::unique_ptr<FilledTexts> texts;
  std::unique_ptr<TextCatalogue> catalogue;
};

TextCatalogue catalogueOf(const EditionTexts& t) {
  return {t.programName, t.editionName, t.shell, t.pages, t.spacetime, t.lightClocks, t.dilatation, t.watching,
          t.twins, t.commandLine};
}

TextsInUse& inUse() {
  static TextsInUse current = [] {
    TextsInUse built;
    built.texts = std::make_unique<FilledTexts>();
    fillTexts(*built.texts, TextSource(builtInTextEntries(), builtInHeader()), false, builtInTextsHaveSheet());
    built.catalogue = std::make_unique<TextCatalogue>(catalogueOf(built.texts->texts));
    return built;
  }();
  return current;
}

}  // namespace

const EditionTexts& editionTexts() { return inUse().texts->texts; }

void useTexts(std::unique_ptr<FilledTexts> texts) {
  TextsInUse& current = inUse();
  current.catalogue = std::make_unique<TextCatalogue>(catalogueOf(texts->texts));
  // The texts replaced stay alive: views taken from them before the switch remain valid.
  static std::vector<std::unique_ptr<FilledTexts>> replaced;
  replaced.push_back(std::move(current.texts));
  current.texts = std::move(texts);
}

const TextCatalogue& catalogue() { return *inUse().catalogue; }

const SheetTexts& worksheetTexts() { return inUse().texts->texts.sheet; }

}  // namespace orvelt
