/*
 * Compares a level table with recorded counts, ticks and layout rules, and returns the results as
 * a report. check_level takes one chunk at a time: it builds a tick-by-tick view of the chunk in
 * the first-pass and the random-pass list, checks each view, then checks how the two differ. The
 * pattern checks also add to one tally per copy, and the whole-table checks read those tallies
 * once every chunk is authored. Results go through one Checker, whose chunk and copy must be set
 * before a check runs, because they are stamped on its items. A soft mismatch is only noted and
 * does not fail the report.
 */
#include "tools/level/level_checks.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace tavik::level {
namespace {

using Ticks = std::vector<int>;
// Indexed by chunk number less one, as chunks count from 1.
template <typename T>
using PerChunk = std::array<T, chunk_count>;

// ---- What the level is known by -------------------------------------------------------

// Counts per chunk; {first, random} where the copies differ.
struct Pair2 {
  // The checks pick f for the first-pass copy and r for the random-pass copy.
  int f, r;
};
// These add up to the 1023 steps that check_totals expects in each copy, so a step added to a
// chunk changes both places.
constexpr PerChunk<int> want_steps = {99, 122, 105, 112, 92, 71, 85, 126, 121, 90};
// Together with the steps and the doubled ticks this gives the chunk's length: chunk 2 has 122
// steps, two of them second steps on a tick, and 30 ticks without one, so 122 - 2 + 30 = 150
// ticks.
constexpr PerChunk<int> want_stepless = {15, 30, 34, 18, 13, 23, 16, 28, 12, 27};
// The columns add up to 3540 and 3595, the totals in check_totals, and their differences are the
// entries of copy_delta: chunk 1 has 363 - 308 = 55.
constexpr PerChunk<Pair2> want_spawns = {{{308, 363},
                                          {410, 412},
                                          {334, 334},
                                          {419, 419},
                                          {336, 336},
                                          {269, 269},
                                          {295, 295},
                                          {388, 388},
                                          {459, 457},
                                          {322, 322}}};
// The end tick is left out of this count. The sum, 629, is also the sum of the ground tick counts
// by x in check_pattern_totals, and of the 18 ground ticks with a row and the 611 without.
constexpr PerChunk<int> want_ground_ticks = {85, 57, 65, 68, 65, 40, 48, 73, 83, 45};
// Counts upper pieces, the end step's included, so a tick with pairs at two places counts twice.
// Chunks 2 and 9 have one more in the first pass, because only there does their end step lay a
// pair.
constexpr PerChunk<Pair2> want_pairs = {
    {{86, 86}, {58, 57}, {65, 65}, {76, 76}, {68, 68}, {41, 41}, {49, 49}, {74, 74}, {84, 83}, {47, 47}}};
// The columns add up to 747 and 748, as do the pieces by theme in check_pattern_totals; the extra
// one is the piece that the random pass adds at tick 31 of chunk 1.
constexpr PerChunk<Pair2> want_platform = {
    {{38, 39}, {101, 101}, {49, 49}, {40, 40}, {76, 76}, {71, 71}, {80, 80}, {93, 93}, {117, 117}, {82, 82}}};
// Adds up to 915 and 968, the banana totals of check_totals.
constexpr PerChunk<Pair2> want_bananas = {
    {{67, 116}, {131, 135}, {113, 113}, {98, 98}, {79, 79}, {78, 78}, {74, 74}, {82, 82}, {105, 105}, {88, 88}}};
// An enemy at y 400 or more counts as on the ground, one above that as on a row. The two arrays
// hold 74 and 149, and the totals of the eight enemy kinds in kind_chunks also come to 223.
constexpr PerChunk<int> want_enemies_ground = {6, 3, 6, 9, 11, 4, 6, 10, 15, 4};
constexpr PerChunk<int> want_enemies_rows = {6, 14, 3, 8, 11, 11, 16, 30, 25, 25};
constexpr PerChunk<int> want_fire = {3, 2, 2, 3, 3, 0, 0, 2, 5, 5};
constexpr PerChunk<int> want_water = {0, 14, 0, 75, 0, 0, 0, 0, 0, 0};
constexpr PerChunk<int> want_trees = {7, 6, 6, 5, 5, 4, 5, 7, 5, 4};
// Counts ticks that hold birds, not birds. The first pass has 20 rows of four less the two birds
// missing at tick 6 of chunk 1, which makes the 78 bird1 spawns of check_totals; the random pass
// has 21 full rows, 84 birds.
constexpr PerChunk<Pair2> want_bird_rows = {
    {{1, 2}, {2, 2}, {2, 2}, {3, 3}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}}};

// Ticks of one chunk, for the kinds whose every spawn is known.
struct KindTicks {
  // A chunk that has no entry for a kind must not hold that kind. A tick is written once even
  // where several of the kind are spawned on it.
  Kind kind;
  std::map<int, Ticks> ticks;  // chunk -> ticks
};
// Besides being compared with the level, this table steers the pattern checks, which look up
// rides, ropes, boats and the chaser here through ticks_of_kind. Moving one of those in the level
// means changing its tick here as well as in tables such as gaps, upper_runs or ground_runs that
// repeat it.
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
      {Kind::bigbanana,
       {{1, {73}}, {2, {28}}, {3, {91}}, {4, {29}}, {5, {83}}, {6, {21}}, {7, {42}}, {8, {40}}, {9, {47}}, {10, {19}}}},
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
  // For kinds with too many spawns to list by tick. The total is for one copy and holds for both,
  // so the two copies may not differ in these kinds.
  Kind kind;
  std::set<int> chunks;
  int total;
};
const std::vector<KindChunks>& kind_chunks() {
  static const std::vector<KindChunks> t = {
      {Kind::enemy1, {1, 2, 3, 4, 5, 6, 7}, 15},
      {Kind::enemy2, {1, 4, 5, 6, 7}, 5},
      {Kind::enemy3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 44},
      {Kind::enemy4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 36},
      {Kind::forestman, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 42},
      {Kind::forestman1, {1, 2, 3, 4, 6, 7, 8, 9, 10}, 16},
      {Kind::mjump1, {2, 3, 4, 5, 7, 8, 9, 10}, 32},
      {Kind::mjump2, {2, 4, 5, 6, 7, 8, 9, 10}, 33},
      {Kind::water, {2, 4}, 60},
      {Kind::water1, {2, 4}, 29},
      {Kind::low_path, {2}, 3},
  };
  return t;
}

// Gives the expected ticks from the table above, not those found in the level, and an empty list
// for a chunk without the kind. Callers use the results to index a ChunkView, so the ticks in the
// table must lie inside their chunk.
Ticks ticks_of_kind(Kind kind, int chunk) {
  for (auto& kt : kind_ticks())
    if (kt.kind == kind && kt.ticks.count(chunk)) return kt.ticks.at(chunk);
  return {};
}

// Single ticks without ground, 17 in all, which is the number check_pattern_totals expects in each
// copy.
const std::map<int, Ticks> pits = {{1, {24, 74}}, {3, {47, 52, 87}}, {4, {49, 67}}, {5, {4, 24, 86}}, {6, {5, 54}},
                                   {7, {4}},      {8, {4}},          {9, {5}},      {10, {3, 5}}};
// First ticks of the ground-less runs that are crossed on platforms. A pit, a ride run or a flying
// gap has its own table and must not be repeated here, because check_patterns adds the sizes of
// these tables to get the number of ground stretches.
const std::map<int, Ticks> sections = {{1, {47, 58, 63, 93, 107}}, {2, {7, 39, 47, 97, 102, 117}},
                                       {3, {6, 17, 32}},           {4, {7, 23, 72}},
                                       {5, {38, 80, 89}},          {6, {27, 32, 77}},
                                       {7, {25, 63, 68}},          {8, {13, 28, 34, 46}},
                                       {9, {31, 79, 96}},          {10, {7}}};
// Sections whose length is fixed, keyed by chunk and first tick. One that is not listed may last 2
// to 20 ticks.
const std::map<std::pair<int, int>, int> section_length = {
    {{2, 7}, 20}, {{5, 38}, 12}, {{6, 77}, 13}, {{7, 68}, 13}, {{9, 31}, 15}};
// Ticks that lay bananas at (800,150) and (900,150) one right after the other, whether in a step
// of their own or within another.
const std::map<int, Ticks> sky_ticks = {{2, {63, 64, 65, 86, 87, 88, 136, 137, 138}},
                                        {3, {59, 60, 61, 78, 79, 80, 98, 99, 100, 117, 118, 119, 120}},
                                        {6, {64, 65, 66}},
                                        {7, {49, 50, 51}},
                                        {8, {75, 76, 77, 103, 104, 105, 129, 130, 131}},
                                        {10, {24, 25, 26, 49, 50, 51, 102, 103, 104}}};
// Ticks that hold two steps. There are 15, which is 1023 steps less the 1008 different clock
// values of check_totals.
const std::map<int, Ticks> doubled = {
    {2, {87, 88}}, {6, {10}}, {7, {50, 51}}, {8, {75, 76, 77, 130, 131}}, {9, {14}}, {10, {49, 50, 51, 59}}};
// How often the list goes back in time or repeats a time. This is lower than the number of doubled
// ticks where second steps follow one another in the list: chunk 8 doubles ticks 75 to 77 and 130
// to 131 but goes back only twice.
const std::map<int, int> descents = {{2, 1}, {6, 1}, {7, 1}, {8, 2}, {9, 1}, {10, 2}};
// Steps that exist but spawn nothing and set no background. They still count as steps, so these
// ticks are not among those without a step.
const std::map<int, Ticks> empty_steps = {{3, {6, 82}}, {4, {28}}};
// A tick is listed when its spawns differ in kind, place or order between the copies.
const std::map<int, Ticks> differing = {
    {1, {1, 5, 6, 8, 14, 21, 23, 26, 31, 36, 41, 44, 53, 55, 58, 63, 71, 78, 82, 86, 90, 93, 97, 99, 107}},
    {2, {2, 150}},
    {3, {92, 110}},
    {9, {132}}};
// Random-pass spawns less first-pass spawns. Chunk 3 differs at two ticks but is missing here
// because its row of four birds only moves from tick 110 to tick 92, which leaves the sum at 0.
const std::map<int, int> copy_delta = {{1, 55}, {2, 2}, {9, -2}};
// Gap lengths around each flying pickup: chunk -> {tick, lo, hi}.
struct Gap {
  // tick is the pickup's own tick; lo and hi bound the length of the whole ground-less run around
  // it, both ends included.
  int tick, lo, hi;
};
// The ropes at ticks 61 and 84 of chunk 2 hang over the same run of 35 ticks, which is why the
// checks treat those two apart and count one gap fewer in that chunk.
const std::map<int, std::vector<Gap>> gaps = {{2, {{61, 35, 35}, {84, 35, 35}, {134, 10, 21}}},
                                              {3, {{57, 11, 12}, {76, 11, 12}, {96, 11, 12}, {114, 11, 12}}},
                                              {6, {{62, 15, 15}}},
                                              {7, {{47, 13, 13}}},
                                              {8, {{73, 16, 16}, {101, 10, 10}, {127, 21, 21}}},
                                              {10, {{22, 11, 16}, {47, 11, 16}, {100, 11, 16}}}};
// Ticks of the rides taken on platforms. They repeat ticks of bikes, car1 and rhino1_pickup in
// kind_ticks.
const std::map<int, Ticks> upper_runs = {{5, {61}}, {6, {10}}, {7, {7}}, {9, {13, 118}}, {10, {66}}};
// Ticks of the rides that stay on the ground, repeated from cars, rhinos and bike1 in kind_ticks.
const std::map<int, Ticks> ground_runs = {{5, {8}}, {7, {83}}, {9, {53, 84}}};
// In the order of the boats' ticks in kind_ticks, one length for each boat.
const std::vector<int> water_lengths = {6, 6, 6, 6, 11};

// ---- Views of the table ----------------------------------------------------------------

