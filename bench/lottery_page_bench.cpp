// Creation time and update and draw time per frame of the lottery page in each of its states,
// headless, a fixed frame time, drawing every frame, for lists of the lengths given (default
// 10 and 100000), drawing half the list (or `--count K` options at every length). One line a state:
// OPTIONS STATE FRAMES UPDATE_MS DRAW_MS (medians) P50_MS P99_MS MAX_MS (whole frames); the
// creation line gives the milliseconds from loading the scene to the end of its first frame. The
// start and skip taps run inside the first frame of the state after them. Then the page is opened
// afresh
// `--taps` times (default 20) for a start and a skip each: OPTIONS start-tap and skip-tap
// P50_MS P99_MS MAX_MS give the taps' own time, start-frame and skip-frame the frames that
// hold them; with two lengths or more, the last lines give each tap's median over the first
// length's.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "FrameStats.h"
#include "PageRig.h"
#include "engine/Button.h"
#include "game/minigames/lottery/Game02View.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Taps {
  std::vector<double> start, skip, startFrame, skipFrame;
};

std::vector<std::string> g_hidden;

void WriteList(const std::string& folder, int n) {
  std::ofstream out(folder + "/Unlimited.json");
  out << R"({"Items":[)";
  for (int i = 0; i < n; ++i)
    out << (i ? "," : "") << R"({"Key":"清單","Data":"選項)" << i + 1 << R"("})";
  out << "]}";
  std::ofstream(folder + "/preferences.json") << R"({"FirstPlayAPPKey":0})";
}

void Click(CustomButton* button) {
  if (button) static_cast<engine::Button*>(button)->OnClick();
}

// One run on a list of n options in a fresh data folder.
int Run(int n, int k, int frames, int repeats, Taps& taps) {
  bench::PageRig::Setup setup;
  setup.data = [n](const std::string& folder) { WriteList(folder, n); };
  bench::PageRig rig("lottery-bench", setup);
  if (!rig.Ok()) return 1;
  using Page = Game::Game02View;
  const std::string at = std::to_string(n) + " ";
  auto always = [] { return true; };
  auto measure = [&](const std::string& state, int count) {
    rig.Measure(at + state, always, count);
  };
  const std::string count = std::to_string(k > 0 ? std::min(k, n - 1) : std::max(1, n / 2));

  // The pictures are decoded once by an earlier visit, as in the app.
  rig.World().LoadSceneNow("Game02");
  for (int i = 0; i < 3; ++i) rig.Frame();
  rig.World().LoadSceneNow("Game02");
  auto start = Clock::now();
  rig.Frame();
  std::printf("%d creation %.3f\n", n,
              std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  Page* page = rig.Page<Page>();
  if (!page || page->Options().size() != static_cast<size_t>(n)) {
    std::fprintf(stderr, "lottery_page_bench: the lottery page did not open on %d options\n", n);
    return 1;
  }
  for (int i = 0; i < 4; ++i) rig.Frame();
  measure("welcome", frames);
  for (const std::string& name : g_hidden)
    if (engine::Node* node = page->GetNode().Find(name)) {
      node->SetActive(false);
      measure("welcome-without-" + name, frames);
      node->SetActive(true);
    }
  page->Input()->SetText(count);
  rig.Tap([page] { Click(page->StartButton()); });
  measure("churn", 18);   // 0.6 s
  measure("shoot", 24);   // 0.8 s
  measure("ball", 18);    // the ball grows
  measure("bubble", 60);  // the host names it
  rig.Tap([page] { Click(page->SkipButton()); });
  measure("result", frames);

  // The taps again, each on a page opened afresh, so that every start is a first one.
  for (int r = 0; r < repeats; ++r) {
    rig.World().LoadSceneNow("Game02");
    for (int i = 0; i < 5; ++i) rig.Frame();
    page = rig.Page<Page>();
    if (!page) return 1;
    page->Input()->SetText(count);
    rig.Tap([page] { Click(page->StartButton()); });
    rig.Frame();
    taps.start.push_back(rig.LastTapMs());
    taps.startFrame.push_back(rig.LastFrameMs());
    if (!page->Drawing()) {
      std::fprintf(stderr, "lottery_page_bench: the start tap drew nothing on %d options\n", n);
      return 1;
    }
    for (int i = 0; i < 10; ++i) rig.Frame();
    rig.Tap([page] { Click(page->SkipButton()); });
    rig.Frame();
    taps.skip.push_back(rig.LastTapMs());
    taps.skipFrame.push_back(rig.LastFrameMs());
    for (int i = 0; i < 3; ++i) rig.Frame();
  }
  std::printf("%d start-tap %s\n", n, bench::Spread(taps.start).c_str());
  std::printf("%d skip-tap %s\n", n, bench::Spread(taps.skip).c_str());
  std::printf("%d start-frame %s\n", n, bench::Spread(taps.startFrame).c_str());
  std::printf("%d skip-frame %s\n", n, bench::Spread(taps.skipFrame).c_str());
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 60;
  int repeats = 20;
  int k = 0;
  std::vector<int> lengths;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--frames" && i + 1 < argc)
      frames = std::max(1, std::atoi(argv[++i]));
    else if (a == "--taps" && i + 1 < argc)
      repeats = std::max(1, std::atoi(argv[++i]));
    else if (a == "--count" && i + 1 < argc)
      k = std::max(1, std::atoi(argv[++i]));
    else if (a == "--hide" && i + 1 < argc)
      g_hidden.push_back(argv[++i]);
    else
      lengths.push_back(std::max(2, std::atoi(argv[i])));
  }
  if (lengths.empty()) lengths = {10, 100000};
  int status = 0;
  std::vector<Taps> taps(lengths.size());
  for (size_t i = 0; i < lengths.size(); ++i)
    status |= Run(lengths[i], k, frames, repeats, taps[i]);
  if (status == 0)
    for (size_t i = 1; i < lengths.size(); ++i)
      std::printf("%d/%d start-tap %.2fx skip-tap %.2fx start-frame %.2fx skip-frame %.2fx\n",
                  lengths[i], lengths[0],
                  bench::Median(taps[i].start) / bench::Median(taps[0].start),
                  bench::Median(taps[i].skip) / bench::Median(taps[0].skip),
                  bench::Median(taps[i].startFrame) / bench::Median(taps[0].startFrame),
                  bench::Median(taps[i].skipFrame) / bench::Median(taps[0].skipFrame));
  return status;
}
