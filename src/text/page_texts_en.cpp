#include "text/page_texts.h"

namespace orvelt {

const PageTexts pageTextsEn = {};

}  // namespace orvelt
