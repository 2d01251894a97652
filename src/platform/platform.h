#pragma once
// The screen, keyboard, clock and tone generator as the program sees them, on top of one backend.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/keyboard.h"
#include "platform/music.h"
#include "platform/number_entry.h"
#include "platform/screen.h"

namespace orvelt {

class Platform {
 public:
  explicit Platform(Backend& backend);

  Screen screen;
  Keyboard keyboard;
  MusicState music;
  Backend& backend;

  // Keyboard
  // The oldest waiting key, or "" when none: never waits.
  std::string readKey();
  // The oldest key already in the buffer, or "": the keyboard is not read again.
  std::string takeKey();
  // Returns on the next key press, any key, even when keys are already waiting; removes none.
  void waitForKeyPress();
  // Line input: prints the prompt, echoes the typing, ends on Enter and moves to the next row;
  // refuses what is not an entry of the kind with "Redo from start" and asks again.
  std::int16_t inputInteger(std::string_view prompt);
  float inputNumber(std::string_view prompt);
  std::string inputText(std::string_view prompt);

  // Clock: seconds since midnight, in ticks of about 1/18.2 s.
  float clockSeconds();
  // The animations' delay: waits while clock - t0 < seconds, sleeping from tick to tick.
  void delay(float seconds);

  // Sound: plays a music string to its end.
  void play(std::string_view music);

  // The longest line the user can type.
  static constexpr std::size_t kMaxEntryLength = 255;

 private:
  Entry lineInput(std::string_view prompt, EntryKind kind);
  std::u32string editLine();
};

// The platform the program runs on; installed by the program's entry (or a test).
Platform& platform();
void installPlatform(Platform* platform);

}  // namespace orvelt
