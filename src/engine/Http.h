#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

struct HttpOptions {
  long timeoutMs = 10000;        // whole transfer, connection included
  long connectTimeoutMs = 5000;  // connection phase only
  bool verifyTls = true;
  std::string userAgent = "dilly";
};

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

  std::shared_ptr<HttpRequest> Get(const std::string& url,
                                   std::function<void(const HttpResult&)> onDone = {});
  void Poll();
  bool Busy() const;
  // Applies to requests started afterwards.
  void SetOptions(HttpOptions options);
  const HttpOptions& Options() const;
  // Every unfinished request becomes done with the error "cancelled"; its callback is not run.
  void CancelAll();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
