/*
 * Checks the command line and the scripted input, then replays that script as pointer state frame
 * by frame. Both parsers stop at the first problem, put one line in error and return false; what
 * they stored before that stays in the output, so it is only meaningful after true. Options are
 * stored in argument order, while frame numbers are compared with the run's length only once the
 * whole list is read. An InputScript groups events by frame, and ScriptedPointer folds one group
 * per call into a PointerInput, remembering position and button from call to call.
 */
#include "app/options.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "model/links.h"

namespace tavik {

namespace {

// The type of out sets the range, because from_chars reports a value that does not fit through ec.
// It skips no leading blanks and takes no plus sign, nor a minus for an unsigned type. The ptr
// test makes the whole text count: "12x" stops at the x and fails, though out already holds 12.
template <typename T>
bool parse_number(const std::string& s, T& out) {
  if (s.empty()) return false;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && ptr == s.data() + s.size();
}

// A finite number: "nan" and "inf" are not points on the screen.
bool parse_real(const std::string& s, double& out) {
  if (s.empty()) return false;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // from_chars itself accepts "nan". Such a value would also pass the caller's screen bounds test,
  // since every ordering comparison with it is false, so it has to be stopped here.
  return ec == std::errc() && ptr == s.data() + s.size() && std::isfinite(out);
}

// A word quoted in a message, cut when it is long and with its control characters shown as '?',
// so an error stays one short line.
std::string quote(const std::string& s) {
  constexpr size_t keep = 60;
  std::string shown = s.substr(0, keep);
  // Without the cast, a signed char makes the bytes of non-ASCII letters negative, and they would
  // all turn into '?'.
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return "'" + shown + (s.size() > keep ? "...'" : "'");
}

// Items of a comma list, empty ones included ("1," has two items, the second empty).
std::vector<std::string> comma_items(const std::string& s) {
  std::vector<std::string> out;
  size_t start = 0;
  // "1,,3" gives "1", "" and "3", and an empty text gives one empty item. Keeping the empty ones
  // lets --dump-at refuse "1,", because parse_number fails on the empty item.
  for (;;) {
    size_t at = s.find(',', start);
    out.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return out;
    start = at + 1;
  }
}

}  // namespace

// The name is not checked here: an unknown one simply gets the smaller range, so parse_options
// looks it up first. A doubled billion is 2,000,000,000, still below the 32-bit int limit of
// 2,147,483,647.
SetRange set_range(std::string_view name) {
  // The banana count, the revive price and the two clocks grow in play: a billion leaves room
  // for the price to double and the clocks to run for years of frames. Every other value is a
  // flag, a stock, a level, a theme or a small counter.
  for (std::string_view big : {"score", "s", "mts", "secondtime"})
    if (name == big) return {0, 1000000000};
  return {0, 1000000};
}

namespace {}  // namespace

// The numbers in this text are typed in by hand: 600 frames repeats default_headless_frames, the
// --set limits repeat set_range, and the exit codes repeat what the program returns. A change to
// one of those needs the same change here.
const char* usage_text() {
  return R"(Usage: tavik-run [options]
Plays Tavik Run in a window; with --headless the same game runs without window or sound,
as fast as it can, deterministically.

  --headless            no window and no audio device; frames are not paced
  --frames N            stop after N frames (headless default: 600)
  --seed N              seed of the random stream (default 1 headless, the clock in a window)
  --room NAME           go to room NAME right after the start-up room
                        (menu menu1 menu2 rhelp gangnam gangnam1 gangnam2 room0 room10 room11)
  --set NAME=VALUE      set a game-state value (repeatable): after the start-up room's start
                        values, before the --room target (or the menu) is built, so that
                        room's creations already see it; unknown names are an error; score, s,
                        mts and secondtime take 0 to 1000000000, every other number 0 to
                        1000000, playername any text
  --input FILE          scripted input: "F down X Y", "F move X Y", "F up", "F back" per line,
                        F counted from 1, X Y screen pixels (840 x 600); '#' starts a comment
  --trace FILE          write the run's events as JSON Lines, each in the frame of the call
                        that made it (a prompt with its question, default and answer, null
                        when cancelled; a message with its text)
  --dump-at F[,F...]    at the end of frame F (from 1, not past --frames) write the whole
                        state to the trace (or stdout)
  --screenshot F:PATH   write frame F (from 1, not past --frames) as drawn to a PNG file
                        (repeatable)
  --answer TEXT         answer for the text prompt, in order (repeatable; --answer "" is an
                        empty answer; with no answer left the prompt is cancelled)
  --scoreboard URL      the scoreboard's base address (scheme, host, optional port, no path);
                        the environment variable TAVIK_SCOREBOARD does the same
  --social S[,S...]     answers of the social login's status polls, in order, the last repeating
                        (AUTHORISED, IDLE, DENIED, FAILED or any word; default IDLE)
  --stats               print frames, wall time, frames per second and peak entities to stderr
  --help                print this text

Exit status: 0 on a normal end; 2 on bad arguments or a bad input file; 3 on a missing or
broken asset; 4 when a trace, a state dump or a picture cannot be written; 1 when SDL, the
window or the drawing surface cannot be started.
)";
}