// The themes' ground pieces; the bonus road is the bonus stage's.
bool is_upper(Kind k) { return in_group(k, Group::upper_ground) && !in_group(k, Group::bonus); }
bool is_lower(Kind k) { return in_group(k, Group::lower_ground) && !in_group(k, Group::bonus); }
// Returns 0 for a piece of no theme. check_patterns uses the result less one as an index, so an
// upper ground kind that passes is_upper must belong to one of the six themes.
int ground_theme(Kind k) {
  for (int t = 1; t <= 6; ++t)
    if (theme(t).upper == k || theme(t).lower == k) return t;
  return 0;
}
// The themes' raised platforms; the low one over the water is a piece of the water.
bool is_path(Kind k) { return in_group(k, Group::platform) && k != Kind::low_path; }
bool is_enemy(Kind k) { return in_group(k, Group::enemy); }
// Works only while the tree kinds stand together in the enumeration, from tree1 to tree16. A kind
// in that range also needs an entry in the tree table of check_chunk_copy, or its spawns are
// reported.
bool is_tree(Kind k) { return k >= Kind::tree1 && k <= Kind::tree16; }
bool is_flying(Kind k) { return k == Kind::gliders || k == Kind::birds || k == Kind::monkeypole; }

// One chunk of one copy, tick by tick.
struct ChunkView {
  // Holds pointers into the step list it was made from, so the list must outlive the view and stay
  // unchanged. The spawns are copies.
  int chunk = 0;
  int ticks = 0;
  std::vector<const LevelStep*> steps;            // in list order
  std::vector<std::vector<const LevelStep*>> at;  // by tick, 1-based
  std::vector<std::vector<LevelSpawn>> spawns;    // every spawn of the tick, in list order

  // The tick is used as an index without a check, so it must lie between 0 and the number of
  // ticks; entry 0 is there only to let ticks count from 1 and stays empty.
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
  // The chunk's last tick never counts as ground, even when its end step lays a pair. Loops that
  // look for the return of the ground therefore need their own stop at the last tick.
  bool ground(int tick) const { return tick < ticks && count(tick, is_upper) > 0; }
  // The two bananas must be neighbours in list order. The tick's spawns are already joined, so it
  // does not matter which of two steps holds them.
  bool has_sky_pair(int tick) const {
    auto& v = spawns[tick];
    for (size_t j = 0; j + 1 < v.size(); ++j)
      if (v[j] == LevelSpawn{Kind::banana, 800, 150} && v[j + 1] == LevelSpawn{Kind::banana, 900, 150}) return true;
    return false;
  }
};

// Both copies of a chunk get the same number of ticks, because it comes from the chunk number and
// not from the list. That lets check_copies walk two views with one counter.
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
    // A step with a time off the 50 grid or outside the chunk stays in steps, where
    // check_chunk_copy reports it, but is kept out of the arrays by tick, as it has no valid place
    // in them.
    if (t >= 1 && t <= v.ticks && s.time % 50 == 0) {
      v.at[t].push_back(&s);
      // Two steps on one tick are joined in list order: tick 87 of chunk 2, with three spawns and
      // then two, shows five.
      v.spawns[t].insert(v.spawns[t].end(), s.spawns.begin(), s.spawns.end());
    }
  }
  return v;
}

// Ground-less runs of a chunk (the end step aside): start tick and length.
std::vector<std::pair<int, int>> groundless_runs(const ChunkView& v) {
  // Gives pairs of first tick and length, in ascending order. A lone tick 24 without ground comes
  // out as (24, 1), and ticks 56 to 61 as (56, 6).
  std::vector<std::pair<int, int>> runs;
  for (int t = 1; t < v.ticks; ++t) {
    if (v.ground(t)) continue;
    int e = t;
    while (e + 1 < v.ticks && !v.ground(e + 1)) ++e;
    runs.push_back({t, e - t + 1});
    // Continues from the end of the run; the loop's own step then lands on the ground tick after
    // it.
    t = e;
  }
  return runs;
}

// Writes "none" for an empty list, so that a report line does not end in a blank.
std::string join(const Ticks& t) {
  std::string s;
  for (int x : t) s += (s.empty() ? "" : " ") + std::to_string(x);
  return s.empty() ? "none" : s;
}

// Collects the results. Chunk 0 stands for the whole table, and text() turns it into that heading.
struct Checker {
  CheckReport report;
  int chunk = 0;
  std::string copy = "both";

  // soft matters only when the comparison did not hold: it then gives a note in place of a
  // failure.
  void add(const std::string& name, const std::string& expected, const std::string& actual, bool ok,
           bool soft = false) {
    report.items.push_back({chunk, copy, name, expected, actual,
                            ok     ? CheckStatus::pass
                            : soft ? CheckStatus::soft
                                   : CheckStatus::fail});
  }
  void eq(const std::string& name, long long expected, long long actual) {
    add(name, std::to_string(expected), std::to_string(actual), expected == actual);
  }
  void range(const std::string& name, long long lo, long long hi, long long actual) {
    add(name, std::to_string(lo) + " to " + std::to_string(hi), std::to_string(actual), actual >= lo && actual <= hi);
  }
  // Compares the lists in order, so the ticks found must be gathered in ascending order, as the
  // loops over a chunk's ticks do.
  void ticks(const std::string& name, const Ticks& expected, const Ticks& actual) {
    add(name, join(expected), join(actual), expected == actual);
  }
  // A rule: `bad` lists where it is broken.
  void rule(const std::string& name, const std::vector<std::string>& bad, bool soft = false) {
    // At most six places are written out. Eight broken places give six, followed by a note that
    // there are 8 in all.
    std::string a;
    for (size_t j = 0; j < bad.size() && j < 6; ++j) a += (j ? "; " : "") + bad[j];
    if (bad.size() > 6) a += "; ... (" + std::to_string(bad.size()) + " in all)";
    add(name, "holds", bad.empty() ? "holds" : a, bad.empty(), soft);
  }
};

std::string at_tick(int t) { return "t" + std::to_string(t); }

// Looks a chunk up without adding an entry, which these constant maps could not do. Null means
// that nothing is listed for the chunk, and callers replace it with an empty list or 0. The
// pointer leads into the map.
template <typename T>
const T* find_in(const std::map<int, T>& m, int k) {
  auto it = m.find(k);
  return it == m.end() ? nullptr : &it->second;
}

