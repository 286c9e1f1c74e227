#include "engine/Http.h"

#ifdef __EMSCRIPTEN__
#include "engine/HttpFetch.h"
#else
#include <curl/curl.h>

#include <array>
#include <utility>
#include <vector>

#include "engine/HttpQueue.h"
#include "engine/Log.h"
#include "engine/SharedLibrary.h"
#endif

namespace engine {

#ifndef __EMSCRIPTEN__
namespace {

// libcurl and the TLS, name and compression libraries behind it take longer to load than
// the rest of a start, so they are not linked but loaded when HTTP is first used: a run
// that never asks for anything never loads them.
struct Curl {
  SharedLibrary library{DILLY_CURL_LIBRARY};
  decltype(&curl_global_init) globalInit = nullptr;
  decltype(&curl_easy_init) easyInit = nullptr;
  decltype(&curl_easy_cleanup) easyCleanup = nullptr;
  decltype(&curl_easy_setopt) easySetopt = nullptr;
  decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
  decltype(&curl_easy_strerror) easyStrerror = nullptr;
  decltype(&curl_multi_init) multiInit = nullptr;
  decltype(&curl_multi_cleanup) multiCleanup = nullptr;
  decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
  decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
  decltype(&curl_multi_perform) multiPerform = nullptr;
  decltype(&curl_multi_info_read) multiInfoRead = nullptr;
  decltype(&curl_multi_strerror) multiStrerror = nullptr;
  std::string error;  // why it cannot be used, empty when it can

  Curl() {
    bool ok = library.Find(globalInit, "curl_global_init") &&
              library.Find(easyInit, "curl_easy_init") &&
              library.Find(easyCleanup, "curl_easy_cleanup") &&
              library.Find(easySetopt, "curl_easy_setopt") &&
              library.Find(easyGetinfo, "curl_easy_getinfo") &&
              library.Find(easyStrerror, "curl_easy_strerror") &&
              library.Find(multiInit, "curl_multi_init") &&
              library.Find(multiCleanup, "curl_multi_cleanup") &&
              library.Find(multiAddHandle, "curl_multi_add_handle") &&
              library.Find(multiRemoveHandle, "curl_multi_remove_handle") &&
              library.Find(multiPerform, "curl_multi_perform") &&
              library.Find(multiInfoRead, "curl_multi_info_read") &&
              library.Find(multiStrerror, "curl_multi_strerror");
    if (!ok)
      error = library.Error();
    else if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)  // cleanup is left to exit
      error = "curl_global_init failed";
    if (!error.empty()) Log::Error("HTTP is not available: " + error);
  }
};

// The loaded library, or none (logged once) when it cannot be loaded. The function-local
// static runs curl_global_init exactly once, before any other curl call.
const Curl* CurlLibrary() {
  static const Curl curl;
  return curl.error.empty() ? &curl : nullptr;
}

struct EasyDeleter {
  void operator()(CURL* handle) const { CurlLibrary()->easyCleanup(handle); }
};
struct MultiDeleter {
  void operator()(CURLM* handle) const { CurlLibrary()->multiCleanup(handle); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;
using MultiHandle = std::unique_ptr<CURLM, MultiDeleter>;

struct Body {
  std::string bytes;
  size_t cap = 0;
  bool overCap = false;
};

size_t AppendBody(char* data, size_t size, size_t count, void* user) {
  auto* body = static_cast<Body*>(user);
  const size_t n = size * count;
  // Counted after decoding, so a small compressed answer cannot unpack past the cap.
  if (n > body->cap - body->bytes.size()) {
    body->overCap = true;
    return 0;  // curl aborts the transfer
  }
  body->bytes.append(data, n);
  return n;
}

}  // namespace

struct Http::Impl {
  struct Transfer : HttpTransferBase {
    EasyHandle easy;
    std::array<char, CURL_ERROR_SIZE> errorBuffer{};
    Body body;
  };
  using Queue = RequestQueue<CURL*, Transfer>;

  // Loaded when the first request is handed over, so an app that never asks for anything
  // never loads it.
  const Curl* curl = nullptr;
  bool curlTried = false;
  MultiHandle multi;
  // Keyed by the easy handle curl hands back in its messages; curl holds each Transfer's body
  // and error buffers.
  Queue queue;

