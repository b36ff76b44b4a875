// The HTTP client against our scoreboard service on a loopback port: the wire, the replies in
// completion order, and every way a transfer can fail ending as a failed reply.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

#include "model/links.h"
#include "online/board_reader.h"
#include "platform/curl_http.h"
#include "tests/platform/scoreboard_fixture.h"

namespace tavik {
namespace {

using scoreboard::Fault;
using testing::LocalScoreboard;
using testing::wait_for_replies;
using namespace std::chrono_literals;

const std::string tag = "hokbeqwai27d";

TEST(Http, SubmittedNamesComeBackFromTheListingExactlyAsTyped) {
  LocalScoreboard board;
  ASSERT_TRUE(board.ok()) << board.error();
  CurlHttp http;
  const std::vector<std::pair<std::string, int>> submits = {
      {"Ann B", 500}, {"a&score=9", 400}, {"\xC3\xBCn\xC3\xAF", 300},
      {"100%", 200},  {"", 100},          {"x'); DROP TABLE scores;--", 50}};
  for (auto& [name, value] : submits) http.post(board_submit_url(board.base(), tag, name, value));
  auto submitted = wait_for_replies(http, submits.size());
  ASSERT_EQ(submitted.size(), submits.size());
  for (const HttpReply& r : submitted) {
    EXPECT_EQ(r.status, 200) << r.body;
    BoardRows rows;
    reset_board_rows(rows);
    EXPECT_FALSE(board_reply_reader(r, rows)) << "a submit's reply is no listing";
  }

  int listing = http.post(board_listing_url(board.base(), tag));
  auto listed = wait_for_replies(http, 1);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].request, listing);
  BoardRows rows;
  reset_board_rows(rows);
  ASSERT_TRUE(board_reply_reader(listed[0], rows)) << listed[0].body;
  for (size_t i = 0; i < submits.size(); ++i) {
    EXPECT_EQ(rows.player[i], clean_board_name(submits[i].first));
    EXPECT_EQ(rows.score[i], submits[i].second);
  }
}

TEST(ScoreboardService, RefusesWhatIsNotOneOfTheTwoRequests) {
  scoreboard::Server server;
  std::string error;
  ASSERT_TRUE(server.start({}, error)) << error;
  struct Case {
    std::string method, path, query;
    int status;
  };
  const Case cases[] = {
      {"POST", "/handle_score.php", "tagid=hokbeqwai27d&getscore=10", 200},
      {"POST", "/handle_score.php", "tagid=hokbeqwai27d&player=a&score=5", 200},
      {"GET", "/handle_score.php", "tagid=hokbeqwai27d&getscore=10", 405},
      {"POST", "/other.php", "tagid=hokbeqwai27d&getscore=10", 404},
      {"POST", "/handle_score.php", "tagid=HOKBEQWAI27D&getscore=10", 400},
      {"POST", "/handle_score.php", "tagid=short&getscore=10", 400},
      {"POST", "/handle_score.php", "tagid=hokbeqwai27d&getscore=0", 400},
      {"POST", "/handle_score.php", "tagid=hokbeqwai27d&player=a&score=-1", 400},
      {"POST", "/handle_score.php", "tagid=hokbeqwai27d&player=a&score=1e3", 400},
      {"POST", "/handle_score.php", "tagid=hokbeqwai27d&player=a", 400},
  };
  for (const Case& c : cases) {
    scoreboard::Request r{c.method, c.path, {}};
    ASSERT_TRUE(scoreboard::parse_query(c.query, r.query));
    EXPECT_EQ(server.handle(r).status, c.status) << c.method << " " << c.path << "?" << c.query;
  }
  std::vector<std::pair<std::string, std::string>> q;
  EXPECT_FALSE(scoreboard::parse_query("player=%G1", q));
  EXPECT_FALSE(scoreboard::parse_query("player=%4", q));
}

TEST(Http, EveryFaultOfTheServiceEndsAsAReplyTheReaderLeavesAlone) {
  struct Case {
    Fault fault;
    int status;
  };
  // A well-formed listing of 1 MiB is over the reply cap: a failed transfer.
  const Case cases[] = {
      {Fault::refuse, 0}, {Fault::error, 500}, {Fault::garbage, 200}, {Fault::stall, 0}, {Fault::huge, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.fault));
    LocalScoreboard board(c.fault);
    ASSERT_TRUE(board.ok()) << board.error();
    // Only the stalled transfer ends by its timeout, kept short; the others end by themselves,
    // and the usual timeout leaves them all the time a busy machine takes.
    CurlHttp::Limits limits;
    if (c.fault == Fault::stall) limits.total_timeout_ms = 400;
    CurlHttp http(limits);
    int request = http.post(board_listing_url(board.base(), tag));
    auto got = wait_for_replies(http, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].request, request);
    EXPECT_EQ(got[0].status, c.status);
    BoardRows rows;
    reset_board_rows(rows);
    rows.player[0] = "kept";
    EXPECT_FALSE(board_reply_reader(got[0], rows));
    EXPECT_EQ(rows.player[0], "kept");
  }
}

