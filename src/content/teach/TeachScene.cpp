/*
 * Builds the tutorial scene: one canvas with the picture, a hint line and the page logic.
 * TeachPage gets the picture widget and the page list, and the GestureListener on the canvas gets
 * the TeachPage, so each part is made before the one that points to it.
 */
#include "content/Kit.h"
#include "content/teach/TeachArt.h"
#include "content/teach/TeachPack.h"
#include "pages/teach/TeachPage.h"

namespace content {

namespace {
// The picture card sits a little above the centre, the hint below it.
constexpr engine::Vec2 kPictureSize{640, 920};
constexpr engine::Vec2 kPicturePos{0, 70};
constexpr engine::Vec2 kHintPos{0, -480};
constexpr int kHintFont = 30;
constexpr const char* kHintKey = "UI_TeachHint";
}  // namespace

void BuildTeachScene(engine::World& world) {
  engine::Node* canvas = MakeCanvas(world, "Canvas_TEACH", 1);
  engine::Image* picture =
      MakeImage(*canvas, "PagePicture", Place::Center(kPicturePos, kPictureSize), nullptr);
  picture->SetPreserveAspect(true);
  picture->SetRaycastTarget(false);
  MakeKeyedText(*canvas, "Hint", Place::Center(kHintPos, {660, 60}), kHintKey, kHintFont);

  engine::Node* pages = MakeNode(*canvas, "TeachPage", Place::Stretch());
  auto* teach = pages->AddComponent<Teach::TeachPage>();
  teach->pagePicture = picture;
  // The first entry, 3 with "Page1_", stands for the pictures Page1_00 to Page1_02.
  for (const TeachPageArt& p : kTeachPages)
    teach->pageDatas.push_back({p.itemCount, std::string(p.path)});

  auto* listener = canvas->AddComponent<Teach::GestureListener>();
  listener->EPageSerializeField = EPage::TEACH;
  listener->teachPage = teach;
}

}  // namespace content
