#include "platform/platform.h"

#include <string>
#include <vector>

#include "platform/user_message.h"

#include "platform/clock.h"
#include "platform/font.h"
#include "platform/utf8.h"

namespace orvelt {

namespace {

Platform* installed = nullptr;

}  // namespace

Platform& platform() {
  if (!installed) throw std::logic_error("no platform installed");
  return *installed;
}

void installPlatform(Platform* p) { installed = p; }

Platform::Platform(Backend& b) : backend(b), steering_(screen, keyboard, music, b) { backend.attach(screen, keyboard); }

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
  const auto echo = [&](const std::string& key) {
    for (char32_t c : decodeUtf8(key)) {
      if (!fontShows(c) || typed.size() >= kMaxEntryLength) continue;
      if (screen.column() > kTextColumns) screen.newLine();
      typed.push_back({c, screen.row(), screen.column(), screen.scrollCount()});
      const char32_t text[1] = {c};
      screen.print(std::u32string_view(text, 1), false);
    }
  };
  while (true) {
    std::string key;
    if (steering_.replaying()) {
      key = steering_.replayedLineKey();
    } else {
      if (keyboard.empty()) {
        backend.waitForKey();
        continue;
      }
      key = *keyboard.take();
      const RunSteering::LineKey what = steering_.lineKey(key, typed.empty());
      if (what.kind == RunSteering::LineKey::Kind::Ignore) continue;
      if (what.kind == RunSteering::LineKey::Kind::Answer) {
        for (char32_t c : decodeUtf8(what.answer)) {
          const std::string one = encodeUtf8(std::u32string(1, c));
          steering_.typed(one);
          echo(one);
        }
        steering_.answerShown();
        break;
      }
    }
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
    echo(key);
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
    steering_.lineWaitBegins(kPause[static_cast<int>(kind)]);
    const std::string typed = encodeUtf8(editLine());
    Entry entry = judgeEntry(typed, kind);
    steering_.lineEntered(typed, entry.verdict == EntryVerdict::Accepted);
    if (entry.verdict == EntryVerdict::Accepted) return entry;
    if (entry.verdict == EntryVerdict::Overflow) screen.print("Overflow", true);
    screen.print("Redo from start", true);
  }
}

std::int16_t Platform::inputInteger(std::string_view prompt) { return lineInput(prompt, EntryKind::Integer).integer; }
float Platform::inputNumber(std::string_view prompt) { return lineInput(prompt, EntryKind::Number).number; }
std::string Platform::inputText(std::string_view prompt) { return lineInput(prompt, EntryKind::Text).text; }

float Platform::clockSeconds() { return clockAt(backend.now()); }

}  // namespace orvelt
