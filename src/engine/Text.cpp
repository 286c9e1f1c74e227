#include "engine/Text.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Fonts.h"
#include "engine/Utf8.h"
#include "engine/World.h"

namespace engine {

void Text::MarkDirty() {
  dirty_ = true;
  // What is drawn changes: the renderer's list of what is on the canvas is stale.
  if (HasNode()) GetWorld().MarkDrawChanged(GetNode(), true);
}

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  MarkDirty();
}

void Text::SetFontSize(int size) {
  size = std::max(size, 1);
  if (size != fontSize_) MarkDirty();
  fontSize_ = size;
}

void Text::SetFitMinSize(int minSize) {
  minSize = std::max(minSize, 0);
  if (minSize != fitMinSize_) MarkDirty();
  fitMinSize_ = minSize;
}

int Text::LaidOutSize() {
  Rebuild();
  return laidOutSize_;
}

bool Text::LaidOutCut() {
  Rebuild();
  return cut_;
}

void Text::SetAlignment(TextAnchor a) {
  if (a != alignment_) MarkDirty();
  alignment_ = a;
}

void Text::SetHorizontalOverflow(HorizontalWrap w) {
  if (w != wrap_) MarkDirty();
  wrap_ = w;
}

void Text::SetLineSpacing(float s) {
  if (s != lineSpacing_) MarkDirty();
  lineSpacing_ = s;
}

void Text::SetFont(std::shared_ptr<Font> font) {
  font_ = std::move(font);
  MarkDirty();
}

std::shared_ptr<Font> Text::GetFont() const {
  if (font_) return font_;
  Fonts* fonts = GetWorld().GetFonts();
  return fonts ? fonts->Default() : nullptr;
}

void Text::SetColor(Color c) {
  if (!(c == color_)) MarkDirty();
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
  cut_ = false;
  if (fitMinSize_ > 0 && font && size.x > 0 && size.y > 0)
    Fit(font.get());
  else
    LayOutAt(font.get(), text_, fontSize_);
  ++meshVersion_;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool any = false;
  for (const auto& q : mesh_)
    for (const Vertex& v : q.v) {
      if (!any) {
        x0 = x1 = v.position.x;
        y0 = y1 = v.position.y;
        any = true;
      }
      x0 = std::min(x0, v.position.x);
      x1 = std::max(x1, v.position.x);
      y0 = std::min(y0, v.position.y);
      y1 = std::max(y1, v.position.y);
    }
  meshBounds_ = {x0, y0, x1 - x0, y1 - y0};
}

bool Text::LayOutAt(Font* font, const std::string& text, int size, bool wholeWords) {
  laidOutSize_ = size;
  layout_ =
      LayOutText(font, text, size, Transform().GetRect(), alignment_, wrap_, lineSpacing_, color_);
  mesh_ = layout_.quads;
  ModifyMesh(mesh_);
  if (wholeWords && layout_.wordBroken) return false;
  const Rect r = Transform().GetRect();
  constexpr float kSlack = 0.5f;  // glyph boxes are whole pixels, rectangles need not be
  for (size_t i = 0; i < mesh_.size() && i < layout_.quads.size(); ++i) {
    if (!layout_.quads[i].visible) continue;
    if (!mesh_[i].visible) return false;  // the hook left it out: no room for it
    for (const Vertex& v : mesh_[i].v)
      if (v.position.x < r.x - kSlack || v.position.x > r.x + r.width + kSlack ||
          v.position.y < r.y - kSlack || v.position.y > r.y + r.height + kSlack)
        return false;
  }
  return true;
}

