#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/Node.h"
#include "engine/Time.h"

namespace engine {

class Assets;
class Fonts;
class Input;
class Preferences;
struct Paths;

class Sprite;
struct DrawItem;

using SceneBuilder = std::function<void(World&)>;
using CaptureCallback = std::function<void(std::shared_ptr<Sprite>)>;

// Run-time settings of the app window and loop.
struct AppSettings {
  int targetFrameRate = 30;
  bool vSync = true;
  bool multiTouch = false;
};

// Extension points of the frame, in the order they run within it.
enum class FramePhase {
  Input,       // after events, before Start/Update
  LateUpdate,  // after every Update (waiting routines)
  Network,     // HTTP poll
  Layout,      // layout groups, before drawing
  EndOfFrame,  // after drawing, before deferred destroys
  SceneLoad,   // after the deferred destroys, just before a pending scene is built
};

// Everything that lives in one running app: nodes, scenes, time and the engine services.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // ---- services (owned elsewhere, usually by Engine) ----
  Assets* GetAssets() const { return assets_; }
  Fonts* GetFonts() const { return fonts_; }
  Input* GetInput() const { return input_; }
  Preferences* GetPreferences() const { return preferences_; }
  const Paths* GetPaths() const { return paths_; }
  void SetAssets(Assets* a) { assets_ = a; }
  void SetFonts(Fonts* f) { fonts_ = f; }
  void SetInput(Input* i) { input_ = i; }
  void SetPreferences(Preferences* p) { preferences_ = p; }
  void SetPaths(const Paths* p) { paths_ = p; }
  // Typed slots for services added by later layers (HTTP, audio, ...).
  template <typename T>
  void SetService(T* service) {
    services_[typeid(T).name()] = service;
  }
  template <typename T>
  T* GetService() const {
    auto it = services_.find(typeid(T).name());
    return it == services_.end() ? nullptr : static_cast<T*>(it->second);
  }

  // ---- nodes ----
  const std::vector<std::shared_ptr<Node>>& Roots() const { return roots_; }
  std::vector<Node*> RootNodes() const;
  // While a build is open, components get Awake/OnEnable only when the outermost build ends.
  void BeginBuild();
  void EndBuild(Node* builtRoot);  // builtRoot null: awaken every root
  bool Building() const { return buildDepth_ > 0; }
  template <typename T>
  T* FindFirstObjectOfType(bool includeInactive = false) const;
  Node* FindNode(std::string_view path) const;
  void DestroyImmediate(Node* node);

  // ---- scenes ----
  void RegisterScene(const std::string& name, SceneBuilder builder);
  bool HasScene(const std::string& name) const;
  // Takes effect at the end of the frame; the first request of a frame wins.
  void LoadScene(const std::string& name);
  // Builds a scene right now (start-up and tests).
  void LoadSceneNow(const std::string& name);
  // Destroys every root not kept across scenes, now (shutdown: pages go while the services
  // they talk to still exist).
  void UnloadScene();
  const std::string& ActiveSceneName() const { return activeScene_; }
  // Rises with every scene built, so the engine can tell a page it has not drawn yet.
  unsigned ScenesBuilt() const { return scenesBuilt_; }
  std::vector<std::string> SceneNames() const;

  // ---- the frame ----
  Time& GetTime() { return time_; }
  const Time& GetTime() const { return time_; }
  void SetFixedDeltaTime(float seconds) { fixedDt_ = seconds; }
  float FixedDeltaTime() const { return fixedDt_; }
  int AddFrameHook(FramePhase phase, std::function<void()> fn);
  void RemoveFrameHook(int id);
  // Runs one frame of the given real elapsed time. draw runs between Layout and EndOfFrame.
  void Frame(double realElapsed, const std::function<void()>& draw = {});
  // Runs frames with fixed steps (tests).
  void Step(int frames = 1, float dt = 1.0f / 30.0f);
  AppSettings& Settings() { return settings_; }
  // The next drawn frame is handed to the callback (in headless runs it makes that frame be
  // drawn).
  void RequestCapture(CaptureCallback callback) { captures_.push_back(std::move(callback)); }
  bool CapturePending() const { return !captures_.empty(); }
  std::vector<CaptureCallback> TakeCaptures() { return std::move(captures_); }
  // A picture about to be shown: this frame's drawing uploads it (a frame not drawn drops it),
  // so the frame that first shows it does not pay for that too.
  void UploadAhead(std::shared_ptr<Sprite> picture) {
    if (picture) uploads_.push_back(std::move(picture));
  }
  std::vector<std::shared_ptr<Sprite>> TakeUploads() {
    std::vector<std::shared_ptr<Sprite>> out;
    out.swap(uploads_);
    return out;
  }
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // Runs the layout phase's hooks now (a page laid out before its first frame).
  void RunLayout() { RunHooks(FramePhase::Layout); }
  // Runs the destroys and scene load pending now (tests, shutdown).
  void FlushPending();

