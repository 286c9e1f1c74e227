#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/Node.h"

// A callback as a pair (target, operation). Two delegates are equal when both are the
// same, so a delegate built anew for the same object and operation equals one registered
// earlier. The target is held weakly: once it is gone the delegate reports it and is never
// called.
template <typename... Args>
class Delegate {
 public:
  Delegate() = default;

  // A member function of a component (or anything held by shared_ptr).
  template <typename T>
  static Delegate Bind(T* target, void (T::*method)(Args...)) {
    Delegate d;
    if (!target) return d;
    std::shared_ptr<void> owner = OwnerOf(target);
    d.target_ = owner;
    d.targetId_ = static_cast<const void*>(target);
    d.hasTarget_ = true;
    d.SetOp(method);
    d.fn_ = [target, method](Args... args) { (target->*method)(args...); };
    return d;
  }

  // A free function: its identity is the function.
  static Delegate Static(void (*fn)(Args...)) {
    Delegate d;
    d.SetOp(fn);
    d.fn_ = fn;
    return d;
  }

  // Any callable, identified by (target, key); target may be null for no target.
  static Delegate Make(std::shared_ptr<void> target, const void* key,
                       std::function<void(Args...)> fn) {
    Delegate d;
    d.hasTarget_ = target != nullptr;
    d.targetId_ = target.get();
    d.target_ = target;
    d.SetOp(key);
    d.fn_ = std::move(fn);
    return d;
  }
  // A callable with no identity of its own beyond this copy.
  static Delegate Lambda(std::function<void(Args...)> fn) {
    Delegate d;
    d.fn_ = std::move(fn);
    auto tag = std::make_shared<char>(0);
    d.unique_ = tag;
    d.SetOp(static_cast<const void*>(tag.get()));
    return d;
  }

  explicit operator bool() const { return static_cast<bool>(fn_); }
  bool TargetAlive() const { return !hasTarget_ || !target_.expired(); }
  // Calls when there is a live target; false when nothing was called.
  bool Invoke(Args... args) const {
    if (!fn_ || !TargetAlive()) return false;
    auto keep = target_.lock();  // the target stays whole during the call
    fn_(args...);
    return true;
  }
  void operator()(Args... args) const { Invoke(args...); }

  bool operator==(const Delegate& o) const {
    return hasTarget_ == o.hasTarget_ && targetId_ == o.targetId_ && opSize_ == o.opSize_ &&
           std::memcmp(op_, o.op_, opSize_) == 0 &&
           static_cast<bool>(fn_) == static_cast<bool>(o.fn_);
  }

 private:
  template <typename T>
  static std::shared_ptr<void> OwnerOf(T* target) {
    if constexpr (std::is_base_of_v<engine::Component, T>) {
      return std::static_pointer_cast<void>(
          static_cast<engine::Component*>(target)->shared_from_this());
    } else if constexpr (requires { target->shared_from_this(); }) {
      return std::static_pointer_cast<void>(target->shared_from_this());
    } else {
      static_assert(sizeof(T) == 0,
                    "a delegate target must be a component or enable_shared_from_this");
      return {};
    }
  }
  template <typename Op>
  void SetOp(const Op& op) {
    static_assert(sizeof(Op) <= sizeof(op_));
    std::memset(op_, 0, sizeof(op_));
    std::memcpy(op_, &op, sizeof(Op));
    opSize_ = sizeof(Op);
  }

  std::function<void(Args...)> fn_;
  std::weak_ptr<void> target_;
  const void* targetId_ = nullptr;
  bool hasTarget_ = false;
  unsigned char op_[32] = {};
  size_t opSize_ = 0;
  std::shared_ptr<void> unique_;
};

using DUpdateFunction = Delegate<>;
using DUpdateFunctionfloat = Delegate<float>;
using DFunction = Delegate<>;
