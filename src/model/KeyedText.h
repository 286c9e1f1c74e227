#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace Model {

// Puts the text table's text for a key on the label of its node, and again whenever another
// table is loaded (the language changed), so a template's words follow the language too.
class KeyedText : public engine::Component {
 public:
  void SetKey(std::string key);
  const std::string& Key() const { return key_; }
  // Puts the key's text on the label now, whatever it shows.
  void Apply();

 protected:
  void OnEnable() override { Refresh(); }
  void Update() override { Refresh(); }

 private:
  void Refresh();
  std::string key_;
  int revision_ = -1;  // of the table the label's text came from
};

}  // namespace Model
