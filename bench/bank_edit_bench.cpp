// Editing and drawing from big banks: adding one list to a bank of 50 or 5,000 lists (each
// iteration adds one and takes it away again), and shuffling 100,000 options at once against
// a thousand shuffles of 100.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/PublicFunction.h"
#include "engine/Log.h"
#include "model/QuestionsClass.h"

namespace {

// Visible names shared by a hundred lists each, as the numbers allow.
std::string NameOf(int i) {
  return "晚餐清單 " + std::to_string(i / 100);
}

void BM_AddList(benchmark::State& state) {
  engine::Log::SetLevel(engine::LogLevel::Warning);
  const int lists = static_cast<int>(state.range(0));
  Model::QuestionsClass bank({}, false);
  for (int i = 0; i < lists - 1; ++i) bank.AddListOption(NameOf(i), {"牛肉麵", "壽司 🍣"});
  const std::string name = NameOf(lists - 1);
  for (auto _ : state) {
    bank.AddListOption(name, {"牛肉麵", "壽司 🍣"});
    benchmark::DoNotOptimize(bank.Count());
    bank.RemoveList(bank.Count() - 1);
  }
}
BENCHMARK(BM_AddList)->Arg(50)->Arg(5000)->Unit(benchmark::kMicrosecond);

// One shuffle of `length` options, repeated so every run shuffles 100,000 places in all.
void BM_Shuffle(benchmark::State& state) {
  const int length = static_cast<int>(state.range(0));
  const int repeats = 100000 / length;
  for (auto _ : state)
    for (int r = 0; r < repeats; ++r)
      benchmark::DoNotOptimize(Model::PublicFunction::GetRandomListOrder(length));
}
BENCHMARK(BM_Shuffle)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
