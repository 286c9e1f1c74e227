/*
 * Implements the scene tree and the moments at which components are woken, enabled and disabled. A
 * parent owns its children through shared pointers, and the world holds the roots. Activating,
 * attaching or reparenting compares the state before and after, then runs the callbacks here or
 * through the world's tree functions; while the world is building, these are held back. Destroy
 * only flags the tree and queues it for the world.
 */
#include "engine/Node.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

RectTransform& Component::Transform() const {
  return node_->Transform();
}
World& Component::GetWorld() const {
  return node_->GetWorld();
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !destroyed_ && node_ && node_->ActiveInHierarchy();
}

// enabled_ is the wish, enabledState_ records that OnEnable has run, so the two callbacks stay
// paired. Before Awake only the wish is stored.
void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (node_) node_->world_->MarkDrawChanged(*node_, true);
  if (!awoken_ || destroyed_) return;
  if (enabled && !enabledState_ && node_->ActiveInHierarchy()) {
    // Set before the callback, so an OnEnable that disables its own component still gets its
    // OnDisable.
    enabledState_ = true;
    OnEnable();
    node_->world_->QueueStart(*this);
  } else if (!enabled && enabledState_) {
    enabledState_ = false;
    OnDisable();
  }
}

Node::Node(Key, World& world, std::string name)
    : transform_(*this), world_(&world), name_(std::move(name)) {}

Node::~Node() = default;

Node* Node::Create(World& world, std::string name, Node* parent) {
  // Destroy calls weak_from_this, which needs the node to be owned by a shared_ptr.
  auto node = std::make_shared<Node>(Key{}, world, std::move(name));
  Node* raw = node.get();
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(node));
    world.MarkDrawChanged(*parent, true);
  } else {
    world.AddRoot(std::move(node));
  }
  return raw;
}

bool Node::ActiveInHierarchy() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->activeSelf_) return false;
  return !destroyed_;
}

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Taken before the flag changes. Under an inactive parent both answers are false, so no
  // callbacks run.
  bool was = ActiveInHierarchy();
  activeSelf_ = active;
  world_->MarkDrawChanged(*this, true);
  CollectActiveChange(was);
}

void Node::CollectActiveChange(bool wasActive) {
  bool now = ActiveInHierarchy();
  if (now == wasActive || world_->Building() || destroyed_) return;
  if (now)
    world_->EnableTree(*this);
  else
    world_->DisableTree(*this);
}

void Node::Attach(Component* c) {
  c->node_ = this;
  if (c->IsCanvas()) {
    hasCanvas_ = true;
    world_->MarkSceneChanged();
  } else {
    world_->MarkDrawChanged(*this, true);
  }
  world_->RegisterComponent(*c);
  if (!world_->Building() && ActiveInHierarchy() && !destroyPending_) {
    c->awoken_ = true;
    c->Awake();
    // Awake may have disabled or destroyed the component, deactivated the node, or already caused
    // OnEnable through SetEnabled, so everything is tested again.
    if (c->enabled_ && !c->destroyed_ && ActiveInHierarchy() && !c->enabledState_) {
      c->enabledState_ = true;
      c->OnEnable();
      world_->QueueStart(*c);
    }
  }
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> out;
  out.reserve(children_.size());
  for (const auto& c : children_) out.push_back(c.get());
  return out;
}

DrawExtent& Node::Extent() {
  if (!extent_) extent_ = std::make_unique<DrawExtent>();
  return *extent_;
}

void Node::MarkExtentStale() {
  // A node without an extent needs no mark, and none is allocated for it.
  if (extent_) extent_->stale = true;
}

