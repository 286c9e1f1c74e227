/*
 * Shows results in a fixed set of row views: with 3 lines and 5 views, the first three are filled
 * and the last two hidden. init binds the closing listeners once and leaves the panel hidden, so
 * it can be made long before the first Show.
 */
#include "pages/option/HistoryPanel.h"

#include <cstdio>
#include <ctime>

#include "core/BackClosable.h"
#include "ui/FitText.h"

void HistoryPanel::init() {
  if (!bound_) {
    bound_ = true;
    if (m_Close) m_Close->AddListener([this] { Hide(); });
    GetNode().AddComponent<BackClosable>()->close = [this] { Hide(); };
  }
  Hide();
}

void HistoryPanel::Show(const std::string& title, const std::string& listName,
                        const std::string& empty, const std::vector<Line>& lines) {
  // Active first: a label measures itself only once it is laid out in the panel.
  GetNode().SetActive(true);
  if (m_Title) m_Title->SetText(title);
  if (m_ListName) View::SetTextToFit(*m_ListName, listName);
  if (m_Empty) {
    m_Empty->SetText(empty);
    m_Empty->GetNode().SetActive(lines.empty());
  }
  for (size_t i = 0; i < m_Lines.size(); ++i) {
    const LineView& view = m_Lines[i];
    const bool used = i < lines.size();
    if (view.root) view.root->SetActive(used);
    if (!used) continue;
    if (view.time) view.time->SetText(lines[i].time);
    if (view.game) View::SetTextToFit(*view.game, lines[i].game);
    if (view.result) View::SetTextToFit(*view.result, lines[i].result);
  }
}

std::string HistoryPanel::TimeText(std::int64_t secondsSinceEpoch) {
  std::time_t t = static_cast<std::time_t>(secondsSinceEpoch);
  std::tm local{};
  // A time that cannot be converted gives an empty text. tm_mon counts from 0, so December is 11
  // and is printed as 12.
  if (!localtime_r(&t, &local)) return {};
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d/%02d %02d:%02d", local.tm_mon + 1, local.tm_mday,
                local.tm_hour, local.tm_min);
  return buf;
}
