#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Node;
class World;
class HttpRequest;

// What a routine step waits for before the routine goes on. Every wait but EndOfFrame ends at
// the earliest in the next frame, after every Update (routines resume in the LateUpdate phase).
class Wait {
 public:
  enum class Kind { None, Stop, Seconds, NextFrame, EndOfFrame, Request, Until };

  // No wait: the next step runs at once (after the last step the routine ends).
  Wait() = default;
  // Ends the routine here, skipping the steps left.
  static Wait Stop() { return Wait(Kind::Stop); }
  // Scaled time, as World::GetTime().time counts it.
  static Wait Seconds(float seconds);
  static Wait NextFrame() { return Wait(Kind::NextFrame); }
  // After this frame has been drawn (the EndOfFrame phase).
  static Wait EndOfFrame() { return Wait(Kind::EndOfFrame); }
  // Until the request is done (its callback has run by then). A none request is done.
  static Wait Request(std::shared_ptr<HttpRequest> request);
  // Until the condition holds, checked once a frame.
  static Wait Until(std::function<bool()> condition);

  Kind GetKind() const { return kind_; }
  float SecondsToWait() const { return seconds_; }
  const std::shared_ptr<HttpRequest>& GetRequest() const { return request_; }
  const std::function<bool()>& Condition() const { return condition_; }

 private:
  explicit Wait(Kind kind) : kind_(kind) {}
  Kind kind_ = Kind::None;
  float seconds_ = 0;
  std::shared_ptr<HttpRequest> request_;
  std::function<bool()> condition_;
};

// Handed to a running step. The node is alive while the step runs; do not keep the reference.
class RoutineContext {
 public:
  RoutineContext(Node& node, int step, int pass) : node_(node), step_(step), pass_(pass) {}
  Node& GetNode() const { return node_; }
  World& GetWorld() const;
  // Index of the running step.
  int Step() const { return step_; }
  // How many times this step ran before (0 the first time).
  int Pass() const { return pass_; }
  // Run this step again after its wait instead of going on: a loop.
  void Repeat() { repeat_ = true; }
  bool Repeating() const { return repeat_; }

 private:
  Node& node_;
  int step_;
  int pass_;
  bool repeat_ = false;
};

// One step of a routine: a callable taking a RoutineContext& or nothing, returning a Wait or
// nothing (no wait).
class RoutineStep {
 public:
  template <typename F>
  requires(!std::same_as<std::remove_cvref_t<F>, RoutineStep> &&
           (std::invocable<std::decay_t<F>&, RoutineContext&> || std::invocable<std::decay_t<F>&>))
      RoutineStep(F&& f)
      : fn_(Wrap(std::forward<F>(f))) {}

  Wait Run(RoutineContext& context) const { return fn_(context); }

 private:
  template <typename F>
  static std::function<Wait(RoutineContext&)> Wrap(F&& f) {
    using Fn = std::decay_t<F>;
    if constexpr (std::invocable<Fn&, RoutineContext&>) {
      using R = std::invoke_result_t<Fn&, RoutineContext&>;
      static_assert(std::is_void_v<R> || std::convertible_to<R, Wait>,
                    "a routine step returns a Wait or nothing");
      return [g = Fn(std::forward<F>(f))](RoutineContext& c) mutable -> Wait {
        if constexpr (std::is_void_v<R>) {
          g(c);
          return Wait();
        } else {
          return g(c);
        }
      };
    } else {
      using R = std::invoke_result_t<Fn&>;
      static_assert(std::is_void_v<R> || std::convertible_to<R, Wait>,
                    "a routine step returns a Wait or nothing");
      return [g = Fn(std::forward<F>(f))](RoutineContext&) mutable -> Wait {
        if constexpr (std::is_void_v<R>) {
          g();
          return Wait();
        } else {
          return g();
        }
      };
    }
  }

  std::function<Wait(RoutineContext&)> fn_;
};

struct RoutineState;

// Tells whether a routine still runs; stopping it is safe at any time, from its own steps too.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
  bool Running() const;
  void Stop();

 private:
  std::weak_ptr<RoutineState> state_;
};

// Starts a routine owned by the node: the first step runs now, each later step once the wait
// returned by the one before it is over. The routine ends after its last step, on Wait::Stop(),
// when stopped, and when its node is destroyed or deactivated (it does not come back when the
// node is shown again). None of its steps runs once its node is marked for destruction.
// Refused (logged, empty handle) on an inactive or doomed node.
RoutineHandle StartRoutine(Node& node, std::vector<RoutineStep> steps);
void StopRoutine(RoutineHandle& handle);
void StopAllRoutines(Node& node);

}  // namespace engine
