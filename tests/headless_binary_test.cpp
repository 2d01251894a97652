// Both executables run headless, as a test tool or a teacher making worksheets would run them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/child_process.h"
#include "support/scratch_folder.h"
#include "support/png_reader.h"
#include "support/read_file.h"

namespace orvelt::testing {
namespace {

namespace fs = std::filesystem;

// Runs the two executables as child processes and judges them by what a caller can observe: exit
// status, standard output and error, and the text, picture and trace files of a dump. GoogleTest
// builds a new fixture object for each test, so scratch_ and dir_ belong to one test, and the
// programs' home lies inside that folder. A test starts a program through run(), or through
// RunChild directly when standard output must go to a file. ASSERT guards what later lines index
// or rely on, EXPECT the rest.
class HeadlessBinary : public ::testing::Test {
 protected:
  ScratchFolder scratch_{"orvelt-binary"};
  // Must stay below scratch_: members are initialised in the order they are declared, and this one
  // reads scratch_.
  fs::path dir_ = scratch_.path();

  ChildRun run(const std::string& program, const std::vector<std::string>& args) {
    return RunChild(program, args, CleanEnvironment(dir_ / "home"));
  }
};

TEST_F(HeadlessBinary, DumpsEveryPauseAndTracesCuesAndTheEnd) {
  const fs::path out = dir_ / "dump";
  // The raw string hands over a backslash and an n, not a line break; the key script turns each
  // pair into Enter. The first answers the menu, the second the question whether to leave.
  const ChildRun r = run(ORVELTEN_PATH, {"--headless", "--keys", R"(\n\n)", "--dump", out.string()});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(slurp(out / "trace.txt"),
            "cue l21o3ep21ep21fp21g\n"
            "pause 0001 int frames=0\n"
            "cue l21o3gp21fp21ep21d\n"
            "pause 0002 text frames=0\n"
            "cue l21o3cp21cp21dp21ep21l10d.l21cl5c\n"
            "end exit\n");
  const std::string text = slurp(out / "0001.txt");
  std::istringstream lines(text);
  std::vector<std::string> rows;
  for (std::string line; std::getline(lines, line);) rows.push_back(line);
  // ASSERT, because the rows are indexed up to 29 below. getline gives no extra row for a final
  // line break, so an empty last row counts only if it has a line break of its own.
  ASSERT_EQ(rows.size(), 30u);
  EXPECT_EQ(rows[2], "              RELATIVITY: the structure of space-time");
  EXPECT_EQ(rows[26], "          ->  CHOICE:");
  EXPECT_EQ(rows[29], "");
  const std::vector<int> pixels = ReadDumpPng((out / "0001.png").string());
  ASSERT_EQ(pixels.size(), 640u * 480u);
  int banner = 0;  // the banner's glyphs on row 3 are light cyan, the rest of the row black
  // 480 pixel lines for 30 text rows make 16 to a row, so rows[2], the banner, covers y 32 to 47.
  for (int y = 32; y < 48; ++y)
    for (int x = 0; x < 640; ++x) {
      const int p = pixels[static_cast<std::size_t>(y) * 640 + x];
      EXPECT_TRUE(p == 0 || p == 11) << x << "," << y;
      banner += p == 11;
    }
  // A wholly black row would pass the colour check in the loop; this count proves that the banner
  // was drawn.
  EXPECT_GT(banner, 100);
}

TEST_F(HeadlessBinary, TheSameKeysGiveTheSameBytes) {
  const std::string keys = R"(3\nx   {shift}  5\n0\n0\n\n)";
  ASSERT_EQ(run(ORVELTEN_PATH, {"--headless", "--keys", keys, "--dump", (dir_ / "a").string()}).status, 0);
  ASSERT_EQ(run(ORVELTEN_PATH, {"--headless", "--keys", keys, "--dump", (dir_ / "b").string()}).status, 0);
  int files = 0;
  // Pairs the files by name and compares their bytes, pictures and trace alike.
  for (const auto& entry : fs::directory_iterator(dir_ / "a")) {
    EXPECT_EQ(slurp(entry.path()), slurp(dir_ / "b" / entry.path().filename())) << entry.path();
    ++files;
  }
  // With an empty folder the loop would compare nothing and still pass, so at least four files are
  // required.
  EXPECT_GT(files, 3);
}

TEST_F(HeadlessBinary, KeysRunningOutEndWithStatusThree) {
  const fs::path out = dir_ / "dump";
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // program reads it. The script is then the single key 5, with nothing to follow it.
  std::ofstream(dir_ / "keys.txt") << "5\n";  // a file's last line break is not Enter
  const ChildRun r = run(ORVELTEN_PATH, {"--headless", "--keys-file", (dir_ / "keys.txt").string(), "--dump", out.string()});
  EXPECT_EQ(r.status, 3) << r.err;
  const std::string trace = slurp(out / "trace.txt");
  // "end keys\n" is nine characters, so this looks at the very end of the trace: the run must
  // record why it stopped, even when it stops with a failure status.
  EXPECT_EQ(trace.substr(trace.size() - 9), "end keys\n");
}

// A key file saved with CR LF line ends runs exactly as the same file saved with LF.
TEST_F(HeadlessBinary, AKeyFileWithCrLfLineEndsRunsAsWithLf) {
  // Binary mode writes the line ends exactly as spelled here. The keys are 6, Enter, 0.5, Enter
  // and eight spaces.
  std::ofstream(dir_ / "lf.txt", std::ios::binary) << "6\n0.5\n        \n";
  std::ofstream(dir_ / "crlf.txt", std::ios::binary) << "6\r\n0.5\r\n        \r\n";
  const ChildRun lf = run(ORVELTEN_PATH, {"--headless", "--keys-file", (dir_ / "lf.txt").string(), "--dump", (dir_ / "lf").string()});
  const ChildRun crlf =
      run(ORVELTEN_PATH, {"--headless", "--keys-file", (dir_ / "crlf.txt").string(), "--dump", (dir_ / "crlf").string()});
  // Status 3 is expected here too: the script runs out before the program is left.
  EXPECT_EQ(lf.status, 3);
  EXPECT_EQ(crlf.status, lf.status);
  EXPECT_EQ(crlf.err, lf.err);
  EXPECT_EQ(slurp(dir_ / "crlf" / "trace.txt"), slurp(dir_ / "lf" / "trace.txt"));
  // Two runs that both stopped early would also have equal traces; reaching pause 11 shows that
  // the keys were really used. The space after the number closes it.
  EXPECT_NE(slurp(dir_ / "lf" / "trace.txt").find("pause 0011 "), std::string::npos);
}

// Help and version that cannot be written are a failure like any other.
TEST_F(HeadlessBinary, HelpAndVersionIntoAFullDeviceFailWithOneLine) {
  // Only the kernel's full device fails every write; a file of that name (a container's, say)
  // would take the text and prove nothing.
  struct stat device {};
  // The order matters: st_mode and st_rdev mean something only once stat has succeeded. On Linux
  // the full device is the character device with major number 1 and minor number 7.
  if (stat("/dev/full", &device) != 0 || !S_ISCHR(device.st_mode) || device.st_rdev != makedev(1, 7))
    GTEST_SKIP() << "/dev/full is not the full device here";
  ChildSettings full;
  full.stdoutFile = "/dev/full";
  for (const char* option : {"--help", "--version"}) {
    const ChildRun r = RunChild(ORVELTEN_PATH, {option}, CleanEnvironment(dir_ / "home"), std::nullopt, full);
    EXPECT_EQ(r.status, 1) << option;
    EXPECT_EQ(r.err, "orvelten: cannot write the standard output: No space left on device\n") << option;
  }
}

// --trace writes the trace's lines as they happen, each with the milliseconds of the run's clock.
TEST_F(HeadlessBinary, TheLiveTraceHasTheLinesOfTheTraceWithTheirTimes) {
  const fs::path out = dir_ / "dump", live = dir_ / "live.txt";
  const ChildRun r = run(ORVELTEN_PATH, {"--headless", "--keys", R"(\n\n)", "--dump", out.string(), "--trace", live.string()});
  EXPECT_EQ(r.status, 0);
  // The dump's own trace is the reference. Both are read line by line in step, so an extra live
  // line fails at the ASSERT in the loop, and a lacking one leaves too few times in the list
  // below.
  std::istringstream traced(slurp(live)), dumped(slurp(out / "trace.txt"));
  std::vector<long> times;
  for (std::string line, expected; std::getline(traced, line);) {
    ASSERT_TRUE(std::getline(dumped, expected)) << line;
    // Searches from the end, since the time is the last thing on the line. In "end exit t=2890"
    // the mark is at 8: the first 8 characters are the dump's line, and the number starts at 11.
    const std::size_t t = line.rfind(" t=");
    ASSERT_NE(t, std::string::npos) << line;
    EXPECT_EQ(line.substr(0, t), expected);
    // The times fit a whole note of two seconds: the first cue has seven notes and rests of 1/21,
    // together 14/21 s or 666 ms, and two such cues take 1333 ms. A pause is stamped when its cue
    // has ended, and the next cue starts at that same time.
    times.push_back(std::stol(line.substr(t + 3)));
  }
  // The menu's cue, the exit question's cue, then the farewell; each cue of four notes 4/21 s.
  EXPECT_EQ(times, (std::vector<long>{0, 666, 666, 1333, 1333, 2890}));
  // An empty file name is a usage error, not a request for no trace.
  EXPECT_EQ(run(ORVELTEN_PATH, {"--headless", "--trace", ""}).status, 2);
}

// --trace /dev/stdout with standard output appended to a file (`>>`): the trace goes after what the
// file holds, and a second run after the first; neither empties it.
TEST_F(HeadlessBinary, TheLiveTraceOnAnAppendedStandardOutputKeepsWhatTheFileHolds) {
  const fs::path alone = dir_ / "alone.txt", log = dir_ / "log.txt";
  // Ends with --trace, so that each run only has to append the name of its target.
  const std::vector<std::string> keys = {"--headless", "--keys", R"(\n\n)", "--trace"};
  auto args = keys;
  args.push_back(alone.string());
  ASSERT_EQ(run(ORVELTEN_PATH, args).status, 0);
  const std::string trace = slurp(alone);
  // The appended runs are measured against this trace, so it has to be a complete one first.
  ASSERT_NE(trace.find("end exit"), std::string::npos) << trace;
  const std::string earlier = "a line the file held before\n";
  std::ofstream(log) << earlier;
  ChildSettings appended;
  appended.stdoutFile = log.string();
  appended.stdoutAppended = true;
  args = keys;
  // On Linux, opening /dev/stdout opens the redirected file anew, without the append mode of the
  // descriptor the program was given. The program therefore has to take care itself not to empty
  // the file or write from its start.
  args.push_back("/dev/stdout");
  for (int round = 1; round <= 2; ++round) {
    const ChildRun r = RunChild(ORVELTEN_PATH, args, CleanEnvironment(dir_ / "home"), std::nullopt, appended);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(slurp(log), round == 1 ? earlier + trace : earlier + trace + trace);
  }
}

TEST_F(HeadlessBinary, UnusableArgumentsGetOneLineAndStatusTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"},
      {"--headless", "--keys-file", (dir_ / "missing.txt").string()},
      {"--headless", "--keys", "{frames x}a"},
      {"--headless", "--keys", "{frames 3}"},
      {"--headless", "--keys", "\\q"},
      {"--keys", "0\n"},
      {"--headless", "--clock", "25:00:00"},
      {"--scale", "0"},
      {"--headless", "--fullscreen"},
      {"--clock", "12:00:00"},  // the default's own text too: the clock is the headless run's
      {"--clock", "12:00:00", "--version"},
      {"--headless", "--dump", ""},
  };
  for (const auto& args : cases) {
    const ChildRun r = run(ORVELTEN_PATH, args);
    EXPECT_EQ(r.status, 2) << args[0] << " " << r.err;
    // One line break in all, together with the program's name at position 0, means exactly one
    // message and no usage text after it.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.err.rfind("orvelten: ", 0), 0u) << r.err;
  }
}

TEST_F(HeadlessBinary, AFolderThatCannotBeWrittenIsAFailureWithStatusOne) {
  // A regular file stands where a parent folder is needed, so creating "sub" fails whatever the
  // user's rights, even for root.
  std::ofstream(dir_ / "file") << "x";
  const ChildRun r = run(ORVELTEN_PATH, {"--headless", "--keys", R"(\n\n)", "--dump", (dir_ / "file" / "sub").string()});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("dump"), std::string::npos) << r.err;
}

