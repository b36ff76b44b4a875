/*
 * Turns the text chunk files into two parallel step lists, one for the first pass and one for the
 * random pass. It can also build that table from the compiled schedule, or print it as JSON Lines.
 * load_level() reads a file per chunk and hands its text to parse_chunk(), which settles the time
 * of a step line and lets a Parser expand the words into spawns. assemble() then puts a generated
 * first step and end step around the steps of each chunk. Malformed chunk text ends the load with
 * a LevelError, so no half-read table comes back. The order of spawns within a step is kept from
 * the text to the output.
 */
#include "tools/level/level_table.h"

#include <charconv>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace tavik::level {
namespace {

// Being noreturn, this lets callers use an optional right after testing it, and lets Parser::at()
// end without a return value.
[[noreturn]] void fail(const std::string& where, const std::string& message) {
  throw LevelError(where + ": " + message);
}

// Accepts a string only if from_chars consumes it whole: "12" gives 12, while "12x", "+12", " 12",
// an empty string and a value too big for int give nullopt.
std::optional<int> to_int(std::string_view s) {
  int v = 0;
  if (s.empty()) return std::nullopt;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

// Keeps empty parts, so "1,,2" gives three parts and an empty string gives one. Number lists rely
// on this: num() then rejects the empty part, so a stray comma or "[]" is an error. The parts are
// views into the caller's text and must not outlive it.
std::vector<std::string_view> split(std::string_view s, char sep) {
  std::vector<std::string_view> out;
  size_t start = 0;
  for (;;) {
    size_t at = s.find(sep, start);
    out.push_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return out;
    start = at + 1;
  }
}

// The ground y of each enemy kind, where an `E:` item puts it by default.
std::optional<int> enemy_ground_y(Kind k) {
  switch (k) {
    case Kind::enemy1:
    case Kind::enemy2:
    case Kind::enemy3:
    case Kind::enemy4:
    case Kind::mjump2: return 450;
    case Kind::forestman:
    case Kind::forestman1: return 460;
    case Kind::mjump1: return 420;
    // No value also means "not an enemy": item() rejects an `E:` word on it. A new enemy kind
    // needs a case above before `E:` accepts it.
    default: return std::nullopt;
  }
}

// The height at which each theme's trees stand.
std::optional<int> tree_y(Kind k) {
  switch (k) {
    case Kind::tree1:
    case Kind::tree2:
    case Kind::tree11: return 320;
    case Kind::tree4:
    case Kind::tree6:
    case Kind::tree5: return 270;
    case Kind::tree8:
    case Kind::tree10:
    case Kind::tree9: return 250;
    case Kind::tree12: return 180;
    case Kind::tree15:
    case Kind::tree7: return 280;
    case Kind::tree16:
    case Kind::tree13: return 260;
    case Kind::tree14: return 350;
    // item() treats no value as "not a tree", except for tree3, which has no default height and
    // must be given its full point.
    default: return std::nullopt;
  }
}

// Bounds of what a chunk file may write. The real table lays x from -120 to 1500 and y from
// 80 to 575, at most a few dozen spawns a step; anything past these is a typing slip, and the
// bounds keep every sum the reader makes far from overflow.
constexpr int max_coordinate = 10000;  // every number written: |x|, |y|, range steps, counts
constexpr int max_figure = 100;        // bananas of one arch, diagonal or range
// Limit for one step in one copy, checked by parse_chunk() after each item. It also catches long
// lists of single values, which max_figure does not limit.
constexpr size_t max_step_spawns = 200;

// A word quoted in a message, cut when it is long.
std::string quote(std::string_view s) {
  constexpr size_t keep = 60;
  return "'" + std::string(s.substr(0, keep)) + (s.size() > keep ? "...'" : "'");
}

// Expands the words of one step line. It is made anew for each line: `where` prefixes the error
// messages, and `chunk` picks the theme whose ground and path kinds the short forms stand for.
struct Parser {
  std::string where;
  int chunk;

  int num(std::string_view s) {
    auto v = to_int(s);
    if (!v) fail(where, "not a whole number: " + quote(s));
    if (*v < -max_coordinate || *v > max_coordinate)
      fail(where, "the number " + std::to_string(*v) + " lies outside -" + std::to_string(max_coordinate) + " to " +
                      std::to_string(max_coordinate));
    return *v;
  }
  // Checks the length of a figure before its loop runs and returns it unchanged, so a caller may
  // use the result or its own copy.
  int count(int n, int least, const char* what) {
    if (n < least || n > max_figure)
      fail(where, std::string(what) + " needs " + std::to_string(least) + " to " + std::to_string(max_figure) +
                      " bananas, not " + std::to_string(n));
    return n;
  }
  Kind kind(std::string_view s) {
    auto k = kind_from_name(s);
    if (!k) fail(where, "unknown kind " + quote(s));
    return *k;
  }
  // "a,b,c" of whole numbers, exactly n of them (n 0: any count of at least one).
  std::vector<int> nums(std::string_view s, size_t n) {
    // At least one number is needed even when n is 0, since an empty string still splits into one
    // empty part, which num() refuses.
    std::vector<int> out;
    for (auto part : split(s, ',')) out.push_back(num(part));
    if (n && out.size() != n) fail(where, "expected " + std::to_string(n) + " numbers in " + quote(s));
    return out;
  }
  // "[a,b-c,d-e/s]": single values and ranges with a default step.
  std::vector<int> list(std::string_view s, int step) {
    if (s.size() < 2 || s.front() != '[' || s.back() != ']') fail(where, "expected a list in brackets: " + quote(s));
    std::vector<int> out;
    for (auto part : split(s.substr(1, s.size() - 2), ',')) {
      // The search starts at index 1 so that a leading '-' is read as a sign. "-120-80/100" splits
      // into -120 and "80/100", and gives -120, -20 and 80.
      size_t dash = part.find('-', 1);
      if (dash == std::string_view::npos) {
        out.push_back(num(part));
        continue;
      }
      int st = step;
      std::string_view hi = part.substr(dash + 1);
      // A step written after '/' replaces the default for this range alone; the next part starts
      // again from `step`.
      if (size_t slash = hi.find('/'); slash != std::string_view::npos) {
        st = num(hi.substr(slash + 1));
        hi = hi.substr(0, slash);
      }
      int a = num(part.substr(0, dash)), b = num(hi);
      // The span must be a whole number of steps, so the written end is itself laid: 800-1000 by
      // 100 gives 800, 900 and 1000, while 800-1050 by 100 is refused. Testing st first also keeps
      // the remainder from dividing by zero.
      if (st <= 0 || b < a || (b - a) % st) fail(where, "bad range " + quote(part));
      if ((b - a) / st + 1 > max_figure)
        fail(where, "a range lays at most " + std::to_string(max_figure) + " spawns: " + quote(part));
      for (int x = a; x <= b; x += st) out.push_back(x);
    }
    return out;
  }
  // "(a,b,...)" after a name.
  std::vector<int> args(std::string_view s, size_t n) {
    if (s.size() < 2 || s.front() != '(' || s.back() != ')') fail(where, "expected (..) in " + quote(s));
    return nums(s.substr(1, s.size() - 2), n);
  }
  // "@x" or "@x,y" after a name; absent gives the defaults.
  std::pair<int, int> at(std::string_view s, int dx, std::optional<int> dy, bool y_allowed = true) {
    // With no point written, the default x is usable only if there is a default y too; a kind
    // without one, such as tree3, must name both numbers.
    if (s.empty()) {
      if (!dy) fail(where, "a point is needed here");
      return {dx, *dy};
    }
    if (s.front() != '@') fail(where, "expected '@' in " + quote(s));
    auto v = nums(s.substr(1), 0);
    // A single number is an x and takes the default y, so it is refused when there is none. Two
    // numbers are refused where the caller fixes the height, as it does for stones.
    if (v.size() == 1 && dy) return {v[0], *dy};
    if (v.size() == 2 && y_allowed) return {v[0], v[1]};
    fail(where, "bad point " + quote(s));
  }

  // Appends the spawns of one word to `out`, in the order they are to be laid. The branches are
  // tried from top to bottom, so a longer name must stand before a shorter one that begins it, and
  // the general "kind(x,y)" form comes last.
  void item(std::string_view t, std::vector<LevelSpawn>& out) {
    const Theme& th = theme(theme_of(chunk));
    auto put = [&](Kind k, int x, int y) { out.push_back({k, x, y}); };
    // Tests for a prefix and, on a match, leaves the text after it in `rest`; without a match
    // `rest` is untouched, which lets two calls be joined with ||.
    auto rest_after = [&](std::string_view name, std::string_view& rest) {
      if (t.substr(0, name.size()) != name) return false;
      rest = t.substr(name.size());
      return true;
    };
    std::string_view r;
    // 'G' lays the upper ground before the lower and 'g' the reverse. Alone, either means x 800;
    // "G@800,1000" lays a full pair at 800 and then one at 1000.
    if (t == "G" || t == "g" || t.starts_with("G@") || t.starts_with("g@")) {
      bool upper_first = t[0] == 'G';
      std::vector<int> xs = t.size() == 1 ? std::vector<int>{800} : nums(t.substr(2), 0);
      for (int x : xs) {
        if (upper_first) put(th.upper, x, upper_y), put(th.lower, x, lower_y);
        else put(th.lower, x, lower_y), put(th.upper, x, upper_y);
      }
    } else if ((t[0] == 'P' || t[0] == 'B') && t.size() > 1 && t[1] >= '0' && t[1] <= '9') {
      // The y stands between the letter and the bracket: "P450[800-1000]" gives paths at y 450 and
      // x 800, 900 and 1000. With 'B' the default step is 50, so the same range gives five
      // bananas.
      size_t br = t.find('[');
      if (br == std::string_view::npos) fail(where, "a row needs its x list: " + quote(t));
      int y = num(t.substr(1, br - 1));
      bool path = t[0] == 'P';
      for (int x : list(t.substr(br), path ? 100 : 50)) put(path ? th.path : Kind::banana, x, y);
    } else if (t.starts_with("W[")) {
      for (int x : list(t.substr(1), 100)) put(Kind::water, x, 560);
    } else if (rest_after("W1@", r)) {
      put(Kind::water1, num(r), 560);
    } else if (rest_after("ARCH", r)) {
      // ARCH is tested before ARC because "ARCH(" also begins with "ARC", which would leave "H("
      // for args() to refuse.
      auto a = args(r, 3);
      int n = count(a[2], 2, "an arch");
      for (int j = 0; j < n; ++j) {
        // Counts the steps from the nearer end, so y falls by 40 a banana up to the middle and
        // rises again. ARCH(800,400,5) gives y 400, 360, 320, 360, 400; an even count has two
        // bananas at the top.
        int up = std::min(j, n - 1 - j);
        put(Kind::banana, a[0] + 50 * j, a[1] - 40 * up);
      }
    } else if (rest_after("ARC", r)) {
      auto a = args(r, 2);
      // The same shape as an ARCH of four bananas, written without the count.
      const int off[4][2] = {{0, 0}, {50, -40}, {100, -40}, {150, 0}};
      for (auto& o : off) put(Kind::banana, a[0] + o[0], a[1] + o[1]);
    } else if (rest_after("DIAGUP", r) || rest_after("DIAG", r)) {
      // DIAGUP is likewise matched before DIAG. It lowers y by 30 a banana where DIAG raises it:
      // DIAGUP(800,300,3) gives y 300, 270 and 240.
      int dy = t.starts_with("DIAGUP") ? -30 : 30;
      auto a = args(r, 3);
      count(a[2], 1, "a diagonal");
      for (int j = 0; j < a[2]; ++j) put(Kind::banana, a[0] + 50 * j, a[1] + dy * j);
    } else if (t == "TRI") {
      // Twelve bananas: the base row of seven from x 800 to 1040, then the two sides from left to
      // right, meeting at (920,320).
      for (int j = 0; j < 7; ++j) put(Kind::banana, 800 + 40 * j, 440);
      const int side[5][2] = {{840, 400}, {880, 360}, {920, 320}, {960, 360}, {1000, 400}};
      for (auto& s : side) put(Kind::banana, s[0], s[1]);
    } else if (t == "SKY") {
      put(Kind::banana, 800, 150), put(Kind::banana, 900, 150);
    } else if (t == "BIRDS" || t == "BIRDS2") {
      for (int j = 0; j < (t == "BIRDS" ? 4 : 2); ++j) put(Kind::bird1, 800 + 200 * j, 150);
    } else if (rest_after("T:", r) || rest_after("E:", r) || rest_after("S:", r)) {
      char what = t[0];
      // The kind name ends at '@' or at the end of the word. `p` keeps the '@' because at()
      // expects it, and is empty when no point is written.
      size_t a = r.find('@');
      Kind k = kind(r.substr(0, a));
      std::string_view p = a == std::string_view::npos ? std::string_view() : r.substr(a);
      std::optional<int> dy;
      if (what == 'T') {
        // For trees dy may stay empty, in which case at() demands a full point; for enemies a
        // missing height is an error at once.
        dy = tree_y(k);
        if (!tree_y(k) && k != Kind::tree3) fail(where, "not a tree: " + quote(r.substr(0, a)));
      } else if (what == 'E') {
        dy = enemy_ground_y(k);
        if (!dy) fail(where, "not an enemy: " + quote(r.substr(0, a)));
      } else {
        if (k != Kind::stone2 && k != Kind::stone3) fail(where, "not a stone: " + quote(r.substr(0, a)));
        dy = k == Kind::stone3 ? 420 : 440;
      }
      // "E:enemy1" lands at (800,450), "E:enemy1@900" at (900,450), and "E:enemy1@900,300" exactly
      // there. Stones take an x but no y.
      auto [x, y] = at(p, 800, dy, what != 'S');
      put(k, x, y);
    } else if (rest_after("FIRE@", r)) {
      put(Kind::fireline, num(r), 370);
    } else if (rest_after("BOAT", r)) {
      // A bare BOAT stands at (1050,500); "BOAT@900" moves it but keeps y 500.
      auto [x, y] = at(r, 1050, 500);
      put(Kind::boat, x, y);
    } else if (rest_after("ROD@", r)) {
      auto v = nums(r, 2);
      put(Kind::rod, v[0], v[1]);
    } else if (rest_after("LOW@", r)) {
      put(Kind::low_path, num(r), 500);
    } else if (t == "ROPE") {
      put(Kind::monkeypole, 800, 80);
    } else if (t == "HANG") {
      put(Kind::enemyhang, 800, 100);
    } else if (t == "DFLY") {
      put(Kind::dragonfly, 800, 100);
    } else if (size_t p = t.find('('); p != std::string_view::npos && p > 0) {
      // Any kind that kind_from_name() knows can be laid this way with both numbers written out,
      // without the default heights or the checks of the T:, E: and S: forms.
      auto v = args(t.substr(p), 2);
      put(kind(t.substr(0, p)), v[0], v[1]);
    } else {
      fail(where, "unknown item " + quote(t));
    }
  }
};

}  // namespace

const char* name_of(Kind k) { return kind_name(k); }

std::string chunk_file_name(int chunk) {
  // The number is padded to two digits, so chunk 3 gives "chunk03.lvl" and chunk 10 "chunk10.lvl".
  char buf[32];
  std::snprintf(buf, sizeof buf, "chunk%02d.lvl", chunk);
  return buf;
}

// Reads lines in a fixed order: 'chunk N', then 'status', then the steps. Blank and comment lines
// are skipped but still counted, so reported line numbers match the file. The result holds the
// written steps without the first and end steps, which assemble() adds.
ChunkSource parse_chunk(std::string_view file, std::string_view text) {
  ChunkSource src;
  src.file = std::string(file);
  std::istringstream in{std::string(text)};
  std::string line;
  int line_no = 0;
  bool have_status = false;
  int last_plain = 0;        // time of the last plain step line
  int last_time = 0;         // time of the last step line of either form
  std::map<int, int> plain;  // times with a plain step
  while (std::getline(in, line)) {
    ++line_no;
    std::string where = src.file + ":" + std::to_string(line_no);
    if (auto h = line.find('#'); h != std::string::npos) line.erase(h);
    // load_level() reads in binary mode, so the CR of a CRLF line end can still be here; on a line
    // with a comment it went with the comment.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Braces of the per-copy groups stand apart as their own words.
    std::string spaced;
    for (size_t i = 0; i < line.size(); ++i) {
      char c = line[i];
      // F or R opens a group only at the start of a word or right after a '}'. "F{SKY}R{TRI}" thus
      // becomes the words F{, SKY, }, R{, TRI and }, with or without spaces in the text.
      if ((c == 'F' || c == 'R') && i + 1 < line.size() && line[i + 1] == '{' &&
          (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t' || line[i - 1] == '}')) {
        spaced += ' ', spaced += c, spaced += "{ ";
        ++i;
      } else if (c == '}') {
        spaced += " } ";
      } else if (c == '{') {
        fail(where, "'{' must follow F or R");
      } else {
        spaced += c == '\t' ? ' ' : c;
      }
    }
    std::istringstream words(spaced);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;
    if (w[0] == "chunk") {
      // Chunk 0 means that no 'chunk' line has been read yet, which is why the accepted numbers
      // start at 1.
      if (src.chunk) fail(where, "a second 'chunk' line");
      if (w.size() != 2 || !to_int(w[1]) || *to_int(w[1]) < 1 || *to_int(w[1]) > chunk_count)
        fail(where, "expected 'chunk N' with N from 1 to 10");
      src.chunk = *to_int(w[1]);
      continue;
    }
    if (!src.chunk) fail(where, "the file must begin with 'chunk N'");
    if (w[0] == "status") {
      if (have_status) fail(where, "a second 'status' line");
      if (w.size() != 2 || (w[1] != "authored" && w[1] != "pending"))
        fail(where, "expected 'status authored' or 'status pending'");
      src.authored = w[1] == "authored";
      have_status = true;
      continue;
    }
    if (!have_status) fail(where, "a 'status' line must come before the steps");
    // The head: a tick or @clock, with '+' for a second step of that time.
    std::string_view head = w[0];
    bool second = !head.empty() && head.back() == '+';
    if (second) head.remove_suffix(1);
    int time = 0;
    if (!head.empty() && head[0] == '@') {
      // Both forms of the head end in `time`: a clock value is used as it is after its checks, a
      // tick is converted by time_of(). The checks that follow hence apply to either form.
      auto v = to_int(head.substr(1));
      if (!v) fail(where, "bad clock value " + quote(w[0]));
      time = *v;
      if (time % 50) fail(where, "clock value " + std::to_string(time) + " is not a multiple of 50");
      if (!clock_in_chunk(src.chunk, time))
        fail(where, "clock value " + std::to_string(time) + " lies outside chunk " + std::to_string(src.chunk));
    } else {
      auto v = to_int(head);
      if (!v) fail(where, "a step line begins with a tick number or @clock, not " + quote(w[0]));
      if (!tick_in_chunk(src.chunk, *v))
        fail(where, "tick " + std::to_string(*v) + " lies outside chunk " + std::to_string(src.chunk));
      time = time_of(src.chunk, *v);
    }
    int tick = tick_of(src.chunk, time);
    // These two times belong to first_step() and end_step(). The test comes after the conversion
    // so that a clock value cannot reach them either.
    if (tick == 1 || time == end_of(src.chunk))
      fail(where, "the first step and the end step are generated, not written");
    if (second) {
      // The map counts the steps at a time: 1 after the plain line, 2 after its '+' line, and a
      // third is refused.
      if (!plain.count(time)) fail(where, "a second step needs a step of the same time before it");
      if (plain[time] > 1) fail(where, "a time holds at most two steps");
      if (last_time && time > last_time && last_time == last_plain)
        fail(where, "a second step must go back to a time at or before the step before it");
      plain[time]++;
    } else {
      // Plain steps must strictly increase in time. A '+' step leaves last_plain alone, so after
      // ticks 2, 3, 4 and 2+ the next plain tick must still be greater than 4.
      if (time <= last_plain) fail(where, "tick " + std::to_string(tick) + " does not come after the ticks before it");
      plain[time] = 1;
      last_plain = time;
    }
    last_time = time;
    Parser p{where, src.chunk};
    // One line yields a step for each copy, with the same time and place; the groups decide which
    // spawns go where.
    LevelStep f, r;
    f.chunk = r.chunk = src.chunk;
    f.time = r.time = time;
    f.where = r.where = where;
    int group = 0;  // 0 both copies, 1 first only, 2 random only
    bool empty_mark = false;
    size_t items = 0;
    for (size_t i = 1; i < w.size(); ++i) {
      const std::string& t = w[i];
      if (t == "F{" || t == "R{") {
        if (group) fail(where, "groups do not nest");
        group = t[0] == 'F' ? 1 : 2;
        continue;
      }
      if (t == "}") {
        if (!group) fail(where, "'}' without a group");
        group = 0;
        continue;
      }
      // Group braces are not counted as items, so "F{ }" alone does not make a valid step.
      ++items;
      if (t == ".") {
        empty_mark = true;
        continue;
      }
      std::vector<LevelSpawn> got;
      p.item(t, got);
      // Outside a group the spawns go to both copies. A group leaves the other copy's list as it
      // was, so that copy may end up with an empty step.
      if (group != 2) f.spawns.insert(f.spawns.end(), got.begin(), got.end());
      if (group != 1) r.spawns.insert(r.spawns.end(), got.begin(), got.end());
      if (f.spawns.size() > max_step_spawns || r.spawns.size() > max_step_spawns)
        fail(where, "a step lays at most " + std::to_string(max_step_spawns) + " spawns");
    }
    if (group) fail(where, "a group is not closed with '}'");
    if (items == 0) fail(where, "a step line needs items ('.' for an empty step)");
    // '.' writes a step without spawns on purpose; next to other items it would contradict them.
    if (empty_mark && items != 1) fail(where, "'.' stands alone on its line");
    // Both lists grow together, so they have equal length and an index names the same line in
    // each. Steps stay in file order, so a '+' step can follow steps of a later time.
    src.first.push_back(std::move(f));
    src.random.push_back(std::move(r));
  }
  if (!src.chunk) fail(src.file + ":" + std::to_string(line_no), "no 'chunk N' line");
  if (!have_status) fail(src.file + ":" + std::to_string(line_no), "no 'status' line");
  // Looking at `first` is enough, as `random` has a step for each of its steps.
  if (!src.authored && !src.first.empty()) fail(src.first.front().where, "a pending chunk holds no steps");
  return src;
}

namespace {

// Builds tick 1 of a chunk: a ground pair, at x 700 for chunk 4 and 800 otherwise. Chunks 2 and 4
// open with themes 1 and 3 in place of their theme_of() value. The start marker comes before the
// ground, in the first copy of chunk 1 alone.
LevelStep first_step(int chunk, bool first_pass) {
  LevelStep s;
  s.chunk = chunk;
  s.time = start_of(chunk);
  s.where = "generated";
  const Theme& th = theme(chunk == 2 ? 1 : chunk == 4 ? 3 : theme_of(chunk));
  int x = chunk == 4 ? 700 : 800;
  if (chunk == 1 && first_pass) s.spawns.push_back({Kind::start_marker, 800, 320});
  s.spawns.push_back({th.upper, x, upper_y});
  s.spawns.push_back({th.lower, x, lower_y});
  return s;
}

// Builds the closing step: the bars, the theme write, the road pieces and, for some chunks, a
// ground pair. The pair's theme and order are set per chunk, and the two copies differ in chunks 2
// and 9 and in the jump.
LevelStep end_step(int chunk, bool first_pass) {
  LevelStep s;
  s.chunk = chunk;
  s.time = end_of(chunk);
  s.where = "generated";
  auto pair = [&](int t, int x, bool upper_first) {
    const Theme& th = theme(t);
    if (upper_first) s.spawns.push_back({th.upper, x, upper_y}), s.spawns.push_back({th.lower, x, lower_y});
    else s.spawns.push_back({th.lower, x, lower_y}), s.spawns.push_back({th.upper, x, upper_y});
  };
  if (chunk == 2 && first_pass) pair(2, 800, true);
  s.spawns.push_back({Kind::bar3, 950, 240});
  s.spawns.push_back({Kind::bar1, 1500, 220});
  s.bg = theme_of(chunk);
  // Must be taken before the road pieces are added, as it records how many spawns precede the
  // theme write: 2 normally, 4 in the first copy of chunk 2, whose extra pair comes before the
  // bars.
  s.bg_after = static_cast<int>(s.spawns.size());
  s.spawns.push_back({Kind::road7a, 1000, 495});
  s.spawns.push_back({Kind::road7, 1000, 555});
  switch (chunk) {
    case 4:
    case 10: pair(4, 900, true); break;
    case 5: pair(5, 900, false); break;
    case 6: pair(6, 900, false); break;
    case 7: pair(1, 900, true); break;
    case 8: pair(2, 900, true); break;
    case 9:
      if (first_pass) pair(3, 900, true);
      break;
    default: break;
  }
  s.jump = !first_pass;
  return s;
}

}  // namespace

// Each chunk must sit at the index of its number less one. A pending chunk has no written steps,
// so it adds just its two generated ones to each list.
LevelTable assemble(const std::array<ChunkSource, chunk_count>& chunks) {
  LevelTable t;
  for (int k = 1; k <= chunk_count; ++k) {
    const ChunkSource& c = chunks[k - 1];
    if (c.chunk != k)
      throw LevelError(c.file + ": expected chunk " + std::to_string(k) + ", found chunk " + std::to_string(c.chunk));
    t.authored[k - 1] = c.authored;
    t.files[k - 1] = c.file;
    for (bool fp : {true, false}) {
      auto& out = fp ? t.first : t.random;
      out.push_back(first_step(k, fp));
      const auto& mid = fp ? c.first : c.random;
      out.insert(out.end(), mid.begin(), mid.end());
      out.push_back(end_step(k, fp));
    }
  }
  return t;
}

LevelTable load_level(const std::string& dir) {
  std::array<ChunkSource, chunk_count> chunks;
  for (int k = 1; k <= chunk_count; ++k) {
    std::string path = dir + "/" + chunk_file_name(k);
    std::ifstream f(path, std::ios::binary);
    if (!f) throw LevelError(path + ":0: cannot read the file");
    std::stringstream ss;
    ss << f.rdbuf();
    // The full path is passed as the file name, so it appears in parse errors and in `where` of
    // the steps.
    chunks[k - 1] = parse_chunk(path, ss.str());
    if (chunks[k - 1].chunk != k)
      throw LevelError(path + ":1: the file of chunk " + std::to_string(k) + " says chunk " +
                       std::to_string(chunks[k - 1].chunk));
  }
  return assemble(chunks);
}

LevelTable from_schedule(const Schedule& s) {
  LevelTable t;
  // The compiled schedule carries no status lines, so each chunk is marked authored.
  t.authored.fill(true);
  auto copy = [](const StepList& l, std::vector<LevelStep>& out) {
    for (size_t i = 0; i < l.size; ++i) {
      const Step& st = l.steps[i];
      LevelStep ls;
      ls.chunk = st.chunk;
      ls.time = st.time;
      ls.where = "compiled step " + std::to_string(i);
      // A step owns the actions from `first` up to but not including first + count in the list's
      // shared action array.
      for (uint32_t a = st.first; a < st.first + st.count; ++a) {
        const Action& act = l.actions[a];
        if (act.op == Op::spawn) ls.spawns.push_back({act.kind, act.x, act.y});
        else if (act.op == Op::set_bg) ls.bg = act.x, ls.bg_after = static_cast<int>(ls.spawns.size());
        else ls.jump = true;
      }
      out.push_back(std::move(ls));
    }
  };
  copy(s.first, t.first);
  copy(s.random, t.random);
  return t;
}

// Writes the whole first copy, then the whole random copy, in list order, so tables can be
// compared line by line.
std::string to_json_lines(const LevelTable& t) {
  std::string out;
  for (bool fp : {true, false}) {
    for (const LevelStep& s : fp ? t.first : t.random) {
      out += "{\"copy\":\"";
      out += fp ? "first" : "random";
      out += "\",\"chunk\":" + std::to_string(s.chunk) + ",\"time\":" + std::to_string(s.time) + ",\"spawns\":[";
      for (size_t i = 0; i < s.spawns.size(); ++i) {
        if (i) out += ',';
        out += "[\"" + std::string(name_of(s.spawns[i].kind)) + "\"," + std::to_string(s.spawns[i].x) + "," +
               std::to_string(s.spawns[i].y) + "]";
      }
      out += "],\"actions\":[";
      // A bg of 0 means no theme write and is left out. The jump gets a comma only after a bg
      // entry: theme 2 after 4 spawns with a jump gives [["bg",2,4],["jump"]].
      if (s.bg) out += "[\"bg\"," + std::to_string(s.bg) + "," + std::to_string(s.bg_after) + "]";
      if (s.jump) out += std::string(s.bg ? "," : "") + "[\"jump\"]";
      out += "]}\n";
    }
  }
  return out;
}

}  // namespace tavik::level
