#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/IUpdate.h"
#include "engine/Node.h"

// The one frame dispatcher: calls every plain function, then every timed function with the
// frame's elapsed time; countdowns run as timed functions of pooled timers.
class UpdateManager : public engine::Component, public IUpdate {
 public:
  using DRemoveUpdateFunction = std::function<void(const DUpdateFunctionfloat&)>;

  class CountDownTimer : public std::enable_shared_from_this<CountDownTimer> {
   public:
    float m_fTimeCount = 0;
    float m_fTime = 0;
    DUpdateFunction m_DUpdateFunctions;
    DRemoveUpdateFunction m_DRemoveUpdateFunction;
    bool m_bRelease() const { return release_; }
    void InitCountDownTimer(float delay, DUpdateFunction f);
    void UpdateTimeCount(float elapsed);
    DUpdateFunctionfloat AsTimedFunction() {
      return DUpdateFunctionfloat::Bind(this, &CountDownTimer::UpdateTimeCount);
    }

   private:
    bool release_ = false;
  };

  // A new object "UpdateManager" under parent carrying a new dispatcher.
  static UpdateManager* GetInstance(engine::Node& parent);

  void AddUpdateFunction(DUpdateFunction f) override;
  void AddUpdateFunction(DUpdateFunctionfloat f) override;
  void RemoveUpdateFunction(const DUpdateFunction& f) override;
  void RemoveUpdateFunction(const DUpdateFunctionfloat& f) override;
  void AddCountDownTimeFunction(DUpdateFunction f, float delay) override;
  std::shared_ptr<CountDownTimer> GetCountDownTimer();

  // One pass of both lists (the engine calls it once a frame through Update).
  void Dispatch(float elapsed);

  const std::vector<std::shared_ptr<CountDownTimer>>& m_ListCountDownTimers() const {
    return timers_;
  }
  size_t PlainCount() const { return plain_.entries.size(); }
  size_t TimedCount() const { return timed_.entries.size(); }

 protected:
  void Update() override;

 private:
  // A list walked by index that stays correct when entries are added or removed mid-walk.
  template <typename D>
  struct WalkList {
    std::vector<D> entries;
    long cursor = -1;  // index being called during a walk, -1 outside
    void Remove(const D& f) {
      for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i] == f) {
          RemoveAt(i);
          return;
        }
    }
    void RemoveAt(size_t i) {
      entries.erase(entries.begin() + static_cast<long>(i));
      if (cursor >= 0 && static_cast<long>(i) <= cursor) --cursor;
    }
  };
  WalkList<DUpdateFunction> plain_;
  WalkList<DUpdateFunctionfloat> timed_;
  std::vector<std::shared_ptr<CountDownTimer>> timers_;
};
