/*
 * Turns a music string into a list of tones with frequency and timing. MusicState::parse reads one
 * command at a time through a Reader, whose cursor moves past blanks, numbers and dots as they are
 * consumed. Notes use the current octave and length, which "o" and "l" change for what follows.
 */
#include "platform/music.h"

#include <cctype>
#include <cmath>
#include <string>

namespace orvelt {

// The stored position counts from zero, the one in the message from one.
MusicError::MusicError(std::size_t position, const std::string& what)
    : std::runtime_error("music string, position " + std::to_string(position + 1) + ": " + what),
      position_(position) {}

double noteFrequency(int octave, int semitone) {
  // Semitones outside 0 to 11 work too: a flat c is -1, which gives the b of the octave below.
  const int fromA2 = (octave - 2) * 12 + semitone - 9;
  return 440.0 * std::pow(2.0, fromA2 / 12.0);
}

double totalSeconds(const std::vector<Tone>& tones) {
  double sum = 0;
  for (const Tone& t : tones) sum += t.totalSeconds;
  return sum;
}

namespace {

constexpr double kWholeNoteSeconds = 2.0;  // tempo 120 quarter notes a minute
constexpr double kSoundingPart = 7.0 / 8.0;
// Each dot makes a tone half as long again, so a run of dots soon makes one last for ever: a tone
// of more than a minute is no cue but a slip in the string.
constexpr double kLongestToneSeconds = 60;

double checkedLength(double seconds, std::size_t at) {
  // The negated test also rejects NaN, which a plain "greater than" would let through.
  if (!(seconds <= kLongestToneSeconds)) throw MusicError(at, "a note or pause longer than a minute");
  return seconds;
}

class Reader {
 public:
  explicit Reader(std::string_view s) : s_(s) {}
  bool done() {
    skipBlanks();
    return i_ >= s_.size();
  }
  std::size_t position() const { return i_; }
  // Has no bounds check: call it only after done() returned false or a peek succeeded.
  char next() { return s_[i_++]; }
  bool peek(char c) {
    skipBlanks();
    return i_ < s_.size() && s_[i_] == c;
  }
  bool peekDigit() {
    skipBlanks();
    return i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]));
  }
  // A whole number that must follow; its value must lie in [low, high].
  int number(int low, int high, const char* what) {
    const std::size_t start = i_;
    if (!peekDigit()) throw MusicError(start, std::string(what) + " needs a number");
    long value = 0;
    while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) {
      // The cap keeps a long row of digits from overflowing, and still lies above the limits parse
      // passes, so such a number is reported as out of range.
      value = std::min(value * 10 + (s_[i_] - '0'), 1000000L);
      ++i_;
    }
    if (value < low || value > high)
      throw MusicError(start, std::string(what) + " " + std::to_string(value) + " is out of range " +
                                  std::to_string(low) + " to " + std::to_string(high));
    return static_cast<int>(value);
  }
  double dots() {
    double factor = 1;
    while (peek('.')) {
      ++i_;
      factor *= 1.5;
    }
    return factor;
  }

 private:
  void skipBlanks() {
    while (i_ < s_.size() && s_[i_] == ' ') ++i_;
  }
  std::string_view s_;
  std::size_t i_ = 0;
};

}  // namespace

// Works on copies of octave and length and stores them only at the end, so an exception leaves the
// state unchanged.
std::vector<Tone> MusicState::parse(std::string_view music) {
  static constexpr int kSemitones[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
  int octave = octave_, length = length_;
  std::vector<Tone> tones;
  Reader in(music);
  while (!in.done()) {
    // Taken after done() has skipped blanks, so errors point at the command itself.
    const std::size_t at = in.position();
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(in.next())));
    if (c >= 'a' && c <= 'g') {
      int semitone = kSemitones[c - 'a'];
      if (in.peek('#') || in.peek('+')) {
        in.next();
        ++semitone;
      } else if (in.peek('-')) {
        in.next();
        --semitone;
      }
      const int noteLength = in.peekDigit() ? in.number(1, 64, "note length") : length;
      // For "c8." this is 2.0 / 8 * 1.5 = 0.375 seconds, of which 7/8, about 0.328, sound. The
      // length is read in its own statement first, since the dots follow it in the string.
      const double seconds = checkedLength(kWholeNoteSeconds / noteLength * in.dots(), at);
      tones.push_back({noteFrequency(octave, semitone), seconds * kSoundingPart, seconds});
    } else if (c == 'o') {
      octave = in.number(0, 6, "octave");
    } else if (c == 'l') {
      length = in.number(1, 64, "length");
    } else if (c == 'p') {
      const int pauseLength = in.number(1, 64, "pause");
      tones.push_back({0, 0, checkedLength(kWholeNoteSeconds / pauseLength * in.dots(), at)});
    } else {
      throw MusicError(at, std::string("unknown command '") + music[at] + "'");
    }
  }
  octave_ = octave;
  length_ = length;
  return tones;
}

}  // namespace orvelt
