#pragma once
// What the item procedures use of the platform: the screen, the keys, the clock and the cues.
#include <cstdint>
#include <string_view>

#include "platform/platform.h"

namespace orvelt {

inline Screen& screen() { return platform().screen; }

// The animations' frame delay: waits until the clock has advanced by `seconds` (0.01 waits for
// the next tick of about 1/18.2 s).
inline void FrameDelay(float seconds) { platform().delay(seconds); }

inline void PlayCue(std::string_view cue) { platform().play(cue); }

// Prints `text` at row and column and ends the line, in the current text colour.
void PrintAt(int row, int column, std::string_view text);
// Sets the text colour, then prints as PrintAt does.
void PrintAt(int row, int column, std::string_view text, int color);

// A text position computed from a number: to the nearest integer, a half to the even neighbour.
std::int16_t RoundHalfEven(double value);

}  // namespace orvelt