// The checks of one copy of one authored chunk.
void check_chunk_copy(Checker& c, const ChunkView& v, bool fp) {
  // k is the chunk number from 1, i its place in the PerChunk arrays.
  int k = v.chunk, i = k - 1;
  auto pick = [&](Pair2 p) { return fp ? p.f : p.r; };
  // Adds the predicate over the spawns of the whole chunk, the end step included. The loops for
  // ground and patterns stop one tick earlier.
  auto sum = [&](auto pred) {
    int n = 0;
    for (int t = 1; t <= v.ticks; ++t)
      for (auto& s : v.spawns[t]) n += pred(s);
    return n;
  };
  // Sizes and contents.
  c.eq("steps", want_steps[i], static_cast<long long>(v.steps.size()));
  // Looks for steps and not for spawns: a tick with an empty step is not counted.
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
    // A chunk without an entry expects no tick at all, so the kind turning up there is reported.
    Ticks want = kt.ticks.count(k) ? kt.ticks.at(k) : Ticks{};
    Ticks got;
    int n = 0;
    for (int t = 1; t <= v.ticks; ++t)
      if (int m = v.count(t, kt.kind)) got.push_back(t), n += m;
    // No item is added when the kind is neither expected nor found here, which keeps such chunks
    // out of the report.
    if (!want.empty() || !got.empty()) c.ticks(std::string("ticks of ") + name_of(kt.kind), want, got);
    // n counts spawns and got counts ticks, so two of a kind on one tick show as a difference.
    // Fire lines are exempt, since they may be laid several to a tick: chunk 1 has three of them
    // on its two ticks.
    if (kt.kind != Kind::fireline && n != static_cast<int>(got.size()))
      c.eq(std::string("one ") + name_of(kt.kind) + " a tick", static_cast<long long>(got.size()), n);
  }
  for (auto& kc : kind_chunks()) {
    int n = sum([&](auto& s) { return s.kind == kc.kind; });
    bool in = kc.chunks.count(k) > 0;
    // enemy2 is held to exactly one in each of its chunks; the other kinds in this table need only
    // be present, and their totals are checked over the whole table.
    if (kc.kind == Kind::enemy2 && in) c.eq("enemy2 spawns", 1, n);
    else
      c.add(std::string(name_of(kc.kind)) + (in ? " present" : " absent"), in ? "1 or more" : "0", std::to_string(n),
            in ? n > 0 : n == 0);
  }
  c.eq("start_marker spawns", fp && k == 1 ? 1 : 0, sum([](auto& s) { return s.kind == Kind::start_marker; }));

  // Structure.
  std::vector<std::string> bad;
  int desc = 0;
  for (size_t j = 0; j < v.steps.size(); ++j) {
    const LevelStep& s = *v.steps[j];
    // Tested on steps and not on the arrays by tick, because a step with a bad time is missing
    // from those.
    if (s.time % 50 || s.time < start_of(k) || s.time > end_of(k))
      bad.push_back(s.where + " time " + std::to_string(s.time));
    // A repeated time counts as a descent too, so a second step right after the first on its tick
    // adds one.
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
  // The three doubled ticks whose second step need not be a sky pair. They must also be in the
  // doubled table, which the check above this one compares.
  int tclock_exceptions[] = {time_of(6, 10), time_of(9, 14), time_of(10, 59)};
  for (int t : two) {
    if (std::count(std::begin(tclock_exceptions), std::end(tclock_exceptions), time_of(k, t))) continue;
    // Second in list order. The sky pair has to be the later step and the row has to be in the
    // earlier one, so swapping the two breaks the rule.
    const LevelStep& second = *v.at[t][1];
    bool sky = second.spawns == std::vector<LevelSpawn>{{Kind::banana, 800, 150}, {Kind::banana, 900, 150}};
    bool row =
        std::any_of(v.at[t][0]->spawns.begin(), v.at[t][0]->spawns.end(), [](auto& s) { return is_path(s.kind); });
    if (!sky || !row) bad.push_back(at_tick(t));
  }
  c.rule("a second step is a sky pair over a tick that lays a row", bad);
  Ticks empties;
  // A step that only changes the background is not empty.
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
  c.add("first step is the only step at the chunk start", "1", std::to_string(v.at[1].size()),
        v.at[1].size() == 1 && v.steps.front()->tick() == 1);
  c.add("end step is the last step", "holds", v.steps.empty() || v.steps.back()->time != end_of(k) ? "no" : "holds",
        !v.steps.empty() && v.steps.back()->time == end_of(k));
  // The end step is built piece by piece only when the last step really is one; otherwise the item
  // above has already failed.
  if (!v.steps.empty() && v.steps.back()->time == end_of(k)) {
    const LevelStep& e = *v.steps.back();
    // The expected spawns are put together in laying order, and the comparison further down is
    // exact, order included.
    std::vector<LevelSpawn> want;
    // The last argument says which piece comes first, since the end steps of the chunks differ in
    // that.
    auto pair = [&](int th, int x, bool up) {
      if (up) want.push_back({theme(th).upper, x, upper_y}), want.push_back({theme(th).lower, x, lower_y});
      else want.push_back({theme(th).lower, x, lower_y}), want.push_back({theme(th).upper, x, upper_y});
    };
    // Only the first pass lays this pair, before the gate. It is one of the two differences
    // between the copies in chunk 2, the other being the figure at tick 2.
    if (k == 2 && fp) pair(2, 800, true);
    want.push_back({Kind::bar3, 950, 240});
    want.push_back({Kind::bar1, 1500, 220});
    // Counts the spawns laid before the gate's road, which is where the background must change: 2
    // as a rule, 4 in the first pass of chunk 2 because of the ground pair in front.
    size_t gate = want.size();
    want.push_back({Kind::road7a, 1000, 495});
    want.push_back({Kind::road7, 1000, 555});
    if (k == 4 || k == 10) pair(4, 900, true);
    if (k == 5) pair(5, 900, false);
    if (k == 6) pair(6, 900, false);
    if (k == 7) pair(1, 900, true);
    if (k == 8) pair(2, 900, true);
    // Like chunk 2, chunk 9 lays its closing pair only in the first pass. This accounts for the -2
    // of copy_delta.
    if (k == 9 && fp) pair(3, 900, true);
    // The jump belongs to the random pass alone: an end step of the first pass that has one fails,
    // and so does one of the random pass that lacks it.
    bool ok = e.spawns == want && e.bg == theme_of(k) && static_cast<size_t>(e.bg_after) == gate && e.jump == !fp;
    c.add("end step", "gate, theme " + std::to_string(theme_of(k)) + " after the gate" + (fp ? "" : ", jump"),
          ok ? "as expected" : "differs", ok);
  }
  {
    std::vector<LevelSpawn> want;
    if (k == 1 && fp) want.push_back({Kind::start_marker, 800, 320});
    // Chunks 2 and 4 open with ground of themes 1 and 3 instead of the theme that their end step
    // sets.
    const Theme& th = theme(k == 2 ? 1 : k == 4 ? 3 : theme_of(k));
    // Chunk 4 opens 100 further left than the others. It gives the single ground tick at x 700 in
    // the totals.
    int x = k == 4 ? 700 : 800;
    want.push_back({th.upper, x, upper_y});
    want.push_back({th.lower, x, lower_y});
    c.add("first step", "one ground pair", v.spawns[1] == want ? "as expected" : "differs", v.spawns[1] == want);
  }
  // Chunk 1 is the exception: its tick before the end step has ground. In the others this empty
  // tick forms a ground-less run, which check_patterns accepts as the last one.
  if (k >= 2) c.eq("steps on the tick before the end step", 0, static_cast<long long>(v.at[v.ticks - 1].size()));
  else
    c.add("the tick before the end step is a ground tick", "ground", v.ground(v.ticks - 1) ? "ground" : "no ground",
          v.ground(v.ticks - 1));
  c.add("the tick two before the end step is a ground tick", "ground", v.ground(v.ticks - 2) ? "ground" : "no ground",
        v.ground(v.ticks - 2));

  // Positions.
  bad.clear();
  std::vector<std::string> heights, trees, pairs;
  for (int t = 1; t <= v.ticks; ++t) {
    auto& sp = v.spawns[t];
    for (size_t j = 0; j < sp.size(); ++j) {
      const LevelSpawn& s = sp[j];
      std::string here =
          at_tick(t) + " " + name_of(s.kind) + "(" + std::to_string(s.x) + "," + std::to_string(s.y) + ")";
      // The chaser is the one kind that enters from the left and has one fixed place. The others
      // must be laid at x 650 or more.
      if (s.kind == Kind::dinosar1 ? (s.x != -120 || s.y != 420) : s.x < 650) bad.push_back(here);
      // The allowed distance depends on the kind: birds to 1400 because their row is four birds
      // 200 apart, bar1 at exactly 1500, platforms to 1300 and the rest to 1200.
      bool far_ok = s.kind == Kind::bird1  ? s.x <= 1400
                    : s.kind == Kind::bar1 ? s.x == 1500
                    : is_path(s.kind)      ? s.x <= 1300
                                           : s.x <= 1200;
      if (!far_ok) bad.push_back(here);
      int y = s.y;
      // A kind that matches none of the cases below passes without a height check.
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
        // Lowest and highest y for path1 to path6, read by the distance from path1, so those kinds
        // must stay in this order and next to each other. For path3 the range is 200 to 380. The
        // piece must also be the platform of the chunk's own theme.
        const int lo[] = {280, 280, 200, 200, 280, 300}, hi[] = {420, 440, 380, 400, 380, 380};
        int p = static_cast<int>(s.kind) - static_cast<int>(Kind::path1);
        h = y >= lo[p] && y <= hi[p] && (s.kind == theme(theme_of(k)).path);
      } else if (s.kind == Kind::stone3) h = y == 420 && (s.x == 800 || s.x == 900);
      else if (s.kind == Kind::stone2) h = y == 440 && (s.x == 800 || s.x == 900);
      if (!h) heights.push_back(here);
      if (is_tree(s.kind)) {
        // For each tree its theme and the heights it may stand at. Only tree11 has two.
        static const std::map<Kind, std::pair<int, std::set<int>>> tt = {
            {Kind::tree1, {1, {320}}},  {Kind::tree2, {1, {320}}},  {Kind::tree11, {1, {300, 320}}},
            {Kind::tree4, {2, {270}}},  {Kind::tree8, {2, {250}}},  {Kind::tree10, {2, {250}}},
            {Kind::tree12, {2, {180}}}, {Kind::tree9, {3, {250}}},  {Kind::tree15, {3, {280}}},
            {Kind::tree6, {4, {270}}},  {Kind::tree16, {4, {260}}}, {Kind::tree5, {5, {270}}},
            {Kind::tree13, {5, {260}}}, {Kind::tree7, {6, {280}}},  {Kind::tree14, {6, {350}}}};
        auto it = tt.find(s.kind);
        // Besides theme and height, the tree must stand on a ground tick, at x 800 or 900 (tree1
        // only at 800), and be the only tree of its tick.
        bool ok = it != tt.end() && it->second.first == theme_of(k) && it->second.second.count(y) &&
                  (s.x == 800 || s.x == 900) && (s.kind != Kind::tree1 || s.x == 800) && v.ground(t) &&
                  v.count(t, is_tree) == 1;
        if (!ok) trees.push_back(here);
      }
      // A ground pair: upper and lower of one theme at one x, one right after the other.
      if (is_upper(s.kind) || is_lower(s.kind)) {
        bool ok = false;
        // The bound is tested before the piece is read, so asking for the piece after the last one
        // simply gives no partner.
        auto partner = [&](size_t o) {
          return o < sp.size() && ground_theme(sp[o].kind) == ground_theme(s.kind) &&
                 is_upper(sp[o].kind) != is_upper(s.kind) && sp[o].x == s.x;
        };
        // Pairs are read two by two from the first piece of a run of ground pieces.
        size_t run = j;
        while (run > 0 && (is_upper(sp[run - 1].kind) || is_lower(sp[run - 1].kind))) --run;
        // Four ground pieces in a row pair up as first with second and third with fourth. A piece
        // at an odd distance from the start of the run has one before it, so j - 1 is valid there.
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
  // With 86 pairs, 64 are expected to be upper first and 56 to 72 are accepted. It is a share and
  // not a rule, so missing it gives only a note.
  c.add("ground pairs laid upper first (about 3 in 4)", "about " + std::to_string(all_pairs * 3 / 4),
        std::to_string(upper_first), std::abs(upper_first - all_pairs * 3 / 4) <= all_pairs / 10, true);

  // Ground, pits and the ground-less runs.
  auto runs = groundless_runs(v);
  // The empty tick before the end step is also a run of one tick, but it is not a pit, so it is
  // left out below.
  Ticks got_pits, want_pits = find_in(pits, k) ? *find_in(pits, k) : Ticks{};
  bad.clear();
  for (auto [s, n] : runs)
    if (n == 1 && s != v.ticks - 1 && s > 1) got_pits.push_back(s);
  c.ticks("pits (one tick without ground between ground ticks)", want_pits, got_pits);
  // Goes by the expected pits and not by those found, so a missing pit is tested here as well.
  for (int p : want_pits)
    if (!v.at[p].empty() && !(v.spawns[p].size() == 2 && v.count(p, Kind::banana) == 2)) bad.push_back(at_tick(p));
  c.rule("a pit has no step, or one of two bananas", bad);
  int banana_pits = 0;
  for (int p : got_pits) banana_pits += !v.at[p].empty();
  // One chunk can only show that it has no more than one. That there is exactly one in the level
  // is checked in check_pattern_totals.
  c.add("pits with a banana pair (one in the level)", "0 or 1", std::to_string(banana_pits), banana_pits <= 1);
  bad.clear();
  for (int s : find_in(sections, k) ? *find_in(sections, k) : Ticks{}) {
    auto it = std::find_if(runs.begin(), runs.end(), [&](auto& r) { return r.first == s; });
    if (it == runs.end()) {
      bad.push_back("no ground-less run starts at " + at_tick(s));
      continue;
    }
    auto len = section_length.find({k, s});
    // A listed section must match its length exactly: the one at tick 7 of chunk 2 lasts 20.
    // Others pass with 2 to 20 ticks.
    if (len != section_length.end() ? it->second != len->second : (it->second < 2 || it->second > 20))
      bad.push_back("section at " + at_tick(s) + " lasts " + std::to_string(it->second));
  }
  c.rule("platform sections start where the chunk outline puts them", bad);
  bad.clear();
  for (auto [s, n] : runs) {
    int rows = 0;
    for (int t = s; t < s + n; ++t) rows += v.count(t, is_path) > 0;
    // Runs that reach the end step are left out, as are runs that open with a flying pickup. What
    // remains must have a row, a water1 piece or a flying pickup somewhere in it.
    if (n >= 2 && s + n < v.ticks && rows == 0 && v.count(s, is_flying) == 0) {
      bool water = false, flying = false;
      for (int t = s; t < s + n; ++t) water |= v.count(t, Kind::water1) > 0, flying |= v.count(t, is_flying) > 0;
      if (!water && !flying)
        bad.push_back("run at " + at_tick(s) + " of " + std::to_string(n) + " ticks has no platform");
    }
  }
  c.rule("every ground-less run of two ticks or more has platforms, water or a flying pickup", bad);

  // Platform rows: 1 to 4 pieces 100 apart.
  bad.clear();
  for (int t = 1; t <= v.ticks; ++t) {
    // Pieces are grouped by height, so a tick with a tower of two levels counts as two rows.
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
    // Two enemies are normal where a fire tower stands. Elsewhere they are counted, and one such
    // tick is allowed.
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
    // Finds the run that holds both the pickup's tick and the tick before it. A gap that opens
    // only on the pickup's own tick is not enough.
    auto it =
        std::find_if(runs.begin(), runs.end(), [&](auto& r) { return r.first <= p - 1 && r.first + r.second > p; });
    if (it == runs.end()) {
      bad.push_back("ground under the pickup at " + at_tick(p) + " or the tick before it");
      continue;
    }
    int back = it->first + it->second;  // the ground returns
    // These two ropes are crossed one after the other over a single run, so the distance to the
    // returning ground says nothing about them. The run's length of 35 is still checked.
    bool two_ropes = k == 2 && (p == 61 || p == 84);
    // The ground must be back 7 to 12 ticks after the pickup.
    if (!two_ropes && (back < p + 7 || back > p + 12))
      bad.push_back("after " + at_tick(p) + " the ground returns at " + at_tick(back));
    if (it->second < g.lo || it->second > g.hi)
      bad.push_back("the gap over " + at_tick(p) + " lasts " + std::to_string(it->second));
  }
  c.rule("flying pickups alone on their tick", alone);
  c.rule("flying pickups over gaps of their length", bad);
  bad.clear();
  for (int p : ticks_of_kind(Kind::monkeypole, k)) {
    int found = 0;
    // The window fits the listed ticks: in chunk 2 the rope at 61 has its hazard at 69, and in
    // chunk 10 the rope at 47 has it at 58, the farthest allowed. Both hazard kinds are added up,
    // so two in the window fail like none.
    for (int t = p + 8; t <= p + 11 && t < v.ticks; ++t)
      found += v.count(t, Kind::enemyhang) + v.count(t, Kind::dragonfly);
    if (found != 1) bad.push_back("rope at " + at_tick(p));
  }
  c.rule("one air hazard 8 to 11 ticks after every rope", bad);
  bad.clear();
  for (int p : find_in(upper_runs, k) ? *find_in(upper_runs, k) : Ticks{}) {
    // Becomes the first ground tick after the pickup, or the chunk's last tick if the ground does
    // not return before it.
    int back = p + 1;
    while (back < v.ticks && !v.ground(back)) ++back;
    if (back != p + 11 && back != p + 12)
      bad.push_back("upper ride at " + at_tick(p) + ": ground back at " + at_tick(back));
    int enemies = 0;
    for (int t = p + 1; t < back; ++t) enemies += v.count(t, is_enemy);
    if (enemies < 3 || enemies > 5)
      bad.push_back("upper ride at " + at_tick(p) + ": " + std::to_string(enemies) + " enemies");
  }
  for (int p : find_in(ground_runs, k) ? *find_in(ground_runs, k) : Ticks{}) {
    // Covers eleven ticks, the pickup's own and the ten after it.
    for (int t = p; t <= p + 10; ++t)
      if (!v.ground(t)) bad.push_back("ground ride at " + at_tick(p) + ": no ground at " + at_tick(t));
    int enemies = 0;
    // A tick counts when it has an enemy and exactly four bananas. check_patterns later looks at
    // the spacing and the places.
    for (int t = p + 2; t <= p + 9; ++t) enemies += v.count(t, is_enemy) > 0 && v.count(t, Kind::banana) == 4;
    if (enemies < 2 || enemies > 3)
      bad.push_back("ground ride at " + at_tick(p) + ": " + std::to_string(enemies) + " enemy and banana ticks");
  }
  c.rule("ride runs: ground back after 11 or 12 ticks, 3 to 5 enemies; ground runs 10 ticks on", bad);

  // Fire towers.
  bad.clear();
  for (int t = 1; t < v.ticks; ++t) {
    if (!v.count(t, Kind::fireline1)) continue;
    bool row = false, enemy = false;
    for (auto& s : v.spawns[t]) {
      // The row may be at y 350, or at 360 if the piece stands at x 850. The enemy may stand at
      // 270 or 280 to match.
      row |= is_path(s.kind) && (s.y == 350 || (s.x == 850 && s.y == 360));
      enemy |= is_enemy(s.kind) && (s.y == 270 || s.y == 280);
    }
    if (!v.ground(t) || !row || !enemy) bad.push_back(at_tick(t));
  }
  c.rule("a fire tower: ground, a row at y 350, an enemy at y 270", bad);

  // Water stretches with boats (the only chunk with boats).
  if (k == 4) {
    bad.clear();
    // Moves along water_lengths together with the boats. A boat more than there are lengths is
    // reported and not read past the end.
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
    // The ticks repeat those of dragonstage in kind_ticks, where the chaser stands at 46 and 50.
    int prop = k == 3 ? 41 : 45;
    c.add("prop on a ground tick", "ground", v.ground(prop) ? "ground" : "no ground", v.ground(prop));
  }
  // Big bananas, power-ups and stones on ground.
  bad.clear();
  for (int t = 1; t < v.ticks; ++t)
    for (auto& s : v.spawns[t])
      if ((s.kind == Kind::bigbanana || s.kind == Kind::booster_pickup || s.kind == Kind::zx_pickup ||
           s.kind == Kind::magnets) &&
          !v.ground(t))
        bad.push_back(at_tick(t) + " " + name_of(s.kind));
  c.rule("big bananas and power-ups over ground", bad);
}

// Where the two copies of a chunk differ.
void check_copies(Checker& c, const ChunkView& f, const ChunkView& r) {
  int k = f.chunk;
  std::vector<std::string> bad;
  Ticks diff;
  // Steps are compared by their place in the list, which makes sense only for lists of one length;
  // otherwise one line says that the lengths differ.
  if (f.steps.size() == r.steps.size()) {
    for (size_t j = 0; j < f.steps.size(); ++j)
      if (f.steps[j]->time != r.steps[j]->time) bad.push_back(f.steps[j]->where);
  } else {
    bad.push_back("the copies hold different numbers of steps");
  }
  c.rule("the same step times in the same order in both copies", bad);
  // The comparison respects order, so the same spawns laid in another order make a tick count as
  // differing.
  for (int t = 1; t <= f.ticks; ++t)
    if (f.spawns[t] != r.spawns[t]) diff.push_back(t);
  c.ticks("ticks where the copies differ", find_in(differing, k) ? *find_in(differing, k) : Ticks{}, diff);
  long long df = 0, dr = 0;
  for (int t = 1; t <= f.ticks; ++t) df += f.spawns[t].size(), dr += r.spawns[t].size();
  c.eq("random-pass spawns less first-pass spawns", find_in(copy_delta, k) ? *find_in(copy_delta, k) : 0, dr - df);
  if (k == 1) {
    bad.clear();
    for (int t : differing.at(1)) {
      // These four ticks differ in other ways: the start marker at tick 1, the birds at 6 and 55,
      // and the arch and its added piece at 31. They are checked in the first-step check and in
      // check_copy_deltas.
      if (t == 1 || t == 6 || t == 31 || t == 55) continue;
      // Lengthened figures: the random copy holds the first copy's spawns and 1 to 5 more bananas.
      auto a = f.spawns[t], b = r.spawns[t];
      int extra = static_cast<int>(b.size()) - static_cast<int>(a.size());
      // Each spawn of the random copy must be a banana or occur in the first copy. Together with
      // the size difference this holds the change to a few more bananas.
      bool only_bananas = std::all_of(
          b.begin(), b.end(), [&](auto& s) { return s.kind == Kind::banana || std::count(a.begin(), a.end(), s); });
      if (extra < 1 || extra > 5 || !only_bananas) bad.push_back(at_tick(t));
    }
    c.rule("lengthened figures add 1 to 5 bananas", bad);
  }
}

// Stretches given in full.
void check_anchors(Checker& c, const ChunkView& v, bool fp) {
  using S = LevelSpawn;
  // Compares the whole tick, order included, so each list below is written in laying order.
  auto want = [&](int t, std::vector<S> s) {
    c.add("tick " + std::to_string(t) + " as given", std::to_string(s.size()) + " spawns as listed",
          v.spawns[t] == s ? "as listed" : std::to_string(v.spawns[t].size()) + " spawns, differing", v.spawns[t] == s);
  };
  // Keeps the two kinds in the order given and sets each height by whether the piece is an upper
  // one, so swapping the arguments describes a pair laid lower first.
  auto pair = [](Kind a, Kind b, int x) {
    return std::vector<S>{{a, x, is_upper(a) ? upper_y : lower_y}, {b, x, is_upper(b) ? upper_y : lower_y}};
  };
  auto cat = [](std::vector<S> a, const std::vector<S>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Asks for no step at all; an empty step on the tick fails.
  auto none = [&](int t) { c.eq("steps at tick " + std::to_string(t), 0, static_cast<long long>(v.at[t].size())); };
  const Kind r1 = Kind::road1, r0 = Kind::road;
  if (v.chunk == 1 && fp) {
    // The usual ground of chunk 1, upper piece first. Ticks 14 and 15 are laid the other way round
    // and are therefore written out.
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
    std::vector<S> f = {
        {Kind::banana, 900, 380}, {Kind::banana, 950, 340}, {Kind::banana, 1000, 340}, {Kind::banana, 1050, 380}};
    std::vector<S> r;
    // Eight bananas 50 apart that rise and fall by 40: y 460, 420, 380, 340, 340, 380, 420, 460
    // from x 800 to 1150.
    for (int j = 0; j < 8; ++j) r.push_back({Kind::banana, 800 + 50 * j, 460 - 40 * std::min(j, 7 - j)});
    auto& got = v.spawns[2];
    auto contains = [&](const std::vector<S>& fig) {
      // The figure must stand unbroken in the tick's spawns, but other spawns may come before and
      // after it.
      return std::search(got.begin(), got.end(), fig.begin(), fig.end()) != got.end();
    };
    c.add("tick 2 figure", fp ? "arc of four" : "arch of eight", contains(fp ? f : r) ? "present" : "missing",
          contains(fp ? f : r));
    // With any other number of steps this item is left out; the check of ticks with two steps
    // already reports that.
    if (v.at[87].size() == 2) {
      std::vector<S> first = {{Kind::mjump1, 800, 300}, {Kind::path2, 800, 380}, {Kind::path2, 900, 380}};
      bool ok = v.at[87][0]->spawns == first &&
                v.at[87][1]->spawns == std::vector<S>{{Kind::banana, 800, 150}, {Kind::banana, 900, 150}};
      c.add("both steps at 10050", "mjump1, two path2; then the sky pair", ok ? "as listed" : "differs", ok);
    }
  }
  if (v.chunk == 3) {
    const Kind a = Kind::road3a, b = Kind::road3, p = Kind::path3, n = Kind::banana;
    want(71, pair(a, b, 800));
    // Ticks 72 to 76 are a full climb to a rope: a row at y 380, two ticks at 300, an empty tick,
    // then the rope. This is the form that check_patterns asks for before ropes.
    want(72, {{p, 800, 380}, {p, 900, 380}, {n, 750, 320}, {n, 800, 320}});
    want(73, {{p, 800, 300}, {p, 900, 300}, {n, 750, 220}, {n, 800, 220}, {n, 850, 220}, {n, 900, 220}});
    want(74, {{p, 800, 300}});
    none(75);
    want(76, {{Kind::monkeypole, 800, 80}});
    none(77);
    for (int t : {78, 79, 80}) want(t, {{n, 800, 150}, {n, 900, 150}});
    none(81);
    c.add("empty step at tick 82", "one empty step",
          v.at[82].size() == 1 && v.spawns[82].empty() ? "one empty step" : "differs",
          v.at[82].size() == 1 && v.spawns[82].empty());
    want(83, pair(a, b, 800));
    want(84, pair(a, b, 800));
    want(85, cat({{Kind::dragonfly, 800, 100}}, pair(a, b, 800)));
  }
  if (v.chunk == 4) {
    const Kind w = Kind::water, w1 = Kind::water1;
    want(55, pair(Kind::road4, Kind::road4a, 800));
    // Ticks 56 to 61 are the first water stretch: an edge, three surface ticks with the boat on
    // the first, the closing tick with the rod, and an empty tick. That makes the 6 ticks at the
    // head of water_lengths.
    want(56, {{w1, 800, 560}});
    want(57, {{w, 800, 560}, {w, 900, 560}, {w, 1000, 560}, {Kind::boat, 1050, 510}});
    want(58, {{Kind::bird1, 800, 150},
              {Kind::bird1, 1000, 150},
              {Kind::bird1, 1200, 150},
              {Kind::bird1, 1400, 150},
              {w, 800, 560},
              {w, 900, 560},
              {w, 1000, 560}});
    want(59, {{w, 800, 560}, {w, 900, 560}, {w1, 1000, 560}});
    want(60, {{w1, 800, 560}, {w1, 900, 560}, {Kind::rod, 1000, 480}});
    none(61);
    want(62, cat(pair(Kind::road4a, Kind::road4, 700), pair(Kind::road4a, Kind::road4, 800)));
    want(63, pair(Kind::road4a, Kind::road4, 800));
    std::vector<S> tri;
    // The base is seven bananas at y 440 from x 800 to 1040. The five added next form the two
    // sides, with the top at (920,320).
    for (int j = 0; j < 7; ++j) tri.push_back({Kind::banana, 800 + 40 * j, 440});
    for (auto [x, y] : {std::pair{840, 400}, {880, 360}, {920, 320}, {960, 360}, {1000, 400}})
      tri.push_back({Kind::banana, x, y});
    auto& got = v.spawns[52];
    bool has = std::search(got.begin(), got.end(), tri.begin(), tri.end()) != got.end();
    c.add("the triangle at tick 52", "twelve bananas", has ? "present" : "missing", has);
  }
  if (v.chunk == 9) {
    const Kind p = Kind::path3, n = Kind::banana;
    // A tower of two levels: platforms at y 350 and 200, each with an enemy 80 above it, the fire
    // line at 380 and a low banana row at 460 underneath.
    want(104, {{p, 800, 350},
               {Kind::enemy3, 800, 270},
               {p, 800, 200},
               {Kind::enemy4, 800, 120},
               {Kind::fireline1, 800, 380},
               {n, 750, 460},
               {n, 800, 460},
               {n, 850, 460},
               {n, 900, 460},
               {Kind::road3a, 800, 515},
               {Kind::road3, 800, 575}});
  }
}

// ---- Patterns: the rules of each pattern, and the counts they add up to -----------------

// Counts gathered over every chunk of one copy, checked once all ten are authored.
struct Stats {
  // check_patterns only adds to these fields, so one Stats must be used for all ten chunks of a
  // copy and for nothing else. The totals make sense only after the last chunk.
  int section_ticks = 0, section_row_ticks = 0;
  int row_ticks = 0, row_ticks_bananas = 0, row_ticks_enemy = 0, ground_row_ticks = 0;
  // Keyed by the sorted x of a row's pieces, such as "800/900".
  std::map<std::string, int> layouts;
  std::map<int, int> heights;
  int rows_of_four = 0, arcs = 0, rowless_ground = 0, rowless_ground_bananas = 0;
  // Keyed by the different x of the tick's upper ground pieces, such as "700+800".
  std::map<std::string, int> ground_x;
  int stretches = 0, short_stretches = 0, pits = 0, pits_stepless = 0, pits_bananas = 0, pits_then_900 = 0;
  int two_enemy_platform = 0, two_level_towers = 0, towers_low_row = 0, fire_low_rows = 0, stones_on_ground = 0;
  int upper_360 = 0, upper_single = 0, upper_rowless = 0, upper_y250 = 0, upper_gap1 = 0, upper_empty_before_ground = 0;
  int rope_third_tick = 0, rope_280 = 0;
  // Indexed by theme less one and by the platform kind's distance from path1.
  std::array<int, 6> theme_pairs{}, theme_paths{};
  // For each kind, how many spawns stand at each (x, y).
  std::map<Kind, std::map<std::pair<int, int>, int>> positions;
  // Departures from what is usual. They end in soft items.
  int soft_enemy_heights = 0, soft_figures = 0, soft_three_figures = 0;
};

// Banana figures of a tick: maximal runs of bananas, one right after the other in the
// step, each 50 across from the one before and at most 40 up or down.
std::vector<std::vector<LevelSpawn>> figures(const std::vector<LevelSpawn>& sp) {
  std::vector<std::vector<LevelSpawn>> out;
  std::vector<LevelSpawn> cur;
  for (auto& s : sp) {
    // Anything that is not a banana ends the figure, so bananas with another spawn between them
    // make two figures even when their places would fit.
    if (s.kind != Kind::banana) {
      if (!cur.empty()) out.push_back(cur), cur.clear();
      continue;
    }
    // Bananas at (750,320) and (800,320) form one figure. A sky pair stands 100 apart and so comes
    // out as two figures of one banana.
    if (!cur.empty() && (s.x - cur.back().x != 50 || std::abs(s.y - cur.back().y) > 40))
      out.push_back(cur), cur.clear();
    cur.push_back(s);
  }
  // Closes a figure that runs up to the last spawn.
  if (!cur.empty()) out.push_back(cur);
  return out;
}
bool flat(const std::vector<LevelSpawn>& f) {
  return std::all_of(f.begin(), f.end(), [&](auto& s) { return s.y == f[0].y; });
}
bool row_of_four(const std::vector<LevelSpawn>& f) { return f.size() == 4 && flat(f); }
bool arc_of_four(const std::vector<LevelSpawn>& f) {
  // y grows downwards, so the two middle bananas stand 40 higher: 380, 340, 340, 380.
  return f.size() == 4 && f[1].y == f[0].y - 40 && f[2].y == f[0].y - 40 && f[3].y == f[0].y;
}
bool sky_pair(const std::vector<LevelSpawn>& f) {
  // Recognises one half of a sky pair, because figures() splits the pair.
  return f.size() == 1 && f[0].y == 150 && (f[0].x == 800 || f[0].x == 900);
}

// Platform rows of a tick: one per height, pieces in the order laid.
std::vector<std::pair<int, std::vector<int>>> rows_of(const ChunkView& v, int t) {
  // Rows appear in the order of their first piece, not by height, and their x values are unsorted.
  // Callers that compare spacing sort a copy first.
  std::vector<std::pair<int, std::vector<int>>> rows;
  for (auto& s : v.spawns[t]) {
    if (!is_path(s.kind)) continue;
    auto it = std::find_if(rows.begin(), rows.end(), [&](auto& r) { return r.first == s.y; });
    if (it == rows.end()) rows.push_back({s.y, {s.x}});
    else it->second.push_back(s.x);
  }
  return rows;
}
// Bananas run over a row when a banana figure of two or more stands along one of the
// tick's rows, every banana of it 60 to 100 pixels above the row's y (a row 60, 80 or 100
// above, or an arc whose top is 40 above its ends) and reaching over the row's pieces
// (from 50 left of the first piece to the right end of the last). A sky pair laid on a
// row tick (at y 150, far above the row) and the low banana row under a fire tower (below
// the tower's row) are bananas on a row tick, not bananas over its row: they are not
// counted.
bool runs_over(const std::vector<LevelSpawn>& f, const std::vector<std::pair<int, std::vector<int>>>& rows) {
  if (f.size() < 2) return false;
  return std::any_of(rows.begin(), rows.end(), [&](auto& r) {
    // The pieces may be laid in any order, hence the search for both ends.
    auto [lo, hi] = std::minmax_element(r.second.begin(), r.second.end());
    bool above = std::all_of(f.begin(), f.end(), [&](auto& b) { return r.first - b.y >= 60 && r.first - b.y <= 100; });
    // With a row at y 380 and pieces at 800 and 900, bananas at (750,320) and (800,320) are 60
    // above it. The last, at 800, is not left of 750 and the first, at 750, is not right of 1000,
    // so they run over the row.
    return above && f.back().x >= *lo - 50 && f.front().x <= *hi + 100;
  });
}
bool has_row_at(const ChunkView& v, int t, std::initializer_list<int> ys) {
  // True if the tick has a row at one of the heights, whatever other rows it has.
  for (auto& [y, xs] : rows_of(v, t))
    if (std::count(ys.begin(), ys.end(), y)) return true;
  return false;
}
std::string xs_key(std::vector<int> xs) {
  // Sorts its own copy, so that rows laid in a different order share one key.
  std::sort(xs.begin(), xs.end());
  std::string s;
  for (int x : xs) s += (s.empty() ? "" : "/") + std::to_string(x);
  return s;
}
std::vector<int> ground_xs(const ChunkView& v, int t) {
  std::vector<int> xs;
  // Two upper pieces at the same x give one entry, and lower pieces are ignored.
  for (auto& s : v.spawns[t])
    if (is_upper(s.kind) && !std::count(xs.begin(), xs.end(), s.x)) xs.push_back(s.x);
  std::sort(xs.begin(), xs.end());
  return xs;
}
// What `r` holds beyond `f`, as a sorted list; `ok` is false when `f` holds a spawn `r` lacks.
std::vector<LevelSpawn> extra(std::vector<LevelSpawn> r, const std::vector<LevelSpawn>& f, bool& ok) {
  ok = true;
  // Takes one matching spawn out of r for each spawn of f, so duplicates are counted: two equal
  // spawns in f need two in r.
  for (auto& s : f) {
    auto it = std::find(r.begin(), r.end(), s);
    if (it == r.end()) ok = false;
    else r.erase(it);
  }
  // The result is sorted by kind, x and y, so callers can compare it without regard to laying
  // order. A list compared with it must be sorted the same way.
  std::sort(r.begin(), r.end(),
            [](auto& a, auto& b) { return std::tie(a.kind, a.x, a.y) < std::tie(b.kind, b.x, b.y); });
  return r;
}
std::vector<LevelSpawn> bird_row() {
  return {{Kind::bird1, 800, 150}, {Kind::bird1, 1000, 150}, {Kind::bird1, 1200, 150}, {Kind::bird1, 1400, 150}};
}

// Pickups after which platform rows go on before the ground returns. After the flying pickups that
// are not listed there must be none.
const std::map<int, Ticks> rows_after_pickup = {{2, {61, 84}}, {7, {47}}, {8, {73, 127}}, {10, {47}}};

// Positions a kind may take (every spawn of it).
bool position_ok(const LevelSpawn& s) {
  auto at = [&](std::initializer_list<std::pair<int, int>> ps) {
    return std::any_of(ps.begin(), ps.end(), [&](auto& p) { return p.first == s.x && p.second == s.y; });
  };
  // Kinds without a case here are accepted anywhere by this function; check_chunk_copy has rules
  // for several of them.
  switch (s.kind) {
    case Kind::gliders: return at({{800, 200}, {800, 100}, {900, 100}});
    case Kind::birds: return at({{800, 150}});
    case Kind::cars:
    case Kind::rhinos: return at({{800, 450}});
    case Kind::bike1: return at({{800, 460}});
    case Kind::bikes: return at({{1000, 270}, {1200, 280}});
    case Kind::car1: return at({{900, 260}, {1000, 270}});
    case Kind::rhino1_pickup: return at({{800, 260}, {800, 250}});
    case Kind::boat: return at({{1050, 510}, {1050, 500}});
    case Kind::rod: return (s.y == 480 || s.y == 530) && s.x >= 780 && s.x <= 1000;
    case Kind::booster_pickup: return at({{800, 100}});
    case Kind::zx_pickup: return at({{700, 200}});
    case Kind::magnets: return at({{770, 200}});
    case Kind::bigbanana: return (s.x == 800 || s.x == 850 || s.x == 900) && (s.y == 150 || s.y == 200 || s.y == 250);
    case Kind::low_path: return at({{900, 500}, {850, 500}});
    case Kind::fireline1: return at({{800, 380}, {830, 380}});
    case Kind::fireline: return s.y == 370 && s.x >= 800 && s.x <= 1050;
    case Kind::dragonstage: return at({{800, 380}});
    case Kind::water: return s.x == 800 || s.x == 900 || s.x == 1000;
    case Kind::water1: return s.x >= 780 && s.x <= 1000;
    case Kind::bird1: return s.x == 800 || s.x == 1000 || s.x == 1200 || s.x == 1400;
    default: return true;
  }
}

// The pattern rules of one copy of one authored chunk.
void check_patterns(Checker& c, const ChunkView& v, bool fp, Stats& st) {
  const int k = v.chunk, n = v.ticks;
  auto runs = groundless_runs(v);
  // Gives a copy of the ticks listed for a chunk, empty if there are none.
  auto list = [](const auto& m, int key) { return find_in(m, key) ? *find_in(m, key) : Ticks{}; };
  std::vector<std::string> bad;
  // Gives the ground-less run that holds the tick, or runs.end() when the tick has ground or is
  // the chunk's last. Callers must test for that first.
  auto run_at = [&](int t) {
    return std::find_if(runs.begin(), runs.end(), [&](auto& r) { return r.first <= t && r.first + r.second > t; });
  };

  // Steps that must exist.
  if (k == 3 || k == 7) c.eq("steps at tick 2", 1, static_cast<long long>(v.at[2].size()));

  // Positions of the kinds that have their own.
  bad.clear();
  for (int t = 1; t <= n; ++t)
    for (auto& s : v.spawns[t]) {
      if (!position_ok(s))
        bad.push_back(at_tick(t) + " " + name_of(s.kind) + "(" + std::to_string(s.x) + "," + std::to_string(s.y) + ")");
      // Tallied whether or not the place is allowed, as the totals compare exact numbers for each
      // place.
      st.positions[s.kind][{s.x, s.y}]++;
      if (is_upper(s.kind)) st.theme_pairs[ground_theme(s.kind) - 1]++;
      if (is_path(s.kind)) st.theme_paths[static_cast<int>(s.kind) - static_cast<int>(Kind::path1)]++;
    }
  c.rule("pickups, set pieces, water and fire at their positions", bad);

  // Bird rows: four birds in one tick, x 800 to 1400 (two in chunk 1's first tick 6).
  bad.clear();
  Ticks birds;
  for (int t = 1; t <= n; ++t) {
    if (!v.count(t, Kind::bird1)) continue;
    birds.push_back(t);
    std::vector<LevelSpawn> got;
    for (auto& s : v.spawns[t])
      if (s.kind == Kind::bird1) got.push_back(s);
    auto want = bird_row();
    // In the first pass this tick has only the birds at x 800 and 1000. check_copy_deltas expects
    // the random pass to add the other two.
    if (k == 1 && t == 6 && fp) want.resize(2);
    if (got != want) bad.push_back(at_tick(t));
  }
  c.rule("bird rows of four at x 800, 1000, 1200, 1400", bad);
  auto must_birds = [&](int t, bool yes) {
    bool has = std::count(birds.begin(), birds.end(), t) > 0;
    c.add("bird row at tick " + std::to_string(t), yes ? "a row" : "none", has ? "a row" : "none", has == yes);
  };
  if (k == 1) must_birds(6, true), must_birds(55, !fp);
  // In chunk 3 the row stands at tick 110 in the first pass and at tick 92 in the random pass.
  if (k == 3) must_birds(110, fp), must_birds(92, !fp);
  if (k == 4) must_birds(58, true);

  // Ground ticks, stretches and the ground-less runs between them.
  int stretch_len = 0;
  // Closes the current stretch of ground. It is called on each ground-less tick and does nothing
  // when no stretch is open, so a long gap does not count stretches of length 0.
  auto end_stretch = [&] {
    if (!stretch_len) return;
    st.stretches++;
    st.short_stretches += stretch_len <= 6;
    if (stretch_len > 33) bad.push_back("a stretch of " + std::to_string(stretch_len) + " ticks");
    stretch_len = 0;
  };
  bad.clear();
  int stretches = 0;
  for (int t = 1; t < n; ++t) {
    if (v.ground(t)) {
      stretches += stretch_len == 0;
      ++stretch_len;
      auto xs = ground_xs(v, t);
      std::string key;
      for (int x : xs) key += (key.empty() ? "" : "+") + std::to_string(x);
      st.ground_x[key]++;
      // A ground tick goes either here or to the ticks without a row. The two tallies must come to
      // the number of ground ticks.
      if (!rows_of(v, t).empty()) st.ground_row_ticks++;
      else if (t > 1) {
        st.rowless_ground++;
        st.rowless_ground_bananas += v.count(t, Kind::banana) > 0;
      } else st.rowless_ground++;
    } else end_stretch();
  }
  // The last stretch may run to the end of the loop without a ground-less tick to close it.
  end_stretch();
  c.rule("ground stretches of 1 to 33 ticks", bad);
  // One less in chunk 2, where two ropes share a gap.
  int gaps_here = static_cast<int>(find_in(gaps, k) ? find_in(gaps, k)->size() : 0) - (k == 2 ? 1 : 0);
  // Each interruption of the ground starts one more stretch. In chunk 2 that is 1 + 6 sections + 2
  // gaps + 2 water pits = 11; in chunk 4 it is 1 + 2 pits + 3 sections + 5 water stretches = 11.
  // Over the ten chunks it comes to the 88 of check_pattern_totals.
  int want_stretches = 1 +
                       static_cast<int>(list(pits, k).size() + list(sections, k).size() + list(upper_runs, k).size()) +
                       gaps_here + (k == 4 ? 5 : 0) + (k == 2 ? 2 : 0);
  c.eq("ground stretches", want_stretches, stretches);

  bad.clear();
  // Grouped by kind, so the ticks are not in ascending order.
  Ticks flyers;
  for (Kind f : {Kind::gliders, Kind::birds, Kind::monkeypole})
    for (int p : ticks_of_kind(f, k)) flyers.push_back(p);
  const Ticks my_pits = list(pits, k), my_sections = list(sections, k);
  for (auto [s, len] : runs) {
    // The empty tick before the end step, which chunk 1 does not have.
    bool last = s == n - 1 && k >= 2;
    // True if one of the ticks lies in this run; a pickup may stand some way into its gap.
    auto in = [&](const Ticks& ts) {
      return std::any_of(ts.begin(), ts.end(), [&](int p) { return p >= s && p < s + len; });
    };
    bool pit = len == 1 && std::count(my_pits.begin(), my_pits.end(), s);
    bool section = std::count(my_sections.begin(), my_sections.end(), s) > 0;
    bool upper = in(list(upper_runs, k)), flying = in(flyers), water = k == 4 && in(ticks_of_kind(Kind::boat, 4));
    // The two places in chunk 2 where water with low platforms replaces the ground. They are
    // repeated further down.
    bool water_pit = k == 2 && ((s == 111 && len == 3) || (s == 123 && len == 5));
    if (!(last || pit || section || upper || flying || water || water_pit))
      bad.push_back("a ground-less run at " + at_tick(s) + " of " + std::to_string(len) + " ticks");
    if (pit) {
      st.pits++;
      st.pits_stepless += v.at[s].empty();
      st.pits_bananas += !v.at[s].empty();
      // Counts a pit only if the next tick has ground at x 900 and nowhere else.
      st.pits_then_900 += ground_xs(v, s + 1) == std::vector<int>{900};
    }
    if (section || upper) {
      st.section_ticks += len;
      for (int t = s; t < s + len; ++t) st.section_row_ticks += !rows_of(v, t).empty();
    }
  }
  c.rule(
      "every ground-less run is a pit, a platform section, a ride run, a flying gap, water or the tick before the end "
      "step",
      bad);

  // Platform rows: layouts, heights, bananas and enemies over them.
  bad.clear();
  for (int t = 1; t < n; ++t) {
    auto rows = rows_of(v, t);
    if (rows.empty()) continue;
    st.row_ticks++;
    int lowest = 0;
    for (auto& [y, xs] : rows) {
      // The largest y is the lowest row on the screen. An enemy higher than that row counts as
      // standing on a row, even if it is on the lower of two.
      lowest = std::max(lowest, y);
      st.layouts[xs_key(xs)]++;
      st.heights[y]++;
      auto sorted = xs;
      std::sort(sorted.begin(), sorted.end());
      bool spaced = true;
      for (size_t j = 1; j < sorted.size(); ++j) spaced &= sorted[j] - sorted[j - 1] == 100;
      // The top of a tower is exempt from the spacing rule.
      bool tower_top = y == 200 && v.count(t, Kind::fireline1);
      if (!spaced && !tower_top) bad.push_back(at_tick(t) + " row at y " + std::to_string(y));
    }
    bool enemy = false;
    auto figs = figures(v.spawns[t]);
    bool bananas = std::any_of(figs.begin(), figs.end(), [&](auto& f) { return runs_over(f, rows); });
    for (auto& s : v.spawns[t]) enemy |= is_enemy(s.kind) && s.y < lowest;
    st.row_ticks_bananas += bananas;
    st.row_ticks_enemy += enemy;
  }
  c.rule("platform rows of pieces 100 apart", bad);

  // Banana figures.
  bad.clear();
  const bool given = k == 1;  // chunk 1's first ticks stand as given (lengthened in the random pass)
  for (int t = 1; t < n; ++t) {
    auto rows = rows_of(v, t);
    auto figs = figures(v.spawns[t]);
    int count = 0;
    for (auto& f : figs) {
      st.rows_of_four += row_of_four(f);
      st.arcs += arc_of_four(f);
      if (sky_pair(f)) continue;
      ++count;
      // The height rule is for flat figures of two or more bananas. Arcs, single bananas and the
      // first 16 ticks of chunk 1, many of which check_anchors compares one by one, are passed
      // over.
      if (f.size() < 2 || !flat(f) || (given && t <= 16)) continue;
      if (rows.empty() && v.ground(t)) {
        if (f[0].y < 400 || f[0].y > 480 || f[0].x < 750 || f[0].x > 1050)
          bad.push_back(at_tick(t) + " a row at y " + std::to_string(f[0].y));
      } else if (!rows.empty()) {
        bool over = std::any_of(rows.begin(), rows.end(), [&](auto& r) {
          int d = r.first - f[0].y;
          return d == 60 || d == 80 || d == 100;
        });
        // A banana row on a tick with a fire line may lie below the platform instead of above it.
        bool under_tower = v.count(t, Kind::fireline1) || v.count(t, Kind::fireline);
        if (!over && !under_tower) st.soft_figures++;
      }
    }
    if (count > 2) st.soft_three_figures++;
  }
  c.rule("banana rows over ground at y 400 to 480 from x 750 to 1050", bad);

  // Enemies: one a tick but for the towers; their usual heights (reported, not failed).
  for (int t = 1; t < n; ++t) {
    int e = v.count(t, is_enemy);
    if (e == 2 && !v.count(t, Kind::fireline1)) st.two_enemy_platform++;
    auto rows = rows_of(v, t);
    for (auto& s : v.spawns[t]) {
      if (!is_enemy(s.kind)) continue;
      bool ok;
      if (s.y >= 400) {
        // Usual heights on the ground: 420 for mjump1, 460 for the walkers and 450 for the rest.
        int want = s.kind == Kind::mjump1 ? 420 : in_group(s.kind, Group::walker) ? 460 : 450;
        ok = s.y == want;
      } else {
        ok = std::any_of(rows.begin(), rows.end(), [&](auto& r) {
          int d = r.first - s.y;
          // On a row an enemy usually stands 80 above it, so at 300 over a row at 380. The two
          // mjump kinds may also be 90 or 100 above.
          return d == 80 || ((s.kind == Kind::mjump1 || s.kind == Kind::mjump2) && (d == 90 || d == 100));
        });
      }
      st.soft_enemy_heights += !ok;
    }
  }

  // Flying stretches: the last footing, rows under the gap, the air hazard's ground.
  bad.clear();
  std::vector<std::string> below, hazards;
  for (int p : flyers) {
    bool glider = v.count(p, Kind::gliders) > 0, rope = v.count(p, Kind::monkeypole) > 0;
    // Reads the first spawn of the tick, which exists because a glider was just counted there. At
    // y 200 it is reached from the ground, otherwise from a row.
    bool low_glider = glider && v.spawns[p][0].y == 200;
    auto it = run_at(p);
    // The tick on which the ground returns. If the pickup's tick has ground it is the tick itself,
    // and the loop over rows after it then does nothing.
    int back = it == runs.end() ? p : it->first + it->second;
    if (low_glider) {
      if (!v.ground(p - 2) || !rows_of(v, p - 1).empty())
        bad.push_back("glider at " + at_tick(p) + ": no ground two ticks before");
    } else if (!rope) {
      if (!has_row_at(v, p - 2, {360, 380}) || !rows_of(v, p - 1).empty())
        bad.push_back(at_tick(p) + ": no row at 360 or 380 two ticks before");
    } else {
      // Walks back to the last tick with a row, no farther than four ticks before the rope.
      int last = p - 1;
      while (last > p - 4 && rows_of(v, last).empty()) --last;
      // Counts the ticks at the upper height, 300 or 280, going backwards. For the rope at tick 76
      // of chunk 3, last is 74, ticks 74 and 73 are at 300 and top stops at 72, whose row at 380
      // starts the climb.
      int top = last, tops = 0;
      while (top > 0 && has_row_at(v, top, {300, 280})) st.rope_280 += has_row_at(v, top, {280}), --top, ++tops;
      if (last == p - 3) st.rope_third_tick++;
      if ((last != p - 2 && last != p - 3) || tops < 1 || tops > 2 || !has_row_at(v, top, {380, 400}))
        bad.push_back("rope at " + at_tick(p) + ": no climb from 380 or 400 to 300 ending two ticks before");
    }
    bool rows_after = false;
    for (int t = p + 1; t < back; ++t) rows_after |= !rows_of(v, t).empty();
    auto want = list(rows_after_pickup, k);
    // Fails both ways: rows that are missing after a listed pickup, and rows that follow an
    // unlisted one.
    if (rows_after != (std::count(want.begin(), want.end(), p) > 0)) below.push_back("after " + at_tick(p));
    if (rope)
      for (int h = p + 8; h <= p + 11 && h < n; ++h)
        if (v.count(h, Kind::enemyhang) + v.count(h, Kind::dragonfly)) {
          // The first rope of chunk 2 has its hazard at tick 69, still inside the long gap, so it
          // needs a platform row under it and not ground.
          bool over_rows = k == 2 && p == 61;
          if (over_rows ? rows_of(v, h).empty() : !v.ground(h)) hazards.push_back(at_tick(h));
        }
  }
  c.rule("the last footing before every flying pickup", bad);
  c.rule("platform rows go on under the gap after the pickups that have them", below);
  c.rule("air hazards over the ground that ends the gap (over rows after the first rope)", hazards);

  // Ground ride runs.
  bad.clear();
  for (int p : list(ground_runs, k)) {
    Ticks e;
    for (int t = p + 1; t <= p + 9; ++t)
      if (v.count(t, is_enemy)) e.push_back(t);
    // The size is tested first, so e[0] is not read from an empty list.
    bool ok = e.size() >= 2 && e.size() <= 3 && (e[0] == p + 2 || e[0] == p + 3);
    // After the first, enemies must follow every third tick: a ride at tick 8 with enemies at 10,
    // 13 and 16 passes.
    for (size_t j = 1; ok && j < e.size(); ++j) ok = e[j] == e[j - 1] + 3;
    for (int t : e) {
      bool row = false, x = false;
      for (auto& f : figures(v.spawns[t])) row |= row_of_four(f) && f[0].y >= 420 && f[0].y <= 440;
      for (auto& s : v.spawns[t]) x |= is_enemy(s.kind) && (s.x == 800 || s.x == 1050);
      ok &= row && x;
    }
    if (!ok) bad.push_back("ground ride at " + at_tick(p) + ": enemy ticks " + join(e));
  }
  c.rule("ground ride runs: an enemy and a row of four every third tick from the 2nd or 3rd", bad);

  // Upper ride runs.
  bad.clear();
  for (int p : list(upper_runs, k)) {
    int back = p + 1;
    while (back < n && !v.ground(back)) ++back;
    // The last tick of the ride that lays a row. It must be the 9th or 10th after the pickup, with
    // at most one empty tick before the ground.
    int last = back - 1;
    while (last > p && rows_of(v, last).empty()) --last;
    if (last != p + 9 && last != p + 10) bad.push_back(at_tick(p) + ": rows end at " + at_tick(last));
    if (back - last - 1 > 1)
      bad.push_back(at_tick(p) + ": " + std::to_string(back - last - 1) + " empty ticks before the ground");
    st.upper_empty_before_ground += back - last - 1 == 1;
    // One ride is laid 100 farther right than the others.
    std::vector<int> want_xs = k == 9 && p == 13 ? std::vector<int>{900, 1000, 1100} : std::vector<int>{800, 900, 1000};
    // The rows may start on the pickup's own tick or on the next one.
    int start = rows_of(v, p).empty() ? p + 1 : p;
    for (int t = start; t <= last; ++t) {
      auto rows = rows_of(v, t);
      if (rows.empty()) {
        // A tick without a row does not fail here; it is counted, and the totals allow exactly one
        // in the level. Rows of a single piece are handled the same way.
        st.upper_rowless++;
        continue;
      }
      if (rows.size() != 1 || (rows[0].first != 340 && rows[0].first != 360)) bad.push_back(at_tick(t) + " row height");
      else {
        st.upper_360 += rows[0].first == 360;
        if (rows[0].second.size() == 1) st.upper_single++;
        else if (rows[0].second != want_xs) bad.push_back(at_tick(t) + " row layout");
      }
    }
    Ticks e;
    for (int t = p + 1; t <= last; ++t)
      if (v.count(t, is_enemy)) e.push_back(t);
    // The first enemy comes one or two ticks after the pickup, and later ones follow at 1 to 3
    // ticks.
    if (e.empty() || (e[0] != p + 1 && e[0] != p + 2)) bad.push_back(at_tick(p) + ": first enemy at " + join(e));
    for (size_t j = 1; j < e.size(); ++j) {
      int d = e[j] - e[j - 1];
      if (d < 1 || d > 3) bad.push_back(at_tick(p) + ": enemies " + join(e));
      st.upper_gap1 += d == 1;
    }
    for (int t : e) {
      // Counts the bananas on an enemy's tick. Three or four are needed, at y 240 or 260.
      int nb = 0;
      bool ok = true;
      for (auto& s : v.spawns[t]) {
        if (is_enemy(s.kind)) {
          ok &= (s.y == 260 || s.y == 250) && (s.x == 800 || s.x == 1000 || s.x == 1050);
          st.upper_y250 += s.y == 250;
        }
        if (s.kind == Kind::banana) nb++, ok &= s.y == 240 || s.y == 260;
      }
      if (!ok || nb < 3 || nb > 4) bad.push_back(at_tick(t) + " enemy and bananas");
    }
  }
  c.rule("upper ride runs: rows at 340 to the 9th or 10th tick, enemies at 260 with 3 or 4 bananas", bad);

  // Water stretches with a boat (chunk 4), laid as the pattern forces them.
  if (k == 4) {
    bad.clear();
    int nth = 0, empty_before_closing = 0;
    for (int p : ticks_of_kind(Kind::boat, 4)) {
      auto it = run_at(p);
      if (it == runs.end()) continue;
      int s = it->first, e = it->first + it->second;  // e: the ground returns
      // From here on nth is the number of this stretch, counted from 1, so nth > 2 below means the
      // third and later ones.
      bool first = nth++ == 0;
      std::string at = "stretch at " + at_tick(s) + ": ";
      if (v.spawns[s] != std::vector<LevelSpawn>{{Kind::water1, 800, 560}}) bad.push_back(at + "edge tick");
      if (p != s + 1) bad.push_back(at + "boat not on the first surface tick");
      int t = s + 1;
      // A surface tick has three water pieces and no rod. The closing tick has two and the rod, so
      // the loop stops there or at an empty tick.
      while (t < e && v.count(t, Kind::water) + v.count(t, Kind::water1) == 3 && !v.count(t, Kind::rod)) {
        std::vector<LevelSpawn> w;
        for (auto& sp : v.spawns[t])
          if (sp.kind == Kind::water || sp.kind == Kind::water1) w.push_back(sp);
        // Looks one tick ahead to see whether the surface ends here. t is below e, so t + 1 is
        // still a tick of the chunk.
        bool last = !(v.count(t + 1, Kind::water) + v.count(t + 1, Kind::water1) == 3 && !v.count(t + 1, Kind::rod));
        // Pieces at 800, 900 and 1000. water1 may come first only on the first surface tick, and
        // must come third on the last one and on no other.
        bool ok = w.size() == 3 && w[0].x == 800 && w[1].x == 900 && w[2].x == 1000 && w[1].kind == Kind::water &&
                  (w[0].kind == Kind::water || t == s + 1) && (w[2].kind == Kind::water1) == last;
        if (!ok) bad.push_back(at + at_tick(t) + " surface");
        ++t;
      }
      // In the first stretch s is 56 and t stops at 60, which gives 60 - 56 - 1 = 3 surface ticks.
      int surface = t - s - 1;
      if (surface < 3 || surface > 8) bad.push_back(at + std::to_string(surface) + " surface ticks");
      bool gap = v.at[t].empty();
      empty_before_closing += gap && nth > 2;
      if (gap) ++t;
      std::vector<LevelSpawn> closing = {{Kind::water1, 800, 560}, {Kind::water1, 900, 560}};
      // The rod hangs at 480 in the first stretch and at 530 in the others. Its x is 1000 right
      // after the surface, or 780 or 800 when an empty tick came between.
      int rod_y = first ? 480 : 530;
      bool ok = v.spawns[t].size() == 3 && std::equal(closing.begin(), closing.end(), v.spawns[t].begin()) &&
                v.spawns[t][2].kind == Kind::rod && v.spawns[t][2].y == rod_y &&
                (gap ? (v.spawns[t][2].x == 780 || v.spawns[t][2].x == 800) : v.spawns[t][2].x == 1000);
      if (!ok) bad.push_back(at + at_tick(t) + " closing tick");
      // At most one tick may lie between the closing tick and the ground, and it must have no
      // step. The first stretch closes at 60 with ground at 62, so tick 61 is that tick.
      if (e - t - 1 > 1 || (e - t - 1 == 1 && !v.at[t + 1].empty()))
        bad.push_back(at + "more than one empty tick after the closing tick");
      // The boat must be the last spawn of its tick, after the water.
      bool boat_last =
          !v.spawns[p].empty() && v.spawns[p].back().kind == Kind::boat && v.spawns[p].back().y == (first ? 510 : 500);
      if (!boat_last) bad.push_back(at + "boat last on its tick at y " + std::string(first ? "510" : "500"));
    }
    c.rule("water stretches: an edge, 3 to 8 surface ticks with the boat, a closing tick with the rod", bad);
    c.eq("water stretches 3 to 5 with an empty tick before the closing tick", 2, empty_before_closing);
    bad.clear();
    const std::map<int, std::vector<int>> want_x = {
        {62, {700, 800}}, {63, {800}},       {96, {700, 800}}, {97, {950}},  {98, {950}},       {105, {700, 800}},
        {106, {950}},     {113, {700, 800}}, {114, {950}},     {115, {950}}, {127, {700, 800}}, {128, {900}}};
    int third = 0;
    for (auto& [t, xs] : want_x) {
      auto got = ground_xs(v, t);
      // A pair at 950 may be laid on the same tick as those at 700 and 800 instead of on a later
      // one. This is accepted here and must happen exactly once, which the count below checks.
      if (xs.size() == 2 && got == std::vector<int>{700, 800, 950}) {
        ++third;
        continue;
      }
      if (got != xs) bad.push_back(at_tick(t));
    }
    for (int t : {61, 95, 126})
      if (!v.at[t].empty()) bad.push_back(at_tick(t) + " has a step");
    c.rule("the ground after each water stretch: 700 and 800, then 950 (800 after the first, 900 after the last)", bad);
    c.eq("a third pair at 950 after a water stretch", 1, third);
  }
  // Water pits with a low platform (chunk 2).
  if (k == 2) {
    bad.clear();
    for (auto [s, len] : runs) {
      if (!((s == 111 && len == 3) || (s == 123 && len == 5))) continue;
      int low = 0;
      bool ok = !v.spawns[s].empty() && v.spawns[s][0] == LevelSpawn{Kind::water1, 880, 560};
      for (int t = s; t < s + len; ++t)
        for (auto& sp : v.spawns[t]) {
          low += sp.kind == Kind::low_path;
          ok &= sp.kind == Kind::water || sp.kind == Kind::water1 || sp.kind == Kind::low_path;
        }
      auto& last = v.spawns[s + len - 1];
      // The piece that closes the pit must be the very last spawn of the run's last tick.
      ok &= !last.empty() && last.back().kind == Kind::water1 && (last.back().x == 780 || last.back().x == 800);
      auto back = ground_xs(v, s + len);
      ok &= low >= 1 && low <= 2 && (back == std::vector<int>{900} || back == std::vector<int>{850});
      if (!ok) bad.push_back("water pit at " + at_tick(s));
    }
    c.rule("water pits: opened at 880, closed at 780 or 800, one or two low platforms, ground back at 900 or 850", bad);
  }

  // Fire lines and towers.
  bad.clear();
  for (int t = 1; t < n; ++t) {
    bool low_row = false;
    for (auto& f : figures(v.spawns[t])) low_row |= f.size() >= 2 && flat(f) && f[0].y >= 440 && f[0].y <= 480;
    if (v.count(t, Kind::fireline)) st.fire_low_rows += low_row;
    if (!v.count(t, Kind::fireline1)) continue;
    bool top = false, top_enemy = false;
    for (auto& s : v.spawns[t]) top |= is_path(s.kind) && s.y == 200, top_enemy |= is_enemy(s.kind) && s.y == 120;
    // A top platform without an enemy fails, and so does an enemy at y 120 without the platform.
    if (top != top_enemy) bad.push_back(at_tick(t));
    st.two_level_towers += top && top_enemy;
    for (auto& f : figures(v.spawns[t]))
      if (f.size() >= 4 && flat(f) && (f[0].y == 460 || f[0].y == 470) && f[0].x >= 750 && f.back().x <= 1000) {
        st.towers_low_row++;
        // A tower counts once, however many of its figures would fit.
        break;
      }
  }
  c.rule("a fire tower's top: a piece at y 200 with an enemy at y 120", bad);

  // The chaser: the ground runs on, with its pits, then a flying stretch.
  if (k == 3 || k == 6) {
    int d = ticks_of_kind(Kind::dinosar1, k).empty() ? 0 : ticks_of_kind(Kind::dinosar1, k)[0];
    // In chunk 3 the chaser stands at tick 46, and ticks 47 to 55 hold the pits at 47 and 52. In
    // chunk 6 it stands at 50, and ticks 51 to 57 hold the pit at 54.
    int len = k == 3 ? 9 : 7, want_pits = k == 3 ? 2 : 1, got_pits = 0;
    bool ok = d > 0 && d + len + 1 < n;
    for (int t = d + 1; ok && t <= d + len; ++t) got_pits += !v.ground(t);
    auto it = ok ? run_at(d + len + 1) : runs.end();
    // The run must begin exactly here. An earlier start would mean that the ground had already
    // stopped within the ticks counted above.
    bool flying = it != runs.end() && it->first == d + len + 1;
    if (flying) {
      bool f = false;
      for (int t = it->first; t < it->first + it->second; ++t) f |= v.count(t, is_flying) > 0;
      flying = f;
    }
    bool holds = ok && got_pits == want_pits && flying;
    c.add("after the chaser: " + std::to_string(len) + " ticks with " + std::to_string(want_pits) +
              " pits, then a flying stretch",
          "holds", holds ? "holds" : "differs", holds);
  }

  // Stones on the ground.
  for (int t = 1; t < n; ++t)
    st.stones_on_ground += (v.count(t, Kind::stone2) + v.count(t, Kind::stone3)) > 0 && v.ground(t);
}

// What the random-pass copy adds at the ticks where the copies differ in a stated way.
void check_copy_deltas(Checker& c, const ChunkView& f, const ChunkView& r) {
  using S = LevelSpawn;
  auto want = [&](int t, std::vector<S> more, bool random_adds) {
    bool ok;
    // extra() sets ok to false when the smaller side holds a spawn that the larger one lacks, so a
    // change that both adds and drops spawns fails.
    auto got = random_adds ? extra(r.spawns[t], f.spawns[t], ok) : extra(f.spawns[t], r.spawns[t], ok);
    std::sort(more.begin(), more.end(),
              [](auto& a, auto& b) { return std::tie(a.kind, a.x, a.y) < std::tie(b.kind, b.x, b.y); });
    ok &= got == more;
    c.add(std::string("tick ") + std::to_string(t) +
              (random_adds ? ": what the random pass adds" : ": what the random pass drops"),
          std::to_string(more.size()) + " spawns as listed", ok ? "as listed" : "differs", ok);
  };
  if (f.chunk == 1) {
    want(6, {{Kind::bird1, 1200, 150}, {Kind::bird1, 1400, 150}}, true);
    want(55, bird_row(), true);
    bool ok;
    auto more = extra(r.spawns[31], f.spawns[31], ok);
    int bananas =
        static_cast<int>(std::count_if(more.begin(), more.end(), [](auto& s) { return s.kind == Kind::banana; }));
    // The piece is compared by its place, the four bananas only by their number.
    ok &= more.size() == 5 && bananas == 4 && std::count(more.begin(), more.end(), S{Kind::path1, 900, 380});
    c.add("tick 31: the random pass completes the arch and adds a piece", "4 bananas and path1 (900,380)",
          ok ? "as listed" : "differs", ok);
  }
  if (f.chunk == 3) want(92, bird_row(), true), want(110, bird_row(), false);
}

// The pattern counts over the whole table, from the per-chunk tallies of each copy.
void check_pattern_totals(Checker& c, const std::array<Stats, 2>& stats) {
  for (bool fp : {true, false}) {
    const Stats& s = stats[fp ? 0 : 1];
    c.copy = fp ? "first" : "random";
    // These differ by one pair in themes 2 and 3, the pairs that the end steps of chunks 2 and 9
    // lay only in the first pass.
    const int fpairs[] = {136, 131, 150, 122, 68, 41}, rpairs[] = {136, 130, 149, 122, 68, 41};
    const int fpaths[] = {118, 194, 166, 122, 76, 71}, rpaths[] = {119, 194, 166, 122, 76, 71};
    for (int th = 0; th < 6; ++th) {
      c.eq("theme " + std::to_string(th + 1) + " ground pairs", fp ? fpairs[th] : rpairs[th], s.theme_pairs[th]);
      c.eq("theme " + std::to_string(th + 1) + " platform pieces", fp ? fpaths[th] : rpaths[th], s.theme_paths[th]);
    }
    const std::map<std::string, int> want_x = {{"800", 582}, {"900", 33},    {"950", 5},         {"850", 1},
                                               {"700", 1},   {"700+800", 4}, {"700+800+950", 1}, {"800+900", 2}};
    for (auto& [key, want] : want_x)
      c.eq("ground ticks with pairs at x " + key, want, s.ground_x.count(key) ? s.ground_x.at(key) : 0);
    // Catches an x that is not listed above, so ground laid at a new place cannot go unseen.
    int other_x = 0;
    for (auto& [key, got] : s.ground_x) other_x += want_x.count(key) ? 0 : got;
    c.eq("ground ticks with pairs at other x", 0, other_x);
    c.eq("ground stretches", 88, s.stretches);
    c.add("ground stretches of 6 ticks or fewer (about half)", "about 44", std::to_string(s.short_stretches),
          std::abs(s.short_stretches - 44) <= 4, true);
    c.eq("pits", 17, s.pits);
    c.eq("pits without a step", 16, s.pits_stepless);
    c.eq("pits with a banana pair", 1, s.pits_bananas);
    c.eq("pits followed by one tick of ground at x 900", 6, s.pits_then_900);
    c.eq("ticks of the platform sections and upper ride runs", 310, s.section_ticks);
    c.eq("of them, ticks that lay a row", 198, s.section_row_ticks);
    c.eq("ticks that lay platform rows", 295, s.row_ticks);
    c.eq("row ticks with bananas over the row", 163, s.row_ticks_bananas);
    c.eq("row ticks with an enemy on the row", 139, s.row_ticks_enemy);
    c.eq("ground ticks that also lay a row", 18, s.ground_row_ticks);
    c.eq("ground ticks without a row", 611, s.rowless_ground);
    c.eq("of them, ticks with bananas", 94, s.rowless_ground_bananas);
    // Row layouts and heights; the random pass completes one row of chunk 1 (800 becomes 800/900).
    const std::map<std::string, int> layouts = {{"800/900/1000", 117},
                                                {"800/900", fp ? 89 : 90},
                                                {"800", fp ? 31 : 30},
                                                {"900/1000/1100", 15},
                                                {"900/1000", 10}};
    for (auto& [key, want] : layouts) c.eq("rows at x " + key, want, s.layouts.count(key) ? s.layouts.at(key) : 0);
    // Heights with an exact count. Those at 350 and 360 are counted together, and the other known
    // heights are named in the loop below without a number.
    const std::map<int, int> heights = {{380, 105}, {340, 65}, {300, 32}, {280, 25}, {400, 22}};
    for (auto& [y, want] : heights)
      c.eq("rows at y " + std::to_string(y), want, s.heights.count(y) ? s.heights.at(y) : 0);
    auto h = [&](int y) { return s.heights.count(y) ? s.heights.at(y) : 0; };
    c.eq("rows at y 350 or 360", 21, h(350) + h(360));
    int odd = 0;
    for (auto& [y, got] : s.heights)
      if (!heights.count(y) && y != 350 && y != 360 && y != 200 && y != 260 && y != 285 && y != 330 && y != 420 &&
          y != 440)
        odd += got;
    c.eq("rows at heights outside the list", 0, odd);
    c.eq("rows of four bananas", fp ? 87 : 96, s.rows_of_four);
    c.eq("arcs of four bananas", fp ? 15 : 17, s.arcs);
    c.eq("platform ticks with two enemies", 1, s.two_enemy_platform);
    c.eq("two-level fire towers", 9, s.two_level_towers);
    c.eq("fire towers with a low banana row", 12, s.towers_low_row);
    c.eq("fire-line ticks with a low banana row", 5, s.fire_low_rows);
    c.eq("stones on ground ticks", 8, s.stones_on_ground);
    c.eq("upper ride rows at y 360", 1, s.upper_360);
    c.eq("upper ride rows of a single piece", 1, s.upper_single);
    c.eq("upper ride ticks without a row", 1, s.upper_rowless);
    c.eq("upper ride enemies at y 250", 2, s.upper_y250);
    c.eq("upper ride enemies one tick apart", 1, s.upper_gap1);
    c.eq("upper ride runs with an empty tick before the ground", 5, s.upper_empty_before_ground);
    c.eq("ropes whose climb ends three ticks before", 1, s.rope_third_tick);
    c.eq("rope climbs with a row at y 280", 1, s.rope_280);
    // Positions stated as multisets.
    using P = std::pair<int, int>;
    // Gives 0 for a kind or place that was never tallied, so a missing spawn shows as a wrong
    // number.
    auto at = [&](Kind k, P p) {
      auto it = s.positions.find(k);
      return it == s.positions.end() || !it->second.count(p) ? 0 : it->second.at(p);
    };
    const std::vector<std::tuple<Kind, P, int>> multisets = {
        {Kind::gliders, {800, 200}, 3},  {Kind::gliders, {800, 100}, 1},       {Kind::gliders, {900, 100}, 1},
        {Kind::bikes, {1000, 270}, 1},   {Kind::bikes, {1200, 280}, 1},        {Kind::car1, {900, 260}, 1},
        {Kind::car1, {1000, 270}, 1},    {Kind::rhino1_pickup, {800, 260}, 1}, {Kind::rhino1_pickup, {800, 250}, 1},
        {Kind::boat, {1050, 510}, 1},    {Kind::boat, {1050, 500}, 4},         {Kind::low_path, {900, 500}, 2},
        {Kind::low_path, {850, 500}, 1}, {Kind::fireline1, {800, 380}, 12},    {Kind::fireline1, {830, 380}, 2}};
    for (auto& [k, p, want] : multisets)
      c.eq(std::string(name_of(k)) + " at (" + std::to_string(p.first) + "," + std::to_string(p.second) + ")", want,
           at(k, p));
    int big[3] = {0, 0, 0};
    // Adds up by x over the different heights. The last slot takes whatever is neither 800 nor
    // 850; places outside the list are reported by position_ok.
    if (auto it = s.positions.find(Kind::bigbanana); it != s.positions.end())
      for (auto& [p, got] : it->second) big[p.first == 800 ? 0 : p.first == 850 ? 1 : 2] += got;
    c.eq("bigbanana at x 800", 8, big[0]);
    c.eq("bigbanana at x 850", 1, big[1]);
    c.eq("bigbanana at x 900", 1, big[2]);
    // Soft: usual figures and heights.
    c.add("enemies away from their usual heights", "0", std::to_string(s.soft_enemy_heights), s.soft_enemy_heights == 0,
          true);
    c.add("banana rows over a platform tick not 60, 80 or 100 above a row", "0", std::to_string(s.soft_figures),
          s.soft_figures == 0, true);
    c.add("ticks with more than two banana figures", "0", std::to_string(s.soft_three_figures),
          s.soft_three_figures == 0, true);
  }
  // Set back so that later items are not marked with the copy checked last.
  c.copy = "both";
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
      // Leaves the map with the kinds that occur and no others, which the number of kinds relies
      // on.
      for (auto& sp : s.spawns) per_kind[sp.kind]++;
      per_time[s.time]++;
    }
    c.eq("spawns", fp ? 3540 : 3595, spawns);
    // 74 kinds in all; the random pass lacks only the start marker.
    c.eq("kinds spawned", fp ? 74 : 73, static_cast<long long>(per_kind.size()));
    // Looking a kind up with [] adds it to the map when it is missing, so this and the lookups
    // below must come after the map's size has been taken.
    if (!fp) c.eq("start_marker spawns", 0, per_kind[Kind::start_marker]);
    c.eq("clock values with a step", 1008, static_cast<long long>(per_time.size()));
    int doubles = 0;
    // Counts times with exactly two steps; check_chunk_copy reports a third.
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
        // The chunk number may stay the same or rise from one step to the next. The first pass is
        // not held to this here.
        if (s.chunk < chunk) bad.push_back(s.where);
        chunk = s.chunk;
      }
      c.rule("random-pass blocks in chunk order", bad);
    }
  }
  c.copy = "both";
}

}  // namespace

