// The entry of both editions: the command line, the choice of backend, the exit status.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/options.h"
#include "app/overlapping_paths.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/key_script.h"
#include "platform/headless/stop_request.h"
#include "platform/live_trace.h"
#include "platform/output/dump_sink.h"
#include "platform/output/worksheet_file.h"
#include "platform/output/worksheet_output.h"
#include "shell/lesson_plan.h"
#include "shell/program.h"
#include "platform/user_message.h"
#include "text/built_in_texts.h"
#include "text/catalogue.h"
#include "text/command_line_texts.h"
#include "text/po_catalogue.h"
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
// How often a run waiting for the reader of a FIFO looks for it (and for a stop signal).
constexpr auto kLookForReader = std::chrono::milliseconds(50);

// One line on stderr, in the edition's words.
void say(const std::string& program, MessageId id, const std::vector<std::string>& words) {
  const CommandLineTexts& texts = catalogue().commandLine;
  const std::string line = fillBlanks(texts.messages[static_cast<std::size_t>(id)], words);
  std::fprintf(stderr, "%s: %s\n", program.c_str(), line.c_str());
}

// Reads no more than one byte past the largest script, so that a huge file is refused at once.
// A folder opens like a file but cannot be read: it is refused like any unreadable file.
std::string readInputFile(const std::string& path, MessageId unreadable) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) throw UsageError(unreadable, {path});
  std::string keys(kMaxKeyScriptBytes + 1, '\0');
  const std::size_t got = std::fread(keys.data(), 1, keys.size(), file.get());
  if (std::ferror(file.get())) throw UsageError(unreadable, {path});
  if (got > kMaxKeyScriptBytes) throw KeyScriptError(MessageId::KeyScriptTooLarge, {std::to_string(kMaxKeyScriptBytes)});
  keys.resize(got);
  return keys;
}

std::string readKeysFile(const std::string& path) {
  std::string keys = readInputFile(path, MessageId::CannotReadKeyScript);
  // A file's last line break (LF or CR LF) is the end of the file, not a press of Enter.
  if (!keys.empty() && keys.back() == '\n') keys.pop_back();
  if (!keys.empty() && keys.back() == '\r') keys.pop_back();
  return keys;
}

// "ORVELT (English) — 6 · 3/8": where the lesson stands, in the edition's words.
[[maybe_unused]] std::string windowTitle(const std::string& base, const Backend::Whereabouts& where) {
  const ShellTexts& texts = catalogue().shell;
  if (where.item == 0) return base;
  std::string title = where.screens > 0
                          ? fillBlanks(texts.titleAtScreenOf, {base, std::to_string(where.item), std::to_string(where.screen),
                                                               std::to_string(where.screens)})
                          : fillBlanks(texts.titleAtScreen, {base, std::to_string(where.item), std::to_string(where.screen)});
  if (where.frozen) title += texts.titleFrozen;
  return title;
}

// The plan of --lesson, checked whole before anything runs; none without it.
std::vector<Platform::PlanLine> readLessonPlan(const Options& options) {
  if (!options.lessonPlan) return {};
  return parseLessonPlan(readInputFile(*options.lessonPlan, MessageId::CannotReadLessonPlan), *options.lessonPlan);
}

std::unique_ptr<LiveTrace> openLiveTrace(const Options& options, LiveTrace::SlowReader slow) {
  return options.traceFile ? std::make_unique<LiveTrace>(*options.traceFile, slow) : nullptr;
}

// A FIFO opens for writing only once a reader has it open: a headless run waits for the reader
// in short steps, so that a stop signal still ends a run that no reader ever comes to.
std::unique_ptr<LiveTrace> openLiveTraceStoppably(const Options& options) {
  struct stat info {};
  if (!options.traceFile || ::stat(options.traceFile->c_str(), &info) != 0 || !S_ISFIFO(info.st_mode))
    return openLiveTrace(options, LiveTrace::SlowReader::Wait);
  while (true) {
    const int fd = ::open(options.traceFile->c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
      return std::make_unique<LiveTrace>(*options.traceFile, fd);  // a line waits for the reader
    }
    if (errno != ENXIO) return openLiveTrace(options, LiveTrace::SlowReader::Wait);  // the usual message for any other reason
    stopIfRequested();
    std::this_thread::sleep_for(kLookForReader);
  }
}