  // Bumped whenever what is drawn, or where, may have changed: nodes made, moved, activated,
  // reordered or destroyed, components added or enabled, transforms edited.
  // Every subtree's drawing extent is worked out again.
  void MarkSceneChanged() {
    ++sceneVersion_;
    ++extentEpoch_;
    MarkStructureChanged();
  }
  // A change to what is drawn under one node (self: the node's own content; else only its
  // place in its parent): only the extents of the subtrees holding it are worked out again.
  void MarkDrawChanged(Node& node, bool self);
  unsigned ExtentEpoch() const { return extentEpoch_; }
  unsigned SceneVersion() const { return sceneVersion_; }
  // The draw list built at the scene version it holds (see CurrentGraphics).
  std::vector<DrawItem>& DrawListCache() { return drawList_; }
  unsigned& DrawListVersion() { return drawListVersion_; }
  // Since the draw list was last built whole: the nodes only moved (their transforms edited),
  // or none when something else changed (then it is built whole again).
  const std::vector<Node*>* MovedSinceBuild() const {
    return structureChanged_ ? nullptr : &moved_;
  }
  // The draw list is built whole again: numbered anew, nothing moved since.
  unsigned NextDrawListBuild() {
    moved_.clear();
    structureChanged_ = false;
    return ++drawListBuild_;
  }
  unsigned DrawListBuild() const { return drawListBuild_; }
  void ClearMoved() { moved_.clear(); }
  // The renderer's list of what may show on its output, with the scene version and screen
  // box it was built for (it dies with the world, so never outlives its graphics).
  std::vector<DrawItem>& VisibleListCache() { return visibleList_; }
  unsigned& VisibleListVersion() { return visibleListVersion_; }
  Rect& VisibleListScreen() { return visibleListScreen_; }

 private:
  friend class Node;
  friend class Component;
  void AwakenTree(Node& node);
  void EnableTree(Node& node);
  void DisableTree(Node& node);
  void DestroyNow(Node& node);
  void QueueStart(Component& c);
  void RegisterComponent(Component& c);
  void RunHooks(FramePhase phase);
  void RunStarts();
  void RunUpdates();
  void ProcessDestroys();
  void ProcessSceneLoad();
  void AddRoot(std::shared_ptr<Node> node);
  std::shared_ptr<Node> Detach(Node& node);

  Assets* assets_ = nullptr;
  Fonts* fonts_ = nullptr;
  Input* input_ = nullptr;
  Preferences* preferences_ = nullptr;
  const Paths* paths_ = nullptr;
  std::map<std::string, void*, std::less<>> services_;  // looked up by the type's name, uncopied

  std::vector<std::shared_ptr<Node>> roots_;
  unsigned scenesBuilt_ = 0;
  std::vector<std::weak_ptr<Component>> components_;
  std::vector<std::weak_ptr<Component>> updaters_;  // those that may still have an Update
  bool componentsDestroyed_ = false;
  std::vector<std::weak_ptr<Component>> startQueue_;
  std::vector<std::weak_ptr<Node>> destroyQueue_;
  int buildDepth_ = 0;

  std::map<std::string, SceneBuilder> scenes_;
  std::string activeScene_;
  std::string pendingScene_;

  struct Hook {
    int id;
    FramePhase phase;
    std::function<void()> fn;
  };
  std::vector<Hook> hooks_;
  int nextHookId_ = 1;

  Time time_;
  AppSettings settings_;
  std::vector<CaptureCallback> captures_;
  std::vector<std::shared_ptr<Sprite>> uploads_;
  float fixedDt_ = 0;
  unsigned sceneVersion_ = 1;
  unsigned drawListVersion_ = 0;
  std::vector<DrawItem> drawList_;
  unsigned drawListBuild_ = 0;
  // Never held across a destroy: that changes the structure, which empties it.
  std::vector<Node*> moved_;
  bool structureChanged_ = true;
  unsigned extentEpoch_ = 1;
  std::vector<DrawItem> visibleList_;
  unsigned visibleListVersion_ = 0;
  Rect visibleListScreen_;
  bool quitRequested_ = false;
  bool inTeardown_ = false;

  static constexpr size_t kMostMovesKept = 64;
  void MarkStructureChanged() {
    structureChanged_ = true;
    moved_.clear();
  }
};

template <typename T>
T* World::FindFirstObjectOfType(bool includeInactive) const {
  for (const auto& w : components_) {
    auto c = w.lock();
    if (!c || c->destroyed_) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) {
      if (includeInactive || c->IsActiveAndEnabled()) return t;
    }
  }
  return nullptr;
}

}  // namespace engine
