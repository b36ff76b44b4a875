#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/types.h"

// The outside facilities the game runs on. Game code sees only these interfaces;
// the window, the headless run and the tests each plug in their own backends.
namespace tavik {

// Draws in screen pixels (840 x 600).
class Canvas {
 public:
  virtual ~Canvas() = default;
  // Whether this frame's picture is kept; a headless run draws only the frames it saves.
  virtual bool wants_frame(int64_t frame) { return frame >= 0; }
  virtual void begin_frame(double tilt_degrees) = 0;
  virtual void draw_image(ImageId image, int sub_image, double sx, double sy) = 0;
  virtual void draw_text(Font font, int colour, double sx, double sy, std::string_view text) = 0;
  virtual void end_frame(int64_t frame) = 0;
  virtual void set_layer_size(int /*w*/, int /*h*/) {}
};

class Audio {
 public:
  virtual ~Audio() = default;
  virtual void play(Sound s) = 0;
  virtual void loop(Sound s) = 0;  // a sound already looping is not started twice
  virtual void stop(Sound s) = 0;  // every voice of the sound
  virtual void stop_all() = 0;
};

class Ads {
 public:
  virtual ~Ads() = default;
  virtual void enable_banner(int x, int y, int index) = 0;
  virtual void preload_interstitial(const std::string& event) = 0;
  virtual void fire_interstitial(const std::string& event) = 0;
};

struct HttpReply {
  int request = 0;  // what post() returned
  int status = 0;   // HTTP status; 0 for a failed transfer
  std::string body;
};

class Http {
 public:
  virtual ~Http() = default;
  // Posts `url` with an empty body without waiting; returns a request number.
  virtual int post(const std::string& url) = 0;
  // Replies that arrived since the last call.
  virtual std::vector<HttpReply> take_replies() = 0;
};

// Whether a URL may leave the game: web pages (http, https) and store links (market) only.
inline bool url_may_open(std::string_view url) {
  size_t colon = url.find(':');
  if (colon == std::string_view::npos) return false;
  std::string scheme;
  for (char c : url.substr(0, colon)) scheme += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return scheme == "http" || scheme == "https" || scheme == "market";
}

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual void open(const std::string& url) = 0;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A modal text prompt; none when cancelled.
  virtual std::optional<std::string> prompt(const std::string& question, const std::string& default_value) = 0;
  virtual void message(const std::string& text) = 0;
};

// The social network's login and post service.
class Social {
 public:
  virtual ~Social() = default;
  virtual void init() = 0;
  virtual void login(const std::vector<std::string>& permissions) = 0;
  virtual std::string status() = 0;
  virtual void graph_request(const std::string& path, const std::string& method,
                             const std::vector<std::pair<std::string, std::string>>& fields) = 0;
};

class Log {
 public:
  virtual ~Log() = default;
  virtual void line(const std::string& text) = 0;
};

// Where the services of one run are found. Any of them may be null (nothing happens).
struct Services {
  Canvas* canvas = nullptr;
  Audio* audio = nullptr;
  Ads* ads = nullptr;
  Http* http = nullptr;
  UrlOpener* urls = nullptr;
  Dialogs* dialogs = nullptr;
  Social* social = nullptr;
  Log* log = nullptr;
  // The scoreboard's base address (scheme, host, optional port); empty: the build setting.
  std::string scoreboard_base;
};

}  // namespace tavik
