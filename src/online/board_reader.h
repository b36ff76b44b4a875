#pragma once
#include <array>
#include <cstddef>
#include <string>

#include "model/services.h"

namespace tavik {

// The six rows of one listing entity: player names and scores, row 1 first (index 0).
struct BoardRows {
  static constexpr int count = 6;
  static constexpr size_t name_bytes = 32;       // a name's room, at most
  static constexpr size_t name_characters = 16;  // and at most this many characters
  std::array<std::string, count> player;
  std::array<int, count> score{};
};

// Empty names, scores 0.
void reset_board_rows(BoardRows& rows);

// Control characters out, then cut to the row's room without splitting a character.
std::string clean_board_name(const std::string& name);

// Reads one scoreboard reply into the rows. Only a well-formed listing (status 200, a JSON object
// with a "rows" array of {"player": text, "score": whole number}) fills them: its first six rows
// in order, and empty rows past its end. Any other reply (a submit's reply, an error page,
// broken or truncated data, a failed transfer) leaves the rows as they are. True when it filled.
bool board_reply_reader(const HttpReply& reply, BoardRows& rows);

}  // namespace tavik
