#pragma once

#include "engine/Node.h"
#include "engine/Ref.h"

namespace engine::tween {

// The node a tween acts on, held weakly: Get() is null once the node is destroyed.
class NodeTarget {
 public:
  NodeTarget() = default;
  explicit NodeTarget(Node& node) : ref_(node.Handle()) {}
  Node* Get() const {
    Node* n = ref_.Get();
    return n && !n->IsDestroyed() ? n : nullptr;
  }
  bool Alive() const { return Get() != nullptr; }
  const Ref<Node>& GetRef() const { return ref_; }

 private:
  Ref<Node> ref_;
};

// A component a tween acts on (a graphic, an image), held weakly with its node.
template <typename T>
class ComponentTarget {
 public:
  ComponentTarget() = default;
  explicit ComponentTarget(T& component)
      : node_(component.GetNode()), ref_(component.template Handle<T>()) {}
  T* Get() const { return node_.Alive() ? ref_.Get() : nullptr; }
  bool Alive() const { return Get() != nullptr; }
  const Ref<T>& GetRef() const { return ref_; }
  Node* GetNode() const { return node_.Get(); }

 private:
  NodeTarget node_;
  Ref<T> ref_;
};

}  // namespace engine::tween
