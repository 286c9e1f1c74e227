// Runs the built dilly-sheets binary and talks to it over loopback.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Starts the built sheet server as a child process, learns its port from the first line it prints,
// and sends it HTTP requests over loopback. ChildServer owns the process and the read end of its
// stdout; stderr goes to a file that is read as the request log. The fixture gives each test a new
// folder with a root to serve and one file beside it that must never be served. A test checks
// Started, then reads FirstLine, and calls Stop before it looks at the log or the exit status.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// The child server; killed and reaped when this goes out of scope.
class ChildServer {
 public:
  ChildServer(const std::vector<std::string>& args, const fs::path& stderrFile) {
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, stderrFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    // The pointers refer to the caller's strings, which outlive the spawn call. posix_spawn
    // expects non-const pointers and a null entry at the end.
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // argv[0] is used as a path, with no search through PATH. A failed spawn leaves pid_ at -1,
    // which Started reports and Stop takes as nothing to do.
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its copy of the write end. Otherwise the pipe would stay open after
    // the child has gone, and FirstLine would wait out its time instead of seeing the end.
    close(fds[1]);
    stdout_ = fds[0];
  }
  ~ChildServer() {
    Stop();
    if (stdout_ >= 0) close(stdout_);
  }
  ChildServer(const ChildServer&) = delete;
  ChildServer& operator=(const ChildServer&) = delete;

  // The first stdout line, or "" if none came within the wait.
  std::string FirstLine(int waitMs = 30000) {
    std::string line;
    char c = 0;
    while (stdout_ >= 0) {
      pollfd p{stdout_, POLLIN, 0};
      if (poll(&p, 1, waitMs) <= 0 || read(stdout_, &c, 1) != 1 || c == '\n') break;
      line.push_back(c);
    }
    return line;
  }

  // Returns the exit status as waitpid reports it.
  int Stop() {
    // A second call, such as the destructor's after a test has already stopped the child, returns
    // the saved status and sends no signal.
    if (pid_ <= 0) return status_;
    // A child that has already exited keeps its id until waitpid, so the signal changes nothing
    // and the status still tells how it ended by itself.
    kill(pid_, SIGTERM);
    waitpid(pid_, &status_, 0);
    pid_ = -1;
    return status_;
  }
  // Tells that the process was spawned and not yet stopped, not that it is listening.
  bool Started() const { return pid_ > 0; }

 private:
  pid_t pid_ = -1;
  int stdout_ = -1;
  int status_ = 0;
};

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

class DillySheetsProcess : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X characters in place, so the path has to be a writable string;
    // afterwards it holds the real folder name.
    std::string pattern = (fs::temp_directory_path() / "dilly-sheets-run-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    base_ = pattern;
    root_ = base_ / "root";
    fs::create_directories(root_ / "files");
    Write(root_ / "Chinese.json", chineseJson_);
    // A byte order mark, CRLF line ends and a quoted empty field, none of which may show up in the
    // JSON the server makes from it.
    Write(root_ / "Advertisement.csv",
          "\xEF\xBB\xBFKey,ImageUrl,Url\r\nBanner1,http://127.0.0.1/files/b.png,\"\"\r\n");
    Write(root_ / "files" / "b.png", png_);
    // Lies beside the root, not in it. The word "private" lets the tests see whether its content
    // got out.
    Write(base_ / "outside.json", "{\"private\":true}");
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(base_, ec);
  }
  static void Write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }

  fs::path base_;
  fs::path root_;
  const std::string chineseJson_ = "{\"Items\":[{\"Key\":\"UI_Start\",\"Data\":\"開始\"}]}\n";
  // The length is given because the data contains a zero byte, where a plain C string would end
  // after 8 of the 10 bytes.
  const std::string png_ = std::string("\x89PNG\r\n\x1a\n\0\x01", 10);
};

