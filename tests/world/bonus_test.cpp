// The bonus stage: the entry gate's touch, the one spawner and what it lays, the exit gate with
// its theme change, who starts a stage and who does not, and a death in the middle of one.
#include <algorithm>
#include <string>
#include <vector>

#include "model/images.h"
#include "model/trace.h"
#include "tests/runner/run_world.h"

namespace tavik::test {
namespace {

using K = Kind;

// Keeps the trace lines of the frames run.
struct Lines : Trace {
  std::vector<std::pair<int64_t, std::string>> lines;
  void write(int64_t f, std::string_view body) override { lines.emplace_back(f, std::string(body)); }
  // Lines that hold `what`, in frames [from, to].
  int count(const std::string& what, int64_t from = 0, int64_t to = 1 << 30) const {
    int n = 0;
    for (auto& [f, l] : lines) n += f >= from && f <= to && l.find(what) != std::string::npos;
    return n;
  }
  std::vector<int64_t> frames_of(const std::string& what) const {
    std::vector<int64_t> out;
    for (auto& [f, l] : lines)
      if (l.find(what) != std::string::npos) out.push_back(f);
    return out;
  }
};

std::string spawn_of(Kind k) { return std::string("\"spawn\",\"kind\":\"") + kind_name(k) + "\""; }

// Keeps the images drawn in a frame with their screen spans.
class Spans : public Canvas {
 public:
  explicit Spans(const ImageBank& images) : images_(images) {}
  void begin_frame(double) override { drawn.clear(); }
  void draw_image(ImageId id, int, double sx, double) override {
    const ImageInfo& info = images_.info(id);
    drawn.push_back({info.name, sx, sx + info.frame_w});
  }
  void draw_text(Font, int, double, double, std::string_view) override {}
  void end_frame(int64_t) override {}
  // The first screen column from `from` on that no image named with `prefix` covers, or -1.
  int first_gap(const std::string& prefix, double from = 0) const {
    std::vector<std::pair<double, double>> s;
    for (auto& d : drawn)
      if (d.name.starts_with(prefix)) s.push_back({d.x1, d.x2});
    std::sort(s.begin(), s.end());
    double covered = from;
    for (auto [a, b] : s) {
      if (a > covered) break;
      covered = std::max(covered, b);
    }
    return covered >= screen_width ? -1 : static_cast<int>(covered);
  }
  struct Drawn {
    std::string name;
    double x1, x2;
  };
  std::vector<Drawn> drawn;

 private:
  const ImageBank& images_;
};

struct Bonus : RunWorld {
  Lines trace;

  Bonus() {
    // The rides take their boxes from their art, which this world does not load.
    for (Kind k : KindSet(Group::ride)) reg.edit(k).box = Box{0, 0, 90, 80};
  }

