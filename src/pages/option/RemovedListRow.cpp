/*
 * Switches one chooser row between its own parts and the section's faces; Init supplies the lookup
 * that Bind asks and the action a tap runs.
 */
#include "pages/option/RemovedListRow.h"

void RemovedListRow::Init(std::function<SectionRow(int)> rowOf, std::function<void(int)> restore) {
  m_RowOf = std::move(rowOf);
  m_OnRestore = std::move(restore);
  // A later Init replaces both callbacks but adds no second listener, so a tap still restores
  // once.
  if (bound_ || !m_RestoreButton) return;
  bound_ = true;
  m_RestoreButton->AddListener([this] {
    if (showing_ && m_OnRestore) m_OnRestore(index_);
  });
}

void RemovedListRow::ShowRowParts(bool show) {
  for (engine::Node* child : GetNode().Children()) {
    const bool face =
        child == m_TitleFace || (m_RestoreButton && child == &m_RestoreButton->GetNode());
    if (!face) child->SetActive(show);
  }
}

bool RemovedListRow::Bind(int index) {
  index_ = index;
  SectionRow row = m_RowOf ? m_RowOf(index) : SectionRow{};
  const bool section = row.kind != SectionRow::Kind::None;
  // showing_ still holds the previous binding here. A row going from one plain list to another
  // skips this, so its parts keep whatever active state they had.
  if (section || showing_) ShowRowParts(!section);
  showing_ = section;
  const bool title = row.kind == SectionRow::Kind::Title;
  const bool removed = row.kind == SectionRow::Kind::Removed;
  if (m_TitleFace) m_TitleFace->SetActive(title);
  if (m_RestoreButton) m_RestoreButton->GetNode().SetActive(removed);
  if (title) {
    if (m_TitleText) m_TitleText->SetText(row.text);
    if (m_HintText) m_HintText->SetText(row.detail);
  } else if (removed) {
    if (m_NameText) m_NameText->SetText(row.text);
    if (m_WhenText) m_WhenText->SetText(row.detail);
  }
  return section;
}