// No call waits on the network: against a service that never answers, with a timeout far beyond
// the test, the post returns and every later call returns with the request still in flight.
// A call that waited for the transfer would hand over its failed reply.
TEST(Http, NoCallWaitsForAStalledService) {
  LocalScoreboard board(Fault::stall);
  ASSERT_TRUE(board.ok()) << board.error();
  CurlHttp::Limits limits;
  limits.connect_timeout_ms = limits.total_timeout_ms = 3'600'000;
  CurlHttp http(limits);
  http.post(board_listing_url(board.base(), tag));
  for (int call = 0; call < 50; ++call) {
    EXPECT_TRUE(http.take_replies().empty()) << call;
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(http.in_flight(), 1);
}

// Moves the client's transfers on until the holding service holds `count` requests or the
// deadline passes (a bound only); returns the replies handed over meanwhile.
std::vector<HttpReply> pump_until_held(CurlHttp& http, LocalScoreboard& board, size_t count) {
  std::vector<HttpReply> got;
  auto end = std::chrono::steady_clock::now() + 20s;
  while (board.server().held().size() < count && std::chrono::steady_clock::now() < end) {
    for (HttpReply& r : http.take_replies()) got.push_back(std::move(r));
    std::this_thread::sleep_for(2ms);
  }
  return got;
}

// The place of the held submit of `player`, or past the end.
size_t held_submit_of(const std::vector<scoreboard::Request>& held, const std::string& player) {
  for (size_t i = 0; i < held.size(); ++i)
    for (auto& [key, value] : held[i].query)
      if (key == "player" && value == player) return i;
  return held.size();
}

// The first request's service is held until the second's reply has come: the replies come in
// the order the transfers completed, not in the order they were posted.
TEST(Http, RepliesArriveInTheOrderTheyComplete) {
  LocalScoreboard held(Fault::none, 0, true), fast;
  ASSERT_TRUE(held.ok() && fast.ok());
  // No held transfer may time out while it waits, however slow the machine.
  CurlHttp::Limits limits;
  limits.connect_timeout_ms = limits.total_timeout_ms = 3'600'000;
  CurlHttp http(limits);
  int first = http.post(board_listing_url(held.base(), tag));
  int second = http.post(board_listing_url(fast.base(), tag));
  auto got = wait_for_replies(http, 1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].request, second);
  held.serve();
  got = wait_for_replies(http, 1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].request, first);
  EXPECT_EQ(got[0].status, 200);

  // One service with both requests in flight at once answers the later one first, and lets the
  // earlier one go only once that reply has been handed over.
  scoreboard::ServerOptions holding;
  holding.hold = true;
  LocalScoreboard one(holding);
  ASSERT_TRUE(one.ok()) << one.error();
  first = http.post(board_submit_url(one.base(), tag, "early", 1));
  second = http.post(board_submit_url(one.base(), tag, "late", 2));
  EXPECT_TRUE(pump_until_held(http, one, 2).empty());
  const std::vector<scoreboard::Request> requests = one.server().held();
  ASSERT_EQ(requests.size(), 2u) << "both requests reach the service before either is answered";
  ASSERT_LT(held_submit_of(requests, "early"), 2u);
  ASSERT_LT(held_submit_of(requests, "late"), 2u);
  one.server().release(held_submit_of(requests, "late"));
  got = wait_for_replies(http, 1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].request, second);
  EXPECT_EQ(got[0].status, 200);
  EXPECT_NE(got[0].body.find("\"late\""), std::string::npos) << got[0].body;
  one.server().release(held_submit_of(requests, "early"));
  got = wait_for_replies(http, 1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].request, first);
  EXPECT_EQ(got[0].status, 200);
  EXPECT_NE(got[0].body.find("\"early\""), std::string::npos) << got[0].body;
}

TEST(Http, ReplyOverTheSizeCapAndPostsOverTheInFlightCapFail) {
  LocalScoreboard board;
  ASSERT_TRUE(board.ok());
  {
    CurlHttp::Limits limits;
    limits.max_reply_bytes = 16;  // a listing is longer
    CurlHttp http(limits);
    http.post(board_listing_url(board.base(), tag));
    auto got = wait_for_replies(http, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].status, 0);
    EXPECT_TRUE(got[0].body.empty());
  }
  LocalScoreboard stalled(Fault::stall);
  CurlHttp::Limits limits;
  limits.max_in_flight = 2;
  limits.connect_timeout_ms = limits.total_timeout_ms = 3'600'000;  // the two in flight stay there
  CurlHttp http(limits);
  http.post(board_listing_url(stalled.base(), tag));
  http.post(board_listing_url(stalled.base(), tag));
  int over = http.post(board_listing_url(stalled.base(), tag));
  auto got = http.take_replies();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].request, over);
  EXPECT_EQ(got[0].status, 0);
  EXPECT_EQ(http.in_flight(), 2);
}

TEST(Http, OnlyWebAddressesAreFetched) {
  CurlHttp http;
  int r = http.post("file:///etc/passwd");
  auto got = wait_for_replies(http, 1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].request, r);
  EXPECT_EQ(got[0].status, 0);
  EXPECT_TRUE(got[0].body.empty());
}

}  // namespace
}  // namespace tavik