TEST_F(HeadlessBinary, TheDutchEditionSpeaksDutch) {
  const fs::path out = dir_ / "dump";
  // Here the menu is answered with 0 and Enter, where the English test gives Enter alone; both
  // lead to the question whether to leave, which is pause 2.
  EXPECT_EQ(run(ORVELTNL_PATH, {"--headless", "--keys", R"(0\n\n)", "--dump", out.string()}).status, 0);
  const std::string menu = slurp(out / "0001.txt");
  EXPECT_NE(menu.find("RELATIVITEIT: de ruimtetijd-structuur"), std::string::npos);
  EXPECT_NE(menu.find("          ->  KEUZE:"), std::string::npos);
  EXPECT_NE(slurp(out / "0002.txt").find("              ORVELT verlaten (ENTER=ja) ?"), std::string::npos);
}

TEST_F(HeadlessBinary, HelpAndVersionAreInTheEditionsLanguage) {
  struct Edition {
    const char* path;
    const char* version;    // the version line, less the number
    const char* helpWords;  // words only that edition's help has
  };
  const Edition editions[] = {
      {ORVELTEN_PATH, "(English edition)", "Exit status:"},
      {ORVELTNL_PATH, "(Nederlandse editie)", "Afsluitstatus:"},
  };
  // Checking for words of the edition's own language catches an executable built with the other
  // edition's texts; --headless must be in both helps, as option names are not translated.
  for (const Edition& e : editions) {
    const ChildRun version = run(e.path, {"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_NE(version.out.find(e.version), std::string::npos) << version.out;
    EXPECT_EQ(std::count(version.out.begin(), version.out.end(), '\n'), 1) << version.out;
    const ChildRun help = run(e.path, {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find(e.helpWords), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("--headless"), std::string::npos);
  }
}

// Each edition words its messages itself: the same mistake, the message in both languages.
TEST_F(HeadlessBinary, MessagesAreInTheEditionsLanguage) {
  std::ofstream(dir_ / "file") << "x";
  const std::string notAFolder = (dir_ / "file" / "sub").string();
  fs::create_directories(dir_ / "taken" / "trace.txt");  // a folder where the trace would go
  const std::string trace = (dir_ / "taken" / "trace.txt").string();
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string en, nl;  // after "orvelten: " and "orveltnl: "
  };
  // Statuses: 2 for arguments that cannot be used, 1 for a dump folder that cannot be created, 3
  // for keys that run out. The sum of frames is 4 x 1000000 + 1 = 4000001, just one over the
  // limit. In the last case 5 and Enter serve pause 1, and pause 2 finds no key.
  const Case cases[] = {
      {{"--bogus"}, 2, "unknown option '--bogus' (try --help)", "onbekende optie '--bogus' (probeer --help)"},
      {{"--scale"}, 2, "--scale needs a value", "--scale heeft een waarde nodig"},
      {{"--scale", "17"}, 2, "--scale takes a whole number from 1 to 16, not '17'",
       "--scale verwacht een geheel getal van 1 tot en met 16, niet '17'"},
      {{"--headless", "--fullscreen"}, 2, "--fullscreen, --scale and --sharp need a window, not --headless",
       "--fullscreen, --scale en --sharp gaan niet samen met --headless"},
      {{"--dump", "out"}, 2, "--keys, --keys-file, --dump and --clock go with --headless",
       "--keys, --keys-file, --dump en --clock horen bij --headless"},
      {{"--headless", "--keys", "{jump}"}, 2, "unknown token {jump} in the key script",
       "onbekende opdracht {jump} in het toetsenscript"},
      {{"--headless", "--keys", "a{frames 2}"}, 2, "{frames} at the end of the key script has no key to time",
       "{frames} aan het eind van het toetsenscript: er volgt geen toets"},
      {{"--headless", "--keys", "0\\n\\n", "--dump", notAFolder}, 1, "cannot create the dump folder " + notAFolder,
       "kan de map " + notAFolder + " voor de dumps niet aanmaken"},
      {{"--headless", "--keys", "0\\n\\n", "--dump", (dir_ / "taken").string()}, 2,
       trace + " is not a regular file; the dump neither reads nor replaces it",
       trace + " is geen gewoon bestand; de dump leest noch vervangt het"},
      {{"--headless", "--dump", ""}, 2, "--dump needs the name of a folder", "--dump heeft de naam van een map nodig"},
      {{"--headless", "--keys", "{frames 1000000}a{frames 1000000}a{frames 1000000}a{frames 1000000}a{frames 1}a"},
       2, "the {frames N} of the key script add up to 4000001: at most 4000000 frames",
       "de {frames N} van het toetsenscript zijn samen 4000001: hoogstens 4000000 beelden"},
      {{"--headless", "--keys", "5\\n"}, 3, "the key script ended at pause 2", "het toetsenscript was op bij pauze 2"},
  };
  for (const Case& c : cases) {
    const ChildRun en = run(ORVELTEN_PATH, c.args);
    EXPECT_EQ(en.status, c.status) << c.en;
    // Compares the whole of standard error, so a second line or a stray warning fails as well.
    EXPECT_EQ(en.err, "orvelten: " + c.en + "\n");
    const ChildRun nl = run(ORVELTNL_PATH, c.args);
    EXPECT_EQ(nl.status, c.status) << c.nl;
    EXPECT_EQ(nl.err, "orveltnl: " + c.nl + "\n");
  }
}

TEST_F(HeadlessBinary, BothEditionsShowOneCreditLineWithTheirVersion) {
  std::vector<std::string> creditLines;
  for (const char* program : {ORVELTEN_PATH, ORVELTNL_PATH}) {
    // A folder named after the executable keeps the two editions' dumps apart.
    const fs::path out = dir_ / fs::path(program).filename();
    ASSERT_EQ(run(program, {"--headless", "--keys", R"(0\n\n)", "--dump", out.string()}).status, 0);
    std::istringstream menu(slurp(out / "0001.txt"));
    std::string row;
    // Each call overwrites row, which leaves the fifth line of the menu, the credit line.
    for (int r = 1; r <= 5; ++r) std::getline(menu, row);
    std::istringstream version(run(program, {"--version"}).out);
    std::string name, number;
    // Splits at white space: the second word of the version line is the number, whatever the
    // language of the words after it.
    version >> name >> number;
    ASSERT_FALSE(number.empty()) << program;
    // The space after the number keeps a longer number that begins with the same digits from
    // matching.
    EXPECT_EQ(row.rfind(std::string(14, ' ') + "ORVELT " + number + " ", 0), 0u) << row;
    creditLines.push_back(row);
  }
  // The entire line must agree, not just its start: the credit is not translated, and both
  // editions carry the same version.
  EXPECT_EQ(creditLines[0], creditLines[1]);
}

}  // namespace
}  // namespace orvelt::testing
