#include "tools/level/level_checks.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace tavik::level {
namespace {

using Ticks = std::vector<int>;
template <typename T>
using PerChunk = std::array<T, chunk_count>;

// ---- What the level is known by -------------------------------------------------------

// Counts per chunk; {first, random} where the copies differ.
struct Pair2 {
  int f, r;
};
constexpr PerChunk<int> want_steps = {99, 122, 105, 112, 92, 71, 85, 126, 121, 90};
constexpr PerChunk<int> want_stepless = {15, 30, 34, 18, 13, 23, 16, 28, 12, 27};
constexpr PerChunk<Pair2> want_spawns = {{{308, 363}, {410, 412}, {334, 334}, {419, 419}, {336, 336}, {269, 269}, {295, 295}, {388, 388}, {459, 457}, {322, 322}}};
constexpr PerChunk<int> want_ground_ticks = {85, 57, 65, 68, 65, 40, 48, 73, 83, 45};
constexpr PerChunk<Pair2> want_pairs = {{{86, 86}, {58, 57}, {65, 65}, {76, 76}, {68, 68}, {41, 41}, {49, 49}, {74, 74}, {84, 83}, {47, 47}}};
constexpr PerChunk<Pair2> want_platform = {{{38, 39}, {101, 101}, {49, 49}, {40, 40}, {76, 76}, {71, 71}, {80, 80}, {93, 93}, {117, 117}, {82, 82}}};
constexpr PerChunk<Pair2> want_bananas = {{{67, 116}, {131, 135}, {113, 113}, {98, 98}, {79, 79}, {78, 78}, {74, 74}, {82, 82}, {105, 105}, {88, 88}}};
constexpr PerChunk<int> want_enemies_ground = {6, 3, 6, 9, 11, 4, 6, 10, 15, 4};
constexpr PerChunk<int> want_enemies_rows = {6, 14, 3, 8, 11, 11, 16, 30, 25, 25};
constexpr PerChunk<int> want_fire = {3, 2, 2, 3, 3, 0, 0, 2, 5, 5};
constexpr PerChunk<int> want_water = {0, 14, 0, 75, 0, 0, 0, 0, 0, 0};
constexpr PerChunk<int> want_trees = {7, 6, 6, 5, 5, 4, 5, 7, 5, 4};
constexpr PerChunk<Pair2> want_bird_rows = {{{1, 2}, {2, 2}, {2, 2}, {3, 3}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}}};

// Ticks of one chunk, for the kinds whose every spawn is known.
struct KindTicks {
  Kind kind;
  std::map<int, Ticks> ticks;  // chunk -> ticks
};
const std::vector<KindTicks>& kind_ticks() {
  static const std::vector<KindTicks> t = {
      {Kind::gliders, {{3, {57, 96}}, {7, {47}}, {8, {73, 101}}}},
      {Kind::birds, {{6, {62}}, {8, {127}}, {10, {22, 100}}}},
      {Kind::monkeypole, {{2, {61, 84, 134}}, {3, {76, 114}}, {10, {47}}}},
      {Kind::cars, {{5, {8}}, {9, {53}}}},
      {Kind::rhinos, {{9, {84}}}},
      {Kind::bike1, {{7, {83}}}},
      {Kind::bikes, {{5, {61}}, {9, {13}}}},
      {Kind::car1, {{7, {7}}, {9, {118}}}},
      {Kind::rhino1_pickup, {{6, {10}}, {10, {66}}}},
      {Kind::boat, {{4, {57, 91, 100, 108, 117}}}},
      {Kind::rod, {{4, {60, 94, 104, 112, 125}}}},
      {Kind::booster_pickup, {{1, {52}}}},
      {Kind::zx_pickup, {{2, {99}}}},
      {Kind::magnets, {{3, {13}}}},
      {Kind::bigbanana, {{1, {73}}, {2, {28}}, {3, {91}}, {4, {29}}, {5, {83}}, {6, {21}}, {7, {42}}, {8, {40}}, {9, {47}}, {10, {19}}}},
      {Kind::enemyhang, {{2, {69, 93, 144}}, {3, {124}}}},
      {Kind::dragonfly, {{3, {85}}, {10, {58}}}},
      {Kind::dragonstage, {{3, {41}}, {6, {45}}}},
      {Kind::dinosar1, {{3, {46}}, {6, {50}}}},
      {Kind::stone3, {{3, {31, 69, 126}}, {4, {46, 114}}, {9, {57, 107}}, {10, {68, 74}}}},
      {Kind::stone2, {{6, {41, 85}}}},
      {Kind::fireline, {{1, {78, 103}}, {2, {34}}, {3, {28}}, {4, {81}}, {5, {20, 27, 33}}}},
      {Kind::fireline1, {{4, {35, 84}}, {8, {91, 96}}, {9, {50, 73, 104, 109, 114}}, {10, {34, 39, 79, 85, 91}}}},
  };
  return t;
}

// Kinds that stand only in the chunks given (every one of them at least once).
struct KindChunks {
  Kind kind;
  std::set<int> chunks;
  int total;
};
const std::vector<KindChunks>& kind_chunks() {
  static const std::vector<KindChunks> t = {
      {Kind::enemy1, {1, 2, 3, 4, 5, 6, 7}, 15}, {Kind::enemy2, {1, 4, 5, 6, 7}, 5},
      {Kind::enemy3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 44}, {Kind::enemy4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 36},
      {Kind::forestman, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 42}, {Kind::forestman1, {1, 2, 3, 4, 6, 7, 8, 9, 10}, 16},
      {Kind::mjump1, {2, 3, 4, 5, 7, 8, 9, 10}, 32}, {Kind::mjump2, {2, 4, 5, 6, 7, 8, 9, 10}, 33},
      {Kind::water, {2, 4}, 60}, {Kind::water1, {2, 4}, 29}, {Kind::low_path, {2}, 3},
  };
  return t;
}

Ticks ticks_of_kind(Kind kind, int chunk) {
  for (auto& kt : kind_ticks())
    if (kt.kind == kind && kt.ticks.count(chunk)) return kt.ticks.at(chunk);
  return {};
}

