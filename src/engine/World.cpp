/*
 * Drives a tree of nodes and their components through building, frames and destruction. A scene
 * builder adds nodes inside a build; when the outermost build closes, AwakenTree wakes the active
 * ones and queues their starts, which Frame runs before updates, hooks and drawing, leaving
 * destroys and a scene change for last. Flags on each component record which callbacks it has had.
 * Callbacks can change the tree, so the walks that call them go over copies of the lists, whose
 * shared pointers also keep the entries alive.
 */
#include "engine/World.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace engine {

World::World() = default;

World::~World() {
  // Tear down while every node is whole so OnDestroy sees its tree.
  inTeardown_ = true;
  auto roots = roots_;
  for (auto& r : roots)
    if (!r->destroyed_) DestroyNow(*r);
  // DestroyNow skips Detach during teardown, so the list is still full here.
  roots_.clear();
}

// Up to 64 moves are kept for patching the draw list, a node moved twice counting twice; the 65th
// drops them all and asks for a whole rebuild. Once a rebuild is due, further moves are not
// recorded.
void World::MarkDrawChanged(Node& node, bool self) {
  ++sceneVersion_;
  if (self) {
    MarkStructureChanged();
  } else if (!structureChanged_) {
    // Many moves between two hit tests: cheaper to build the list whole.
    if (moved_.size() >= kMostMovesKept)
      MarkStructureChanged();
    else
      moved_.push_back(&node);
  }
  for (Node* n = self ? &node : node.Parent(); n; n = n->Parent()) n->MarkExtentStale();
}

std::vector<Node*> World::RootNodes() const {
  std::vector<Node*> out;
  for (const auto& r : roots_) out.push_back(r.get());
  return out;
}

void World::AddRoot(std::shared_ptr<Node> node) {
  MarkSceneChanged();
  node->parent_ = nullptr;
  roots_.push_back(std::move(node));
}

// Returns the owning pointer, because erasing the entry may drop the last other reference to the
// node. Empty when the node is in neither its parent's list nor the roots.
std::shared_ptr<Node> World::Detach(Node& node) {
  MarkSceneChanged();
  auto& list = node.parent_ ? node.parent_->children_ : roots_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == &node) {
      auto keep = *it;
      list.erase(it);
      node.parent_ = nullptr;
      return keep;
    }
  }
  return {};
}

void World::BeginBuild() {
  ++buildDepth_;
}

// An inner build that ends awakens nothing, not even its own root; the argument of the outermost
// call decides which trees wake.
void World::EndBuild(Node* builtRoot) {
  if (buildDepth_ > 0) --buildDepth_;
  if (buildDepth_ > 0) return;
  if (builtRoot) {
    if (!builtRoot->destroyed_) AwakenTree(*builtRoot);
  } else {
    auto roots = roots_;
    for (auto& r : roots)
      if (!r->destroyed_) AwakenTree(*r);
  }
}

void World::RegisterComponent(Component& c) {
  components_.push_back(c.weak_from_this());
  updaters_.push_back(c.weak_from_this());
}

// The queued flag keeps a component from being entered twice when it is disabled and enabled again
// before its start.
void World::QueueStart(Component& c) {
  if (c.started_ || c.startQueued_) return;
  c.startQueued_ = true;
  startQueue_.push_back(c.weak_from_this());
}

// Awake and OnEnable, depth-first over the active part of a tree, for components that have
// not had them yet.
void World::AwakenTree(Node& node) {
  if (!node.ActiveInHierarchy() || node.destroyPending_) return;
  auto comps = node.components_;
  for (auto& c : comps) {
    if (c->destroyed_) continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      c->Awake();
    }
    // Checked after Awake, which may itself have disabled or destroyed the component or
    // deactivated the node.
    if (c->enabled_ && !c->enabledState_ && !c->destroyed_ && node.ActiveInHierarchy()) {
      c->enabledState_ = true;
      c->OnEnable();
      QueueStart(*c);
    }
  }
  // A callback may move a child elsewhere; the parent test then skips it in this walk.
  auto children = node.children_;
  for (auto& child : children)
    if (child->parent_ == &node) AwakenTree(*child);
}