void Text::Fit(Font* font) {
  const int least = std::min(fitMinSize_, fontSize_);
  // Shrunk with its words whole first; only when no size down to the least has room for
  // that are long words broken.
  for (bool wholeWords : {FitsWholeWords(), false}) {
    if (LayOutAt(font, text_, fontSize_, wholeWords)) return;
    // The largest size that fits; a smaller size never needs more room.
    int low = least, high = fontSize_ - 1, best = 0;
    while (low <= high) {
      int mid = (low + high) / 2;
      if (LayOutAt(font, text_, mid, wholeWords)) {
        best = mid;
        low = mid + 1;
      } else {
        high = mid - 1;
      }
    }
    if (best > 0) {
      LayOutAt(font, text_, best, wholeWords);
      return;
    }
    if (!wholeWords) break;
  }
  // Nothing fits whole: the longest start of the text that fits with the mark after it.
  cut_ = true;
  const std::u32string cps = DecodeUtf8(text_);
  auto cutAt = [&](size_t n) {
    std::u32string start = cps.substr(0, n);
    while (!start.empty() && (start.back() == U' ' || start.back() == U'\n')) start.pop_back();
    return EncodeUtf8(start) + "…";
  };
  size_t keep = 0;
  if (cps.size() >= 2) {
    size_t lo = 1, hi = cps.size() - 1;
    while (lo <= hi) {
      size_t mid = lo + (hi - lo) / 2;
      if (LayOutAt(font, cutAt(mid), least)) {
        keep = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
  }
  LayOutAt(font, cutAt(keep), least);
}

bool Text::DrawBounds(const Rect& nodeRect, Rect& out) {
  (void)nodeRect;
  Rebuild();
  out = meshBounds_;
  return true;
}

bool Text::BuildLabel(Font& font) {
  label_.reset();
  constexpr float kEps = 1e-3f;
  auto whole = [&](float v) { return std::fabs(v - std::round(v)) < kEps; };
  const GlyphQuad* first = nullptr;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // local box, y up
  for (const auto& q : mesh_) {
    if (!q.visible || q.page < 0) continue;
    const Vertex &tl = q.v[0], &tr = q.v[1], &br = q.v[2], &bl = q.v[3];
    if (tl.position.y != tr.position.y || bl.position.y != br.position.y ||
        tl.position.x != bl.position.x || tr.position.x != br.position.x)
      return false;
    for (const Vertex& v : q.v)
      if (!(v.color == tl.color)) return false;
    Sprite* page = font.Page(laidOutSize_, q.page);
    if (!page) return false;
    float w = tr.position.x - tl.position.x, h = tl.position.y - bl.position.y;
    if (std::fabs(w - (tr.uv.x - tl.uv.x) * static_cast<float>(page->Width())) > kEps ||
        std::fabs(h - (bl.uv.y - tl.uv.y) * static_cast<float>(page->Height())) > kEps)
      return false;
    if (!first) {
      first = &q;
      x0 = tl.position.x, x1 = tr.position.x, y0 = bl.position.y, y1 = tl.position.y;
    }
    // Every glyph an exact number of pixels from the first.
    if (!(tl.color == first->v[0].color) || !whole(tl.position.x - first->v[0].position.x) ||
        !whole(tl.position.y - first->v[0].position.y))
      return false;
    x0 = std::min(x0, tl.position.x);
    x1 = std::max(x1, tr.position.x);
    y0 = std::min(y0, bl.position.y);
    y1 = std::max(y1, tl.position.y);
  }
  if (!first) return true;  // nothing visible: nothing to draw
  int w = static_cast<int>(std::lround(x1 - x0)), h = static_cast<int>(std::lround(y1 - y0));
  if (w <= 0 || h <= 0) return false;
  auto label = Sprite::CreateBlank("label", w, h);
  if (!label) return false;
  SDL_Surface* dst = label->Surface();
  for (const auto& q : mesh_) {
    if (!q.visible || q.page < 0) continue;
    Sprite* page = font.Page(laidOutSize_, q.page);
    SDL_Surface* src = page->Surface();
    int sx = static_cast<int>(std::lround(q.v[0].uv.x * static_cast<float>(page->Width())));
    int sy = static_cast<int>(std::lround(q.v[0].uv.y * static_cast<float>(page->Height())));
    int gw = static_cast<int>(std::lround(q.v[1].position.x - q.v[0].position.x));
    int gh = static_cast<int>(std::lround(q.v[0].position.y - q.v[3].position.y));
    int dx = static_cast<int>(std::lround(q.v[0].position.x - x0));
    int dy = static_cast<int>(std::lround(y1 - q.v[0].position.y));
    for (int y = 0; y < gh; ++y) {
      if (sy + y < 0 || sy + y >= src->h || dy + y < 0 || dy + y >= h) continue;
      const auto* s = static_cast<const Uint8*>(src->pixels) + (sy + y) * src->pitch;
      auto* d = static_cast<Uint8*>(dst->pixels) + (dy + y) * dst->pitch;
      for (int x = 0; x < gw; ++x) {
        if (sx + x < 0 || sx + x >= src->w || dx + x < 0 || dx + x >= w) continue;
        const Uint8* sp = s + (sx + x) * 4;
        Uint8* dp = d + (dx + x) * 4;
        // Glyphs overlapping one another: "over", as drawing them in turn would do.
        float sa = sp[3] / 255.0f, da = dp[3] / 255.0f, oa = sa + da * (1 - sa);
        for (int k = 0; k < 3; ++k)
          dp[k] = oa > 0 ? static_cast<Uint8>((sp[k] * sa + dp[k] * da * (1 - sa)) / oa + 0.5f) : 0;
        dp[3] = static_cast<Uint8>(oa * 255 + 0.5f);
      }
    }
  }
  label->MarkDirty();
  label_ = std::move(label);
  labelRect_ = {x0, y0, x1 - x0, y1 - y0};
  labelColor_ = first->v[0].color;
  return true;
}

Sprite* Text::PlacedPicture(const std::vector<PlacedPiece>& pieces) {
  if (pieces.empty()) return nullptr;
  if (pieces == placedKey_) return placed_.get();
  placedKey_ = pieces;
  placed_.reset();
  int x0 = pieces[0].dx, y0 = pieces[0].dy, x1 = x0, y1 = y0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const PlacedPiece& p = pieces[i];
    // Overlapping glyphs blend into one another, in an order one picture cannot keep.
    for (size_t j = 0; j < i; ++j) {
      const PlacedPiece& q = pieces[j];
      if (p.dx < q.dx + q.w && q.dx < p.dx + p.w && p.dy < q.dy + q.h && q.dy < p.dy + p.h)
        return nullptr;
    }
    SDL_Surface* src = p.page ? p.page->Surface() : nullptr;
    if (!src || src->format->format != SDL_PIXELFORMAT_RGBA32 || p.sx < 0 || p.sy < 0 ||
        p.sx + p.w > src->w || p.sy + p.h > src->h)
      return nullptr;
    x0 = std::min(x0, p.dx);
    y0 = std::min(y0, p.dy);
    x1 = std::max(x1, p.dx + p.w);
    y1 = std::max(y1, p.dy + p.h);
  }
  auto picture = Sprite::CreateBlank("label", x1 - x0, y1 - y0);
  if (!picture) return nullptr;
  SDL_Surface* dst = picture->Surface();
  for (const PlacedPiece& p : pieces) {
    SDL_Surface* src = p.page->Surface();
    for (int y = 0; y < p.h; ++y)
      std::memcpy(static_cast<Uint8*>(dst->pixels) + (p.dy - y0 + y) * dst->pitch + (p.dx - x0) * 4,
                  static_cast<const Uint8*>(src->pixels) + (p.sy + y) * src->pitch + p.sx * 4,
                  static_cast<size_t>(p.w) * 4);
  }
  picture->MarkDirty();
  placed_ = std::move(picture);
  return placed_.get();
}

void Text::PrepareToShow() {
  auto font = GetFont();
  if (!font) return;
  std::vector<Batch> unused;
  Populate(unused);
  World& world = GetWorld();
  world.UploadAhead(label_);
  std::vector<int> pages;
  for (const auto& q : mesh_)
    if (q.visible && q.page >= 0 && std::find(pages.begin(), pages.end(), q.page) == pages.end())
      pages.push_back(q.page);
  for (int page : pages) world.UploadAhead(font->SharedPage(laidOutSize_, page));
}

void Text::Populate(std::vector<Batch>& out) {
  auto font = GetFont();
  if (!font) return;
  Mesh();
  if (labelVersion_ != meshVersion_) {
    labelVersion_ = meshVersion_;
    labelOk_ = BuildLabel(*font);
  }
  if (labelOk_) {
    if (!label_) return;
    const Rect& r = labelRect_;
    Batch b;
    b.texture = label_.get();
    b.AddQuad({{r.x, r.y + r.height}, {0, 0}, labelColor_},
              {{r.x + r.width, r.y + r.height}, {1, 0}, labelColor_},
              {{r.x + r.width, r.y}, {1, 1}, labelColor_}, {{r.x, r.y}, {0, 1}, labelColor_});
    out.push_back(std::move(b));
    return;
  }
  PopulatePlain(out);
}

void Text::PopulatePlain(std::vector<Batch>& out) {
  auto font = GetFont();
  if (!font) return;
  const auto& quads = Mesh();
  int lastPage = -2;
  for (const auto& q : quads) {
    if (!q.visible || q.page < 0) continue;
    if (q.page != lastPage) {
      out.emplace_back();
      out.back().texture = font->Page(laidOutSize_, q.page);
      lastPage = q.page;
    }
    out.back().AddQuad(q.v[0], q.v[1], q.v[2], q.v[3]);
  }
}

namespace {

// Ideographs, kana, hangul and the full-width forms: a line may break on either side.
bool Ideographic(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Marks that never start a line, and those that never end one.
bool ClosingMark(char32_t c) {
  static constexpr char32_t kMarks[] = U"，。、；：！？）」』】〉》〕｝］…‥・ー々〜～’”%,.;:!?)]}";
  for (char32_t m : kMarks)
    if (m != 0 && m == c) return true;
  return false;
}
bool OpeningMark(char32_t c) {
  static constexpr char32_t kMarks[] = U"（「『【〈《〔｛［‘“([{";
  for (char32_t m : kMarks)
    if (m != 0 && m == c) return true;
  return false;
}

// Whether a line may start at chars[k]: after a space, or beside an ideograph.
bool BreakBefore(const std::u32string& chars, int k) {
  if (k <= 0 || k >= static_cast<int>(chars.size())) return false;
  char32_t prev = chars[static_cast<size_t>(k - 1)], cur = chars[static_cast<size_t>(k)];
  if (cur == U' ' || ClosingMark(cur) || OpeningMark(prev)) return false;
  return prev == U' ' || Ideographic(prev) || Ideographic(cur);
}

}  // namespace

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
      continue;
    }
    float adv = font->GetGlyph(fontSize, c).advance;
    if (wrapOn && x + adv > rect.width + 0.01f && i > start && c != U' ') {
      // The last place before this character where the script lets a line break; else
      // anywhere (a Latin word longer than the line), keeping closing marks on their line.
      int breakAt = i;
      while (breakAt > start + 1 && !BreakBefore(chars, breakAt)) --breakAt;
      if (!BreakBefore(chars, breakAt)) {
        breakAt = i;
        out.wordBroken = true;
        if (ClosingMark(c) && i - 1 > start) breakAt = i - 1;
      }
      lines.push_back({start, breakAt});
      start = breakAt;
      x = 0;
      for (int k = breakAt; k < i; ++k) {
        penX[static_cast<size_t>(k)] = x;
        x += font->GetGlyph(fontSize, chars[static_cast<size_t>(k)]).advance;
      }
    }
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
