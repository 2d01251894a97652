#include "text/text_fields.h"

#include <array>

namespace orvelt {

namespace {

// In the order of MessageId.
constexpr std::array<std::string_view, kMessageCount> kMessageNames{
    "UnknownOption",
    "OptionNeedsValue",
    "ScaleValue",
    "ClockValue",
    "DumpScaleValue",
    "DumpOptionsNeedDump",
    "KeysOrKeysFile",
    "HeadlessOptionsAlone",
    "WindowOptionsHeadless",
    "CannotReadKeyScript",
    "KeyScriptLoneBackslash",
    "KeyScriptUnknownEscape",
    "KeyScriptUnclosedBrace",
    "KeyScriptMalformedFrames",
    "KeyScriptTwoFrames",
    "KeyScriptUnknownToken",
    "KeyScriptFramesAtEnd",
    "KeyScriptNotUtf",
    "KeyScriptTooLarge",
    "KeyScriptTooManyFrames",
    "OptionRepeated",
    "CannotCreateDumpFolder",
    "CannotWrite",
    "CannotRemove",
    "DumpNameIsLink",
    "DumpFolderInUse",
    "DumpFolderEmpty",
    "TooManyPauses",
    "Interrupted",
    "KeyScriptEnded",
    "KeyScriptFramesTotal",
    "CannotWriteOutput",
    "TraceNeedsFile",
    "NoWindowInThisBuild",
    "CannotOpenWindow",
    "WindowDidNotOpen",
    "SoundFailed",
    "NoDisplay",
    "ScaleTooLarge",
    "CannotDrawInWindow",
    "UnexpectedFailure",
    "CannotWriteWorksheet",
    "PaperValue",
    "WorksheetOptionsAlone",
    "CatalogueUnusable",
    "CatalogueProblems",
    "CatalogueFits",
    "CheckTextsAlone",
};

}  // namespace

std::string TextContext::str() const {
  std::string out;
  for (std::size_t k = 0; k < count_; ++k) {
    if (parts_[k].number >= 0) out += std::to_string(parts_[k].number);
    else out += parts_[k].text;
  }
  return out;
}

std::string_view messageName(MessageId id) { return kMessageNames[static_cast<std::size_t>(id)]; }

}  // namespace orvelt
