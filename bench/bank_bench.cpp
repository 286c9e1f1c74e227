// Saving and loading the unlimited question bank at a size far beyond everyday use:
// 100,000 options in 1,000 lists, next to the raw I/O of the same bytes: reading them into
// memory never touched before, and writing them plainly (write, fsync, rename) beside the
// app's own atomic writer (a fresh temporary name and the folder synced too).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <simdjson.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/ResourceManager.h"
#include "core/ResourcePack.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "model/IOManager.h"
#include "model/JsonHelper.h"
#include "model/QuestionBank.h"
#include "model/StringManager.h"

namespace {

namespace fs = std::filesystem;

// Times the bank's save and load as a whole, then the disk part and the JSON part separately, so
// the cost can be split between them. All the benchmarks share one bank, built at first use
// together with its file, Unlimited.json. Saving writes the same content again and loading puts
// the same lists back, so the later benchmarks still find the full bank in memory and on disk.
constexpr int kLists = 1000;
constexpr int kOptionsPerList = 100;

// Owns the folder and the objects a bank needs. The order of the members matters: later ones are
// built on references or pointers to earlier ones, and destruction runs in reverse, so the bank
// goes first and the world and assets outlive it.
struct BigBank {
  fs::path dir;
  engine::Assets assets{DILLY_TEST_ASSETS};
  engine::World world;
  Model::ResourceManager resources{&assets};
  std::unique_ptr<Model::IOManager> io;
  std::unique_ptr<Model::StringManager> strings;
  std::unique_ptr<Model::DataManager> data;
  std::unique_ptr<Model::QuestionBank> bank;

