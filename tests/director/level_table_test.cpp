// The level table: the chunk-file reader, the generated table compiled into the game, and
// the checker, which must pass the authored chunks and catch planted faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "director/schedule.h"
#include "tools/level/level_checks.h"
#include "tools/level/level_table.h"

namespace tavik::level {
namespace {

// The path is built from the source directory the build passes in, so the tests do not depend on
// the working directory.
const std::string level_dir = std::string(TAVIK_SOURCE_DIR) + "/data/level";

std::vector<std::string> failing(const CheckReport& r) {
  std::vector<std::string> out;
  for (auto* i : r.failures())
    out.push_back("chunk " + std::to_string(i->chunk) + " [" + i->copy + "] " + i->name + ": expected " + i->expected +
                  ", actual " + i->actual);
  return out;
}
// The name must equal the check's whole text, so a reworded check has to be reworded in these
// tests too. A name that is not among the failures gives false. Chunk 0 asks for the checks over
// the whole table.
bool fails(const CheckReport& r, int chunk, const std::string& name) {
  for (auto* i : r.failures())
    if (i->chunk == chunk && i->name == name) return true;
  return false;
}

// Leaves out the items of chunk 0, which belong to the whole table, so that a total being off does
// not fail a test about single chunks.
std::vector<std::string> failing_in_chunks(const CheckReport& r) {
  std::vector<std::string> out;
  for (auto* i : r.failures())
    if (i->chunk)
      out.push_back("chunk " + std::to_string(i->chunk) + " [" + i->copy + "] " + i->name + ": expected " +
                    i->expected + ", actual " + i->actual);
  return out;
}

TEST(LevelTable, TheAuthoredChunksPassEveryCheck) {
  LevelTable t = load_level(level_dir);
  CheckReport r = check_level(t);
  EXPECT_TRUE(failing_in_chunks(r).empty()) << ::testing::PrintToString(failing_in_chunks(r));
  // The passing report is not enough by itself, since a pending chunk is skipped and not failed.
  // This makes sure the first five were really checked.
  for (int k = 0; k < 5; ++k) EXPECT_TRUE(t.authored[k]) << "chunk " << k + 1;
}

// The counts over all ten chunks (row layouts and heights, banana figures, steps of two or
// three spawns...) are shared out between the chunks; `tavik_level_report data/level
// --failures` lists anything that is off.
TEST(LevelTable, TheWholeTableMeetsEveryTotal) {
  CheckReport r = check_level(load_level(level_dir));
  EXPECT_TRUE(r.ok()) << ::testing::PrintToString(failing(r));
}

TEST(LevelTable, TheCompiledTableIsTheChunkFiles) {
  LevelTable files = load_level(level_dir);
  // The compiled schedule is turned back into the reader's form, so both sides can be compared
  // step by step.
  LevelTable compiled = from_schedule(level_schedule());
  // The sizes must agree before the loop, which runs over the files' steps and uses the same index
  // for the compiled ones.
  ASSERT_EQ(compiled.first.size(), files.first.size());
  ASSERT_EQ(compiled.random.size(), files.random.size());
  for (bool fp : {true, false}) {
    auto& a = fp ? files.first : files.random;
    auto& b = fp ? compiled.first : compiled.random;
    for (size_t j = 0; j < a.size(); ++j) {
      // `where` goes into the failure message, so a difference can be traced to its step.
      SCOPED_TRACE(a[j].where);
      EXPECT_EQ(a[j].time, b[j].time);
      EXPECT_EQ(a[j].chunk, b[j].chunk);
      EXPECT_TRUE(a[j].spawns == b[j].spawns);
      EXPECT_EQ(a[j].bg, b[j].bg);
      EXPECT_EQ(a[j].bg_after, b[j].bg_after);
      EXPECT_EQ(a[j].jump, b[j].jump);
    }
  }
  // The random-pass blocks: block k runs from chunk k's first step to its end step.
  const Schedule& s = level_schedule();
  for (int k = 1; k <= chunk_count; ++k) {
    EXPECT_EQ(s.random.steps[s.block[k - 1]].time, start_of(k));
    // Blocks are half open: block[k] is where chunk k + 1 begins, or the end of the list for chunk
    // 10, so the step before it is chunk k's end step.
    EXPECT_EQ(s.random.steps[s.block[k] - 1].time, end_of(k));
  }
}

TEST(LevelTable, FirstStepsAsGiven) {
  LevelTable t = load_level(level_dir);
  using S = LevelSpawn;
  // Both passes open on the same ground, but the start marker stands in the first pass alone.
  // These steps do not come from the chunk's lines: the reader refuses a line for tick 1 as
  // generated.
  EXPECT_TRUE(t.first[0].spawns ==
              (std::vector<S>{{Kind::start_marker, 800, 320}, {Kind::road1, 800, 515}, {Kind::road, 800, 575}}));
  EXPECT_TRUE(t.random[0].spawns == (std::vector<S>{{Kind::road1, 800, 515}, {Kind::road, 800, 575}}));
}

// A chunk-3 fixture: its four flying pickups alone on their ticks, an air hazard nine and ten
// ticks after each rope.
ChunkSource chunk3(const std::string& body) { return parse_chunk("fixture.lvl", "chunk 3\nstatus authored\n" + body); }
// Builds a table in which chunk 3 alone is authored. The other nine are pending, so the checker
// skips them and the fixture needs no content for them.
LevelTable with_chunk3(const std::string& body) {
  std::array<ChunkSource, chunk_count> c;
  for (int k = 1; k <= chunk_count; ++k)
    c[k - 1] = parse_chunk("c" + std::to_string(k), "chunk " + std::to_string(k) + "\nstatus pending\n");
  // The array counts from 0, so chunk 3 sits at index 2.
  c[2] = chunk3(body);
  return assemble(c);
}

TEST(LevelTable, TheCheckerCatchesPlantedFaults) {
  LevelTable good = load_level(level_dir);
  // The faults below mean something only if the untouched table passes. Each block then changes
  // its own copy, so the faults do not add up.
  ASSERT_TRUE(failing_in_chunks(check_level(good)).empty());

  {  // a dropped step
    LevelTable t = good;
    // Tick 40 is taken from the first pass only. One missing step breaks two checks, the step
    // count and the list of empty ticks.
    auto it = std::find_if(t.first.begin(), t.first.end(), [](auto& s) { return s.chunk == 1 && s.tick() == 40; });
    ASSERT_NE(it, t.first.end());
    t.first.erase(it);
    CheckReport r = check_level(t);
    EXPECT_TRUE(fails(r, 1, "steps"));
    EXPECT_TRUE(fails(r, 1, "ticks without a step"));
  }
  {  // a boat's step left out: its tick is empty where the checks expect the boat
    LevelTable t = good;
    // The boat's step goes from both passes, so neither copy still shows the boat at tick 91.
    for (auto* list : {&t.first, &t.random})
      std::erase_if(*list, [](auto& s) { return s.chunk == 4 && s.tick() == 91; });
    EXPECT_TRUE(fails(check_level(t), 4,
                      "water stretches: an edge, 3 to 8 surface ticks with the boat, a closing tick with the rod"));
  }
  {  // a spawn at x 640, inside the visible area
    LevelTable t = good;
    auto it = std::find_if(t.random.begin(), t.random.end(), [](auto& s) { return s.chunk == 1 && s.tick() == 8; });
    // 640 is just under the limit of 650 that the rule allows.
    it->spawns.front().x = 640;
    EXPECT_TRUE(fails(check_level(t), 1, "x 650 or more (the chaser at -120), no farther than allowed"));
  }
  // The rope fixture passes the rope rules, and each planted fault breaks one.
  auto fixture = [](const std::string& rope_tick, const std::string& hazard_tick) {
    // The ropes are at ticks 76 and 114. With hazards at 85 and 124 the gaps are 9 and 10 ticks,
    // both inside 8 to 11. The two gliders at 57 and 96 make up the four flying pickups.
    return "57 gliders(800,200)\n76 ROPE" + rope_tick + "\n" + hazard_tick +
           " DFLY G\n96 gliders(800,200)\n114 ROPE\n124 HANG G\n";
  };
  // The fixture is no full chunk, so the tests ask about the named checks and not about the whole
  // report.
  CheckReport base = check_level(with_chunk3(fixture("", "85")));
  EXPECT_FALSE(fails(base, 3, "flying pickups alone on their tick"));
  EXPECT_FALSE(fails(base, 3, "one air hazard 8 to 11 ticks after every rope"));
  EXPECT_TRUE(
      fails(check_level(with_chunk3(fixture(" banana(900,200)", "85"))), 3, "flying pickups alone on their tick"));
  // Tick 88 is 12 after the rope at 76, one past the latest allowed. The same move also puts the
  // dragonfly on a tick where its own check does not expect it.
  CheckReport late = check_level(with_chunk3(fixture("", "88")));
  EXPECT_TRUE(fails(late, 3, "one air hazard 8 to 11 ticks after every rope"));
  EXPECT_TRUE(fails(late, 3, "ticks of dragonfly"));
}

// Pattern rules: each planted fault in an authored chunk breaks the rule named.
TEST(LevelTable, TheCheckerCatchesBrokenPatterns) {
  const LevelTable good = load_level(level_dir);
  using S = LevelSpawn;
  // One planted fault: the pass, chunk and tick of the step to change, the change itself, and the
  // exact text of the check that must then fail.
  struct Case {
    const char* what;
    bool first;  // the copy the fault is planted in
    int chunk, tick;
    std::function<void(std::vector<S>&)> plant;
    const char* rule;
  };
  // Moves every spawn of the kind in the step, not just the first one.
  auto set_x = [](Kind k, int x) {
    return [=](std::vector<S>& v) {
      for (auto& s : v)
        if (s.kind == k) s.x = x;
    };
  };
  // The kind is captured by value in the returned function, because the cases run it long after
  // drop() has returned.
  auto drop = [](Kind k) { return [=](std::vector<S>& v) { std::erase_if(v, [&](auto& s) { return s.kind == k; }); }; };
  const Case cases[] = {
      {"a rod at x 900 after no empty tick", true, 4, 94, set_x(Kind::rod, 900),
       "water stretches: an edge, 3 to 8 surface ticks with the boat, a closing tick with the rod"},
      {"the ground after a water stretch at 800", false, 4, 97, set_x(Kind::road4a, 800),
       "the ground after each water stretch: 700 and 800, then 950 (800 after the first, 900 after the last)"},
      {"a water pit's ground back at 800", true, 2, 114,
       [](auto& v) {
         for (auto& s : v) s.x = 800;
       },
       "water pits: opened at 880, closed at 780 or 800, one or two low platforms, ground back at 900 or 850"},
      {"a rope's climb from a row at 340", true, 3, 73,
       [](auto& v) {
         for (auto& s : v)
           if (s.kind == Kind::path3) s.y = 340;
       },
       "the last footing before every flying pickup"},
      {"an upper ride enemy at y 300", true, 5, 66,
       [](auto& v) {
         for (auto& s : v)
           if (s.kind == Kind::forestman) s.y = 300;
       },
       "upper ride runs: rows at 340 to the 9th or 10th tick, enemies at 260 with 3 or 4 bananas"},
      {"a ground ride enemy missing", true, 5, 13, drop(Kind::enemy1),
       "ground ride runs: an enemy and a row of four every third tick from the 2nd or 3rd"},
      {"a bird row of three", false, 3, 92,
       [](auto& v) {
         // Removes the one spawn that matches in kind and position, which leaves birds at 800,
         // 1000 and 1200 where the rule wants a fourth at 1400.
         std::erase(v, S{Kind::bird1, 1400, 150});
       },
       "bird rows of four at x 800, 1000, 1200, 1400"},
      {"a rope's air hazard over no ground", true, 3, 124, drop(Kind::road3a),
       "air hazards over the ground that ends the gap (over rows after the first rope)"},
      {"a boat at a stray point", true, 4, 91, set_x(Kind::boat, 1000),
       "pickups, set pieces, water and fire at their positions"},
      {"rows under a gap that has none", true, 3, 100,
       [](auto& v) {
         v.push_back({Kind::path3, 800, 380});
       },
       "platform rows go on under the gap after the pickups that have them"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rule must hold before the fault is planted; otherwise its failure afterwards would prove
    // nothing.
    ASSERT_FALSE(fails(check_level(good), c.chunk, c.rule));
    LevelTable t = good;
    auto& list = c.first ? t.first : t.random;
    // Finds the first step in list order with this chunk and tick. Where a tick has a second step,
    // that one stays as it is.
    auto it = std::find_if(list.begin(), list.end(), [&](auto& s) { return s.chunk == c.chunk && s.tick() == c.tick; });
    ASSERT_NE(it, list.end());
    c.plant(it->spawns);
    EXPECT_TRUE(fails(check_level(t), c.chunk, c.rule));
  }
}

// Bananas run over a row only as a figure of two or more standing 60 to 100 pixels above
// one of the tick's rows, along its pieces. Each case changes the bananas of one row tick
// of chunk 2 and says whether the whole-table count of such ticks moves.
TEST(LevelTable, BananasOverARowAreCountedAlongTheRow) {
  const LevelTable good = load_level(level_dir);
  const std::string count = "row ticks with bananas over the row";
  // The count has to be right at the start. From then on a failing check means that the planted
  // change moved it, up or down.
  ASSERT_FALSE(fails(check_level(good), 0, count));
  using S = LevelSpawn;
  // Shifts every banana of the tick. y grows downwards, so a negative dy raises them: the row at
  // 380 has bananas at 320, 60 above it, and dy -40 puts them at 280, 100 above and still counted,
  // while -60 gives 120 and drops the tick from the count.
  auto bananas = [](int dx, int dy) {
    return [=](std::vector<S>& v) {
      for (auto& s : v)
        if (s.kind == Kind::banana) s.x += dx, s.y += dy;
    };
  };
  // Adds spawns after those the tick already has. On tick 21, where the row stands at 380, a pair
  // at 320 is 60 above and adds a row tick to the count. One banana is no figure, 460 lies below
  // the row, and 150 is 230 above it, so those cases change nothing.
  auto add = [](std::vector<S> more) {
    return [=](std::vector<S>& v) { v.insert(v.end(), more.begin(), more.end()); };
  };
  struct Case {
    const char* what;
    int tick;  // t7: P380[800-1000] B320[800-950]; t21: P380[800] and an enemy, no bananas
    std::function<void(std::vector<S>&)> plant;
    // True if the count must change in either direction: tick 7 can lose its place in it, and tick
    // 21 can gain one.
    bool moves;
  };
  const Case cases[] = {
      {"the row's bananas raised to 100 above it", 7, bananas(0, -40), false},
      {"the row's bananas raised to 120 above it", 7, bananas(0, -60), true},
      {"the row's bananas lowered to 40 above it", 7, bananas(0, 20), true},
      {"the row's bananas moved off its pieces", 7, bananas(400, 0), true},
      {"the row's bananas at sky height", 7, bananas(0, -170), true},
      {"a pair 60 above a bare row", 21, add({{Kind::banana, 800, 320}, {Kind::banana, 850, 320}}), true},
      {"an arc over a bare row, 60 and 100 above", 21,
       add({{Kind::banana, 750, 320}, {Kind::banana, 800, 280}, {Kind::banana, 850, 280}, {Kind::banana, 900, 320}}),
       true},
      {"a single banana 60 above a bare row", 21, add({{Kind::banana, 800, 320}}), false},
      {"a low row under a bare row", 21,
       add({{Kind::banana, 750, 460}, {Kind::banana, 800, 460}, {Kind::banana, 850, 460}}), false},
      {"a sky pair on a bare row's tick", 21, add({{Kind::banana, 800, 150}, {Kind::banana, 900, 150}}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LevelTable t = good;
    auto it = std::find_if(t.first.begin(), t.first.end(), [&](auto& s) { return s.chunk == 2 && s.tick() == c.tick; });
    ASSERT_NE(it, t.first.end());
    c.plant(it->spawns);
    // The count is a check of the whole table, hence chunk 0.
    EXPECT_EQ(fails(check_level(t), 0, count), c.moves);
  }
}

TEST(LevelTable, PendingChunksAreReportedNotFailed) {
  // An empty body still leaves chunk 3 marked authored, so it is checked and fails for its missing
  // steps. The pending chunks are skipped, and so are the totals, which need all ten.
  CheckReport r = check_level(with_chunk3(""));
  auto skipped =
      std::count_if(r.items.begin(), r.items.end(), [](auto& i) { return i.status == CheckStatus::skipped; });
  EXPECT_EQ(skipped, 10);  // nine chunks and the totals
  EXPECT_TRUE(fails(r, 3, "steps"));
}

TEST(LevelFile, ItemsExpandInOrder) {
  // Tick 2 shows the two groups: F{ } goes to the first pass, R{ } to the random pass, and items
  // outside them to both. Ranges without a step of their own go by 100 for platforms and by 50 for
  // bananas. ARCH(800,460,4) lays x 800 to 950 with its ends at 460 and its middle at 420.
  ChunkSource c = parse_chunk("t.lvl",
                              "chunk 2\nstatus authored\n"
                              "2 G g@900 P380[800-1000] F{B440[800-850]} R{ ARCH(800,460,4) }\n"
                              "3 ARC(800,440) E:mjump1 T:tree12@900\n"
                              "4 P380[800,900]\n"
                              "5 P380[800]\n"
                              "4+ SKY\n"
                              "6 .\n");
  using S = LevelSpawn;
  // Six lines of items give six steps, and the checks below index into them, so a wrong count must
  // stop the test here.
  ASSERT_EQ(c.first.size(), 6u);
  // Items keep the order in which they are written, and so do the spawns inside each. G lays the
  // thin top piece at 515 before the ground at 575, while g@900 lays them the other way round.
  EXPECT_TRUE(c.first[0].spawns == (std::vector<S>{{Kind::road2a, 800, 515},
                                                   {Kind::road2, 800, 575},
                                                   {Kind::road2, 900, 575},
                                                   {Kind::road2a, 900, 515},
                                                   {Kind::path2, 800, 380},
                                                   {Kind::path2, 900, 380},
                                                   {Kind::path2, 1000, 380},
                                                   {Kind::banana, 800, 440},
                                                   {Kind::banana, 850, 440}}));
  EXPECT_TRUE(c.random[0].spawns == (std::vector<S>{{Kind::road2a, 800, 515},
                                                    {Kind::road2, 800, 575},
                                                    {Kind::road2, 900, 575},
                                                    {Kind::road2a, 900, 515},
                                                    {Kind::path2, 800, 380},
                                                    {Kind::path2, 900, 380},
                                                    {Kind::path2, 1000, 380},
                                                    {Kind::banana, 800, 460},
                                                    {Kind::banana, 850, 420},
                                                    {Kind::banana, 900, 420},
                                                    {Kind::banana, 950, 460}}));
  EXPECT_TRUE(c.first[1].spawns == (std::vector<S>{{Kind::banana, 800, 440},
                                                   {Kind::banana, 850, 400},
                                                   {Kind::banana, 900, 400},
                                                   {Kind::banana, 950, 440},
                                                   {Kind::mjump1, 800, 420},
                                                   {Kind::tree12, 900, 180}}));
  // The second step of tick 4 stands after tick 5's step, in list order.
  EXPECT_EQ(c.first[3].time, time_of(2, 5));
  EXPECT_EQ(c.first[4].time, time_of(2, 4));
  // A lone dot still makes a step, one without spawns.
  EXPECT_TRUE(c.first[5].spawns.empty());
}

TEST(LevelFile, MalformedLinesNameTheirFileAndLine) {
  struct Case {
    // `message` is a part of the error text that must occur somewhere in it, not the whole text.
    std::string line, message;
  };
  // Chunk 1 has 114 ticks, the first and the last of them generated, so 1 and 114 are refused for
  // another reason than 115. With bananas 50 apart, [0-9950] would be 200 spawns, over the limit
  // for one item. [0-4950] is exactly 100 and allowed, but three of them exceed the 200 of a step.
  // Both huge clock values are multiples of 50, so it is the range check that must catch them.
  const Case cases[] = {
      {"5 G wombat(800,300)", "unknown kind 'wombat'"},
      {"1 G", "generated"},
      {"114 G", "generated"},
      {"115 G", "outside chunk"},
      {"5 F{ G", "not closed"},
      {"5 G }", "without a group"},
      {"5 Q7", "unknown item"},
      {"5 P380", "x list"},
      {"5 B440[900-800]", "bad range"},
      {"5", "needs items"},
      {"5 . G", "alone"},
      {"@275 G", "multiple of 50"},
      {"7+ SKY", "same time before it"},
      {"E:road1", "tick number"},
      // Numbers past the bounds, which would overflow or lay billions of spawns.
      {"5 B440[2147483600-2147483647/47]", "lies outside"},
      {"5 B440[-2147483648-2147483647]", "lies outside"},
      {"5 B440[0-2000000000/1]", "lies outside"},
      {"5 B440[0-9950]", "at most 100 spawns"},
      {"5 ARCH(2147483600,400,3)", "lies outside"},
      {"5 ARCH(800,400,101)", "2 to 100 bananas"},
      {"5 ARC(2147483647,400)", "lies outside"},
      {"5 DIAG(800,400,100000000)", "lies outside"},
      {"5 DIAG(800,400,-5)", "1 to 100 bananas"},
      {"5 DIAGUP(800,400,0)", "1 to 100 bananas"},
      {"5 banana(800,-10001)", "lies outside"},
      {"5 B440[0-4950] B400[0-4950] B360[0-4950]", "at most 200 spawns"},
      {"2147483647 G", "tick 2147483647 lies outside chunk 1"},
      {"-2147483648 G", "lies outside chunk 1"},
      {"@-2147483600 G", "clock value -2147483600 lies outside chunk 1"},
      {"@2147483600 G", "lies outside chunk 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    try {
      parse_chunk("chunk01.lvl", "chunk 1\nstatus authored\n3 G\n" + c.line + "\n");
      ADD_FAILURE() << "no error";
    } catch (const LevelError& e) {
      std::string m = e.what();
      // rfind with start 0 can match at the very beginning only, so this checks that the message
      // starts with file and line.
      EXPECT_EQ(m.rfind("chunk01.lvl:4: ", 0), 0u) << m;
      EXPECT_NE(m.find(c.message), std::string::npos) << m;
    }
  }
  // A huge bad word is quoted cut, so the message stays one short line.
  try {
    // The bad word is about a million letters long, yet the whole message must stay under 200
    // characters.
    parse_chunk("x.lvl", "chunk 1\nstatus authored\n5 Q" + std::string(1 << 20, 'x') + "\n");
    ADD_FAILURE() << "no error";
  } catch (const LevelError& e) {
    EXPECT_LT(std::string(e.what()).size(), 200u);
  }
  // Ticks may not run backwards unless the line is marked with a plus, as "4+" is in the test
  // above.
  EXPECT_THROW(parse_chunk("x.lvl", "chunk 1\nstatus authored\n5 G\n4 G\n"), LevelError);
  // Without a chunk line the reader cannot know which chunk the steps belong to, so it must throw.
  EXPECT_THROW(parse_chunk("x.lvl", "status authored\n"), LevelError);
}

}  // namespace
}  // namespace tavik::level
