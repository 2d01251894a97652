#include "platform/web/web_backend.h"

#include <emscripten.h>

#include <cmath>
#include <string>

#include "platform/keyboard.h"
#include "platform/screen.h"

// The calls into the page (web_page.js). Only the sleep yields: it is the one place where the
// program's stack is put aside while the browser runs.
EM_JS(void, orvelt_page_set_title, (const char* title), { Module.orvelt.setTitle(UTF8ToString(title)); });
EM_JS(double, orvelt_page_time_of_day_millis, (), { return Module.orvelt.timeOfDayMillis(); });
EM_JS(void, orvelt_page_present, (const std::uint8_t* rgba), { Module.orvelt.present(rgba); });
EM_JS(int, orvelt_page_next_key, (char* buffer, int capacity), { return Module.orvelt.nextKey(buffer, capacity); });
EM_ASYNC_JS(void, orvelt_page_sleep, (double millis, int wakeOnKey), {
  await Module.orvelt.sleep(millis, wakeOnKey);
});
EM_JS(void, orvelt_page_play, (const char* music, const double* tones, int count), {
  Module.orvelt.play(UTF8ToString(music), HEAPF64.subarray(tones >> 3, (tones >> 3) + 3 * count));
});
EM_JS(void, orvelt_page_pause, (const char* kind), { Module.orvelt.notePause(UTF8ToString(kind)); });
EM_JS(void, orvelt_page_ended, (const char* failure), { Module.orvelt.ended(UTF8ToString(failure)); });

namespace orvelt {

namespace {

// What the page hands over for one key event (the same codes as in web_page.js).
enum PageKey { kNoKey = 0, kPressOnly = 1, kText = 2, kScanCode = 3 };
constexpr int kKeyBufferSize = 16;

}  // namespace

WebBackend::WebBackend(std::string_view title)
    : startOfDay_(std::llround(orvelt_page_time_of_day_millis() * 1000)),
      startedMillis_(emscripten_get_now()),
      rgba_(static_cast<std::size_t>(kScreenWidth) * kScreenHeight * 4) {
  orvelt_page_set_title(std::string(title).c_str());
}

void WebBackend::attach(Screen& screen, Keyboard& keyboard) {
  screen_ = &screen;
  keyboard_ = &keyboard;
}

std::int64_t WebBackend::now() {
  return startOfDay_ + std::llround((emscripten_get_now() - startedMillis_) * 1000);
}

void WebBackend::present(bool force) {
  if (!screen_ || (!force && screen_->version() == presentedVersion_)) return;
  presentedVersion_ = screen_->version();
  const Pixels& pixels = screen_->pixels();
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const std::uint32_t rgb = kPalette[pixels[i]];
    rgba_[4 * i] = static_cast<std::uint8_t>(rgb >> 16);
    rgba_[4 * i + 1] = static_cast<std::uint8_t>(rgb >> 8);
    rgba_[4 * i + 2] = static_cast<std::uint8_t>(rgb);
    rgba_[4 * i + 3] = 255;
  }
  orvelt_page_present(rgba_.data());
}

bool WebBackend::drainKeys() {
  bool pressed = false;
  char buffer[kKeyBufferSize];
  while (true) {
    const int kind = orvelt_page_next_key(buffer, kKeyBufferSize);
    if (kind == kNoKey) return pressed;
    pressed = true;
    if (kind == kText) keyboard_->press(buffer);
    else if (kind == kScanCode) keyboard_->press(keys::scanCode(static_cast<std::uint8_t>(buffer[0])));
    else keyboard_->notePress();  // Shift and the other keys without a character
  }
}

void WebBackend::waitUntil(std::int64_t micros) {
  present(false);
  while (true) {
    drainKeys();
    const std::int64_t left = micros - now();
    if (left <= 0) return;
    // Round up, so that the loop sleeps to the moment instead of spinning on its last millisecond.
    orvelt_page_sleep(static_cast<double>((left + 999) / 1000), 0);
  }
}

void WebBackend::waitForKey() {
  present(false);
  while (!drainKeys()) orvelt_page_sleep(-1, 1);
}

void WebBackend::pollKeys() { drainKeys(); }

void WebBackend::play(std::string_view music, const std::vector<Tone>& tones) {
  std::vector<double> flat;
  flat.reserve(3 * tones.size());
  for (const Tone& t : tones) {
    flat.push_back(t.frequency);
    flat.push_back(t.soundSeconds);
    flat.push_back(t.totalSeconds);
  }
  orvelt_page_play(std::string(music).c_str(), flat.data(), static_cast<int>(tones.size()));
  // The page may have no sound (not started yet, or none at all): the wait is the same.
  waitUntil(now() + std::llround(totalSeconds(tones) * 1e6));
}

void WebBackend::pauseBegins(PauseKind kind) {
  static constexpr const char* kNames[] = {"space", "int", "number", "text"};
  // The screen as the user sees it when the program starts to wait.
  present(true);
  orvelt_page_pause(kNames[static_cast<int>(kind)]);
}

void WebBackend::programEnded(std::string_view failure) { orvelt_page_ended(std::string(failure).c_str()); }

}  // namespace orvelt
