// Scoreboard replies: the first two bytes choose the status, the rest is the body. Only a
// well-formed listing fills the rows; anything else leaves them exactly as they were, and every
// name that gets in is clean and capped.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "online/board_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  static const int statuses[] = {200, 200, 200, 0, 201, 204, 301, 404, 500, 503};
  tavik::HttpReply reply;
  reply.status = statuses[data[0] % 10];
  reply.request = data[1];
  reply.body.assign(reinterpret_cast<const char*>(data) + 2, size - 2);
  tavik::BoardRows rows;
  tavik::reset_board_rows(rows);
  rows.player[0] = "kept";
  rows.score[0] = 7;
  const tavik::BoardRows before = rows;
  bool filled = tavik::board_reply_reader(reply, rows);
  if (!filled && (rows.player != before.player || rows.score != before.score)) std::abort();
  if (filled && reply.status != 200) std::abort();
  for (const std::string& name : rows.player) {
    if (name.size() > tavik::BoardRows::name_bytes) std::abort();
    for (unsigned char c : name)
      if (c < 0x20 || c == 0x7f) std::abort();
    if (tavik::clean_board_name(name) != name) std::abort();
  }
  return 0;
}
