// Pictures of the pack "Option", drawn by tools/artgen.
#pragma once

#include <array>
#include <string_view>

namespace content {

struct OptionArt {
  static constexpr std::string_view PACK = "Option";
  // Chooser: a row is the list's button and one small button beside it.
  static constexpr std::string_view LIST_ROW = "List_row";  // 480 x 112, name right of the tab
  static constexpr std::string_view LIST_ROW_PRESSED = "List_row_pressed";
  static constexpr std::string_view LIST_UNPLAYABLE = "List_unplayable";  // 72 x 72 mark
  // The recently removed section: its title strip and a removed list's row (600 x 112).
  static constexpr std::string_view REMOVED_HEADER = "Removed_header";
  static constexpr std::string_view REMOVED_ROW = "List_row_removed";
  static constexpr std::string_view REMOVED_ROW_PRESSED = "List_row_removed_pressed";
  static constexpr std::string_view EDIT_LIST = "Btn_EditList";  // 112 x 112
  static constexpr std::string_view EDIT_LIST_PRESSED = "Btn_EditList_pressed";
  static constexpr std::string_view REMOVE_LIST = "Btn_RemoveList";  // 112 x 112
  static constexpr std::string_view REMOVE_LIST_PRESSED = "Btn_RemoveList_pressed";
  static constexpr std::string_view ADD_LIST = "Btn_AddList";  // 472 x 112
  static constexpr std::string_view ADD_LIST_PRESSED = "Btn_AddList_pressed";
  // Mode toggles: shown in Editor mode, switches to Remove, and the reverse.
  static constexpr std::string_view MODE_REMOVE = "Btn_ModeRemove";  // 120 x 120
  static constexpr std::string_view MODE_REMOVE_PRESSED = "Btn_ModeRemove_pressed";
  static constexpr std::string_view MODE_EDIT = "Btn_ModeEdit";  // 120 x 120
  static constexpr std::string_view MODE_EDIT_PRESSED = "Btn_ModeEdit_pressed";
  // Editor.
  static constexpr std::string_view OPTION_FIELD = "Option_field";  // 326 x 96
  static constexpr std::string_view OPTION_FIELD_FOCUSED = "Option_field_focused";
  // An option row's weight stepper (52 x 52), the no-repeat switch (100 x 52), the round
  // again (200 x 56, icon on the left) and a chooser row's no-repeat badge (56 x 56).
  static constexpr std::string_view WEIGHT_DOWN = "Btn_WeightDown";
  static constexpr std::string_view WEIGHT_DOWN_PRESSED = "Btn_WeightDown_pressed";
  static constexpr std::string_view WEIGHT_UP = "Btn_WeightUp";
  static constexpr std::string_view WEIGHT_UP_PRESSED = "Btn_WeightUp_pressed";
  static constexpr std::string_view SWITCH_ON = "Switch_on";
  static constexpr std::string_view SWITCH_OFF = "Switch_off";
  static constexpr std::string_view RESTART_ROUND = "Btn_RestartRound";
  static constexpr std::string_view RESTART_ROUND_PRESSED = "Btn_RestartRound_pressed";
  static constexpr std::string_view NO_REPEAT_BADGE = "Badge_NoRepeat";
  static constexpr std::string_view REMOVE_OPTION = "Btn_RemoveOption";  // 96 x 96
  static constexpr std::string_view REMOVE_OPTION_PRESSED = "Btn_RemoveOption_pressed";
  static constexpr std::string_view ADD_OPTION = "Btn_AddOption";  // 400 x 104
  static constexpr std::string_view ADD_OPTION_PRESSED = "Btn_AddOption_pressed";
  static constexpr std::string_view ADD_OPTION_DISABLED = "Btn_AddOption_disabled";
  static constexpr std::string_view COPY_LIST = "Btn_CopyList";  // 184 x 104, icon on the left
  static constexpr std::string_view COPY_LIST_PRESSED = "Btn_CopyList_pressed";
  static constexpr std::string_view NAME_FIELD = "Name_field";  // 600 x 104
  static constexpr std::string_view NAME_FIELD_FOCUSED = "Name_field_focused";
  // Page furniture: the boards behind the chooser (672 x 700) and the editor (672 x 560), the
  // mascot's speech (tail on the left, 460 x 200), the title (440 x 110).
  static constexpr std::string_view CHOOSER_BOARD = "Board_chooser";
  static constexpr std::string_view EDITOR_BOARD = "Board_editor";
  static constexpr std::string_view SPEECH = "Speech_left";
  static constexpr std::string_view TITLE = "Title_ribbon";
  // The remove confirmation (600 x 460, header 40..150) and its buttons (240 x 112).
  static constexpr std::string_view BOUNCING_WINDOW = "BouncingWindow";
  static constexpr std::string_view DETERMINE = "Btn_Determine";
  static constexpr std::string_view DETERMINE_PRESSED = "Btn_Determine_pressed";
  static constexpr std::string_view CANCEL = "Btn_Cancel";
  static constexpr std::string_view CANCEL_PRESSED = "Btn_Cancel_pressed";
  // A played list's history button on its row (64 x 64) and the history panel (640 x 1090,
  // header 40..150 from its top).
  static constexpr std::string_view HISTORY = "Btn_History";
  static constexpr std::string_view HISTORY_PRESSED = "Btn_History_pressed";
  static constexpr std::string_view HISTORY_PANEL = "History_panel";
  // The question before unsaved edits are left (600 x 600, header 40..150) and its three
  // answers (480 x 104, icon on the left).
  static constexpr std::string_view LEAVE_WINDOW = "Leave_window";
  static constexpr std::string_view LEAVE_SAVE = "Btn_LeaveSave";
  static constexpr std::string_view LEAVE_SAVE_PRESSED = "Btn_LeaveSave_pressed";
  static constexpr std::string_view LEAVE_DISCARD = "Btn_LeaveDiscard";
  static constexpr std::string_view LEAVE_DISCARD_PRESSED = "Btn_LeaveDiscard_pressed";
  static constexpr std::string_view LEAVE_STAY = "Btn_LeaveStay";
  static constexpr std::string_view LEAVE_STAY_PRESSED = "Btn_LeaveStay_pressed";
};

// The portraits, in ECharacter order, same pictures as in "Public".
inline constexpr auto kOptionPortraits = std::to_array<std::string_view>({
    "Character_picLumo",
    "Character_pic桔子",
    "Character_pic栗子",
    "Character_pic撲滿豬",
    "Character_pic小7",
});

inline constexpr auto kOptionSprites = std::to_array<std::string_view>({
    OptionArt::LIST_ROW,
    OptionArt::LIST_ROW_PRESSED,
    OptionArt::LIST_UNPLAYABLE,
    OptionArt::REMOVED_HEADER,
    OptionArt::REMOVED_ROW,
    OptionArt::REMOVED_ROW_PRESSED,
    OptionArt::EDIT_LIST,
    OptionArt::EDIT_LIST_PRESSED,
    OptionArt::REMOVE_LIST,
    OptionArt::REMOVE_LIST_PRESSED,
    OptionArt::ADD_LIST,
    OptionArt::ADD_LIST_PRESSED,
    OptionArt::MODE_REMOVE,
    OptionArt::MODE_REMOVE_PRESSED,
    OptionArt::MODE_EDIT,
    OptionArt::MODE_EDIT_PRESSED,
    OptionArt::OPTION_FIELD,
    OptionArt::OPTION_FIELD_FOCUSED,
    OptionArt::REMOVE_OPTION,
    OptionArt::REMOVE_OPTION_PRESSED,
    OptionArt::WEIGHT_DOWN,
    OptionArt::WEIGHT_DOWN_PRESSED,
    OptionArt::WEIGHT_UP,
    OptionArt::WEIGHT_UP_PRESSED,
    OptionArt::SWITCH_ON,
    OptionArt::SWITCH_OFF,
    OptionArt::RESTART_ROUND,
    OptionArt::RESTART_ROUND_PRESSED,
    OptionArt::NO_REPEAT_BADGE,
    OptionArt::ADD_OPTION,
    OptionArt::ADD_OPTION_PRESSED,
    OptionArt::ADD_OPTION_DISABLED,
    OptionArt::COPY_LIST,
    OptionArt::COPY_LIST_PRESSED,
    OptionArt::NAME_FIELD,
    OptionArt::NAME_FIELD_FOCUSED,
    OptionArt::CHOOSER_BOARD,
    OptionArt::EDITOR_BOARD,
    OptionArt::SPEECH,
    OptionArt::TITLE,
    OptionArt::BOUNCING_WINDOW,
    OptionArt::DETERMINE,
    OptionArt::DETERMINE_PRESSED,
    OptionArt::CANCEL,
    OptionArt::CANCEL_PRESSED,
    OptionArt::HISTORY,
    OptionArt::HISTORY_PRESSED,
    OptionArt::HISTORY_PANEL,
    OptionArt::LEAVE_WINDOW,
    OptionArt::LEAVE_SAVE,
    OptionArt::LEAVE_SAVE_PRESSED,
    OptionArt::LEAVE_DISCARD,
    OptionArt::LEAVE_DISCARD_PRESSED,
    OptionArt::LEAVE_STAY,
    OptionArt::LEAVE_STAY_PRESSED,
    "Character_picLumo",
    "Character_pic桔子",
    "Character_pic栗子",
    "Character_pic撲滿豬",
    "Character_pic小7",
});

}  // namespace content