void Node::SetParent(Node* parent, bool keepWorldPosition) {
  if (parent == parent_ || parent == this) return;
  if (parent && parent->IsChildOf(this)) {
    Log::Error("SetParent: " + name_ + " cannot become a child of its own descendant");
    return;
  }
  // The world pose must be read while the old parent still applies.
  Vec3 worldPos = transform_.Position();
  Quat worldRot = transform_.Rotation();
  Vec3 lossy = transform_.LossyScale();
  bool was = ActiveInHierarchy();
  // This pointer keeps the node alive between leaving the old list and entering the new one.
  std::shared_ptr<Node> self = world_->Detach(*this);
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(self);
  } else {
    world_->AddRoot(self);
  }
  if (keepWorldPosition) {
    transform_.SetPosition(worldPos);
    transform_.SetRotation(worldRot);
    // World scale 2 under a parent of scale 4 becomes local scale 0.5. On an axis where the
    // parent's scale is 0, the world value is used as it is.
    Vec3 parentScale = parent ? parent->transform_.LossyScale() : Vec3{1, 1, 1};
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
    transform_.SetLocalScale({safeDiv(lossy.x, parentScale.x), safeDiv(lossy.y, parentScale.y),
                              safeDiv(lossy.z, parentScale.z)});
  }
  CollectActiveChange(was);
  // A node moved under a live tree from a detached build gets its first Awake now.
  if (!world_->Building() && ActiveInHierarchy()) world_->AwakenTree(*this);
}

int Node::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : world_->roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void Node::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : world_->roots_;
  int cur = SiblingIndex();
  if (cur < 0) return;
  if (parent_)
    world_->MarkDrawChanged(*parent_, true);
  else
    world_->MarkSceneChanged();
  auto self = list[static_cast<size_t>(cur)];
  list.erase(list.begin() + cur);
  // Clamped after the removal, so the index counts places among the other siblings: of three,
  // asking for 3 gives 2, the last place. SetAsLastSibling relies on this.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, self);
}

void Node::SetAsLastSibling() {
  SetSiblingIndex(static_cast<int>(parent_ ? parent_->children_.size() : world_->roots_.size()));
}

void Node::SetAsFirstSibling() {
  SetSiblingIndex(0);
}

// Each part of the path names a direct child of the node reached so far, and the first match in
// sibling order wins. Inactive nodes are found too. An empty path returns this node.
Node* Node::Find(std::string_view path) const {
  const Node* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Node* next = nullptr;
    for (const auto& c : cur->children_)
      if (!c->destroyed_ && c->name_ == part) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    path = path.substr(slash + 1);
  }
  return const_cast<Node*>(cur);
}

std::string Node::Path() const {
  std::string p = name_;
  for (const Node* n = parent_; n; n = n->parent_) p = n->name_ + "/" + p;
  return p;
}

bool Node::IsChildOf(const Node* ancestor) const {
  for (const Node* n = parent_; n; n = n->parent_)
    if (n == ancestor) return true;
  return false;
}

void Node::Destroy() {
  if (destroyPending_ || destroyed_) return;
  // The whole tree stops updating now; it goes at the end of the frame.
  VisitDepthFirst([](Node& n) { n.destroyPending_ = true; });
  // Only the top of the tree is queued, and weakly, so the queue does not keep it alive.
  world_->destroyQueue_.push_back(weak_from_this());
}

void Node::SetPersistent(bool persistent) {
  // Only setting the flag needs a root; clearing it works anywhere. IsPersistent reads the root's
  // flag for the whole tree.
  if (persistent && parent_) {
    Log::Warning("only a root node can be kept across scenes: " + name_);
    return;
  }
  persistent_ = persistent;
}

bool Node::IsPersistent() const {
  const Node* root = this;
  while (root->parent_) root = root->parent_;
  return root->persistent_;
}

void Node::VisitDepthFirst(const std::function<void(Node&)>& fn) {
  fn(*this);
  // The copy lets fn add, remove or move children during the walk and keeps the listed ones alive
  // until visited. It is made after fn has run on this node, so children added by that call are
  // visited as well.
  auto snapshot = children_;
  for (auto& c : snapshot) c->VisitDepthFirst(fn);
}

}  // namespace engine
