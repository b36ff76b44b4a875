#include "app/game_services.h"

#include <cstdio>
#include <cstdlib>

#include "app/display.h"
#include "model/build_settings.h"
#include "model/links.h"
#include "platform/sdl_dialogs.h"
#include "platform/url_opener.h"

namespace tavik {

int GameServices::open(const Options& o, Display& display, const SoundBank& sounds) {
  window_ = !o.headless;
  // The scoreboard: the command line, else the environment, else the build setting.
  scoreboard_ = build::scoreboard_base;
  if (const char* env = std::getenv("TAVIK_SCOREBOARD"); env && *env) {
    if (!valid_base_address(env)) {
      std::fprintf(stderr,
                   "tavik-run: TAVIK_SCOREBOARD needs http:// or https://, a host and an optional port, not '%s'\n",
                   env);
      return 2;
    }
    scoreboard_ = env;
  }
  if (!o.scoreboard.empty()) scoreboard_ = o.scoreboard;

  http_ = std::make_unique<CurlHttp>();
  if (window_) {
    mixer_ = std::make_unique<MixerAudio>(sounds);
    if (!mixer_->ok())
      std::fprintf(stderr, "tavik-run: no sound device (%s): the game plays without sound\n",
                   mixer_->why_not().empty() ? "none found" : mixer_->why_not().c_str());
    dialogs_ = std::make_unique<SdlDialogs>(display.window(), display.renderer(), display.canvas());
    urls_ = std::make_unique<DesktopUrlOpener>();
  } else {
    dialogs_ = std::make_unique<ScriptedDialogs>(o.answers, false);
    urls_ = std::make_unique<RecordingUrls>(false);
  }
  // Without a social network's library no account can log in: a window's polls read DENIED,
  // so a share asks for a login once and ends without a post. Headless polls read IDLE.
  social_ = std::make_unique<ScriptedSocial>(o.social, window_ ? "DENIED" : "IDLE", false);
  return 0;
}

Services GameServices::services() {
  Services s;
  s.audio = (mixer_ && mixer_->ok()) ? static_cast<Audio*>(mixer_.get()) : &silent_;
  s.ads = &ads_;
  s.http = http_.get();
  s.urls = urls_.get();
  s.dialogs = dialogs_.get();
  s.social = social_.get();
  s.log = &log_;
  s.scoreboard_base = scoreboard_;
  return s;
}

bool GameServices::quit_requested() const {
  return window_ && dialogs_ && static_cast<const SdlDialogs*>(dialogs_.get())->quit_requested();
}

}  // namespace tavik
