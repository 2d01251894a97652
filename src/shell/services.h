#pragma once
// What the item procedures use of the platform: the screen, the keys, the clock and the cues.
#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <string_view>

#include "platform/platform.h"

namespace orvelt {

inline Screen& screen() { return platform().screen; }

// The pause after every frame of an animation. The clock advances in ticks of about 1/18.2 s, so
// a wait of 0.01 s lasts until the next tick.
inline constexpr float kFrameDelay = 0.01f;
// The pause after a frame of item 8's velocity sweep and turning axes and of the twin's turn. A
// tick is longer than 0.05 s, so this wait too lasts until the next tick: these animations keep
// the pace of the others, and a longer value here would slow them down.
inline constexpr float kSlowFrameDelay = 0.05f;

// Waits until the clock has advanced by `seconds` (kFrameDelay for an animation's frame).
inline void FrameDelay(float seconds) { platform().delay(seconds); }

inline void PlayCue(std::string_view cue) { platform().play(cue); }

// At the top of each frame of an animation that runs until a key: a restart point with the whole
// state of the animation (every variable its frames change), so that going back past a long
// animation plays it again from near its end.
template <class... State>
void KeepRestartPoint(Platform::AnimationRestart& at, State&... state) {
  static_assert((std::is_trivially_copyable_v<State> && ...));
  std::array<unsigned char, (sizeof(State) + ...)> bytes;
  std::size_t offset = 0;
  ((std::memcpy(bytes.data() + offset, &state, sizeof(State)), offset += sizeof(State)), ...);
  if (!platform().restartPoint(at, bytes.data(), bytes.size())) return;
  offset = 0;
  ((std::memcpy(&state, bytes.data() + offset, sizeof(State)), offset += sizeof(State)), ...);
}

// At the top of each round of an item that asks again and again (the velocity, what it shows, the
// velocity again): a restart point with the round's state (every variable that one round hands
// the next), so that going back late in a long stretch of rounds plays it again from near the wait.
template <class... State>
void KeepRoundRestartPoint(Platform::LoopRestart& at, State&... state) {
  static_assert((std::is_trivially_copyable_v<State> && ...));
  std::array<unsigned char, (sizeof(State) + ... + 0)> bytes;
  std::size_t offset = 0;
  ((std::memcpy(bytes.data() + offset, &state, sizeof(State)), offset += sizeof(State)), ...);
  if (!platform().loopRestartPoint(at, bytes.data(), bytes.size())) return;
  offset = 0;
  ((std::memcpy(&state, bytes.data() + offset, sizeof(State)), offset += sizeof(State)), ...);
}

// Prints `text` at row and column and ends the line, in the current text colour.
void PrintAt(int row, int column, std::string_view text);
// Sets the text colour, then prints as PrintAt does.
void PrintAt(int row, int column, std::string_view text, int color);

// A text position computed from a number: to the nearest integer, a half to the even neighbour.
std::int16_t RoundHalfEven(double value);

}  // namespace orvelt
