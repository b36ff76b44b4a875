// The scoreboard's kinds: submitting under a typed name, the board button's two listing requests,
// every listing entity reading every reply, the short list and the full board.
#include "tests/online/online_world.h"

namespace tavik::test {
namespace {

using K = Kind;

const std::string listing_url = "http://127.0.0.1:9/handle_score.php?tagid=hokbeqwai27d&getscore=10";
const std::string two_rows =
    R"({"board":"hokbeqwai27d","rows":[{"player":"Ann B","score":412},{"player":"Bo","score":0}]})";

struct Scoreboard : OnlineWorld {};

TEST_F(Scoreboard, ASubmitSendsTheTypedNameAndConfirmsOnlyWhenTheServiceTookIt) {
  struct Case {
    Kind button;
    const char* default_name;
    const char* confirmation;
    std::vector<std::string> answers;
    int reply_status;  // 0: the transfer failed
    std::string url;
    bool confirmed;
  };
  const std::string base = "http://127.0.0.1:9/handle_score.php?tagid=hokbeqwai27d&player=";
  // An empty typed name and a cancelled prompt are different. {""} sends the request with an empty
  // player, while {} has no answer to give and sends nothing.
  const Case cases[] = {
      {K::submitscore, "player", "Distance_updated!", {"Ann B"}, 200, base + "Ann%20B&score=345", true},
      {K::updatescore, "Player", "score_updated!", {"a&score=9"}, 200, base + "a%26score%3D9&score=345", true},
      {K::submitscore, "player", "Distance_updated!", {""}, 500, base + "&score=345", false},
      {K::submitscore, "player", "Distance_updated!", {"Cy"}, 0, base + "Cy&score=345", false},
      {K::submitscore, "player", "Distance_updated!", {}, 0, "", false},  // cancelled: nothing sent
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(kind_name(c.button) + std::string(" ") + (c.answers.empty() ? "(cancelled)" : c.answers[0]));
    // The answers come before open(), which copies the dialogs pointer into the world's services;
    // a later call would destroy the object that the world still points to.
    answers(c.answers);
    // HandHttp numbers a request by the length of this list, so clearing it makes each case's
    // submit request 1 again, the number answered below.
    http.urls.clear();
    trace.lines.clear();
    open();
    // The distance in mts is what gets sent, for both buttons: 345 is the score in every expected
    // URL.
    w().state.mts = 345;
    Entity* button = w().spawn(c.button, 46, 570);
    frame("down", button->x + 5, button->y + 5);
    auto prompts = trace.with("\"ev\":\"prompt\"");
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_NE(prompts[0].find("\"question\":\"what is your playername?\",\"default\":\"" + std::string(c.default_name) +
                              "\""),
              std::string::npos)
        << prompts[0];
    if (c.url.empty()) {
      EXPECT_TRUE(http.urls.empty());
      continue;
    }
    EXPECT_EQ(w().state.playername, c.answers[0]);
    ASSERT_EQ(http.urls.size(), 1u);
    EXPECT_EQ(http.urls[0], c.url);
    frame_with_replies("up");
    EXPECT_TRUE(trace.with("\"ev\":\"message\"").empty()) << "no box before the reply";
    // Both replies arrive in the same frame, and number 7 was never posted. One box in the
    // confirmed cases, and none in the failed ones, shows that the button waits for its own
    // request number.
    http.answer(7, 200);  // another request's reply confirms nothing
    http.answer(1, c.reply_status, c.reply_status ? R"({"submitted":{}})" : "");
    frame_with_replies();
    auto boxes = trace.with("\"ev\":\"message\"");
    ASSERT_EQ(boxes.size(), c.confirmed ? 1u : 0u);
    if (c.confirmed) {
      EXPECT_NE(boxes[0].find(c.confirmation), std::string::npos);
    }
  }
}

TEST_F(Scoreboard, ABoardTapSendsTwoListingsTwoFramesApartAndEveryListingReadsEveryReply) {
  open();
  w().spawn(K::oops, 0, 0);  // places the board button at (180,540)
  w().spawn(K::getscore, 500, 500);
  ASSERT_EQ(awake(K::highscore_button), 1);
  frame("down", 200, 560);
  // The first listing goes out in the frame of the press. The release frame adds none, the frame
  // after it sends the second, and ten more frames send nothing further.
  ASSERT_EQ(http.urls.size(), 1u);
  EXPECT_EQ(http.urls[0], listing_url);
  EXPECT_EQ(awake(K::leaderboard), 1);
  EXPECT_EQ(w().state.scoreshow, 0);
  frame("up", 200, 560);
  EXPECT_EQ(http.urls.size(), 1u);
  frame();
  ASSERT_EQ(http.urls.size(), 2u);
  EXPECT_EQ(http.urls[1], listing_url);
  frames(10);
  EXPECT_EQ(http.urls.size(), 2u);

  // Before any reply no row shows. A submit's reply and an error page change nothing.
  http.answer(1, 200, R"({"board":"hokbeqwai27d","submitted":{"player":"x","score":5}})");
  http.answer(2, 500, "<html>oops</html>");
  frame_with_replies();
  // The short list prints its names at x 90, so no text at that x means no row is shown.
  for (const std::string& p : printed()) EXPECT_EQ(p.find("@90,"), std::string::npos) << p;

  http.answer(2, 200, two_rows);
  frame_with_replies();
  auto shown = printed();
  auto has = [&](const std::string& s) { return std::find(shown.begin(), shown.end(), s) != shown.end(); };
  // Rows are 60 apart, the first at y 160 and the second at y 220. A listing entity prints its
  // first name 90 left of and 380 above its own position: the getscore at (500,500) gives
  // (410,120), and the full board's (-90,-380) is the same offset from (0,0).
  EXPECT_TRUE(has("Ann B@90,160")) << "short list";
  EXPECT_TRUE(has("412@300,160"));
  EXPECT_TRUE(has("Bo@90,220"));
  EXPECT_FALSE(has("0@300,220")) << "a score of 0 shows its name alone";
  EXPECT_TRUE(has("Ann B@-90,-380")) << "the full board's own rows";
  EXPECT_TRUE(has("Ann B@410,120")) << "the room's list";
  EXPECT_TRUE(has("412@620,120"));
}

TEST_F(Scoreboard, ClosingTheFullBoardHidesTheShortListUntilTheNextOpening) {
  open();
  w().spawn(K::oops, 0, 0);
  frame("down", 200, 560);  // opens one board
  frame("up", 200, 560);
  // The board button still takes presses under an open board, so the same spot opens a second one.
  frame("down", 200, 560);  // and one more over it
  frame("up", 200, 560);
  ASSERT_EQ(awake(K::leaderboard), 2);
  http.answer(1, 200, two_rows);
  frame_with_replies();
  frame("down", 470, 30);  // the close area removes both
  EXPECT_EQ(awake(K::leaderboard), 0);
  // scoreshow at 1 hides the short list and 0 lets it show. Closing sets it to 1, so the rows stay
  // hidden although they have been read.
  EXPECT_EQ(w().state.scoreshow, 1);
  frame("up", 470, 30);
  for (const std::string& p : printed()) EXPECT_EQ(p.find("Ann B"), std::string::npos) << p;

  // Reopening shows the rows the board button read last, before any new reply.
  frame("down", 200, 560);
  frame("up", 200, 560);
  // printed() tells only what the last drawn frame held, so it is read before the next press draws
  // another.
  auto shown = printed();
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Ann B@90,160"), shown.end());
  // A press beside the close area leaves the board open.
  frame("down", 520, 30);
  EXPECT_EQ(awake(K::leaderboard), 1);
}

TEST_F(Scoreboard, FrozenListingEntitiesReadNoReply) {
  open();
  w().spawn(K::getscore, 500, 500);
  // Taking the replies empties the queue, so a listing that arrives during the freeze is not
  // offered again after waking. The frame after wake_all gives the entity its chance to draw rows,
  // and none appear.
  w().freeze_all();
  http.answer(1, 200, two_rows);
  frame_with_replies();
  w().wake_all();
  frame();
  for (const std::string& p : printed()) EXPECT_EQ(p.find("Ann B"), std::string::npos) << p;
}

}  // namespace
}  // namespace tavik::test
