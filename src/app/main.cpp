// The entry of both editions: the command line, the choice of backend, the exit status.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/options.h"
#include "platform/output/dump_sink.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/key_script.h"
#include "platform/output/sheet_writer_thread.h"
#include "platform/headless/stop_request.h"
#include "platform/live_trace.h"
#include "platform/output/worksheet_file.h"
#include "platform/output/worksheet_pdf.h"
#include "shell/program.h"
#include "platform/user_message.h"
#include "text/catalogue.h"
#include "text/command_line_texts.h"
#include "text/worksheet_texts.h"
#ifdef ORVELT_HAVE_SDL
#include "platform/sdl/sdl_backend.h"
#endif

namespace {

using namespace orvelt;

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr int kExitKeysRanOut = 3;
constexpr int kExitBySignal = 128;  // plus the signal's number, as a shell reports it

// One line on stderr, in the edition's words.
void say(const std::string& program, MessageId id, const std::vector<std::string>& words) {
  const CommandLineTexts& texts = catalogue().commandLine;
  const std::string line = fillBlanks(texts.messages[static_cast<std::size_t>(id)], words);
  std::fprintf(stderr, "%s: %s\n", program.c_str(), line.c_str());
}

// Reads no more than one byte past the largest script, so that a huge file is refused at once.
// A folder opens like a file but cannot be read: it is refused like any unreadable file.
std::string readKeysFile(const std::string& path) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) throw UsageError(MessageId::CannotReadKeyScript, {path});
  std::string keys(kMaxKeyScriptBytes + 1, '\0');
  const std::size_t got = std::fread(keys.data(), 1, keys.size(), file.get());
  if (std::ferror(file.get())) throw UsageError(MessageId::CannotReadKeyScript, {path});
  if (got > kMaxKeyScriptBytes) throw KeyScriptError(MessageId::KeyScriptTooLarge, {std::to_string(kMaxKeyScriptBytes)});
  keys.resize(got);
  // A file's last line break (LF or CR LF) is the end of the file, not a press of Enter.
  if (!keys.empty() && keys.back() == '\n') keys.pop_back();
  if (!keys.empty() && keys.back() == '\r') keys.pop_back();
  return keys;
}

std::unique_ptr<LiveTrace> openLiveTrace(const Options& options) {
  return options.traceFile ? std::make_unique<LiveTrace>(*options.traceFile) : nullptr;
}

// The sheet, and the answers apart when asked for: a second pass of the same keys hands each
// picture to the writer as it is shown, so that pages go to the file as they are done.
void writeSheets(WorksheetFile& sheet, WorksheetFile* answers, const WorksheetRecord& record,
                 const std::vector<ScriptStep>& script, long long startMicros, const Options& options) {
  const Paper paper = options.letterPaper ? Paper::Letter : Paper::A4;
  const SheetHeader header{catalogue().programName, ORVELT_VERSION};
  sheet.write([&](std::FILE* out) {
    WorksheetWriter writer(out, answers ? answers->stream() : nullptr, record, worksheetTexts(), header, paper);
    SheetWriterThread pages(writer);
    WorksheetRecord again;
    again.setPictureTap([&pages](long showing, const Pixels& pixels, const SheetDrawing& drawing) {
      pages.picture(showing, pixels, drawing);
    });
    HeadlessBackend replay(script, startMicros, nullptr, nullptr);
    replay.recordDrawing();
    replay.recordWorksheet(&again);
    try {
      const ProgramEnd end = RunProgram(replay);
      replay.finish(end == ProgramEnd::Exit ? "exit" : "keys");
      pages.finish();
    } catch (const SheetWriteFailed& e) {
      if (!e.answers() || !answers) throw;
      throw MessageError(MessageId::CannotWrite, {answers->path(), e.what()});
    }
  });
  if (answers) answers->write([](std::FILE*) {});
  sheet.commit();
  if (answers) answers->commit();
}

