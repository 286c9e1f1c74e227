#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Visit.h"
#include "model/ResultHistory.h"

namespace Model {

class IOManager;

// How one list plays: whether a drawn option sits out until every option had its turn, how
// many times each option counts, and the round under way. Options are told apart by their
// place in the list.
struct ListSetting {
  static constexpr int kMinWeight = DrawPlan::kLeastWeight;
  static constexpr int kMaxWeight = DrawPlan::kMostWeight;

  bool noRepeat = false;
  // One per option (1..10); an option past the end counts once.
  std::vector<int> weights;
  // The list indices drawn since the round began.
  std::vector<int> round;

  bool operator==(const ListSetting&) const = default;

  int WeightOf(int option) const;
  bool Weighted() const;
  // Nothing set: the list plays as one without settings, and the file keeps no entry for it.
  bool Plain() const { return !noRepeat && !Weighted() && round.empty(); }
  // The setting for the options of an edit: each new option's place in the list before it
  // (-1 for an option added), so a moved option takes its weight and turn along and a
  // removed one leaves the round.
  ListSetting Remapped(const std::vector<int>& fromBefore) const;
  // How a play of a list of optionCount options draws under this setting: the options left
  // in the round (all without no-repeats) and their weights.
  DrawPlan Plan(int optionCount) const;
};

// The settings of every list, per bank and stored list name, in a file of their own beside
// the banks (the banks' files never change for them). The file is written whole and
// atomically, keeping its earlier versions; a damaged one is kept aside and the newest whole
// version read instead, else the lists play without settings. A removed list's setting waits
// with it, as its results do.
class ListSettings {
 public:
  static constexpr const char* kFileName = "ListSettings.json";
  static constexpr int kKeptVersions = 5;

  explicit ListSettings(IOManager& io);
  ~ListSettings();
  ListSettings(const ListSettings&) = delete;
  ListSettings& operator=(const ListSettings&) = delete;

  // Told (on the frame loop's thread) when a write failed; what is in memory stays and goes
  // with the next write.
  void SetFailureListener(std::function<void()> listener) { onFailure_ = std::move(listener); }

  // The list's setting; a plain one when it has none.
  ListSetting Of(const std::string& bank, const std::string& list);
  // Replaces the list's setting and writes the file. False (logged) when it could not be
  // written at once (with a writer the failure goes to the listener).
  bool Set(const std::string& bank, const std::string& list, ListSetting setting);
  // A play of a no-repeat list drew these list indices: the round moves on (see AfterDraw).
  bool Drawn(const std::string& bank, const std::string& list, int optionCount,
             const std::vector<int>& drawn);

  using Key = std::pair<std::string, std::string>;  // bank, stored list name
  using Lists = std::map<Key, ListSetting>;
  using RemovedKey = ResultHistory::RemovedKey;
  using Aside = std::map<RemovedKey, ListSetting>;
  struct State {
    Lists lists;
    Aside aside;
  };

  // The same changes in memory only, for a step that writes several files together
  // (QuestionBank): each says whether something changed.
  State Memory();
  void SetMemory(State state);
  void Reload();
  std::string Text();
  bool Put(const std::string& bank, const std::string& list, ListSetting setting);
  bool Move(const std::string& bank, const std::string& from, const std::string& to);
  bool PutAside(const RemovedKey& removed);
  bool BringBack(const RemovedKey& removed, const std::string& restoredAs);
  // Forgets every setting set aside but those of kept (all banks).
  bool ForgetAsideBut(const std::vector<RemovedKey>& kept);

  static std::string ToJson(const Lists& lists, const Aside& aside = {});
  // None for a text that is not a whole settings file (why in *why).
  static std::optional<Lists> FromJson(const std::string& text, std::string* why = nullptr,
                                       Aside* aside = nullptr);

 private:
  State& Loaded();
  bool Write();

  IOManager& io_;
  std::optional<State> state_;
  std::function<void()> onFailure_;
  // Lets a done that comes after the settings are gone tell it was.
  std::shared_ptr<ListSettings*> self_;
};

}  // namespace Model
