#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct HttpOptions {
  long connectTimeoutMs = 5000;  // connection phase only
  // A transfer slower than lowSpeedBytesPerSecond for lowSpeedSeconds is aborted; a large
  // answer that keeps arriving is not cut off by a fixed limit.
  long lowSpeedBytesPerSecond = 1024;
  long lowSpeedSeconds = 15;
  long timeoutMs = 600000;  // whole transfer, connection included: a last resort
  // The most decoded bytes a request may receive unless it asks for its own cap.
  size_t maxBodyBytes = 16 * 1024 * 1024;
  bool verifyTls = true;
  std::string userAgent = "dilly";
};

// value with every byte that is not unreserved in a URL percent-encoded, for a query value.
std::string EscapeUrlValue(const std::string& value);

// A finished transfer. A network failure (refused, unresolvable, timed out, TLS) leaves status 0
// and a readable error; any answer from the server, 404 included, is a completed transfer.
struct HttpResult {
  long status = 0;
  std::string body;
  std::string error;

  bool networkOk() const { return error.empty(); }
  bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

// One GET in flight. Callers keep the shared pointer to poll IsDone() from a waiting routine;
// dropping it does not cancel the transfer.
class HttpRequest {
  struct Key {
    explicit Key() = default;
  };

 public:
  HttpRequest(Key, std::string url) : url_(std::move(url)) {}

  bool IsDone() const { return done_; }
  const HttpResult& Result() const { return result_; }
  const std::string& Url() const { return url_; }

 private:
  friend class Http;
  std::string url_;
  HttpResult result_;
  bool done_ = false;
};

// Asynchronous HTTP GET on the main thread: Get() only queues the transfer, Poll() (once per
// frame) moves every transfer on without blocking, completes the finished ones and then runs
// their callbacks. Callbacks may call Get() and CancelAll(); they must not destroy the Http.
class Http {
 public:
  explicit Http(HttpOptions options = {});
  ~Http();
  Http(const Http&) = delete;
  Http& operator=(const Http&) = delete;

  // maxBodyBytes caps the decoded answer (0: the options' cap); a transfer past it is aborted
  // and completes with an error and no body.
  std::shared_ptr<HttpRequest> Get(const std::string& url,
                                   std::function<void(const HttpResult&)> onDone = {},
                                   size_t maxBodyBytes = 0);
  void Poll();
  bool Busy() const;
  // Applies to requests started afterwards.
  void SetOptions(HttpOptions options);
  const HttpOptions& Options() const;
  // Every unfinished request becomes done with the error "cancelled"; its callback is not run.
  void CancelAll();

 private:
  // The queue both back ends keep (engine/HttpQueue.h).
  template <typename Handle, typename Transfer>
  struct RequestQueue;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
