// Animated GIFs and enlarged pictures for slides and worksheets, read back as a viewer reads them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "platform/screen.h"
#include "support/child_process.h"
#include "support/scratch_folder.h"
#include "support/gif_reader.h"
#include "support/png_reader.h"
#include "support/read_file.h"
#include "support/session.h"

namespace orvelt::testing {
namespace {

namespace fs = std::filesystem;

// The first animation of item 6 (70 frame delays of 0.01 s, one clock tick each), ended by the
// space-bar wait after it.
const std::string kItem6 = "6\\n0.5\\n";
constexpr int kItem6Frames = 70;
// 65536/1193182 s is about 0.0549 s, so one tick is about 5.49 hundredths; 70 of them make about
// 384.5.
constexpr double kTickCentiseconds = 100.0 * 65536 / 1193182;

class SlidesAndWorksheets : public ::testing::Test {
 protected:
  // Must stay above dir_: members are initialised in the order of their declaration, and dir_
  // takes its path from this one.
  ScratchFolder scratch_{"orvelt-slides"};
  fs::path dir_ = scratch_.path();

  // The child's home lies inside the scratch folder too, so a run does not depend on the home
  // folder of whoever starts the tests.
  ChildRun run(const std::string& program, const std::vector<std::string>& args) {
    return RunChild(program, args, CleanEnvironment(dir_ / "home"));
  }
  // A headless run of the English edition that dumps into DIR/name.
  fs::path dump(const std::string& name, const std::string& keys, std::vector<std::string> more = {}) {
    const fs::path out = dir_ / name;
    std::vector<std::string> args = {"--headless", "--keys", keys, "--dump", out.string()};
    args.insert(args.end(), more.begin(), more.end());
    // A wrong exit status is reported but does not stop the test: the folder is returned all the
    // same, and the caller's own checks then show what is missing from it.
    const ChildRun r = run(ORVELTEN_PATH, args);
    EXPECT_EQ(r.status, 3) << r.err;  // the keys run out at the wait after the animation
    return out;
  }
};

// One GIF read back into memory. frames and centiseconds run in parallel: index k holds the
// picture and the display time of frame k + 1.
struct Decoded {
  GifInfo info;
  std::vector<std::vector<int>> frames;
  std::vector<int> centiseconds;
};

Decoded decode(const fs::path& path) {
  Decoded d;
  // The reader calls the lambda during ReadGif, so both lists are already filled when info is
  // assigned.
  d.info = ReadGif(path.string(), [&](const GifFrame& f) {
    d.frames.push_back(f.pixels);
    d.centiseconds.push_back(f.centiseconds);
  });
  EXPECT_TRUE(d.info.ok) << path << ": " << d.info.error;
  return d;
}

// The readers give pixels as int, the screen as Pixels; both sides of a comparison need the same
// vector type.
std::vector<int> asInts(const Pixels& pixels) { return std::vector<int>(pixels.begin(), pixels.end()); }

// The expected result of --dump-scale: output pixel (x, y) copies source pixel (x / scale, y /
// scale) by integer division. At scale 3 and width 640, output (5, 4) reads source (1, 1), index
// 641. The width must divide the number of pixels, since the height is derived from it.
std::vector<int> enlarged(const std::vector<int>& pixels, int width, int scale) {
  const int height = static_cast<int>(pixels.size()) / width;
  std::vector<int> out;
  out.reserve(pixels.size() * scale * scale);
  for (int y = 0; y < height * scale; ++y)
    for (int x = 0; x < width * scale; ++x) out.push_back(pixels[static_cast<std::size_t>(y / scale) * width + x / scale]);
  return out;
}

TEST_F(SlidesAndWorksheets, TheGifOfAnAnimationHoldsEveryFrameAsAShotShowsIt) {
  // A shot in the middle of the animation neither gets a GIF nor splits it.
  const fs::path out = dump("dump", kItem6 + "{frames 10}{shot}", {"--animations"});
  // The shot takes number 0003 and the space-bar wait becomes 0004. Its 60 frames count from the
  // shot, so 10 + 60 gives the 70 of the whole animation.
  EXPECT_EQ(slurp(out / "trace.txt"),
            "cue l21o3ep21ep21fp21g\npause 0001 int frames=0\ncue l21o3gp21fp21ep21d\npause 0002 number frames=0\n"
            "cue l21o3cp21cp21dp21e\npause 0003 shot frames=10\ncue l12o4d\npause 0004 space frames=60\nend keys\n");
  // Pauses 1 and 2 have no frames before them, and the shot leaves its 10 frames to the GIF of
  // pause 4.
  for (const char* none : {"0001.gif", "0002.gif", "0003.gif"}) EXPECT_FALSE(fs::exists(out / none)) << none;

  const Decoded gif = decode(out / "0004.gif");
  EXPECT_EQ(gif.info.width, 640);
  EXPECT_EQ(gif.info.height, 480);
  EXPECT_TRUE(gif.info.paletteIsTheProgramsColours);
  EXPECT_TRUE(gif.info.loops);
  // The 70 frames of the animation and one more for the picture of the pause that ends it.
  ASSERT_EQ(gif.frames.size(), kItem6Frames + 1u);

  std::vector<int> frames(kItem6Frames);
  std::iota(frames.begin(), frames.end(), 1);
  // A second run, inside the test process, takes a shot after each of the frames 1 to 70. These
  // screens are the reference for the GIF, which comes from a separate program run.
  const Session shots = RunSession(WithShotsAt(kItem6, frames));
  const auto screens = shots.pausesOf("shot");
  ASSERT_EQ(screens.size(), static_cast<std::size_t>(kItem6Frames));
  for (int k = 0; k < kItem6Frames; ++k)
    EXPECT_TRUE(gif.frames[k] == asInts(screens[k]->screen.pixels)) << "frame " << k + 1;
  const PngPicture pause = ReadPng((out / "0004.png").string());
  EXPECT_TRUE(gif.frames.back() == pause.pixels) << "the last frame is the pause's picture";
}

// Item 7 clears the screen for its next prompt when its animation ends: the GIF then ends on the
// animation's own last frame, shown two seconds, not on the text page of the pause.
TEST_F(SlidesAndWorksheets, AGifEndsOnTheAnimationsLastFrameWhenThePauseShowsAnotherScreen) {
  const fs::path out = dump("item 7", "7\\n0.5\\n{frames 50} ", {"--animations"});
  const std::string trace = slurp(out / "trace.txt");
  // Stops here if the animation did not end at pause 3 after 50 frames; the frame indexes below
  // rest on both numbers.
  ASSERT_NE(trace.find("pause 0003 number frames=50\n"), std::string::npos) << trace;
  const Decoded gif = decode(out / "0003.gif");
  ASSERT_EQ(gif.frames.size(), 51u);
  EXPECT_TRUE(gif.frames[50] == gif.frames[49]) << "the last frame is the animation's";
  EXPECT_EQ(gif.centiseconds.back(), 200);
  // The same keys with a shot in place of the space, so the screen is caught at frame 50 before
  // the next prompt clears it.
  const Session shot = RunSession("7\\n0.5\\n{frames 50}{shot}");
  ASSERT_EQ(shot.pausesOf("shot").size(), 1u);
  EXPECT_TRUE(gif.frames[49] == asInts(shot.pausesOf("shot")[0]->screen.pixels));
  EXPECT_FALSE(gif.frames[50] == ReadPng((out / "0003.png").string()).pixels) << "the pause shows the next page";
}

TEST_F(SlidesAndWorksheets, FrameTimesAddUpToTheClockWithinAHundredth) {
  // Each 0.01-s delay lasts one tick of 65536/1193182 s: 5.49 hundredths, shown as 5 or 6 so
  // that the running total stays with the clock; the pause's picture stays 2 s. Across midnight
  // too, where the clock starts again at 0.
  for (const char* clock : {"12:00:00", "23:59:57"}) {
    // From 23:59:57 only 3 s are left to midnight, and 70 ticks last about 3.84 s. Without a shot
    // in the script the animation's pause is number 3.
    const fs::path out = dump(std::string("at ") + clock, kItem6, {"--animations", "--clock", clock});
    const Decoded gif = decode(out / "0003.gif");
    ASSERT_EQ(gif.centiseconds.size(), kItem6Frames + 1u) << clock;
    int total = 0;
    for (int k = 1; k <= kItem6Frames; ++k) {
      const int shown = gif.centiseconds[k - 1];
      EXPECT_TRUE(shown == 5 || shown == 6) << clock << " frame " << k << ": " << shown;
      total += shown;
      // Checked after every frame, so rounding errors may not pile up: two ticks are 10.98
      // hundredths, which 5 + 6 = 11 meets, while a steady 5 would be 1.48 behind after three.
      EXPECT_LE(std::fabs(total - k * kTickCentiseconds), 1.0) << clock << " after frame " << k << ": " << total;
    }
    EXPECT_EQ(gif.centiseconds.back(), 200) << clock;
  }
}

TEST_F(SlidesAndWorksheets, EnlargedPicturesAreThePlainOnesWithEveryPixelABlock) {
  const fs::path plain = dump("plain", kItem6, {"--animations"});
  const fs::path large = dump("large", kItem6, {"--animations", "--dump-scale", "3"});
  for (const char* name : {"0001", "0003"}) {
    const PngPicture small = ReadPng((plain / (std::string(name) + ".png")).string());
    const PngPicture big = ReadPng((large / (std::string(name) + ".png")).string());
    ASSERT_EQ(small.width, 640);
    EXPECT_EQ(big.width, 1920);
    EXPECT_EQ(big.height, 1440);
    EXPECT_TRUE(big.pixels == enlarged(small.pixels, 640, 3)) << name;
    // The scale applies to pictures only; the text dumps, and the trace below, must be the same
    // byte for byte.
    EXPECT_EQ(slurp(plain / (std::string(name) + ".txt")), slurp(large / (std::string(name) + ".txt"))) << name;
  }
  EXPECT_EQ(slurp(plain / "trace.txt"), slurp(large / "trace.txt"));

  const Decoded small = decode(plain / "0003.gif");
  std::size_t frame = 0;
  // Each large frame is compared as it is read and not kept: 71 frames of 1920 x 1440 pixels would
  // take about 785 MB as four-byte ints.
  const GifInfo big = ReadGif((large / "0003.gif").string(), [&](const GifFrame& f) {
    // Guards the index into small.frames. The assertion leaves only the lambda, not the test, so
    // reading goes on after a failure.
    ASSERT_LT(frame, small.frames.size());
    EXPECT_TRUE(f.pixels == enlarged(small.frames[frame], 640, 3)) << "frame " << frame + 1;
    EXPECT_EQ(f.centiseconds, small.centiseconds[frame]) << "frame " << frame + 1;
    ++frame;
  });
  EXPECT_TRUE(big.ok) << big.error;
  EXPECT_EQ(big.width, 1920);
  EXPECT_EQ(big.height, 1440);
  // Catches a large GIF that ends too early, which the checks inside the lambda cannot notice.
  EXPECT_EQ(frame, small.frames.size());
}

TEST_F(SlidesAndWorksheets, AFolderWhereAPictureOrGifShouldGoRefusesTheRunBeforeItStarts) {
  for (const char* blocked : {"0001.png", "0003.gif"}) {
    const fs::path out = dir_ / ("blocked " + std::string(blocked));
    // Creates the dump folder as well, with a folder standing where the program would write a
    // file.
    fs::create_directories(out / blocked);
    const ChildRun r = run(ORVELTEN_PATH, {"--headless", "--keys", kItem6, "--dump", out.string(), "--animations"});
    EXPECT_EQ(r.status, 1) << blocked;
    EXPECT_EQ(r.err, "orvelten: cannot write " + (out / blocked).string() + ": Is a directory\n");
    // For 0003.gif the obstacle belongs to the third pause, yet the first pause's text must be
    // absent too: the refusal comes before the first dump.
    EXPECT_FALSE(fs::exists(out / "0001.txt")) << "nothing is written";
  }
}

TEST_F(SlidesAndWorksheets, DumpOptionsWithoutDumpOrWithABadScaleAreRefusedInOneLine) {
  struct Case {
    std::vector<std::string> args;
    const char* message;  // the line, or null when only its shape is checked
  };
  // This folder is never created here, so its absence after the loop shows that none of the
  // refused runs made it.
  const std::string out = (dir_ / "dump").string();
  const Case cases[] = {
      {{"--headless", "--animations"}, "orvelten: --animations and --dump-scale go with --dump\n"},
      {{"--headless", "--dump-scale", "2"}, "orvelten: --animations and --dump-scale go with --dump\n"},
      {{"--headless", "--dump", out, "--dump-scale", "9"}, "orvelten: --dump-scale takes a whole number from 1 to 8, not '9'\n"},
      {{"--headless", "--dump", out, "--dump-scale", "0"}, nullptr},
      {{"--headless", "--dump", out, "--dump-scale", "-2"}, nullptr},
      {{"--headless", "--dump", out, "--dump-scale", "2.5"}, nullptr},
      {{"--headless", "--dump", out, "--dump-scale", "two"}, nullptr},
      {{"--headless", "--dump", out, "--dump-scale", ""}, nullptr},
      {{"--headless", "--dump", out, "--dump-scale", " 2"}, nullptr},
      {{"--headless", "--dump", out, "--dump-scale"}, nullptr},
  };
  for (const Case& c : cases) {
    const ChildRun r = run(ORVELTEN_PATH, c.args);
    // Status 2 stands for refused arguments, apart from 1 for a dump that cannot be written and 3
    // for keys that run out.
    EXPECT_EQ(r.status, 2) << c.args.back() << ": " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.err.rfind("orvelten: ", 0), 0u) << r.err;
    if (c.message) {
      EXPECT_EQ(r.err, c.message);
    }
  }
  EXPECT_FALSE(fs::exists(out)) << "nothing is dumped when the arguments are refused";
  // The Dutch edition refuses with the same status but in its own language and under its own
  // program name.
  const ChildRun dutch = run(ORVELTNL_PATH, {"--headless", "--dump", out, "--dump-scale", "10"});
  EXPECT_EQ(dutch.status, 2);
  EXPECT_EQ(dutch.err, "orveltnl: --dump-scale verwacht een geheel getal van 1 tot en met 8, niet '10'\n");
}

}  // namespace
}  // namespace orvelt::testing
