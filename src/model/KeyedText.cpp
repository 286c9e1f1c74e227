/*
 * Keeps a label's words in step with the text table: Refresh runs on enable and each frame, and
 * looks the key up again only when the table's revision differs from the remembered one or no
 * table is loaded.
 */
#include "model/KeyedText.h"

#include "core/SingletonManager.h"
#include "model/StringManager.h"

namespace Model {

namespace {
StringManager* Table() {
  SingletonManager* registry = SingletonManager::TryInstance();
  return registry ? registry->StringManager() : nullptr;
}
}  // namespace

void KeyedText::SetKey(std::string key) {
  key_ = std::move(key);
  // Forces the next lookup, even if the node is inactive now and refreshes later.
  revision_ = -1;
  if (GetNode().ActiveInHierarchy()) Refresh();
}

void KeyedText::Apply() {
  revision_ = -1;
  Refresh();
}

void KeyedText::Refresh() {
  StringManager* strings = Table();
  if (!strings) return;  // the registry is still being made: the next frame has it
  if (strings->HasTable() && revision_ == strings->Revision()) return;
  std::string text = strings->GetString(key_);
  revision_ = strings->Revision();
  if (auto* label = GetNode().GetComponent<engine::Text>()) label->SetText(std::move(text));
}

}  // namespace Model
