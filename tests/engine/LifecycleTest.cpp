#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Asset.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/World.h"

using namespace engine;

namespace {

// Records every life-cycle call as "name:Event".
class Probe : public Component {
 public:
  Probe(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  std::function<void(Probe&)> onAwake, onStart, onUpdate, onDestroy;
  int updates = 0;

 protected:
  void Awake() override {
    Note("Awake");
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override {
    Note("Start");
    if (onStart) onStart(*this);
  }
  void Update() override {
    ++updates;
    Note("Update");
    if (onUpdate) onUpdate(*this);
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override {
    Note("OnDestroy");
    if (onDestroy) onDestroy(*this);
  }

 private:
  void Note(const char* what) { log_.push_back(name_ + ":" + what); }
  std::vector<std::string>& log_;
  std::string name_;
};

using Log = std::vector<std::string>;

TEST(Lifecycle, TemplateTreeAwakesDepthFirstAfterItIsWhole) {
  Log log;  // outlives the world, whose teardown still reports
  World world;
  Node* parent = Node::Create(world, "parent");
  int childrenSeenInAwake = -1;
  Template tpl("tpl", [&](Node& p) {
    Node* root = Node::Create(p.GetWorld(), "root", &p);
    auto* probe = root->AddComponent<Probe>(log, "root");
    probe->onAwake = [&](Probe& self) {
      childrenSeenInAwake = static_cast<int>(self.GetNode().ChildCount());
    };
    Node* a = Node::Create(p.GetWorld(), "a", root);
    a->AddComponent<Probe>(log, "a");
    Node* hidden = Node::Create(p.GetWorld(), "hidden", root);
    hidden->AddComponent<Probe>(log, "hidden");
    hidden->SetActive(false);
    Node* b = Node::Create(p.GetWorld(), "b", root);
    b->AddComponent<Probe>(log, "b");
    return root;
  });
  Node* root = tpl.Instantiate(*parent);
  EXPECT_EQ(childrenSeenInAwake, 3);
  EXPECT_EQ(log,
            (Log{"root:Awake", "root:OnEnable", "a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));
  log.clear();
  world.Step();
  EXPECT_EQ(log, (Log{"root:Start", "a:Start", "b:Start", "root:Update", "a:Update", "b:Update"}));
  // The inactive node wakes at its first activation, and starts before its next update.
  log.clear();
  root->Find("hidden")->SetActive(true);
  EXPECT_EQ(log, (Log{"hidden:Awake", "hidden:OnEnable"}));
  log.clear();
  world.Step();
  EXPECT_EQ(log, (Log{"hidden:Start", "root:Update", "a:Update", "hidden:Update", "b:Update"}));
}

TEST(Lifecycle, DestroyIsDeferredAndOnDestroySeesTheWholeTree) {
  Log log;  // outlives the world, whose teardown still reports
  World world;
  Node* root = Node::Create(world, "root");
  auto* rootProbe = root->AddComponent<Probe>(log, "root");
  Node* child = Node::Create(world, "child", root);
  auto* childProbe = child->AddComponent<Probe>(log, "child");
  bool childStillThere = false;
  childProbe->onDestroy = [&](Probe& self) {
    childStillThere = self.GetNode().Parent() == root && root->ChildCount() == 1;
  };
  Ref<Node> rootRef = root->Handle();
  Ref<Probe> childRef = childProbe->Handle<Probe>();
  world.Step();
  log.clear();
  rootProbe->onUpdate = [&](Probe& self) { self.GetNode().Destroy(); };
  world.Step();
  // Still updated in the frame it was destroyed in, gone after the frame.
  EXPECT_EQ(log, (Log{"root:Update", "root:OnDisable", "child:OnDisable", "root:OnDestroy",
                      "child:OnDestroy"}));
  EXPECT_TRUE(childStillThere);
  EXPECT_FALSE(rootRef);
  EXPECT_FALSE(childRef);
  EXPECT_TRUE(world.Roots().empty());
  log.clear();
  world.Step();
  EXPECT_TRUE(log.empty());
}

TEST(Lifecycle, ObjectsMadeAndDestroyedDuringAFrame) {
  Log log;  // outlives the world, whose teardown still reports
  World world;
  Node* spawner = Node::Create(world, "spawner");
  auto* probe = spawner->AddComponent<Probe>(log, "spawner");
  Node* victim = Node::Create(world, "victim");
  auto* victimProbe = victim->AddComponent<Probe>(log, "victim");
  world.Step();
  log.clear();
  // During an update: make a node, destroy another that updates later in the same pass.
  bool once = false;
  probe->onUpdate = [&](Probe& self) {
    if (std::exchange(once, true)) return;
    Node* made = Node::Create(self.GetWorld(), "made");
    made->AddComponent<Probe>(log, "made");
    victim->Destroy();
  };
  world.Step();
  // The new one woke at once but starts and updates only next frame; the destroyed one
  // is not updated once its destroy is pending.
  EXPECT_EQ(log, (Log{"spawner:Update", "made:Awake", "made:OnEnable", "victim:OnDisable",
                      "victim:OnDestroy"}));
  EXPECT_EQ(victimProbe->updates, 1);
  log.clear();
  world.Step();
  EXPECT_EQ(log, (Log{"made:Start", "spawner:Update", "made:Update"}));
}

TEST(Lifecycle, DeactivatingDuringUpdateStopsLaterUpdates) {
  Log log;  // outlives the world, whose teardown still reports
  World world;
  Node* a = Node::Create(world, "a");
  auto* pa = a->AddComponent<Probe>(log, "a");
  Node* b = Node::Create(world, "b");
  b->AddComponent<Probe>(log, "b");
  world.Step();
  log.clear();
  pa->onUpdate = [&](Probe&) { b->SetActive(false); };
  world.Step();
  EXPECT_EQ(log, (Log{"a:Update", "b:OnDisable"}));
  log.clear();
  b->SetActive(true);
  EXPECT_EQ(log, (Log{"b:OnEnable"}));  // awake once only
}

TEST(Lifecycle, ComponentsFoundByTypeAndPath) {
  Log log;  // outlives the world, whose teardown still reports
  World world;
  Node* root = Node::Create(world, "root");
  Node* a = Node::Create(world, "a", root);
  Node* b = Node::Create(world, "b", a);
  Node* c = Node::Create(world, "c", root);
  auto* pb = b->AddComponent<Probe>(log, "b");
  auto* pc = c->AddComponent<Probe>(log, "c");
  EXPECT_EQ(root->Find("a/b"), b);
  EXPECT_EQ(root->Find("a/x"), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Probe>(), pb);  // depth-first
  a->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Probe>(), pc);
  EXPECT_EQ(root->GetComponentInChildren<Probe>(true), pb);
  EXPECT_EQ(world.FindFirstObjectOfType<Probe>(), pc);
  EXPECT_EQ(b->Path(), "root/a/b");
  c->SetSiblingIndex(0);
  EXPECT_EQ(root->Child(0), c);
}

TEST(Lifecycle, SceneLoadKeepsPersistentRootsAndFirstRequestWins) {
  Log log;  // outlives the world, whose teardown still reports
  World world;
  std::string sceneSeenInBuild;
  world.RegisterScene("One", [&](World& w) {
    Node* n = Node::Create(w, "one");
    n->AddComponent<Probe>(log, "one");
  });
  world.RegisterScene("Two", [&](World& w) {
    Node* n = Node::Create(w, "two");
    auto* p = n->AddComponent<Probe>(log, "two");
    p->onAwake = [&](Probe& self) { sceneSeenInBuild = self.GetWorld().ActiveSceneName(); };
  });
  world.RegisterScene("Three", [&](World& w) { Node::Create(w, "three"); });
  Node* keep = Node::Create(world, "keep");
  keep->SetPersistent(true);
  world.LoadSceneNow("One");
  world.Step();
  world.LoadScene("Two");
  world.LoadScene("Three");  // ignored: one load per frame
  world.Step();
  EXPECT_EQ(world.ActiveSceneName(), "Two");
  EXPECT_EQ(sceneSeenInBuild, "Two");
  EXPECT_NE(world.FindNode("keep"), nullptr);
  EXPECT_EQ(world.FindNode("one"), nullptr);
  EXPECT_NE(world.FindNode("two"), nullptr);
  EXPECT_EQ(world.FindNode("three"), nullptr);
}

TEST(Lifecycle, FrameTimeIsCapped) {
  World world;
  world.Frame(2.5);
  EXPECT_FLOAT_EQ(world.GetTime().deltaTime, 0.1f);
  EXPECT_NEAR(world.GetTime().realtimeSinceStartup, 2.5, 1e-9);
  world.GetTime().timeScale = 0.5f;
  world.Frame(0.04);
  EXPECT_FLOAT_EQ(world.GetTime().deltaTime, 0.02f);
  EXPECT_FLOAT_EQ(world.GetTime().unscaledDeltaTime, 0.04f);
}

}  // namespace

namespace {
// Inherits Update from Probe without declaring it again.
class QuietProbe : public Probe {
 public:
  using Probe::Probe;
};
// Declares Update and cannot be derived from.
class SealedCounter final : public Component {
 public:
  int updates = 0;

 protected:
  void Update() override { ++updates; }
};
}  // namespace

TEST(Lifecycle, UpdateReachesComponentsThatInheritOrSealTheirUpdateAmongManyThatHaveNone) {
  Log log;  // outlives the world: its probes write to it while the world is torn down
  World world;
  Node* n = Node::Create(world, "N");
  for (int i = 0; i < 50; ++i) Node::Create(world, "Picture", n)->AddComponent<Canvas>();
  auto* inherited = n->AddComponent<QuietProbe>(log, "Q");
  auto* sealed = n->AddComponent<SealedCounter>();
  world.Step(3);
  EXPECT_EQ(inherited->updates, 3);
  EXPECT_EQ(sealed->updates, 3);
  // The list of every component still finds the ones without Update.
  EXPECT_NE(world.FindFirstObjectOfType<Canvas>(), nullptr);
}
