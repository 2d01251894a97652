#pragma once
// Music strings for the single-voice tone generator: note letters a to g in either case with
// "#", "+" (sharp) or "-" (flat) and an optional length, "o" octave 0 to 6, "l" length 1 to 64,
// "p" pause with its length, "." after a note or pause for half as long again. Tempo 120.
#include <stdexcept>
#include <string_view>
#include <vector>

namespace orvelt {

struct Tone {
  double frequency = 0;     // Hz; 0 for a pause
  double soundSeconds = 0;  // how long the tone sounds
  double totalSeconds = 0;  // how long it takes, silence after the tone included
};

class MusicError : public std::runtime_error {
 public:
  MusicError(std::size_t position, const std::string& what);
  std::size_t position() const { return position_; }

 private:
  std::size_t position_;
};

// Octave and length persist from one string to the next: a string that sets neither plays in the
// octave and with the note length that the strings before it left.
class MusicState {
 public:
  // The tones of a string; throws MusicError naming the position of the first fault, and then
  // leaves octave and length as they were.
  std::vector<Tone> parse(std::string_view music);
  int octave() const { return octave_; }
  int length() const { return length_; }

 private:
  int octave_ = 4;
  int length_ = 4;
};

double totalSeconds(const std::vector<Tone>& tones);
// Equal temperament, A of octave 2 at 440 Hz; semitone 0 is C.
double noteFrequency(int octave, int semitone);

}  // namespace orvelt
