#pragma once
// The part of the HTTP client both back ends (curl, the browser's fetch) share: Get only
// queues, Poll hands the queued transfers to the back end, completes those that failed before
// reaching it and then the ones the back end finished, and runs the callbacks last, so they
// may ask for more and cancel freely. Included by engine/Http.cpp and engine/HttpFetch.h only.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Http.h"

namespace engine {

// What every transfer holds, whatever carries it.
struct HttpTransferBase {
  std::shared_ptr<HttpRequest> request;
  std::function<void(const HttpResult&)> onDone;
  std::string url;
  size_t maxBodyBytes = 0;
  HttpOptions options;  // as they were when it was asked for
  HttpResult result;    // a failure found before the back end took it, or the back end's answer
};

// Handle: what the back end knows a transfer in flight by; Transfer: the back end's record,
// derived from HttpTransferBase.
template <typename Handle, typename Transfer>
struct Http::RequestQueue {
  HttpOptions options;
  // unique_ptr keeps each Transfer at a fixed address, which the back end holds.
  std::unordered_map<Handle, std::unique_ptr<Transfer>> active;
  // Asked for and not yet handed to the back end.
  std::vector<std::unique_ptr<Transfer>> queued;
  // Refused before reaching the back end (their result says why); completed on the next Poll.
  std::vector<std::unique_ptr<Transfer>> failedEarly;
  bool polling = false;

  static void Complete(Transfer& transfer, HttpResult result) {
    transfer.request->result_ = std::move(result);
    transfer.request->done_ = true;
  }

  std::shared_ptr<HttpRequest> Add(const std::string& url,
                                   std::function<void(const HttpResult&)> onDone,
                                   size_t maxBodyBytes) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::make_shared<HttpRequest>(HttpRequest::Key{}, url);
    transfer->onDone = std::move(onDone);
    transfer->url = url;
    transfer->maxBodyBytes = maxBodyBytes;
    transfer->options = options;
    auto request = transfer->request;
    queued.push_back(std::move(transfer));
    return request;
  }

  bool Busy() const { return !active.empty() || !failedEarly.empty() || !queued.empty(); }

  // start(std::unique_ptr<Transfer>) puts a transfer in active, or in failedEarly with its
  // result's error set; advance(finished) moves the transfers the back end has finished out
  // of active, completed, onto finished.
  template <typename Start, typename Advance>
  void Poll(Start&& start, Advance&& advance) {
    if (polling) return;  // a callback polling again would re-enter the back end
    polling = true;
    std::vector<std::unique_ptr<Transfer>> starting = std::move(queued);
    queued.clear();
    for (auto& t : starting) start(std::move(t));
    std::vector<std::unique_ptr<Transfer>> finished = std::move(failedEarly);
    failedEarly.clear();
    for (auto& t : finished) Complete(*t, std::move(t->result));
    advance(finished);
    polling = false;
    for (auto& t : finished)
      if (t->onDone) t->onDone(t->request->Result());
  }

  // Every unfinished transfer completes as cancelled, without its callback; close(handle)
  // lets the back end drop one in flight.
  template <typename Close>
  void CancelAll(Close&& close) {
    std::unordered_map<Handle, std::unique_ptr<Transfer>> cancelled = std::move(active);
    active.clear();
    std::vector<std::unique_ptr<Transfer>> early = std::move(failedEarly);
    failedEarly.clear();
    for (auto& t : queued) early.push_back(std::move(t));
    queued.clear();
    HttpResult result;
    result.error = "cancelled";
    for (auto& [handle, t] : cancelled) {
      close(handle);
      Complete(*t, result);
    }
    for (auto& t : early) Complete(*t, result);
  }
};

}  // namespace engine
