#include "platform/platform.h"

#include <vector>

#include "platform/clock.h"
#include "platform/utf8.h"

namespace orvelt {

namespace {

Platform* installed = nullptr;

// What the line input takes: the characters the font can show. Other control keys (the rest of
// C0, DEL, C1) and characters beyond Latin-1 would be echoed as blanks or "?" yet stored as
// something else, so they count as not pressed at all.
bool fontShows(char32_t c) { return (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF); }

}  // namespace

Platform& platform() {
  if (!installed) throw std::logic_error("no platform installed");
  return *installed;
}

void installPlatform(Platform* p) { installed = p; }

Platform::Platform(Backend& b) : backend(b) { backend.attach(screen, keyboard); }

std::string Platform::readKey() {
  backend.pollKeys();
  return keyboard.take().value_or("");
}

std::string Platform::takeKey() { return keyboard.take().value_or(""); }

void Platform::waitForKeyPress() {
  const std::uint64_t before = keyboard.presses();
  backend.pauseBegins(PauseKind::Space);
  while (keyboard.presses() == before) backend.waitForKey();
}

// Reads keys until Enter, echoing them. Each echoed character remembers its cell, so that
// Backspace can blank it even after the line has wrapped or the screen has scrolled.
std::u32string Platform::editLine() {
  struct Echo {
    char32_t character;
    int row, column;
    std::uint64_t scrolls;
  };
  std::vector<Echo> typed;
  const auto erase = [&](const Echo& e) {
    const int row = e.row - static_cast<int>(screen.scrollCount() - e.scrolls);
    if (row < 1) return;
    const int keepRow = screen.row(), keepColumn = screen.column();
    screen.locate(row, e.column);
    screen.print(U" ", false);
    screen.locate(keepRow, keepColumn);
  };
  while (true) {
    if (keyboard.empty()) {
      backend.waitForKey();
      continue;
    }
    const std::string key = *keyboard.take();
    if (key == keys::kEnter) break;
    if (key == keys::kBackspace || key == keys::kEscape) {
      const std::size_t keep = key == keys::kBackspace && !typed.empty() ? typed.size() - 1 : 0;
      while (typed.size() > keep) {
        const Echo last = typed.back();
        typed.pop_back();
        erase(last);
        const int row = last.row - static_cast<int>(screen.scrollCount() - last.scrolls);
        screen.locate(row < 1 ? 1 : row, last.column);
      }
      continue;
    }
    if (key[0] == '\0') continue;  // arrows and function keys do not edit the line
    for (char32_t c : decodeUtf8(key)) {
      if (!fontShows(c) || typed.size() >= kMaxEntryLength) continue;
      if (screen.column() > kTextColumns) screen.newLine();
      typed.push_back({c, screen.row(), screen.column(), screen.scrollCount()});
      const char32_t text[1] = {c};
      screen.print(std::u32string_view(text, 1), false);
    }
  }
  screen.newLine();
  std::u32string line;
  for (const Echo& e : typed) line.push_back(e.character);
  return line;
}

Entry Platform::lineInput(std::string_view prompt, EntryKind kind) {
  static constexpr PauseKind kPause[] = {PauseKind::Integer, PauseKind::Number, PauseKind::Text};
  while (true) {
    screen.print(prompt, false);
    backend.pauseBegins(kPause[static_cast<int>(kind)]);
    Entry entry = judgeEntry(encodeUtf8(editLine()), kind);
    if (entry.verdict == EntryVerdict::Accepted) return entry;
    if (entry.verdict == EntryVerdict::Overflow) screen.print("Overflow", true);
    screen.print("Redo from start", true);
  }
}

std::int16_t Platform::inputInteger(std::string_view prompt) { return lineInput(prompt, EntryKind::Integer).integer; }
float Platform::inputNumber(std::string_view prompt) { return lineInput(prompt, EntryKind::Number).number; }
std::string Platform::inputText(std::string_view prompt) { return lineInput(prompt, EntryKind::Text).text; }

float Platform::clockSeconds() { return clockAt(backend.now()); }

void Platform::delay(float seconds) {
  const float t0 = clockSeconds();
  while (true) {
    double elapsed = static_cast<double>(clockSeconds()) - t0;
    // Past midnight the clock starts again at 0: count the day's length in.
    if (elapsed < 0) elapsed += static_cast<double>(clockReading(ticksAt(kMicrosPerDay - 1) + 1));
    if (!(elapsed < seconds)) break;
    backend.waitUntil(nextTickAfter(backend.now()));
  }
  backend.frameDelayEnded();
}

void Platform::play(std::string_view musicString) {
  const std::vector<Tone> tones = music.parse(musicString);
  backend.play(musicString, tones);
}

}  // namespace orvelt
