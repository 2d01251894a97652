#pragma once
// Every text of one edition. Each executable links exactly one edition's catalogue;
// there is no switch at run time.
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
