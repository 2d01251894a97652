#pragma once
// The words of the printed handout (see platform/sheet_texts.h). They come from the edition's
// catalogue like every other text; the browser edition, which prints no sheets, leaves them out of
// its download.
#include "platform/sheet_texts.h"

namespace orvelt {

// The C++ form an edition's sheet words had before the catalogues: read only by
// tools/export-texts.sh, which moves such texts into po/<code>.po.
extern const SheetTexts worksheetTextsEn;
extern const SheetTexts worksheetTextsNl;
extern const SheetTexts worksheetTextsDe;

// The sheet's words in use.
const SheetTexts& worksheetTexts();

}  // namespace orvelt