// Only failures count. A report with notes or skipped chunks is still ok, so a table with
// unauthored chunks can pass.
bool CheckReport::ok() const { return failures().empty(); }

// The pointers lead into this report's items and are valid only while the report lives and its
// items are not changed.
std::vector<const CheckItem*> CheckReport::failures() const {
  std::vector<const CheckItem*> out;
  for (auto& i : items)
    if (i.status == CheckStatus::fail) out.push_back(&i);
  return out;
}

std::string CheckReport::text(bool all) const {
  std::ostringstream o;
  // Starts at a value that no item has, so that chunk 0 gets its heading too.
  int last = -1;
  for (auto& i : items) {
    if (!all && i.status == CheckStatus::pass) continue;
    // A heading is written when the chunk changes from the last item shown, so a chunk with
    // nothing to show gets none.
    if (i.chunk != last) {
      o << (i.chunk ? "chunk " + std::to_string(i.chunk) : std::string("whole table")) << "\n";
      last = i.chunk;
    }
    const char* tag = i.status == CheckStatus::pass   ? "ok  "
                      : i.status == CheckStatus::fail ? "FAIL"
                      : i.status == CheckStatus::soft ? "note"
                                                      : "skip";
    o << "  " << tag << "  [" << i.copy << "] " << i.name << ": expected " << i.expected << ", actual " << i.actual
      << "\n";
  }
  return o.str();
}

