/*
 * Runs the HTTP client against a server on the loopback address and checks results, callbacks,
 * timing limits and URL escaping. A request is queued by Get and moves forward only while the test
 * calls Poll, which PollUntil repeats with short sleeps until a condition holds. Server handlers
 * run on other threads, so what they record is guarded by a mutex, while the values set by client
 * callbacks are read without one. Each test asserts that its server is running before it sends
 * anything there.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Http.h"
#include "support/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

using testing_support::LoopbackServer;

// "/stall" answers only after 5 s, or when the server stops.
void StallRoute(httplib::Server& s, LoopbackServer& self) {
  // The wait is cut into 5 ms sleeps so that a stopping server gets its handler back quickly
  // instead of after the full 5 s.
  s.Get("/stall", [&self](const httplib::Request&, httplib::Response& res) {
    const auto deadline = Clock::now() + 5s;
    while (!self.Stopping() && Clock::now() < deadline) std::this_thread::sleep_for(5ms);
    res.set_content("too late", "text/plain");
  });
}

// Polls until `done` holds or the iteration budget runs out; returns whether it held.
bool PollUntil(engine::Http& http, const std::function<bool()>& done, int iterations = 1000) {
  // With the default of 1000 rounds and 5 ms of sleep in each, the budget is at least 5 s. The
  // condition is tested right after each Poll, so a request that finishes there is seen without
  // another sleep.
  for (int i = 0; i < iterations; ++i) {
    http.Poll();
    if (done()) {
      return true;
    }
    std::this_thread::sleep_for(5ms);
  }
  return false;
}

// A port nothing listens on: bind one, note it, close it.
int ClosedPort() {
  // Binding to port 0 makes the system pick a free port, and getsockname then reads back which one
  // it was. If a step fails the result is -1, which the caller must check; the socket is closed on
  // both paths once it has been opened.
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t length = sizeof(address);
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    if (fd >= 0) close(fd);
    return -1;
  }
  close(fd);
  // The port in the address is in network byte order and must be turned round before it is put
  // into a URL.
  return ntohs(address.sin_port);
}

// Lets error texts be searched without regard to case. The characters go through unsigned char
// because tolower is undefined for negative values, which a plain char may hold.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Four requests are held inside the server until all have arrived. A client sending one at a time
// would sit through three waits of 3 s, about 9 s in all, and the default polling budget of about
// 5 s would run out first.
TEST(HttpTest, SeveralRequestsRunAtOnceAndAllComplete) {
  constexpr int kCount = 4;
  std::mutex mutex;
  std::condition_variable arrived;
  int inside = 0;
  int mostInside = 0;
  std::vector<std::string> userAgents;

  // Every handler waits until all requests are inside the server at once; a client that sends
  // them one after another never gets there and the count below shows it.
  LoopbackServer server([&](httplib::Server& s, LoopbackServer& self) {
    s.Get(R"(/item/(\d+))", [&](const httplib::Request& req, httplib::Response& res) {
      std::unique_lock lock(mutex);
      ++inside;
      mostInside = std::max(mostInside, inside);
      userAgents.push_back(req.get_header_value("User-Agent"));
      arrived.notify_all();
      // Waiting releases the mutex, which is what lets the other handlers enter and raise the
      // count. The 3 s limit keeps a handler from hanging when the others do not come.
      arrived.wait_for(lock, 3s, [&] { return inside >= kCount || self.Stopping(); });
      res.set_content("body of " + req.matches[1].str(), "text/plain");
    });
  });
  ASSERT_TRUE(server.Running());

  engine::Http http;
  std::vector<std::shared_ptr<engine::HttpRequest>> requests;
  std::vector<std::string> bodies(kCount);
  int callbacks = 0;
  for (int i = 0; i < kCount; ++i) {
    // The index is captured by value because the callback runs after the loop has moved on; the
    // other captures are references to locals that outlive the polling.
    requests.push_back(
        http.Get(server.Url("/item/" + std::to_string(i)), [&, i](const engine::HttpResult& r) {
          ++callbacks;
          bodies[i] = r.body;
        }));
  }
  // Nothing has been polled yet, so the requests count as busy though none can be done.
  EXPECT_TRUE(http.Busy());
  EXPECT_FALSE(requests[0]->IsDone());

  ASSERT_TRUE(PollUntil(http, [&] { return callbacks == kCount; }));
  EXPECT_FALSE(http.Busy());
  for (int i = 0; i < kCount; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(requests[i]->IsDone());
    EXPECT_TRUE(requests[i]->Result().ok()) << requests[i]->Result().error;
    EXPECT_EQ(requests[i]->Result().status, 200);
    EXPECT_EQ(requests[i]->Result().body, "body of " + std::to_string(i));
    EXPECT_EQ(bodies[i], "body of " + std::to_string(i));
    EXPECT_EQ(requests[i]->Url(), server.Url("/item/" + std::to_string(i)));
  }
  // Server threads wrote these values, so the lock is taken even though all answers have arrived.
  std::lock_guard lock(mutex);
  EXPECT_EQ(mostInside, kCount);
  EXPECT_EQ(userAgents, std::vector<std::string>(kCount, "dilly"));
}

// Separates two questions a caller may ask: networkOk tells whether an answer arrived, ok also
// wants a good status. A 404 passes the first and fails the second, keeps its body and leaves the
// error empty.
TEST(HttpTest, NotFoundIsACompletedTransferWithItsStatus) {
  LoopbackServer server([](httplib::Server& s, LoopbackServer&) {
    s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such sheet", "text/plain");
    });
  });
  ASSERT_TRUE(server.Running());

  engine::Http http;
  auto request = http.Get(server.Url("/missing"));
  ASSERT_TRUE(PollUntil(http, [&] { return request->IsDone(); }));
  const engine::HttpResult& result = request->Result();
  EXPECT_EQ(result.status, 404);
  EXPECT_TRUE(result.networkOk());
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.error, "");
  EXPECT_EQ(result.body, "no such sheet");
}

// With no answer there is no status, so it stays 0, and the callback gets the same error text that
// the request object keeps. The search for "connect" ties the test to the kind of failure without
// fixing the whole wording.
TEST(HttpTest, ClosedPortGivesReadableError) {
  const int port = ClosedPort();
  ASSERT_GT(port, 0);

  engine::Http http;
  engine::HttpResult seen;
  bool called = false;
  auto request =
      http.Get("http://127.0.0.1:" + std::to_string(port) + "/", [&](const engine::HttpResult& r) {
        called = true;
        seen = r;
      });
  // Refusal comes back at once; the budget is far below the connect timeout of 5 s being used.
  ASSERT_TRUE(PollUntil(
      http, [&] { return request->IsDone(); }, 400));
  EXPECT_TRUE(called);
  EXPECT_FALSE(seen.networkOk());
  EXPECT_FALSE(seen.ok());
  EXPECT_EQ(seen.status, 0);
  EXPECT_NE(Lower(seen.error).find("connect"), std::string::npos) << seen.error;
  EXPECT_EQ(seen.error, request->Result().error);
}

TEST(HttpTest, StalledServerTimesOutWithoutBlockingPoll) {
  LoopbackServer server(StallRoute);
  ASSERT_TRUE(server.Running());

  engine::HttpOptions options;
  // Far below the 5 s the server stalls for, so the transfer can only end by the client's own
  // limit.
  options.timeoutMs = 300;
  engine::Http http(options);
  auto request = http.Get(server.Url("/stall"));

  // A Poll that waited for the transfer would finish it in one or two calls; a non-blocking
  // one comes back many times while the server stalls.
  int polls = 0;
  bool done = false;
  for (int i = 0; i < 1000 && !done; ++i) {
    http.Poll();
    ++polls;
    done = request->IsDone();
    std::this_thread::sleep_for(5ms);
  }
  ASSERT_TRUE(done);
  EXPECT_FALSE(request->Result().networkOk());
  EXPECT_NE(Lower(request->Result().error).find("timed out"), std::string::npos)
      << request->Result().error;
  EXPECT_EQ(request->Result().body, "");
  // With 5 ms between calls, 300 ms leaves room for about 60 polls; asking for more than 5 still
  // tells a waiting Poll apart on a slow machine.
  EXPECT_GT(polls, 5);
}

// The callback runs inside Poll and calls Get on the same client, so the client must bear a change
// to its set of requests while it is handing out results.
TEST(HttpTest, CallbackCanStartAnotherRequest) {
  LoopbackServer server([](httplib::Server& s, LoopbackServer&) {
    s.Get("/first", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("/second", "text/plain");
    });
    s.Get("/second", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("end", "text/plain");
    });
  });
  ASSERT_TRUE(server.Running());

  engine::Http http;
  std::shared_ptr<engine::HttpRequest> second;
  std::string secondBody;
  bool busyAfterFirst = false;
  // The first answer names the next address, as a chained download would.
  http.Get(server.Url("/first"), [&](const engine::HttpResult& r) {
    second =
        http.Get(server.Url(r.body), [&](const engine::HttpResult& r2) { secondBody = r2.body; });
    // Read inside the callback, where the first transfer has ended and the new request must
    // already count.
    busyAfterFirst = http.Busy();
  });

  // The second request is null until the first callback has run, hence the check of the pointer
  // before IsDone.
  ASSERT_TRUE(PollUntil(http, [&] { return second && second->IsDone(); }));
  EXPECT_TRUE(busyAfterFirst);
  EXPECT_TRUE(second->Result().ok()) << second->Result().error;
  EXPECT_EQ(secondBody, "end");
  EXPECT_FALSE(http.Busy());
}

// Cancelling completes the request at once, with no further Poll needed, so code holding it sees
// IsDone and the error "cancelled" while its callback stays silent.
TEST(HttpTest, CancelAllFinishesPendingRequestsWithoutCallbacks) {
  LoopbackServer server(StallRoute);
  ASSERT_TRUE(server.Running());

  engine::Http http;
  bool called = false;
  auto request = http.Get(server.Url("/stall"), [&](const engine::HttpResult&) { called = true; });
  // About 50 ms of polling gets the transfer under way, so that a running request is cancelled and
  // not just a queued one.
  for (int i = 0; i < 10; ++i) {
    http.Poll();
    std::this_thread::sleep_for(5ms);
  }
  ASSERT_FALSE(request->IsDone());

  http.CancelAll();
  EXPECT_FALSE(http.Busy());
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(request->Result().error, "cancelled");
  // One more Poll shows that the callback is dropped and not merely put off.
  http.Poll();
  EXPECT_FALSE(called);
}

// A caller can rely on the callback not running before Get has returned, even when the address is
// useless; otherwise it could run before the caller has stored the request.
TEST(HttpTest, MalformedAddressFailsAtNextPollNotInsideGet) {
  engine::Http http;
  bool called = false;
  auto request = http.Get("notascheme://x", [&](const engine::HttpResult&) { called = true; });
  EXPECT_FALSE(called);
  ASSERT_TRUE(PollUntil(
      http, [&] { return request->IsDone(); }, 100));
  EXPECT_TRUE(called);
  EXPECT_FALSE(request->Result().networkOk());
  EXPECT_FALSE(request->Result().error.empty());
}

}  // namespace

namespace {

// n zero bytes, gzip-compressed: a tiny answer that unpacks to n bytes.
std::string GzipZeros(size_t n) {
  // 15 is zlib's largest window, and adding 16 asks for a gzip header and trailer instead of
  // zlib's own.
  z_stream z{};
  deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
  std::string zeros(1 << 20, '\0'), out;
  std::vector<unsigned char> buffer(1 << 16);
  // The input is fed in blocks of up to 1 MB, the same zero block each time, so 64 MB takes 64
  // rounds without ever being held in memory whole.
  for (size_t left = n; left > 0 || z.avail_in > 0;) {
    const size_t take = std::min(left, zeros.size());
    z.next_in = reinterpret_cast<Bytef*>(zeros.data());
    z.avail_in = static_cast<uInt>(take);
    left -= take;
    // Only the last block asks zlib to finish; finishing earlier would end the stream before all
    // the input was in.
    const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
    // A completely filled output buffer means that more may be waiting, so deflate is called again
    // until it leaves room. Only the part it filled is appended.
    do {
      z.next_out = buffer.data();
      z.avail_out = static_cast<uInt>(buffer.size());
      deflate(&z, flush);
      out.append(reinterpret_cast<char*>(buffer.data()), buffer.size() - z.avail_out);
    } while (z.avail_out == 0);
    if (flush == Z_FINISH) break;
  }
  deflateEnd(&z);
  return out;
}

}  // namespace

// The limit applies to the unpacked size: the body on the wire is under 1 MB, so even the 1 MB cap
// can be passed only by decoding. A refused answer leaves no partial body.
TEST(HttpTest, ACompressedAnswerPastItsDecodedCapIsRefused) {
  const std::string bomb = GzipZeros(64u << 20);  // 64 MB unpacked
  ASSERT_LT(bomb.size(), 1u << 20);
  std::mutex mutex;
  std::string acceptEncoding;
  LoopbackServer server([&](httplib::Server& s, LoopbackServer&) {
    s.Get("/bomb", [&](const httplib::Request& req, httplib::Response& res) {
      {
        std::lock_guard lock(mutex);
        acceptEncoding = req.get_header_value("Accept-Encoding");
      }
      res.set_header("Content-Encoding", "gzip");
      res.set_content(bomb, "application/octet-stream");
    });
  });
  ASSERT_TRUE(server.Running());
  engine::Http http;
  struct Case {
    size_t cap;
    bool ok;
  };
  // 64 MB unpacked is over the 1 MB cap and over the default that a cap of 0 selects, but fits
  // within 80 MB.
  for (const Case c : {Case{1u << 20, false}, Case{0, false}, Case{80u << 20, true}}) {
    SCOPED_TRACE(c.cap);
    auto request = http.Get(server.Url("/bomb"), {}, c.cap);
    // 4000 rounds allow at least 20 s, since the last case really unpacks the 64 MB.
    ASSERT_TRUE(PollUntil(
        http, [&] { return request->IsDone(); }, 4000));
    EXPECT_EQ(request->Result().networkOk(), c.ok) << request->Result().error;
    if (c.ok) {
      EXPECT_EQ(request->Result().body.size(), 64u << 20);
    } else {
      // The default cap (16 MB) holds when the request names none.
      EXPECT_NE(request->Result().error.find("answer larger than"), std::string::npos)
          << request->Result().error;
      EXPECT_EQ(request->Result().body, "");
    }
  }
  std::lock_guard lock(mutex);
  // Each request overwrites this value, so it shows what the last one offered: just the two
  // encodings named here.
  EXPECT_EQ(acceptEncoding, "gzip, deflate");
}

// The low-speed rule looks at the rate and not at the total time. The steady route sends 1024
// bytes every 50 ms, about 20 KB/s against a floor of 1000 bytes/s, and so may run for 2 s with a
// window of 1 s. The stalled route sends nothing and is cut before its answer comes after 5 s.
TEST(HttpTest, ASteadyAnswerOutlastsTheLowSpeedWindowAndAStalledOneIsCut) {
  LoopbackServer server([](httplib::Server& s, LoopbackServer& self) {
    // 40 pieces of 1 KB, one every 50 ms: 2 s in all, well above 1 KB/s.
    s.Get("/steady", [&self](const httplib::Request&, httplib::Response& res) {
      // Not a type the server compresses: compression would hold the pieces back.
      res.set_chunked_content_provider("application/octet-stream",
                                       [&self](size_t, httplib::DataSink& sink) {
                                         for (int i = 0; i < 40 && !self.Stopping(); ++i) {
                                           sink.write(std::string(1024, 'x').data(), 1024);
                                           std::this_thread::sleep_for(50ms);
                                         }
                                         // Marks the end of the chunked body; without it the
                                         // client could not tell that the answer is complete.
                                         sink.done();
                                         return true;
                                       });
    });
    StallRoute(s, self);
  });
  ASSERT_TRUE(server.Running());
  engine::HttpOptions options;
  options.lowSpeedBytesPerSecond = 1000;
  options.lowSpeedSeconds = 1;
  engine::Http http(options);
  auto steady = http.Get(server.Url("/steady"));
  auto stalled = http.Get(server.Url("/stall"));
  ASSERT_TRUE(PollUntil(
      http, [&] { return steady->IsDone() && stalled->IsDone(); }, 2000));
  EXPECT_TRUE(steady->Result().ok()) << steady->Result().error;
  EXPECT_EQ(steady->Result().body.size(), 40u * 1024);
  EXPECT_FALSE(stalled->Result().networkOk());
}

namespace {

// Asking does not touch the network: the first page is drawn before anything is sent, and a
// request keeps the options it was asked with even when they change before it goes out.
TEST(HttpTest, ARequestGoesOutAtThePollWithTheOptionsItWasAskedWith) {
  std::mutex mutex;
  std::vector<std::string> userAgents;
  LoopbackServer server([&](httplib::Server& s, LoopbackServer&) {
    s.Get("/who", [&](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex);
      userAgents.push_back(req.get_header_value("User-Agent"));
      res.set_content("ok", "text/plain");
    });
  });
  ASSERT_TRUE(server.Running());
  engine::HttpOptions options;
  options.userAgent = "asked-before";
  engine::Http http(options);
  auto first = http.Get(server.Url("/who"));
  options.userAgent = "asked-after";
  http.SetOptions(options);
  // Gives a request sent too early the time to reach the server, so that the empty list below
  // means something.
  std::this_thread::sleep_for(100ms);
  {
    std::lock_guard lock(mutex);
    EXPECT_TRUE(userAgents.empty());
  }
  EXPECT_TRUE(http.Busy());
  EXPECT_FALSE(first->IsDone());
  // Asked after SetOptions, so it carries the new name while the first, still waiting, keeps the
  // old one.
  auto second = http.Get(server.Url("/who"));
  ASSERT_TRUE(PollUntil(http, [&] { return first->IsDone() && second->IsDone(); }));
  EXPECT_EQ(first->Result().body, "ok");
  std::lock_guard lock(mutex);
  ASSERT_EQ(userAgents.size(), 2u);
  // Both requests go out together and may arrive in either order, so the names are sorted before
  // they are compared.
  std::sort(userAgents.begin(), userAgents.end());
  EXPECT_EQ(userAgents, (std::vector<std::string>{"asked-after", "asked-before"}));
}

// Escaping works on bytes: a character of three UTF-8 bytes becomes three escapes with capital hex
// digits, a space becomes %20 and not a plus, and a real plus becomes %2B. The case with a zero
// byte gives its length of 3, since a plain literal would end at that byte.
TEST(HttpTest, AQueryValueKeepsOnlyUnreservedCharactersAsTheyAre) {
  struct Case {
    std::string value;
    std::string escaped;
  };
  for (const Case& c : {
           Case{"", ""},
           Case{"AZaz09-._~", "AZaz09-._~"},
           Case{"a b", "a%20b"},
           Case{"x=1&y=2?#/+%", "x%3D1%26y%3D2%3F%23%2F%2B%25"},
           Case{"\xE5\x96\xAE", "%E5%96%AE"},  // one Chinese character in UTF-8
           Case{std::string("a\0b", 3), "a%00b"},
       }) {
    EXPECT_EQ(engine::EscapeUrlValue(c.value), c.escaped) << c.value;
  }
}

}  // namespace
