/*
 * Turns the body of a scoreboard reply into six name-and-score rows. The reader fills a local,
 * blank set of rows, passing names through the cleaner, and assigns it to the caller's only after
 * the last element has passed. An early return therefore never leaves half a listing behind.
 */
#include "online/board_reader.h"

#include <climits>
#include <nlohmann/json.hpp>

namespace tavik {

namespace {

// Larger replies are no listing of ours.
constexpr size_t max_reply_bytes = 64 * 1024;

}  // namespace

void reset_board_rows(BoardRows& rows) {
  rows.player.fill("");
  rows.score.fill(0);
}

std::string clean_board_name(const std::string& name) {
  std::string out;
  size_t characters = 0;
  for (size_t i = 0; i < name.size();) {
    unsigned char c = static_cast<unsigned char>(name[i]);
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > name.size()) {
      ++i;  // a stray byte: dropped
      continue;
    }
    // Reading the second byte is in range: a C2 lead has length 2, and the check above made sure
    // both bytes exist.
    bool control = c < 0x20 || c == 0x7f || (c == 0xC2 && static_cast<unsigned char>(name[i + 1]) < 0xA0);
    bool whole = true;
    for (size_t k = 1; k < len; ++k)
      if ((static_cast<unsigned char>(name[i + k]) & 0xC0) != 0x80) whole = false;
    // Only the lead byte is dropped and the scan resumes right after it, so the bytes E2 41 42
    // give "AB".
    if (!whole) {
      ++i;
      continue;
    }
    if (!control) {
      // Whichever limit comes first ends the name: three-byte characters stop after ten, since an
      // eleventh would make 33 bytes.
      if (characters == BoardRows::name_characters || out.size() + len > BoardRows::name_bytes) break;
      out.append(name, i, len);
      ++characters;
    }
    i += len;
  }
  return out;
}

bool board_reply_reader(const HttpReply& reply, BoardRows& rows) {
  using nlohmann::json;
  if (reply.status != 200 || reply.body.size() > max_reply_bytes) return false;
  json doc = json::parse(reply.body, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return false;
  auto list = doc.find("rows");
  if (list == doc.end() || !list->is_array()) return false;
  BoardRows read;
  reset_board_rows(read);
  int r = 0;
  for (const json& row : *list) {
    // Elements past the sixth are still checked, so a malformed seventh rejects the whole reply.
    if (!row.is_object()) return false;
    auto player = row.find("player");
    auto score = row.find("score");
    if (player == row.end() || !player->is_string() || score == row.end() || !score->is_number_integer()) return false;
    long long value = score->get<long long>();
    if (value < INT_MIN || value > INT_MAX) return false;
    if (r < BoardRows::count) {
      read.player[static_cast<size_t>(r)] = clean_board_name(player->get<std::string>());
      read.score[static_cast<size_t>(r)] = static_cast<int>(value);
      ++r;
    }
  }
  rows = read;
  return true;
}

}  // namespace tavik
