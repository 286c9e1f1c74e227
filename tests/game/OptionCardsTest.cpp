/*
 * Checks the option cards in two ways: the fixed positions computed for a count, and the cards a
 * running test game deals and turns over. The layout function yields nothing for a count it has no
 * arrangement for, and the last case follows that answer into a page with 12 options. The turning
 * case steps time to either side of the half turn, where the card's picture changes and its label
 * appears.
 */
#include <gtest/gtest.h>

#include "game/TestGames.h"
#include "game/framework/CardFactory.h"

using namespace game_test;
using engine::Vec2;

namespace {

TEST(OptionCards, LayoutForOneFourNineAndTenCards) {
  struct Case {
    int n;
    std::vector<Vec2> positions;
  };
  // Positions run row by row, with columns 156 apart and centred on x = 360. Four cards stand at
  // 282 and 438, nine at 204, 360 and 516; the tenth layout has two rows of four and centres its
  // last two at 282 and 438.
  const Case cases[] = {
      {1, {{360, -230}}},
      {4, {{282, -150}, {438, -150}, {282, -433}, {438, -433}}},
      {9,
       {{204, -90},
        {360, -90},
        {516, -90},
        {204, -334},
        {360, -334},
        {516, -334},
        {204, -578},
        {360, -578},
        {516, -578}}},
      {10,
       {{126, -90},
        {282, -90},
        {438, -90},
        {594, -90},
        {126, -334},
        {282, -334},
        {438, -334},
        {594, -334},
        {282, -578},
        {438, -578}}},
  };
  for (const Case& c : cases) {
    auto p = Game::CardFactory::CardPosition(c.n);
    ASSERT_TRUE(p) << c.n;
    EXPECT_EQ(*p, c.positions) << c.n;
  }
  for (int n : {0, 11, -1}) EXPECT_FALSE(Game::CardFactory::CardPosition(n)) << n;
}

// Cards() is static because its result is passed to the base constructor, before this object's own
// part exists. Factory() works only after Open(), when there is a page with an option list; the
// reference cast throws if another kind of factory was made.
struct CardsFixture : GameFixture {
  static GameSetup Cards() {
    GameSetup s;
    s.withCards = true;
    return s;
  }
  CardsFixture() : GameFixture(Cards()) {}
  Game::CardFactory& Factory() {
    return dynamic_cast<Game::CardFactory&>(*Page()->OptionList()->m_OptionFactory);
  }
};

TEST(OptionCards, LabelsStayEdgeOnUntilTheCardsAreEdgeOnThenTurnInWithThem) {
  CardsFixture app;
  app.Open(5);
  Game::CardFactory& f = app.Factory();
  ASSERT_EQ(f.Cards().size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(f.Cards()[i].Card->Transform().anchoredPosition(),
              f.Cards()[i].Text->Transform().anchoredPosition());
    EXPECT_EQ(f.Labels()[i]->GetText(), app.Page()->Options()[i]);
  }
  // Still before the half turn: labels are hidden and the first picture shows.
  app.Seconds(0.2f);
  for (const auto& label : f.Labels()) EXPECT_FALSE(label->GetNode().ActiveInHierarchy());
  EXPECT_EQ(f.m_ListOptionImage[0]->GetSprite()->Name(), "Card01");
  app.Seconds(0.3f);  // past the half turn
  for (const auto& label : f.Labels()) EXPECT_TRUE(label->GetNode().ActiveInHierarchy());
  EXPECT_EQ(f.m_ListOptionImage[0]->GetSprite()->Name(), "Card02");
  app.Seconds(0.3f);
  for (const auto& c : f.Cards()) EXPECT_NEAR(c.Card->Transform().LocalEulerAngles().y, 0, 0.01f);
}

TEST(OptionCards, ACountWithoutALayoutMakesNoCards) {
  GameSetup setup;
  setup.withCards = true;
  // The final 0 is maxOptions, which lets a list of 12 through to a layout that ends at 10.
  GameFixture app(setup, 2, 0);  // a game with no upper bound that still asks for cards
  // Capturing has to begin before Open(), which is when the cards are laid out and the message is
  // logged.
  engine::LogCapture log;
  app.Open(12);
  ASSERT_TRUE(app.Page()->OptionList());
  auto& f = dynamic_cast<Game::CardFactory&>(*app.Page()->OptionList()->m_OptionFactory);
  EXPECT_TRUE(f.Cards().empty());
  app.Seconds(1);  // nothing indexed past the layout, nothing turning
  bool said = false;
  for (const auto& line : log.Lines())
    if (line.find("no card layout for 12 options") != std::string::npos) said = true;
  EXPECT_TRUE(said);
}

}  // namespace
