// The scoreboard reply reader: only a well-formed listing changes the rows.
#include <gtest/gtest.h>

#include <cstring>

#include "online/board_reader.h"

namespace tavik {
namespace {

// Marks the first and the last row with old values, so a rejected reply that clears or overwrites
// either end shows up.
BoardRows kept_rows() {
  BoardRows rows;
  reset_board_rows(rows);
  rows.player[0] = "old";
  rows.score[0] = 7;
  rows.player[5] = "last";
  rows.score[5] = 1;
  return rows;
}

// Scores fall from 100, so listing(3) holds p1 with 100, p2 with 99 and p3 with 98.
std::string listing(int n) {
  std::string s = "{\"board\":\"hokbeqwai27d\",\"rows\":[";
  for (int i = 0; i < n; ++i)
    s += (i ? "," : "") + std::string("{\"player\":\"p") + std::to_string(i + 1) +
         "\",\"score\":" + std::to_string(100 - i) + "}";
  return s + "]}";
}

// A reply is taken whole or not at all: one bad field, a bad status or a cut-off body leaves the
// earlier rows as they were.
TEST(BoardReader, OnlyAWellFormedListingFillsTheRows) {
  struct Case {
    const char* what;
    int status;
    std::string body;
    bool fills;
  };
  // Some rejected bodies are well-formed: the status 500 case fails on its status alone, and the 1
  // MiB case is a valid listing padded with spaces, so only its size rules it out.
  const Case cases[] = {
      {"ten rows", 200, listing(10), true},
      {"three rows", 200, listing(3), true},
      {"no rows", 200, listing(0), true},
      {"a submit's reply", 200, R"({"board":"hokbeqwai27d","submitted":{"player":"a","score":3}})", false},
      {"an HTML page", 200, "<html><body>rows</body></html>", false},
      {"truncated", 200, listing(3).substr(0, 40), false},
      {"status 500 with a listing", 500, listing(3), false},
      {"failed transfer", 0, "", false},
      {"a score that is text", 200, R"({"rows":[{"player":"a","score":"9"}]})", false},
      {"a score with a fraction", 200, R"({"rows":[{"player":"a","score":9.5}]})", false},
      {"a name that is a number", 200, R"({"rows":[{"player":1,"score":9}]})", false},
      {"a row that is a list", 200, R"({"rows":[["a",9]]})", false},
      {"rows not a list", 200, R"({"rows":{"player":"a","score":9}})", false},
      {"a 1 MiB body", 200, listing(3).substr(0, listing(3).size() - 2) + "]" + std::string(1 << 20, ' ') + "}", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BoardRows rows = kept_rows();
    EXPECT_EQ(board_reply_reader({1, c.status, c.body}, rows), c.fills);
    if (!c.fills) {
      EXPECT_EQ(rows.player[0], "old");
      EXPECT_EQ(rows.score[0], 7);
      EXPECT_EQ(rows.player[5], "last");
      continue;
    }
    // Ten rows are cut to the six that the board holds.
    int n = std::string(c.what) == "ten rows" ? 6 : std::string(c.what) == "three rows" ? 3 : 0;
    // Rows past the end of the listing must be blank, so an accepted reply also clears the old
    // entries: with three rows, "last" in row 5 gives way to an empty name.
    for (int r = 0; r < BoardRows::count; ++r) {
      EXPECT_EQ(rows.player[r], r < n ? "p" + std::to_string(r + 1) : "");
      EXPECT_EQ(rows.score[r], r < n ? 100 - r : 0);
    }
  }
}

std::string bananas(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "\xF0\x9F\x8D\x8C";
  return s;
}

// Two limits apply, and the tighter one wins. The 26 letters stop at 16 characters, although they
// fill just 16 bytes; the bananas stop at 8 characters because 8 x 4 bytes fill all 32. A
// character is never split.
TEST(BoardReader, NamesLoseControlCharactersAndAreCappedWhole) {
  struct Case {
    std::string json_name;
    std::string shown;
  };
  // The raw strings pass the backslash escapes on unchanged, so the control characters first
  // appear when the reader decodes the JSON.
  const Case cases[] = {
      {R"(a\nb\tc\u0007d)", "abcd"},
      {R"(\u0085x\u007f)", "x"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOP"},
      // eleven four-byte characters: the room of 32 bytes holds eight of them
      {bananas(11), bananas(8)},
  };
  for (const Case& c : cases) {
    BoardRows rows;
    reset_board_rows(rows);
    ASSERT_TRUE(board_reply_reader({1, 200, R"({"rows":[{"player":")" + c.json_name + R"(","score":5}]})"}, rows))
        << c.json_name;
    EXPECT_EQ(rows.player[0], c.shown);
  }
}

}  // namespace
}  // namespace tavik
