#include "engine/Text.h"

#include <algorithm>

#include "engine/Fonts.h"
#include "engine/Utf8.h"
#include "engine/World.h"

namespace engine {

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  dirty_ = true;
}

void Text::SetFontSize(int size) {
  size = std::max(size, 1);
  if (size != fontSize_) dirty_ = true;
  fontSize_ = size;
}

void Text::SetAlignment(TextAnchor a) {
  if (a != alignment_) dirty_ = true;
  alignment_ = a;
}

void Text::SetHorizontalOverflow(HorizontalWrap w) {
  if (w != wrap_) dirty_ = true;
  wrap_ = w;
}

void Text::SetLineSpacing(float s) {
  if (s != lineSpacing_) dirty_ = true;
  lineSpacing_ = s;
}

void Text::SetFont(std::shared_ptr<Font> font) {
  font_ = std::move(font);
  dirty_ = true;
}

std::shared_ptr<Font> Text::GetFont() const {
  if (font_) return font_;
  Fonts* fonts = GetWorld().GetFonts();
  return fonts ? fonts->Default() : nullptr;
}

void Text::SetColor(Color c) {
  if (!(c == color_)) dirty_ = true;
  color_ = c;
}

const TextLayout& Text::Layout() {
  Rebuild();
  return layout_;
}

const std::vector<GlyphQuad>& Text::Mesh() {
  Rebuild();
  return mesh_;
}

void Text::Rebuild() {
  Vec2 size = Transform().Size();
  if (!dirty_ && size == rectSize_) return;
  rectSize_ = size;
  dirty_ = false;
  auto font = GetFont();
  layout_ = LayOutText(font.get(), text_, fontSize_, Transform().GetRect(), alignment_, wrap_,
                       lineSpacing_, color_);
  mesh_ = layout_.quads;
  ModifyMesh(mesh_);
}

void Text::Populate(std::vector<Batch>& out) {
  auto font = GetFont();
  if (!font) return;
  const auto& quads = Mesh();
  int lastPage = -2;
  for (const auto& q : quads) {
    if (!q.visible || q.page < 0) continue;
    if (q.page != lastPage) {
      out.emplace_back();
      out.back().texture = font->Page(fontSize_, q.page);
      lastPage = q.page;
    }
    out.back().AddQuad(q.v[0], q.v[1], q.v[2], q.v[3]);
  }
}

TextLayout LayOutText(Font* font, const std::string& text, int fontSize, Rect rect,
                      TextAnchor alignment, HorizontalWrap wrap, float lineSpacing, Color color) {
  TextLayout out;
  std::u32string chars = DecodeUtf8(text);
  out.characterCount = static_cast<int>(chars.size());
  out.visibleCharacterCount = out.characterCount;
  if (!font) {
    out.quads.resize(chars.size());
    return out;
  }
  const float ascent = font->Ascent(fontSize);
  const float height = font->Height(fontSize);
  const float skip = font->LineSkip(fontSize) * lineSpacing;
  const bool wrapOn = wrap == HorizontalWrap::Wrap && rect.width > 0;

  // Pass 1: split into lines (indices into chars) and pen x per character.
  std::vector<float> penX(chars.size(), 0);
  std::vector<int> lineOf(chars.size(), 0);
  std::vector<std::pair<int, int>> lines;  // [start, end)
  int start = 0;
  float x = 0;
  int lastSpace = -1;
  float unwrapped = 0, lineW = 0;
  for (int i = 0; i < static_cast<int>(chars.size()); ++i) {
    char32_t c = chars[static_cast<size_t>(i)];
    if (c == U'\n') {
      penX[static_cast<size_t>(i)] = x;
      lines.push_back({start, i + 1});
      unwrapped = std::max(unwrapped, lineW);
      start = i + 1;
      x = 0;
      lineW = 0;
      lastSpace = -1;
      continue;
    }
    float adv = font->GetGlyph(fontSize, c).advance;
    if (wrapOn && x + adv > rect.width + 0.01f && i > start && c != U' ') {
      int breakAt = i;
      if (lastSpace > start && c < 0x2E80) breakAt = lastSpace + 1;  // words stay whole
      lines.push_back({start, breakAt});
      start = breakAt;
      x = 0;
      for (int k = breakAt; k < i; ++k) {
        penX[static_cast<size_t>(k)] = x;
        x += font->GetGlyph(fontSize, chars[static_cast<size_t>(k)]).advance;
      }
      lastSpace = -1;
    }
    if (c == U' ') lastSpace = i;
    penX[static_cast<size_t>(i)] = x;
    x += adv;
    lineW = std::max(lineW, x);
  }
  unwrapped = std::max(unwrapped, lineW);
  lines.push_back({start, static_cast<int>(chars.size())});

  float blockH = height + skip * static_cast<float>(lines.size() - 1);
  out.preferredSize = {unwrapped, blockH};
  int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  float top = row == 0   ? rect.y + rect.height
              : row == 1 ? rect.y + rect.height / 2 + blockH / 2
                         : rect.y + blockH;

  out.quads.resize(chars.size());
  for (size_t li = 0; li < lines.size(); ++li) {
    auto [s, e] = lines[li];
    // Trailing spaces and the break do not count for alignment.
    float w = 0;
    for (int i = s; i < e; ++i) {
      char32_t c = chars[static_cast<size_t>(i)];
      if (c == U'\n') continue;
      float right = penX[static_cast<size_t>(i)] + font->GetGlyph(fontSize, c).advance;
      if (c != U' ') w = std::max(w, right);
    }
    float lineTop = top - skip * static_cast<float>(li);
    float offset = col == 0   ? rect.x
                   : col == 1 ? rect.x + (rect.width - w) / 2
                              : rect.x + rect.width - w;
    float baseline = lineTop - ascent;
    out.lines.push_back({s, lineTop, height, w});
    for (int i = s; i < e; ++i) {
      auto& q = out.quads[static_cast<size_t>(i)];
      char32_t c = chars[static_cast<size_t>(i)];
      q.ch = c;
      q.line = static_cast<int>(li);
      float px = offset + penX[static_cast<size_t>(i)];
      const Font::Glyph& g = c == U'\n' ? Font::Glyph{} : font->GetGlyph(fontSize, c);
      if (g.page < 0) {
        for (auto& v : q.v) v = {{px, baseline}, {0, 0}, color};
        continue;
      }
      Sprite* page = font->Page(fontSize, g.page);
      float pw = page ? static_cast<float>(page->Width()) : 1,
            ph = page ? static_cast<float>(page->Height()) : 1;
      float gt = baseline + static_cast<float>(g.top);
      float gb = gt - static_cast<float>(g.h);
      float u0 = static_cast<float>(g.x) / pw, u1 = static_cast<float>(g.x + g.w) / pw;
      float v0 = static_cast<float>(g.y) / ph, v1 = static_cast<float>(g.y + g.h) / ph;
      q.visible = true;
      q.page = g.page;
      q.v[0] = {{px, gt}, {u0, v0}, color};
      q.v[1] = {{px + static_cast<float>(g.w), gt}, {u1, v0}, color};
      q.v[2] = {{px + static_cast<float>(g.w), gb}, {u1, v1}, color};
      q.v[3] = {{px, gb}, {u0, v1}, color};
    }
  }
  return out;
}

}  // namespace engine
