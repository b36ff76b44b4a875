#pragma once
#include <string>

// The addresses the online services build (the scoreboard's two requests, the store links, the
// tweet page and the share values), and the percent-encoder they all use.
namespace tavik {

// Percent-encodes a text as a URL query value: every byte but A-Z a-z 0-9 - . _ ~ becomes %XX.
std::string url_percent_encoder(const std::string& text);

// Whether `base` is a scoreboard base address: http or https, a host, an optional port, no path.
bool valid_base_address(const std::string& base);

// The scoreboard's requests (POST, empty body) under a base address and a tag id.
std::string board_submit_url(const std::string& base, const std::string& tag, const std::string& player,
                             long long value);
std::string board_listing_url(const std::string& base, const std::string& tag);

// "market://details?id=" and the package id: the app's page in the store app.
std::string store_app_link(const std::string& package);
// The store site's page of an app; the game's own page adds "&hl=en".
std::string store_web_page(const std::string& package, bool with_hl);

// The four share values of a share entity, each percent-encoded once.
struct ShareValues {
  std::string referrer, message, myscore, url;
};
ShareValues make_share_values(const std::string& referrer, const std::string& score_sentence, long long score);
// The tweet page built from stored share values, which go in as they are.
std::string tweet_page(const ShareValues& v);

}  // namespace tavik
