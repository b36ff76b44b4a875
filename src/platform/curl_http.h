#pragma once
#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "model/services.h"

namespace tavik {

// HTTP over libcurl's multi interface. A post starts the transfer and returns at once; every
// call of take_replies() moves the transfers on without waiting and hands over the replies that
// have completed since, in the order they completed. A transfer that fails for any reason
// (refused, timed out, too large, cut off) comes back as a reply with status 0 and no body.
class CurlHttp : public Http {
 public:
  struct Limits {
    long connect_timeout_ms = 3000;
    long total_timeout_ms = 8000;
    size_t max_reply_bytes = 64 * 1024;
    int max_in_flight = 8;  // a post over the cap fails at once
  };
  CurlHttp();
  explicit CurlHttp(Limits limits);
  ~CurlHttp() override;
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;

  int post(const std::string& url) override;
  std::vector<HttpReply> take_replies() override;
  int in_flight() const { return static_cast<int>(transfers_.size()); }

 public:
  struct Transfer;  // one transfer in flight

 private:
  void finish(void* easy, bool ok);

  Limits limits_;
  void* multi_ = nullptr;
  int next_request_ = 1;
  std::map<void*, Transfer*> transfers_;
  std::deque<HttpReply> done_;
};

}  // namespace tavik
