#pragma once
// The words of the printed handout (see platform/sheet_texts.h) in each edition.
#include "platform/sheet_texts.h"

namespace orvelt {

extern const SheetTexts worksheetTextsEn;
extern const SheetTexts worksheetTextsNl;

}  // namespace orvelt
