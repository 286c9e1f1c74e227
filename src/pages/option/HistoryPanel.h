#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Text.h"

// The panel over the chooser with a list's latest results, newest first: one line each with
// its time, its game and what was drawn.
class HistoryPanel : public engine::Component {
 public:
  struct Line {
    std::string time;
    std::string game;
    std::string result;
  };
  struct LineView {
    engine::Node* root = nullptr;
    engine::Text* time = nullptr;
    engine::Text* game = nullptr;
    engine::Text* result = nullptr;
  };

  engine::Text* m_Title = nullptr;
  engine::Text* m_ListName = nullptr;
  engine::Text* m_Empty = nullptr;
  std::vector<LineView> m_Lines;
  engine::Button* m_Close = nullptr;

  void init();
  // Lines beyond the panel's rows are not shown; none shows the empty text.
  void Show(const std::string& title, const std::string& listName, const std::string& empty,
            const std::vector<Line>& lines);
  void Hide() { GetNode().SetActive(false); }
  bool Shown() const { return GetNode().ActiveSelf(); }

  // "12/23 19:05" in local time.
  static std::string TimeText(std::int64_t secondsSinceEpoch);

 private:
  bool bound_ = false;
};
