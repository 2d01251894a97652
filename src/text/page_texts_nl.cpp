#include "text/page_texts.h"

namespace orvelt {

const PageTexts pageTextsNl = {};

}  // namespace orvelt
