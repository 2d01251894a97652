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

std::string_view messageName(MessageId id) { return kMessageNames[static_cast<std::size_t>(id)]; }

}  // namespace orvelt
