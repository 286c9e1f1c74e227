#pragma once

#include <memory>

namespace engine {

// A weak handle to a node or component: tells when its target is gone.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const std::shared_ptr<T>& p) : p_(p) {}
  template <typename U>
  Ref(const Ref<U>& other) : p_(other.Weak()) {}

  T* Get() const {
    auto s = p_.lock();
    return s ? s.get() : nullptr;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool Expired() const { return p_.expired(); }
  void Reset() { p_.reset(); }
  const std::weak_ptr<T>& Weak() const { return p_; }
  // Same target, even after it is gone.
  bool SameAs(const Ref& o) const { return !p_.owner_before(o.p_) && !o.p_.owner_before(p_); }
  bool operator==(const Ref& o) const { return SameAs(o); }

 private:
  std::weak_ptr<T> p_;
};

}  // namespace engine
