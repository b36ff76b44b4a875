#pragma once
#include <algorithm>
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
  explicit ScriptedDialogs(std::vector<std::string> answers, bool keep_messages = true)
      : answers_(answers.begin(), answers.end()), keep_(keep_messages) {}
  std::optional<std::string> prompt(const std::string&, const std::string&) override {
    if (answers_.empty()) return std::nullopt;
    std::string a = answers_.front();
    answers_.pop_front();
    return a;
  }
  void message(const std::string& text) override {
    if (keep_) messages.push_back(text);
  }
  std::vector<std::string> messages;

 private:
  std::deque<std::string> answers_;
  bool keep_;
};

// Opening URLs in a headless run: kept, never opened.
class RecordingUrls : public UrlOpener {
 public:
  explicit RecordingUrls(bool keep_calls = true) : keep_(keep_calls) {}
  void open(const std::string& url) override {
    if (keep_) opened.push_back(url);
  }
  std::vector<std::string> opened;

 private:
  bool keep_;
};

// The social network's login and post service of our own. No social network's library exists
// here, so the login status is read from a list (the command line's --social): each poll takes
// the next answer, the last one repeats, and an empty list reads `idle_answer` for ever.
// Nothing is sent anywhere; tests make it keep the logins and Graph requests it was asked for.
class ScriptedSocial : public Social {
 public:
  explicit ScriptedSocial(std::vector<std::string> statuses, std::string idle_answer = "IDLE", bool keep_calls = true)
      : statuses_(std::move(statuses)), idle_(std::move(idle_answer)), keep_(keep_calls) {}
  void init() override { ++inits; }
  void login(const std::vector<std::string>& permissions) override {
    if (keep_) logins.push_back(permissions);
  }
  std::string status() override {
    if (statuses_.empty()) return idle_;
    std::string s = statuses_[std::min(next_, statuses_.size() - 1)];
    if (next_ < statuses_.size()) ++next_;
    return s;
  }
  void graph_request(const std::string& path, const std::string& method,
                     const std::vector<std::pair<std::string, std::string>>& fields) override {
    if (keep_) posts.push_back({path, method, fields});
  }
  struct Post {
    std::string path, method;
    std::vector<std::pair<std::string, std::string>> fields;
  };
  int inits = 0;
  std::vector<std::vector<std::string>> logins;
  std::vector<Post> posts;

 private:
  std::vector<std::string> statuses_;
  std::string idle_;
  bool keep_;
  size_t next_ = 0;
};

class StderrLog : public Log {
 public:
  void line(const std::string& text) override;
};

}  // namespace tavik
