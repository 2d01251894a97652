/*
 * Checks how MusicState::parse turns a music string into tones with a frequency, a sounding time
 * and a total time. Octave and note length live in the MusicState and carry over from one parse
 * call to the next, so cases that must not influence each other get a fresh object. A refused
 * string raises MusicError with the position of the fault and must leave that state as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/music.h"

namespace orvelt {
namespace {

TEST(Music, PitchesAreEqualTemperamentWithAOfOctaveTwoAt440) {
  struct Case {
    const char* music;
    double hz;
  };
  // Each semitone multiplies the frequency by the twelfth root of 2. The c of octave 3 lies three
  // semitones above o2a: 440 * 2^(3/12) = 523.25. Letter case does not matter, and a#, a+ and b-
  // are one pitch.
  const Case cases[] = {
      {"o2a", 440.0},   {"o3c", 523.25}, {"o3d", 587.33}, {"o3e", 659.26}, {"o3f", 698.46},
      {"o3g", 783.99},  {"o4d", 1174.66}, {"O3A", 880.0}, {"o2a#", 466.16}, {"o2a+", 466.16},
      {"o2b-", 466.16}, {"o0c", 65.41},   {"o6b", 7902.13},
  };
  for (const Case& c : cases) {
    MusicState m;
    const auto tones = m.parse(c.music);
    ASSERT_EQ(tones.size(), 1u) << c.music;
    EXPECT_NEAR(tones[0].frequency, c.hz, 0.01) << c.music;
  }
}

TEST(Music, LengthsAtTempo120SoundForSevenEighths) {
  MusicState m;
  // At tempo 120 a note of length n lasts 2/n seconds, so l4 gives 0.5 s, of which 7/8, or 0.4375
  // s, sounds. The d falls back to l4 after c8, and its dot makes 0.75 s. A rest is a tone with
  // frequency 0 and no sounding time.
  const auto tones = m.parse("l4c c8 d. p2 l21e p21.");
  ASSERT_EQ(tones.size(), 6u);
  EXPECT_DOUBLE_EQ(tones[0].totalSeconds, 0.5);
  EXPECT_DOUBLE_EQ(tones[0].soundSeconds, 0.4375);
  EXPECT_DOUBLE_EQ(tones[1].totalSeconds, 0.25);   // a length after the note is for that note only
  EXPECT_DOUBLE_EQ(tones[2].totalSeconds, 0.75);   // the dot: half as long again
  EXPECT_DOUBLE_EQ(tones[3].totalSeconds, 1.0);
  EXPECT_EQ(tones[3].frequency, 0);
  EXPECT_EQ(tones[3].soundSeconds, 0);
  EXPECT_DOUBLE_EQ(tones[4].totalSeconds, 2.0 / 21);
  EXPECT_DOUBLE_EQ(tones[5].totalSeconds, 3.0 / 21);
}

TEST(Music, TheCuesLastAsLongAsTheirNotes) {
  MusicState m;
  EXPECT_NEAR(totalSeconds(m.parse("l21o3gp21fp21ep21d")), 7 * 2.0 / 21, 1e-12);
  // Eight notes and rests of 2/21 s come first, then the dotted l10 note of 0.2 * 1.5 = 0.3 s, one
  // more of 2/21 s and the l5 note of 0.4 s.
  EXPECT_NEAR(totalSeconds(m.parse("l21o3cp21cp21dp21ep21l10d.l21cl5c")), 8 * 2.0 / 21 + 0.3 + 2.0 / 21 + 0.4, 1e-12);
  EXPECT_NEAR(totalSeconds(m.parse("l12o4d")), 2.0 / 12, 1e-12);
}

TEST(Music, OctaveAndLengthPersistFromOneStringToTheNext) {
  MusicState m;
  m.parse("o5l16c");
  const auto tones = m.parse("c");
  // Octave 4 has its c at 1046.50 Hz, and the remembered o5 doubles that.
  EXPECT_NEAR(tones[0].frequency, 2 * 1046.50, 0.01);
  EXPECT_DOUBLE_EQ(tones[0].totalSeconds, 2.0 / 16);
}

TEST(Music, AMalformedStringIsRefusedWithItsPositionAndChangesNothing) {
  struct Case {
    std::string music;
    std::size_t position;
  };
  // A tone of more than a minute (with length 2, ten dots make 57.7 s, eleven 86.5 s; a long run of
  // dots would make it last for ever) is refused at its note.
  const Case cases[] = {{"o7c", 1},  {"l0c", 1}, {"l65", 1}, {"cx", 1}, {"p", 1}, {"o", 1}, {"c99", 1}, {"t120", 0},
                        {"d...........", 0}, {std::string("cp1").append(1800, '.'), 1}};
  for (const Case& c : cases) {
    MusicState m;
    m.parse("o3l8");
    try {
      // The valid prefix sets octave 1 and length 2 before the fault is reached, so finding 3 and
      // 8 afterwards shows that parse keeps nothing from a refused string. Its four characters are
      // the 4 added to the expected position.
      std::string music = "o1l2";
      m.parse(music += c.music);
      ADD_FAILURE() << c.music << " was accepted";
    } catch (const MusicError& e) {
      EXPECT_EQ(e.position(), c.position + 4) << c.music << ": " << e.what();
    }
    EXPECT_EQ(m.octave(), 3) << c.music;
    EXPECT_EQ(m.length(), 8) << c.music;
  }
  MusicState m;
  EXPECT_NEAR(totalSeconds(m.parse("l2d..........")), std::pow(1.5, 10), 1e-9);  // under a minute
}

}  // namespace
}  // namespace orvelt
