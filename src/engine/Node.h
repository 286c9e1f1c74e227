#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/RectTransform.h"
#include "engine/Ref.h"

namespace engine {

class World;
class Node;
struct DrawExtent;

// A behaviour attached to a node. Life cycle: Awake and OnEnable once the tree it belongs to
// is complete and active, Start before its first Update, Update each frame while active and
// enabled, OnDisable when it stops being active, OnDestroy when its node is destroyed.
class Component : public std::enable_shared_from_this<Component> {
 public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Node& GetNode() const { return *node_; }
  bool HasNode() const { return node_ != nullptr; }
  RectTransform& Transform() const;
  World& GetWorld() const;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  bool IsAwake() const { return awoken_; }
  bool IsStarted() const { return started_; }

  template <typename T>
  T* GetComponent() const;

  template <typename T>
  Ref<T> Handle() {
    return Ref<T>(std::static_pointer_cast<T>(shared_from_this()));
  }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // Not overridden: the world stops asking after the first call.
  virtual void Update() { noUpdate_ = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Canvases change how their node is laid out; the node keeps a flag for speed.
  virtual bool IsCanvas() const { return false; }

 private:
  friend class Node;
  friend class World;
  Node* node_ = nullptr;
  bool enabled_ = true;
  bool noUpdate_ = false;
  bool awoken_ = false;
  bool enabledState_ = false;  // OnEnable ran and OnDisable has not
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;
};

class Node : public std::enable_shared_from_this<Node> {
 public:
  // Makes a node under parent (or as a root of the world when parent is null).
  // The parent, or the world for a root, owns it.
  static Node* Create(World& world, std::string name, Node* parent = nullptr);

  // Only Create makes nodes; the key lets it allocate a node with its handle's count in one block.
  class Key {
    friend class Node;
    Key() = default;
  };
  Node(Key, World& world, std::string name);
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  World& GetWorld() const { return *world_; }
  RectTransform& Transform() { return transform_; }
  const RectTransform& Transform() const { return transform_; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  Node* Parent() const { return parent_; }
  void SetParent(Node* parent, bool keepWorldPosition = true);
  size_t ChildCount() const { return children_.size(); }
  Node* Child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  std::vector<Node*> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // "a/b/c": a descendant found by names, one level per part.
  Node* Find(std::string_view path) const;
  // Names from the root down, joined by '/'.
  std::string Path() const;
  bool IsChildOf(const Node* ancestor) const;
  bool HasCanvas() const { return hasCanvas_; }

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args);
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  // First in depth-first order, this node included; active nodes only unless asked.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;
  const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

  // Deferred to the end of the frame.
  void Destroy();
  bool IsDestroyed() const { return destroyed_; }
  bool IsDestroyPending() const { return destroyPending_ || destroyed_; }
  // Survives scene loads (roots only; the node is moved to the root list).
  void SetPersistent(bool persistent);
  bool IsPersistent() const;

  Ref<Node> Handle() { return Ref<Node>(shared_from_this()); }

  // The drawing extent the visible list keeps for this subtree (see CollectVisibleGraphics).
  DrawExtent& Extent();
  bool HasExtent() const { return extent_ != nullptr; }
  void MarkExtentStale();

 private:
  friend class World;
  friend class Component;
  friend class RectTransform;
  void Attach(Component* c);
  void CollectActiveChange(bool wasActive);
  void VisitDepthFirst(const std::function<void(Node&)>& fn);

  // What a moving element touches every frame comes first, next to the handle's count, so a
  // frame of many tweens reads few cache lines per node.
  bool activeSelf_ = true;
  bool persistent_ = false;
  bool destroyPending_ = false;
  bool destroyed_ = false;
  bool hasCanvas_ = false;
  Node* parent_ = nullptr;
  RectTransform transform_;
  World* world_;
  std::string name_;
  std::vector<std::shared_ptr<Node>> children_;
  std::vector<std::shared_ptr<Component>> components_;
  std::unique_ptr<DrawExtent> extent_;
};

// ---- templates ----

template <typename T>
T* Component::GetComponent() const {
  return node_->GetComponent<T>();
}

template <typename T, typename... Args>
T* Node::AddComponent(Args&&... args) {
  auto c = std::make_shared<T>(std::forward<Args>(args)...);
  T* raw = c.get();
  components_.push_back(c);
  Attach(raw);
  return raw;
}

template <typename T>
T* Node::GetComponent() const {
  for (const auto& c : components_)
    if (!c->destroyed_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <typename T>
std::vector<T*> Node::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (!c->destroyed_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <typename T>
T* Node::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !ActiveInHierarchy()) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (const auto& child : children_) {
    if (!includeInactive && !child->activeSelf_) continue;
    if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> Node::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !ActiveInHierarchy()) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (const auto& child : children_) {
    if (!includeInactive && !child->activeSelf_) continue;
    for (T* t : child->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  }
  return out;
}

template <typename T>
T* Node::GetComponentInParent() const {
  for (const Node* n = this; n; n = n->parent_)
    if (T* t = n->GetComponent<T>()) return t;
  return nullptr;
}

}  // namespace engine
