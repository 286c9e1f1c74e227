/*
 * Runs the list import and export from the command line on the app's real services, without a
 * window. The arguments are split first: the command's own are kept, the rest go to the engine's
 * parser. Then the engine starts, the registry is bound and built, and one of the two commands
 * works on the question bank. Which bank that is depends on a value in the data manager, so it is
 * set before each load. The registry is taken down before the engine goes out of scope.
 */
#include "app/ListCommand.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/AppSettings.h"
#include "app/CompositionRoot.h"
#include "app/Features.h"
#include "core/DataManager.h"
#include "core/SingletonManager.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Fonts.h"
#include "engine/Log.h"
#include "engine/Utf8.h"
#include "engine/World.h"
#include "model/IOManager.h"
#include "model/ListSettings.h"
#include "model/ListText.h"
#include "model/QuestionBank.h"

namespace app {

namespace {

// Without a bank given, an import goes to the default bank and an export searches both.
struct ListArguments {
  std::string importFile;
  std::string exportName;
  std::optional<EQuestionBank> bank;
  bool withWeights = false;       // the export as an "option,weight" CSV
  std::vector<std::string> rest;  // the app's own options, for its parser
};

// False when argv asks for neither command.
bool Parse(int argc, char** argv, ListArguments& args, std::string& error) {
  // --bank or --with-weights alone does not make a list command: Parse then returns false, error
  // or not, and the caller goes on as usual. Of several errors the first is kept.
  bool wanted = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--with-weights") {
      args.withWeights = true;
      continue;
    }
    if (a == "--import" || a == "--export" || a == "--bank") {
      wanted = wanted || a != "--bank";
      if (i + 1 >= argc) {
        if (error.empty()) error = a + " needs a value";
        continue;
      }
      std::string v = argv[++i];
      if (a == "--import") {
        args.importFile = v;
      } else if (a == "--export") {
        args.exportName = v;
      } else if (v == "default") {
        args.bank = EQuestionBank::DEFAULT;
      } else if (v == "unlimited") {
        args.bank = EQuestionBank::UNLIMITED;
      } else if (error.empty()) {
        error = "unknown --bank value: " + v + " (default or unlimited)";
      }
    } else {
      // Anything not known here is passed on in its order, so judging it is left to the engine's
      // parser.
      args.rest.push_back(a);
    }
  }
  if (!wanted) return false;
  if (error.empty() && !args.importFile.empty() && !args.exportName.empty())
    error = "--import and --export cannot be used together";
  if (error.empty() && args.withWeights && args.exportName.empty())
    error = "--with-weights goes with --export (an import reads weights from an option,weight CSV)";
  return true;
}

// Goes by the extension alone and folds only ASCII letters, so LUNCH.CSV counts as CSV whatever
// the locale.
bool IsCsv(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return ext == ".csv";
}

// The callers return this value directly, so each refusal prints its reason and ends with exit
// code 2.
int Refuse(const std::string& why) {
  std::fprintf(stderr, "dilly: %s\n", why.c_str());
  return 2;
}

const char* BankName(EQuestionBank bank) {
  return bank == EQuestionBank::UNLIMITED ? "unlimited" : "default";
}

