// dilly-sheets: a local stand-in for the sheet-to-JSON endpoint, for development and tests.

#include <httplib.h>
#include <zlib.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "SheetSource.h"

namespace {

constexpr std::string_view kUsage =
    "usage: dilly-sheets --root DIR --port N [--bind ADDRESS] [--exit-after SECONDS]\n"
    "  Answers GET <any path>?sheetUrl=...&sheetName=NAME with DIR/NAME.json as it is or\n"
    "  DIR/NAME.csv as {\"Items\":[...]}, and serves DIR/files/* at /files/.\n"
    "  --port 0 picks a free port; the first line on stdout is \"listening on HOST:PORT\".\n";

struct Args {
  std::filesystem::path root;
  int port = -1;
  std::string bind = "127.0.0.1";
  double exitAfterSeconds = 0;  // 0: run until killed
};

std::optional<Args> ParseArgs(int argc, char** argv, std::string& error) {
  Args args;
  bool haveRoot = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag == "--help" || flag == "-h") {
      error.clear();
      return std::nullopt;
    }
    if (i + 1 >= argc) {
      error = "missing value after " + std::string(flag);
      return std::nullopt;
    }
    const std::string value = argv[++i];
    try {
      size_t used = 0;
      if (flag == "--root") {
        args.root = value;
        haveRoot = true;
      } else if (flag == "--port") {
        args.port = std::stoi(value, &used);
        if (used != value.size() || args.port < 0 || args.port > 65535) throw std::out_of_range("");
      } else if (flag == "--bind") {
        args.bind = value;
      } else if (flag == "--exit-after") {
        args.exitAfterSeconds = std::stod(value, &used);
        if (used != value.size() || args.exitAfterSeconds <= 0) throw std::out_of_range("");
      } else {
        error = "unknown option " + std::string(flag);
        return std::nullopt;
      }
    } catch (const std::exception&) {
      error = "bad value for " + std::string(flag) + ": " + value;
      return std::nullopt;
    }
  }
  if (!haveRoot || args.port < 0) {
    error = "--root and --port are required";
    return std::nullopt;
  }
  std::error_code ec;
  if (!std::filesystem::is_directory(args.root, ec)) {
    error = "not a folder: " + args.root.string();
    return std::nullopt;
  }
  return args;
}

std::optional<std::string> SheetNameOf(const httplib::Request& req) {
  const size_t count = req.get_param_value_count("sheetName");
  if (count == 0) {
    return std::nullopt;
  }
  // The app appends sheetName last; a spreadsheet address could carry its own.
  return req.get_param_value("sheetName", count - 1);
}

bool AcceptsGzip(const httplib::Request& req) {
  return req.get_header_value("Accept-Encoding").find("gzip") != std::string::npos;
}

std::optional<std::string> Gzip(const std::string& data) {
  z_stream z{};
  // 15 + 16: a gzip wrapper; level 6 is zlib's usual balance of speed and size.
  if (deflateInit2(&z, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return std::nullopt;
  std::string out(deflateBound(&z, static_cast<uLong>(data.size())), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  const int rc = deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  if (rc != Z_STREAM_END) return std::nullopt;
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  std::optional<Args> args = ParseArgs(argc, argv, error);
  if (!args) {
    std::cerr << (error.empty() ? "" : "dilly-sheets: " + error + "\n") << kUsage;
    return error.empty() ? 0 : 2;
  }

  const sheets::SheetSource source(args->root);
  httplib::Server server;

  server.Get(".*", [&source](const httplib::Request& req, httplib::Response& res) {
    constexpr std::string_view kFiles = "/files/";
    sheets::Answer answer =
        std::string_view(req.path).starts_with(kFiles)
            ? source.StaticFile(std::string_view(req.path).substr(kFiles.size()))
            : source.Sheet(SheetNameOf(req));
    res.status = answer.status;
    // Public read-only data: a page from any address (the browser build) may read it.
    res.set_header("Access-Control-Allow-Origin", "*");
    // Compressed here with gzip when the client takes it: left to the server library, a client
    // that also offers Brotli would wait seconds for a large sheet to be compressed.
    // The library compresses only types it knows by their bare name, so the sheet's type goes
    // out with its character set and the library leaves it alone.
    if (answer.contentType == "application/json") {
      answer.contentType = "application/json; charset=utf-8";
      if (AcceptsGzip(req)) {
        if (std::optional<std::string> packed = Gzip(answer.body)) {
          res.set_header("Content-Encoding", "gzip");
          answer.body = std::move(*packed);
        }
      }
    }
    res.set_content(std::move(answer.body), answer.contentType.c_str());
  });
  server.set_logger([](const httplib::Request& req, const httplib::Response& res) {
    // One write per line so lines from the worker threads do not interleave.
    const std::string line =
        req.method + " " + req.target + " " + std::to_string(res.status) + "\n";
    std::fputs(line.c_str(), stderr);
  });

  int port = args->port;
  if (port == 0) {
    port = server.bind_to_any_port(args->bind);
  } else if (!server.bind_to_port(args->bind, port)) {
    port = -1;
  }
  if (port <= 0) {
    std::cerr << "dilly-sheets: cannot listen on " << args->bind << ":" << args->port << "\n";
    return 1;
  }
  std::cout << "listening on " << args->bind << ":" << port << std::endl;

  // --exit-after: test servers must not outlive a test that forgot them.
  std::mutex mutex;
  std::condition_variable finished;
  bool listenReturned = false;
  std::thread timer;
  if (args->exitAfterSeconds > 0) {
    timer = std::thread([&] {
      std::unique_lock lock(mutex);
      const auto limit = std::chrono::duration<double>(args->exitAfterSeconds);
      if (!finished.wait_for(lock, limit, [&] { return listenReturned; })) {
        // stop() is a no-op until the accept loop runs, so keep asking.
        while (!listenReturned) {
          server.stop();
          finished.wait_for(lock, std::chrono::milliseconds(10), [&] { return listenReturned; });
        }
      }
    });
  }

  const bool ok = server.listen_after_bind();
  {
    std::lock_guard lock(mutex);
    listenReturned = true;
  }
  finished.notify_all();
  if (timer.joinable()) {
    timer.join();
  }
  return ok ? 0 : 1;
}