// The second pass of the sheet: the same keys (the same lesson plan too), its one output `pass`.
void replayForSheet(RunOutput& pass, const std::vector<ScriptStep>& script, const std::vector<Platform::PlanLine>& plan,
                    long long startMicros) {
  HeadlessBackend replay(script, startMicros, &pass);
  const ProgramEnd end = RunProgram(replay, plan);
  replay.finish(end == ProgramEnd::Exit ? "exit" : "keys");
}

int runHeadless(const std::string& program, const Options& options) {
  // From the start: a signal before the run has begun ends it as well, with nothing written.
  catchStopSignals();
  refuseOverlappingPaths(pathsOf(options));
  // Refused before anything runs when it cannot be written.
  std::optional<WorksheetFile> sheet, answers, drawing;
  if (options.worksheet) sheet.emplace(*options.worksheet);
  if (options.answers) answers.emplace(*options.answers);
  if (options.sheetDrawing) drawing.emplace(*options.sheetDrawing);
  const std::vector<ScriptStep> keys =
      parseKeyScript(options.keysFile ? readKeysFile(*options.keysFile) : options.keys.value_or(""));
  const std::vector<Platform::PlanLine> plan = readLessonPlan(options);
  const long long startMicros = parseClock(options.clock);
  std::unique_ptr<LiveTrace> live;
  std::unique_ptr<FileDumpSink> sink;
  std::optional<WorksheetOutput> sheetOutput;
  std::optional<HeadlessBackend> backend;
  try {
    stopIfRequested();
    live = openLiveTraceStoppably(options);
    if (live) live->whileWaiting(stopIfRequested);  // a stop signal ends a wait for a reader that does not read
    // Last before the run: readying the folder removes an earlier dump there.
    if (options.dumpDirectory)
      sink = std::make_unique<FileDumpSink>(*options.dumpDirectory,
                                            DumpSettings{options.dumpScale.value_or(1), options.animations});
    backend.emplace(keys, startMicros, sink.get(), live.get());
    if (sheet) {
      const WorksheetOutput::Settings settings{&worksheetTexts(), SheetHeader{catalogue().programName, ORVELT_VERSION},
                                               options.letterPaper ? Paper::Letter : Paper::A4};
      sheetOutput.emplace(*sheet, answers ? &*answers : nullptr, drawing ? &*drawing : nullptr, settings,
                          [&](RunOutput& pass) { replayForSheet(pass, keys, plan, startMicros); });
      backend->addOutput(&*sheetOutput);
    }
    const ProgramEnd end = RunProgram(*backend, plan);
    const std::string how = end == ProgramEnd::Exit ? "exit" : "keys";
    // The sheet is written as the run ends, before the trace's last line: a run stopped while it
    // is written ends interrupted.
    backend->finish(how);
    if (end == ProgramEnd::Exit) return kExitOk;
    say(program, MessageId::KeyScriptEnded, {std::to_string(backend->pauses())});
    return kExitKeysRanOut;
  } catch (const StopRequested&) {
    const int complete = backend ? backend->abandon("interrupted") : 0;
    say(program, MessageId::Interrupted, {std::to_string(complete)});
    return kExitBySignal + stopSignal();
  } catch (...) {
    if (backend) backend->abandon("failed");
    throw;
  }
}

