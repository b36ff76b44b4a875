#pragma once
#include <deque>
#include <string>
#include <vector>

#include "model/services.h"

// The game's own layers for services that have no library on this machine, and the recorders
// of a headless run. They show nothing. Tests make them keep what they were asked; the game
// makes them keep nothing (the world writes every call to the trace itself), so a long run's
// memory stays flat.
namespace tavik {

// The advertising service: a banner and interstitials by event name. No network of ads
// exists here, so the calls are kept and nothing is shown.
class StandInAds : public Ads {
 public:
  struct Call {
    std::string op;
    std::vector<std::string> args;
  };
  explicit StandInAds(bool keep_calls = true) : keep_(keep_calls) {}
  void enable_banner(int x, int y, int index) override {
    if (keep_) calls.push_back({"enable_banner", {std::to_string(x), std::to_string(y), std::to_string(index)}});
  }
  void preload_interstitial(const std::string& event) override {
    if (keep_) calls.push_back({"preload", {event}});
  }
  void fire_interstitial(const std::string& event) override {
    if (keep_) calls.push_back({"fire", {event}});
  }
  std::vector<Call> calls;

 private:
  bool keep_;
};

// Sound calls of a headless run: nothing plays.
class RecordingAudio : public Audio {
 public:
  explicit RecordingAudio(bool keep_calls = true) : keep_(keep_calls) {}
  void play(Sound s) override { keep("play " + std::string(sound_name(s))); }
  void loop(Sound s) override { keep("loop " + std::string(sound_name(s))); }
  void stop(Sound s) override { keep("stop " + std::string(sound_name(s))); }
  void stop_all() override { keep("stop_all"); }
  std::vector<std::string> calls;

 private:
  void keep(std::string call) {
    if (keep_) calls.push_back(std::move(call));
  }
  bool keep_;
};

// The modal prompt answered from a list (the command line's --answer), cancelled when it runs out.
class ScriptedDialogs : public Dialogs {
 public:
  explicit ScriptedDialogs(std::vector<std::string> answers) : answers_(answers.begin(), answers.end()) {}
  std::optional<std::string> prompt(const std::string&, const std::string&) override {
    if (answers_.empty()) return std::nullopt;
    std::string a = answers_.front();
    answers_.pop_front();
    return a;
  }
  void message(const std::string& text) override { messages.push_back(text); }
  std::vector<std::string> messages;

 private:
  std::deque<std::string> answers_;
};

// Opening URLs in a headless run: kept, never opened.
class RecordingUrls : public UrlOpener {
 public:
  void open(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> opened;
};

class StderrLog : public Log {
 public:
  void line(const std::string& text) override;
};

}  // namespace tavik
