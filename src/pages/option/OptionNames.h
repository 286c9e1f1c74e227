#pragma once

#include "model/ListText.h"

// The names the page goes by: its scene and its pack (empty: the page's member name).
namespace pages::option {

inline constexpr const char* kScene = "ChooseOpition";
inline constexpr const char* kPack = "Option";

// Speech lines of our own, with the text used when the text table lacks them (a table
// downloaded before they existed).
struct OwnText {
  const char* key;
  const char* fallback;
};
inline constexpr OwnText kChooseListTalk{"Option_ChooseList", "想用哪一個清單呢？"};
// {0}, {1}: the fewest and the most options the chosen game takes.
inline constexpr OwnText kGameRangeTalk{"Option_GameRange",
                                        "這個遊戲要 {0} 到 {1} 個選項，先改一改清單吧！"};
inline constexpr OwnText kGameAtLeastTalk{"Option_GameAtLeast",
                                          "這個遊戲至少要 {0} 個選項，先改一改清單吧！"};
inline constexpr OwnText kSaveFailedTalk{"Option_SaveFailed", "清單沒有存成功，請再按一次儲存。"};
inline constexpr OwnText kRemoveFailedTalk{"Option_RemoveFailed", "清單沒有刪除成功，請再試一次。"};
inline constexpr OwnText kNameFullTalk{"Option_NameFull", "這個名字的清單太多了，換個名字吧！"};
// {0}: how many pasted lines found no row; {1}: the most options a list takes.
inline constexpr OwnText kPasteLeftOutTalk{"Option_PasteLeftOut",
                                           "有 {0} 個選項放不下，一個清單最多 {1} 個。"};
inline constexpr OwnText kCopyListLabel{"Option_CopyList", "複製"};
inline constexpr OwnText kListCopiedToast{"Option_ListCopied", "清單已複製，一行一個選項"};
inline constexpr OwnText kNothingToCopyTalk{"Option_NothingToCopy",
                                            "清單還沒有選項，沒有東西可以複製。"};
// The recently removed section at the end of the chooser.
inline constexpr OwnText kRemovedTitle{"Option_RemovedTitle", "最近刪除"};
inline constexpr OwnText kRemovedHint{"Option_RemovedHint", "點一下就放回原位"};
inline constexpr OwnText kRemovedToday{"Option_RemovedToday", "今天刪除"};
// {0}: whole days since the removal.
inline constexpr OwnText kRemovedDaysAgo{"Option_RemovedDaysAgo", "{0} 天前刪除"};
// {0}: the list's name.
inline constexpr OwnText kRestoredTalk{"Option_Restored", "「{0}」回來了！"};
inline constexpr OwnText kRestoreFailedTalk{"Option_RestoreFailed",
                                            "清單沒有復原成功，請再試一次。"};
// The bank file was damaged and its newest whole version was loaded.
inline constexpr OwnText kVersionLoadedTalk{"Option_VersionLoaded",
                                            "清單檔案壞掉了，已經換回最近一次的備份。"};

// Leaving the editor with edits not saved: the mascot asks, the dialog offers the answers.
inline constexpr OwnText kLeaveTitle{"Option_LeaveTitle", "還沒儲存"};
inline constexpr OwnText kLeaveAskTalk{"Option_LeaveAsk", "清單改過了還沒儲存，要存起來嗎？"};
inline constexpr OwnText kLeaveQuestion{"Option_LeaveQuestion", "要儲存這次的修改嗎？"};
inline constexpr OwnText kLeaveCannotSave{"Option_LeaveCannotSave",
                                          "還不能儲存，要放棄這次的修改嗎？"};
inline constexpr OwnText kLeaveSave{"Option_LeaveSave", "儲存"};
inline constexpr OwnText kLeaveDiscard{"Option_LeaveDiscard", "不儲存"};
inline constexpr OwnText kLeaveStay{"Option_LeaveStay", "繼續編輯"};
// The chooser of a bank with no list.
inline constexpr OwnText kEmptyBankTalk{"Option_EmptyBank", "還沒有清單，點「新增清單」做一個吧！"};

// The result history of a list: the row's last result ({0}), the panel's title and what it says
// before the first play; a game's name is its key prefix followed by the game's enum name.
inline constexpr OwnText kHistoryLast{"Option_HistoryLast", "上次：{0}"};
inline constexpr OwnText kHistoryTitle{"Option_HistoryTitle", "最近的結果"};
// A draw of more than an entry keeps: {0} how many, {1} the first ones.
inline constexpr OwnText kHistoryDrawn{"Option_HistoryDrawn", "共 {0} 個：{1}"};
inline constexpr OwnText kHistoryEmpty{"Option_HistoryEmpty", "還沒有結果，玩一次看看吧！"};
inline constexpr const char* kHistoryGamePrefix = "Option_HistoryGame_";
// How many results the panel shows, newest first.
inline constexpr int kHistoryShown = 20;

// The list's settings in the editor: the no-repeat switch, the round again, the weights.
inline constexpr OwnText kNoRepeatLabel{"Option_NoRepeat", "不重複"};
inline constexpr OwnText kNoRepeatOnTalk{"Option_NoRepeatOn",
                                         "抽過的選項會先休息，每個都抽過一次再重新開始。"};
inline constexpr OwnText kNoRepeatOffTalk{"Option_NoRepeatOff", "每一次都從全部的選項裡抽。"};
inline constexpr OwnText kRestartRoundLabel{"Option_RestartRound", "重新一輪"};
inline constexpr OwnText kRoundRestartedTalk{"Option_RoundRestarted",
                                             "新的一輪開始了，每個選項都回來了！"};
inline constexpr OwnText kWeightsDoNotFitTalk{
    "Option_WeightsDoNotFit", "這個遊戲放不下差這麼多的次數，最少的選項會太窄，調近一點吧！"};
// {0}: the most times an option counts.
inline constexpr OwnText kWeightMostTalk{"Option_WeightMost", "一個選項最多算 {0} 次。"};
// {0}: the one option left in the round.
inline constexpr OwnText kLastOfRoundTalk{"Option_LastOfRound",
                                          "這一輪只剩「{0}」，就是它了！下一次從新的一輪開始。"};

// Longest list name or option, in code points.
inline constexpr int kMaxTextLength = Model::kMaxListTextLength;

}  // namespace pages::option
