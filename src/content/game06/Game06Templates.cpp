/*
 * Builds the node trees of the horse race page: the track, a lane's name plate, a horse, and the
 * game panel with its announcer, start button, ranking board and horse field. RegisterTemplates
 * hands four builders to the assets by name; each hangs its tree under the given parent and
 * returns the root. Pictures are looked up through the parent's world while a tree is built.
 * Builders also fill the public fields of the control components, which ties each control to its
 * nodes.
 */
#include "content/Kit.h"
#include "content/game06/Game06Art.h"
#include "content/game06/Game06Layout.h"
#include "game/minigames/horse/Game06View.h"
#include "game/minigames/horse/HorseNames.h"
#include "game/minigames/horse/HorseObject.h"
#include "game/minigames/horse/HorsePanelControl.h"
#include "game/minigames/horse/RankingControl.h"
#include "game/minigames/horse/TrackControl.h"

namespace content::game06 {

namespace {

using Names = Game::Game06View::TemplateNames;
using Art = Game06Sprites;

const engine::Color kInk = engine::Color::Hex("#4A3B52");
const engine::Color kCream = engine::Color::Hex("#FFF6E5");

engine::Pack* ThePack(engine::Node& node) {
  engine::Assets* assets = node.GetWorld().GetAssets();
  return assets ? assets->FindPack(minigames::horse::kPack) : nullptr;
}

// Gives null when the world has no assets or the pack is not found; the builders pass that on as
// the image's sprite.
std::shared_ptr<engine::Sprite> Pic(engine::Node& parent, std::string_view name) {
  engine::Pack* pack = ThePack(parent);
  return pack ? pack->FindSprite(std::string(name)) : nullptr;
}

// left is the screen x of the piece's left edge, though it is passed as a centre: the origin is at
// screen x 360 and half a piece is 360 wide, so the two cancel. Another piece width would break
// this.
engine::Image* Piece(engine::Node& track, const std::string& name, float left,
                     std::string_view art) {
  engine::Image* piece = MakeImage(
      track, name,
      Place::Center({left, kTrackCentreY},
                    {static_cast<float>(kTrackPieceWidth), static_cast<float>(kTrackPieceHeight)}),
      Pic(track, art));
  piece->SetRaycastTarget(false);
  return piece;
}

// The track (pieces from before the start to past the goal) and the lane labels' panel.
engine::Node* BuildBackground(engine::Node& parent) {
  engine::Node* root = MakeNode(parent, Names::BACKGROUND, Place::Stretch());
  auto* control = root->AddComponent<Game::TrackControl>();
  engine::Node* track = MakeNode(*root, "Track", Place::Center({0, 0}, {0, 0}));
  control->m_TrackTransform = track->Handle();
  const float w = static_cast<float>(kTrackPieceWidth);
  // Pieces start at -674, 46, then 766 to 4366 in steps of 720. The goal starts at 4609.5, over
  // the last run piece, which ends at 5086, so there is no gap before it.
  Piece(*track, "Before", kStartPieceLeft - w, Art::TRACK);
  Piece(*track, "Start", kStartPieceLeft, Art::TRACK_START);
  for (int k = 0; k < kMiddlePieces; ++k)
    Piece(*track, "Run" + std::to_string(k), kStartPieceLeft + w * static_cast<float>(k + 1),
          Art::TRACK);
  Piece(*track, "Goal", kGoalPieceLeft, Art::TRACK_GOAL);
  // Hung from the root and not from the track node, so the labels stay put when that node moves.
  MakeNode(*root, Names::OPTION_TEXT_PANEL, Place::Center(kLaneLabels, {0, 0}));
  return root;
}

engine::Node* BuildRaceText(engine::Node& parent) {
  engine::Image* plate = MakeImage(parent, Names::RACE_TEXT, Place::Center({0, 0}, kLaneLabelSize),
                                   Pic(parent, Art::LANE_LABEL));
  plate->SetRaycastTarget(false);
  // Inside the plate's rounded rim, so a long name does not run over it.
  engine::Text* text =
      MakeText(plate->GetNode(), "Text",
               Place{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, kLaneTextInset}, "", kLaneFont, kInk);
  text->SetFitMinSize(kLeastReadableFont);
  text->SetRaycastTarget(false);
  return &plate->GetNode();
}

engine::Node* BuildHorse(engine::Node& parent) {
  engine::Node* root = MakeNode(parent, kHorseTemplate, Place::Center({0, 0}, kHorseSize));
  auto* horse = root->AddComponent<Game::HorseObject>();
  engine::Image* image = MakeImage(*root, "Image", Place::Stretch(), nullptr);
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  horse->m_Image = image;
  return root;
}

engine::Node* BuildRanking(engine::Node& top) {
  // The pivot is the top edge, so a change of height moves only the bottom: 10 rows are 372 high,
  // 2 rows 100.
  const Place place{{0.5f, 0.5f},
                    {0.5f, 0.5f},
                    {0.5f, 1},
                    kRankingTop,
                    {kRankingWidth, RankingHeight(kRankLabels)}};
  engine::Image* board = MakeImage(top, "Ranking", place, Pic(top, kRankingBoards.back()));
  board->SetRaycastTarget(false);
  auto* ranking = board->GetNode().AddComponent<Game::RankingControl>();
  ranking->m_Board = board;
  // Entry n - 2 belongs to n horses. kRankLabels must stay within kRankingBoards, whose last
  // index, 8, is for 10.
  for (int n = 2; n <= kRankLabels; ++n)
    ranking->m_Boards.push_back(
        {Pic(top, kRankingBoards[static_cast<size_t>(n - 2)]), {kRankingWidth, RankingHeight(n)}});
  // The rows of the board's pictures, from the top; text right of the medals.
  for (int k = 0; k < kRankLabels; ++k) {
    // Row centres run from -33 to -339, measured from the board's top, so they fit the shorter
    // boards too.
    const float y = -kRankingMargin - kRankRowPitch * (static_cast<float>(k) + 0.5f);
    const Place row{{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {20, y}, {204, kRankRowHeight}};
    engine::Text* label = MakeText(board->GetNode(), "Rank" + std::to_string(k + 1), row, "",
                                   kRankFont, kCream, engine::TextAnchor::MiddleLeft);
    label->SetFitMinSize(kLeastReadableFont);
    label->SetRaycastTarget(false);
    ranking->m_ListTexts.push_back(label);
  }
  board->GetNode().SetActive(false);
  return &board->GetNode();
}

engine::Node* BuildGamePanel(engine::Node& parent) {
  engine::Node* root = MakeNode(parent, Names::GAME_PANEL, Place::Stretch());
  engine::Node* top = MakeNode(*root, Names::TOP_PANEL, Place::Stretch());
  engine::Image* announcer =
      MakeImage(*top, Names::CHARACTER, Place::Center(kAnnouncerPos, kAnnouncerSize), nullptr);
  announcer->SetPreserveAspect(true);
  announcer->SetRaycastTarget(false);
  // Starts hidden, like the ranking board, because both overlap the start button's place.
  announcer->GetNode().SetActive(false);
  MakeButton(*top, "StartButton", Place::Center(kStartPos, kStartSize), Pic(*top, Art::START),
             Pic(*top, Art::START_PRESSED));
  BuildRanking(*top);
  engine::Node* bottom = MakeNode(*root, Names::BOTTON_PANEL, Place::Stretch());
  engine::Node* field = MakeNode(*bottom, "HorsePanel", Place::Center(kHorseField, {0, 0}));
  // The panel holds no horses of its own, only the template to make them from. It is looked up
  // while the panel is built, so "Horse" must be registered by then.
  auto* control = field->AddComponent<Game::HorsePanelControl>();
  if (engine::Pack* pack = ThePack(parent))
    control->m_HorseTemplate = pack->Find<engine::Template>(kHorseTemplate);
  return root;
}

}  // namespace

void RegisterTemplates(engine::Assets& assets) {
  const char* pack = minigames::horse::kPack;
  assets.RegisterTemplate(pack, Names::BACKGROUND, BuildBackground);
  assets.RegisterTemplate(pack, Names::RACE_TEXT, BuildRaceText);
  assets.RegisterTemplate(pack, kHorseTemplate, BuildHorse);
  assets.RegisterTemplate(pack, Names::GAME_PANEL, BuildGamePanel);
}

}  // namespace content::game06
