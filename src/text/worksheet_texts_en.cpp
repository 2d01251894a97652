#include "text/worksheet_texts.h"

namespace orvelt {

const SheetTexts worksheetTextsEn{
    '.',
    "%1 %2: worksheet",
    "What was run",
    "Item %1, %2: %3",
    "The key script ended early, in item %1, after %2 screens of it: the sheet shows what was on the screen until then.",
    "The run ended at the menu.",
    "Screen %1",
    "Page %1",
    "Questions",
    "Answers",
    "Item %1, %2: %3",
    {},
    {},
};

}  // namespace orvelt
