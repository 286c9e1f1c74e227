/*
 * Keeps the ranking rows in step with the running order. Init fits the board to the number of
 * horses and blanks the rows, then each update compares the new order with the one last shown and
 * writes just the differences. Init must run before the first update.
 */
#include "game/minigames/horse/RankingControl.h"

#include <algorithm>

#include "core/SingletonManager.h"
#include "engine/Log.h"
#include "engine/Utf8.h"
#include "model/StringManager.h"

namespace Game {

void RankingControl::Init(int n, const std::vector<std::string>& options) {
  m_ArrOptionStrings = options;
  Model::StringManager* strings = SingletonManager::Instance().StringManager();
  format_ = strings ? strings->GetString(kFormatKey) : std::string("{0}");
  const int labels = static_cast<int>(m_ListTexts.size());
  m_iLength = std::min(n, labels);
  // Board pictures start at two horses, so index 0 serves two; a count outside the list keeps the
  // current picture.
  const int board = n - 2;
  if (m_Board && board >= 0 && board < static_cast<int>(m_Boards.size())) {
    const Board& b = m_Boards[static_cast<size_t>(board)];
    m_Board->SetSprite(b.picture);
    m_Board->Transform().SetSizeDelta(b.size);
  }
  // No horse has index -1, so the first update fills every row.
  m_ListCurrentRankingIndex.assign(static_cast<size_t>(m_iLength), -1);
  for (int k = 0; k < labels; ++k) {
    engine::Text* t = m_ListTexts[static_cast<size_t>(k)];
    if (!t) continue;
    t->GetNode().SetActive(k < n);
    if (k < n) t->SetText("");
  }
  rewrites_ = 0;
}

std::string RankingControl::LabelText(int horse) const {
  const auto i = static_cast<size_t>(horse);
  std::string option = i < m_ArrOptionStrings.size() ? m_ArrOptionStrings[i] : std::string();
  // Lanes count from 0 and labels from 1; a horse without an option shows its number alone.
  return engine::Format(format_, {std::to_string(horse + 1)}) + option;
}

void RankingControl::UpdateRankingOrderedIndex(const std::vector<int>& order) {
  const int n = std::min(m_iLength, static_cast<int>(order.size()));
  for (int k = 0; k < n; ++k) {
    const auto r = static_cast<size_t>(k);
    // Going from 2, 0, 1 to 0, 2, 1 rewrites the first two rows and adds 2 to the counter.
    if (m_ListCurrentRankingIndex[r] == order[r]) continue;
    m_ListCurrentRankingIndex[r] = order[r];
    if (engine::Text* t = m_ListTexts[r]) t->SetText(LabelText(order[r]));
    ++rewrites_;
  }
}

}  // namespace Game
