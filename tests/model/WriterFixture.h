#pragma once

#include <string>
#include <vector>

#include "model/SheetRow.h"

namespace writer_fixture {

// Rows whose text the writer must escape or keep just so: Chinese, emoji (with joiners and
// skin tones), quotes, backslashes and every control character.
inline std::vector<SheetRow> AwkwardRows() {
  std::string controls;
  for (int c = 0; c < 0x20; ++c) controls.push_back(static_cast<char>(c));
  controls += "\x7f";
  return {
      {"午餐清單00", "牛肉麵"},
      {"午餐清單00", "滷肉飯（大碗）"},
      {"表情01", "🍜🍣 and 👩‍👩‍👧 👍🏽"},
      {"表情01", "🇹🇼"},
      {"引號00", R"(say "hi" \ back\slash /slash \u0041 \n)"},
      {"控制00", controls},
      {"控制00", std::string("tab\tnew\nline\rbell\x07 nul\0end", 27)},
      {"", ""},
      {"mixed00", "A\"中\\文\"🍜\x01"},
  };
}

}  // namespace writer_fixture
