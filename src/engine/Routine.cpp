/*
 * Advances routines, lists of steps owned by a node, and resumes them from two hooks in every
 * frame. StartRoutine finds or adds a host component on the node and hands it a shared state,
 * whose steps run at once until one returns a wait. From then on the hooks call Resume, which
 * tests a wait with Ready and continues through Advance when it is over. The running flag in the
 * shared state is the common stop signal, and handles reach that state through a weak pointer.
 */
#include "engine/Routine.h"

#include <algorithm>

#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"

namespace engine {

struct RoutineState {
  explicit RoutineState(std::vector<RoutineStep> s) : steps(std::move(s)) {}
  std::vector<RoutineStep> steps;
  size_t index = 0;
  int pass = 0;
  bool running = true;
  Wait wait;
  // Baselines recorded when a step returns its wait: Ready wants a frame later than waitFrame,
  // measures Seconds from waitTime, and holds EndOfFrame until endPasses_ reaches minEndPass.
  long waitFrame = 0;
  float waitTime = 0;
  long minEndPass = 0;
};

namespace {

// A step that never waits would hang the frame.
constexpr int kStepsWithoutWait = 10000;

enum class Phase { Late, End };

// Runs the routines of one node from the frame's LateUpdate and EndOfFrame phases. Added to
// the node on its first routine; its hooks hold it weakly, so they never reach a dead node.
class RoutineHost : public Component {
 public:
  ~RoutineHost() override { RemoveHooks(); }

  // StartRoutine calls this each time, so the early return keeps a second routine from registering
  // the hooks twice. The setup cannot move to the constructor, where weak_from_this would still be
  // empty.
  void Begin(World& world, Node& node) {
    if (world_) return;
    world_ = &world;
    node_ = node.Handle();
    std::weak_ptr<Component> weak = weak_from_this();
    auto resume = [weak](Phase phase) {
      if (auto self = weak.lock()) static_cast<RoutineHost&>(*self).Resume(phase);
    };
    lateHook_ = world.AddFrameHook(FramePhase::LateUpdate, [resume] { resume(Phase::Late); });
    endHook_ = world.AddFrameHook(FramePhase::EndOfFrame, [resume] { resume(Phase::End); });
  }

  void Add(const std::shared_ptr<RoutineState>& state) {
    // Listed before its first steps run, so a StopAll made by one of them reaches this routine
    // too. If it ends within Advance, a later Resume erases it.
    routines_.push_back(state);
    Advance(state);
  }

  void StopAll() {
    // Clearing the list is not enough: Resume's snapshot and a running Advance hold their own
    // pointers and look at this flag.
    for (auto& r : routines_) r->running = false;
    routines_.clear();
  }

 protected:
  void OnDisable() override { StopAll(); }
  void OnDestroy() override {
    StopAll();
    RemoveHooks();
  }

 private:
  // The node, when its routines may run.
  Node* Usable() {
    Node* n = node_.Get();
    if (!n || n->IsDestroyPending()) return nullptr;
    if (!n->ActiveInHierarchy()) {
      // Hidden while the host was not yet enabled, so OnDisable did not come.
      StopAll();
      return nullptr;
    }
    return n;
  }

  void Resume(Phase phase) {
    if (phase == Phase::End) ++endPasses_;
    if (!Usable()) return;
    // Steps may start or stop routines and so change routines_ during the loop; iterating over a
    // copy keeps the iterators valid.
    auto snapshot = routines_;
    for (auto& r : snapshot) {
      if (!r->running) continue;
      // Asked again for each routine, because a step of the previous one may have destroyed or
      // hidden the node.
      if (!Usable()) break;
      if (Ready(*r, phase)) Advance(r);
    }
    std::erase_if(routines_, [](const auto& r) { return !r->running; });
  }

  bool Ready(const RoutineState& r, Phase phase) const {
    const Time& t = world_->GetTime();
    if (r.wait.GetKind() == Wait::Kind::EndOfFrame)
      return phase == Phase::End && endPasses_ >= r.minEndPass;
    // The strict comparison makes even Seconds(0) returned in frame 10 wait for frame 11.
    if (phase != Phase::Late || t.frameCount <= r.waitFrame) return false;
    switch (r.wait.GetKind()) {
      case Wait::Kind::Seconds:
        return t.time - r.waitTime >= r.wait.SecondsToWait();
      case Wait::Kind::Request:
        // A null request counts as done, and so does an empty condition below, which would throw
        // if called.
        return !r.wait.GetRequest() || r.wait.GetRequest()->IsDone();
      case Wait::Kind::Until:
        return !r.wait.Condition() || r.wait.Condition()();
      // NextFrame ends here: the frame check above was its whole condition.
      default:
        return true;
    }
  }

