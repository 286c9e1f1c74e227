#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Sprite.h"

struct hb_font_t;

namespace engine {

class FontFallbacks;

// A font face: FreeType outlines rendered glyph by glyph into atlas pages (one set of pages
// per pixel size, glyphs keyed by their id in the face), and a HarfBuzz font to shape with.
class Font {
 public:
  struct Glyph {
    int page = -1;                   // -1: nothing to draw (space, control)
    int x = 0, y = 0, w = 0, h = 0;  // in the atlas page, pixels
    float advance = 0;
    int top = 0;           // glyph box top above the baseline
    int left = 0;          // glyph box left of the pen
    Font* face = nullptr;  // the font whose pages hold it
    bool ink = false;      // something to draw (page may still be -1 for a glyph only measured)
  };

  Font(std::string path, int faceIndex);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool Ok() const { return ok_; }
  const std::string& Path() const { return path_; }
  int FaceIndex() const { return faceIndex_; }
  // This face's glyph id for c; 0 when the face has none.
  unsigned GlyphIndex(char32_t c);
  // A glyph of this face, rendered into the size's pages when first asked for.
  const Glyph& GlyphById(int pixelSize, unsigned id);
  // A glyph's box and advance at that size, without drawing it into a page (page stays -1
  // unless it was drawn already): what fitting a text needs of the sizes it only tries.
  const Glyph& GlyphMetrics(int pixelSize, unsigned id);
  // The glyph that draws c alone: this face's, else a fallback's (then face says which).
  const Glyph& GetGlyph(int pixelSize, char32_t c);
  // The font that draws c: this one, else the first fallback that has it; null when none has.
  Font* FaceFor(char32_t c);
  bool CanDraw(char32_t c) { return FaceFor(c) != nullptr; }
  // Logs, once at debug level, that c was drawn without a glyph.
  void NoteMissing(char32_t c);
  float Ascent(int pixelSize);
  float Height(int pixelSize);
  float LineSkip(int pixelSize);
  Sprite* Page(int pixelSize, int page);
  std::shared_ptr<Sprite> SharedPage(int pixelSize, int page);
  // The face as HarfBuzz sees it at that size (positions in 1/64 pixel).
  hb_font_t* Shaper(int pixelSize);

  // Faces asked for characters this one lacks (shared by the app's fonts).
  void SetFallbacks(std::shared_ptr<FontFallbacks> fallbacks) { fallbacks_ = std::move(fallbacks); }
  FontFallbacks* Fallbacks() const { return fallbacks_.get(); }

