#pragma once
// Every text of one edition. Each executable carries exactly one edition's texts built in, made at
// build time from its catalogue po/<code>.po (text/built_in_texts.h); only --texts shows another.
// The `extern const ...TextsEn`, `...TextsNl` and `...TextsDe` of the text headers are the C++ form the texts had
// before the catalogues, read only by tools/export-texts.sh.
#include <string_view>

#include "text/command_line_texts.h"
#include "text/dilatation_texts.h"
#include "text/lightclock_texts.h"
#include "text/page_texts.h"
#include "text/shell_texts.h"
#include "text/spacetime_texts.h"
#include "text/twin_texts.h"
#include "text/watching_texts.h"

namespace orvelt {

struct TextCatalogue {
  std::string_view programName;  // "orvelten", "orveltnl", "orveltde"
  std::string_view editionName;  // for the window title
  const ShellTexts& shell;
  const PageTexts& pages;
  const SpacetimeTexts& spacetime;
  const LightClockTexts& lightClocks;
  const DilatationTexts& dilatation;
  const WatchingTexts& watching;
  const TwinTexts& twins;
  const CommandLineTexts& commandLine;
};

// The catalogue of the edition this program was built as.
const TextCatalogue& catalogue();

}  // namespace orvelt