bool parse_options(const std::vector<std::string>& args, Options& o, std::string& error) {
  // Steps i onto the value so that the loop does not read it as an option. The next argument is
  // taken whatever it looks like: "--trace --stats" names a trace file "--stats".
  auto need = [&](size_t& i, const std::string& name, std::string& value) {
    if (i + 1 >= args.size()) {
      error = name + " needs a value";
      return false;
    }
    value = args[++i];
    return true;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--stats") {
      o.stats = true;
    } else if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a bad argument elsewhere still ends in an error instead of
      // the help text.
      o.help = true;
    } else if (a == "--frames") {
      int64_t n;
      if (!need(i, a, v)) return false;
      // The comma expression stores the message and then returns false; the same form is used for
      // the options below. Zero frames is accepted.
      if (!parse_number(v, n) || n < 0)
        return error = "--frames needs a whole number of at least 0, not " + quote(v), false;
      o.frames = n;
    } else if (a == "--seed") {
      uint64_t n;
      if (!need(i, a, v)) return false;
      if (!parse_number(v, n)) return error = "--seed needs a whole number, not " + quote(v), false;
      o.seed = n;
    } else if (a == "--room") {
      if (!need(i, a, v)) return false;
      auto r = room_from_name(v);
      // The start-up room goes straight on to its target when created, so it is not accepted as
      // that target.
      if (!r || *r == Room::startup) return error = "unknown room " + quote(v), false;
      o.room = r;
    } else if (a == "--set") {
      if (!need(i, a, v)) return false;
      // Only the first '=' splits, so "playername=a=b" keeps "a=b" as the value.
      size_t eq = v.find('=');
      int value;
      if (eq == std::string::npos) return error = "--set needs NAME=VALUE, not " + quote(v), false;
      std::string name = v.substr(0, eq);
      // A default GameState serves only to ask whether the name exists. playername is text, so it
      // skips this lookup and the number and range tests below.
      GameState probe;
      if (!probe.find(name) && name != "playername") return error = "unknown game-state value " + quote(name), false;
      if (name != "playername" && !parse_number(v.substr(eq + 1), value))
        return error = "--set " + name + " needs a whole number, not " + quote(v.substr(eq + 1)), false;
      if (name != "playername") {
        SetRange r = set_range(name);
        if (value < r.lo || value > r.hi)
          return error = "--set " + name + " takes " + std::to_string(r.lo) + " to " + std::to_string(r.hi) + ", not " +
                         std::to_string(value),
                 false;
      }
      // The text is kept instead of the parsed number, as playername shares this list. A repeated
      // name is appended, not replaced, so the order given is preserved.
      o.sets.emplace_back(name, v.substr(eq + 1));
    } else if (a == "--input") {
      if (!need(i, a, o.input_file)) return false;
    } else if (a == "--trace") {
      if (!need(i, a, o.trace_file)) return false;
    } else if (a == "--dump-at") {
      if (!need(i, a, v)) return false;
      for (const std::string& item : comma_items(v)) {
        int64_t f;
        if (!parse_number(item, f) || f < 1)
          return error = "--dump-at needs frame numbers from 1, not " + quote(item), false;
        o.dump_at.push_back(f);
      }
    } else if (a == "--screenshot") {
      if (!need(i, a, v)) return false;
      // The first colon ends the frame number, so "12:a:b.png" means frame 12 and path "a:b.png".
      // "12:" is refused for its empty path.
      size_t colon = v.find(':');
      int64_t f;
      if (colon == std::string::npos || !parse_number(v.substr(0, colon), f) || f < 1 || colon + 1 >= v.size())
        return error = "--screenshot needs F:PATH with F from 1, not " + quote(v), false;
      o.screenshots.emplace_back(f, v.substr(colon + 1));
    } else if (a == "--answer") {
      if (!need(i, a, v)) return false;
      o.answers.push_back(v);
    } else if (a == "--scoreboard") {
      if (!need(i, a, v)) return false;
      if (!valid_base_address(v))
        return error = "--scoreboard needs http:// or https://, a host and an optional port, no path, not " + quote(v),
               false;
      o.scoreboard = v;
    } else if (a == "--social") {
      if (!need(i, a, v)) return false;
      std::stringstream ss(v);
      std::string item;
      // A repeated --social replaces the earlier list, whereas --answer adds to its own. Empty
      // items are dropped: "IDLE,,DENIED" gives two answers, and "," leaves none and fails.
      o.social.clear();
      while (std::getline(ss, item, ','))
        if (!item.empty()) o.social.push_back(item);
      if (o.social.empty()) return error = "--social needs one status or more", false;
    } else {
      error = "unknown option " + quote(a) + " (try --help)";
      return false;
    }
  }
  // A dump or a picture of a frame that never runs would silently be missing.
  std::optional<int64_t> last = o.frames;
  // Done after the loop so that option order does not matter: "--dump-at 700 --headless" fails
  // against 600, but adding "--frames 800" anywhere lets it pass. A window without --frames has no
  // last frame, so nothing is checked.
  if (!last && o.headless) last = default_headless_frames;
  if (last) {
    for (int64_t f : o.dump_at)
      if (f > *last)
        return error = "--dump-at " + std::to_string(f) + " lies past the last frame, " + std::to_string(*last), false;
    for (auto& [f, path] : o.screenshots)
      if (f > *last)
        return error = "--screenshot " + std::to_string(f) + " lies past the last frame, " + std::to_string(*last),
               false;
  }
  return true;
}