TEST_F(DillySheetsProcess, ServesSheetsAndFilesOverLoopback) {
  const fs::path log = base_ / "stderr.txt";
  ChildServer child(
      {DILLY_SHEETS_EXE, "--root", root_.string(), "--port", "0", "--exit-after", "60"}, log);
  ASSERT_TRUE(child.Started());
  const std::string first = child.FirstLine();
  const std::string prefix = "listening on 127.0.0.1:";
  ASSERT_EQ(first.rfind(prefix, 0), 0u) << first;
  const int port = std::stoi(first.substr(prefix.size()));
  ASSERT_GT(port, 0);

  httplib::Client client("127.0.0.1", port);
  client.set_url_encode(false);  // send the addresses exactly as the app builds them
  // Generous: a loaded machine (a parallel test run) can stall the child for seconds.
  client.set_connection_timeout(30);
  client.set_read_timeout(30);

  // As the app builds them: only the text after "&sheetName=" differs.
  const std::string base = "/exec?sheetUrl=https://sheets.example/d/abc/edit&sheetName=";
  auto chinese = client.Get(base + "Chinese");
  ASSERT_TRUE(chinese);
  EXPECT_EQ(chinese->status, 200);
  EXPECT_EQ(chinese->body, chineseJson_);
  EXPECT_EQ(chinese->get_header_value("Content-Type"), "application/json; charset=utf-8");
  // A page of another address may read it: the browser build fetches from its own origin.
  EXPECT_EQ(chinese->get_header_value("Access-Control-Allow-Origin"), "*");
  // Offered Brotli too, the sheet still comes as gzip: Brotli takes seconds on a large sheet.
  auto packed = client.Get(base + "Chinese", {{"Accept-Encoding", "br, gzip, deflate"}});
  ASSERT_TRUE(packed);
  EXPECT_EQ(packed->get_header_value("Content-Encoding"), "gzip");
  EXPECT_EQ(packed->body, chineseJson_);

  auto ads = client.Get(base + "Advertisement");
  ASSERT_TRUE(ads);
  EXPECT_EQ(ads->status, 200);
  EXPECT_EQ(ads->body,
            R"({"Items":[{"Key":"Banner1","ImageUrl":"http://127.0.0.1/files/b.png","Url":""}]})");
  EXPECT_EQ(ads->get_header_value("Content-Type"), "application/json; charset=utf-8");

  auto missing = client.Get(base + "Unlimited");
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->status, 404);

  for (const std::string& attempt : {base + "../outside", base + "..%2Foutside"}) {
    auto refused = client.Get(attempt);
    ASSERT_TRUE(refused) << attempt;
    EXPECT_EQ(refused->status, 400) << attempt;
    EXPECT_EQ(refused->body.find("private"), std::string::npos);
  }

  auto noName = client.Get("/exec?sheetUrl=x");
  ASSERT_TRUE(noName);
  EXPECT_EQ(noName->status, 400);

  auto picture = client.Get("/files/b.png");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->status, 200);
  EXPECT_EQ(picture->body, png_);
  EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
  EXPECT_EQ(picture->get_header_value("Access-Control-Allow-Origin"), "*");

  for (const char* attempt : {"/files/../../outside.json", "/files/..%2F..%2Foutside.json"}) {
    auto refused = client.Get(attempt);
    ASSERT_TRUE(refused) << attempt;
    EXPECT_NE(refused->status, 200) << attempt;
    EXPECT_EQ(refused->body.find("private"), std::string::npos) << attempt;
  }

  // The server logs a request after its answer has gone out, so a line may still be on its
  // way when the answer arrives: give the lines a bounded wait before stopping the server.
  const std::vector<std::string> expected = {
      "GET " + base + "Chinese 200\n", "GET " + base + "Unlimited 404\n", "GET /files/b.png 200\n"};
  const auto allLogged = [&] {
    const std::string lines = ReadAll(log);
    for (const std::string& line : expected) {
      if (lines.find(line) == std::string::npos) return false;
    }
    return true;
  };
  for (int i = 0; i < 300 && !allLogged(); ++i) usleep(100 * 1000);
  child.Stop();
  const std::string lines = ReadAll(log);
  for (const std::string& line : expected) {
    EXPECT_NE(lines.find(line), std::string::npos) << line << lines;
  }
}

TEST_F(DillySheetsProcess, ExitAfterStopsTheServerByItself) {
  const fs::path log = base_ / "stderr.txt";
  ChildServer child(
      {DILLY_SHEETS_EXE, "--root", root_.string(), "--port", "0", "--exit-after", "0.2"}, log);
  ASSERT_TRUE(child.Started());
  ASSERT_EQ(child.FirstLine().rfind("listening on ", 0), 0u);
  // EOF on stdout: the process has gone (the wait is only a backstop against a hang).
  EXPECT_EQ(child.FirstLine(20000), "");
  // Stop still sends its signal, so WIFEXITED is what tells an exit of the server's own from one
  // caused by SIGTERM.
  const int status = child.Stop();
  EXPECT_TRUE(WIFEXITED(status)) << "killed instead of exiting by itself";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(DillySheetsProcess, RefusesBadCommandLines) {
  // In order: no root, a root that doesn't exist, a port that isn't a number, and an unknown
  // option. Each must end with status 2.
  const std::vector<std::vector<std::string>> bad = {
      {DILLY_SHEETS_EXE, "--port", "0"},
      {DILLY_SHEETS_EXE, "--root", (base_ / "nowhere").string(), "--port", "0"},
      {DILLY_SHEETS_EXE, "--root", root_.string(), "--port", "eighty"},
      {DILLY_SHEETS_EXE, "--root", root_.string(), "--port", "0", "--colour", "red"},
  };
  for (const auto& args : bad) {
    SCOPED_TRACE(args.back());
    ChildServer child(args, base_ / "stderr.txt");
    ASSERT_TRUE(child.Started());
    EXPECT_EQ(child.FirstLine(), "");  // stdout closes without a listening line
    const int status = child.Stop();
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
  }
}

}  // namespace