// The file, its options, their number and the list name are all checked before the bank is loaded,
// so input refused for one of these leaves it untouched.
int Import(Model::QuestionBank& bank, Model::DataManager& info, Model::ListSettings* settings,
           const ListArguments& args) {
  const std::filesystem::path file(args.importFile);
  std::string why;
  std::optional<std::string> text = engine::ReadFile(file.string(), &why);
  if (!text) return Refuse("cannot read " + file.string() + (why.empty() ? "" : ": " + why));
  // The fonts the app would draw the list with: what none of them has is left out.
  engine::Fonts fonts;
  Model::ParsedOptions parsed = Model::ParseOptionsText(*text, IsCsv(file), &fonts);
  if (!parsed.error.empty()) return Refuse(file.string() + ": " + parsed.error);
  EQuestionBank which = args.bank.value_or(EQuestionBank::DEFAULT);
  const int limit = Model::QuestionBank::OptionLimit(which);
  if (static_cast<int>(parsed.options.size()) > limit)
    return Refuse(file.string() + ": " + std::to_string(parsed.options.size()) + " options, the " +
                  BankName(which) + " bank takes at most " + std::to_string(limit) +
                  " a list (--bank unlimited takes more)");
  // The list is named after the file: lunch.csv gives "lunch". A stem that is not valid UTF-8
  // becomes an empty name and is refused below.
  const std::string stem = file.stem().string();
  std::string name = engine::IsValidUtf8(stem)
                         ? Model::TrimListText(stem, Model::kMaxListTextLength, &fonts)
                         : std::string();
  if (name.empty()) return Refuse(file.string() + ": the file name gives no list name");

  // Has to come before the load, because the bank works on whichever bank this value names.
  info.SetInfo<EQuestionBank>(which);
  bank.LoadCustomQuestion();
  if (!bank.AddCustomList(name, parsed.options))
    return Refuse("every number of the list name \"" + name + "\" is in use");
  // The weights go into the settings in the same step as the list into the bank.
  Model::ListSetting setting;
  setting.weights = parsed.weights;
  if (!setting.Weighted()) setting.weights.clear();
  // Only a setting with something to keep needs the settings service, so a list without weights
  // can still be imported when the service is absent.
  if (!setting.Plain() && !settings)
    return Refuse("the list settings are not available; the weights cannot be kept");
  // A new list goes to the end of the bank: with three lists there before, it is number 3 of the
  // now four. The stored name is read from the back below for the same reason.
  const int list = bank.m_QuestionData()->Count() - 1;
  if (!bank.SaveListEdit(list, "", std::nullopt, &setting)) {
    // Not the input's fault: the data folder could not be written (the old file stays whole).
    std::fprintf(stderr, "dilly: the list could not be saved to %s\n", bank.GetFileName().c_str());
    return 1;
  }
  // What the list texts' rule left out, as the editor's fields would have.
  if (parsed.dropped > 0)
    std::fprintf(stderr,
                 "dilly: %d character(s) left out: control characters, and characters a list "
                 "does not take (emoji and symbols outside the basic plane, dingbats, "
                 "characters no installed font draws)\n",
                 parsed.dropped);
  if (parsed.leftOut > 0)
    std::fprintf(stderr, "dilly: %d line(s) left out: nothing of them was left\n", parsed.leftOut);
  if (parsed.cut > 0)
    std::fprintf(stderr,
                 "dilly: %d option(s) longer than %d characters were cut after the last whole "
                 "character that fits\n",
                 parsed.cut, Model::kMaxListTextLength);
  // The bank may number a name that is already taken, so the name asked for and the one stored are
  // both printed.
  const std::string& stored = bank.m_QuestionData()->m_ListListNamesView().back();
  std::printf("added the list \"%s\" (stored as \"%s\", %zu options%s) to the %s bank\n",
              name.c_str(), stored.c_str(), parsed.options.size(),
              setting.Weighted() ? ", with their weights" : "", BankName(which));
  return 0;
}

