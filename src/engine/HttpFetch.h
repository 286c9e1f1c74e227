#pragma once
// The browser's side of engine/Http.cpp (included there only): transfers through
// emscripten_fetch. The browser runs them and calls back between frames; Poll completes them
// on the frame, so callers see the same order as with curl. The caps and timeouts are the
// desktop's: the answer's size is checked as it arrives and once decoded, the connection and
// low-speed limits are kept by Poll, the whole-transfer limit by the browser.

#include <emscripten/fetch.h>

#include <chrono>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/Browser.h"
#include "engine/HttpQueue.h"
#include "engine/Log.h"

// web/library.js: stops the browser's request of a fetch.
extern "C" void dilly_fetch_abort(unsigned id);

namespace engine {

struct Http::Impl {
  using Clock = std::chrono::steady_clock;
  struct Transfer : HttpTransferBase {
    emscripten_fetch_t* fetch = nullptr;
    Clock::time_point started;
    Clock::time_point windowStart;  // the low-speed window
    unsigned long long windowBytes = 0;
    unsigned long long bytesSeen = 0;
    bool answered = false;  // headers or bytes arrived
    bool finished = false;  // the browser called back for the last time
  };
  using Queue = RequestQueue<emscripten_fetch_t*, Transfer>;

  // Keyed by the fetch the browser hands back, which holds its Transfer as its user data.
  Queue queue;

  size_t Cap(const Transfer& t) const {
    return t.maxBodyBytes > 0 ? t.maxBodyBytes : t.options.maxBodyBytes;
  }

  static std::string TooLarge(size_t cap) {
    return "answer larger than " + std::to_string(cap) + " bytes; refused";
  }

  // The browser's callbacks: they only record; Poll completes.
  static void OnSuccess(emscripten_fetch_t* fetch) { Finish(fetch, false); }
  static void OnError(emscripten_fetch_t* fetch) { Finish(fetch, true); }
  static void OnProgress(emscripten_fetch_t* fetch) {
    auto* t = static_cast<Transfer*>(fetch->userData);
    t->answered = true;
    const unsigned long long seen = fetch->dataOffset + fetch->numBytes;
    if (seen > t->bytesSeen) {
      t->windowBytes += seen - t->bytesSeen;
      t->bytesSeen = seen;
    }
  }
  static void OnReadyState(emscripten_fetch_t* fetch) {
    // Headers received: the connection phase is over.
    if (fetch->readyState >= 2) static_cast<Transfer*>(fetch->userData)->answered = true;
  }

  // emscripten_fetch_close alone leaves a request in flight running, and its handlers would
  // later write into the freed fetch: the browser's request is stopped first.
  static void Close(emscripten_fetch_t* fetch) {
    dilly_fetch_abort(fetch->id);
    emscripten_fetch_close(fetch);
  }

  static void Finish(emscripten_fetch_t* fetch, bool failed) {
    auto* t = static_cast<Transfer*>(fetch->userData);
    if (t->finished) return;
    t->finished = true;
    HttpResult result;
    const size_t cap = t->maxBodyBytes > 0 ? t->maxBodyBytes : t->options.maxBodyBytes;
    // The browser tells a page nothing of why a transfer failed: a refused, unreachable or
    // blocked (cross-origin) one has status 0, and one cut off or timed out may keep the 2xx
    // of its headers. Neither is an answer; the status text is stale then.
    const bool ok = fetch->status >= 200 && fetch->status < 300;
    if (failed && (fetch->status == 0 || ok)) {
      result.error = t->bytesSeen > 0 ? "the answer from " + t->url + " broke off before its end"
                                      : "no answer from " + t->url +
                                            " (refused, unreachable or blocked by the browser)";
    } else if (fetch->numBytes > cap) {
      result.error = TooLarge(cap);
    } else {
      result.status = fetch->status;
      if (fetch->data && fetch->numBytes > 0)
        result.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
    }
    t->result = std::move(result);
  }

  void Start(std::unique_ptr<Transfer> t) {
    if (!Browser::IsWebAddress(t->url)) {
      t->result.error = "not an http or https address: " + t->url;
      queue.failedEarly.push_back(std::move(t));
      return;
    }
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.onsuccess = &OnSuccess;
    attr.onerror = &OnError;
    attr.onprogress = &OnProgress;
    attr.onreadystatechange = &OnReadyState;
    attr.timeoutMSecs = static_cast<unsigned long>(t->options.timeoutMs);
    attr.userData = t.get();
    t->started = t->windowStart = Clock::now();
    emscripten_fetch_t* fetch = emscripten_fetch(&attr, t->url.c_str());
    if (!fetch) {
      t->result.error = "HTTP is not available (the browser refused the request)";
      queue.failedEarly.push_back(std::move(t));
      return;
    }
    t->fetch = fetch;
    queue.active.emplace(fetch, std::move(t));
  }

  // The desktop's limits that the browser does not keep: none past the cap, a connection
  // that takes too long, an answer that keeps arriving too slowly.
  std::string Overdue(Transfer& t, Clock::time_point now) const {
    using std::chrono::milliseconds;
    if (t.bytesSeen > Cap(t)) return TooLarge(Cap(t));
    if (t.fetch->totalBytes > Cap(t)) return TooLarge(Cap(t));
    if (!t.answered && now - t.started > milliseconds(t.options.connectTimeoutMs))
      return "connection to " + t.url + " timed out after " +
             std::to_string(t.options.connectTimeoutMs) + " ms";
    const auto window = std::chrono::seconds(t.options.lowSpeedSeconds);
    if (t.answered && now - t.windowStart >= window) {
      const auto needed = static_cast<unsigned long long>(t.options.lowSpeedBytesPerSecond) *
                          static_cast<unsigned long long>(t.options.lowSpeedSeconds);
      if (t.windowBytes < needed)
        return "transfer of " + t.url + " slower than " +
               std::to_string(t.options.lowSpeedBytesPerSecond) + " bytes/s for " +
               std::to_string(t.options.lowSpeedSeconds) + " s; aborted";
      t.windowStart = now;
      t.windowBytes = 0;
    }
    return {};
  }

  void Poll() {
    queue.Poll([this](std::unique_ptr<Transfer> t) { Start(std::move(t)); },
               [this](std::vector<std::unique_ptr<Transfer>>& finished) {
                 const auto now = Clock::now();
                 for (auto it = queue.active.begin(); it != queue.active.end();) {
                   Transfer& t = *it->second;
                   if (!t.finished) {
                     std::string why = Overdue(t, now);
                     if (why.empty()) {
                       ++it;
                       continue;
                     }
                     t.result = HttpResult{};
                     t.result.error = std::move(why);
                     t.finished = true;  // what the browser says of it now is not kept
                   }
                   Close(t.fetch);
                   t.fetch = nullptr;
                   Queue::Complete(t, std::move(t.result));
                   finished.push_back(std::move(it->second));
                   it = queue.active.erase(it);
                 }
               });
  }

  void CancelAll() {
    queue.CancelAll([](emscripten_fetch_t* fetch) {
      static_cast<Transfer*>(fetch->userData)->finished = true;
      Close(fetch);
    });
  }
};

}  // namespace engine
