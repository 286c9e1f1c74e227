/*
 * Shows the shared overlay, toolbar and option cards outside a real game. Four scenes are
 * registered with the same component, and the scene's name, stored in face, selects the branch
 * that Start runs. Start fetches the page manager from the singleton registry, sets the
 * background, sets up the chosen face and finally applies the toolbar settings that the branch
 * collected. The registry and its page manager must therefore be in place before such a scene
 * starts.
 */
#include "content/dev/FrameworkDemo.h"

#include <string>
#include <vector>

#include "content/Kit.h"
#include "core/IViewManager.h"
#include "core/SingletonManager.h"
#include "core/ViewManager.h"
#include "engine/Assets.h"
#include "game/framework/NotificationView.h"
#include "game/framework/OptionButtonView.h"
#include "game/framework/OptionListView.h"

namespace content {

namespace {

const std::vector<std::string> kOptions{"拉麵", "咖哩飯", "水餃", "牛肉麵", "便當", "壽司"};

class FrameworkDemo : public engine::Component {
 public:
  // Assigned right after AddComponent returns, so it relies on Start running later than that.
  std::string face;

 protected:
  void Start() override {
    SingletonManager& reg = SingletonManager::Instance();
    // An unchecked cast: the registered manager has to be a Controller::ViewManager. The overlay
    // below is checked, and a different type there gives null and ends Start with only the
    // background changed.
    auto* pages = static_cast<Controller::ViewManager*>(reg.IViewManager());
    pages->ChangeBackGround(PublicSprite(GetWorld(), "Character_base"));
    auto* overlay = dynamic_cast<View::NotificationView*>(pages->GetNotification());
    IToolbar* toolbar = pages->GetToolbar();
    if (!overlay || !toolbar) return;
    // Starts from the defaults; a branch switches on at most one flag, and the toast none.
    SetToolbar bar;
    if (face == "DemoAnnounce") {
      // The dart's layout of the announcement, with the result toolbar over the mask.
      MakeImage(GetNode(), "Mask", Place::Stretch(), nullptr, engine::Color::Hex("#4A3B5266"));
      overlay->SetTalkSprite(PublicSprite(GetWorld(), "SpeechBubble"));
      overlay->SetTextRect(40, 40, 20, 75);
      overlay->SetTalkRect({0, -90}, EAlignment::CENT);
      overlay->SetCharacterRect({0, -380}, EAlignment::CENT);
      overlay->SetCharacterAniSprite({PublicSprite(GetWorld(), "Character_picLumo")});
      overlay->CallAnnounce("今天就吃牛肉麵吧！", false);
      bar.g_bGame = true;
    } else if (face == "DemoToast") {
      overlay->ShowToast();
    } else if (face == "DemoPrompt") {
      // The callback does nothing, so the entered text is dropped.
      overlay->CallInputUI([](const std::string&) {});
      bar.g_bBack = true;
    } else if (face == "DemoCards") {
      ResourcePack* pub = reg.m_PublicPack();
      auto list = pub->GetObject<engine::Template>("OptionListView");
      auto button = pub->GetObject<engine::Template>("OptionButtonView");
      // Both templates are checked before either is instantiated, so a missing one leaves no
      // half-built page. The toolbar is not set in that case.
      if (!list || !button) return;
      auto* view = list->Instantiate(GetNode())->GetComponentInChildren<Game::OptionListView>();
      auto* confirm =
          button->Instantiate(GetNode())->GetComponentInChildren<Game::OptionButtonView>();
      view->InitCard(kOptions, pub->GetSprite("Card01"), pub->GetSprite("Card02"),
                     EOptionType::CARD);
      // The list switches the confirm button through these two callbacks. They hold a plain
      // pointer, which works because both views are created under this node.
      view->SetEnableOptionButtonDelegate([confirm] { confirm->EnableOptionButtonClick(); },
                                          [confirm] { confirm->UnEnableOptionButtonClick(); });
      view->InitAnimation();
      view->SetOptionText(kOptions);
      view->PlayAnimation();
      bar.g_bBack = true;
    }
    toolbar->SetToolButton(bar);
  }
};

}  // namespace

void RegisterFrameworkDemo(engine::World& world) {
  // The lambda copies a pointer to a string literal, so it outlives the loop. Scene name and face
  // are the same text, and a new name also needs a branch in Start.
  for (const char* face : {"DemoAnnounce", "DemoToast", "DemoPrompt", "DemoCards"})
    world.RegisterScene(face, [face](engine::World& w) {
      engine::Node* canvas = MakeCanvas(w, std::string("Canvas_") + face, 1);
      canvas->AddComponent<FrameworkDemo>()->face = face;
    });
}

}  // namespace content
