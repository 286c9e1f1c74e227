/*
 * Tests the script language that drives the app, at three levels. Parsing is checked directly,
 * line numbers in error messages included. Whole scripts run in a separate dilly process without a
 * window, judged by exit status and printed output: 0 for success, 1 for a step that failed, 2 for
 * a script or option refused at the start. Verbs added by an app run inside the test through a
 * World and a ScriptRunner. Scripts meant to fail often end in a log line whose text must not
 * appear, which proves that the run stopped at the failure.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Script.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TempDir;

namespace {

// The exit status of the process, or -1 when it did not exit by itself, and what it printed on
// both output streams.
struct RunResult {
  int status;
  std::string output;
};

RunResult RunDilly(const TempDir& dir, const std::string& script) {
  std::string path = dir.File("s.txt");
  std::ofstream(path) << script;
  std::string out = dir.File("out.txt");
  // A fixed time step and seed make runs repeatable, so a wait covers the same number of frames on
  // a slow machine as on a fast one. The data folder is the test's own, which keeps runs apart.
  std::string cmd =
      std::string(DILLY_BIN_DIR) +
      "/dilly --headless --scene EngineSample --fixed-dt 0.033333 --seed 1 --data-dir " +
      dir.Path() + " --script " + path + " > " + out + " 2>&1";
  int rc = std::system(cmd.c_str());
  // The exit code has a meaning only after a normal exit. A crash gives -1, which matches no
  // status expected here.
  return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, ReadFile(out).value_or("")};
}

TEST(Script, ParseRefusesBadLinesNamingThem) {
  struct Case {
    const char* text;
    const char* mention;
  };
  for (const Case& c :
       {Case{"wait 1\nfly away\n", "line 2"}, Case{"tap\n", "line 1"},
        Case{"type unquoted\n", "line 1"}, Case{"expect text \"open\n", "line 1"},
        Case{"# ok\n\nexpect colour red\n", "line 3"}, Case{"drag A 1 2\n", "line 1"},
        Case{"key flyaway\n", "line 1"},
        // A wait that never ends, a count no frame counter reaches.
        Case{"wait nan\n", "line 1"}, Case{"wait 1\nwait inf\n", "line 2"},
        Case{"hold A inf\n", "line 1"}, Case{"frames 1e30\n", "line 1"},
        Case{"frames 2.5\n", "line 1"},
        // A scoped text needs its node path unquoted and at least one text.
        Case{"expect text-in Field\n", "line 1"},
        Case{"expect text-in \"Field\" \"a\"\n", "line 1"},
        Case{"expect text-in Field a\n", "line 1"}, Case{"clipboard unquoted\n", "line 1"},
        Case{"expect clipboard \"a\" \"b\"\n", "line 1"}}) {
    std::vector<ScriptCommand> cmds;
    std::string error;
    EXPECT_FALSE(Script::Parse(c.text, cmds, error)) << c.text;
    EXPECT_NE(error.find(c.mention), std::string::npos) << error;
  }
  std::vector<ScriptCommand> cmds;
  std::string error;
  // The comment after the first target is dropped, the two numbers after the drag's start become
  // its delta, and quotes keep "a b" together as one argument.
  ASSERT_TRUE(Script::Parse(
      "tap Canvas/Star # comment\ndrag 10,20 5 -5 0.5\nexpect text-any \"a b\" \"c\"\n", cmds,
      error))
      << error;
  ASSERT_EQ(cmds.size(), 3u);
  EXPECT_EQ(cmds[0].args[0], "Canvas/Star");
  EXPECT_EQ(cmds[1].delta, Vec2(5, -5));
  EXPECT_EQ(cmds[2].args, (std::vector<std::string>{"a b", "c"}));
}

TEST(Script, DrivesTheSampleSceneAndExitsZero) {
  TempDir dir;
  // The star is tapped once by its path and once by its bare name, and both must reach the same
  // node for the count to be 2. The label ends in a question mark that the expected text lacks, so
  // part of a label is enough to match. After the drag the old count must be gone from the screen.
  auto r = RunDilly(dir, R"(expect scene EngineSample
expect text "今天吃什麼"
tap SampleCanvas/Star
tap Star
wait 0.1
expect text "點了 2 次"
drag Tilted -100 -200 0.3
wait 0.1
expect text "拖好了"
expect no-text "點了"
expect active SampleCanvas/Tilted
tap SampleCanvas/Field
type "午餐吃麵"
key enter
wait 0.1
expect text "你寫了：午餐吃麵"
expect inactive Nothing/Here
screenshot )" + dir.File("shot.png") +
                             R"(
frames 2
expect file shot.png
)");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(FileExists(dir.File("shot.png")));
}

TEST(Script, ClipboardPutsTextForAPasteAndExpectClipboardReadsIt) {
  TempDir dir;
  // In a raw string the backslashes reach the script as written, so its own parser has to turn \"
  // into a quote and \n into a line break. The last expectation is meant to fail: the clipboard
  // holds "a", a break and "b", and a mere part of it must not match.
  auto r = RunDilly(dir, R"(tap SampleCanvas/Field
clipboard "晚餐\"吃\"麵"
key paste
key enter
wait 0.1
expect text "你寫了：晚餐\"吃\"麵"
tap SampleCanvas/Field
key select-all
key copy
expect clipboard "晚餐\"吃\"麵"
clipboard "a\nb"
expect clipboard "a\nb"
expect clipboard "a"
log "never"
)");
  EXPECT_EQ(r.status, 1) << r.output;
  // The failing expectation is the 13th line of the script; the log line after it must not run.
  EXPECT_NE(r.output.find("s.txt:13"), std::string::npos)
      << "the last expectation fails: " << r.output;
  EXPECT_EQ(r.output.find("never"), std::string::npos);
}

TEST(Script, NoCjkFailsOnAVisibleChineseLabelAndNamesIt) {
  TempDir dir;
  auto r = RunDilly(dir, "wait 0.1\nexpect no-text \"Lunch\"\nexpect no-cjk\nlog \"never\"\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("s.txt:3: expected no CJK character, a label shows \"寫點什麼\""),
            std::string::npos)
      << r.output;
  EXPECT_EQ(r.output.find("never"), std::string::npos);
}

TEST(Script, FailedExpectationExitsOneNamingTheLineAndTheScreen) {
  TempDir dir;
  auto r = RunDilly(dir, "wait 0.1\nexpect text \"午餐\"\nlog \"never\"\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("s.txt:2"), std::string::npos) << r.output;
  // The message also lists what is on the screen, here the sample's heading, so a failed run can
  // be understood from its output.
  EXPECT_NE(r.output.find("今天吃什麼？"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("never"), std::string::npos);
}

// A text shown elsewhere on the screen does not count for the node asked about.
TEST(Script, TextInLooksOnlyInsideTheNamedNode) {
  TempDir dir;
  // One of the listed texts is enough: the field shows only its hint, the second text, and the
  // step still passes.
  auto inside = RunDilly(dir,
                         "wait 0.1\nexpect text-in SampleCanvas/Label \"今天吃什麼\"\n"
                         "expect text-in Field \"午餐\" \"寫點什麼\"\n");
  EXPECT_EQ(inside.status, 0) << inside.output;
  auto elsewhere = RunDilly(dir,
                            "wait 0.1\nexpect text \"今天吃什麼\"\n"
                            "expect text-in Field \"今天吃什麼\"\n");
  EXPECT_EQ(elsewhere.status, 1);
  EXPECT_NE(elsewhere.output.find("s.txt:3"), std::string::npos) << elsewhere.output;
}

// F10 logs what a driver outside the app needs: the scene, the texts and where to touch. The
// point it gives for the star is one a tap there lands on.
TEST(Script, F10LogsTheScreenWithPointsATapLandsOn) {
  TempDir dir;
  auto logged = RunDilly(dir, "wait 0.1\nkey f10\nwait 0.1\n");
  ASSERT_EQ(logged.status, 0) << logged.output;
  EXPECT_NE(logged.output.find("screen: scene EngineSample"), std::string::npos) << logged.output;
  EXPECT_NE(logged.output.find("今天吃什麼"), std::string::npos) << logged.output;
  EXPECT_NE(logged.output.find("screen: end"), std::string::npos) << logged.output;
  const std::string mark = "screen: target ";
  std::string star;
  // Walks through every target line in the output and cuts each at its line break; what is left is
  // "x y path".
  for (size_t at = logged.output.find(mark); at != std::string::npos;
       at = logged.output.find(mark, at + 1)) {
    std::string line = logged.output.substr(at + mark.size());
    line = line.substr(0, line.find('\n'));
    // The space or slash in front stops a node whose name merely ends in SampleCanvas from being
    // taken for this one.
    if (line.ends_with(" SampleCanvas/Star") || line.ends_with("/SampleCanvas/Star")) star = line;
  }
  ASSERT_FALSE(star.empty()) << logged.output;
  float x = 0, y = 0;
  // Reads the two numbers and stops before the path; fewer than two means the line has another
  // form.
  ASSERT_EQ(std::sscanf(star.c_str(), "%f %f", &x, &y), 2) << star;
  // A second process with the same seed and time step shows the same layout, so the point logged
  // by the first run still fits. A count of 1 proves that the tap hit the star.
  auto tapped = RunDilly(dir, "wait 0.1\ntap " + std::to_string(x) + "," + std::to_string(y) +
                                  "\nwait 0.2\nexpect text \"點了 1 次\"\n");
  EXPECT_EQ(tapped.status, 0) << tapped.output;
}

TEST(Script, UnknownTargetFailsAndSyntaxErrorIsRefusedBeforeStart) {
  TempDir dir;
  auto r = RunDilly(dir, "tap No/Such/Node\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("No/Such/Node"), std::string::npos) << r.output;
  // A valid first line does not help: the whole script is parsed before the app starts, hence
  // status 2 and not 1.
  auto bad = RunDilly(dir, "wait 0.1\nbogus\n");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.output.find("line 2"), std::string::npos) << bad.output;
}

TEST(CommandLine, RefusesNumbersThatCannotBeUsedNamingTheOption) {
  const struct {
    std::vector<std::string> args;
    const char* mention;
  } bad[] = {
      {{"--frames", "-5"}, "--frames"},      {{"--frames", "1e30"}, "--frames"},
      {{"--frames", "nan"}, "--frames"},     {{"--frames", "2.5"}, "--frames"},
      {{"--fixed-dt", "nan"}, "--fixed-dt"}, {{"--fixed-dt", "inf"}, "--fixed-dt"},
      {{"--seed", "1e300"}, "--seed"},
  };
  for (const auto& c : bad) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    // The strings own the characters that argv points to, so the list is completed first; adding a
    // word later could move them and leave the pointers dangling.
    std::vector<std::string> words{"dilly"};
    words.insert(words.end(), c.args.begin(), c.args.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    CommandLine cl = CommandLine::Parse(static_cast<int>(argv.size()), argv.data());
    EXPECT_NE(cl.error.find(c.mention), std::string::npos) << cl.error;
  }
  // Zero is the lowest count of frames accepted, so it must parse without an error.
  std::string frames = "--frames", zero = "0", name = "dilly";
  std::vector<char*> argv{name.data(), frames.data(), zero.data()};
  CommandLine ok = CommandLine::Parse(3, argv.data());
  EXPECT_EQ(ok.error, "");
  EXPECT_EQ(ok.options.frames, 0);

  // The app itself stops with 2 before running a frame.
  const int rc = std::system(
      (std::string(DILLY_BIN_DIR) + "/dilly --headless --frames -5 > /dev/null 2>&1").c_str());
  EXPECT_EQ(WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, 2);
}

}  // namespace

namespace {

TEST(ScriptVerbs, AppVerbsParseWithTheirWordCountAndFailTheScriptWhenTheyFail) {
  ScriptVerbs verbs;
  std::vector<std::string> seen;
  bool ok = true;
  // The verb takes exactly one word. It reads ok by reference, so the loop below can make it fail
  // without adding it again.
  verbs.Add("mark", 1, [&](const std::vector<std::string>& args, std::string& error) {
    seen.push_back(args[0]);
    if (!ok) error = "no mark today";
    return ok;
  });
  std::vector<ScriptCommand> cmds;
  std::string error;
  EXPECT_FALSE(Script::Parse("mark a\n", cmds, error)) << "unknown without the verbs";
  EXPECT_FALSE(Script::Parse("mark\n", cmds, error, &verbs));
  EXPECT_NE(error.find("line 1"), std::string::npos);
  EXPECT_FALSE(Script::Parse("mark a b\n", cmds, error, &verbs));

  for (bool succeed : {true, false}) {
    SCOPED_TRACE(succeed);
    ok = succeed;
    seen.clear();
    cmds.clear();
    // The quoted pair counts as one word, so it passes the check that refused "mark a b".
    ASSERT_TRUE(Script::Parse("mark \"one two\"\nlog \"after\"\n", cmds, error, &verbs)) << error;
    World world;
    // The world is given only a pointer, and verbs is declared outside the loop, so it outlives
    // each world.
    world.SetService<ScriptVerbs>(&verbs);
    ScriptRunner runner(world, cmds, "test");
    // The runner advances as the world steps. Five steps are ample for two commands, and the limit
    // keeps a stuck script from looping forever.
    for (int i = 0; i < 5 && !runner.Finished(); ++i) world.Step();
    ASSERT_TRUE(runner.Finished());
    EXPECT_EQ(seen, std::vector<std::string>{"one two"});
    EXPECT_EQ(runner.ExitCode(), succeed ? 0 : 1);
    // The verb's own error text must reach the runner's message when it fails, and must be absent
    // when it succeeds.
    EXPECT_EQ(runner.Message().find("no mark today") != std::string::npos, !succeed);
  }
}

}  // namespace
