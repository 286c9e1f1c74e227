/*
 * Builds the card that lists past results over a dimmed page and hands its widgets to a
 * HistoryPanel component. The component sits on the full-size shade, so the node carrying it is
 * the whole panel, with the card, its texts, its lines and the close button beneath. The texts all
 * start empty: this code settles places, fonts and colours, and the component receives the
 * pointers through which the words can be set.
 */
#include "content/Kit.h"
#include "content/option/OptionArt.h"
#include "content/option/OptionParts.h"
#include "pages/option/HistoryPanel.h"
#include "pages/option/OptionNames.h"

namespace content {

namespace {
// The card (header 40..150 from its top, the name's plate under it), its lines of results
// from the top down and the close button at the foot.
constexpr engine::Vec2 kCardPos{0, -60};  // below the toolbar
constexpr engine::Vec2 kCardSize{640, 1090};
// The card's top edge is 1090 / 2 = 545 above its centre, so a header 40 to 150 below that edge
// spans 505 to 395, and 450 is its middle.
constexpr engine::Vec2 kTitlePos{40, 450};
constexpr engine::Vec2 kTitleSize{440, 80};
constexpr int kTitleFont = 36;
constexpr engine::Vec2 kNamePos{0, 349};
constexpr engine::Vec2 kNameSize{520, 56};
constexpr int kNameFont = 30;
constexpr float kFirstLineY = 286;
constexpr float kLineStep = 36;
constexpr engine::Vec2 kLineSize{580, 34};
constexpr engine::Vec2 kTimePos{-218, 0};  // inside a line
// A line reaches from -290 to 290. Time takes -290 to -146, game -140 to -36 and result -18 to
// 290, so widening one column means moving its neighbour.
constexpr engine::Vec2 kTimeSize{144, 36};
constexpr engine::Vec2 kGamePos{-88, 0};
constexpr engine::Vec2 kGameSize{104, 36};
constexpr engine::Vec2 kResultPos{136, 0};
constexpr engine::Vec2 kResultSize{308, 36};
constexpr int kLineFont = 22;
constexpr int kResultFont = 26;
constexpr engine::Vec2 kEmptyPos{0, 0};
constexpr engine::Vec2 kEmptySize{520, 120};
constexpr engine::Vec2 kClosePos{0, -474};
constexpr engine::Vec2 kCloseSize{220, 102};
const engine::Color kStripe = engine::Color::Hex("#6BB8FF1F");
const engine::Color kGameInk = engine::Color::Hex("#2F6FA8");
}  // namespace

HistoryPanel* MakeHistoryPanel(engine::World& world, engine::Node& parent) {
  // The shade catches every touch while the panel is open; the close button ends it.
  engine::Image* shade =
      MakeImage(parent, "HistoryPanel", Place::Stretch(), nullptr, engine::Color::Hex("#4A3B5299"));
  auto* panel = shade->GetNode().AddComponent<HistoryPanel>();
  engine::Image* card = MakeImage(shade->GetNode(), "Card", Place::Center(kCardPos, kCardSize),
                                  OptionSprite(world, OptionArt::HISTORY_PANEL));
  engine::Node& c = card->GetNode();
  panel->m_Title = MakeText(c, "Title", Place::Center(kTitlePos, kTitleSize), "", kTitleFont,
                            engine::Color::Hex("#FFF6E5"));
  panel->m_ListName =
      MakeText(c, "ListName", Place::Center(kNamePos, kNameSize), "", kNameFont, kInk);
  panel->m_ListName->SetHorizontalOverflow(engine::HorizontalWrap::Overflow);
  panel->m_Empty =
      MakeText(c, "Empty", Place::Center(kEmptyPos, kEmptySize), "", kNameFont, kInkFaint);
  for (int i = 0; i < pages::option::kHistoryShown; ++i) {
    HistoryPanel::LineView line;
    engine::Image* back =
        MakeImage(c, "Line" + std::to_string(i),
                  Place::Center({0, kFirstLineY - kLineStep * static_cast<float>(i)}, kLineSize),
                  nullptr, i % 2 == 0 ? kStripe : engine::Color::Hex("#FFFFFF00"));
    back->SetRaycastTarget(false);
    line.root = &back->GetNode();
    line.time = MakeText(*line.root, "Time", Place::Center(kTimePos, kTimeSize), "", kLineFont,
                         kInkSoft, engine::TextAnchor::MiddleLeft);
    line.game = MakeText(*line.root, "Game", Place::Center(kGamePos, kGameSize), "", kLineFont,
                         kGameInk, engine::TextAnchor::MiddleLeft);
    line.game->SetHorizontalOverflow(engine::HorizontalWrap::Overflow);
    line.result = MakeText(*line.root, "Result", Place::Center(kResultPos, kResultSize), "",
                           kResultFont, kInk, engine::TextAnchor::MiddleLeft);
    line.result->SetHorizontalOverflow(engine::HorizontalWrap::Overflow);
    // Pushed from the top down, so the index in m_Lines is also the line's position on the card.
    panel->m_Lines.push_back(line);
  }
  panel->m_Close = MakeButton(c, "Close", Place::Center(kClosePos, kCloseSize),
                              OptionSprite(world, OptionArt::CANCEL),
                              OptionSprite(world, OptionArt::CANCEL_PRESSED));
  return panel;
}

}  // namespace content
