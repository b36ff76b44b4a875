/*
 * Sends POST requests with an empty body through one libcurl multi handle and turns the outcome of
 * each into an HttpReply. post() hands out a request number and records the transfer in
 * transfers_; take_replies() moves all transfers on, and finish() turns each completed one into an
 * entry of done_. Requests that post() cannot start go straight into done_, so a caller meets them
 * the same way as network failures. Transfers advance only inside these two calls, so
 * take_replies() has to be called regularly.
 */
#include "platform/curl_http.h"

#include <curl/curl.h>

#include <mutex>

namespace tavik {

struct CurlHttp::Transfer {
  int request = 0;
  size_t cap = 0;
  bool too_large = false;
  std::string body;
};

namespace {

// libcurl's global set-up, once for the process.
void global_init() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// libcurl may deliver a reply in several pieces, so the cap is checked against the running total:
// with 65000 bytes held and a cap of 65536, a piece of 1000 is refused whole.
size_t write_body(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<CurlHttp::Transfer*>(user);
  size_t n = size * count;
  if (t->body.size() + n > t->cap) {
    t->too_large = true;
    return 0;  // stops the transfer: a reply over the cap is a failed reply
  }
  t->body.append(data, n);
  return n;
}

}  // namespace

CurlHttp::CurlHttp() : CurlHttp(Limits{}) {}

CurlHttp::CurlHttp(Limits limits) : limits_(limits) {
  global_init();
  multi_ = curl_multi_init();
}

CurlHttp::~CurlHttp() {
  for (auto& [easy, t] : transfers_) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy));
    curl_easy_cleanup(static_cast<CURL*>(easy));
    delete t;
  }
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

int CurlHttp::post(const std::string& url) {
  int request = next_request_++;
  if (!multi_ || in_flight() >= limits_.max_in_flight) {
    done_.push_back({request, 0, {}});
    return request;
  }
  CURL* easy = curl_easy_init();
  if (!easy) {
    done_.push_back({request, 0, {}});
    return request;
  }
  // transfers_ owns this once the handle is added, until finish() or the destructor deletes it.
  // libcurl keeps the pointer for write_body(), so it must outlive the handle.
  auto* t = new Transfer{request, limits_.max_reply_bytes, false, {}};
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_POST, 1L);
  curl_easy_setopt(easy, CURLOPT_POSTFIELDS, "");
  curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, 0L);
  // A redirect is not followed; its 3xx code comes back as the reply's status.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits_.connect_timeout_ms);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits_.total_timeout_ms);
  // Ends a transfer early when the server announces a size over the cap; write_body() covers
  // replies of unannounced length.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.max_reply_bytes));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, write_body);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, t);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "tavik-run");
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
    curl_easy_cleanup(easy);
    delete t;
    done_.push_back({request, 0, {}});
    return request;
  }
  transfers_[easy] = t;
  // Starts the connection without waiting for it.
  int running = 0;
  curl_multi_perform(static_cast<CURLM*>(multi_), &running);
  return request;
}

// An HTTP error such as 404 is still a completed transfer, so it keeps its status and body.
void CurlHttp::finish(void* easy, bool ok) {
  auto it = transfers_.find(easy);
  if (it == transfers_.end()) return;
  Transfer* t = it->second;
  long status = 0;
  if (ok) curl_easy_getinfo(static_cast<CURL*>(easy), CURLINFO_RESPONSE_CODE, &status);
  HttpReply reply{t->request, ok && !t->too_large ? static_cast<int>(status) : 0, {}};
  if (reply.status != 0) reply.body = std::move(t->body);
  done_.push_back(std::move(reply));
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy));
  curl_easy_cleanup(static_cast<CURL*>(easy));
  delete t;
  transfers_.erase(it);
}

std::vector<HttpReply> CurlHttp::take_replies() {
  if (multi_ && !transfers_.empty()) {
    int running = 0;
    curl_multi_perform(static_cast<CURLM*>(multi_), &running);
    int left = 0;
    // finish() removes and frees the handle this message belongs to, so m must not be read after
    // the call.
    while (CURLMsg* m = curl_multi_info_read(static_cast<CURLM*>(multi_), &left))
      if (m->msg == CURLMSG_DONE) finish(m->easy_handle, m->data.result == CURLE_OK);
  }
  std::vector<HttpReply> out(std::make_move_iterator(done_.begin()), std::make_move_iterator(done_.end()));
  done_.clear();
  return out;
}

}  // namespace tavik