void World::EnableTree(Node& node) {
  AwakenTree(node);
}

// The flag is cleared before OnDisable, so a nested call does not disable the component a second
// time. Inactive nodes are walked too, but only components that had OnEnable are told.
void World::DisableTree(Node& node) {
  auto comps = node.components_;
  for (auto& c : comps) {
    if (c->enabledState_) {
      c->enabledState_ = false;
      c->OnDisable();
    }
  }
  auto children = node.children_;
  for (auto& child : children) DisableTree(*child);
}

// Works in order: disable, OnDestroy, mark destroyed, detach. The marking is a second pass so that
// OnDestroy still finds nodes not yet flagged as destroyed, while the pending flag already keeps
// AwakenTree out of them.
void World::DestroyNow(Node& node) {
  if (node.destroyed_) return;
  MarkSceneChanged();
  componentsDestroyed_ = true;
  // Detach removes the tree's own reference, so this one keeps the node valid until the end.
  auto keep = node.shared_from_this();
  DisableTree(node);
  // OnDestroy over the whole tree while it is still whole.
  node.VisitDepthFirst([](Node& n) {
    n.destroyPending_ = true;
    auto comps = n.components_;
    for (auto& c : comps) {
      if (c->awoken_ && !c->destroyed_) c->OnDestroy();
    }
  });
  node.VisitDepthFirst([](Node& n) {
    n.destroyed_ = true;
    for (auto& c : n.components_) c->destroyed_ = true;
  });
  if (!inTeardown_) Detach(node);
}

void World::DestroyImmediate(Node* node) {
  if (node) DestroyNow(*node);
}

// For "A/B/C" the root must be named "A" and "B/C" is searched below it. When several roots share
// the name, a failed search goes on to the next.
Node* World::FindNode(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (const auto& r : roots_) {
    if (r->destroyed_ || r->name_ != first) continue;
    if (slash == std::string_view::npos) return r.get();
    if (Node* n = r->Find(path.substr(slash + 1))) return n;
  }
  return nullptr;
}

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
  scenes_[name] = std::move(builder);
}

bool World::HasScene(const std::string& name) const {
  return scenes_.count(name) > 0;
}

std::vector<std::string> World::SceneNames() const {
  std::vector<std::string> out;
  for (const auto& [name, _] : scenes_) out.push_back(name);
  return out;
}

void World::LoadScene(const std::string& name) {
  if (!pendingScene_.empty()) {
    Log::Warning("scene load of " + name + " ignored: " + pendingScene_ + " is already pending");
    return;
  }
  if (!HasScene(name)) {
    Log::Error("no scene named " + name);
    return;
  }
  pendingScene_ = name;
}

// An unknown name leaves the current scene standing, as the lookup comes before the unload. The
// new name is set before the builder runs, so the builder already sees it as active.
void World::LoadSceneNow(const std::string& name) {
  auto it = scenes_.find(name);
  if (it == scenes_.end()) {
    Log::Error("no scene named " + name);
    return;
  }
  UnloadScene();
  activeScene_ = name;
  // Copied, so the builder stays whole even if it registers its own name again.
  SceneBuilder builder = it->second;
  BeginBuild();
  builder(*this);
  EndBuild(nullptr);
  ++scenesBuilt_;
}

void World::UnloadScene() {
  auto roots = roots_;
  for (auto& r : roots)
    if (!r->persistent_ && !r->destroyed_) DestroyNow(*r);
}

int World::AddFrameHook(FramePhase phase, std::function<void()> fn) {
  int id = nextHookId_++;
  hooks_.push_back({id, phase, std::move(fn)});
  return id;
}

// Only empties the function; erasing here would shift the entries under a running RunHooks, which
// sweeps out empty hooks after its loop.
void World::RemoveFrameHook(int id) {
  for (auto& h : hooks_)
    if (h.id == id) h.fn = nullptr;
}