const std::map<int, Ticks> pits = {{1, {24, 74}}, {3, {47, 52, 87}}, {4, {49, 67}}, {5, {4, 24, 86}}, {6, {5, 54}},
                                   {7, {4}}, {8, {4}}, {9, {5}}, {10, {3, 5}}};
const std::map<int, Ticks> sections = {{1, {47, 58, 63, 93, 107}}, {2, {7, 39, 47, 97, 102, 117}}, {3, {6, 17, 32}},
                                       {4, {7, 23, 72}}, {5, {38, 80, 89}}, {6, {27, 32, 77}}, {7, {25, 63, 68}},
                                       {8, {13, 28, 34, 46}}, {9, {31, 79, 96}}, {10, {7}}};
const std::map<std::pair<int, int>, int> section_length = {{{2, 7}, 20}, {{5, 38}, 12}, {{6, 77}, 13}, {{7, 68}, 13}, {{9, 31}, 15}};
const std::map<int, Ticks> sky_ticks = {{2, {63, 64, 65, 86, 87, 88, 136, 137, 138}}, {3, {59, 60, 61, 78, 79, 80, 98, 99, 100, 117, 118, 119, 120}},
                                        {6, {64, 65, 66}}, {7, {49, 50, 51}}, {8, {75, 76, 77, 103, 104, 105, 129, 130, 131}},
                                        {10, {24, 25, 26, 49, 50, 51, 102, 103, 104}}};
const std::map<int, Ticks> doubled = {{2, {87, 88}}, {6, {10}}, {7, {50, 51}}, {8, {75, 76, 77, 130, 131}}, {9, {14}}, {10, {49, 50, 51, 59}}};
const std::map<int, int> descents = {{2, 1}, {6, 1}, {7, 1}, {8, 2}, {9, 1}, {10, 2}};
const std::map<int, Ticks> empty_steps = {{3, {6, 82}}, {4, {28}}};
const std::map<int, Ticks> differing = {{1, {1, 5, 6, 8, 14, 21, 23, 26, 31, 36, 41, 44, 53, 55, 58, 63, 71, 78, 82, 86, 90, 93, 97, 99, 107}},
                                        {2, {2, 150}}, {3, {92, 110}}, {9, {132}}};
const std::map<int, int> copy_delta = {{1, 55}, {2, 2}, {9, -2}};
// Gap lengths around each flying pickup: chunk -> {tick, lo, hi}.
struct Gap {
  int tick, lo, hi;
};
const std::map<int, std::vector<Gap>> gaps = {
    {2, {{61, 35, 35}, {84, 35, 35}, {134, 10, 21}}}, {3, {{57, 11, 12}, {76, 11, 12}, {96, 11, 12}, {114, 11, 12}}},
    {6, {{62, 15, 15}}}, {7, {{47, 13, 13}}}, {8, {{73, 16, 16}, {101, 10, 10}, {127, 21, 21}}}, {10, {{22, 11, 16}, {47, 11, 16}, {100, 11, 16}}}};
const std::map<int, Ticks> upper_runs = {{5, {61}}, {6, {10}}, {7, {7}}, {9, {13, 118}}, {10, {66}}};
const std::map<int, Ticks> ground_runs = {{5, {8}}, {7, {83}}, {9, {53, 84}}};
const std::vector<int> water_lengths = {6, 6, 6, 6, 11};

// ---- Views of the table ----------------------------------------------------------------

bool is_upper(Kind k) {
  return k == Kind::road1 || k == Kind::road2a || k == Kind::road3a || k == Kind::road4a || k == Kind::road5a || k == Kind::road6a;
}
bool is_lower(Kind k) {
  return k == Kind::road || k == Kind::road2 || k == Kind::road3 || k == Kind::road4 || k == Kind::road5 || k == Kind::road6;
}
int ground_theme(Kind k) {
  for (int t = 1; t <= 6; ++t)
    if (theme(t).upper == k || theme(t).lower == k) return t;
  return 0;
}
bool is_path(Kind k) { return k >= Kind::path1 && k <= Kind::path6; }
bool is_enemy(Kind k) {
  return k == Kind::enemy1 || k == Kind::enemy2 || k == Kind::enemy3 || k == Kind::enemy4 || k == Kind::mjump1 ||
         k == Kind::mjump2 || k == Kind::forestman || k == Kind::forestman1;
}
bool is_tree(Kind k) { return k >= Kind::tree1 && k <= Kind::tree16; }
bool is_flying(Kind k) { return k == Kind::gliders || k == Kind::birds || k == Kind::monkeypole; }

// One chunk of one copy, tick by tick.
struct ChunkView {
  int chunk = 0;
  int ticks = 0;
  std::vector<const LevelStep*> steps;            // in list order
  std::vector<std::vector<const LevelStep*>> at;  // by tick, 1-based
  std::vector<std::vector<LevelSpawn>> spawns;    // every spawn of the tick, in list order

  int count(int tick, bool (*pred)(Kind)) const {
    int n = 0;
    for (auto& s : spawns[tick]) n += pred(s.kind);
    return n;
  }
  int count(int tick, Kind k) const {
    int n = 0;
    for (auto& s : spawns[tick]) n += s.kind == k;
    return n;
  }
  bool ground(int tick) const { return tick < ticks && count(tick, is_upper) > 0; }
  bool has_sky_pair(int tick) const {
    auto& v = spawns[tick];
    for (size_t j = 0; j + 1 < v.size(); ++j)
      if (v[j] == LevelSpawn{Kind::banana, 800, 150} && v[j + 1] == LevelSpawn{Kind::banana, 900, 150}) return true;
    return false;
  }
};

ChunkView view(const std::vector<LevelStep>& list, int chunk) {
  ChunkView v;
  v.chunk = chunk;
  v.ticks = ticks_of(chunk);
  v.at.resize(v.ticks + 1);
  v.spawns.resize(v.ticks + 1);
  for (const LevelStep& s : list) {
    if (s.chunk != chunk) continue;
    v.steps.push_back(&s);
    int t = s.tick();
    if (t >= 1 && t <= v.ticks && s.time % 50 == 0) {
      v.at[t].push_back(&s);
      v.spawns[t].insert(v.spawns[t].end(), s.spawns.begin(), s.spawns.end());
    }
  }
  return v;
}

