// The entry of both editions: the command line, the choice of backend, the exit status.
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/options.h"
#include "platform/headless/dump_sink.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/key_script.h"
#include "shell/program.h"
#include "text/catalogue.h"
#ifdef ORVELT_HAVE_SDL
#include "platform/sdl/sdl_backend.h"
#endif

namespace {

using namespace orvelt;

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr int kExitKeysRanOut = 3;

std::string readKeysFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw UsageError{"cannot read the key script " + path};
  std::ostringstream text;
  text << in.rdbuf();
  std::string keys = text.str();
  // A file's last line break is the end of the file, not a press of Enter.
  if (!keys.empty() && keys.back() == '\n') keys.pop_back();
  return keys;
}

int runHeadless(const Options& options) {
  std::vector<ScriptStep> script;
  try {
    script = parseKeyScript(options.keysFile ? readKeysFile(*options.keysFile) : options.keys.value_or(""));
  } catch (const KeyScriptError& e) {
    throw UsageError{e.what()};
  }
  std::unique_ptr<FileDumpSink> sink;
  if (options.dumpDirectory) sink = std::make_unique<FileDumpSink>(*options.dumpDirectory);
  HeadlessBackend backend(std::move(script), parseClock(options.clock), sink.get());
  const ProgramEnd end = RunProgram(backend);
  backend.finish(end == ProgramEnd::Exit ? "exit" : "keys");
  return end == ProgramEnd::Exit ? kExitOk : kExitKeysRanOut;
}

int runWindowed(const Options& options) {
#ifdef ORVELT_HAVE_SDL
  SdlBackend::Settings settings;
  settings.title = "ORVELT (" + std::string(catalogue().editionName) + ")";
  settings.fullscreen = options.fullscreen;
  settings.scale = options.scale;
  settings.mute = options.mute;
  SdlBackend backend(settings);  // throws if there is no display
  RunProgram(backend);
  return kExitOk;
#else
  (void)options;
  throw std::runtime_error("this build has no window; use --headless");
#endif
}

}  // namespace

int main(int argc, char** argv) {
  const std::string program(catalogue().programName);
  try {
    const Options options = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (options.help) {
      std::fputs(usageText(program).c_str(), stdout);
      return kExitOk;
    }
    if (options.version) {
      std::printf("%s %s (%s edition)\n", program.c_str(), ORVELT_VERSION, std::string(catalogue().editionName).c_str());
      return kExitOk;
    }
    return options.headless ? runHeadless(options) : runWindowed(options);
  } catch (const UsageError& e) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), e.message.c_str());
    return kExitUsage;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), e.what());
    return kExitFailure;
  }
}
