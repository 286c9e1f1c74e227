/*
 * Builds the page where the player picks a mascot, and the template its mascot picture is made
 * from. The scene function lays out the title, stage, name plate and buttons on one canvas, then
 * adds CharacterManager and hands it the nodes it works with. It also fills the page's list of
 * characters with the names of their idle frames. Nothing is shown as chosen here: the mascot
 * holder and the name label are left empty. The positions are offsets from the canvas centre, with
 * y growing upwards.
 */
#include "content/ArtNames.h"
#include "content/Kit.h"
#include "content/choosecharacter/ChooseCharacterArt.h"
#include "content/choosecharacter/ChooseCharacterPack.h"
#include "core/ConstClass.h"
#include "engine/Assets.h"
#include "pages/choosecharacter/CharacterManager.h"

namespace content {

namespace {
using Art = ChooseCharacterArt;
// From the top: room for the banner, the title, the mascot on its stage between the arrows,
// its name, confirm.
constexpr engine::Vec2 kTitlePos{0, 385};
constexpr engine::Vec2 kTitleSize{600, 150};
// Ten units above the ribbon's centre, so the words sit a little high on the picture.
constexpr engine::Vec2 kTitleTextPos{0, 395};
constexpr int kTitleFont = 44;
constexpr const char* kTitleKey = "UI_ChooseCharacter";
// The mascot's box runs from y -150 to 290 and the ribbon ends at 310, which leaves 20 units
// between them.
constexpr engine::Vec2 kMascotPos{0, 70};
constexpr engine::Vec2 kMascotSize{400, 440};
// The stage spans y -235 to -45, so its upper 105 units lie within the mascot's box and the figure
// appears to stand on it.
constexpr engine::Vec2 kStagePos{0, -140};
constexpr engine::Vec2 kStageSize{520, 190};
// The right arrow covers x 204 to 340, just clear of the mascot's box, which ends at 200. The left
// arrow uses the negated value, so widening the mascot means moving this too.
constexpr float kArrowX = 272;
constexpr float kArrowY = 40;
constexpr engine::Vec2 kArrowSize{136, 136};
constexpr engine::Vec2 kNamePos{0, -310};
constexpr engine::Vec2 kNameSize{440, 112};
constexpr int kNameFont = 48;
constexpr engine::Vec2 kConfirmPos{0, -470};
constexpr engine::Vec2 kConfirmSize{360, 128};
// The language switch sits right of confirm; its label fills the pill right of the globe.
constexpr engine::Vec2 kLanguagePos{274, -466};
// Spans x 194 to 354, 14 units clear of confirm's right edge at 180.
constexpr engine::Vec2 kLanguageSize{160, 84};
// Relative to the button, not the canvas: the label covers x -32 to 72 of a pill running from -80
// to 80, which leaves 48 units at the left for the globe.
constexpr engine::Vec2 kLanguageLabelPos{20, 4};
constexpr engine::Vec2 kLanguageLabelSize{104, 56};
constexpr int kLanguageFont = 26;
constexpr const char* kLanguageKey = "UI_Language";

// Gives null when the world has no assets or the pack is absent, so the scene is still built, with
// those pictures empty.
std::shared_ptr<engine::Sprite> PageSprite(engine::World& world, std::string_view name) {
  engine::Pack* pack =
      world.GetAssets() ? world.GetAssets()->FindPack(std::string(Art::PACK)) : nullptr;
  return pack ? pack->FindSprite(std::string(name)) : nullptr;
}

// The template has no picture of its own and stretches over whatever parent it is created in, so
// the holder's size decides how large the mascot can be.
engine::Node* BuildCharacterPrefab(engine::Node& parent) {
  engine::Image* img = MakeImage(parent, CharacterManager::NeedStringName::CHARACTER_PREFAB,
                                 Place::Stretch(), nullptr);
  img->SetPreserveAspect(true);
  img->SetRaycastTarget(false);
  return &img->GetNode();
}
}  // namespace

void RegisterChooseCharacterTemplates(engine::Assets& assets) {
  assets.RegisterTemplate(std::string(Art::PACK),
                          CharacterManager::NeedStringName::CHARACTER_PREFAB, BuildCharacterPrefab);
}

void BuildChooseCharacterScene(engine::World& world) {
  auto pic = [&](std::string_view name) { return PageSprite(world, name); };
  engine::Node* canvas = MakeCanvas(world, "Canvas_ChooseCharacter", 1);

  MakeImage(*canvas, "Title", Place::Center(kTitlePos, kTitleSize), pic(Art::TITLE))
      ->SetRaycastTarget(false);
  MakeKeyedText(*canvas, "TitleText", Place::Center(kTitleTextPos, {520, 80}), kTitleKey,
                kTitleFont, engine::Color::Hex("#FFF6E5"));
  MakeImage(*canvas, "Stage", Place::Center(kStagePos, kStageSize), pic(Art::STAGE))
      ->SetRaycastTarget(false);
  engine::Node* holder = MakeNode(*canvas, "Character", Place::Center(kMascotPos, kMascotSize));

  MakeImage(*canvas, "NamePlate", Place::Center(kNamePos, kNameSize), pic(Art::NAME_PLATE))
      ->SetRaycastTarget(false);
  engine::Text* name =
      MakeText(*canvas, "CharacterName", Place::Center(kNamePos, {400, 90}), "", kNameFont);

  CustomButton* previous =
      MakeButton(*canvas, "Previous", Place::Center({-kArrowX, kArrowY}, kArrowSize),
                 pic(Art::PREVIOUS), pic(Art::PREVIOUS_PRESSED));
  CustomButton* next = MakeButton(*canvas, "Next", Place::Center({kArrowX, kArrowY}, kArrowSize),
                                  pic(Art::NEXT), pic(Art::NEXT_PRESSED));
  CustomButton* confirm = MakeButton(*canvas, "Confirm", Place::Center(kConfirmPos, kConfirmSize),
                                     pic(Art::CONFIRM), pic(Art::CONFIRM_PRESSED));

  CustomButton* language =
      MakeButton(*canvas, "Language", Place::Center(kLanguagePos, kLanguageSize),
                 pic(Art::LANGUAGE), pic(Art::LANGUAGE_PRESSED));
  MakeKeyedText(language->GetNode(), "Text", Place::Center(kLanguageLabelPos, kLanguageLabelSize),
                kLanguageKey, kLanguageFont, engine::Color::Hex("#FFF6E5"));

  auto* page = canvas->AddComponent<CharacterManager>();
  page->EPageSerializeField = EPage::CHOOSE_CHARACTER;
  // The language button is not part of this list; it has its own field below.
  page->m_ListButton = {previous, next, confirm};
  page->m_CreateTransfrom = holder;
  page->m_ViewCharacterName = name;
  page->m_LanguageButton = language;
  // May be null. The character entries are still added then, each with its frame names but no pack
  // to find them in.
  engine::Pack* frames =
      world.GetAssets() ? world.GetAssets()->FindPack(ResourceName::GAME_PUBLIC_PACK) : nullptr;
  // The index becomes the ECharacter value, so kCharacterArt must keep the enum's order: index 0
  // pairs LUMO with Character_idleLumo_0 to Character_idleLumo_5. A swapped row would show one
  // character's frames under another's value.
  for (size_t i = 0; i < kCharacterArt.size(); ++i) {
    ChooseCharacterAni ani;
    ani.m_eCharacter = static_cast<ECharacter>(i);
    ani.m_FramePack = frames;
    for (std::string_view frame : kCharacterArt[i].idle) ani.m_FrameNames.emplace_back(frame);
    page->m_CharacterData.push_back(std::move(ani));
  }
}

}  // namespace content