// Ground-less runs of a chunk (the end step aside): start tick and length.
std::vector<std::pair<int, int>> groundless_runs(const ChunkView& v) {
  std::vector<std::pair<int, int>> runs;
  for (int t = 1; t < v.ticks; ++t) {
    if (v.ground(t)) continue;
    int e = t;
    while (e + 1 < v.ticks && !v.ground(e + 1)) ++e;
    runs.push_back({t, e - t + 1});
    t = e;
  }
  return runs;
}

std::string join(const Ticks& t) {
  std::string s;
  for (int x : t) s += (s.empty() ? "" : " ") + std::to_string(x);
  return s.empty() ? "none" : s;
}

struct Checker {
  CheckReport report;
  int chunk = 0;
  std::string copy = "both";

  void add(const std::string& name, const std::string& expected, const std::string& actual, bool ok, bool soft = false) {
    report.items.push_back({chunk, copy, name, expected, actual, ok ? CheckStatus::pass : soft ? CheckStatus::soft : CheckStatus::fail});
  }
  void eq(const std::string& name, long long expected, long long actual) {
    add(name, std::to_string(expected), std::to_string(actual), expected == actual);
  }
  void range(const std::string& name, long long lo, long long hi, long long actual) {
    add(name, std::to_string(lo) + " to " + std::to_string(hi), std::to_string(actual), actual >= lo && actual <= hi);
  }
  void ticks(const std::string& name, const Ticks& expected, const Ticks& actual) {
    add(name, join(expected), join(actual), expected == actual);
  }
  // A rule: `bad` lists where it is broken.
  void rule(const std::string& name, const std::vector<std::string>& bad, bool soft = false) {
    std::string a;
    for (size_t j = 0; j < bad.size() && j < 6; ++j) a += (j ? "; " : "") + bad[j];
    if (bad.size() > 6) a += "; ... (" + std::to_string(bad.size()) + " in all)";
    add(name, "holds", bad.empty() ? "holds" : a, bad.empty(), soft);
  }
};

std::string at_tick(int t) { return "t" + std::to_string(t); }

template <typename T>
const T* find_in(const std::map<int, T>& m, int k) {
  auto it = m.find(k);
  return it == m.end() ? nullptr : &it->second;
}

