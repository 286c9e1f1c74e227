/*
 * Lays text out into glyph quads and turns them into batches to draw. Setters mark the text dirty;
 * the next reader calls Rebuild, which lays out again, by way of Fit when a least size is set, and
 * raises meshVersion_. Populate watches that version: it merges the glyphs into one label picture
 * when they allow it, else it sends the quads page by page through PopulatePlain. LayOutText does
 * the layout itself and touches no Text object: it picks faces, resolves direction, shapes runs,
 * groups clusters, breaks lines and places glyphs, each stage using the results of those before
 * it.
 */
#include "engine/Text.h"

#include <SDL.h>
#include <fribidi.h>
#include <hb.h>
#include <utf8proc.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Fonts.h"
#include "engine/Utf8.h"
#include "engine/World.h"

namespace engine {

// Only sets a flag and tells the world; layout waits for the next reader, so several setters in a
// row cost one layout.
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

// Clamped before the comparison, so setting 0 on a text of size 1 changes nothing and causes no
// new layout.
void Text::SetFontSize(int size) {
  size = std::max(size, 1);
  if (size != fontSize_) MarkDirty();
  fontSize_ = size;
}

// 0 turns fitting off, and negative values become 0; Rebuild then lays out at the font size
// whatever the room.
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

// Marks dirty without comparing. A null font means the world's default, as GetFont resolves it.
void Text::SetFont(std::shared_ptr<Font> font) {
  font_ = std::move(font);
  MarkDirty();
}

std::shared_ptr<Font> Text::GetFont() const {
  if (font_) return font_;
  Fonts* fonts = GetWorld().GetFonts();
  return fonts ? fonts->Default() : nullptr;
}

// The colour is written into each vertex at layout, so a new one needs a rebuild although no glyph
// moves.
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

// Brings layout_, mesh_ and meshBounds_ up to date, and returns early when the text, the rectangle
// and the set of arrived fallback fonts are all as they were. The getters for laid-out results
// call it first, so they may be used right after a setter.
void Text::Rebuild() {
  Vec2 size = Transform().Size();
  // A fallback font that came in since: characters waiting for it can be drawn now.
  Fonts* fonts = font_ ? nullptr : GetWorld().GetFonts();
  const unsigned arrivals = font_ ? (font_->Fallbacks() ? font_->Fallbacks()->Arrivals() : 0)
                                  : (fonts ? fonts->Arrivals() : 0);
  if (!dirty_ && size == rectSize_ && arrivals == fontArrivals_) return;
  fontArrivals_ = arrivals;
  rectSize_ = size;
  // Cleared before laying out, so a MarkDirty made during the layout, such as from the ModifyMesh
  // hook, survives and brings another rebuild next time.
  dirty_ = false;
  auto font = GetFont();
  cut_ = false;
  // Fitting needs a font and a rectangle with some area; in an empty one no size would fit and the
  // text would end up cut to its mark.
  if (fitMinSize_ > 0 && font && size.x > 0 && size.y > 0)
    Fit(font.get());
  else
    LayOutAt(font.get(), text_, fontSize_);
  // Tells Populate that the label it built from the last mesh is out of date.
  ++meshVersion_;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool any = false;
  for (const auto& q : mesh_)
    for (const Vertex& v : q.v) {
      // The first vertex seeds the box; starting from zeros would stretch it to the origin. An
      // empty mesh leaves a box of size 0.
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

// Overwrites laidOutSize_, layout_ and mesh_ on each call, then says whether the result fits the
// rectangle. The last call therefore decides what is shown, which is why Fit ends with a call for
// the choice it keeps, without measureOnly.
bool Text::LayOutAt(Font* font, const std::string& text, int size, bool wholeWords,
                    bool measureOnly) {
  laidOutSize_ = size;
  layout_ = LayOutText(font, text, size, Transform().GetRect(), alignment_, wrap_, lineSpacing_,
                       color_, clustersApart_, measureOnly);
  mesh_ = layout_.quads;
  // The hook works on a copy, so layout_.quads still tells which glyphs were visible before it
  // ran.
  ModifyMesh(mesh_);
  if (wholeWords && layout_.wordBroken) return false;
  const Rect r = Transform().GetRect();
  constexpr float kSlack = 0.5f;  // glyph boxes are whole pixels, rectangles need not be
  // Bounded by both lengths because the hook may add or remove quads.
  for (size_t i = 0; i < mesh_.size() && i < layout_.quads.size(); ++i) {
    if (!layout_.quads[i].visible) continue;
    if (!mesh_[i].visible) return false;  // the hook left it out: no room for it
    // With a rectangle from 0 to 100, a corner at 100.5 still passes and one at 101 does not.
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
  // that are long words broken. The font size is laid out for drawing (most texts fit);
  // smaller sizes are tried on measures, and only the one kept is drawn.
  for (bool wholeWords : {FitsWholeWords(), false}) {
    if (LayOutAt(font, text_, fontSize_, wholeWords)) return;
    // The largest size that fits; a smaller size never needs more room.
    int low = least, high = fontSize_ - 1, best = 0;
    while (low <= high) {
      int mid = (low + high) / 2;
      if (LayOutAt(font, text_, mid, wholeWords, true)) {
        best = mid;
        low = mid + 1;
      } else {
        high = mid - 1;
      }
    }
    if (best > 0) {
      // Laid out once more because the last size tried need not be the best one, and the tries
      // were only measured.
      LayOutAt(font, text_, best, wholeWords);
      return;
    }
    // When whole words were not asked for, the first pass already allowed broken ones and a second
    // would repeat it.
    if (!wholeWords) break;
  }
  // Nothing fits whole: the longest start of the text that fits with the mark after it.
  cut_ = true;
  const std::u32string cps = DecodeUtf8(text_);
  // Spaces and line breaks at the cut are dropped so the mark sits against the last word: "one two
  // " becomes "one two…".
  auto cutAt = [&](size_t n) {
    std::u32string start = cps.substr(0, n);
    while (!start.empty() && (start.back() == U' ' || start.back() == U'\n')) start.pop_back();
    return EncodeUtf8(start) + "…";
  };
  // Cut only between user-perceived characters: a letter keeps its marks.
  std::vector<size_t> cuts;
  utf8proc_int32_t state = 0;
  // Positions run from 1 to the last character, so neither the empty start nor the whole text is a
  // candidate; the whole text has already failed to fit.
  for (size_t i = 1; i < cps.size(); ++i)
    if (utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(cps[i - 1]),
                                         static_cast<utf8proc_int32_t>(cps[i]), &state))
      cuts.push_back(i);
  size_t keep = 0;
  if (!cuts.empty()) {
    size_t lo = 0, hi = cuts.size() - 1;
    bool any = false;
    // Binary search for the longest start that fits, relying on a longer start needing no less
    // room. The indices are unsigned, so a failure at 0 must leave the loop: mid - 1 would wrap
    // round to a huge value.
    while (lo <= hi) {
      size_t mid = lo + (hi - lo) / 2;
      if (LayOutAt(font, cutAt(cuts[mid]), least, false, true)) {
        keep = cuts[mid];
        any = true;
        lo = mid + 1;
      } else if (mid == 0) {
        break;
      } else {
        hi = mid - 1;
      }
    }
    if (!any) keep = 0;
  }
  // With nothing kept this draws the mark alone. The result is not tested, so the mark is drawn
  // even in a rectangle too small for it.
  LayOutAt(font, cutAt(keep), least);
}

bool Text::DrawBounds(const Rect& nodeRect, Rect& out) {
  (void)nodeRect;
  Rebuild();
  out = meshBounds_;
  return true;
}

// Merges the visible glyphs into one picture, copied pixel for pixel. False means the mesh cannot
// be reproduced that way and must be drawn as quads; true with a null label_ means there is
// nothing to draw. The first loop just checks and measures, so no picture is made for a mesh that
// is turned down.
bool Text::BuildLabel() {
  label_.reset();
  constexpr float kEps = 1e-3f;
  auto whole = [&](float v) { return std::fabs(v - std::round(v)) < kEps; };
  const GlyphQuad* first = nullptr;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // local box, y up
  for (const auto& q : mesh_) {
    if (!q.visible || q.page < 0) continue;
    const Vertex &tl = q.v[0], &tr = q.v[1], &br = q.v[2], &bl = q.v[3];
    // Only upright rectangles can be copied by rows and columns; a hook that slants or turns
    // glyphs fails here.
    if (tl.position.y != tr.position.y || bl.position.y != br.position.y ||
        tl.position.x != bl.position.x || tr.position.x != br.position.x)
      return false;
    // The label is drawn with a single colour, so the corners must agree, and further down each
    // glyph must agree with the first.
    for (const Vertex& v : q.v)
      if (!(v.color == tl.color)) return false;
    Sprite* page = q.face ? q.face->Page(laidOutSize_, q.page) : nullptr;
    if (!page) return false;
    float w = tr.position.x - tl.position.x, h = tl.position.y - bl.position.y;
    // The quad must show its part of the page at scale 1. On a page 256 wide, a u span of 0.046875
    // covers 12 pixels, so the quad must be 12 wide.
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
    Sprite* page = q.face->Page(laidOutSize_, q.page);
    SDL_Surface* src = page->Surface();
    int sx = static_cast<int>(std::lround(q.v[0].uv.x * static_cast<float>(page->Width())));
    int sy = static_cast<int>(std::lround(q.v[0].uv.y * static_cast<float>(page->Height())));
    int gw = static_cast<int>(std::lround(q.v[1].position.x - q.v[0].position.x));
    int gh = static_cast<int>(std::lround(q.v[0].position.y - q.v[3].position.y));
    int dx = static_cast<int>(std::lround(q.v[0].position.x - x0));
    // Positions have y up while picture rows go down, so the row counts from the top edge: with y1
    // at 30, a glyph whose top is at 26 starts in row 4.
    int dy = static_cast<int>(std::lround(y1 - q.v[0].position.y));
    for (int y = 0; y < gh; ++y) {
      // Rows and columns outside the page or the label are skipped, so rounding cannot lead to a
      // read or write beyond either picture.
      if (sy + y < 0 || sy + y >= src->h || dy + y < 0 || dy + y >= h) continue;
      const auto* s = static_cast<const Uint8*>(src->pixels) + (sy + y) * src->pitch;
      auto* d = static_cast<Uint8*>(dst->pixels) + (dy + y) * dst->pitch;
      for (int x = 0; x < gw; ++x) {
        if (sx + x < 0 || sx + x >= src->w || dx + x < 0 || dx + x >= w) continue;
        const Uint8* sp = s + (sx + x) * 4;
        Uint8* dp = d + (dx + x) * 4;
        // Glyphs overlapping one another: "over", as drawing them in turn would do.
        float sa = sp[3] / 255.0f, da = dp[3] / 255.0f, oa = sa + da * (1 - sa);
        // Colours are stored unmultiplied, so the mix is divided by the resulting alpha. Alphas of
        // 0.5 and 0.5 give 0.75, and 200 over 100 gives (100 + 25) / 0.75, rounded to 167. A
        // resulting alpha of 0 would divide by zero, hence the test.
        for (int k = 0; k < 3; ++k)
          dp[k] = oa > 0 ? static_cast<Uint8>((sp[k] * sa + dp[k] * da * (1 - sa)) / oa + 0.5f) : 0;
        dp[3] = static_cast<Uint8>(oa * 255 + 0.5f);
      }
    }
  }
  label->MarkDirty();
  label_ = std::move(label);
  labelRect_ = {x0, y0, x1 - x0, y1 - y0};
  // The glyph pixels were copied untinted; the text colour goes on the label's quad in Populate.
  labelColor_ = first->v[0].color;
  return true;
}

// Copies pieces of glyph pages into one picture and keeps it for as long as the same pieces are
// asked for. The Text owns the returned sprite, which a call with other pieces replaces. Null
// means the pieces cannot be joined.
Sprite* Text::PlacedPicture(const std::vector<PlacedPiece>& pieces) {
  if (pieces.empty()) return nullptr;
  if (pieces == placedKey_) return placed_.get();
  // The key is stored before the checks, so pieces that were turned down are remembered too and
  // give null at once next time.
  placedKey_ = pieces;
  placed_.reset();
  int x0 = pieces[0].dx, y0 = pieces[0].dy, x1 = x0, y1 = y0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const PlacedPiece& p = pieces[i];
    // Overlapping glyphs blend into one another, in an order one picture cannot keep.
    for (size_t j = 0; j < i; ++j) {
      const PlacedPiece& q = pieces[j];
      // The comparisons are strict, so pieces that merely touch are accepted: one at 0 with width
      // 5 and one at 5 do not overlap.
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
    // A plain copy of rows is enough since no two pieces share a pixel. Subtracting x0 and y0
    // moves the top left piece edge to the picture's corner.
    for (int y = 0; y < p.h; ++y)
      std::memcpy(static_cast<Uint8*>(dst->pixels) + (p.dy - y0 + y) * dst->pitch + (p.dx - x0) * 4,
                  static_cast<const Uint8*>(src->pixels) + (p.sy + y) * src->pitch + p.sx * 4,
                  static_cast<size_t>(p.w) * 4);
  }
  picture->MarkDirty();
  placed_ = std::move(picture);
  return placed_.get();
}

// Runs Populate for its side effects, the laid-out mesh and the label, and throws the batches
// away. The label and each distinct glyph page in use are then passed to UploadAhead.
void Text::PrepareToShow() {
  auto font = GetFont();
  if (!font) return;
  std::vector<Batch> unused;
  Populate(unused);
  World& world = GetWorld();
  world.UploadAhead(label_);
  std::vector<std::pair<Font*, int>> pages;
  for (const auto& q : mesh_) {
    std::pair<Font*, int> key{q.face, q.page};
    if (q.visible && q.page >= 0 && q.face &&
        std::find(pages.begin(), pages.end(), key) == pages.end())
      pages.push_back(key);
  }
  for (auto [face, page] : pages) world.UploadAhead(face->SharedPage(laidOutSize_, page));
}

void Text::Populate(std::vector<Batch>& out) {
  auto font = GetFont();
  if (!font) return;
  Mesh();
  // The version is noted before building, so a label that could not be made is not tried again
  // until the mesh changes.
  if (labelVersion_ != meshVersion_) {
    labelVersion_ = meshVersion_;
    labelOk_ = BuildLabel();
  }
  if (labelOk_) {
    // The label was handled but nothing is visible, so no batch is added.
    if (!label_) return;
    const Rect& r = labelRect_;
    Batch b;
    b.texture = label_.get();
    // The corners go top left, top right, bottom right, bottom left. The top edge, at the larger
    // y, takes v = 0 because picture rows start at the top.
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
  const Font* lastFace = nullptr;
  for (const auto& q : quads) {
    if (!q.visible || q.page < 0 || !q.face) continue;
    // A page number has meaning only within its face, so a change of either opens a new batch. The
    // quads keep their order and are not sorted by page, so overlapping glyphs are drawn in turn.
    if (q.page != lastPage || q.face != lastFace) {
      out.emplace_back();
      out.back().texture = q.face->Page(laidOutSize_, q.page);
      lastPage = q.page;
      lastFace = q.face;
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
  // The array ends in a null character, which the test skips so that U+0000 in a text does not
  // pass for a mark.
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
  // These bans come before the permission below. A space cannot start a line, so in "a  b" with
  // two spaces the one place to break is before the b.
  if (cur == U' ' || ClosingMark(cur) || OpeningMark(prev)) return false;
  return prev == U' ' || Ideographic(prev) || Ideographic(cur);
}

}  // namespace

namespace {

// A cheap test over broad ranges that decides whether a paragraph goes through FriBidi. A
// character caught needlessly costs just time; one left out would keep its paragraph at level 0,
// left to right.
bool MaybeRtl(char32_t c) {
  return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) ||
         (c >= 0xFE70 && c <= 0xFEFF) || (c >= 0x10800 && c <= 0x10FFF) ||
         (c >= 0x1E800 && c <= 0x1EFFF) || c == 0x200F || c == 0x202B || c == 0x202E || c == 0x2067;
}

// True for line breaks and tabs as well. Such characters are put in runs without a shaper and so
// yield no glyphs.
bool IsControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

// One glyph as HarfBuzz placed it, in whole pixels. `id` is the glyph's index in `face`, not a
// character, and 0 stands for a missing glyph.
struct ShapedGlyph {
  Font* face = nullptr;
  unsigned id = 0;
  int cluster = 0;  // code point index in the text
  float advance = 0, dx = 0, dy = 0;
};

// A stretch of one paragraph shaped at once: one direction, one face, one script.
struct Run {
  int start = 0, end = 0;  // code points
  int level = 0;
  std::vector<ShapedGlyph> glyphs;  // visual order
};

}  // namespace

// Works in code points, and its arrays run parallel to `chars`. Text is kept in logical order
// until a line is placed; only then are its runs put in visual order. With measureOnly the glyphs
// get their boxes but no page, which is enough to test the fit. The returned quads are in logical
// order again.
TextLayout LayOutText(Font* font, const std::string& text, int fontSize, Rect rect,
                      TextAnchor alignment, HorizontalWrap wrap, float lineSpacing, Color color,
                      bool clustersApart, bool measureOnly) {
  TextLayout out;
  std::u32string chars = DecodeUtf8(text);
  const int n = static_cast<int>(chars.size());
  out.characterCount = n;
  out.visibleCharacterCount = n;
  // Without a font there are no lines or clusters, but each character still gets a quad naming it.
  if (!font) {
    out.quads.resize(chars.size());
    for (int i = 0; i < n; ++i) {
      out.quads[static_cast<size_t>(i)].charIndex = i;
      out.quads[static_cast<size_t>(i)].ch = chars[static_cast<size_t>(i)];
    }
    return out;
  }
  const float ascent = font->Ascent(fontSize);
  const float height = font->Height(fontSize);
  // Line spacing scales the step from line to line, not the height of a line, so a single line
  // ignores it.
  const float skip = font->LineSkip(fontSize) * lineSpacing;
  // A rectangle without width turns wrapping off; otherwise nearly every cluster would get a line
  // of its own.
  const bool wrapOn = wrap == HorizontalWrap::Wrap && rect.width > 0;
  hb_unicode_funcs_t* ucd = hb_unicode_funcs_get_default();

  // The face for each character: the label's font, else a fallback; a mark, a space or a
  // digit stays in the face of the character before it when that face has it, so a run is
  // shaped in one face.
  std::vector<Font*> faceOf(chars.size(), font);
  std::vector<hb_script_t> scriptOf(chars.size(), HB_SCRIPT_COMMON);
  {
    Font* prev = nullptr;
    for (int i = 0; i < n; ++i) {
      char32_t c = chars[static_cast<size_t>(i)];
      hb_script_t sc = hb_unicode_script(ucd, c);
      scriptOf[static_cast<size_t>(i)] = sc;
      if (c == U'\n' || IsControl(c)) {
        // Forgetting the face here keeps a fallback from carrying over into the next line or past
        // a control.
        prev = nullptr;
        continue;
      }
      const bool weak = sc == HB_SCRIPT_COMMON || sc == HB_SCRIPT_INHERITED;
      Font* f = nullptr;
      if (weak && prev && prev->GlyphIndex(c) != 0) f = prev;
      // A letter of the same script as the one before, which a fallback drew, comes from that
      // fallback too: a word is not looked for letter by letter.
      if (!f && prev && prev != font && i > 0 && sc == scriptOf[static_cast<size_t>(i - 1)] &&
          font->GlyphIndex(c) == 0 && prev->GlyphIndex(c) != 0)
        f = prev;
      if (!f) f = font->FaceFor(c);
      if (!f) f = font;
      faceOf[static_cast<size_t>(i)] = f;
      prev = f;
    }
    // Common and inherited characters take the script around them.
    hb_script_t last = HB_SCRIPT_COMMON;
    // The forward pass gives neutral characters the script before them, and the backward pass
    // below gives those at the very start the script after them. In "1 abc" the digit and the
    // space find nothing ahead of them and become Latin on the way back. Without this, each space
    // or comma would split a run.
    for (int i = 0; i < n; ++i) {
      hb_script_t& sc = scriptOf[static_cast<size_t>(i)];
      if (sc == HB_SCRIPT_COMMON || sc == HB_SCRIPT_INHERITED || sc == HB_SCRIPT_UNKNOWN)
        sc = last;
      else
        last = sc;
    }
    last = HB_SCRIPT_COMMON;
    for (int i = n - 1; i >= 0; --i) {
      hb_script_t& sc = scriptOf[static_cast<size_t>(i)];
      if (sc == HB_SCRIPT_COMMON)
        sc = last;
      else
        last = sc;
    }
    // A word the label's font draws only in part (Greek with a tonos it lacks), or with marks
    // it cannot place (a CJK face's combining accents), is drawn whole from the fallback that
    // has all of it, so its letters match and its marks sit on them.
    FontFallbacks* fallbacks = font->Fallbacks();
    for (int ws = 0; fallbacks && ws < n;) {
      const hb_script_t sc = scriptOf[static_cast<size_t>(ws)];
      int we = ws;
      while (we < n && scriptOf[static_cast<size_t>(we)] == sc &&
             chars[static_cast<size_t>(we)] != U' ' && chars[static_cast<size_t>(we)] != U'\n')
        ++we;
      // A space or line break yields an empty word; stepping over it by hand keeps the loop
      // moving.
      if (we == ws) {
        ++ws;
        continue;
      }
      const bool cjk = sc == HB_SCRIPT_HAN || sc == HB_SCRIPT_HIRAGANA ||
                       sc == HB_SCRIPT_KATAKANA || sc == HB_SCRIPT_HANGUL ||
                       sc == HB_SCRIPT_BOPOMOFO || sc == HB_SCRIPT_COMMON;
      Font* other = nullptr;
      bool mainOnly = true;
      for (int i = ws; i < we && !cjk; ++i) {
        const char32_t c = chars[static_cast<size_t>(i)];
        Font* f = faceOf[static_cast<size_t>(i)];
        if (f != font) {
          mainOnly = false;
          if (!other) other = f;
        } else if (!other && hb_unicode_general_category(ucd, c) ==
                                 HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK) {
          other = fallbacks->FaceFor(c);
        }
      }
      // If the face found for a mark is the label's own font, there is nothing to change.
      if (other && !(mainOnly && other == font)) {
        // The word moves only if the other face has each of its characters; a partial change would
        // just shift the gap elsewhere, so the faces picked one by one stay.
        bool all = true;
        for (int i = ws; i < we && all; ++i)
          all = other->GlyphIndex(chars[static_cast<size_t>(i)]) != 0;
        if (all)
          for (int i = ws; i < we; ++i) faceOf[static_cast<size_t>(i)] = other;
      }
      ws = we;
    }
  }

  // Where the user-perceived characters start.
  std::vector<char> graphemeStart(chars.size(), 1);
  {
    utf8proc_int32_t state = 0;
    for (int i = 1; i < n; ++i) {
      const char32_t a = chars[static_cast<size_t>(i - 1)], b = chars[static_cast<size_t>(i)];
      if (a == U'\n' || b == U'\n') {
        // A line break stands alone, so the characters after it start with fresh state. Both sides
        // keep the 1 they were set up with.
        state = 0;
        continue;
      }
      graphemeStart[static_cast<size_t>(i)] = utf8proc_grapheme_break_stateful(
          static_cast<utf8proc_int32_t>(a), static_cast<utf8proc_int32_t>(b), &state);
    }
  }

  // Bidi levels, only when some character may be right to left.
  std::vector<int> levelOf(chars.size(), 0);
  std::vector<int> paraRtl;  // per paragraph
  {
    int ps = 0;
    // Runs one step past the end to close the last paragraph, which has no line break after it.
    // "a\nb" gives two entries in paraRtl, and an empty text gives one.
    for (int i = 0; i <= n; ++i) {
      if (i < n && chars[static_cast<size_t>(i)] != U'\n') continue;
      const int len = i - ps;
      bool any = false;
      for (int k = ps; k < i; ++k) any = any || MaybeRtl(chars[static_cast<size_t>(k)]);
      int rtl = 0;
      if (any && len > 0) {
        const auto* p = reinterpret_cast<const FriBidiChar*>(chars.data() + ps);
        std::vector<FriBidiCharType> types(static_cast<size_t>(len));
        std::vector<FriBidiBracketType> brackets(static_cast<size_t>(len));
        std::vector<FriBidiLevel> levels(static_cast<size_t>(len));
        fribidi_get_bidi_types(p, len, types.data());
        fribidi_get_bracket_types(p, len, types.data(), brackets.data());
        // Lets FriBidi take the paragraph's direction from its own characters; the call writes the
        // resolved direction back into `dir`. If it fails, the levels stay 0 and the paragraph
        // runs left to right.
        FriBidiParType dir = FRIBIDI_PAR_ON;
        if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &dir,
                                                levels.data()) > 0) {
          for (int k = 0; k < len; ++k)
            levelOf[static_cast<size_t>(ps + k)] = levels[static_cast<size_t>(k)];
          rtl = FRIBIDI_IS_RTL(dir) ? 1 : 0;
        }
      }
      paraRtl.push_back(rtl);
      ps = i + 1;
    }
  }

  // Shape each paragraph run by run.
  std::vector<Run> runs;
  std::vector<int> paraOfChar(chars.size(), 0);
  {
    hb_buffer_t* buf = hb_buffer_create();
    int ps = 0, para = 0;
    for (int i = 0; i <= n; ++i) {
      if (i < n && chars[static_cast<size_t>(i)] != U'\n') continue;
      for (int k = ps; k < i; ++k) paraOfChar[static_cast<size_t>(k)] = para;
      // A line break belongs to the paragraph it ends but lies in no run.
      if (i < n) paraOfChar[static_cast<size_t>(i)] = para;
      int rs = ps;
      while (rs < i) {
        int re = rs + 1;
        const size_t r0 = static_cast<size_t>(rs);
        const bool control = IsControl(chars[r0]);
        // Grows the run while control state, level, face and script all match, since one shaping
        // call takes one of each. With clustersApart, each new user-perceived character also ends
        // it.
        while (re < i) {
          const size_t k = static_cast<size_t>(re);
          if (IsControl(chars[k]) != control || levelOf[k] != levelOf[r0] ||
              faceOf[k] != faceOf[r0] || scriptOf[k] != scriptOf[r0] ||
              (clustersApart && graphemeStart[k]))
            break;
          ++re;
        }
        Run run;
        run.start = rs;
        run.end = re;
        run.level = levelOf[r0];
        hb_font_t* shaper = control ? nullptr : faceOf[r0]->Shaper(fontSize);
        if (shaper) {
          hb_buffer_clear_contents(buf);
          // The paragraph around the run is its context (Arabic joins across runs), unless
          // every character stands alone.
          const int from = clustersApart ? rs : ps, to = clustersApart ? re : i;
          hb_buffer_add_utf32(buf, reinterpret_cast<const uint32_t*>(chars.data() + from),
                              to - from, static_cast<unsigned>(rs - from), re - rs);
          // Odd levels run right to left. For those HarfBuzz returns the glyphs in visual order,
          // leftmost first, so the placing loop can walk each run forwards.
          hb_buffer_set_direction(buf, run.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
          hb_buffer_set_script(buf, scriptOf[r0]);
          // Keeps a mark's glyph tied to the mark's own character instead of merging it into the
          // letter's cluster; the grouping into clusters is done further down.
          hb_buffer_set_cluster_level(buf, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
          // Fills in only what is still unset, here the language; the direction and script above
          // stay.
          hb_buffer_guess_segment_properties(buf);
          hb_shape(shaper, buf, nullptr, 0);
          unsigned count = 0;
          const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);
          const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &count);
          run.glyphs.reserve(count);
          for (unsigned g = 0; g < count; ++g) {
            ShapedGlyph sg;
            sg.face = faceOf[r0];
            sg.id = info[g].codepoint;
            // HarfBuzz counts from the start of the text it was given. For a paragraph starting at
            // 10 and a run at 14, the run's first glyph reports 4 and becomes 14.
            sg.cluster = from + static_cast<int>(info[g].cluster);
            // Whole pixels: glyphs stay on the pixel grid of the first.
            sg.advance = std::round(static_cast<float>(pos[g].x_advance) / 64.0f);
            // HarfBuzz's values are divided by 64 to get pixels: an offset of 100 is 1.5625 and
            // becomes 2.
            sg.dx = std::round(static_cast<float>(pos[g].x_offset) / 64.0f);
            sg.dy = std::round(static_cast<float>(pos[g].y_offset) / 64.0f);
            // Reported to the label's font even when a fallback face was shaping.
            if (sg.id == 0) font->NoteMissing(chars[static_cast<size_t>(sg.cluster)]);
            run.glyphs.push_back(sg);
          }
        }
        runs.push_back(std::move(run));
        rs = re;
      }
      ps = i + 1;
      ++para;
    }
    hb_buffer_destroy(buf);
  }

  // Clusters: a grapheme that no glyph spans into the next, so neither a letter's marks nor
  // a ligature's letters are ever parted.
  std::vector<char> starts(chars.size() + 1, 0);
  {
    // Marks characters where some glyph begins. In an "fi" ligature the one glyph belongs to the
    // f, so the i is unmarked and joins the f's cluster. Runs without glyphs mark each character,
    // as there is nothing to hold them together.
    std::vector<char> glyphStart(chars.size(), 0);
    for (const Run& r : runs) {
      glyphStart[static_cast<size_t>(r.start)] = 1;
      if (r.glyphs.empty())
        for (int k = r.start; k < r.end; ++k) glyphStart[static_cast<size_t>(k)] = 1;
      for (const ShapedGlyph& g : r.glyphs) glyphStart[static_cast<size_t>(g.cluster)] = 1;
    }
    for (int i = 0; i < n; ++i)
      starts[static_cast<size_t>(i)] =
          chars[static_cast<size_t>(i)] == U'\n' ||
          (graphemeStart[static_cast<size_t>(i)] && glyphStart[static_cast<size_t>(i)]);
    starts[static_cast<size_t>(n)] = 1;
  }
  std::vector<int> clusterOf(chars.size(), 0);
  for (int i = 0; i < n; ++i) {
    // The first character always starts a cluster, being a line break or the start of a run, so
    // back() below never meets an empty list.
    if (starts[static_cast<size_t>(i)]) {
      TextCluster cl;
      cl.start = i;
      cl.rtl = levelOf[static_cast<size_t>(i)] % 2 != 0;
      out.clusters.push_back(cl);
    }
    out.clusters.back().count++;
    clusterOf[static_cast<size_t>(i)] = static_cast<int>(out.clusters.size()) - 1;
  }
  std::vector<float> clusterAdvance(out.clusters.size(), 0);
  for (const Run& r : runs)
    for (const ShapedGlyph& g : r.glyphs)
      clusterAdvance[static_cast<size_t>(clusterOf[static_cast<size_t>(g.cluster)])] += g.advance;

  // Lines: clusters in logical order, broken where the next would pass the width (after the
  // last space when there is one, for scripts that part words with spaces).
  const int nc = static_cast<int>(out.clusters.size());
  auto clusterChar = [&](int k) {
    return chars[static_cast<size_t>(out.clusters[static_cast<size_t>(k)].start)];
  };
  std::vector<std::pair<int, int>> lines;  // clusters [start, end)
  {
    int start = 0;
    float x = 0, unwrapped = 0;
    for (int k = 0; k < nc; ++k) {
      const char32_t c = clusterChar(k);
      if (c == U'\n') {
        lines.push_back({start, k + 1});
        unwrapped = std::max(unwrapped, x);
        start = k + 1;
        x = 0;
        continue;
      }
      const float adv = clusterAdvance[static_cast<size_t>(k)];
      // A space never causes a break, so spaces hang past the edge instead of starting a line.
      // Requiring k > start puts at least one cluster on each line, even one wider than the
      // rectangle. The 0.01 absorbs rounding: at width 100, x = 95 and an advance of 10 break, but
      // a sum of exactly 100 does not.
      if (wrapOn && x + adv > rect.width + 0.01f && k > start && c != U' ') {
        // The last cluster before this one where the script lets a line break; else
        // anywhere (a word longer than the line), keeping closing marks on their line.
        auto breakBefore = [&](int j) {
          return BreakBefore(chars, out.clusters[static_cast<size_t>(j)].start);
        };
        int breakAt = k;
        while (breakAt > start + 1 && !breakBefore(breakAt)) --breakAt;
        // No break place was found, so a word is split; wordBroken tells LayOutAt, which turns the
        // size down while words must stay whole. A closing mark takes the cluster before it along,
        // provided the line keeps at least one.
        if (!breakBefore(breakAt)) {
          breakAt = k;
          out.wordBroken = true;
          if (ClosingMark(c) && k - 1 > start) breakAt = k - 1;
        }
        lines.push_back({start, breakAt});
        start = breakAt;
        x = 0;
        // Clusters carried over from the old line already take up room on the new one.
        for (int j = breakAt; j < k; ++j) x += clusterAdvance[static_cast<size_t>(j)];
      }
      x += adv;
      unwrapped = std::max(unwrapped, x);
    }
    // Always adds a last line, so a text ending in a line break, or an empty one, has an empty
    // line there and `lines` is never empty.
    lines.push_back({start, nc});
    // With height 20, skip 24 and three lines the block is 20 + 2 * 24 = 68 high.
    float blockH = height + skip * static_cast<float>(lines.size() - 1);
    out.preferredSize = {unwrapped, blockH};
  }

  const float blockH = out.preferredSize.y;
  // Relies on TextAnchor counting row by row from the top left: value 5 gives column 2 and row 1,
  // right and middle.
  const int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  // y points up, so this is the block's upper edge. For a rectangle from 0 to 100 and a block of
  // 40 the three rows give 100, 70 and 40.
  const float top = row == 0   ? rect.y + rect.height
                    : row == 1 ? rect.y + rect.height / 2 + blockH / 2
                               : rect.y + blockH;

  std::vector<std::vector<GlyphQuad>> quadsOf(chars.size());
  for (size_t li = 0; li < lines.size(); ++li) {
    auto [cs, ce] = lines[li];
    const int s = cs < nc ? out.clusters[static_cast<size_t>(cs)].start : n;
    const int e = ce < nc ? out.clusters[static_cast<size_t>(ce)].start : n;
    // Trailing spaces and the break do not count for alignment.
    int lastInk = ce;
    while (lastInk > cs && (clusterChar(lastInk - 1) == U' ' || clusterChar(lastInk - 1) == U'\n'))
      --lastInk;
    float w = 0, trailing = 0;
    for (int k = cs; k < ce; ++k)
      (k < lastInk ? w : trailing) += clusterAdvance[static_cast<size_t>(k)];
    // An empty last line starts past the final character and takes the direction of the last
    // paragraph.
    const int para =
        s < n ? paraOfChar[static_cast<size_t>(s)] : static_cast<int>(paraRtl.size()) - 1;
    const bool rtlPara =
        para >= 0 && para < static_cast<int>(paraRtl.size()) && paraRtl[static_cast<size_t>(para)];
    const int lastInkChar = lastInk < nc ? out.clusters[static_cast<size_t>(lastInk)].start : n;

    // The line's pieces of runs, in visual order (the highest levels reversed first).
    struct Piece {
      const Run* run;
      int level;
    };
    std::vector<Piece> pieces;
    // A run that crosses a line end is listed for both lines, and its glyphs are filtered by
    // character when placed. A run lying wholly in the trailing spaces takes the paragraph's
    // level, so it goes to the line's end whatever text came before.
    for (const Run& r : runs)
      if (r.end > s && r.start < e)
        pieces.push_back({&r, r.start >= lastInkChar ? (rtlPara ? 1 : 0) : r.level});
    // With no odd level minOdd stays above any real level and the reversal below does not run.
    int maxLevel = 0, minOdd = 1000;
    for (const Piece& p : pieces) {
      maxLevel = std::max(maxLevel, p.level);
      if (p.level % 2) minOdd = std::min(minOdd, p.level);
    }
    // From the highest level down, each stretch at or above it is reversed. Pieces A B C D with
    // levels 0 1 2 1 become A D C B: level 2 turns C alone, then level 1 turns B C D.
    for (int lv = maxLevel; lv >= minOdd && lv > 0; --lv)
      for (size_t a = 0; a < pieces.size();) {
        if (pieces[a].level < lv) {
          ++a;
          continue;
        }
        size_t b = a;
        while (b < pieces.size() && pieces[b].level >= lv) ++b;
        std::reverse(pieces.begin() + static_cast<long>(a), pieces.begin() + static_cast<long>(b));
        a = b;
      }

    const float lineTop = top - skip * static_cast<float>(li);
    // In a right-to-left paragraph the trailing spaces lie on the left, so the pen starts further
    // left by their width. Right aligned in a width of 100, ink of 60 and spaces of 5 start at 35,
    // and the ink spans 40 to 100.
    const float offset = (col == 0   ? rect.x
                          : col == 1 ? rect.x + (rect.width - w) / 2
                                     : rect.x + rect.width - w) -
                         (rtlPara ? trailing : 0);
    const float baseline = lineTop - ascent;
    out.lines.push_back({s, lineTop, height, w});
    for (int k = cs; k < ce; ++k) {
      out.clusters[static_cast<size_t>(k)].line = static_cast<int>(li);
      out.clusters[static_cast<size_t>(k)].width = clusterAdvance[static_cast<size_t>(k)];
    }
    std::vector<char> placed(static_cast<size_t>(ce - cs), 0);
    float pen = offset;
    for (const Piece& p : pieces) {
      for (const ShapedGlyph& g : p.run->glyphs) {
        // Skipped before the pen moves, so glyphs of the same run on other lines take no room
        // here.
        if (g.cluster < s || g.cluster >= e) continue;
        const int k = clusterOf[static_cast<size_t>(g.cluster)];
        TextCluster& cl = out.clusters[static_cast<size_t>(k)];
        if (!placed[static_cast<size_t>(k - cs)]) {
          // A cluster's glyphs lie together; its box starts where the first of them does.
          placed[static_cast<size_t>(k - cs)] = 1;
          cl.x = pen;
        }
        GlyphQuad q;
        q.ch = chars[static_cast<size_t>(g.cluster)];
        q.line = static_cast<int>(li);
        q.charIndex = g.cluster;
        q.cluster = k;
        q.face = g.face;
        q.glyph = g.id;
        const Font::Glyph& gl =
            measureOnly ? g.face->GlyphMetrics(fontSize, g.id) : g.face->GlyphById(fontSize, g.id);
        const float px = pen + g.dx;
        if (!gl.ink) {
          for (auto& v : q.v) v = {{px, baseline}, {0, 0}, color};
        } else if (gl.page < 0) {
          // Only measured: the box where it would be drawn.
          const float gx = px + static_cast<float>(gl.left);
          // `top` is measured up from the baseline: with the baseline at 50, top 12 and height 16
          // the box runs from 62 down to 46.
          const float gt = baseline + g.dy + static_cast<float>(gl.top);
          const float gb = gt - static_cast<float>(gl.h);
          q.visible = true;
          q.v[0] = {{gx, gt}, {0, 0}, color};
          q.v[1] = {{gx + static_cast<float>(gl.w), gt}, {0, 0}, color};
          q.v[2] = {{gx + static_cast<float>(gl.w), gb}, {0, 0}, color};
          q.v[3] = {{gx, gb}, {0, 0}, color};
        } else {
          Sprite* page = g.face->Page(fontSize, gl.page);
          // A missing page gives a size of 1, which avoids a null access and a division by zero.
          float pw = page ? static_cast<float>(page->Width()) : 1,
                ph = page ? static_cast<float>(page->Height()) : 1;
          float gx = px + static_cast<float>(gl.left);
          float gt = baseline + g.dy + static_cast<float>(gl.top);
          float gb = gt - static_cast<float>(gl.h);
          float u0 = static_cast<float>(gl.x) / pw, u1 = static_cast<float>(gl.x + gl.w) / pw;
          float v0 = static_cast<float>(gl.y) / ph, v1 = static_cast<float>(gl.y + gl.h) / ph;
          q.visible = true;
          q.page = gl.page;
          q.v[0] = {{gx, gt}, {u0, v0}, color};
          q.v[1] = {{gx + static_cast<float>(gl.w), gt}, {u1, v0}, color};
          q.v[2] = {{gx + static_cast<float>(gl.w), gb}, {u1, v1}, color};
          q.v[3] = {{gx, gb}, {u0, v1}, color};
        }
        pen += g.advance;
        quadsOf[static_cast<size_t>(g.cluster)].push_back(q);
      }
    }
    // Clusters with no glyph (a line break, a control) sit after the one before them.
    float after = offset;
    // `after` is the edge where the previous cluster ends in its reading direction: its right
    // side, or its left side for right-to-left text. A right-to-left cluster without glyphs
    // therefore goes to the left of it.
    for (int k = cs; k < ce; ++k) {
      TextCluster& cl = out.clusters[static_cast<size_t>(k)];
      if (!placed[static_cast<size_t>(k - cs)]) cl.x = cl.rtl ? after - cl.width : after;
      after = cl.rtl ? cl.x : cl.x + cl.width;
    }
    // Characters with no glyph of their own: a degenerate quad at their cluster's start.
    for (int i = s; i < e; ++i) {
      // Covers the later letters of a ligature as well as controls and line breaks, so each
      // character ends up with at least one quad.
      if (!quadsOf[static_cast<size_t>(i)].empty()) continue;
      const TextCluster& cl = out.clusters[static_cast<size_t>(clusterOf[static_cast<size_t>(i)])];
      GlyphQuad q;
      q.ch = chars[static_cast<size_t>(i)];
      q.line = static_cast<int>(li);
      q.charIndex = i;
      q.cluster = clusterOf[static_cast<size_t>(i)];
      q.face = faceOf[static_cast<size_t>(i)];
      const float px = cl.rtl ? cl.x + cl.width : cl.x;
      for (auto& v : q.v) v = {{px, baseline}, {0, 0}, color};
      quadsOf[static_cast<size_t>(i)].push_back(q);
    }
  }
  out.quads.reserve(chars.size());
  // Gathers by character, undoing the visual order the glyphs were placed in. A character may own
  // several quads, so a position in `quads` is not a character index; charIndex holds that.
  for (auto& qs : quadsOf)
    for (auto& q : qs) out.quads.push_back(q);
  return out;
}

}  // namespace engine