int runWindowed(const std::string& program, const Options& options) {
#ifdef ORVELT_HAVE_SDL
  refuseOverlappingPaths(pathsOf(options));
  std::vector<Platform::PlanLine> plan = readLessonPlan(options);
  // The lesson never waits for the trace's reader: one that does not keep up stops the trace.
  const std::unique_ptr<LiveTrace> live = openLiveTrace(options, LiveTrace::SlowReader::Fail);
  SdlBackend::Settings settings;
  settings.title = "ORVELT (" + std::string(catalogue().editionName) + ")";
  settings.fullscreen = options.fullscreen;
  settings.scale = options.scale;
  settings.mute = options.mute;
  settings.sharp = options.sharp;
  settings.trace = live.get();
  settings.tell = [&program](const UserMessage& m) { say(program, m.id, m.words); };
  settings.titleOf = [base = settings.title](const Backend::Whereabouts& where) { return windowTitle(base, where); };
  SdlBackend backend(settings);  // throws if there is no display
  if (options.scale > backend.windowScale())
    say(program, MessageId::ScaleTooLarge, {std::to_string(options.scale), std::to_string(backend.windowScale())});
  const ProgramEnd end = RunProgram(backend, std::move(plan));
  backend.finish(end == ProgramEnd::Exit ? "exit" : "interrupted");
  // Closing the window, Ctrl+C and the stop signals are the user's way to end it too; a window
  // has no key script that could run out.
  return kExitOk;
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

// A catalogue that can be opened at all; a folder opens like a file but is none.
bool readable(const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return false;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  return file != nullptr;
}

// A catalogue read and held against the boxes of this program's texts; its problems, one line
// each, in `problems`. Nothing when it cannot be read at all.
std::optional<PoCatalogue> readAndCheck(const std::string& path, std::vector<std::string>& problems) {
  std::optional<PoCatalogue> read = readCatalogue(path, problems);
  if (read) {
    std::vector<TextField> fields = listTexts(editionTexts(), builtInTextsHaveSheet());
    for (TextField& f : fileTextFields()) fields.push_back(std::move(f));
    problems = checkCatalogue(*read, fields, nullptr, builtInTextsHaveSheet());
  }
  return read;
}

void printProblems(std::FILE* out, const std::vector<std::string>& problems) {
  for (const std::string& line : problems) std::fprintf(out, "%s\n", line.c_str());
}

// --check-texts: the problems on standard output, status 1 with any; 2 for a file that is not there.
int checkTexts(const std::string& program, const std::string& path) {
  if (!readable(path)) throw UsageError(MessageId::CatalogueUnusable, {path});
  std::vector<std::string> problems;
  const std::optional<PoCatalogue> read = readAndCheck(path, problems);
  printProblems(stdout, problems);
  if (!problems.empty()) {
    std::fflush(stdout);
    say(program, MessageId::CatalogueProblems, {path, std::to_string(problems.size())});
    return kExitFailure;
  }
  const std::string count = std::to_string(read->entries.size());
  return printed(program, fillBlanks(catalogue().commandLine.messages[static_cast<std::size_t>(MessageId::CatalogueFits)],
                                     {path, count}) + "\n");
}

// --texts: from now on the program shows the catalogue's texts, after printing its problems; a text
// it lacks stays as built in, one left fuzzy or untranslated shows its English.
void useCatalogueTexts(const std::string& program, const std::string& path) {
  if (!readable(path)) throw UsageError(MessageId::CatalogueUnusable, {path});
  std::vector<std::string> problems;
  std::optional<PoCatalogue> read = readAndCheck(path, problems);
  printProblems(stderr, problems);
  if (!read) throw UsageError(MessageId::CatalogueUnusable, {path});
  if (!problems.empty()) say(program, MessageId::CatalogueProblems, {path, std::to_string(problems.size())});
  auto texts = std::make_unique<FilledTexts>();
  texts->texts = editionTexts();
  std::vector<TextEntry> entries;
  for (const PoEntry& entry : read->entries) {
    const std::string& context = texts->storage.emplace_back(entry.context);
    entries.push_back({context, texts->storage.emplace_back(shownText(entry))});
  }
  // The program keeps its own name; the edition's name, decimal sign and colours follow the catalogue.
  std::vector<HeaderEntry> header;
  for (const auto& [name, value] : read->header) {
    if (name == "X-Orvelt-Program") continue;
    const std::string& kept = texts->storage.emplace_back(name);
    header.push_back({kept, texts->storage.emplace_back(value)});
  }
  fillTexts(*texts, TextSource(entries, header), true, builtInTextsHaveSheet());
  useTexts(std::move(texts));
}

}  // namespace

int main(int argc, char** argv) {
  // A reader that went away or the file size limit makes a write fail, reported as such.
  ignoreWriteSignals();
  const std::string program(catalogue().programName);
  try {
    const Options options = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (options.checkTexts) return checkTexts(program, *options.checkTexts);
    if (options.texts) useCatalogueTexts(program, *options.texts);
    const CommandLineTexts& texts = catalogue().commandLine;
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