// The checks of one copy of one authored chunk.
void check_chunk_copy(Checker& c, const ChunkView& v, bool fp) {
  int k = v.chunk, i = k - 1;
  auto pick = [&](Pair2 p) { return fp ? p.f : p.r; };
  auto sum = [&](auto pred) {
    int n = 0;
    for (int t = 1; t <= v.ticks; ++t)
      for (auto& s : v.spawns[t]) n += pred(s);
    return n;
  };
  // Sizes and contents.
  c.eq("steps", want_steps[i], static_cast<long long>(v.steps.size()));
  int stepless = 0;
  for (int t = 1; t <= v.ticks; ++t) stepless += v.at[t].empty();
  c.eq("ticks without a step", want_stepless[i], stepless);
  c.eq("spawns", pick(want_spawns[i]), sum([](auto&) { return 1; }));
  int gticks = 0;
  for (int t = 1; t < v.ticks; ++t) gticks += v.ground(t);
  c.eq("ground ticks", want_ground_ticks[i], gticks);
  c.eq("ground pairs", pick(want_pairs[i]), sum([](auto& s) { return is_upper(s.kind); }));
  c.eq("platform pieces", pick(want_platform[i]), sum([](auto& s) { return is_path(s.kind); }));
  c.eq("bananas", pick(want_bananas[i]), sum([](auto& s) { return s.kind == Kind::banana; }));
  c.eq("enemies on the ground", want_enemies_ground[i], sum([](auto& s) { return is_enemy(s.kind) && s.y >= 400; }));
  c.eq("enemies on rows", want_enemies_rows[i], sum([](auto& s) { return is_enemy(s.kind) && s.y < 400; }));
  c.eq("fire lines", want_fire[i], sum([](auto& s) { return s.kind == Kind::fireline || s.kind == Kind::fireline1; }));
  c.eq("water pieces", want_water[i], sum([](auto& s) { return s.kind == Kind::water || s.kind == Kind::water1; }));
  c.eq("trees", want_trees[i], sum([](auto& s) { return is_tree(s.kind); }));
  int rows = 0;
  for (int t = 1; t <= v.ticks; ++t) rows += v.count(t, Kind::bird1) > 0;
  c.eq("bird rows", pick(want_bird_rows[i]), rows);

  // Kinds with known ticks, and kinds bound to a set of chunks.
  for (auto& kt : kind_ticks()) {
    Ticks want = kt.ticks.count(k) ? kt.ticks.at(k) : Ticks{};
    Ticks got;
    int n = 0;
    for (int t = 1; t <= v.ticks; ++t)
      if (int m = v.count(t, kt.kind)) got.push_back(t), n += m;
    if (!want.empty() || !got.empty()) c.ticks(std::string("ticks of ") + name_of(kt.kind), want, got);
    if (kt.kind != Kind::fireline && n != static_cast<int>(got.size()))
      c.eq(std::string("one ") + name_of(kt.kind) + " a tick", static_cast<long long>(got.size()), n);
  }
  for (auto& kc : kind_chunks()) {
    int n = sum([&](auto& s) { return s.kind == kc.kind; });
    bool in = kc.chunks.count(k) > 0;
    if (kc.kind == Kind::enemy2 && in) c.eq("enemy2 spawns", 1, n);
    else c.add(std::string(name_of(kc.kind)) + (in ? " present" : " absent"), in ? "1 or more" : "0", std::to_string(n), in ? n > 0 : n == 0);
  }
  c.eq("start_marker spawns", fp && k == 1 ? 1 : 0, sum([](auto& s) { return s.kind == Kind::start_marker; }));

  // Structure.
  std::vector<std::string> bad;
  int desc = 0;
  for (size_t j = 0; j < v.steps.size(); ++j) {
    const LevelStep& s = *v.steps[j];
    if (s.time % 50 || s.time < start_of(k) || s.time > end_of(k)) bad.push_back(s.where + " time " + std::to_string(s.time));
    if (j && s.time <= v.steps[j - 1]->time) ++desc;
  }
  c.rule("every time a multiple of 50 inside the chunk", bad);
  c.eq("descents (a step at or before the one before it)", find_in(descents, k) ? *find_in(descents, k) : 0, desc);
  Ticks two, want_two = find_in(doubled, k) ? *find_in(doubled, k) : Ticks{};
  bad.clear();
  for (int t = 1; t <= v.ticks; ++t) {
    if (v.at[t].size() > 2) bad.push_back(at_tick(t) + " has " + std::to_string(v.at[t].size()) + " steps");
    if (v.at[t].size() == 2) two.push_back(t);
  }
  c.rule("no time holds three steps", bad);
  c.ticks("ticks with two steps", want_two, two);
  bad.clear();
  int tclock_exceptions[] = {time_of(6, 10), time_of(9, 14), time_of(10, 59)};
  for (int t : two) {
    if (std::count(std::begin(tclock_exceptions), std::end(tclock_exceptions), time_of(k, t))) continue;
    const LevelStep& second = *v.at[t][1];
    bool sky = second.spawns == std::vector<LevelSpawn>{{Kind::banana, 800, 150}, {Kind::banana, 900, 150}};
    bool row = std::any_of(v.at[t][0]->spawns.begin(), v.at[t][0]->spawns.end(), [](auto& s) { return is_path(s.kind); });
    if (!sky || !row) bad.push_back(at_tick(t));
  }
  c.rule("a second step is a sky pair over a tick that lays a row", bad);
  Ticks empties;
  for (auto* s : v.steps)
    if (s->spawns.empty() && !s->bg) empties.push_back(s->tick());
  c.ticks("empty steps", find_in(empty_steps, k) ? *find_in(empty_steps, k) : Ticks{}, empties);
  bad.clear();
  for (auto* s : v.steps) {
    if (s->spawns.size() > 14) bad.push_back(s->where + " holds " + std::to_string(s->spawns.size()));
    bool end = s->time == end_of(k);
    if (!end && (s->bg || s->jump)) bad.push_back(s->where + " carries an action");
  }
  c.rule("0 to 14 spawns a step; actions only in the end step", bad);
  // First and end steps.
  c.add("first step is the only step at the chunk start", "1", std::to_string(v.at[1].size()), v.at[1].size() == 1 && v.steps.front()->tick() == 1);
  c.add("end step is the last step", "holds", v.steps.empty() || v.steps.back()->time != end_of(k) ? "no" : "holds",
        !v.steps.empty() && v.steps.back()->time == end_of(k));
  if (!v.steps.empty() && v.steps.back()->time == end_of(k)) {
    const LevelStep& e = *v.steps.back();
    std::vector<LevelSpawn> want;
    auto pair = [&](int th, int x, bool up) {
      if (up) want.push_back({theme(th).upper, x, upper_y}), want.push_back({theme(th).lower, x, lower_y});
      else want.push_back({theme(th).lower, x, lower_y}), want.push_back({theme(th).upper, x, upper_y});
    };
    if (k == 2 && fp) pair(2, 800, true);
    want.push_back({Kind::bar3, 950, 240});
    want.push_back({Kind::bar1, 1500, 220});
    size_t gate = want.size();
    want.push_back({Kind::road7a, 1000, 495});
    want.push_back({Kind::road7, 1000, 555});
    if (k == 4 || k == 10) pair(4, 900, true);
    if (k == 5) pair(5, 900, false);
    if (k == 6) pair(6, 900, false);
    if (k == 7) pair(1, 900, true);
    if (k == 8) pair(2, 900, true);
    if (k == 9 && fp) pair(3, 900, true);
    bool ok = e.spawns == want && e.bg == theme_of(k) && static_cast<size_t>(e.bg_after) == gate && e.jump == !fp;
    c.add("end step", "gate, theme " + std::to_string(theme_of(k)) + " after the gate" + (fp ? "" : ", jump"), ok ? "as expected" : "differs", ok);
  }
  {
    std::vector<LevelSpawn> want;
    if (k == 1 && fp) want.push_back({Kind::start_marker, 800, 320});
    const Theme& th = theme(k == 2 ? 1 : k == 4 ? 3 : theme_of(k));
    int x = k == 4 ? 700 : 800;
    want.push_back({th.upper, x, upper_y});
    want.push_back({th.lower, x, lower_y});
    c.add("first step", "one ground pair", v.spawns[1] == want ? "as expected" : "differs", v.spawns[1] == want);
  }
  if (k >= 2) c.eq("steps on the tick before the end step", 0, static_cast<long long>(v.at[v.ticks - 1].size()));
  else c.add("the tick before the end step is a ground tick", "ground", v.ground(v.ticks - 1) ? "ground" : "no ground", v.ground(v.ticks - 1));
  c.add("the tick two before the end step is a ground tick", "ground", v.ground(v.ticks - 2) ? "ground" : "no ground", v.ground(v.ticks - 2));

  // Positions.
  bad.clear();
  std::vector<std::string> heights, trees, pairs;
  for (int t = 1; t <= v.ticks; ++t) {
    auto& sp = v.spawns[t];
    for (size_t j = 0; j < sp.size(); ++j) {
      const LevelSpawn& s = sp[j];
      std::string here = at_tick(t) + " " + name_of(s.kind) + "(" + std::to_string(s.x) + "," + std::to_string(s.y) + ")";
      if (s.kind == Kind::dinosar1 ? (s.x != -120 || s.y != 420) : s.x < 650) bad.push_back(here);
      bool far_ok = s.kind == Kind::bird1 ? s.x <= 1400 : s.kind == Kind::bar1 ? s.x == 1500 : is_path(s.kind) ? s.x <= 1300 : s.x <= 1200;
      if (!far_ok) bad.push_back(here);
      int y = s.y;
      bool h = true;
      if (is_upper(s.kind)) h = y == upper_y;
      else if (is_lower(s.kind)) h = y == lower_y;
      else if (s.kind == Kind::water || s.kind == Kind::water1) h = y == 560;
      else if (s.kind == Kind::bird1) h = y == 150;
      else if (s.kind == Kind::monkeypole) h = y == 80;
      else if (s.kind == Kind::enemyhang || s.kind == Kind::dragonfly) h = s.x == 800 && y == 100;
      else if (s.kind == Kind::banana) h = y >= 110 && y <= 480;
      else if (s.kind == Kind::low_path) h = y == 500;
      else if (is_path(s.kind)) {
        const int lo[] = {280, 280, 200, 200, 280, 300}, hi[] = {420, 440, 380, 400, 380, 380};
        int p = static_cast<int>(s.kind) - static_cast<int>(Kind::path1);
        h = y >= lo[p] && y <= hi[p] && (s.kind == theme(theme_of(k)).path);
      } else if (s.kind == Kind::stone3) h = y == 420 && (s.x == 800 || s.x == 900);
      else if (s.kind == Kind::stone2) h = y == 440 && (s.x == 800 || s.x == 900);
      if (!h) heights.push_back(here);
      if (is_tree(s.kind)) {
        static const std::map<Kind, std::pair<int, std::set<int>>> tt = {
            {Kind::tree1, {1, {320}}}, {Kind::tree2, {1, {320}}}, {Kind::tree11, {1, {300, 320}}}, {Kind::tree4, {2, {270}}},
            {Kind::tree8, {2, {250}}}, {Kind::tree10, {2, {250}}}, {Kind::tree12, {2, {180}}}, {Kind::tree9, {3, {250}}},
            {Kind::tree15, {3, {280}}}, {Kind::tree6, {4, {270}}}, {Kind::tree16, {4, {260}}}, {Kind::tree5, {5, {270}}},
            {Kind::tree13, {5, {260}}}, {Kind::tree7, {6, {280}}}, {Kind::tree14, {6, {350}}}};
        auto it = tt.find(s.kind);
        bool ok = it != tt.end() && it->second.first == theme_of(k) && it->second.second.count(y) && (s.x == 800 || s.x == 900) &&
                  (s.kind != Kind::tree1 || s.x == 800) && v.ground(t) && v.count(t, is_tree) == 1;
        if (!ok) trees.push_back(here);
      }
      // A ground pair: upper and lower of one theme at one x, one right after the other.
      if (is_upper(s.kind) || is_lower(s.kind)) {
        bool ok = false;
        auto partner = [&](size_t o) {
          return o < sp.size() && ground_theme(sp[o].kind) == ground_theme(s.kind) && is_upper(sp[o].kind) != is_upper(s.kind) && sp[o].x == s.x;
        };
        // Pairs are read two by two from the first piece of a run of ground pieces.
        size_t run = j;
        while (run > 0 && (is_upper(sp[run - 1].kind) || is_lower(sp[run - 1].kind))) --run;
        ok = ((j - run) % 2 == 0) ? partner(j + 1) : partner(j - 1);
        if (!ok) pairs.push_back(here);
      }
    }
  }
  c.rule("x 650 or more (the chaser at -120), no farther than allowed", bad);
  c.rule("heights of ground, water, birds, ropes, hazards, bananas, platforms, stones", heights);
  c.rule("trees of the theme, on ground, one a tick, at their height", trees);
  c.rule("ground pairs laid upper and lower at one x, one after the other", pairs);
  int upper_first = 0, all_pairs = 0;
  for (int t = 1; t < v.ticks; ++t)
    for (size_t j = 0; j + 1 < v.spawns[t].size(); ++j)
      if (is_upper(v.spawns[t][j].kind) && is_lower(v.spawns[t][j + 1].kind)) ++upper_first;
  for (int t = 1; t < v.ticks; ++t) all_pairs += v.count(t, is_upper);
  c.add("ground pairs laid upper first (about 3 in 4)", "about " + std::to_string(all_pairs * 3 / 4), std::to_string(upper_first),
        std::abs(upper_first - all_pairs * 3 / 4) <= all_pairs / 10, true);

  // Ground, pits and the ground-less runs.
  auto runs = groundless_runs(v);
  Ticks got_pits, want_pits = find_in(pits, k) ? *find_in(pits, k) : Ticks{};
  bad.clear();
  for (auto [s, n] : runs)
    if (n == 1 && s != v.ticks - 1 && s > 1) got_pits.push_back(s);
  c.ticks("pits (one tick without ground between ground ticks)", want_pits, got_pits);
  for (int p : want_pits)
    if (!v.at[p].empty() && !(v.spawns[p].size() == 2 && v.count(p, Kind::banana) == 2)) bad.push_back(at_tick(p));
  c.rule("a pit has no step, or one of two bananas", bad);
  int banana_pits = 0;
  for (int p : got_pits) banana_pits += !v.at[p].empty();
  c.add("pits with a banana pair (one in the level)", "0 or 1", std::to_string(banana_pits), banana_pits <= 1);
  bad.clear();
  for (int s : find_in(sections, k) ? *find_in(sections, k) : Ticks{}) {
    auto it = std::find_if(runs.begin(), runs.end(), [&](auto& r) { return r.first == s; });
    if (it == runs.end()) {
      bad.push_back("no ground-less run starts at " + at_tick(s));
      continue;
    }
    auto len = section_length.find({k, s});
    if (len != section_length.end() ? it->second != len->second : (it->second < 2 || it->second > 20))
      bad.push_back("section at " + at_tick(s) + " lasts " + std::to_string(it->second));
  }
  c.rule("platform sections start where the chunk outline puts them", bad);
  bad.clear();
  for (auto [s, n] : runs) {
    int rows = 0;
    for (int t = s; t < s + n; ++t) rows += v.count(t, is_path) > 0;
    if (n >= 2 && s + n < v.ticks && rows == 0 && v.count(s, is_flying) == 0) {
      bool water = false, flying = false;
      for (int t = s; t < s + n; ++t) water |= v.count(t, Kind::water1) > 0, flying |= v.count(t, is_flying) > 0;
      if (!water && !flying) bad.push_back("run at " + at_tick(s) + " of " + std::to_string(n) + " ticks has no platform");
    }
  }
  c.rule("every ground-less run of two ticks or more has platforms, water or a flying pickup", bad);

  // Platform rows: 1 to 4 pieces 100 apart.
  bad.clear();
  for (int t = 1; t <= v.ticks; ++t) {
    std::map<int, std::vector<int>> by_y;
    for (auto& s : v.spawns[t])
      if (is_path(s.kind)) by_y[s.y].push_back(s.x);
    for (auto& [y, xs] : by_y) {
      if (xs.size() > 4) bad.push_back(at_tick(t) + " row of " + std::to_string(xs.size()));
    }
  }
  c.rule("platform rows of 1 to 4 pieces", bad);

  // Enemies: one a tick, except towers.
  bad.clear();
  int two_enemies = 0;
  for (int t = 1; t <= v.ticks; ++t) {
    int n = v.count(t, is_enemy);
    if (n > 2) bad.push_back(at_tick(t) + " has " + std::to_string(n) + " enemies");
    if (n == 2 && !v.count(t, Kind::fireline1)) ++two_enemies;
  }
  c.rule("at most two enemies a tick", bad);
  c.add("platform ticks with two enemies (one in the level)", "0 or 1", std::to_string(two_enemies), two_enemies <= 1);

  // Sky pairs and flying pickups.
  Ticks sky;
  for (int t = 1; t <= v.ticks; ++t)
    if (v.has_sky_pair(t)) sky.push_back(t);
  c.ticks("ticks with a sky pair", find_in(sky_ticks, k) ? *find_in(sky_ticks, k) : Ticks{}, sky);
  bad.clear();
  std::vector<std::string> alone;
  for (const Gap& g : find_in(gaps, k) ? *find_in(gaps, k) : std::vector<Gap>{}) {
    int p = g.tick;
    if (v.spawns[p].size() != 1 || v.at[p].size() != 1) alone.push_back("the pickup at " + at_tick(p));
    auto it = std::find_if(runs.begin(), runs.end(), [&](auto& r) { return r.first <= p - 1 && r.first + r.second > p; });
    if (it == runs.end()) {
      bad.push_back("ground under the pickup at " + at_tick(p) + " or the tick before it");
      continue;
    }
    int back = it->first + it->second;  // the ground returns
    bool two_ropes = k == 2 && (p == 61 || p == 84);
    if (!two_ropes && (back < p + 7 || back > p + 12)) bad.push_back("after " + at_tick(p) + " the ground returns at " + at_tick(back));
    if (it->second < g.lo || it->second > g.hi) bad.push_back("the gap over " + at_tick(p) + " lasts " + std::to_string(it->second));
  }
  c.rule("flying pickups alone on their tick", alone);
  c.rule("flying pickups over gaps of their length", bad);
  bad.clear();
  for (int p : ticks_of_kind(Kind::monkeypole, k)) {
    int found = 0;
    for (int t = p + 8; t <= p + 11 && t < v.ticks; ++t) found += v.count(t, Kind::enemyhang) + v.count(t, Kind::dragonfly);
    if (found != 1) bad.push_back("rope at " + at_tick(p));
  }
  c.rule("one air hazard 8 to 11 ticks after every rope", bad);
  bad.clear();
  for (int p : find_in(upper_runs, k) ? *find_in(upper_runs, k) : Ticks{}) {
    int back = p + 1;
    while (back < v.ticks && !v.ground(back)) ++back;
    if (back != p + 11 && back != p + 12) bad.push_back("upper ride at " + at_tick(p) + ": ground back at " + at_tick(back));
    int enemies = 0;
    for (int t = p + 1; t < back; ++t) enemies += v.count(t, is_enemy);
    if (enemies < 3 || enemies > 5) bad.push_back("upper ride at " + at_tick(p) + ": " + std::to_string(enemies) + " enemies");
  }
  for (int p : find_in(ground_runs, k) ? *find_in(ground_runs, k) : Ticks{}) {
    for (int t = p; t <= p + 10; ++t)
      if (!v.ground(t)) bad.push_back("ground ride at " + at_tick(p) + ": no ground at " + at_tick(t));
    int enemies = 0;
    for (int t = p + 2; t <= p + 9; ++t) enemies += v.count(t, is_enemy) > 0 && v.count(t, Kind::banana) == 4;
    if (enemies < 2 || enemies > 3) bad.push_back("ground ride at " + at_tick(p) + ": " + std::to_string(enemies) + " enemy and banana ticks");
  }
  c.rule("ride runs: ground back after 11 or 12 ticks, 3 to 5 enemies; ground runs 10 ticks on", bad);

  // Fire towers.
  bad.clear();
  for (int t = 1; t < v.ticks; ++t) {
    if (!v.count(t, Kind::fireline1)) continue;
    bool row = false, enemy = false;
    for (auto& s : v.spawns[t]) {
      row |= is_path(s.kind) && (s.y == 350 || (s.x == 850 && s.y == 360));
      enemy |= is_enemy(s.kind) && (s.y == 270 || s.y == 280);
    }
    if (!v.ground(t) || !row || !enemy) bad.push_back(at_tick(t));
  }
  c.rule("a fire tower: ground, a row at y 350, an enemy at y 270", bad);

  // Water stretches with boats (the only chunk with boats).
  if (k == 4) {
    bad.clear();
    size_t n = 0;
    for (int p : ticks_of_kind(Kind::boat, 4)) {
      auto it = std::find_if(runs.begin(), runs.end(), [&](auto& r) { return r.first <= p && r.first + r.second > p; });
      if (it == runs.end() || n >= water_lengths.size() || it->second != water_lengths[n])
        bad.push_back("the stretch of the boat at " + at_tick(p));
      ++n;
    }
    c.rule("water stretches of 6, 6, 6, 6 and 11 ticks", bad);
  }
  // The chaser follows its prop by five ticks.
  if (k == 3 || k == 6) {
    int prop = k == 3 ? 41 : 45;
    c.add("prop on a ground tick", "ground", v.ground(prop) ? "ground" : "no ground", v.ground(prop));
  }
  // Big bananas, power-ups and stones on ground.
  bad.clear();
  for (int t = 1; t < v.ticks; ++t)
    for (auto& s : v.spawns[t])
      if ((s.kind == Kind::bigbanana || s.kind == Kind::booster_pickup || s.kind == Kind::zx_pickup || s.kind == Kind::magnets) && !v.ground(t))
        bad.push_back(at_tick(t) + " " + name_of(s.kind));
  c.rule("big bananas and power-ups over ground", bad);
}

