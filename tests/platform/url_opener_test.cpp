// The desktop URL opener starts its program without a shell, with the URL as one argument.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/url_opener.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;

// A small script plays the launched program and records what it was given, so the test sees the
// arguments as they arrive.
TEST(UrlOpener, HandsTheUrlOverAsOneArgumentAndRefusesOtherSchemes) {
  fs::path dir = fs::temp_directory_path() / ("tavik-opener-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::path script = dir / "opener.sh", out = dir / "args.txt", pwned = dir / "pwned";
  {
    std::ofstream s(script);
    // The rename makes args.txt appear complete, so the wait below can't read a half-written file.
    s << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > " << out.string() << ".tmp && mv " << out.string() << ".tmp "
      << out.string() << "\n";
  }
  fs::permissions(script, fs::perms::owner_all);
  DesktopUrlOpener opener(script.string());

  // Refusals come first, while nothing has been started yet.
  opener.open("file:///etc/passwd");
  EXPECT_FALSE(opener.started());
  opener.open("javascript:alert(1)");
  EXPECT_FALSE(opener.started());

  // A shell would split this at the space and the ampersand or run a touch, which would leave the
  // pwned file behind.
  const std::string url =
      "https://example.test/a b?x=1&y=$(touch " + pwned.string() + ");`touch " + pwned.string() + "`";
  opener.open(url);
  EXPECT_TRUE(opener.started());
  // On a timeout both lines stay empty and the comparisons fail.
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!fs::exists(out) && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  std::ifstream in(out);
  std::string count, arg;
  std::getline(in, count);
  std::getline(in, arg);
  EXPECT_EQ(count, "1");
  EXPECT_EQ(arg, url);
  EXPECT_FALSE(fs::exists(pwned));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tavik
