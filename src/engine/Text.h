#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Graphic.h"
#include "engine/Sprite.h"

namespace engine {

class Font;

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

enum class HorizontalWrap { Wrap, Overflow };

// One glyph's quad. Vertex order: 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left.
// Quads follow the characters in logical order, at least one a character: spaces, line
// breaks and characters drawn by another's glyph (a ligature) get a degenerate quad (all
// four vertices at the pen position on the baseline). Where every character has one glyph
// of its own, quad i is character i; a character drawn with several glyphs (a Thai vowel
// split in two) has them one after the other.
struct GlyphQuad {
  std::array<Vertex, 4> v;
  char32_t ch = 0;
  bool visible = false;
  int page = -1;
  int line = 0;
  int charIndex = 0;     // the code point it draws
  int cluster = 0;       // index in TextLayout::clusters
  Font* face = nullptr;  // whose pages hold it (the label's font or a fallback)
  unsigned glyph = 0;    // id in face; 0: no font has the character
};

// A cluster: code points laid out as one (a letter with its marks, a ligature), never split
// across lines. Its box spans its advance on its line.
struct TextCluster {
  int start = 0;  // first code point
  int count = 0;
  int line = 0;
  float x = 0, width = 0;  // local x of the box's left edge, and its advance
  bool rtl = false;        // laid out right to left: its logical start is its right edge
};

struct TextLine {
  int startCharIdx = 0;  // index of the line's first character
  float topY = 0;        // local y of the line's top
  float height = 0;
  float width = 0;
};

struct TextLayout {
  std::vector<GlyphQuad> quads;
  std::vector<TextLine> lines;
  std::vector<TextCluster> clusters;  // logical order
  int characterCount = 0;             // code points of the text
  int visibleCharacterCount = 0;      // characters laid out (all of them: text is never cut)
  Vec2 preferredSize;                 // unwrapped width, height of all lines
  bool wordBroken = false;            // a word longer than the line was broken inside
};

// A label. Shapes its text in its rectangle (fallback faces for what its font lacks, right to
// left runs in visual order); subclasses may rewrite the
// quads through ModifyMesh (a vertical label does).
class Text : public Graphic {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  int FontSize() const { return fontSize_; }
  void SetFontSize(int size);
  TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a);
  HorizontalWrap HorizontalOverflow() const { return wrap_; }
  void SetHorizontalOverflow(HorizontalWrap w);
  float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float s);
  void SetFont(std::shared_ptr<Font> font);
  std::shared_ptr<Font> GetFont() const;
  void SetColor(Color c) override;

  // The one rule for fitting a text into its place, the label's rectangle: laid out at the
  // font size, else at the largest smaller size down to minSize at which every glyph lies
  // inside the rectangle (lines broken where the script allows), and only then cut short
  // with "…" at minSize. 0 (the default) lays the text out at the font size, whatever it
  // covers.
  void SetFitMinSize(int minSize);
  int FitMinSize() const { return fitMinSize_; }
  // The size the text is laid out at: the font size unless fitting made it smaller.
  int LaidOutSize();
  // Whether fitting had to cut the text (it then ends in "…").
  bool LaidOutCut();

  // Layout before the mesh hook.
  const TextLayout& Layout();
  // Quads after the mesh hook.
  const std::vector<GlyphQuad>& Mesh();
  void SetVerticesDirty() { MarkDirty(); }
  // Lays the text out and makes its pictures now, and has the next frame drawn upload them
  // (the label, and the glyph pages it is drawn from while turned or scaled).
  void PrepareToShow();

  void Populate(std::vector<Batch>& out) override;
  // Glyph by glyph.
  void PopulatePlain(std::vector<Batch>& out) override;
  bool PopulatedShortcut() const override { return labelOk_ && label_ != nullptr; }
  Sprite* PlacedPicture(const std::vector<PlacedPiece>& pieces) override;
  bool KeepsPlacedPictures() const override { return true; }
  // Whether the last pieces handed in were put together in one picture.
  bool KeepsPlacedPicture() const { return placed_ != nullptr; }
  // Overflowing lines and rewritten meshes may leave the rectangle: the mesh's own box.
  bool DrawBounds(const Rect& nodeRect, Rect& out) override;

 protected:
  virtual void ModifyMesh(std::vector<GlyphQuad>& quads) { (void)quads; }
  // Whether fitting shrinks a word rather than break it inside (not for a label whose mesh
  // hook sets the characters out another way).
  virtual bool FitsWholeWords() const { return true; }
  // The size the quads handed to ModifyMesh were laid out at.
  int MeshFontSize() const { return laidOutSize_; }
  // The layout the mesh being modified came from.
  const TextLayout& LayoutInUse() const { return layout_; }
  // Each user-perceived character shaped on its own: letters that join (Arabic) take the
  // forms they have alone, for a label that places them apart.
  void SetClustersApart(bool on) {
    if (on != clustersApart_) MarkDirty();
    clustersApart_ = on;
  }

 private:
  void Rebuild();
  // Lays the text out at that size and runs the mesh hook; true when every glyph the layout
  // has is drawn inside the rectangle (and, with wholeWords, no word had to be broken).
  // measureOnly: a size only tried; its glyphs are measured, not drawn into the font's pages.
  bool LayOutAt(Font* font, const std::string& text, int size, bool wholeWords = false,
                bool measureOnly = false);
  void Fit(Font* font);
  void MarkDirty();
  // Draws the mesh's glyphs into one picture when every glyph sits unscaled on the same
  // pixel grid; false when they do not (turned, squashed or recoloured glyphs).
  bool BuildLabel();
  std::string text_;
  int fontSize_ = 28;
  int fitMinSize_ = 0;
  bool clustersApart_ = false;
  int laidOutSize_ = 28;
  bool cut_ = false;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalWrap wrap_ = HorizontalWrap::Wrap;
  float lineSpacing_ = 1;
  std::shared_ptr<Font> font_;
  bool dirty_ = true;
  unsigned rectVersion_ = ~0u;
  Vec2 rectSize_;
  unsigned fontArrivals_ = 0;  // the fonts' Arrivals() when last laid out
  TextLayout layout_;
  std::vector<GlyphQuad> mesh_;
  Rect meshBounds_;
  unsigned meshVersion_ = 0;
  // The label drawn once, reused while the mesh is unchanged.
  unsigned labelVersion_ = ~0u;
  std::shared_ptr<Sprite> label_;
  bool labelOk_ = false;
  Rect labelRect_;
  Color labelColor_;
  // The glyphs as drawn at fractions of a pixel: one picture for the pixels they land on.
  std::vector<PlacedPiece> placedKey_;
  std::shared_ptr<Sprite> placed_;
};

// The layout itself, usable without a component (measuring).
// clustersApart shapes every user-perceived character on its own (no joining across them),
// for labels that place them one by one. measureOnly draws no glyph into the font's pages:
// visible quads have their boxes but no page (trying sizes that will not be drawn).
TextLayout LayOutText(Font* font, const std::string& text, int fontSize, Rect rect,
                      TextAnchor alignment, HorizontalWrap wrap, float lineSpacing, Color color,
                      bool clustersApart = false, bool measureOnly = false);

}  // namespace engine