 private:
  struct Face;
  struct SizeData {
    bool ok = false;
    float ascent = 0, height = 0, lineSkip = 0;
    std::vector<std::shared_ptr<Sprite>> pages;
    int penX = 0, penY = 0, rowH = 0;
    std::unordered_map<unsigned, Glyph> glyphs;
    std::unordered_map<unsigned, Glyph> measured;  // boxes of glyphs not drawn yet
    hb_font_t* shaper = nullptr;
  };
  SizeData* Size(int pixelSize);
  // The face set to that size (one face serves every size: opening it is the costly part).
  bool SetSize(int pixelSize);
  std::string path_;
  int faceIndex_;
  bool ok_ = false;
  std::unique_ptr<Face> face_;
  int faceSize_ = 0;
  std::map<int, SizeData> sizes_;
  std::unordered_map<char32_t, unsigned> ids_;
  std::unordered_set<char32_t> missing_;
  std::shared_ptr<FontFallbacks> fallbacks_;
};

// Where the faces for characters the main font lacks are found: fontconfig on the desktop;
// a build without it (the browser) hands in a list of the font files it ships.
class FontFinder {
 public:
  struct Face {
    std::string path;
    int index = 0;
  };
  virtual ~FontFinder() = default;
  // The face to draw c with, if any. Asked once per code point; may be slow (it is asked only
  // when a text first needs the character).
  virtual std::optional<Face> Find(char32_t c) = 0;
  // Whether the face's file is here to open. A finder whose files come from elsewhere starts
  // getting the file and answers `coming` until it is in, or `lost` when it cannot be had.
  enum class Arrival { here, coming, lost };
  virtual Arrival Fetch(const Face&) { return Arrival::here; }
  // Changes each time a file came in or was lost: texts laid out meanwhile lay out again.
  virtual unsigned Arrivals() const { return 0; }
};

// Gets the file `name` to `path`, then calls done(true), or done(false) when it cannot.
using FontFileFetcher = std::function<void(const std::string& name, const std::string& path,
                                           std::function<void(bool)> done)>;

// fontconfig's best face for each character, among the families the app prefers.
std::unique_ptr<FontFinder> MakeSystemFontFinder();
// The first of these files that has the character (each opened when first looked into).
std::unique_ptr<FontFinder> MakeFileListFontFinder(std::vector<FontFinder::Face> files);
// The faces an index lists ("FILE FACE RANGE..." lines, ranges of hex code points like
// 0E01-0E3A), first listed first, in `folder`. Nothing is read before a character needs a
// file; a file not in the folder is fetched then, once.
std::unique_ptr<FontFinder> MakeIndexedFontFinder(const std::string& index, std::string folder,
                                                  FontFileFetcher fetch);

// The fallback faces, opened when a text first needs one: start-up pays nothing for them.
class FontFallbacks {
 public:
  explicit FontFallbacks(std::unique_ptr<FontFinder> finder);
  ~FontFallbacks();
  FontFallbacks(const FontFallbacks&) = delete;
  FontFallbacks& operator=(const FontFallbacks&) = delete;
  // The face drawing c, or null (logged once at debug level).
  Font* FaceFor(char32_t c);
  // Only whether some face has c (also one whose file is still coming).
  bool Covers(char32_t c);
  // Whether c's face is on its way: drawn without it for now.
  bool Waiting(char32_t c);
  unsigned Arrivals() const { return finder_ ? finder_->Arrivals() : 0; }

 private:
  const std::optional<FontFinder::Face>& Found(char32_t c);
  std::unique_ptr<FontFinder> finder_;
  std::unordered_map<char32_t, std::optional<FontFinder::Face>> found_;
  std::unordered_map<char32_t, Font*> chosen_;
  std::map<std::pair<std::string, int>, std::unique_ptr<Font>> open_;
};

// The app's fonts: a Traditional Chinese sans serif found through fontconfig, or a file
// named in settings, with fallback faces for what it lacks.
class Fonts {
 public:
  // Empty path: ask fontconfig. A null finder: the system's. With a choice (the text of a
  // ChoiceText earlier) and no path, that face is opened if it still opens, and fontconfig,
  // whose start costs more than the rest of the font set-up, is not asked.
  explicit Fonts(const std::string& fontPath = {}, std::unique_ptr<FontFinder> finder = nullptr,
                 const std::string& choice = {});
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  std::shared_ptr<Font> Default() const { return default_; }
  bool Ok() const { return default_ && default_->Ok(); }
  const std::string& Error() const { return error_; }
  // The face fontconfig chose, as the text to give the next start; empty when the face came
  // from a path or from the choice given.
  const std::string& ChoiceText() const { return choiceText_; }
  // Whether some font can draw c (the main one or a fallback). Reads no font file it need not.
  bool CanDraw(char32_t c) const;
  // Changes when a fallback file came in (see FontFinder::Arrivals).
  unsigned Arrivals() const { return fallbacks_ ? fallbacks_->Arrivals() : 0; }
  // The font file and face index fontconfig offers for Traditional Chinese, or empty.
  static std::string FindChineseFont(int& faceIndex);

 private:
  std::shared_ptr<Font> default_;
  std::shared_ptr<FontFallbacks> fallbacks_;
  std::string error_;
  std::string choiceText_;
};

}  // namespace engine