  BigBank() {
    engine::Log::SetLevel(engine::LogLevel::Warning);
    std::random_device rd;
    // The random suffix keeps two runs at the same time out of each other's folder.
    dir = fs::temp_directory_path() / ("dilly-bank-bench-" + std::to_string(rd()));
    fs::create_directories(dir);
    io = std::make_unique<Model::IOManager>(dir.string());
    strings = std::make_unique<Model::StringManager>(*io, &resources);
    // The language callback keeps this raw pointer. It stays valid because strings is declared
    // before data and so is destroyed after it.
    Model::StringManager* table = strings.get();
    data = std::make_unique<Model::DataManager>(
        world, [table](ELanguage language) { table->SetLanguagePack(language); }, nullptr);
    data->SetInfo<EQuestionBank>(EQuestionBank::UNLIMITED);
    bank = std::make_unique<Model::QuestionBank>(*io, *strings, *data, &resources);
    // Starts from an empty bank, so the lists added below are the only ones and the count can be
    // checked against kLists.
    bank->SetQuestionsClass(R"({"Items":[]})");
    for (int l = 0; l < kLists; ++l) {
      std::vector<std::string> options;
      options.reserve(kOptionsPerList);
      for (int o = 0; o < kOptionsPerList; ++o)
        options.push_back("第" + std::to_string(l) + "組選項 " + std::to_string(o) + " 🍜");
      // Only 50 different names are used, so 20 lists share each one: lists 0, 50, 100 and so on
      // up to 950 have the same name. They must still count as separate lists.
      bank->AddCustomList("抽獎清單" + std::to_string(l % 50), std::move(options));
    }
    // Puts the file on disk. FileBytes() throws without it, and the read and parse benchmarks take
    // their bytes from it.
    bank->SaveCustomQuestionEditor();
  }
  ~BigBank() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  double FileBytes() const { return static_cast<double>(fs::file_size(dir / "Unlimited.json")); }
};

// The bank is built on the first call and destroyed at exit, which removes its folder. Callers
// fetch it before their timed loop, so building it is not measured.
BigBank& Bank() {
  static BigBank bank;
  return bank;
}

void BM_SaveUnlimitedBank(benchmark::State& state) {
  BigBank& b = Bank();
  for (auto _ : state) benchmark::DoNotOptimize(b.bank->SaveCustomQuestionEditor());
  // Read after the loop, so this is the size of the file as the last save left it.
  state.counters["file_bytes"] = b.FileBytes();
}
BENCHMARK(BM_SaveUnlimitedBank)->Unit(benchmark::kMillisecond);

void BM_LoadUnlimitedBank(benchmark::State& state) {
  BigBank& b = Bank();
  for (auto _ : state) {
    // The bank loaded last time goes first, untimed: a load starts without one.
    state.PauseTiming();
    b.bank->SetQuestionsClass(R"({"Items":[]})");
    state.ResumeTiming();
    b.bank->LoadCustomQuestion();
    benchmark::DoNotOptimize(b.bank->m_QuestionData());
  }
  // Checked once, after the loop, so it judges the last load. Lists merged by their shared names
  // would give 50 here instead of 1,000.
  if (b.bank->m_QuestionData()->Count() != kLists)
    state.SkipWithError("the bank did not load whole");
  state.counters["file_bytes"] = b.FileBytes();
}
BENCHMARK(BM_LoadUnlimitedBank)->Unit(benchmark::kMillisecond);

// The file's bytes into memory never touched before (mapped afresh each time, as a first
// read of a run finds it), nothing else.
void BM_ReadBankBytes(benchmark::State& state) {
  BigBank& b = Bank();
  const std::string path = (b.dir / "Unlimited.json").string();
  for (auto _ : state) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    ::fstat(fd, &st);
    const size_t size = static_cast<size_t>(st.st_size);
    void* mem = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mem == MAP_FAILED) {
      ::close(fd);
      state.SkipWithError("no memory");
      break;
    }
    char* bytes = static_cast<char*>(mem);
    size_t done = 0;
    while (done < size) {
      ssize_t n = ::read(fd, bytes + done, size - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    ::close(fd);
    benchmark::DoNotOptimize(bytes);
    ::munmap(mem, size);
  }
  state.counters["file_bytes"] = b.FileBytes();
}
BENCHMARK(BM_ReadBankBytes)->Unit(benchmark::kMillisecond);

// The same bytes written plainly: one file, fsync, renamed over a sibling.
void BM_WriteBankBytesPlain(benchmark::State& state) {
  BigBank& b = Bank();
  const std::string text = *b.io->ReadAllStringFromFile("Unlimited.json");
  const std::string tmp = (b.dir / "Raw.json.tmp").string();
  const std::string path = (b.dir / "Raw.json").string();
  for (auto _ : state) {
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    size_t done = 0;
    while (done < text.size()) {
      ssize_t n = ::write(fd, text.data() + done, text.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    ::fsync(fd);
    ::close(fd);
    benchmark::DoNotOptimize(::rename(tmp.c_str(), path.c_str()));
  }
  state.counters["file_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_WriteBankBytesPlain)->Unit(benchmark::kMillisecond);

// The same bytes through the app's atomic writer (engine::WriteFileAtomic).
void BM_WriteBankBytes(benchmark::State& state) {
  BigBank& b = Bank();
  // Read once, outside the timing. The result is dereferenced unchecked, so the file has to exist
  // by now, which Bank() sees to.
  const std::string text = *b.io->ReadAllStringFromFile("Unlimited.json");
  const std::string path = (b.dir / "Raw.json").string();
  // Writes to a file of its own, so Unlimited.json stays as the bank saved it; the copy goes when
  // the folder is removed.
  for (auto _ : state) benchmark::DoNotOptimize(engine::WriteFileAtomic(path, text));
  state.counters["file_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_WriteBankBytes)->Unit(benchmark::kMillisecond);

// The two halves of a load and a save without the disk.
void BM_ParseBankText(benchmark::State& state) {
  BigBank& b = Bank();
  const std::string text = *b.io->ReadAllStringFromFile("Unlimited.json");
  for (auto _ : state) benchmark::DoNotOptimize(Model::JsonHelper::Parse<SheetRow>(text));
}
BENCHMARK(BM_ParseBankText)->Unit(benchmark::kMillisecond);

// Straight into lists, as a load reads the file (the text's copy is untimed).
void BM_ParseBankLists(benchmark::State& state) {
  BigBank& b = Bank();
  const std::string text = *b.io->ReadAllStringFromFile("Unlimited.json");
  for (auto _ : state) {
    state.PauseTiming();
    std::string copy = text;
    state.ResumeTiming();
    benchmark::DoNotOptimize(Model::JsonHelper::ParseLists(std::move(copy)));
  }
}
BENCHMARK(BM_ParseBankLists)->Unit(benchmark::kMillisecond);

// The same lists read with simdjson's On-Demand parser at its leanest, beside the app's
// reader (also On-Demand, BM_ParseBankLists): one parser kept across runs (its buffers made
// once), only the two members read, no checks beyond the parser's own, options kept in the
// text when they have no escapes. What the app's rules (a fresh parser a load, every value
// checked, entries dropped by name) cost on top of the parser itself.
void BM_ParseBankListsOnDemand(benchmark::State& state) {
  BigBank& b = Bank();
  const std::string text = *b.io->ReadAllStringFromFile("Unlimited.json");
  simdjson::ondemand::parser parser;
  size_t options = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto source = std::make_shared<std::string>(text);
    source->reserve(source->size() + simdjson::SIMDJSON_PADDING);
    state.ResumeTiming();
    Model::QuestionsClass lists;
    {
      Model::QuestionsClass::RowAppender append(lists, source);
      auto doc = parser.iterate(source->data(), source->size(), source->capacity());
      for (auto entry : doc["Items"].get_array()) {
        std::string_view key, data;
        for (auto field : entry.get_object()) {
          std::string_view name = field.unescaped_key();
          simdjson::ondemand::value value = field.value();
          std::string_view raw = value.raw_json_token();
          std::string_view decoded = value.get_string();
          while (!raw.empty() && raw.back() != '"') raw.remove_suffix(1);
          std::string_view inside = raw.size() >= 2 ? raw.substr(1, raw.size() - 2) : raw;
          std::string_view kept = inside.find('\\') == std::string_view::npos ? inside : decoded;
          (name == "Key" ? key : data) = kept;
        }
        append.Append(key, data);
      }
      append.Finish();
    }
    benchmark::DoNotOptimize(lists);
    state.PauseTiming();
    options = 0;
    for (int i = 0; i < lists.Count(); ++i) options += lists.GetListOptions(i).size();
    state.ResumeTiming();
  }
  if (options != static_cast<size_t>(kLists) * kOptionsPerList)
    state.SkipWithError("the lists did not come out whole");
}
BENCHMARK(BM_ParseBankListsOnDemand)->Unit(benchmark::kMillisecond);

void BM_EncodeBankText(benchmark::State& state) {
  BigBank& b = Bank();
  // The lists are turned into rows before the loop, so only the encoding to JSON is timed.
  const auto rows = b.bank->m_QuestionData()->AllListOptionsClassToArrSheetRow();
  for (auto _ : state) benchmark::DoNotOptimize(Model::JsonHelper::ToJson(rows));
}
BENCHMARK(BM_EncodeBankText)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