// Where the two copies of a chunk differ.
void check_copies(Checker& c, const ChunkView& f, const ChunkView& r) {
  int k = f.chunk;
  std::vector<std::string> bad;
  Ticks diff;
  if (f.steps.size() == r.steps.size()) {
    for (size_t j = 0; j < f.steps.size(); ++j)
      if (f.steps[j]->time != r.steps[j]->time) bad.push_back(f.steps[j]->where);
  } else {
    bad.push_back("the copies hold different numbers of steps");
  }
  c.rule("the same step times in the same order in both copies", bad);
  for (int t = 1; t <= f.ticks; ++t)
    if (f.spawns[t] != r.spawns[t]) diff.push_back(t);
  c.ticks("ticks where the copies differ", find_in(differing, k) ? *find_in(differing, k) : Ticks{}, diff);
  long long df = 0, dr = 0;
  for (int t = 1; t <= f.ticks; ++t) df += f.spawns[t].size(), dr += r.spawns[t].size();
  c.eq("random-pass spawns less first-pass spawns", find_in(copy_delta, k) ? *find_in(copy_delta, k) : 0, dr - df);
  if (k == 1) {
    bad.clear();
    for (int t : differing.at(1)) {
      if (t == 1 || t == 6 || t == 31 || t == 55) continue;
      // Lengthened figures: the random copy holds the first copy's spawns and 1 to 5 more bananas.
      auto a = f.spawns[t], b = r.spawns[t];
      int extra = static_cast<int>(b.size()) - static_cast<int>(a.size());
      bool only_bananas = std::all_of(b.begin(), b.end(), [&](auto& s) { return s.kind == Kind::banana || std::count(a.begin(), a.end(), s); });
      if (extra < 1 || extra > 5 || !only_bananas) bad.push_back(at_tick(t));
    }
    c.rule("lengthened figures add 1 to 5 bananas", bad);
  }
}

