#pragma once
// Every text of one edition. Each executable links exactly one catalogue, English or Dutch;
// there is no switch at run time.
#include <string_view>

#include "demos/dilatation/dilatation_texts.h"
#include "demos/lightclocks/lightclock_texts.h"
#include "demos/spacetime/spacetime_texts.h"
#include "demos/twins/twin_texts.h"
#include "demos/watching/watching_texts.h"
#include "shell/shell_texts.h"
#include "text/command_line_texts.h"
#include "text/page_texts.h"

namespace orvelt {

struct TextCatalogue {
  std::string_view programName;  // "orvelten", "orveltnl"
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
