#pragma once
// The real window, keyboard and tone generator, through SDL2.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/live_trace.h"
#include "platform/user_message.h"

namespace orvelt {

class SdlBackend : public Backend {
 public:
  struct Settings {
    std::string title = "ORVELT";
    bool fullscreen = false;
    int scale = 0;  // 0: the largest whole factor that fits the desktop
    bool mute = false;
    bool sharp = false;  // full screen keeps whole factors, however small the picture stays
    LiveTrace* trace = nullptr;  // the cues and pauses as they happen, if not null
    std::function<void(const UserMessage&)> tell;  // a note for the user while the program runs
    // The window's title for where the lesson stands (none: `title` throughout).
    std::function<std::string(const Whereabouts&)> titleOf;
  };

  // Opens the window (and the audio device, if there is one); throws MessageError
  // (CannotOpenWindow or NoDisplay, which mention --headless) when there is no display, and
  // WindowDidNotOpen when there is one but the window cannot be made.
  explicit SdlBackend(const Settings& settings);
  ~SdlBackend() override;

  // The whole factor the window opened at: the one asked for, or the largest that fits if less.
  int windowScale() const;

  void attach(Screen& screen, Keyboard& keyboard) override;
  std::int64_t now() override;
  void waitUntil(std::int64_t micros) override;
  void waitForKey() override;
  void pollKeys() override;
  void play(std::string_view music, const std::vector<Tone>& tones) override;
  void pauseBegins(PauseKind kind) override;
  void frameDelayEnded() override;
  void frameDelaySkipped() override { frameDelayEnded(); }
  void blanked(bool on) override;
  void whereabouts(const Whereabouts& where) override;
  void waitShownAgain() override;
  // Writes the closing line of the trace, "end <how>".
  void finish(std::string_view how);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace orvelt
