/*
 * Builds the keys under which texts are found in a catalogue. Message ids become names through a
 * table indexed by the enum's value, a TextContext joins its words and numbers into one string,
 * and the texts of the edition's files get their contexts and boxes from lists of names. A changed
 * name here changes the context, so the catalogues' entries must change with it.
 */
#include "text/text_fields.h"

#include "text/text_source.h"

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
    "CannotReadLessonPlan",
    "LessonPlanNotUtf8",
    "LessonPlanNoItem",
    "LessonPlanAnswerCount",
    "LessonPlanNotANumber",
    "LessonPlanOutOfRange",
    "TooLongToKeep",
    "PathsOverlap",
    "DumpTraceNotAFile",
    "TraceStopped",
    "TraceFallsBehind",
    "SheetPathIsFolder",
    "SheetPathIsLink",
    "SheetPathNotFile",
    "SheetFolderMissing",
    "SheetTooLong",
};

}  // namespace

std::vector<TextField> fileTextFields() {
  std::vector<TextField> fields;
  for (const char* name : {"name", "generic_name", "comment", "keywords"})
    fields.push_back({std::string("desktop entry|") + name, fileBox(1), {}});
  fields.push_back({"metainfo|name", fileBox(1), {}});
  fields.push_back({"metainfo|summary", fileBox(1), {}});
  fields.push_back({"metainfo|description", fileBox(1000), {}});
  // A section gives two fields, its heading on one line and its body of up to 1000: "man
  // page|files|heading" and "man page|files".
  for (const char* section : {"name", "synopsis", "description", "options", "key scripts", "files", "exit status",
                              "examples", "see also"}) {
    fields.push_back({std::string("man page|") + section + "|heading", fileBox(1), {}});
    fields.push_back({std::string("man page|") + section, fileBox(1000), {}});
  }
  // The page's texts, as web/CMakeLists.txt names them (PAGE_<NAME>).
  for (const char* name : {"lang", "heading", "screen_name", "keys_name", "hint", "touch_hint", "keys_too_long",
                           "keys_unusable", "ended", "turn", "no_wasm", "not_loaded", "not_found", "blocked_compile", "from_disk", "no_script",
                           "animation", "sharp_pixels",
                           "app_name", "label_backspace", "label_enter", "label_space", "label_escape", "label_back",
                           "label_next", "label_freeze", "label_echo", "label_full_screen", "label_start_again"})
    fields.push_back({std::string("browser page|") + name, fileBox(1), {}});
  return fields;
}

// Joins the parts as they stand and adds no separator, so the callers write the blanks and bars
// themselves: "item ", 1, "|page ", 2, "|row 1|title" gives "item 1|page 2|row 1|title". Word
// parts are views, so their characters must still exist when this is called.
std::string TextContext::str() const {
  std::string out;
  for (std::size_t k = 0; k < count_; ++k) {
    // A number of -1 marks a part as words, so only zero and up can be joined as numbers; a
    // negative one would add nothing.
    if (parts_[k].number >= 0) out += std::to_string(parts_[k].number);
    else out += parts_[k].text;
  }
  return out;
}

// The id is used as an index without a range check, so it must be below kMessageCount. A name out
// of place in the table shifts the names after it, and their messages would be looked up under
// other contexts. The view points to a literal and stays valid.
std::string_view messageName(MessageId id) { return kMessageNames[static_cast<std::size_t>(id)]; }

}  // namespace orvelt
