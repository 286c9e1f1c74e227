/*
 * Builds the node trees of the reels page and registers each builder under a pack and template
 * name. A builder gets the parent node, looks its pictures up by name through the parent's world,
 * places its nodes with the constants of the layout header and returns the root of what it made.
 * For the reel and the token it also adds the animation component and hands it the sprites and
 * nodes to work with. The page's own pieces are returned inactive, so each has to be activated
 * before it shows, while the two option grid pieces stay active.
 */
#include "content/Kit.h"
#include "content/game04/Game04Art.h"
#include "content/game04/Game04Layout.h"
#include "engine/RectMask.h"
#include "game/minigames/reels/Game04View.h"
#include "game/minigames/reels/ReelAnimation.h"
#include "game/minigames/reels/ReelsNames.h"
#include "game/minigames/reels/RollAnimation.h"
#include "ui/TextFont.h"

namespace content::game04 {

namespace {

using Names = Game::Game04View::TemplateNames;
using Art = Game04Sprites;

// Yields null when the world has no assets or the pack is not found, so a builder still makes its
// nodes, only without a picture.
std::shared_ptr<engine::Sprite> Pic(engine::Node& parent, std::string_view name) {
  engine::Assets* assets = parent.GetWorld().GetAssets();
  engine::Pack* pack = assets ? assets->FindPack(minigames::reels::kPack) : nullptr;
  return pack ? pack->FindSprite(std::string(name)) : nullptr;
}

// Anchors to the middle of the parent's top edge, so a y of -491 lies 491 units below that edge.
Place Top(engine::Vec2 position, engine::Vec2 size) {
  return Place::At({0.5f, 1}, position, size);
}

// Both god figures share this place and size and start without a sprite; the picture has to be set
// on the Image later. Keeping the aspect lets costumes of different proportions fit the same 400
// by 440 box undistorted.
engine::Node* Figure(engine::Node& parent, const char* name) {
  engine::Image* god = MakeImage(parent, name, Top(kGodPos, kGodSize), nullptr);
  god->SetPreserveAspect(true);
  god->SetRaycastTarget(false);
  god->GetNode().SetActive(false);
  return &god->GetNode();
}

engine::Node* BuildGod(engine::Node& parent) {
  return Figure(parent, Names::GOD);
}

engine::Node* BuildGodEnd(engine::Node& parent) {
  return Figure(parent, Names::GOD_END);
}

// The reel's picture clips the option, so the text shows as the paper unrolls.
engine::Node* BuildReel(engine::Node& parent) {
  engine::Node* root = MakeNode(parent, Names::REEL, Top(kReelPos, {0, 0}));
  auto* anim = root->AddComponent<Game::ReelAnimation>();
  // The same constant places the root above, so the component's position and the node's agree at
  // the start.
  anim->m_Position = kReelPos;
  anim->m_OpenSprite = Pic(parent, Art::REEL_OPEN);
  anim->m_ClosedSprite = Pic(parent, Art::REEL_CLOSED);
  // The closed size is read from the component, so the component has to be added before the paper
  // is made. Picture and size both start in the closed state.
  engine::Image* paper = MakeImage(*root, "ReelImage", Place::Center({0, 0}, anim->m_ReelCloseSize),
                                   anim->m_ClosedSprite);
  paper->SetRaycastTarget(false);
  paper->GetNode().AddComponent<engine::RectMask>();
  anim->m_ReelImage = paper;
  // A child of the paper, so the mask applies to it. Its box has a fixed size of its own and does
  // not stretch with the paper.
  engine::Node* text = MakeNode(paper->GetNode(), "Text", Place::Center({0, 0}, {560, 200}));
  auto* label = text->AddComponent<TextFont>();
  label->SetFontSize(kReelFont);
  label->SetFitMinSize(kLeastReadableFont);
  label->SetColor(engine::Color::Hex("#4A2A1E"));
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  label->SetRaycastTarget(false);
  anim->m_Text = label;
  root->SetActive(false);
  return root;
}

// The token with the two markers of its throw, all siblings, so they share their frame.
engine::Node* BuildRoll(engine::Node& parent) {
  // Stretched over the parent, so top-anchored children land where they would directly under the
  // page.
  engine::Node* root = MakeNode(parent, Names::ROLL, Place::Stretch());
  auto* anim = root->AddComponent<Game::RollAnimation>();
  anim->m_DefaultSprite = Pic(parent, Art::TOKEN_DEFAULT);
  anim->m_OKSprite = Pic(parent, Art::TOKEN_OK);
  anim->m_RandomSprite01 = Pic(parent, Art::TOKEN_RANDOM01);
  anim->m_RandomSprite02 = Pic(parent, Art::TOKEN_RANDOM02);
  // Equal to kThrowTo: a throw runs from y -1010 up 209 units to -801, where the token also rests.
  // Change the two constants together, or the token's rest and the end marker part.
  anim->m_StartPos = kTokenRest;
  anim->m_MoveStart = MakeNode(*root, "MoveStart", Top(kThrowFrom, {0, 0}));
  anim->m_MoveEnd = MakeNode(*root, "MoveEnd", Top(kThrowTo, {0, 0}));
  engine::Image* token =
      MakeImage(*root, "Token", Top(kTokenRest, kTokenSize), anim->m_DefaultSprite);
  token->SetRaycastTarget(false);
  anim->m_Rect = &token->GetNode();
  anim->m_Image = token;
  root->SetActive(false);
  return root;
}

engine::Node* BuildButton(engine::Node& parent) {
  CustomButton* b =
      MakeButton(parent, Names::BUTTON, Top(kButtonPos, kButtonSize), Pic(parent, Art::ROLL_BUTTON),
                 Pic(parent, Art::ROLL_BUTTON_PRESSED));
  b->GetNode().SetActive(false);
  return &b->GetNode();
}

// Starts with the yes picture; a no needs its sprite swapped in on this Image.
engine::Node* BuildResult(engine::Node& parent) {
  engine::Image* verdict =
      MakeImage(parent, Names::RESULT, Top(kVerdictPos, {280, 280}), Pic(parent, Art::VERDICT_YES));
  verdict->SetRaycastTarget(false);
  verdict->GetNode().SetActive(false);
  return &verdict->GetNode();
}

// ---- the option grid's reel and label, kept in the shared pack where the list finds them ----

engine::Node* BuildOptionReel(engine::Node& parent) {
  // The picture comes from the game's pack although the template is registered under "Public", so
  // that pack must be found when the reel is built.
  engine::Image* reel = MakeImage(parent, "OptionReel", Top({0, 0}, kOptionReelSize),
                                  Pic(parent, Art::OPTION_REEL_OPEN));
  reel->SetRaycastTarget(false);
  // Covers the whole reel and clips what is put under it: of a centred label 250 wide, a reel 72
  // wide shows only the middle 72.
  engine::Node* mask = MakeNode(reel->GetNode(), "Mask", Place::Stretch());
  mask->AddComponent<engine::RectMask>();
  return &reel->GetNode();
}

engine::Node* BuildOptionReelText(engine::Node& parent) {
  engine::Node* n = MakeNode(parent, "ReelText", Place::Center({0, 0}, kOptionLabelSize));
  auto* label = n->AddComponent<TextFont>();
  label->SetFontSize(kOptionLabelFont);
  label->SetFitMinSize(kLeastReadableFont);
  label->SetColor(engine::Color::Hex("#4A2A1E"));
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  label->SetRaycastTarget(false);
  return n;
}

}  // namespace

// Page templates take their names from the view's TemplateNames, which also name the root nodes.
// In "Public" the template "OptionReelText" differs from its node, called "ReelText".
void RegisterTemplates(engine::Assets& assets) {
  const char* pack = minigames::reels::kPack;
  assets.RegisterTemplate(pack, Names::GOD, BuildGod);
  assets.RegisterTemplate(pack, Names::REEL, BuildReel);
  assets.RegisterTemplate(pack, Names::ROLL, BuildRoll);
  assets.RegisterTemplate(pack, Names::GOD_END, BuildGodEnd);
  assets.RegisterTemplate(pack, Names::BUTTON, BuildButton);
  assets.RegisterTemplate(pack, Names::RESULT, BuildResult);
  assets.RegisterTemplate("Public", "OptionReel", BuildOptionReel);
  assets.RegisterTemplate("Public", "OptionReelText", BuildOptionReelText);
}

}  // namespace content::game04