// Stretches given in full.
void check_anchors(Checker& c, const ChunkView& v, bool fp) {
  using S = LevelSpawn;
  auto want = [&](int t, std::vector<S> s) {
    c.add("tick " + std::to_string(t) + " as given", std::to_string(s.size()) + " spawns as listed",
          v.spawns[t] == s ? "as listed" : std::to_string(v.spawns[t].size()) + " spawns, differing", v.spawns[t] == s);
  };
  auto pair = [](Kind a, Kind b, int x) {
    return std::vector<S>{{a, x, is_upper(a) ? upper_y : lower_y}, {b, x, is_upper(b) ? upper_y : lower_y}};
  };
  auto cat = [](std::vector<S> a, const std::vector<S>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  auto none = [&](int t) { c.eq("steps at tick " + std::to_string(t), 0, static_cast<long long>(v.at[t].size())); };
  const Kind r1 = Kind::road1, r0 = Kind::road;
  if (v.chunk == 1 && fp) {
    auto g = pair(r1, r0, 800);
    for (int t : {2, 3, 4, 7, 9, 10, 11, 12}) want(t, g);
    want(5, cat({{Kind::banana, 750, 400}, {Kind::banana, 800, 360}}, g));
    want(6, cat(cat({{Kind::bird1, 800, 150}, {Kind::bird1, 1000, 150}}, g), {{Kind::tree1, 800, 320}}));
    want(8, cat({{Kind::banana, 850, 420}, {Kind::banana, 900, 420}}, g));
    want(13, cat({{Kind::enemy3, 800, 460}}, g));
    want(14, cat({{Kind::banana, 900, 380}, {Kind::banana, 950, 380}}, pair(r0, r1, 800)));
    want(15, pair(r0, r1, 800));
    want(16, cat({{Kind::tree2, 800, 320}}, g));
  }
  if (v.chunk == 2) {
    std::vector<S> f = {{Kind::banana, 900, 380}, {Kind::banana, 950, 340}, {Kind::banana, 1000, 340}, {Kind::banana, 1050, 380}};
    std::vector<S> r;
    for (int j = 0; j < 8; ++j) r.push_back({Kind::banana, 800 + 50 * j, 460 - 40 * std::min(j, 7 - j)});
    auto& got = v.spawns[2];
    auto contains = [&](const std::vector<S>& fig) { return std::search(got.begin(), got.end(), fig.begin(), fig.end()) != got.end(); };
    c.add("tick 2 figure", fp ? "arc of four" : "arch of eight", contains(fp ? f : r) ? "present" : "missing", contains(fp ? f : r));
    if (v.at[87].size() == 2) {
      std::vector<S> first = {{Kind::mjump1, 800, 300}, {Kind::path2, 800, 380}, {Kind::path2, 900, 380}};
      bool ok = v.at[87][0]->spawns == first && v.at[87][1]->spawns == std::vector<S>{{Kind::banana, 800, 150}, {Kind::banana, 900, 150}};
      c.add("both steps at 10050", "mjump1, two path2; then the sky pair", ok ? "as listed" : "differs", ok);
    }
  }
  if (v.chunk == 3) {
    const Kind a = Kind::road3a, b = Kind::road3, p = Kind::path3, n = Kind::banana;
    want(71, pair(a, b, 800));
    want(72, {{p, 800, 380}, {p, 900, 380}, {n, 750, 320}, {n, 800, 320}});
    want(73, {{p, 800, 300}, {p, 900, 300}, {n, 750, 220}, {n, 800, 220}, {n, 850, 220}, {n, 900, 220}});
    want(74, {{p, 800, 300}});
    none(75);
    want(76, {{Kind::monkeypole, 800, 80}});
    none(77);
    for (int t : {78, 79, 80}) want(t, {{n, 800, 150}, {n, 900, 150}});
    none(81);
    c.add("empty step at tick 82", "one empty step", v.at[82].size() == 1 && v.spawns[82].empty() ? "one empty step" : "differs",
          v.at[82].size() == 1 && v.spawns[82].empty());
    want(83, pair(a, b, 800));
    want(84, pair(a, b, 800));
    want(85, cat({{Kind::dragonfly, 800, 100}}, pair(a, b, 800)));
  }
  if (v.chunk == 4) {
    const Kind w = Kind::water, w1 = Kind::water1;
    want(55, pair(Kind::road4, Kind::road4a, 800));
    want(56, {{w1, 800, 560}});
    want(57, {{w, 800, 560}, {w, 900, 560}, {w, 1000, 560}, {Kind::boat, 1050, 510}});
    want(58, {{Kind::bird1, 800, 150}, {Kind::bird1, 1000, 150}, {Kind::bird1, 1200, 150}, {Kind::bird1, 1400, 150},
              {w, 800, 560}, {w, 900, 560}, {w, 1000, 560}});
    want(59, {{w, 800, 560}, {w, 900, 560}, {w1, 1000, 560}});
    want(60, {{w1, 800, 560}, {w1, 900, 560}, {Kind::rod, 1000, 480}});
    none(61);
    want(62, cat(pair(Kind::road4a, Kind::road4, 700), pair(Kind::road4a, Kind::road4, 800)));
    want(63, pair(Kind::road4a, Kind::road4, 800));
    std::vector<S> tri;
    for (int j = 0; j < 7; ++j) tri.push_back({Kind::banana, 800 + 40 * j, 440});
    for (auto [x, y] : {std::pair{840, 400}, {880, 360}, {920, 320}, {960, 360}, {1000, 400}}) tri.push_back({Kind::banana, x, y});
    auto& got = v.spawns[52];
    bool has = std::search(got.begin(), got.end(), tri.begin(), tri.end()) != got.end();
    c.add("the triangle at tick 52", "twelve bananas", has ? "present" : "missing", has);
  }
  if (v.chunk == 9) {
    const Kind p = Kind::path3, n = Kind::banana;
    want(104, {{p, 800, 350}, {Kind::enemy3, 800, 270}, {p, 800, 200}, {Kind::enemy4, 800, 120}, {Kind::fireline1, 800, 380},
               {n, 750, 460}, {n, 800, 460}, {n, 850, 460}, {n, 900, 460}, {Kind::road3a, 800, 515}, {Kind::road3, 800, 575}});
  }
}

// Counts over the whole table, once every chunk is authored.
void check_totals(Checker& c, const LevelTable& t) {
  for (bool fp : {true, false}) {
    c.copy = fp ? "first" : "random";
    const auto& l = fp ? t.first : t.random;
    c.eq("steps", 1023, static_cast<long long>(l.size()));
    long long spawns = 0;
    std::map<Kind, int> per_kind;
    std::set<int> times;
    std::map<int, int> per_time;
    for (auto& s : l) {
      spawns += s.spawns.size();
      for (auto& sp : s.spawns) per_kind[sp.kind]++;
      per_time[s.time]++;
    }
    c.eq("spawns", fp ? 3540 : 3595, spawns);
    c.eq("kinds spawned", 74, static_cast<long long>(per_kind.size()));
    c.eq("clock values with a step", 1008, static_cast<long long>(per_time.size()));
    int doubles = 0;
    for (auto& [tm, n] : per_time) doubles += n == 2;
    c.eq("clock values with two steps", 15, doubles);
    for (auto& kc : kind_chunks()) c.eq(std::string(name_of(kc.kind)) + " spawns", kc.total, per_kind[kc.kind]);
    c.eq("banana spawns", fp ? 915 : 968, per_kind[Kind::banana]);
    c.eq("bird1 spawns", fp ? 78 : 84, per_kind[Kind::bird1]);
    int two_spawn_steps = 0;
    for (auto& s : l) two_spawn_steps += s.spawns.size() == 2 || s.spawns.size() == 3;
    if (fp) c.eq("steps of two or three spawns", 671, two_spawn_steps);
    // The block layout of the random pass.
    if (!fp) {
      int chunk = 0;
      std::vector<std::string> bad;
      for (auto& s : l) {
        if (s.chunk < chunk) bad.push_back(s.where);
        chunk = s.chunk;
      }
      c.rule("random-pass blocks in chunk order", bad);
    }
  }
  c.copy = "both";
}

}  // namespace

