#pragma once
// A message for the user, kept apart from its wording: an id and the words that fill its blanks.
// The platform and the program's entries throw these; each edition words them in its own language
// when the entry prints them (text/command_line_texts.h).
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace orvelt {

// Each id's wording has blanks %1, %2, ... for the words given with it (the comment names them).
enum class MessageId {
  UnknownOption,            // %1 the option
  OptionNeedsValue,         // %1 the option
  ScaleValue,               // %1 the value given
  ClockValue,               // %1 the value given
  DumpScaleValue,           // %1 the value given
  DumpOptionsNeedDump,      // --animations or --dump-scale without --dump
  KeysOrKeysFile,
  HeadlessOptionsAlone,     // --keys, --keys-file, --dump or --clock without --headless
  WindowOptionsHeadless,    // --fullscreen or --scale with --headless
  CannotReadKeyScript,      // %1 the file
  KeyScriptLoneBackslash,
  KeyScriptUnknownEscape,   // %1 the character after the backslash
  KeyScriptUnclosedBrace,
  KeyScriptMalformedFrames, // %1 the token between the braces
  KeyScriptTwoFrames,
  KeyScriptUnknownToken,    // %1 the token between the braces
  KeyScriptFramesAtEnd,
  KeyScriptNotUtf8,         // %1 the byte offset of the malformed sequence, from 0
  KeyScriptTooLarge,        // %1 the largest size in bytes
  KeyScriptTooManyFrames,   // %1 the count given, %2 the largest
  OptionRepeated,           // %1 the option
  CannotCreateDumpFolder,   // %1 the folder
  CannotWrite,              // %1 the file, %2 the reason
  CannotRemove,             // %1 the file, %2 the reason
  DumpNameIsLink,           // %1 the link at a dump name
  DumpFolderInUse,          // %1 the folder another run dumps into
  DumpFolderEmpty,          // --dump with an empty name
  TooManyPauses,            // %1 the last pause a dump can number
  Interrupted,              // %1 the last pause whose files are complete
  KeyScriptEnded,           // %1 the pause the program waited at
  KeyScriptFramesTotal,     // %1 the frames of the whole script, %2 the largest
  CannotWriteOutput,        // %1 the reason
  TraceNeedsFile,           // --trace with an empty name
  NoWindowInThisBuild,
  CannotOpenWindow,         // %1 the window system's reason (there may be no display)
  WindowDidNotOpen,         // %1 the window system's reason, on a display that is there
  SoundFailed,              // %1 the sound system's reason
  NoDisplay,                // only a video driver that shows nothing was found
  ScaleTooLarge,            // a note: %1 the scale asked for, %2 the largest that fits
  CannotDrawInWindow,       // %1 the window system's reason
  UnexpectedFailure,        // %1 what the library said
  CannotWriteWorksheet,     // %1 the file
  PaperValue,               // %1 the value given
  WorksheetOptionsAlone,    // --worksheet without --headless, or --paper or --answers without --worksheet
  CatalogueUnusable,        // %1 the catalogue given to --texts or --check-texts (its problems before)
  CatalogueProblems,        // %1 the catalogue, %2 how many problems it has (each on a line before)
  CatalogueFits,            // %1 the catalogue, %2 how many texts it holds
  CheckTextsAlone,          // --check-texts with other options
  CannotReadLessonPlan,     // %1 the file
  // A lesson plan's line that does not fit: %1 the file, %2 the line, %3 the column, then
  LessonPlanNotUtf8,        //   nothing more
  LessonPlanNoItem,         //   %4 the word that is no item's number
  LessonPlanAnswerCount,    //   %4 the item, %5 the answers it takes, %6 the answers given
  LessonPlanNotANumber,     //   %4 the word
  LessonPlanOutOfRange,     //   %4 the answer, %5 and %6 the bounds of what the prompt takes
  TooLongToKeep,            // %1 the limit in MiB: what going back keeps of the run
  PathsOverlap,             // %1 an option, %2 its path, %3 the other option, %4 its path
  DumpTraceNotAFile,        // %1 the trace.txt in the dump folder that is not a regular file
  TraceStopped,             // a note in the window: %1 the --trace file, %2 the reason
  TraceFallsBehind,         // a note in the window: %1 the --trace file, whose reader does not keep up
  SheetPathIsFolder,        // %1 the sheet's or the answers' path, a folder
  SheetPathIsLink,          // %1 the path, a symbolic link
  SheetPathNotFile,         // %1 the path, something other than a regular file (a device, a FIFO, ...)
  SheetFolderMissing,       // %1 the path, whose folder does not exist
  SheetTooLong,             // %1 the limit in MiB
  Count
};

inline constexpr int kMessageCount = static_cast<int>(MessageId::Count);

struct UserMessage {
  MessageId id;
  std::vector<std::string> words;
};

// A failure the user is told of in the edition's words. what() names the id only, for logs.
class MessageError : public std::runtime_error {
 public:
  explicit MessageError(MessageId id, std::vector<std::string> words = {})
      : std::runtime_error("message " + std::to_string(static_cast<int>(id))), message_{id, std::move(words)} {}
  const UserMessage& message() const { return message_; }

 private:
  UserMessage message_;
};

// Arguments or a key script the program cannot use: exit status 2.
class UsageError : public MessageError {
 public:
  using MessageError::MessageError;
};

}  // namespace orvelt
