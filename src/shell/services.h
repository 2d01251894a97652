#pragma once
// What the item procedures use of the platform: the screen, the keys, the clock and the cues.
#include <cstdint>
#include <string_view>

#include "platform/platform.h"

namespace orvelt {

inline Screen& screen() { return platform().screen; }

// The pause after every frame of an animation: 0.01 s waits for the next tick of the clock,
// about 1/18.2 s.
inline constexpr float kFrameDelay = 0.01f;
// The slower pause that paces a sweep or a turn.
inline constexpr float kSlowFrameDelay = 0.05f;

// Waits until the clock has advanced by `seconds` (kFrameDelay for an animation's frame).
inline void FrameDelay(float seconds) { platform().delay(seconds); }

inline void PlayCue(std::string_view cue) { platform().play(cue); }

// Prints `text` at row and column and ends the line, in the current text colour.
void PrintAt(int row, int column, std::string_view text);
// Sets the text colour, then prints as PrintAt does.
void PrintAt(int row, int column, std::string_view text, int color);

// A text position computed from a number: to the nearest integer, a half to the even neighbour.
std::int16_t RoundHalfEven(double value);

}  // namespace orvelt