  bool Configure(Transfer& t, const std::string& url, size_t maxBodyBytes) {
    CURL* h = t.easy.get();
    t.errorBuffer[0] = '\0';
    bool ok = curl->easySetopt(h, CURLOPT_URL, url.c_str()) == CURLE_OK;
    ok = ok && curl->easySetopt(h, CURLOPT_ERRORBUFFER, t.errorBuffer.data()) == CURLE_OK;
    ok = ok && curl->easySetopt(h, CURLOPT_WRITEFUNCTION, &AppendBody) == CURLE_OK;
    ok = ok && curl->easySetopt(h, CURLOPT_WRITEDATA, &t.body) == CURLE_OK;
    ok = ok && curl->easySetopt(h, CURLOPT_HTTPGET, 1L) == CURLE_OK;
    ok = ok && curl->easySetopt(h, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    ok = ok && curl->easySetopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
    // Sheet endpoints answer through redirects.
    ok = ok && curl->easySetopt(h, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
    ok = ok && curl->easySetopt(h, CURLOPT_MAXREDIRS, 10L) == CURLE_OK;
    ok = ok && curl->easySetopt(h, CURLOPT_TIMEOUT_MS, t.options.timeoutMs) == CURLE_OK;
    ok = ok &&
         curl->easySetopt(h, CURLOPT_CONNECTTIMEOUT_MS, t.options.connectTimeoutMs) == CURLE_OK;
    ok = ok &&
         curl->easySetopt(h, CURLOPT_LOW_SPEED_LIMIT, t.options.lowSpeedBytesPerSecond) == CURLE_OK;
    ok = ok && curl->easySetopt(h, CURLOPT_LOW_SPEED_TIME, t.options.lowSpeedSeconds) == CURLE_OK;
    t.body.cap = maxBodyBytes > 0 ? maxBodyBytes : t.options.maxBodyBytes;
    // A declared length over the cap is refused before any byte is read.
    ok = ok && curl->easySetopt(h, CURLOPT_MAXFILESIZE_LARGE,
                                static_cast<curl_off_t>(t.body.cap)) == CURLE_OK;
    // No SIGALRM-based timeouts: signals would hit the whole app.
    ok = ok && curl->easySetopt(h, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    ok = ok &&
         curl->easySetopt(h, CURLOPT_SSL_VERIFYPEER, t.options.verifyTls ? 1L : 0L) == CURLE_OK;
    ok = ok &&
         curl->easySetopt(h, CURLOPT_SSL_VERIFYHOST, t.options.verifyTls ? 2L : 0L) == CURLE_OK;
    ok = ok && curl->easySetopt(h, CURLOPT_USERAGENT, t.options.userAgent.c_str()) == CURLE_OK;
    // Only the common encodings; anything else the server sends is refused by curl.
    ok = ok && curl->easySetopt(h, CURLOPT_ACCEPT_ENCODING, "gzip, deflate") == CURLE_OK;
    return ok;
  }

  void Start(std::unique_ptr<Transfer> transfer) {
    const std::string& url = transfer->url;
    const size_t maxBodyBytes = transfer->maxBodyBytes;
    if (!curlTried) {
      curlTried = true;
      curl = CurlLibrary();
      if (curl) multi.reset(curl->multiInit());
    }
    std::string& setupError = transfer->result.error;
    if (!curl) {
      setupError = "HTTP is not available (libcurl cannot be loaded)";
    } else if (!multi) {
      setupError = "HTTP is not available (curl_multi_init failed)";
    } else {
      transfer->easy.reset(curl->easyInit());
      if (!transfer->easy) {
        setupError = "HTTP is not available (curl_easy_init failed)";
      } else if (!Configure(*transfer, url, maxBodyBytes)) {
        setupError = "could not set up the request for " + url;
      } else {
        CURLMcode code = curl->multiAddHandle(multi.get(), transfer->easy.get());
        if (code != CURLM_OK) {
          setupError = curl->multiStrerror(code);
        }
      }
    }

    if (!setupError.empty()) {
      queue.failedEarly.push_back(std::move(transfer));
    } else {
      CURL* key = transfer->easy.get();
      queue.active.emplace(key, std::move(transfer));
    }
  }

  HttpResult ResultOf(Transfer& t, CURLcode code) {
    HttpResult result;
    if (t.body.overCap || code == CURLE_FILESIZE_EXCEEDED) {
      result.error = "answer larger than " + std::to_string(t.body.cap) + " bytes; refused";
      return result;
    }
    if (code != CURLE_OK) {
      // The error buffer carries details (host, port, elapsed time); fall back to the
      // generic text when curl left it empty.
      result.error = t.errorBuffer[0] != '\0' ? std::string(t.errorBuffer.data())
                                              : std::string(curl->easyStrerror(code));
      return result;
    }
    long status = 0;
    curl->easyGetinfo(t.easy.get(), CURLINFO_RESPONSE_CODE, &status);
    result.status = status;
    result.body = std::move(t.body.bytes);
    return result;
  }

  void Poll() {
    queue.Poll([this](std::unique_ptr<Transfer> t) { Start(std::move(t)); },
               [this](std::vector<std::unique_ptr<Transfer>>& finished) {
                 if (!multi || queue.active.empty()) return;
                 int running = 0;
                 curl->multiPerform(multi.get(), &running);
                 int waiting = 0;
                 while (CURLMsg* message = curl->multiInfoRead(multi.get(), &waiting)) {
                   if (message->msg != CURLMSG_DONE) continue;
                   auto it = queue.active.find(message->easy_handle);
                   if (it == queue.active.end()) continue;
                   std::unique_ptr<Transfer> t = std::move(it->second);
                   queue.active.erase(it);
                   Queue::Complete(*t, ResultOf(*t, message->data.result));
                   curl->multiRemoveHandle(multi.get(), t->easy.get());
                   finished.push_back(std::move(t));
                 }
               });
  }

  void CancelAll() {
    queue.CancelAll([this](CURL* easy) { curl->multiRemoveHandle(multi.get(), easy); });
  }
};

#endif

std::string EscapeUrlValue(const std::string& value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(value.size());
  for (unsigned char c : value) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                            (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

Http::Http(HttpOptions options) : impl_(std::make_unique<Impl>()) {
  impl_->queue.options = std::move(options);
}

Http::~Http() {
  // Easy handles must leave the multi handle before either is cleaned up.
  impl_->CancelAll();
}

std::shared_ptr<HttpRequest> Http::Get(const std::string& url,
                                       std::function<void(const HttpResult&)> onDone,
                                       size_t maxBodyBytes) {
  return impl_->queue.Add(url, std::move(onDone), maxBodyBytes);
}

void Http::Poll() {
  impl_->Poll();
}

bool Http::Busy() const {
  return impl_->queue.Busy();
}

void Http::SetOptions(HttpOptions options) {
  impl_->queue.options = std::move(options);
}

const HttpOptions& Http::Options() const {
  return impl_->queue.options;
}

void Http::CancelAll() {
  impl_->CancelAll();
}

}  // namespace engine
