// The result history at the moment a result is announced, with an empty history, one list and
// twenty lists each at its cap of 200 results (a lottery's large draw keeps 100 results):
// what the frame pays (the change made and its journal line handed to the writer thread), and
// the whole work done at once without a writer (the line added and synced, the journal folded
// into the file every 256 lines). And reading the file back, as the first chooser of a run
// does.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/FileWriter.h"
#include "engine/Log.h"
#include "model/IOManager.h"
#include "model/ResultHistory.h"

namespace {

using Model::ResultHistory;

// A data folder of the run's own, gone with it.
struct Folder {
  std::string path;
  Folder() {
    std::string name = (std::filesystem::temp_directory_path() / "dilly-history-XXXXXX").string();
    if (mkdtemp(name.data())) path = name;
  }
  ~Folder() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

// A history file of `lists` full lists with `results` results an entry.
void Fill(Model::IOManager& io, int lists, int results) {
  ResultHistory::Lists all;
  std::vector<std::string> drawn;
  for (int r = 0; r < results; ++r) drawn.push_back("珍珠奶茶 " + std::to_string(r));
  for (int l = 0; l < lists; ++l)
    for (int e = 0; e < ResultHistory::kMaxEntries; ++e)
      all[{"DefaultQuestion", "清單" + std::to_string(l) + "00"}].push_back(
          {1798800000 + e, "DART", drawn});
  io.WriteAllStringToFile(ResultHistory::FILE_NAME, ResultHistory::ToJson(all));
}

void Record(benchmark::State& state, engine::FileWriter* writer) {
  engine::Log::SetLevel(engine::LogLevel::Warning);
  Folder dir;
  Model::IOManager io(dir.path, writer);
  const int results = static_cast<int>(state.range(1));
  if (state.range(0) > 0) Fill(io, static_cast<int>(state.range(0)), results);
  ResultHistory history(io);
  history.Last("DefaultQuestion", "清單000");  // read before, as the chooser does
  std::vector<std::string> drawn(static_cast<size_t>(results), "牛肉麵");
  std::int64_t t = 1798900000;
  for (auto _ : state) {
    benchmark::DoNotOptimize(history.Record("DefaultQuestion", "清單000", {++t, "DART", drawn}));
    if (writer) {
      // The writer keeps up between two results (seconds apart in a game); untimed.
      state.PauseTiming();
      writer->Flush();
      state.ResumeTiming();
    }
  }
}

void BM_RecordResultOnTheFrame(benchmark::State& state) {
  engine::FileWriter writer(engine::FileWriter::Mode::Thread);
  Record(state, &writer);
}

void BM_RecordResultWritten(benchmark::State& state) {
  Record(state, nullptr);
}

// A fixed count: each result's untimed wait for the writer is a disk sync, and the timed part
// is microseconds, so timing until the usual half second would take minutes.
BENCHMARK(BM_RecordResultOnTheFrame)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({20, 1})
    ->Args({20, ResultHistory::kMaxResults})
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordResultWritten)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({20, 1})
    ->Args({20, ResultHistory::kMaxResults})
    ->Unit(benchmark::kMillisecond);

void BM_ReadHistory(benchmark::State& state) {
  engine::Log::SetLevel(engine::LogLevel::Warning);
  Folder dir;
  Model::IOManager io(dir.path);
  Fill(io, static_cast<int>(state.range(0)), 1);
  for (auto _ : state) {
    ResultHistory history(io);
    benchmark::DoNotOptimize(history.Last("DefaultQuestion", "清單000"));
  }
}
BENCHMARK(BM_ReadHistory)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
