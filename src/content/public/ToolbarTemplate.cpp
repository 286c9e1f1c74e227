#include "content/Kit.h"
#include "content/public/PublicParts.h"
#include "game/framework/ToolbarView.h"

namespace content {

namespace {
// Buttons sit inside the 24 px safe margin; the game buttons' row leaves room for the
// common +-153 px shift (LEFT / RIGHT) without leaving the screen.
constexpr float kButton = 104;
constexpr float kCorner = 24 + kButton / 2;
constexpr float kGameRowY = 104;
constexpr float kGamePitch = 118;
}  // namespace

engine::Node* BuildToolbar(engine::Node& parent) {
  engine::World& world = parent.GetWorld();
  engine::Node* root = MakeNode(parent, "Toolbar", Place::Stretch());
  auto* view = root->AddComponent<View::ToolbarView>();
  auto pic = [&](const char* name) { return PublicSprite(world, name); };
  view->m_Back =
      MakeButton(*root, "Back", Place::At({0, 1}, {kCorner, -kCorner}, {kButton, kButton}),
                 pic("Btn_Back"), pic("Btn_Back_pressed"));
  view->m_Save =
      MakeButton(*root, "Save", Place::At({1, 1}, {-kCorner, -kCorner}, {kButton, kButton}),
                 pic("Btn_Save"), pic("Btn_Save_pressed"));
  view->saveSprite_ = pic("Btn_Save");
  view->savePressedSprite_ = pic("Btn_Save_pressed");
  view->saveDisabledSprite_ = pic("Btn_Save_disabled");
  // Each game button lies in its own slot; SetAlignment moves the three by one x offset.
  struct Slot {
    const char* name;
    float x;
    const char* picture;
    const char* pressed;
    CustomButton** field;
  };
  const Slot slots[] = {
      {"Home", -kGamePitch, "Btn_Home", "Btn_Home_pressed", &view->m_Home},
      {"Again", 0, "Btn_Again", "Btn_Again_pressed", &view->m_Again},
      {"Share", kGamePitch, "Btn_Share", "Btn_Share_pressed", &view->m_Share},
  };
  for (const Slot& s : slots) {
    engine::Node* slot = MakeNode(*root, std::string(s.name) + "_slot",
                                  Place::At({0.5f, 0}, {s.x, kGameRowY}, {0, 0}));
    *s.field = MakeButton(*slot, s.name, Place::Center({0, 0}, {kButton, kButton}), pic(s.picture),
                          pic(s.pressed));
  }
  for (CustomButton* b : {view->m_Back, view->m_Save, view->m_Home, view->m_Again, view->m_Share})
    b->GetNode().SetActive(false);
  return root;
}

}  // namespace content
