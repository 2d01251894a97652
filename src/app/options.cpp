/*
 * Turns the command line into one Options value, or throws UsageError with the message and the
 * words that fill it. A single pass over the arguments stores each option and checks a value that
 * stands by itself, such as a scale or a clock time. Rules between options are tested only after
 * that pass, so the order in which they are typed does not matter.
 */
#include "app/options.h"

#include <charconv>
#include <set>

#include "platform/clock.h"
#include "platform/output/enlarge.h"

namespace orvelt {

namespace {

// A whole number from 1 to `largest`, or nothing.
std::optional<int> wholeNumber(const std::string& text, int largest) {
  int n = 0;
  // from_chars skips no blanks and takes no plus sign, and it stops at the first character that is
  // not a digit. For "12x" it reads 12 but ends at the x, so the comparison with the end of the
  // text refuses it; a number too big for int comes back as an error.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || n < 1 || n > largest)
    return std::nullopt;
  return n;
}

int parseScale(const std::string& text) {
  const auto n = wholeNumber(text, 16);
  if (!n) throw UsageError(MessageId::ScaleValue, {text});
  return *n;
}

int parseDumpScale(const std::string& text) {
  const auto n = wholeNumber(text, kMaxDumpScale);
  if (!n) throw UsageError(MessageId::DumpScaleValue, {text});
  return *n;
}

// true for letter paper, false for A4.
bool parsePaper(const std::string& text) {
  if (text != "a4" && text != "letter") throw UsageError(MessageId::PaperValue, {text});
  return text == "letter";
}

}  // namespace

// Called twice for a headless run: parseOptions drops the result and only wants the refusal, then
// runHeadless converts the stored text to microseconds.
long long parseClock(const std::string& text) {
  const auto micros = parseTimeOfDay(text);
  if (!micros) throw UsageError(MessageId::ClockValue, {text});
  return *micros;
}

Options parseOptions(const std::vector<std::string>& arguments) {
  Options o;
  // Set by the options that only a window can honour; --mute leaves it alone and so passes with
  // --headless.
  bool windowOption = false;
  // Needed because "--paper a4" stores false, which would not show that the option was typed.
  bool paperGiven = false;
  std::set<std::string> given;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    // Each option once: with two, one of them would silently not count. -h is --help.
    if (!given.insert(a == "-h" ? "--help" : a).second) throw UsageError(MessageId::OptionRepeated, {a});
    // Moves i past the value, so the loop never reads it as an option: "--keys --help" makes
    // "--help" the key script.
    const auto value = [&]() -> std::string {
      if (i + 1 >= arguments.size()) throw UsageError(MessageId::OptionNeedsValue, {a});
      return arguments[++i];
    };
    if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--version") o.version = true;
    else if (a == "--fullscreen") o.fullscreen = windowOption = true;
    else if (a == "--scale") o.scale = parseScale(value()), windowOption = true;
    else if (a == "--mute") o.mute = true;
    else if (a == "--sharp") o.sharp = windowOption = true;
    else if (a == "--headless") o.headless = true;
    else if (a == "--keys") o.keys = value();
    else if (a == "--keys-file") o.keysFile = value();
    else if (a == "--dump") o.dumpDirectory = value();
    else if (a == "--trace") o.traceFile = value();
    else if (a == "--animations") o.animations = true;
    else if (a == "--dump-scale") o.dumpScale = parseDumpScale(value());
    else if (a == "--clock") parseClock(o.clock = value()), o.clockGiven = true;
    else if (a == "--worksheet") o.worksheet = value();
    else if (a == "--lesson") o.lessonPlan = value();
    else if (a == "--answers") o.answers = value();
    else if (a == "--sheet-drawing") o.sheetDrawing = value();
    else if (a == "--paper") o.letterPaper = parsePaper(value()), paperGiven = true;
    else if (a == "--texts") o.texts = value();
    else if (a == "--check-texts") o.checkTexts = value();
    else throw UsageError(MessageId::UnknownOption, {a});
  }
  // The set holds option names without their values, so a size above one means a second option.
  if (o.checkTexts && given.size() > 1) throw UsageError(MessageId::CheckTextsAlone);
  if (o.keys && o.keysFile) throw UsageError(MessageId::KeysOrKeysFile);
  if ((o.animations || o.dumpScale) && !o.dumpDirectory) throw UsageError(MessageId::DumpOptionsNeedDump);
  if (o.dumpDirectory && o.dumpDirectory->empty()) throw UsageError(MessageId::DumpFolderEmpty);
  if (o.traceFile && o.traceFile->empty()) throw UsageError(MessageId::TraceNeedsFile);
  // --trace is missing here because a windowed run can write one too.
  if (!o.headless && (o.keys || o.keysFile || o.dumpDirectory || o.clockGiven))
    throw UsageError(MessageId::HeadlessOptionsAlone);
  if ((o.worksheet && !o.headless) || ((paperGiven || o.answers || o.sheetDrawing) && !o.worksheet)) throw UsageError(MessageId::WorksheetOptionsAlone);
  if (o.headless && windowOption) throw UsageError(MessageId::WindowOptionsHeadless);
  return o;
}

}  // namespace orvelt
