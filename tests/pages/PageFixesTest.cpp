/*
 * Drives the option pages through a simulated app and checks what the user sees: which rows stay
 * in view, what a text field shows, where toasts land and what the mascot says. Each test writes
 * its own bank before opening the page, since the page shows the lists found there. Input is
 * followed by stepped frames wherever the layout has to settle before rows or boxes are read. The
 * helpers turn the scene into comparable values: rows in reading order, or the path of a button
 * under a toast.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Clipboard.h"
#include "engine/EventSystem.h"
#include "engine/Utf8.h"
#include "game/framework/NotificationView.h"
#include "pages/OptionPageFixture.h"
#include "pages/PagesFixture.h"
#include "pages/option/CustomListUI.h"
#include "pages/option/OptionNames.h"

namespace {

using option_test::Lists;
using option_test::OptionFixture;

// The stored name ends in two digits that the chooser does not show: the first list is stored as
// "清單100" and read back from its row as "清單1".
Lists Numbered(int n) {
  Lists lists;
  for (int i = 0; i < n; ++i)
    lists.push_back({"清單" + std::to_string(i + 1) + "00", {"甲", "乙"}});
  return lists;
}

// The chooser's rows seen in its viewport, top first.
std::vector<CustomListUI*> SeenRows(OpitionUI& page) {
  // A row counts as seen when its position point lies inside the viewport, so one that merely
  // pokes in at an edge can be left out.
  const engine::Rect view = page.m_CustomListDynamicScroll->GetDynamicScrollViewVertical()
                                ->GetNode()
                                .Transform()
                                .ScreenBounds();
  std::vector<CustomListUI*> rows;
  for (CustomListUI* row : OptionFixture::ShownListRows(page))
    if (view.Contains(row->GetNode().Transform().ScreenPosition())) rows.push_back(row);
  // Screen y grows upwards, so the larger y comes first.
  std::sort(rows.begin(), rows.end(), [](CustomListUI* a, CustomListUI* b) {
    return a->GetNode().Transform().ScreenPosition().y >
           b->GetNode().Transform().ScreenPosition().y;
  });
  return rows;
}

// The toast's box against every box a tap reaches, the toast's own left out.
std::string ToastMeetsAButton(engine::World& world, View::NotificationView& overlay) {
  // An empty result means no overlap, which a hidden toast could also give; this check keeps that
  // from passing.
  EXPECT_TRUE(overlay.ToastShown());
  engine::Node& toast = overlay.m_Toast->GetNode();
  const engine::Rect t = toast.Transform().ScreenBounds();
  for (const auto& a : engine::EventSystem::TapAreas(world)) {
    if (a.node == &toast || a.node->IsChildOf(&toast)) continue;
    const engine::Rect& b = a.screen;
    // Strict comparisons: boxes that only share an edge do not meet.
    if (t.x < b.x + b.width && b.x < t.x + t.width && t.y < b.y + b.height && b.y < t.y + t.height)
      return a.node->Path();
  }
  return {};
}

TEST(PageFixes, TheChooserKeepsItsPlaceAfterARemovalAndARestore) {
  OptionFixture f;
  f.WriteBank("DefaultQuestion.json", Numbered(12));
  OpitionUI* page = f.Open();
  // A few rows down, as a finger leaves it.
  f.Drag(page->m_CustomListDynamicScroll->GetNode().Transform().ScreenPosition(), {0, 360});
  // Gives the scroll time to come to rest, so that later shifts can only come from the removal or
  // the restore.
  f.Frames(60);
  std::vector<CustomListUI*> seen = SeenRows(*page);
  ASSERT_GE(seen.size(), 3u);
  const std::string top = seen[0]->GetText();
  ASSERT_NE(top, "清單1") << "the list is scrolled";
  const std::string below = seen[2]->GetText();
  // The third row seen is below the top one, so taking it out should leave the top row where it
  // is.
  const int removed = seen[2]->GetIndex();
  struct Step {
    const char* what;
    std::function<void()> run;
  };
  const Step steps[] = {
      {"a removal", [&] { page->RemoveListListener(removed); }},
      {"a restore",
       [&] {
         // Worked out when the step runs, after the removal: 11 lists fill rows 0 to 10, the
         // section's title is row 11 and the removed list is row 12, which is the size plus one.
         page->RestoreListListener(static_cast<int>(page->m_ListCustomListNames.size()) + 1);
       }},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.run();
    f.Frames(2);
    // Rows are looked up again after each step, and the last lookup also serves the check after
    // the loop.
    seen = SeenRows(*page);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0]->GetText(), top);
  }
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen[2]->GetText(), below) << "back in its place";
}

TEST(PageFixes, AFieldLeftShowsTheStartOfItsText) {
  OptionFixture f;
  f.WriteBank("DefaultQuestion.json", Numbered(2));
  OpitionUI* page = f.Open();
  page->EditorListListener(0);
  f.Frames(1);
  UIInputField* name = page->m_EditorOptionListNameText;
  f.Tap(name->GetNode());
  // Selecting everything first makes the typed text replace the old name instead of joining it.
  f.tw.input.InjectKey(engine::Key::SelectAll);
  f.Frames(1);
  const std::string longName = "一二三四五六七八九十甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉";
  f.Type(longName);
  ASSERT_EQ(name->GetText(), longName);
  const std::string shownTyping = name->TextComponent()->GetText();
  // With a start position of 0, rfind can match only at the beginning, so this is a prefix test.
  EXPECT_NE(shownTyping.rfind("一", 0), 0u) << "while typing the end is shown: " << shownTyping;
  // Focus moves to an option row.
  f.Tap(OptionFixture::ShownOptionRows(*page)[0]->m_InputField->GetNode());
  ASSERT_FALSE(name->IsFocused());
  const std::string shown = name->TextComponent()->GetText();
  EXPECT_EQ(shown.rfind("一二三", 0), 0u) << shown;
  // Lengths are in characters, not bytes; a shorter text proves the field cuts the end off rather
  // than showing it all.
  EXPECT_LT(engine::Utf8Length(shown), engine::Utf8Length(longName)) << "a part only";
}

TEST(PageFixes, ToastsCoverNoButton) {
  {
    SCOPED_TRACE("the copied toast on the editor");
    OptionFixture f;
    f.WriteBank("DefaultQuestion.json", Numbered(2));
    engine::Clipboard clipboard;
    f.world.SetService<engine::Clipboard>(&clipboard);
    OpitionUI* page = f.Open();
    page->EditorListListener(0);
    f.Frames(1);
    page->CopyListListener();
    f.Frames(1);
    auto* overlay = dynamic_cast<View::NotificationView*>(f.Pages().GetNotification());
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(ToastMeetsAButton(f.world, *overlay), "");
    // The clipboard is declared after the fixture and so destroyed before it; the world must let
    // go of the pointer first.
    f.world.SetService<engine::Clipboard>(nullptr);
  }
  {
    SCOPED_TRACE("the quit toast on the character page");
    testing_support::PagesApp app(false);
    ASSERT_EQ(app.Scene(), "ChooseCharacters");
    app.tw.input.InjectKey(engine::Key::Back);
    app.Frames(1);
    auto* overlay = dynamic_cast<View::NotificationView*>(app.Pages().GetNotification());
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(ToastMeetsAButton(app.world, *overlay), "");
  }
}

TEST(PageFixes, AnEmptyBankSaysSoAndANewListOpensWithARowToTypeIn) {
  OptionFixture f;
  f.WriteBank("DefaultQuestion.json", Numbered(1));
  OpitionUI* page = f.Open();
  EXPECT_EQ(page->Talk(), f.Text(pages::option::kChooseListTalk.key));
  page->RemoveListListener(0);
  f.Frames(1);
  EXPECT_EQ(page->Talk(), f.Text(pages::option::kEmptyBankTalk.key));
  EXPECT_NE(page->Talk().find("新增清單"), std::string::npos) << page->Talk();
  EXPECT_TRUE(page->m_AddCustomListBtn->GetNode().ActiveInHierarchy());

  page->AddCustomListBtnListener();
  f.Frames(1);
  auto rows = OptionFixture::ShownOptionRows(*page);
  ASSERT_EQ(rows.size(), 1u);
  // The new row has focus without a tap, which is why the text typed next lands in it.
  EXPECT_TRUE(rows[0]->m_InputField->IsFocused());
  f.Type("鹹酥雞");
  EXPECT_EQ(rows[0]->GetInputText(), "鹹酥雞");
  // Left again unsaved and empty: the bank still has no list, and the chooser says so.
  page->m_ListCustomOptionNames = {""};
  // The name list and the field each hold the text, so both are emptied to make the edit count as
  // blank.
  rows[0]->m_InputField->SetText("");
  f.Pages().GoNextPage(false);
  f.Frames(1);
  EXPECT_EQ(f.Current(), EPage::CHOOSE_LIST);
  EXPECT_TRUE(page->m_ListCustomListNames.empty());
  EXPECT_EQ(page->Talk(), f.Text(pages::option::kEmptyBankTalk.key));
}

}  // namespace
