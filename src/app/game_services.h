#pragma once
#include <memory>
#include <string>

#include "app/options.h"
#include "model/services.h"
#include "platform/curl_http.h"
#include "platform/sdl_audio.h"
#include "platform/stand_ins.h"

namespace tavik {

class Display;

// The outside services of one run. A window plays sound, opens URLs with the desktop's opener
// and asks in a dialog; a headless run records sound and URLs and answers from the command line.
// Both talk HTTP to the configured scoreboard.
class GameServices {
 public:
  // 0, or 2 after a one-line message (a bad scoreboard address in the environment).
  int open(const Options& o, Display& display, const SoundBank& sounds);
  Services services();
  // Whether the window was closed while a dialog was open.
  bool quit_requested() const;
  // Takes in the sounds rendered since the last frame (a window only).
  void poll_sound() {
    if (mixer_) mixer_->poll();
  }

 private:
  RecordingAudio silent_{false};
  std::unique_ptr<MixerAudio> mixer_;
  StandInAds ads_{false};
  std::unique_ptr<Dialogs> dialogs_;
  std::unique_ptr<UrlOpener> urls_;
  std::unique_ptr<CurlHttp> http_;
  std::unique_ptr<ScriptedSocial> social_;
  StderrLog log_;
  std::string scoreboard_;
  bool window_ = false;
};

}  // namespace tavik
