// Sharing and promotion: the tweet pages, the social post's login machine, the rate button and
// the promo tiles.
#include "model/build_settings.h"
#include "model/links.h"
#include "tests/online/online_world.h"

namespace tavik::test {
namespace {

using K = Kind;

struct Sharing : OnlineWorld {
  // The addresses are cut out of the trace lines, in the order they were opened. The 7 skips the
  // characters of "url":" and the value runs to the next quote.
  std::vector<std::string> opened() const {
    std::vector<std::string> out;
    for (auto& l : trace.with("\"ev\":\"open_url\"")) {
      size_t a = l.find("\"url\":\"") + 7;
      out.push_back(l.substr(a, l.find('"', a) - a));
    }
    return out;
  }
  std::string store_page() const {
    return url_percent_encoder(std::string(build::store_site) + "/store/apps/details?id=" + build::game_package +
                               "&hl=en");
  }
  // The sentence must come already encoded, while the referrer is encoded here. Both "text"
  // parameters belong to the expected page, in this order.
  std::string tweet(const std::string& referrer, const std::string& sentence) const {
    return std::string(build::tweet_site) + "/intent/tweet?original_referer=" + url_percent_encoder(referrer) +
           "&text=" + sentence + "&text=Get%20this%20app%20%40%20&url=" + store_page();
  }
};

TEST_F(Sharing, EveryTweetCarriesTheBananasOfItsScreensCreation) {
  open();
  // Each screen takes the score when it is created, so 250 has to be set before the three spawns.
  // The 999 set afterwards must appear in none of the tweets.
  w().state.score = 250;
  w().spawn(K::oops, 0, 0);
  w().spawn(K::twitter, 600, 200);
  w().spawn(K::tweet, 512, 410);
  w().state.score = 999;  // a promo tile's pay, say, after the screens opened
  tap(450, 530);          // the game-over screen's tweet button
  tap(620, 220);
  tap(530, 430);
  ASSERT_EQ(opened().size(), 3u);
  EXPECT_EQ(opened()[0], tweet(build::share_referrer,
                               "Hi%20Friends%20i%20played%20Tavin%20run%20game%20and%20my%20score%20is%20%3A250"));
  // The three buttons differ in more than place: each has its own wording of the sentence, and
  // this one names the maker's address as referrer where the other two use the share referrer.
  EXPECT_EQ(opened()[1], tweet(build::maker_address,
                               "Hi%20Friends%20i%20played%20Tavik%20Run%20game%20and%20my%20score%20is%20%3A250"));
  EXPECT_EQ(opened()[2],
            tweet(build::share_referrer, "Hi%20Friends%20i%20played%20vospen%20game%20and%20my%20score%20is%20%3A250"));
}

TEST_F(Sharing, TheTweetButtonInsideTheShareAreaTweetsWithoutPosting) {
  open();
  w().spawn(K::oops, 0, 0);
  // This point lies in the areas of both buttons, and the tweet button has to win: one page opens
  // and no login machine is created.
  tap(450, 530);
  EXPECT_EQ(opened().size(), 1u);
  EXPECT_EQ(awake(K::facebook_share), 0);
  tap(350, 530);  // the share button beside it
  EXPECT_EQ(opened().size(), 1u);
  ASSERT_EQ(awake(K::facebook_share), 1);
  EXPECT_EQ(w().first_of(K::facebook_share)->x, 0);
}

TEST_F(Sharing, TheLoginMachinePostsOnlyOnceLoggedIn) {
  struct Case {
    std::vector<std::string> statuses;
    int frames;
    std::vector<std::string> lines;  // the debug lines, in order
    int logins;
    bool posted;
    bool machine_left;
  };
  const std::string s = "facebook status: ";
  // Each poll takes the next status. AUTHORISED posts at once and IDLE asks for a login, then
  // polls again. WAITING polls again without asking. A first DENIED asks for a login, and a second
  // one ends the machine without a post. FAILED asks once and never polls again: even after 200
  // frames the AUTHORISED behind it is unread and the machine is still there.
  const Case cases[] = {
      {{"AUTHORISED"}, 5, {s + "AUTHORISED"}, 0, true, false},
      {{"IDLE", "AUTHORISED"}, 40, {s + "IDLE", s + "AUTHORISED"}, 1, true, false},
      {{"DENIED", "DENIED"}, 40, {s + "DENIED", s + "DENIED"}, 1, false, false},
      {{"FAILED", "AUTHORISED"}, 200, {s + "FAILED"}, 1, false, true},
      {{"WAITING", "AUTHORISED"}, 40, {s + "WAITING", s + "AUTHORISED"}, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.statuses[0]);
    // The statuses are set before open(), which hands the world a pointer to the scripted layer.
    // The new object also starts with no logins and no posts, so the counts below belong to this
    // case alone.
    statuses(c.statuses);
    trace.lines.clear();
    log.lines.clear();
    open();
    w().state.Auth = 1;  // left over from an earlier machine: the new one starts afresh
    w().spawn(K::facebook_button, 380, 380);
    tap(400, 400);
    EXPECT_EQ(w().first_of(K::facebook_button)->x, 380) << "below its limit it does not slide";
    frames(c.frames);
    EXPECT_EQ(log.lines, c.lines);
    EXPECT_EQ(static_cast<int>(social->logins.size()), c.logins);
    for (auto& l : social->logins) EXPECT_EQ(l, std::vector<std::string>{"publish_stream"});
    EXPECT_EQ(awake(K::facebook_share), c.machine_left ? 1 : 0);
    // This stops the test on a wrong count, because the first post is indexed just below.
    ASSERT_EQ(social->posts.size(), c.posted ? 1u : 0u);
    if (!c.posted) continue;
    const ScriptedSocial::Post& p = social->posts[0];
    EXPECT_EQ(p.path, "me/feed");
    EXPECT_EQ(p.method, "POST");
    const std::vector<std::pair<std::string, std::string>> fields = {
        {"picture", build::post_picture},
        {"link", store_web_page(build::game_package, true)},
        {"name", "Tavik Run"},
        {"caption", build::maker_domain},
        {"description", "Tavik Run,fun game"}};
    // The fields are compared as a list of pairs, so their order is checked as well as their
    // values.
    EXPECT_EQ(p.fields, fields);
    auto graph = trace.with("\"op\":\"graph\"");
    ASSERT_EQ(graph.size(), 1u);
    EXPECT_NE(graph[0].find("\"path\":\"me/feed\",\"method\":\"POST\",\"fields\":[[\"picture\","), std::string::npos)
        << graph[0];
  }
}

TEST_F(Sharing, TwoMachinesShareTheirFlagsAndAMachineLeftWithItsRoomPostsNothing) {
  statuses({"IDLE", "IDLE", "AUTHORISED"});
  open();
  w().spawn(K::facebook_share, 0, 0);
  frame();  // its first poll: IDLE, a login is asked for
  EXPECT_EQ(w().state.AskedForLogin, 1);
  // The login flags live in the world's state and not in each machine, so creating the second one
  // takes AskedForLogin from 1 back to 0 for both.
  w().spawn(K::facebook_share, 0, 0);  // a second tap sets both flags to 0 under the first
  EXPECT_EQ(w().state.AskedForLogin, 0);
  frames(40);
  EXPECT_EQ(social->posts.size(), 2u) << "each machine posts once logged in";
  EXPECT_EQ(awake(K::facebook_share), 0);

  // A fresh scripted layer drops the two posts counted above, so an empty list at the end speaks
  // for this room alone.
  statuses({"IDLE"});
  open();
  w().spawn(K::facebook_share, 0, 0);
  frame();
  w().go_to_room(Room::room0);
  frames(2);
  EXPECT_TRUE(social->posts.empty());
}

TEST_F(Sharing, APromoTilePaysOnEveryOtherTapAndOpensItsApp) {
  open();
  w().state.score = 0;
  Entity* tile = w().spawn(K::harrowvint, -140, 254);
  const ImageId first = w().default_image(K::harrowvint), second = w().image("harrowvint_on");
  // If both pictures were the same, the sprite checks below could not tell the two states apart.
  ASSERT_NE(first, second);
  const std::string app = build::zandorix_package;
  // The tile's state switches with each complete tap. At 0 a tap pays 20 and opens the market
  // link; at 1 it pays nothing and opens the web store page. Three taps therefore bring the score
  // to 20, 20 and 40.
  tap(-100, 280);
  EXPECT_EQ(w().state.score, 20);
  EXPECT_EQ(w().state.harrowv, 1);
  EXPECT_EQ(tile->sprite, second);
  tap(-100, 280);
  EXPECT_EQ(w().state.score, 20);
  EXPECT_EQ(w().state.harrowv, 0);
  EXPECT_EQ(tile->sprite, first);
  tap(-100, 280);
  EXPECT_EQ(w().state.score, 40);
  EXPECT_EQ(opened(), (std::vector<std::string>{"market://details?id=" + app,
                                                std::string(build::store_site) + "/store/apps/details?id=" + app,
                                                "market://details?id=" + app}));
  // A press whose release comes off the tile leaves the state, so the next press pays again.
  w().state.harrowv = 0;
  // The pay comes with the press and the change of state with a release on the tile. Here the
  // release lands at (300,100), so the score goes from 40 to 60 while the state stays 0.
  frame("down", -100, 280);
  frame("up", 300, 100);
  EXPECT_EQ(w().state.harrowv, 0);
  EXPECT_EQ(w().state.score, 60);
  // Each tile has its own state; one spawned at state 1 shows its second picture at once.
  w().state.lumbr = 1;
  Entity* other = w().spawn(K::lumbrisk, -140, 430);
  frame();
  EXPECT_EQ(other->sprite, w().image("lumbrisk_on"));
  EXPECT_EQ(w().state.harrowv, 0);
}

TEST_F(Sharing, TheRateButtonSlidesInAndOpensTheGamesStorePage) {
  open({}, Room::menu);
  Entity* star = w().spawn(K::star, 900, 20);
  // The button covers 192 pixels, from 900 to 708, within these 12 frames. The three frames after
  // that show that it stops there instead of sliding on.
  frames(12);
  EXPECT_EQ(star->x, 708);
  frames(3);
  EXPECT_EQ(star->x, 708);
  // The tap aims at the resting place, 22 right of 708 and 20 below the button's y of 20, so it
  // has to follow the slide.
  tap(730, 40);
  EXPECT_EQ(opened(), std::vector<std::string>{"market://details?id=" + std::string(build::game_package)});
  // Only web pages and store links leave the game.
  w().open_url("file:///etc/passwd");
  // The one address counted is the store page from the tap. The refused one never reaches the URL
  // service and leaves only its trace line.
  EXPECT_EQ(urls.opened.size(), 1u);
  EXPECT_EQ(trace.with("\"refused\":true").size(), 1u);
}

}  // namespace
}  // namespace tavik::test
