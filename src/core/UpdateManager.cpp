/*
 * Runs the registered functions once per Update and lets them add or remove entries while the
 * lists are being walked. A countdown is a pooled timer whose UpdateTimeCount sits in the timed
 * list: it sums the elapsed time, calls its function once the delay is passed, then takes itself
 * off the list and becomes free for reuse.
 */
#include "core/UpdateManager.h"

#include "engine/Log.h"
#include "engine/World.h"

void UpdateManager::CountDownTimer::InitCountDownTimer(float delay, DUpdateFunction f) {
  // Clearing the flag claims the timer; until then GetCountDownTimer could hand out the same
  // released one again.
  release_ = false;
  m_fTimeCount = 0;
  m_fTime = delay;
  m_DUpdateFunctions = std::move(f);
}

void UpdateManager::CountDownTimer::UpdateTimeCount(float elapsed) {
  // Whoever scheduled it may be gone (a page that closed): drop it without a call.
  if (!m_DUpdateFunctions.TargetAlive()) {
    engine::Log::Debug("countdown dropped: its target is gone");
    if (m_DRemoveUpdateFunction) m_DRemoveUpdateFunction(AsTimedFunction());
    release_ = true;
    return;
  }
  m_fTimeCount += elapsed;
  // The comparison is strict: with a delay of 1 and steps of 0.5 the count goes 0.5, 1.0, 1.5 and
  // fires on the third step.
  if (m_fTimeCount > m_fTime) {
    // Holds the timer through the calls below, even if they let go of its other owners.
    auto keep = shared_from_this();
    m_DUpdateFunctions.Invoke();
    if (m_DRemoveUpdateFunction) m_DRemoveUpdateFunction(AsTimedFunction());
    // Set only after the call, so a countdown scheduled from inside it gets another timer and does
    // not overwrite this one.
    release_ = true;
  }
}

UpdateManager* UpdateManager::GetInstance(engine::Node& parent) {
  engine::Node* node = engine::Node::Create(parent.GetWorld(), "UpdateManager", &parent);
  return node->AddComponent<UpdateManager>();
}

void UpdateManager::AddUpdateFunction(DUpdateFunction f) {
  plain_.entries.push_back(std::move(f));
}
void UpdateManager::AddUpdateFunction(DUpdateFunctionfloat f) {
  timed_.entries.push_back(std::move(f));
}
void UpdateManager::RemoveUpdateFunction(const DUpdateFunction& f) {
  plain_.Remove(f);
}
void UpdateManager::RemoveUpdateFunction(const DUpdateFunctionfloat& f) {
  timed_.Remove(f);
}

std::shared_ptr<UpdateManager::CountDownTimer> UpdateManager::GetCountDownTimer() {
  for (auto it = timers_.rbegin(); it != timers_.rend(); ++it)
    if ((*it)->m_bRelease()) return *it;
  auto timer = std::make_shared<CountDownTimer>();
  // Weak, because the manager owns the timers and a strong pointer back would keep both alive for
  // good.
  std::weak_ptr<UpdateManager> self = std::static_pointer_cast<UpdateManager>(shared_from_this());
  timer->m_DRemoveUpdateFunction = [self](const DUpdateFunctionfloat& f) {
    if (auto s = self.lock()) s->RemoveUpdateFunction(f);
  };
  timers_.push_back(timer);
  return timer;
}

void UpdateManager::AddCountDownTimeFunction(DUpdateFunction f, float delay) {
  auto timer = GetCountDownTimer();
  timer->InitCountDownTimer(delay, std::move(f));
  AddUpdateFunction(timer->AsTimedFunction());
}

void UpdateManager::Dispatch(float elapsed) {
  // The size is read again each round, so a function added during the walk still runs in this
  // pass.
  for (plain_.cursor = 0; plain_.cursor < static_cast<long>(plain_.entries.size());
       ++plain_.cursor) {
    auto& entry = plain_.entries[static_cast<size_t>(plain_.cursor)];
    if (!entry) continue;
    if (!entry.TargetAlive()) {
      // RemoveAt also steps the cursor back: removing entry 2 sets it to 1, and the loop's
      // increment returns it to 2, where the next entry now sits.
      plain_.RemoveAt(static_cast<size_t>(plain_.cursor));
      continue;
    }
    DUpdateFunction f = entry;  // the list may change during the call
    f.Invoke();
  }
  plain_.cursor = -1;
  // A countdown started by a plain function is already in this list, so the current frame's time
  // counts towards it.
  for (timed_.cursor = 0; timed_.cursor < static_cast<long>(timed_.entries.size());
       ++timed_.cursor) {
    auto& entry = timed_.entries[static_cast<size_t>(timed_.cursor)];
    if (!entry) continue;
    if (!entry.TargetAlive()) {
      timed_.RemoveAt(static_cast<size_t>(timed_.cursor));
      continue;
    }
    DUpdateFunctionfloat f = entry;
    f.Invoke(elapsed);
  }
  timed_.cursor = -1;
}

void UpdateManager::Update() {
  Dispatch(GetWorld().GetTime().deltaTime);
}