CheckReport check_level(const LevelTable& t) {
  Checker c;
  // Element 0 is the first pass and element 1 the random pass. Both live across the chunk loop,
  // because the tallies build up over the ten chunks.
  std::array<Stats, 2> stats;
  for (int k = 1; k <= chunk_count; ++k) {
    c.chunk = k;
    c.copy = "both";
    // A chunk not yet authored is marked as skipped and goes through no check, which would
    // otherwise read ticks that are not there.
    if (!t.authored[k - 1]) {
      c.report.items.push_back({k, "both", "chunk", "authored", "not authored", CheckStatus::skipped});
      continue;
    }
    // The views point into t, which stays unchanged during the call.
    ChunkView f = view(t.first, k), r = view(t.random, k);
    for (bool fp : {true, false}) {
      c.copy = fp ? "first" : "random";
      check_chunk_copy(c, fp ? f : r, fp);
      check_anchors(c, fp ? f : r, fp);
      check_patterns(c, fp ? f : r, fp, stats[fp ? 0 : 1]);
    }
    c.copy = "both";
    check_copies(c, f, r);
    check_copy_deltas(c, f, r);
  }
  c.chunk = 0;
  c.copy = "both";
  bool all = std::all_of(t.authored.begin(), t.authored.end(), [](bool a) { return a; });
  // Totals and tallies are stated for the complete level, so one missing chunk would make many of
  // them wrong. They are then skipped as a whole.
  if (all) {
    check_totals(c, t);
    check_pattern_totals(c, stats);
  } else
    c.report.items.push_back(
        {0, "both", "totals", "all ten chunks authored", "not all authored", CheckStatus::skipped});
  return c.report;
}

}  // namespace tavik::level
