// tavik-scoreboard: the game's scoreboard service on this machine.
//   tavik-scoreboard [--port N] [--address A] [--db FILE] [--fault MODE] [--delay MS]
// Prints "listening on http://ADDRESS:PORT" once it accepts connections, then serves until
// interrupted.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/scoreboard/server.h"

namespace {

// The handler only stores this flag, since printing or freeing memory in a signal handler is not
// async-signal-safe. run() sees it on its next turn and returns, so the destructors still run.
std::atomic<bool> stop{false};
void on_signal(int) { stop = true; }

const char* usage =
    "Usage: tavik-scoreboard [options]\n"
    "Serves the game's scoreboard, keeping the rows in SQLite.\n\n"
    "  --port N        port to listen on (default 8765; 0 picks a free one)\n"
    "  --address A     IPv4 address to listen on (default 127.0.0.1)\n"
    "  --db FILE       SQLite file of the rows (default scoreboard.sqlite; :memory: keeps nothing)\n"
    "  --fault MODE    misbehave for tests: refuse, stall, slow, garbage, error, reverse, huge\n"
    "  --delay MS      how long a slow service takes to answer (default 1500)\n";

}  // namespace

int main(int argc, char** argv) {
  using namespace tavik::scoreboard;
  ServerOptions o;
  // ServerOptions by itself takes a free port and keeps the rows in memory. These two lines
  // replace that and must agree with the defaults in the usage text.
  o.port = 8765;
  o.db = "scoreboard.sqlite";
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument as the option's value. It captures i by reference, so the loop goes
    // on after the value; with no argument left it exits with 2.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "tavik-scoreboard: %s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    try {
      if (a == "--port") o.port = std::stoi(value());
      else if (a == "--address") o.address = value();
      else if (a == "--db") o.db = value();
      else if (a == "--delay") o.delay_ms = std::stoi(value());
      else if (a == "--fault") {
        std::string m = value();
        auto f = fault_from_name(m);
        if (!f) {
          std::fprintf(stderr, "tavik-scoreboard: unknown fault mode '%s'\n", m.c_str());
          return 2;
        }
        o.fault = *f;
      } else if (a == "--help" || a == "-h") {
        std::fputs(usage, stdout);
        return 0;
      } else {
        std::fprintf(stderr, "tavik-scoreboard: unknown option '%s' (try --help)\n", a.c_str());
        return 2;
      }
    } catch (const std::exception&) {
      std::fprintf(stderr, "tavik-scoreboard: %s needs a number\n", a.c_str());
      return 2;
    }
  }
  // start() narrows the port to 16 bits, where 65536 would turn into 0 and pick a free port, so
  // the range is checked first.
  if (o.port < 0 || o.port > 65535) {
    std::fprintf(stderr, "tavik-scoreboard: no such port %d\n", o.port);
    return 2;
  }
  Server server;
  std::string error;
  if (!server.start(o, error)) {
    std::fprintf(stderr, "tavik-scoreboard: %s\n", error.c_str());
    return 1;
  }
  std::signal(SIGINT, on_signal);
  std::signal(SIGTERM, on_signal);
  std::printf("listening on http://%s:%d\n", o.address.c_str(), server.port());
  // Into a pipe stdout is fully buffered: without the flush, a program waiting for this line would
  // not see it while the server runs.
  std::fflush(stdout);
  server.run(stop);
  return 0;
}
