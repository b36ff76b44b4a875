// The addresses the online services build, exact to the byte.
#include <gtest/gtest.h>

#include "model/build_settings.h"
#include "model/links.h"
#include "model/services.h"

namespace tavik {
namespace {

// A player's name is typed text, so it must not be able to change the query it is placed in. The
// name "a&score=9" shows this: its & becomes %26 and its = becomes %3D, and the only score the
// query carries is still 1234.
TEST(Links, ScoreboardRequestsCarryEveryValuePercentEncoded) {
  const std::string base = "http://127.0.0.1:8765";
  struct Case {
    std::string player;
    std::string query;
  };
  // Encoding goes byte by byte, so the two UTF-8 bytes C3 BC become %C3%BC. Letters, digits and -
  // . _ ~ pass as they are, and an empty name still sends its "player=" key.
  const Case cases[] = {
      {"Ann B", "player=Ann%20B&score=1234"},
      {"a&score=9", "player=a%26score%3D9&score=1234"},
      {"\xC3\xBCn\xC3\xAF", "player=%C3%BCn%C3%AF&score=1234"},
      {"100%", "player=100%25&score=1234"},
      {"", "player=&score=1234"},
      {"A-z.0_9~", "player=A-z.0_9~&score=1234"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(board_submit_url(base, "hokbeqwai27d", c.player, 1234),
              base + "/handle_score.php?tagid=hokbeqwai27d&" + c.query);
  EXPECT_EQ(board_listing_url(base, "hokbeqwai27d"), base + "/handle_score.php?tagid=hokbeqwai27d&getscore=10");
}

TEST(Links, TweetPageHasTheScoreSentenceFirstThenTheMessage) {
  ShareValues v = make_share_values("https://r.example/x", "Hi Friends i played Tavik Run game and my score is :", 42);
  // The store address is itself a parameter value, so it is encoded whole. Left plain, its
  // "&hl=en" would end the url value and become a parameter of the tweet page.
  const std::string store =
      url_percent_encoder(std::string(build::store_site) + "/store/apps/details?id=" + build::game_package + "&hl=en");
  EXPECT_EQ(tweet_page(v), std::string(build::tweet_site) +
                               "/intent/tweet?original_referer=https%3A%2F%2Fr.example%2Fx"
                               "&text=Hi%20Friends%20i%20played%20Tavik%20Run%20game%20and%20my%20score%20is%20%3A42"
                               "&text=Get%20this%20app%20%40%20&url=" +
                               store);
  EXPECT_EQ(store_app_link("com.a.b"), "market://details?id=com.a.b");
  EXPECT_EQ(store_web_page("com.a.b", false), std::string(build::store_site) + "/store/apps/details?id=com.a.b");
}

TEST(Links, BaseAddressesAndOpenableSchemes) {
  for (const char* good : {"http://127.0.0.1:8765", "https://board.example", "http://localhost:1", "http://[::1]:80"})
    EXPECT_TRUE(valid_base_address(good)) << good;
  // A request path is appended straight to the base, so a base may hold only scheme, host and
  // port; port 0 and port 99999 are refused as out of range.
  for (const char* bad : {"", "ftp://x", "http://", "http://x/path", "http://x:0", "http://x:99999", "http://u@x",
                          "http://x?q", "http://x:", "127.0.0.1:80", "http://[::1"})
    EXPECT_FALSE(valid_base_address(bad)) << bad;
  for (const char* open : {"http://a", "https://a/b", "market://details?id=x", "HTTPS://A"})
    EXPECT_TRUE(url_may_open(open)) << open;
  for (const char* refuse : {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@b", "", "no scheme", "-x http://a"})
    EXPECT_FALSE(url_may_open(refuse)) << refuse;
}

}  // namespace
}  // namespace tavik