void World::RunHooks(FramePhase phase) {
  // Goes by index with the size read anew each turn, so a hook added for the phase now running
  // still runs in this pass.
  for (size_t i = 0; i < hooks_.size(); ++i) {
    if (hooks_[i].phase != phase || !hooks_[i].fn) continue;
    auto fn = hooks_[i].fn;  // a hook may add hooks
    fn();
  }
  std::erase_if(hooks_, [](const Hook& h) { return !h.fn; });
}

void World::RunStarts() {
  // A Start may enable further components; the outer loop starts those too, before this frame's
  // updates.
  while (!startQueue_.empty()) {
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (auto& w : queue) {
      auto c = w.lock();
      if (!c) continue;
      // Cleared even when the start is skipped, so a component disabled meanwhile can be queued
      // again once enabled.
      c->startQueued_ = false;
      if (c->started_ || c->destroyed_ || !c->enabledState_) continue;
      c->started_ = true;
      c->Start();
    }
  }
}

void World::RunUpdates() {
  // The count is fixed first: components registered during an update wait for the next frame.
  // Dropping entries also waits until after the loop, to keep the indexes steady.
  size_t n = updaters_.size();
  bool drop = false;
  for (size_t i = 0; i < n; ++i) {
    auto c = updaters_[i].lock();
    if (!c || c->destroyed_ || c->noUpdate_) {
      drop = true;
      continue;
    }
    if (!c->started_ || !c->enabledState_ || c->node_->destroyPending_) continue;
    c->Update();
    drop = drop || c->noUpdate_;
  }
  if (drop)
    std::erase_if(updaters_, [](const std::weak_ptr<Component>& w) {
      auto c = w.lock();
      return !c || c->destroyed_ || c->noUpdate_;
    });
  // Components gone for good leave the search list too.
  if (componentsDestroyed_) {
    componentsDestroyed_ = false;
    std::erase_if(components_, [](const std::weak_ptr<Component>& w) {
      auto c = w.lock();
      return !c || c->destroyed_;
    });
  }
}

void World::ProcessDestroys() {
  // OnDestroy may queue more nodes, so this repeats until the queue stays empty.
  while (!destroyQueue_.empty()) {
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& w : queue)
      if (auto n = w.lock())
        if (!n->destroyed_) DestroyNow(*n);
  }
}

void World::ProcessSceneLoad() {
  if (pendingScene_.empty()) return;
  // The name is still pending while these hooks run, so a LoadScene from one is ignored. It is
  // cleared before the build, so a request made by the builder is kept for the next pass.
  RunHooks(FramePhase::SceneLoad);
  std::string name = std::move(pendingScene_);
  pendingScene_.clear();
  LoadSceneNow(name);
}

void World::FlushPending() {
  ProcessDestroys();
  ProcessSceneLoad();
}

void World::Frame(double realElapsed, const std::function<void()>& draw) {
  Time& t = time_;
  float raw = fixedDt_ > 0 ? fixedDt_ : static_cast<float>(realElapsed);
  // With a maximum of 0.1, a frame of 0.5 seconds advances unscaled time by 0.1 but
  // realtimeSinceStartup by the full 0.5.
  t.unscaledDeltaTime = std::min(raw, t.maximumDeltaTime);
  t.deltaTime = t.unscaledDeltaTime * t.timeScale;
  t.time += t.deltaTime;
  t.unscaledTime += t.unscaledDeltaTime;
  t.realtimeSinceStartup += realElapsed;
  ++t.frameCount;

  RunHooks(FramePhase::Input);
  RunStarts();
  RunUpdates();
  RunHooks(FramePhase::LateUpdate);
  RunHooks(FramePhase::Network);
  RunHooks(FramePhase::Layout);
  if (draw) draw();
  // Only this frame's drawing uploads ahead: undrawn headless frames must not hold pictures.
  uploads_.clear();
  RunHooks(FramePhase::EndOfFrame);
  ProcessDestroys();
  ProcessSceneLoad();
}

void World::Step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) {
    float saved = fixedDt_;
    // A fixed step already set wins over dt.
    if (fixedDt_ <= 0) fixedDt_ = dt;
    Frame(dt);
    fixedDt_ = saved;
  }
}

}  // namespace engine
