#pragma once
// The online kinds in a room of the test's making, with every outside service recorded: HTTP
// answered by hand, prompts answered from a list, URLs kept, the social layer scripted, and the
// trace kept line by line.
#include <deque>
#include <string>
#include <vector>

#include "model/trace.h"
#include "tests/runner/run_world.h"

namespace tavik::test {

// HTTP whose replies the test hands over itself.
class HandHttp : public Http {
 public:
  int post(const std::string& url) override {
    urls.push_back(url);
    return static_cast<int>(urls.size());
  }
  std::vector<HttpReply> take_replies() override {
    std::vector<HttpReply> out(ready.begin(), ready.end());
    ready.clear();
    return out;
  }
  void answer(int request, int status, std::string body = "") { ready.push_back({request, status, std::move(body)}); }
  std::vector<std::string> urls;
  std::deque<HttpReply> ready;
};

class KeptTrace : public Trace {
 public:
  void write(int64_t frame, std::string_view body) override {
    lines.push_back("{\"f\":" + std::to_string(frame) + std::string(body) + "}");
  }
  std::vector<std::string> with(const std::string& part) const {
    std::vector<std::string> out;
    for (auto& l : lines)
      if (l.find(part) != std::string::npos) out.push_back(l);
    return out;
  }
  std::vector<std::string> lines;
};

class KeptLog : public Log {
 public:
  void line(const std::string& text) override { lines.push_back(text); }
  std::vector<std::string> lines;
};

struct OnlineWorld : RunWorld {
  ImageBank images;
  HandHttp http;
  RecordingUrls urls;
  KeptLog log;
  KeptTrace trace;
  std::unique_ptr<ScriptedDialogs> dialogs;
  std::unique_ptr<ScriptedSocial> social;

  OnlineWorld() {
    std::string error;
    EXPECT_TRUE(images.load_folder(TAVIK_SOURCE_DIR "/assets/images", error)) << error;
    answers({});
    statuses({});
  }
  void answers(std::vector<std::string> a) { dialogs = std::make_unique<ScriptedDialogs>(std::move(a)); }
  void statuses(std::vector<std::string> s) { social = std::make_unique<ScriptedSocial>(std::move(s)); }

  World& open(std::vector<Placement> placed = {}, Room room = Room::room0) {
    rooms[static_cast<size_t>(room)].placed = std::move(placed);
    Services s;
    s.audio = &audio;
    s.ads = &ads;
    s.canvas = &canvas;
    s.http = &http;
    s.urls = &urls;
    s.dialogs = dialogs.get();
    s.social = social.get();
    s.log = &log;
    s.scoreboard_base = "http://127.0.0.1:9";
    canvas.view_left = rooms[static_cast<size_t>(room)].view_left;
    world = std::make_unique<World>(reg, rooms, s, &images);
    world->trace = &trace;
    world->start(room);
    return *world;
  }
  // One frame, with the replies that came since handed over first, as the game loop does.
  void frame_with_replies(const char* touch = "none", double x = 0, double y = 0) {
    world->deliver_replies();
    frame(touch, x, y);
  }
  // The texts printed in the last frame drawn, as "text@x,y".
  std::vector<std::string> printed() const {
    std::vector<std::string> out;
    for (auto& t : canvas.texts)
      out.push_back(t.text + "@" + std::to_string(int(t.x)) + "," + std::to_string(int(t.y)));
    return out;
  }
};

}  // namespace tavik::test
