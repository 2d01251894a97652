#include "app/options.h"

#include <charconv>

#include "platform/clock.h"

namespace orvelt {

namespace {

int parseScale(const std::string& text) {
  int n = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || n < 1 || n > 16)
    throw UsageError{"--scale takes a whole number from 1 to 16, not '" + text + "'"};
  return n;
}

}  // namespace

long long parseClock(const std::string& text) {
  const auto micros = parseTimeOfDay(text);
  if (!micros) throw UsageError{"--clock takes a time of day HH:MM:SS, not '" + text + "'"};
  return *micros;
}

Options parseOptions(const std::vector<std::string>& arguments) {
  Options o;
  bool windowOption = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    const auto value = [&]() -> std::string {
      if (i + 1 >= arguments.size()) throw UsageError{a + " needs a value"};
      return arguments[++i];
    };
    if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--version") o.version = true;
    else if (a == "--fullscreen") o.fullscreen = windowOption = true;
    else if (a == "--scale") o.scale = parseScale(value()), windowOption = true;
    else if (a == "--mute") o.mute = true;
    else if (a == "--headless") o.headless = true;
    else if (a == "--keys") o.keys = value();
    else if (a == "--keys-file") o.keysFile = value();
    else if (a == "--dump") o.dumpDirectory = value();
    else if (a == "--clock") parseClock(o.clock = value());
    else throw UsageError{"unknown option '" + a + "' (try --help)"};
  }
  if (o.keys && o.keysFile) throw UsageError{"give either --keys or --keys-file, not both"};
  if (!o.headless && (o.keys || o.keysFile || o.dumpDirectory || o.clock != "12:00:00"))
    throw UsageError{"--keys, --keys-file, --dump and --clock go with --headless"};
  if (o.headless && windowOption) throw UsageError{"--fullscreen and --scale need a window, not --headless"};
  return o;
}

std::string usageText(const std::string& program) {
  return "Usage: " + program + " [--fullscreen] [--scale N] [--mute]\n"
         "       " + program + " --headless [--keys TEXT | --keys-file FILE] [--dump DIR] [--clock HH:MM:SS]\n"
         "\n"
         "ORVELT, the light clock and the kinematics of special relativity.\n"
         "With no options it opens its window; type the number of an item and press ENTER.\n"
         "\n"
         "  --fullscreen     start in full screen (Alt+Enter or F11 switches at any time)\n"
         "  --scale N        enlarge the 640x480 picture N times (default: as large as fits)\n"
         "  --mute           no sound; the program keeps the same pace\n"
         "  --headless       run without window or sound, on a virtual clock, from a key script:\n"
         "  --keys TEXT      each character one key; \\n Enter, \\b Backspace, \\e Escape, \\\\ a\n"
         "                   backslash; {shift}, {frames N} (the next key after N frame delays),\n"
         "                   {shot} (a dump now)\n"
         "  --keys-file FILE the key script from a file\n"
         "  --dump DIR       write DIR/NNNN.png and DIR/NNNN.txt at every pause, and DIR/trace.txt\n"
         "  --clock HH:MM:SS the virtual time of day at the start (default 12:00:00)\n"
         "  --version        print the version\n"
         "\n"
         "Exit status: 0 after the exit is confirmed, 3 when the key script ran out, 2 for\n"
         "unusable arguments, 1 for any other failure.\n";
}

}  // namespace orvelt