int Export(Model::QuestionBank& bank, Model::DataManager& info, Model::IOManager& io,
           Model::ListSettings* settings, const ListArguments& args) {
  // Without --bank the default bank is looked in first, then the unlimited one.
  std::vector<EQuestionBank> banks;
  if (args.bank) {
    banks.push_back(*args.bank);
  } else {
    banks = {EQuestionBank::DEFAULT, EQuestionBank::UNLIMITED};
  }
  // An unreadable bank does not end the search, since the other one may hold the list. The reasons
  // are collected here and printed only when no bank gave the list.
  std::string unreadable;
  for (EQuestionBank which : banks) {
    info.SetInfo<EQuestionBank>(which);
    // A bank that cannot be read is said, not taken for one without the list.
    const engine::PathState state = io.Inspect(bank.GetFileName());
    if (state.kind == engine::PathState::Kind::NotAFile ||
        state.kind == engine::PathState::Kind::Unreadable) {
      unreadable += std::string(unreadable.empty() ? "" : "; ") + "the " + BankName(which) +
                    " bank " + io.FullPath(bank.GetFileName()) + " cannot be read (" +
                    (state.kind == engine::PathState::Kind::NotAFile ? "it is " : "") + state.why +
                    ")";
      continue;
    }
    bank.LoadCustomQuestion();
    int list = bank.FindList(args.exportName);
    if (list < 0) continue;
    std::vector<std::string> options = bank.GetCustomListOptions(list);
    std::string text;
    if (args.withWeights) {
      // Settings are filed under the sheet and the stored list name, so the name is taken from the
      // bank by index and not from the argument.
      const std::string& stored =
          bank.m_QuestionData()->m_ListListNamesView()[static_cast<size_t>(list)];
      Model::ListSetting setting =
          settings ? settings->Of(bank.GetSheetName(), stored) : Model::ListSetting{};
      text = Model::OptionsToCsv(options, setting.weights);
    } else {
      text = Model::OptionsToText(options);
    }
    // Only the list itself goes to stdout, while messages go to stderr, so the output can be
    // redirected to a file as it is.
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
  }
  // Exit code 1 and not 2: the list may be in the bank that could not be read, so saying that it
  // does not exist would be wrong.
  if (!unreadable.empty()) {
    std::fprintf(stderr, "dilly: %s\n", unreadable.c_str());
    return 1;
  }
  return Refuse("no list named \"" + args.exportName + "\"");
}

}  // namespace

bool RunListCommand(int argc, char** argv, const std::string& exeDir, int& code) {
  ListArguments args;
  std::string error;
  if (!Parse(argc, argv, args, error)) return false;
  if (!error.empty()) {
    code = Refuse(error);
    return true;
  }
  // The app's own options (the data folder above all) are read by the app's parser.
  std::vector<char*> rest{argv[0]};
  // These pointers lead into the strings of args.rest, which must stay alive and unchanged until
  // the parser is done.
  for (std::string& a : args.rest) rest.push_back(a.data());
  engine::CommandLine cl = engine::CommandLine::Parse(static_cast<int>(rest.size()), rest.data());
  if (!cl.error.empty()) {
    code = Refuse(cl.error);
    return true;
  }
  // The parsed options do not tell a level the user gave from the default, so the arguments are
  // searched. Without one, only warnings and worse are logged, which keeps start-up messages such
  // as the chosen language out of the way.
  bool logLevelGiven = false;
  for (const std::string& a : args.rest) logLevelGiven = logLevelGiven || a == "--log-level";
  engine::EngineOptions options = cl.options;
  // Set after parsing, so these win over whatever the command line asked for.
  options.headless = true;
  // An export only reads: the data folder is not made, and nothing is written there.
  options.readOnlyData = !args.exportName.empty();
  options.mute = true;
  options.exeDir = exeDir;
  if (!logLevelGiven) options.logLevel = engine::LogLevel::Warning;
  engine::Engine engine(options);
  if (!engine.Init(error)) {
    std::fprintf(stderr, "dilly: %s\n", error.c_str());
    code = 1;
    return true;
  }
  engine::World& world = engine.GetWorld();
  RegisterFeatures(world, engine.GetAssets());
  // A bank made here for the first time gets its stock lists in the language the app would
  // start in.
  BindRegistry(world, nullptr, {}, AppSettings::Load(cl.options.configFile).language);
  // The first use builds the registry, so it has to follow BindRegistry.
  SingletonManager& reg = SingletonManager::Instance();
  Model::QuestionBank* bank = reg.QuestionBank();
  Model::DataManager* info = reg.DataManager();
  Model::IOManager* io = reg.IOManager();
  // The list settings are not required here: without them an export has no weights to print, and
  // an import refuses only a list that needs them.
  if (!bank || !info || !io) {
    std::fprintf(stderr, "dilly: the question bank is not available\n");
    code = 1;
  } else {
    // Parse has already refused both commands together, so an empty import file means an export.
    code = args.importFile.empty() ? Export(*bank, *info, *io, reg.ListSettings(), args)
                                   : Import(*bank, *info, reg.ListSettings(), args);
  }
  // Runs after a failed command too: the scene goes first, then the registry, both while the
  // engine and its world still exist.
  world.UnloadScene();
  SingletonManager::Reset();
  return true;
}

}  // namespace app