bool CheckReport::ok() const { return failures().empty(); }

std::vector<const CheckItem*> CheckReport::failures() const {
  std::vector<const CheckItem*> out;
  for (auto& i : items)
    if (i.status == CheckStatus::fail) out.push_back(&i);
  return out;
}

std::string CheckReport::text(bool all) const {
  std::ostringstream o;
  int last = -1;
  for (auto& i : items) {
    if (!all && i.status == CheckStatus::pass) continue;
    if (i.chunk != last) {
      o << (i.chunk ? "chunk " + std::to_string(i.chunk) : std::string("whole table")) << "\n";
      last = i.chunk;
    }
    const char* tag = i.status == CheckStatus::pass ? "ok  " : i.status == CheckStatus::fail ? "FAIL" : i.status == CheckStatus::soft ? "note" : "skip";
    o << "  " << tag << "  [" << i.copy << "] " << i.name << ": expected " << i.expected << ", actual " << i.actual << "\n";
  }
  return o.str();
}

CheckReport check_level(const LevelTable& t) {
  Checker c;
  for (int k = 1; k <= chunk_count; ++k) {
    c.chunk = k;
    c.copy = "both";
    if (!t.authored[k - 1]) {
      c.report.items.push_back({k, "both", "chunk", "authored", "not authored", CheckStatus::skipped});
      continue;
    }
    ChunkView f = view(t.first, k), r = view(t.random, k);
    for (bool fp : {true, false}) {
      c.copy = fp ? "first" : "random";
      check_chunk_copy(c, fp ? f : r, fp);
      check_anchors(c, fp ? f : r, fp);
    }
    c.copy = "both";
    check_copies(c, f, r);
  }
  c.chunk = 0;
  c.copy = "both";
  bool all = std::all_of(t.authored.begin(), t.authored.end(), [](bool a) { return a; });
  if (all) check_totals(c, t);
  else c.report.items.push_back({0, "both", "totals", "all ten chunks authored", "not all authored", CheckStatus::skipped});
  return c.report;
}

}  // namespace tavik::level
