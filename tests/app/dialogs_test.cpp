// The headless text prompt: scripted answers in order, and what the trace says of each call.
#include <gtest/gtest.h>

#include "app/options.h"
#include "platform/stand_ins.h"
#include "tests/model/fixture.h"

namespace tavik::test {
namespace {

using K = Kind;

// Keeps trace lines in memory. The body is pasted straight after the frame number, so it has to
// bring its own leading comma.
struct LineTrace : Trace {
  std::vector<std::string> lines;
  void write(int64_t frame, std::string_view body) override {
    lines.push_back("{\"f\":" + std::to_string(frame) + std::string(body) + "}");
  }
};

struct Prompts : Fixture {
  static void ask(World& w, Entity&) {
    // The step handler runs on every frame; this guard limits the calls to the one frame that the
    // expected trace lines name.
    if (w.frame_number() != 2) return;
    // Three questions meet two scripted answers, so the third comes back without a value. The
    // marker keeps that apart from an empty answer.
    for (int i = 0; i < 3; ++i) log().add(w.prompt("Your name?", "Tavik").value_or("<cancelled>"));
    w.message("Saved \"you\"");
  }
};

TEST_F(Prompts, AnEmptyAnswerIsAnAnswerRunningOutCancelsAndEachCallIsTracedInItsFrame) {
  reg.edit(K::monkey).on_step = ask;
  ScriptedDialogs dialogs({"", "Mo"});
  Services s;
  s.dialogs = &dialogs;
  world = std::make_unique<World>(reg, rooms, s);
  LineTrace trace;
  world->trace = &trace;
  world->start(Room::room0);
  world->spawn(K::monkey, 0, 0);
  // Runs one frame beyond the prompts, so a repeated call would show up as extra lines.
  frames(3);
  EXPECT_EQ(log().lines, (std::vector<std::string>{"", "Mo", "<cancelled>"}));
  EXPECT_EQ(dialogs.messages, (std::vector<std::string>{"Saved \"you\""}));
  std::vector<std::string> events;
  for (auto& l : trace.lines)
    if (l.find("\"ev\":\"prompt\"") != std::string::npos || l.find("\"ev\":\"message\"") != std::string::npos)
      events.push_back(l);
  // An empty answer is traced as "" and a cancelled prompt as a bare null, so the two stay
  // distinct in the trace.
  EXPECT_EQ(events, (std::vector<std::string>{
                        R"({"f":2,"ev":"prompt","question":"Your name?","default":"Tavik","answer":""})",
                        R"({"f":2,"ev":"prompt","question":"Your name?","default":"Tavik","answer":"Mo"})",
                        R"({"f":2,"ev":"prompt","question":"Your name?","default":"Tavik","answer":null})",
                        R"({"f":2,"ev":"message","text":"Saved \"you\""})"}));
}

// An empty argument still counts as the option's value, and a repeated option appends in order.
TEST(Answers, AnEmptyAnswerOnTheCommandLineIsKept) {
  Options o;
  std::string error;
  ASSERT_TRUE(parse_options({"--answer", "", "--answer", "Mo"}, o, error)) << error;
  EXPECT_EQ(o.answers, (std::vector<std::string>{"", "Mo"}));
}

}  // namespace
}  // namespace tavik::test
