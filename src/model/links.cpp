/*
 * Builds request and page addresses by plain concatenation, passing tags, player names and share
 * texts through url_percent_encoder first. The base address is joined exactly as given: the
 * builders don't call valid_base_address themselves, so checking it is up to their caller. Share
 * values are encoded when they are made, and tweet_page only joins them, because a second pass
 * would turn each % into %25.
 */
#include "model/links.h"

#include <cctype>

#include "model/build_settings.h"

namespace tavik {

std::string url_percent_encoder(const std::string& text) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  // Bytes are read as unsigned so that one above 127 can't give a negative index into hex: 0xE9
  // splits into 14 and 9 and becomes %E9.
  for (unsigned char c : text) {
    bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
                c == '_' || c == '~';
    if (keep) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

bool valid_base_address(const std::string& base) {
  size_t rest;
  if (base.rfind("http://", 0) == 0) rest = 7;
  else if (base.rfind("https://", 0) == 0) rest = 8;
  else return false;
  std::string host = base.substr(rest);
  // The last colon counts as the port separator; an earlier one stays in the name and fails its
  // character check.
  size_t colon = host.rfind(':');
  if (host.size() && host[0] == '[') {
    // [IPv6]:port
    size_t close = host.find(']');
    if (close == std::string::npos) return false;
    for (size_t i = 1; i < close; ++i) {
      char c = host[i];
      if (!(std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.')) return false;
    }
    // In [::1]:80 the bracket closes at index 4 and the separator sits at 5; with nothing after
    // the bracket, npos skips the port check.
    colon = close + 1 < host.size() ? close + 1 : std::string::npos;
    if (colon != std::string::npos && host[colon] != ':') return false;
    if (close < 2) return false;
  } else {
    std::string name = host.substr(0, colon);
    if (name.empty()) return false;
    for (char c : name)
      if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-')) return false;
  }
  if (colon != std::string::npos) {
    std::string port = host.substr(colon + 1);
    // The length limit must come before std::stoi, which throws on a number too long for int;
    // 99999 passes here and fails the range check.
    if (port.empty() || port.size() > 5) return false;
    for (char c : port)
      if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    if (std::stoi(port) < 1 || std::stoi(port) > 65535) return false;
  }
  return true;
}

std::string board_submit_url(const std::string& base, const std::string& tag, const std::string& player,
                             long long value) {
  return base + "/handle_score.php?tagid=" + url_percent_encoder(tag) + "&player=" + url_percent_encoder(player) +
         "&score=" + std::to_string(value);
}

std::string board_listing_url(const std::string& base, const std::string& tag) {
  return base + "/handle_score.php?tagid=" + url_percent_encoder(tag) + "&getscore=10";
}

std::string store_app_link(const std::string& package) { return "market://details?id=" + package; }

std::string store_web_page(const std::string& package, bool with_hl) {
  return std::string(build::store_site) + "/store/apps/details?id=" + package + (with_hl ? "&hl=en" : "");
}

ShareValues make_share_values(const std::string& referrer, const std::string& score_sentence, long long score) {
  ShareValues v;
  v.referrer = url_percent_encoder(referrer);
  v.message = url_percent_encoder("Get this app @ ");
  v.myscore = url_percent_encoder(score_sentence + std::to_string(score));
  v.url = url_percent_encoder(store_web_page(build::game_package, true));
  return v;
}

std::string tweet_page(const ShareValues& v) {
  return std::string(build::tweet_site) + "/intent/tweet?original_referer=" + v.referrer + "&text=" + v.myscore +
         "&text=" + v.message + "&url=" + v.url;
}

}  // namespace tavik