  // A run room with the director, the Back-key watcher and the first background tile, a
  // runner-high stretch of ground, and `who` standing on it at x 0.
  Entity& begin(Kind who = K::monkey, std::vector<Placement> placed = {{K::backspace, 0, 0}, {K::bg1, 0, 0}}) {
    make(std::move(placed));
    w().trace = &trace;
    for (double x = -400; x <= 1000; x += 220) lay_pair(x);
    if (in_group(who, Group::roll_form)) w().state.swipe = 1;
    Entity& e = *w().spawn(who, 0, in_group(who, Group::ride) ? 440 : 449);
    frames(3);
    return e;
  }
  // The entry gate where its next move brings it to the runner's box edge: the touch begins in
  // the frame after the one that lays it and lasts eight frames.
  void lay_gate(int theme = 1) {
    w().spawn(K::bar1, 48, 220);
    w().state.bg = theme;
  }
  int64_t now() const { return world->frame_number(); }
  // A run room drawn with the game's pictures, with nothing placed but `placed`.
  std::unique_ptr<ImageBank> images;
  std::unique_ptr<Spans> spans;
  World& make_drawn(std::vector<Placement> placed = {}) {
    images = std::make_unique<ImageBank>();
    std::string error;
    EXPECT_TRUE(images->load_folder(TAVIK_SOURCE_DIR "/assets/images", error)) << error;
    spans = std::make_unique<Spans>(*images);
    rooms[static_cast<size_t>(Room::room0)].placed = std::move(placed);
    Services s;
    s.canvas = spans.get();
    world = std::make_unique<World>(reg, rooms, s, images.get());
    w().start(Room::room0);
    w().trace = &trace;
    return w();
  }
  int all(Kind k) const { return awake(k) + frozen(k); }
};

TEST_F(Bonus, ATouchOfSeveralFramesRunsOneSpawnerAndLandsTheRunnerOnTheBonusRoad) {
  begin();
  w().spawn(K::creater, 0, 0);
  lay_gate();
  const int64_t laid = now();
  frames(12);
  const std::vector<int64_t> touches = trace.frames_of("\"freeze_all\",\"by\":\"bar1\"");
  ASSERT_EQ(touches.size(), 8u);
  EXPECT_EQ(touches.front(), laid + 2);
  const int64_t last = touches.back();
  EXPECT_EQ(last - touches.front(), 7);
  // One spawner, awake; each earlier one laid its one road pair at x 250 before it went.
  EXPECT_EQ(all(K::creater1), 1);
  EXPECT_EQ(awake(K::creater1), 1);
  EXPECT_EQ(trace.count(spawn_of(K::road7a) + ",\"id\":", laid, last), 7);
  EXPECT_EQ(trace.count(spawn_of(K::road7), laid, last), 7);
  // Two opening backdrops, laid once, beside the gate.
  EXPECT_EQ(trace.count(spawn_of(K::sbg1), laid, touches.front()), 2);
  EXPECT_EQ(trace.count(spawn_of(K::sbg1), touches.front() + 1, last), 0);
  // The level stands: director, ground, main background and the Back-key watcher.
  for (Kind k : {K::creater, K::road1, K::bg1, K::backspace}) EXPECT_EQ(awake(k), 0) << kind_name(k);
  const int mts = w().state.mts, clock = w().state.secondtime;

  // Back does nothing during the stage.
  PointerInput back;
  back.back = true;
  w().frame(back);
  EXPECT_FALSE(w().exists(K::exit));

  // The runner neither falls nor climbs: the first bonus road is under it a frame after the ground
  // froze, at the height of that ground.
  const Entity* runner = w().first_of(K::monkey);
  ASSERT_TRUE(runner);
  double lowest = runner->y;
  while (now() < last + 199) {
    frame();
    ASSERT_TRUE(runner->alive);
    lowest = std::max(lowest, runner->y);
  }
  EXPECT_LT(lowest, 452);
  EXPECT_GT(runner->y, 446) << "the bonus road is met level with the ground it ran on";
  EXPECT_EQ(w().state.mts, mts);
  EXPECT_EQ(w().state.secondtime, clock);
  EXPECT_FALSE(w().exists(K::bar6));
  frame();
  EXPECT_EQ(trace.frames_of(spawn_of(K::bar6)), std::vector<int64_t>{last + 200});
  EXPECT_EQ(trace.count(spawn_of(K::bar2)) + trace.count(spawn_of(K::bar5)), 2);
  EXPECT_FALSE(w().exists(K::bar1)) << "past the left edge with its exit gate laid";
}

TEST_F(Bonus, TheSpawnerLaysRoadEveryTenFramesBackdropsEveryTwentyAndAGridOnThreeRunsOfFour) {
  make();
  w().trace = &trace;
  w().state.bg = 3;
  w().state.speed = 0;
  const int64_t born = now();
  w().spawn(K::creater1, 500, 220);
  frames(500);
  auto after = [&](Kind k) {
    std::vector<int64_t> out;
    for (int64_t f : trace.frames_of(spawn_of(k))) out.push_back(f - born);
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
  };
  EXPECT_EQ(after(K::banana1), (std::vector<int64_t>{3, 73, 143, 283, 353, 423}));
  EXPECT_EQ(trace.count(spawn_of(K::banana1)), 6 * 30);
  EXPECT_EQ(after(K::road7a).size(), 50u);
  EXPECT_EQ(after(K::road7a).front(), 1);
  EXPECT_EQ(after(K::road7a)[1], 11);
  EXPECT_EQ(after(K::sbg3).front(), 3);
  EXPECT_EQ(after(K::sbg3)[1], 23);
  EXPECT_EQ(trace.count(spawn_of(K::sbg1)), 0);
  // A grid is three rows of ten, left to right, top row first.
  const std::string first = spawn_of(K::banana1) + ",\"id\":";
  std::vector<std::string> grid;
  for (auto& [f, l] : trace.lines)
    if (f == born + 3 && l.find(first) != std::string::npos) grid.push_back(l.substr(l.find("\"x\"")));
  ASSERT_EQ(grid.size(), 30u);
  EXPECT_EQ(grid[0], "\"x\":600,\"y\":200");
  EXPECT_EQ(grid[9], "\"x\":1050,\"y\":200");
  EXPECT_EQ(grid[10], "\"x\":600,\"y\":270");
  EXPECT_EQ(grid[29], "\"x\":1050,\"y\":330");
  EXPECT_EQ(w().state.speed, 1);
}

TEST_F(Bonus, AtTheExitARunnerFormLosesShieldAndCompanionAGroundRideKeepsThemAndTheThemeMovesOn) {
  for (Kind who : {K::monkey, K::heromonkey_respawn, K::monkeycar1}) {
    const std::string what = kind_name(who);
    begin(who);
    w().spawn(K::power, 0, 0);
    w().spawn(K::effect1_companion, 0, 0);
    lay_gate(2);
    frames(14);  // a ride is wider than a runner: its touch lasts longer
    ASSERT_EQ(awake(K::creater1), 1) << what;
    EXPECT_EQ(frozen(K::power), 1) << what;
    // A bonus banana and a backdrop taken on the way, the exit gate laid close.
    Entity& ride_banana = *w().spawn(K::banana1, 2000, 300);
    w().spawn(K::bar6, 40, 300);
    frame();
    ASSERT_FALSE(w().exists(K::bar6)) << what;
    EXPECT_EQ(w().state.speed, 0) << what;
    EXPECT_EQ(all(K::creater1), 0) << what;
    EXPECT_EQ(all(K::sbg2), frozen(K::sbg2)) << what << ": backdrops hidden";
    EXPECT_GT(frozen(K::sbg2), 0) << what;
    EXPECT_EQ(awake(K::road1), 7) << what << ": the level goes on";
    const bool runner_form = in_group(who, Group::runner_form);
    EXPECT_EQ(all(K::power), runner_form ? 0 : 1) << what;
    EXPECT_EQ(all(K::effect1_companion), runner_form ? 0 : 1) << what;
    EXPECT_EQ(w().state.v1, 1) << what;
    EXPECT_EQ(awake(K::bg1) + awake(K::bg2), 0) << what;
    EXPECT_EQ(awake(K::bg5), 1) << what;
    EXPECT_EQ(awake(K::snow), 2) << what;
    // Left-over bonus bananas go on at 16, woken backdrops at 6.
    const double x0 = ride_banana.x;
    frame();
    EXPECT_EQ(ride_banana.x, x0 - 16) << what;
    w().wake_all();
    Entity* backdrop = w().first_of(K::sbg2);
    ASSERT_TRUE(backdrop);
    const double b0 = backdrop->x;
    frame();
    EXPECT_EQ(backdrop->x, b0 - 6) << what;
  }
}

TEST_F(Bonus, GlidersBirdsRopesBoatsAndRollFormsStartNoStage) {
  for (Kind who : {K::revolve, K::glidermonkey1, K::monkeybird_ride, K::monkeypole2, K::monkeyboat}) {
    begin(who);
    lay_gate();
    frames(60);
    EXPECT_EQ(trace.count("\"freeze_all\""), 0) << kind_name(who);
    EXPECT_EQ(all(K::creater1), 0) << kind_name(who);
    EXPECT_TRUE(w().exists(K::bar1));
    // An untouched gate goes once it is past the left edge, and lays nothing.
    frames(30);
    EXPECT_FALSE(w().exists(K::bar1)) << kind_name(who);
    EXPECT_EQ(trace.count(spawn_of(K::bar6)), 0) << kind_name(who);
    trace.lines.clear();
  }
}

// Six stages in a row run the main background's theme cycle. Outside the stages one chain of
// tiles, all of the current pair, covers the view in every frame.
TEST_F(Bonus, SixStagesInARowRunTheThemeCycleWithOneChainOfTilesOnScreen) {
  struct Step {
    int v1;
    const char* first;
    const char* second;
  };
  const Step cycle[] = {{0, "bg1", "bg2"}, {1, "bg5", "bg6"},   {2, "bg7", "bg8"}, {3, "bg9", "bg10"},
                        {4, "bg3", "bg4"}, {5, "bg11", "bg12"}, {0, "bg1", "bg2"}};
  make_drawn({{K::bg1, 0, 0}});
  Entity* runner = w().spawn(K::monkey, 0, 449);
  int stage_frames = 0;
  for (int t = 1; t <= 6; ++t) {
    for (double x = -400; x <= 1000; x += 220) lay_pair(x);
    frames(20);
    lay_gate(t);
    for (int f = 0; f < 400 && (f < 20 || w().exists(K::creater1) || w().exists(K::bar6)); ++f) {
      frame();
      ASSERT_TRUE(runner->alive) << "stage " << t;
      if (w().exists(K::creater1)) {
        ++stage_frames;
        continue;
      }
      const Step& now_on = cycle[t - 1 + (w().state.v1 != cycle[t - 1].v1)];
      int chains = 0;
      for (auto& d : spans->drawn) {
        if (!d.name.starts_with("bg")) continue;
        EXPECT_TRUE(d.name == now_on.first || d.name == now_on.second) << "stage " << t << ": " << d.name;
        chains += d.name == now_on.first || d.name == now_on.second;
      }
      EXPECT_LE(chains, 2) << "stage " << t;
      EXPECT_EQ(spans->first_gap("bg"), -1) << "stage " << t;
    }
    EXPECT_EQ(w().state.v1, cycle[t].v1) << "stage " << t;
    EXPECT_EQ(awake(kind_from_name(cycle[t].first).value()), 1) << "stage " << t;
  }
  EXPECT_GT(stage_frames, 6 * 200);
}

TEST_F(Bonus, AnExitGateNobodyTouchesEndsTheStageAsItGoes) {
  begin();
  lay_gate(4);
  frames(9);
  // The runner leaves the bonus road; the stage runs on without anyone to end it.
  w().destroy_all(K::monkey);
  frames(215);
  ASSERT_TRUE(w().exists(K::bar6));
  frames(150);
  EXPECT_FALSE(w().exists(K::bar6));
  EXPECT_EQ(trace.count("\"wake_all\",\"by\":\"bar6\""), 1);
  EXPECT_EQ(all(K::creater1), 0);
  EXPECT_EQ(w().state.speed, 0);
  EXPECT_EQ(awake(K::sbg4), 0);
  EXPECT_GT(frozen(K::sbg4), 0);
  EXPECT_EQ(awake(K::backspace), 1);
  // The frozen tiles were woken before the change, so it reached them: one chain, of bg5 and bg6.
  EXPECT_EQ(all(K::bg1) + all(K::bg2), 0);
  EXPECT_EQ(awake(K::bg5), 1);
}

TEST_F(Bonus, ADeathInAStageThenAReviveEndsTheStageWithOneSpawner) {
  begin();
  w().state.score = 100;
  lay_gate(1);
  frames(20);
  // An enemy comes along the bonus road and the runner dies on it.
  w().spawn(K::enemy1, 30, 400);
  int most = 0;
  for (int i = 0; i < 40 && !w().exists(K::nevergiveup); ++i) {
    frame();
    most = std::max(most, all(K::creater1));
  }
  ASSERT_TRUE(w().exists(K::nevergiveup));
  tap(100, 300);
  ASSERT_TRUE(w().exists(K::monkey_respawn));
  EXPECT_EQ(all(K::sbg1), 0) << "the revive removes the backdrops";
  // The respawn form lands on the bonus road and meets the exit gate.
  for (int i = 0; i < 260 && w().exists(K::creater1); ++i) {
    frame();
    most = std::max(most, all(K::creater1));
  }
  EXPECT_EQ(most, 1);
  EXPECT_EQ(all(K::creater1), 0);
  EXPECT_EQ(trace.count("\"wake_all\",\"by\":\"bar6\""), 1);
  EXPECT_TRUE(w().exists(K::monkey_respawn) || w().exists(K::monkey));
  EXPECT_EQ(w().state.v1, 1);
}

// The level stands frozen and undrawn through a stage, so the backdrops alone are its picture:
// from the first touch of the gate to the exit, every frame is covered from edge to edge.
// The backdrops fill the view, and the bonus road runs unbroken from the runner out of the view's
// right edge: it neither ends in mid-air nor jumps ahead as the spawner lays its next piece.
TEST_F(Bonus, TheBackdropsAndTheBonusRoadCoverTheViewInEveryFrameOfAStage) {
  make_drawn();
  for (double x = -400; x <= 1000; x += 220) lay_pair(x);
  w().spawn(K::monkey, 0, 449);
  lay_gate(6);
  int frames_seen = 0, gaps = 0, road_gaps = 0;
  while (!w().exists(K::creater1) && frames_seen++ < 10) frame();
  ASSERT_TRUE(w().exists(K::creater1));
  frame();                               // the spawner lays its first road pair
  const double under_runner = 200 + 54;  // the right edge of the runner's box at x 0, on the screen
  for (int f = 0; f < 400 && w().exists(K::creater1); ++f) {
    const int gap = spans->first_gap("sbg");
    if (gap >= 0 && ++gaps <= 3) ADD_FAILURE() << "stage frame " << f << " shows no backdrop from x " << gap;
    for (const char* road : {"road7a", "road7"}) {
      const int end = spans->first_gap(road, under_runner);
      if (end >= 0 && ++road_gaps <= 3) ADD_FAILURE() << "stage frame " << f << ": " << road << " ends at x " << end;
    }
    frame();
  }
  EXPECT_FALSE(w().exists(K::creater1)) << "the runner met the exit gate";
  EXPECT_EQ(gaps, 0);
  EXPECT_EQ(road_gaps, 0);
}

}  // namespace
}  // namespace tavik::test