int runHeadless(const std::string& program, const Options& options) {
  // Refused before anything runs when it cannot be written.
  std::optional<WorksheetFile> sheet, answers;
  if (options.worksheet) sheet.emplace(*options.worksheet);
  if (options.answers) answers.emplace(*options.answers);
  const std::vector<ScriptStep> keys =
      parseKeyScript(options.keysFile ? readKeysFile(*options.keysFile) : options.keys.value_or(""));
  std::vector<ScriptStep> script = keys;
  const long long startMicros = parseClock(options.clock);
  const std::unique_ptr<LiveTrace> live = openLiveTrace(options);
  // Last before the run: readying the folder removes an earlier dump there.
  std::unique_ptr<FileDumpSink> sink;
  if (options.dumpDirectory)
    sink = std::make_unique<FileDumpSink>(*options.dumpDirectory,
                                          DumpSettings{options.dumpScale.value_or(1), options.animations});
  catchStopSignals();
  HeadlessBackend backend(std::move(script), startMicros, sink.get(), live.get());
  WorksheetRecord record;
  if (sheet) backend.recordWorksheet(&record);
  try {
    const ProgramEnd end = RunProgram(backend);
    backend.finish(end == ProgramEnd::Exit ? "exit" : "keys");
    if (sheet) writeSheets(*sheet, answers ? &*answers : nullptr, record, keys, startMicros, options);
    if (end == ProgramEnd::Exit) return kExitOk;
    say(program, MessageId::KeyScriptEnded, {std::to_string(backend.pauses())});
    return kExitKeysRanOut;
  } catch (const StopRequested&) {
    const int complete = backend.abandon("interrupted");
    say(program, MessageId::Interrupted, {std::to_string(complete)});
    return kExitBySignal + stopSignal();
  } catch (...) {
    backend.abandon("failed");
    throw;
  }
}

int runWindowed(const std::string& program, const Options& options) {
#ifdef ORVELT_HAVE_SDL
  const std::unique_ptr<LiveTrace> live = openLiveTrace(options);
  SdlBackend::Settings settings;
  settings.title = "ORVELT (" + std::string(catalogue().editionName) + ")";
  settings.fullscreen = options.fullscreen;
  settings.scale = options.scale;
  settings.mute = options.mute;
  settings.trace = live.get();
  settings.tell = [&program](const UserMessage& m) { say(program, m.id, m.words); };
  SdlBackend backend(settings);  // throws if there is no display
  if (options.scale > backend.windowScale())
    say(program, MessageId::ScaleTooLarge, {std::to_string(options.scale), std::to_string(backend.windowScale())});
  const ProgramEnd end = RunProgram(backend);
  backend.finish(end == ProgramEnd::Exit ? "exit" : "interrupted");
  // Closing the window, Ctrl+C and the stop signals are the user's way to end it too.
  return end == ProgramEnd::InputEnded ? kExitKeysRanOut : kExitOk;
#else
  (void)program;
  (void)options;
  throw MessageError(MessageId::NoWindowInThisBuild);
#endif
}

// Help and version go to standard output: a write error there is a failure like any other.
int printed(const std::string& program, const std::string& text) {
  errno = 0;
  const bool ok = std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
  if (ok) return kExitOk;
  say(program, MessageId::CannotWriteOutput, {std::strerror(errno != 0 ? errno : EIO)});
  return kExitFailure;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string program(catalogue().programName);
  const CommandLineTexts& texts = catalogue().commandLine;
  try {
    const Options options = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (options.help) return printed(program, fillBlanks(texts.usage, {program}));
    if (options.version) return printed(program, fillBlanks(texts.versionLine, {program, ORVELT_VERSION}) + "\n");
    return options.headless ? runHeadless(program, options) : runWindowed(program, options);
  } catch (const UsageError& e) {
    say(program, e.message().id, e.message().words);
    return kExitUsage;
  } catch (const MessageError& e) {
    say(program, e.message().id, e.message().words);
    return kExitFailure;
  } catch (const std::exception& e) {
    say(program, MessageId::UnexpectedFailure, {e.what()});
    return kExitFailure;
  }
}