bool parse_input_script(const std::string& text, InputScript& out, std::string& error) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  int64_t last = 0;
  while (std::getline(in, line)) {
    // Counted before blank and comment lines are skipped, so the number in a message matches the
    // file.
    ++number;
    size_t hash = line.find('#');
    if (hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;
    auto fail = [&](const std::string& why) {
      error = "input line " + std::to_string(number) + ": " + why;
      return false;
    };
    int64_t f;
    if (!parse_number(w[0], f) || f < 1) return fail("the frame must be a whole number from 1, not " + quote(w[0]));
    // Equal frames are allowed, so several events can share a frame: 5, 5, 7 passes and 5, 4
    // fails.
    if (f < last) return fail("frames must not go backwards");
    last = f;
    InputEvent e{};
    // The word count is tested before w[1] is read, as a line may hold just a frame number.
    if (w.size() >= 2 && (w[1] == "down" || w[1] == "move")) {
      if (w.size() != 4) return fail(quote(w[1]) + " needs X and Y");
      if (!parse_real(w[2], e.x) || !parse_real(w[3], e.y)) return fail("X and Y must be numbers");
      // Both edges count as inside: 840 and 600 are accepted.
      if (e.x < 0 || e.x > screen_width || e.y < 0 || e.y > screen_height)
        return fail("the point lies outside the 840 x 600 screen");
      e.type = w[1] == "down" ? InputEvent::down : InputEvent::move;
    } else if (w.size() == 2 && w[1] == "up") {
      e.type = InputEvent::up;
    } else if (w.size() == 2 && w[1] == "back") {
      e.type = InputEvent::back;
    } else {
      return fail("expected 'F down X Y', 'F move X Y', 'F up' or 'F back'");
    }
    // Events of one frame keep their file order, which ScriptedPointer depends on.
    out[f].push_back(e);
  }
  return true;
}

// A null list means a frame without events: the button and the point stay as they were, while
// pressed, released and back are false. A down and an up in one frame set both pressed and
// released and leave down false.
PointerInput ScriptedPointer::frame(const std::vector<InputEvent>* events) {
  PointerInput in;
  if (events) {
    for (const InputEvent& e : *events) {
      switch (e.type) {
        case InputEvent::down:
          in.pressed = true;
          down_ = true;
          x_ = e.x;
          y_ = e.y;
          break;
        case InputEvent::move:
          x_ = e.x;
          y_ = e.y;
          break;
        case InputEvent::up:
          // An up without an earlier down reports no release.
          if (down_) in.released = true;
          down_ = false;
          break;
        case InputEvent::back: in.back = true; break;
      }
    }
  }
  in.down = down_;
  in.x = x_;
  in.y = y_;
  return in;
}

}  // namespace tavik