  // Runs steps until one waits, the routine ends or its node can no longer run it.
  void Advance(std::shared_ptr<RoutineState> r) {
    // The pointer is taken by value, so the state survives a step that clears routines_.
    for (int budget = kStepsWithoutWait; r->running; --budget) {
      Node* node = Usable();
      if (!node) return;
      if (r->index >= r->steps.size()) {
        r->running = false;
        return;
      }
      // Tested after the end-of-list check, so a routine of exactly 10000 steps without a wait
      // still ends normally.
      if (budget == 0) {
        Log::Error("a routine on " + node->Path() + " ran " + ToText(kStepsWithoutWait) +
                   " steps without waiting; stopped");
        r->running = false;
        return;
      }
      RoutineContext context(*node, static_cast<int>(r->index), r->pass);
      Wait wait = r->steps[r->index].Run(context);
      if (!r->running) return;  // stopped from inside the step
      // The position moves before the wait is stored, so resuming just runs whatever index points
      // to. A step that calls Repeat twice sees passes 0, 1 and 2.
      if (context.Repeating()) {
        ++r->pass;
      } else {
        ++r->index;
        r->pass = 0;
      }
      if (wait.GetKind() == Wait::Kind::Stop) {
        r->running = false;
        return;
      }
      if (wait.GetKind() == Wait::Kind::None) continue;
      r->waitFrame = world_->GetTime().frameCount;
      r->waitTime = world_->GetTime().time;
      // With endPasses_ at 5 this stores 6. A step run before the host's end pass resumes in that
      // same frame; one run inside the pass, already counted, resumes a frame later.
      r->minEndPass = endPasses_ + 1;
      r->wait = std::move(wait);
      return;
    }
  }

  // A null world_ means no hooks are registered, so OnDestroy followed by the destructor removes
  // them once.
  void RemoveHooks() {
    if (!world_) return;
    world_->RemoveFrameHook(lateHook_);
    world_->RemoveFrameHook(endHook_);
    world_ = nullptr;
  }

  World* world_ = nullptr;
  Ref<Node> node_;
  int lateHook_ = 0;
  int endHook_ = 0;
  long endPasses_ = 0;
  std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace

Wait Wait::Seconds(float seconds) {
  Wait w(Kind::Seconds);
  w.seconds_ = seconds;
  return w;
}

Wait Wait::Request(std::shared_ptr<HttpRequest> request) {
  Wait w(Kind::Request);
  w.request_ = std::move(request);
  return w;
}

Wait Wait::Until(std::function<bool()> condition) {
  Wait w(Kind::Until);
  w.condition_ = std::move(condition);
  return w;
}

World& RoutineContext::GetWorld() const {
  return node_.GetWorld();
}

bool RoutineHandle::Running() const {
  auto s = state_.lock();
  return s && s->running;
}

void RoutineHandle::Stop() {
  // Just clears the flag; the host drops the state in a later Resume.
  if (auto s = state_.lock()) s->running = false;
}

RoutineHandle StartRoutine(Node& node, std::vector<RoutineStep> steps) {
  if (node.IsDestroyPending() || !node.ActiveInHierarchy()) {
    Log::Warning("cannot start a routine on the inactive node " + node.Path());
    return {};
  }
  auto* host = node.GetComponent<RoutineHost>();
  if (!host) host = node.AddComponent<RoutineHost>();
  // The first step may destroy the node; keep the host while it runs.
  auto keep = host->shared_from_this();
  host->Begin(node.GetWorld(), node);
  auto state = std::make_shared<RoutineState>(std::move(steps));
  host->Add(state);
  // The steps before the first wait have already run, so this handle may belong to a routine that
  // has ended.
  return RoutineHandle(state);
}

void StopRoutine(RoutineHandle& handle) {
  handle.Stop();
}

void StopAllRoutines(Node& node) {
  if (auto* host = node.GetComponent<RoutineHost>()) host->StopAll();
}

}  // namespace engine
