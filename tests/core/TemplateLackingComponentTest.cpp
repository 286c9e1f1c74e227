#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/SingletonManager.h"
#include "core/ViewManager.h"
#include "engine/Log.h"
#include "support/AppFixture.h"

using testing_support::AppFixture;

namespace {

// Counts the copies of the template that are alive.
class Copy : public engine::Component {
 public:
  int* alive = nullptr;

 protected:
  void OnDestroy() override { --*alive; }
};

// A template of the pack "Public" whose tree lacks the component the app expects of it: the
// app logs it once, goes on without it and never builds it again (no orphan copies).
TEST(TemplateLackingComponent, IsLoggedOnceAndNeverInstantiatedAgain) {
  struct Case {
    const char* name;
    const char* logged;
    std::function<bool(AppFixture&)> ask;  // true when the app got what it asked for
  };
  const Case cases[] = {
      {"Toolbar", "has no toolbar", [](AppFixture& a) { return a.Pages().GetToolbar(); }},
      {"Notification", "has no notification view",
       [](AppFixture& a) { return a.Pages().GetNotification(); }},
      {"Canvas_BackGround", "has no background picture",
       [](AppFixture& a) {
         a.Pages().InitBG();
         return a.Pages().BackGround();
       }},
      {"LayerManager", "has no LayerManager",
       [](AppFixture& a) { return a.Reg().GetViewManager(); }},
  };
  for (const Case& c : cases) {
    int built = 0;
    int alive = 0;
    std::string name = c.name;
    AppFixture app([&built, &alive, name](engine::Assets& assets) {
      assets.RegisterTemplate("Public", name, [&built, &alive, name](engine::Node& parent) {
        ++built;
        ++alive;
        engine::Node* node = engine::Node::Create(parent.GetWorld(), name, &parent);
        node->AddComponent<Copy>()->alive = &alive;
        return node;
      });
    });
    app.prefs.SetInt("FirstPlayAPPKey", 0);
    engine::LogCapture log;
    app.Start();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(c.ask(app)) << c.name;
    app.Frames(1);
    EXPECT_EQ(built, 1) << c.name;
    EXPECT_EQ(alive, 0) << c.name;
    EXPECT_EQ(log.Count(c.logged), 1) << c.name;
  }
}

}  // namespace
