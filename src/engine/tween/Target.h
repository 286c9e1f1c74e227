#pragma once

#include "engine/Node.h"
#include "engine/Ref.h"

namespace engine::tween {

// The node a tween acts on, held weakly: Get() is null once the node is destroyed. The check
// reads the handle's count instead of locking it: tweens ask every frame, and nothing frees a
// node between the check and the use on the same thread.
class NodeTarget {
 public:
  NodeTarget() = default;
  explicit NodeTarget(Node& node) : ref_(node.Handle()), raw_(&node) {}
  Node* Get() const { return raw_ && !ref_.Expired() && !raw_->IsDestroyed() ? raw_ : nullptr; }
  bool Alive() const { return Get() != nullptr; }
  const Ref<Node>& GetRef() const { return ref_; }

 private:
  Ref<Node> ref_;
  Node* raw_ = nullptr;
};

// A component a tween acts on (a graphic, an image), held weakly with its node.
template <typename T>
class ComponentTarget {
 public:
  ComponentTarget() = default;
  explicit ComponentTarget(T& component)
      : node_(component.GetNode()), ref_(component.template Handle<T>()), raw_(&component) {}
  T* Get() const { return node_.Alive() && !ref_.Expired() ? raw_ : nullptr; }
  bool Alive() const { return Get() != nullptr; }
  const Ref<T>& GetRef() const { return ref_; }
  Node* GetNode() const { return node_.Get(); }

 private:
  NodeTarget node_;
  Ref<T> ref_;
  T* raw_ = nullptr;
};

}  // namespace engine::tween
