#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/OptionPageFixture.h"
#include "pages/option/BouncingWindow.h"
#include "pages/option/HistoryPanel.h"
#include "pages/option/LeavePrompt.h"
#include "pages/option/OptionNames.h"

namespace {

using option_test::Lists;
using option_test::OptionFixture;

const Lists kTwoLists{{"午餐00", {"拉麵", "水餃", "便當"}}, {"飲料00", {"紅茶", "奶茶"}}};

// The phone's back key, read by the toolbar on the next frame.
void Back(OptionFixture& f) {
  f.tw.input.InjectKey(engine::Key::Back);
  f.Frames(1);
}

bool Shown(engine::Component* c) {
  return c && c->GetNode().ActiveInHierarchy();
}

bool Shown(engine::Button* b) {
  return b && b->GetNode().ActiveInHierarchy();
}

// Back from the editor asks only when something would be lost, and says why a save cannot be.
TEST(OptionLeave, BackAsksOnlyWhenAnEditWouldBeLost) {
  struct Case {
    const char* what;
    int list;  // -1: a new list
    const char* name;
    std::vector<std::string> options;  // replace the list's options when not empty
    bool asks;
    bool canSave;
    const char* talkKey;  // what the mascot says while asking
  };
  const Case cases[] = {
      {"nothing changed", 0, nullptr, {}, false, false, ""},
      {"a new list left empty", -1, nullptr, {}, false, false, ""},
      {"renamed", 0, "晚餐", {}, true, true, pages::option::kLeaveAskTalk.key},
      {"an option added",
       1,
       nullptr,
       {"紅茶", "奶茶", "綠茶"},
       true,
       true,
       pages::option::kLeaveAskTalk.key},
      {"the name emptied", 0, "", {}, true, false, OpitionUI::StringsName::INPUT_SET02},
      {"a new list with one option",
       -1,
       "宵夜",
       {"鹹酥雞"},
       true,
       false,
       OpitionUI::StringsName::WORD_SET01},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OptionFixture f;
    f.WriteBank("DefaultQuestion.json", kTwoLists);
    OpitionUI* page = f.Open();
    if (c.list < 0)
      page->AddCustomListBtnListener();
    else
      page->EditorListListener(c.list);
    f.Frames(1);
    if (c.name) page->m_EditorOptionListNameText->SetText(c.name);
    if (!c.options.empty()) {
      page->m_ListCustomOptionNames = c.options;
      page->m_CustomOptionDynamicScroll->UpdateData(c.options);
    }
    f.Frames(1);
    // A new list opens with its row focused: the first back only ends that edit.
    if (c.list < 0) {
      Back(f);
      EXPECT_EQ(f.Current(), EPage::EDITOR_OPTIONS);
    }
    Back(f);
    EXPECT_EQ(f.Current(), c.asks ? EPage::EDITOR_OPTIONS : EPage::CHOOSE_LIST);
    EXPECT_EQ(Shown(page->m_LeavePrompt), c.asks);
    if (!c.asks) {
      EXPECT_FALSE(f.SaveShown());
      continue;
    }
    EXPECT_EQ(Shown(page->m_LeavePrompt->m_Save), c.canSave);
    EXPECT_TRUE(Shown(page->m_LeavePrompt->m_Discard));
    EXPECT_TRUE(Shown(page->m_LeavePrompt->m_Stay));
    EXPECT_EQ(page->Talk(), f.Text(c.talkKey));
    EXPECT_FALSE(page->Talk().empty());
    EXPECT_EQ(f.ReadBank("DefaultQuestion.json"), kTwoLists) << "nothing is saved by asking";
  }
}

// The three answers, tapped as the user does: stay keeps the edit, discard leaves the bank as
// it was, save stores the edit; either way out leaves no save button on the chooser.
TEST(OptionLeave, StayDiscardAndSave) {
  enum class Answer { Stay, Discard, Save };
  for (Answer answer : {Answer::Stay, Answer::Discard, Answer::Save}) {
    SCOPED_TRACE(static_cast<int>(answer));
    OptionFixture f;
    f.WriteBank("DefaultQuestion.json", kTwoLists);
    OpitionUI* page = f.Open();
    page->EditorListListener(0);
    f.Frames(1);
    f.Tap(page->m_EditorOptionListNameText->GetNode());
    f.tw.input.InjectKey(engine::Key::End);
    f.Frames(1);
    f.Type("吃什麼");
    Back(f);  // ends the typing
    ASSERT_EQ(f.Current(), EPage::EDITOR_OPTIONS);
    ASSERT_FALSE(Shown(page->m_LeavePrompt));
    Back(f);
    ASSERT_TRUE(Shown(page->m_LeavePrompt));
    LeavePrompt& prompt = *page->m_LeavePrompt;
    switch (answer) {
      case Answer::Stay:
        f.Tap(prompt.m_Stay->GetNode());
        EXPECT_FALSE(Shown(page->m_LeavePrompt));
        EXPECT_EQ(f.Current(), EPage::EDITOR_OPTIONS);
        EXPECT_EQ(page->m_EditorOptionListNameText->GetText(), "午餐吃什麼");
        EXPECT_TRUE(f.SaveInteractable());
        EXPECT_EQ(f.ReadBank("DefaultQuestion.json"), kTwoLists);
        // Still unsaved: back asks again.
        Back(f);
        EXPECT_TRUE(Shown(page->m_LeavePrompt));
        break;
      case Answer::Discard:
        f.Tap(prompt.m_Discard->GetNode());
        EXPECT_EQ(f.Current(), EPage::CHOOSE_LIST);
        EXPECT_EQ(f.ReadBank("DefaultQuestion.json"), kTwoLists);
        EXPECT_EQ(page->m_ListCustomListNames[0], "午餐");
        break;
      case Answer::Save: {
        f.Tap(prompt.m_Save->GetNode());
        EXPECT_EQ(f.Current(), EPage::CHOOSE_LIST);
        Lists saved = f.ReadBank("DefaultQuestion.json");
        ASSERT_EQ(saved.size(), 2u);
        EXPECT_EQ(saved[0].first, "午餐吃什麼00");
        EXPECT_EQ(saved[0].second, kTwoLists[0].second);
        EXPECT_EQ(page->m_ListCustomListNames[0], "午餐吃什麼");
        break;
      }
    }
    if (answer == Answer::Stay) continue;
    EXPECT_FALSE(Shown(page->m_LeavePrompt));
    EXPECT_FALSE(f.SaveShown());
    EXPECT_TRUE(page->m_ChooseListPanel->ActiveSelf());
  }
}

// Back over the option page: each press closes the top-most open thing and nothing else, the
// page goes only when nothing is open. Toasts take no back.
TEST(OptionLeave, BackClosesTheTopMostOpenThingFirst) {
  struct Case {
    const char* what;
    std::function<void(OptionFixture&, OpitionUI&)> open;
    // What is open after the set-up, top-most first; each back closes the first still open.
    std::vector<std::function<bool(OpitionUI&)>> layers;
    EPage pageAfterLayers;  // where one more back leads
  };
  auto dialog = [](OpitionUI& p) { return Shown(p.m_BouncingWindow); };
  auto history = [](OpitionUI& p) { return Shown(p.m_HistoryPanel); };
  auto leave = [](OpitionUI& p) { return Shown(p.m_LeavePrompt); };
  auto focus = [](OpitionUI& p) { return p.m_EditorOptionListNameText->IsFocused(); };
  const Case cases[] = {
      {"the chooser with nothing open", [](OptionFixture&, OpitionUI&) {}, {}, EPage::CHOOSE_GAME},
      {"the remove question",
       [](OptionFixture&, OpitionUI& p) {
         p.Remove_Editor_ListBtnListener();
         p.SmallBtnListListener(0);
       },
       {dialog},
       EPage::CHOOSE_GAME},
      {"the history",
       [](OptionFixture&, OpitionUI& p) { p.ShowHistory(0); },
       {history},
       EPage::CHOOSE_GAME},
      // The history is drawn over the page's dialog: it is the top-most.
      {"the history over a question",
       [](OptionFixture&, OpitionUI& p) {
         p.m_BouncingWindow->Show([] {});
         p.ShowHistory(0);
       },
       {history, dialog},
       EPage::CHOOSE_GAME},
      {"a toast on the editor",
       [](OptionFixture& f, OpitionUI& p) {
         p.EditorListListener(0);
         f.Frames(1);
         p.CopyListListener();
       },
       {},
       EPage::CHOOSE_LIST},
      {"a focused field",
       [](OptionFixture& f, OpitionUI& p) {
         p.EditorListListener(0);
         f.Frames(1);
         f.Tap(p.m_EditorOptionListNameText->GetNode());
       },
       {focus},
       EPage::CHOOSE_LIST},
      {"the leave question",
       [](OptionFixture& f, OpitionUI& p) {
         p.EditorListListener(0);
         f.Frames(1);
         p.m_EditorOptionListNameText->SetText("晚餐");
         p.SaveButtonListener();  // saved: the next edit is the new one
         p.EditorListListener(0);
         f.Frames(1);
         p.m_EditorOptionListNameText->SetText("宵夜");
         f.Pages().GoNextPage(false);
         f.Frames(1);
       },
       {leave},
       EPage::EDITOR_OPTIONS},  // still unsaved: it asks again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OptionFixture f;
    f.WriteBank("DefaultQuestion.json", kTwoLists);
    OpitionUI* page = f.Open();
    c.open(f, *page);
    f.Frames(1);
    const EPage on = f.Current();
    for (size_t k = 0; k < c.layers.size(); ++k) {
      for (size_t j = k; j < c.layers.size(); ++j) ASSERT_TRUE(c.layers[j](*page)) << "layer " << j;
      Back(f);
      EXPECT_FALSE(c.layers[k](*page)) << "back closes layer " << k;
      for (size_t j = k + 1; j < c.layers.size(); ++j)
        EXPECT_TRUE(c.layers[j](*page)) << "and leaves layer " << j << " open";
      EXPECT_EQ(f.Current(), on) << "the page stays while something was open";
    }
    Back(f);
    f.Frames(2);
    EXPECT_EQ(f.Current(), c.pageAfterLayers);
  }
}

}  // namespace
