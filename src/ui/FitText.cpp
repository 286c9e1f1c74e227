#include "ui/FitText.h"

#include "engine/Text.h"
#include "engine/Utf8.h"

namespace View {

namespace {
bool Fits(engine::Text& label, float width) {
  return label.Layout().preferredSize.x <= width;
}
}  // namespace

void SetTextToFit(engine::Text& label, const std::string& text) {
  label.SetText(text);
  const float width = label.Transform().Size().x;
  if (width <= 0 || Fits(label, width)) return;
  const std::u32string cps = engine::DecodeUtf8(text);
  // The longest start of the text that fits with the mark after it.
  size_t low = 0, high = cps.size();
  while (low < high) {
    size_t mid = (low + high + 1) / 2;
    label.SetText(engine::EncodeUtf8(cps.substr(0, mid)) + "…");
    if (Fits(label, width))
      low = mid;
    else
      high = mid - 1;
  }
  label.SetText(engine::EncodeUtf8(cps.substr(0, low)) + "…");
}

}  // namespace View
