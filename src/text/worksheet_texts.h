#pragma once
// The words of the printed handout (see platform/sheet_texts.h) in each edition.
#include "platform/sheet_texts.h"

namespace orvelt {

extern const SheetTexts worksheetTextsEn;
extern const SheetTexts worksheetTextsNl;
extern const SheetTexts worksheetTextsDe;

// The sheet's words in the edition this program was built as. Kept out of the catalogue: the
// browser edition prints no sheets, and so does not carry their words in its download.
const SheetTexts& worksheetTexts();

}  // namespace orvelt
