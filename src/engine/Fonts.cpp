/*
 * Opens font files with FreeType, draws glyphs on demand into sprite pages kept per pixel size,
 * and finds another face for a character the main font lacks. GetGlyph goes through FaceFor, which
 * tries the font itself and then FontFallbacks, and ends in GlyphById of the face found.
 * FontFallbacks asks a FontFinder for a file, remembers the answer and opens the font once the
 * file is there, which in the browser may take a fetch. One FT_Face serves all sizes of a font, so
 * SetSize must come before a glyph is loaded. The Fonts constructor chooses the main font and ties
 * the fallbacks to it.
 */
#include "engine/Fonts.h"

#include <SDL.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include <hb-ot.h>
#include <hb.h>
#include <utf8proc.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/Files.h"
#include "engine/Log.h"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#else
#include <emscripten/fetch.h>

#include <cstring>
#include <fstream>
#endif

namespace engine {

namespace {
constexpr int kPageSize = 1024;
constexpr int kFirstPageSize = 256;
// Empty pixels kept after each glyph, to the right and below, so neighbours on a page never touch.
constexpr int kPad = 1;

// Rounds a 26.6 fixed-point length (64 units to the pixel) up to whole pixels: 64 gives 127 >> 6 =
// 1, 65 gives 128 >> 6 = 2.
long Ceil26(long v) {
  return (v + 63) >> 6;
}

// At least four hex digits, more when needed: 0x41 gives U+0041, 0x1F600 gives U+1F600.
std::string CodePointName(char32_t c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
  return buf;
}
}  // namespace

// Owns the FreeType and HarfBuzz handles. The face must go before the library, because
// FT_Done_FreeType would destroy the face too and leave the pointer dangling. The FT_Size pointers
// in the map belong to the face and are not freed one by one.
struct Font::Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  hb_face_t* shaping = nullptr;
  std::map<int, FT_Size> sizes;
  ~Face() {
    if (shaping) hb_face_destroy(shaping);
    if (face) FT_Done_Face(face);  // its sizes go with it
    if (library) FT_Done_FreeType(library);
  }
};

Font::Font(std::string path, int faceIndex) : path_(std::move(path)), faceIndex_(faceIndex) {
  face_ = std::make_unique<Face>();
  if (FT_Init_FreeType(&face_->library) != 0) {
    // Set back to null so that ~Face does not free a handle that was never made; the same goes for
    // the face below.
    face_->library = nullptr;
    Log::Error("cannot start the font renderer");
    return;
  }
  if (FT_New_Face(face_->library, path_.c_str(), faceIndex_, &face_->face) != 0) {
    face_->face = nullptr;
    Log::Error("cannot open font " + path_);
    return;
  }
  // Line metrics come from scaling the design units, so a font with only fixed bitmap sizes is
  // refused.
  ok_ = FT_IS_SCALABLE(face_->face);
  if (!ok_) Log::Error("cannot open font " + path_ + ": not a scalable font");
}

// Each shaper holds its own reference to the HarfBuzz face, so that face is freed only when ~Face
// drops the last one, after this body has run.
Font::~Font() {
  for (auto& [size, d] : sizes_)
    if (d.shaper) hb_font_destroy(d.shaper);
}

// Makes pixelSize the active size of the shared FT_Face. Each size gets its own FT_Size, so going
// back to an earlier one only activates it instead of scaling the font again. On failure faceSize_
// becomes 0, so the next call does not take the old size for still active.
bool Font::SetSize(int pixelSize) {
  if (!ok_) return false;
  if (faceSize_ == pixelSize) return true;
  auto it = face_->sizes.find(pixelSize);
  if (it == face_->sizes.end()) {
    FT_Size size = nullptr;
    // The new size is activated before it is scaled: FT_Set_Pixel_Sizes works on the active size
    // and would otherwise rescale one already in the map. A size that fails here stays out of the
    // map but is still freed with the face.
    if (FT_New_Size(face_->face, &size) != 0 || FT_Activate_Size(size) != 0 ||
        FT_Set_Pixel_Sizes(face_->face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
      Log::Error("cannot size font " + path_ + " to " + std::to_string(pixelSize));
      faceSize_ = 0;
      return false;
    }
    face_->sizes.emplace(pixelSize, size);
  } else if (FT_Activate_Size(it->second) != 0) {
    faceSize_ = 0;
    return false;
  }
  faceSize_ = pixelSize;
  return true;
}

// Finds or makes the data of one pixel size; sizes below 1 count as 1. It does not promise that
// the size is active in FreeType, since a known one returns early.
Font::SizeData* Font::Size(int pixelSize) {
  if (pixelSize < 1) pixelSize = 1;
  auto it = sizes_.find(pixelSize);
  if (it != sizes_.end()) return it->second.ok ? &it->second : nullptr;
  // The entry is made before the size is tried, so a size that fails is remembered as not ok and
  // gives null from then on without another try.
  SizeData& d = sizes_[pixelSize];
  if (!SetSize(pixelSize)) return nullptr;
  FT_Face f = face_->face;
  // y_scale turns font units into 26.6 pixels. With 1000 units to the em at 20 pixels, an ascender
  // of 880 becomes 1126, which rounds up to 18 pixels. The descender is negative below the
  // baseline, so subtracting it adds its depth to the height.
  const FT_Fixed scale = f->size->metrics.y_scale;
  const long ascent = Ceil26(FT_MulFix(f->ascender, scale));
  d.ok = true;
  d.ascent = static_cast<float>(ascent);
  d.height = static_cast<float>(Ceil26(FT_MulFix(f->ascender - f->descender, scale)));
  d.lineSkip = static_cast<float>(Ceil26(FT_MulFix(f->height, scale)));
  return &d;
}

// Without usable size data the pixel size itself stands in, here and in Height and LineSkip, so
// layout still gets a plausible line.
float Font::Ascent(int pixelSize) {
  SizeData* d = Size(pixelSize);
  return d ? d->ascent : static_cast<float>(pixelSize);
}

float Font::Height(int pixelSize) {
  SizeData* d = Size(pixelSize);
  return d ? d->height : static_cast<float>(pixelSize);
}

float Font::LineSkip(int pixelSize) {
  SizeData* d = Size(pixelSize);
  return d ? d->lineSkip : static_cast<float>(pixelSize);
}

Sprite* Font::Page(int pixelSize, int page) {
  SizeData* d = Size(pixelSize);
  if (!d || page < 0 || page >= static_cast<int>(d->pages.size())) return nullptr;
  return d->pages[static_cast<size_t>(page)].get();
}

// The same lookup as Page, but the caller shares ownership, so the page stays alive even when the
// font is gone.
std::shared_ptr<Sprite> Font::SharedPage(int pixelSize, int page) {
  SizeData* d = Size(pixelSize);
  if (!d || page < 0 || page >= static_cast<int>(d->pages.size())) return nullptr;
  return d->pages[static_cast<size_t>(page)];
}

// Makes the HarfBuzz font of a size on first use. The HarfBuzz face is read from the file once and
// shared by the shapers of all sizes; it is separate from the FreeType face, so shaping does not
// depend on which size is active there.
hb_font_t* Font::Shaper(int pixelSize) {
  SizeData* d = Size(pixelSize);
  if (!d) return nullptr;
  if (!d->shaper) {
    if (!face_->shaping) {
      hb_blob_t* blob = hb_blob_create_from_file_or_fail(path_.c_str());
      if (!blob) {
        Log::Error("cannot read font " + path_ + " to shape text");
        return nullptr;
      }
      face_->shaping = hb_face_create(blob, static_cast<unsigned>(faceIndex_));
      // The HarfBuzz face keeps its own reference to the blob, so ours is dropped at once.
      hb_blob_destroy(blob);
    }
    d->shaper = hb_font_create(face_->shaping);
    hb_ot_font_set_funcs(d->shaper);
    // Sets the em to pixelSize * 64 units, so shaped positions come out in 26.6 pixels: at 20
    // pixels the em is 1280 units, and dividing by 64 gives pixels.
    hb_font_set_scale(d->shaper, pixelSize * 64, pixelSize * 64);
  }
  return d->shaper;
}

// Glyph id of c in this font, 0 when it has none or did not open. The 0 is cached too, so a
// missing character is looked up once.
unsigned Font::GlyphIndex(char32_t c) {
  if (!ok_) return 0;
  auto it = ids_.find(c);
  if (it != ids_.end()) return it->second;
  unsigned id = FT_Get_Char_Index(face_->face, static_cast<FT_ULong>(c));
  ids_.emplace(c, id);
  return id;
}

// Draws the glyph on first use, copies it into the last page of that size and keeps the result, so
// each glyph takes page space once per size. Space characters and glyphs whose bitmap is not 8-bit
// gray get an advance but no ink.
const Font::Glyph& Font::GlyphById(int pixelSize, unsigned id) {
  static const Glyph kNone{};
  SizeData* d = Size(pixelSize);
  if (!d) return kNone;
  auto it = d->glyphs.find(id);
  if (it != d->glyphs.end()) return it->second;
  Glyph g;
  // Names the font whose pages hold the glyph: through GetGlyph a caller may get one from a
  // fallback face.
  g.face = this;
  // Size may have returned cached data while another size was active, so the size is activated
  // again before loading.
  if (!SetSize(pixelSize)) return kNone;
  FT_Face f = face_->face;
  if (FT_Load_Glyph(f, id, FT_LOAD_DEFAULT) == 0) {
    // Taking 32 off before rounding up rounds to the nearest pixel, halves down: an advance of 672
    // (10.5 pixels) gives 10, 673 gives 11.
    g.advance = static_cast<float>(Ceil26(f->glyph->advance.x - 32));
    // An embedded bitmap is already pixels; only other formats need rendering.
    if (f->glyph->format != FT_GLYPH_FORMAT_BITMAP)
      FT_Render_Glyph(f->glyph, FT_RENDER_MODE_NORMAL);
    const FT_Bitmap& bm = f->glyph->bitmap;
    const int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
    if (w > 0 && h > 0 && bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
      const int side = d->pages.empty() ? 0 : d->pages.back()->Width();
      // Glyphs fill rows from left to right. When this one and its padding do not fit, a new row
      // starts below the tallest glyph of the current one: on a 256 page with penX 250, a width of
      // 12 needs 263, so with penY 0 and rowH 20 the pen moves to 0, 21.
      if (d->pages.empty() || d->penX + w + kPad > side) {
        d->penX = 0;
        d->penY += d->rowH + kPad;
        d->rowH = 0;
      }
      // Only the last page takes glyphs; when the new row does not fit there either, another page
      // is opened. A first glyph 300 pixels high skips the 256 page and starts at 512.
      if (d->pages.empty() || d->penY + h + kPad > side) {
        // A size's first page is small (most sizes draw a few dozen glyphs); each next one
        // doubles, up to kPageSize.
        int next = d->pages.empty() ? kFirstPageSize : std::min(kPageSize, side * 2);
        while (next < kPageSize && (next < w + kPad || next < h + kPad)) next *= 2;
        d->pages.push_back(Sprite::CreateBlank("glyphs", next, next));
        d->penX = d->penY = d->rowH = 0;
      }
      Sprite& page = *d->pages.back();
      SDL_Surface* s = page.Surface();
      // Page sides stop growing at kPageSize, so a larger glyph is cropped to the page here
      // instead of being written past the surface.
      const int cw = std::min(w, s->w - d->penX), ch = std::min(h, s->h - d->penY);
      for (int y = 0; y < ch; ++y) {
        // Rows of the bitmap are pitch bytes apart, which can be more than its width.
        const unsigned char* src = bm.buffer + static_cast<long>(y) * bm.pitch;
        auto* dst = static_cast<Uint8*>(s->pixels) + (d->penY + y) * s->pitch + d->penX * 4;
        for (int x = 0; x < cw; ++x) {
          // White with the glyph's coverage as alpha, so the page carries no text colour of its
          // own.
          dst[x * 4 + 0] = dst[x * 4 + 1] = dst[x * 4 + 2] = 255;
          dst[x * 4 + 3] = src[x];
        }
      }
      page.MarkDirty();
      g.ink = true;
      g.page = static_cast<int>(d->pages.size()) - 1;
      g.x = d->penX;
      g.y = d->penY;
      g.w = cw;
      g.h = ch;
      g.top = f->glyph->bitmap_top;
      g.left = f->glyph->bitmap_left;
      d->penX += w + kPad;
      d->rowH = std::max(d->rowH, h);
    }
  } else {
    // A glyph that does not load advances half the pixel size without ink, and is cached like any
    // other, so it is not tried again.
    g.advance = static_cast<float>(pixelSize) * 0.5f;
  }
  // GlyphMetrics looks among the drawn glyphs first, so the measured entry is no longer needed. A
  // reference it returned earlier for this id and size ends here.
  d->measured.erase(id);
  return d->glyphs.emplace(id, g).first->second;
}

// Measures a glyph without rendering it or taking page space, for text that is laid out but
// perhaps never drawn. A drawn glyph is returned when there is one; otherwise the result has size
// and offsets but no place on a page.
const Font::Glyph& Font::GlyphMetrics(int pixelSize, unsigned id) {
  static const Glyph kNone{};
  SizeData* d = Size(pixelSize);
  if (!d) return kNone;
  auto drawn = d->glyphs.find(id);
  if (drawn != d->glyphs.end()) return drawn->second;
  auto it = d->measured.find(id);
  if (it != d->measured.end()) return it->second;
  Glyph g;
  g.face = this;
  if (!SetSize(pixelSize)) return kNone;
  FT_Face f = face_->face;
  if (FT_Load_Glyph(f, id, FT_LOAD_DEFAULT) == 0) {
    g.advance = static_cast<float>(Ceil26(f->glyph->advance.x - 32));
    // Loading an outline presets the box its rendering will have; a bitmap glyph has its own.
    const FT_Bitmap& bm = f->glyph->bitmap;
    const int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
    // Mirrors the test in GlyphById, so a glyph is measured with ink just when drawing it would
    // give gray pixels: an outline, or an embedded bitmap that is gray already.
    const bool gray = f->glyph->format != FT_GLYPH_FORMAT_BITMAP
                          ? f->glyph->format == FT_GLYPH_FORMAT_OUTLINE
                          : bm.pixel_mode == FT_PIXEL_MODE_GRAY;
    if (w > 0 && h > 0 && gray) {
      g.ink = true;
      g.w = w;
      g.h = h;
      g.top = f->glyph->bitmap_top;
      g.left = f->glyph->bitmap_left;
    }
  } else {
    g.advance = static_cast<float>(pixelSize) * 0.5f;
  }
  return d->measured.emplace(id, g).first->second;
}

// This font when it has c, else a fallback face. Null means that no face has it or that its file
// is still on the way; NoteMissing tells the two apart.
Font* Font::FaceFor(char32_t c) {
  if (GlyphIndex(c) != 0) return this;
  return fallbacks_ ? fallbacks_->FaceFor(c) : nullptr;
}

void Font::NoteMissing(char32_t c) {
  // A face still coming is not a missing glyph: the text is laid out again when it is in.
  if (fallbacks_ && fallbacks_->Waiting(c)) return;
  // insert reports whether c is new, so each character is logged once per font.
  if (missing_.insert(c).second) Log::Debug("text: no glyph for " + CodePointName(c));
}

// With no face for c, this font draws its glyph 0, the shape it keeps for missing characters.
const Font::Glyph& Font::GetGlyph(int pixelSize, char32_t c) {
  Font* face = FaceFor(c);
  if (!face) face = this;
  return face->GlyphById(pixelSize, face->GlyphIndex(c));
}

// --- finding fallback faces ---

namespace {

#ifndef __EMSCRIPTEN__
// Asks fontconfig for an installed face. The configuration is loaded at the first Find, since
// loading it is slow and many texts need no fallback, and then kept for later characters.
class FontconfigFinder : public FontFinder {
 public:
  ~FontconfigFinder() override {
    if (config_) FcConfigDestroy(config_);
  }
  std::optional<Face> Find(char32_t c) override {
    if (!config_) {
      config_ = FcInitLoadConfigAndFonts();
      if (!config_) return std::nullopt;
    }
    // Among the faces that have c, the first of these families (the script's own Noto face
    // before the broad ones), else whatever fontconfig likes best.
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(
        "Noto Sans,Noto Sans Arabic,Noto Sans Hebrew,Noto Sans Thai,DejaVu Sans,sans-serif"));
    if (!pat) return std::nullopt;
    FcCharSet* want = FcCharSetCreate();
    FcCharSetAddChar(want, static_cast<FcChar32>(c));
    FcPatternAddCharSet(pat, FC_CHARSET, want);
    // The pattern keeps its own reference to the set, so ours can go.
    FcCharSetDestroy(want);
    // fontconfig needs both substitutions before a match: the first applies the user's rules, the
    // second fills in what is still unset.
    FcConfigSubstitute(config_, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    FcPattern* match = FcFontMatch(config_, pat, &res);
    FcPatternDestroy(pat);
    std::optional<Face> out;
    if (match) {
      FcCharSet* has = nullptr;
      FcChar8* file = nullptr;
      int index = 0;
      // fontconfig always answers; only a face that has the character will do.
      if (FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch &&
          FcCharSetHasChar(has, static_cast<FcChar32>(c)) &&
          FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        // The path belongs to the match pattern, so it is copied out before the pattern is
        // destroyed.
        out = Face{reinterpret_cast<const char*>(file), index};
      }
      FcPatternDestroy(match);
    }
    return out;
  }

 private:
  FcConfig* config_ = nullptr;
};
#endif

// Finds faces in a fixed list; the first file that has the character wins. Files are opened only
// as the search reaches them, and these fonts serve only to look up glyph ids: FontFallbacks opens
// its own to draw with.
class FileListFinder : public FontFinder {
 public:
  explicit FileListFinder(std::vector<Face> files) : files_(std::move(files)) {}
  std::optional<Face> Find(char32_t c) override {
    for (size_t i = 0; i < files_.size(); ++i) {
      // opened_ grows in step with files_, so the same index means the same file in both. A file
      // that fails to open keeps its entry and is not opened again.
      if (opened_.size() <= i) opened_.push_back(nullptr);
      if (!opened_[i]) opened_[i] = std::make_unique<Font>(files_[i].path, files_[i].index);
      if (opened_[i]->Ok() && opened_[i]->GlyphIndex(c) != 0) return files_[i];
    }
    return std::nullopt;
  }

 private:
  std::vector<Face> files_;
  std::vector<std::unique_ptr<Font>> opened_;
};

// Finds faces from a text index that says which characters each file covers, so no font has to be
// there to answer. Fetch then brings in the file that was chosen.
class IndexedFinder : public FontFinder {
 public:
  // Reads one entry per line; empty lines and those starting with # are skipped. A bad line is
  // warned about by its number and left out, and the others still count.
  IndexedFinder(const std::string& index, std::string folder, FontFileFetcher fetch)
      : folder_(std::move(folder)), fetch_(std::move(fetch)), state_(std::make_shared<State>()) {
    size_t at = 0;
    int lineNo = 0;
    while (at < index.size()) {
      size_t end = index.find('\n', at);
      if (end == std::string::npos) end = index.size();
      ++lineNo;
      std::string line = index.substr(at, end - at);
      at = end + 1;
      if (line.empty() || line[0] == '#') continue;
      if (!ParseLine(line))
        Log::Warning("font index line " + std::to_string(lineNo) + " is not FILE FACE RANGE...");
    }
  }

  // Entries are tried in index order, so an earlier line wins. With ranges 0590-05FF and 0600-06FF
  // and c = 05D0, upper_bound stops at the second; the range before it is the only one that can
  // hold c, and its end is checked.
  std::optional<Face> Find(char32_t c) override {
    for (const Entry& e : entries_) {
      auto it = std::upper_bound(e.ranges.begin(), e.ranges.end(), c,
                                 [](char32_t v, const auto& r) { return v < r.first; });
      if (it != e.ranges.begin() && c <= std::prev(it)->second)
        return Face{folder_ + "/" + e.file, e.face};
    }
    return std::nullopt;
  }

  // Starts at most one fetch per path and tells where the file stands. Later calls only read the
  // state, so it can be asked again for each layout; a lost file is not fetched again.
  Arrival Fetch(const Face& face) override {
    auto [it, fresh] = state_->files.emplace(face.path, Arrival::coming);
    if (!fresh) return it->second;
    std::error_code ec;
    // A file already on disk needs no fetch; one that is not there, with nothing to fetch it, is
    // lost.
    if (std::filesystem::is_regular_file(face.path, ec) || !fetch_) {
      it->second = std::filesystem::is_regular_file(face.path, ec) ? Arrival::here : Arrival::lost;
      return it->second;
    }
    const std::string name = std::filesystem::path(face.path).filename().string();
    std::filesystem::create_directories(std::filesystem::path(face.path).parent_path(), ec);
    Log::Info("text: fetching font " + name);
    // The state outlives the finder if the answer comes after it is gone.
    std::weak_ptr<State> state = state_;
    const std::string path = face.path;
    fetch_(name, path, [state, path, name](bool ok) {
      // When the finder is gone its state is too, so a late answer ends here without touching it.
      // Path and name are captured by value because face may not live that long.
      auto s = state.lock();
      if (!s) return;
      s->files[path] = ok ? Arrival::here : Arrival::lost;
      // Counts failures as well as successes, so whoever watches Arrivals sees every fetch that
      // ends.
      ++s->arrivals;
      if (ok)
        Log::Info("text: font " + name + " is in");
      else
        Log::Error("cannot load font " + name);
    });
    // Read again instead of returning "coming": the fetcher may have answered within the call, as
    // FetchLazyFile does when a request cannot start.
    return state_->files[face.path];
  }

  unsigned Arrivals() const override { return state_->arrivals; }

 private:
  struct Entry {
    std::string file;
    int face = 0;
    std::vector<std::pair<char32_t, char32_t>> ranges;  // sorted, inclusive
  };
  struct State {
    std::map<std::string, Arrival> files;
    unsigned arrivals = 0;
  };

  // Splits a line such as "a.otf 0 0E00-0E7F 200D" into an entry. The entry is added only after
  // every word has passed, so a bad range refuses the whole line and leaves no half entry.
  bool ParseLine(const std::string& line) {
    std::vector<std::string> words;
    for (size_t i = 0; i < line.size();) {
      size_t j = line.find_first_of(" \t\r", i);
      if (j == std::string::npos) j = line.size();
      // Separators in a row give empty words, which are dropped; a carriage return separates too,
      // so lines ending in CR LF are read alike.
      if (j > i) words.push_back(line.substr(i, j - i));
      i = j + 1;
    }
    // A bare file name: the index never reaches outside its folder.
    if (words.size() < 3 || words[0].find('/') != std::string::npos || words[0] == "..")
      return false;
    Entry e;
    e.file = words[0];
    if (!ParseHex(words[1], 10, e.face) || e.face > 255) return false;
    for (size_t w = 2; w < words.size(); ++w) {
      const std::string& r = words[w];
      const size_t dash = r.find('-');
      int a = 0, b = 0;
      // A word without a dash is a range of one character. Ranges must ascend without overlap,
      // because the binary search in Find depends on it: after 0600-06FF, a range starting at 06F0
      // refuses the line.
      if (!ParseHex(r.substr(0, dash), 16, a) ||
          !ParseHex(dash == std::string::npos ? r : r.substr(dash + 1), 16, b) || a > b ||
          b > 0x10FFFF || (!e.ranges.empty() && static_cast<char32_t>(a) <= e.ranges.back().second))
        return false;
      e.ranges.emplace_back(static_cast<char32_t>(a), static_cast<char32_t>(b));
    }
    entries_.push_back(std::move(e));
    return true;
  }

  // A number in that base up to the last code point (0x10FFFF); false for anything else.
  static bool ParseHex(const std::string& text, int base, int& out) {
    if (text.empty()) return false;
    int v = 0;
    for (char ch : text) {
      // Any other character becomes 99, too large for either base; in base 10 the letters fail the
      // same way, as they start at 10.
      int d = ch >= '0' && ch <= '9'   ? ch - '0'
              : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
              : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                                       : 99;
      if (d >= base) return false;
      v = v * base + d;
      if (v > 0x10FFFF) return false;  // checked as it grows: no overflow on a long word
    }
    out = v;
    return true;
  }

  std::string folder_;
  FontFileFetcher fetch_;
  std::vector<Entry> entries_;
  std::shared_ptr<State> state_;
};

#ifdef __EMSCRIPTEN__
// The page's lazy files, fetched from beside the page into the in-memory file system.
struct LazyFetch {
  // One running fetch. It lives on the heap while the C callbacks hold its address, and Finish
  // takes it back and frees it.
  std::string path;
  std::function<void(bool)> done;
  static void Finish(emscripten_fetch_t* fetch, bool ok) {
    // Taken back from the C callback it was handed to.
    std::unique_ptr<LazyFetch> job(static_cast<LazyFetch*>(fetch->userData));
    if (ok && fetch->status == 200) {
      // Written under another name and renamed when whole: Fetch takes any regular file at the
      // real path as here, so a half-written one must not appear there.
      const std::string part = job->path + ".part";
      std::ofstream out(part, std::ios::binary);
      out.write(fetch->data, static_cast<std::streamsize>(fetch->numBytes));
      out.close();
      std::error_code ec;
      // The rename runs only when the write went well, and the comma then makes its error code the
      // result.
      ok = out.good() && (std::filesystem::rename(part, job->path, ec), !ec);
    } else {
      ok = false;
    }
    // Closing frees the downloaded data, so it comes after the file is written.
    emscripten_fetch_close(fetch);
    job->done(ok);
  }
};

// Downloads url into path and calls done once with the outcome.
void FetchLazyFile(const std::string& url, const std::string& path,
                   std::function<void(bool)> done) {
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.onsuccess = [](emscripten_fetch_t* f) { LazyFetch::Finish(f, true); };
  attr.onerror = [](emscripten_fetch_t* f) { LazyFetch::Finish(f, false); };
  auto job = std::make_unique<LazyFetch>(LazyFetch{path, std::move(done)});
  attr.userData = job.get();
  if (emscripten_fetch(&attr, url.c_str())) {
    // From here Finish frees the job. When the request does not start, the job stays with this
    // function and done is told false before returning.
    job.release();  // the callbacks own it now
  } else {
    job->done(false);
  }
}
#endif

}  // namespace

std::unique_ptr<FontFinder> MakeSystemFontFinder() {
#ifndef __EMSCRIPTEN__
  return std::make_unique<FontconfigFinder>();
#else
  // No font registry in the browser: the page ships an index of its fallback files beside the
  // main font, and fetches a file from its lazy/ folder when a character first needs it.
  std::string index;
#ifdef DILLY_WEB_FONT
  const auto indexPath = std::filesystem::path(DILLY_WEB_FONT).parent_path() / "fallback.index";
  if (auto text = ReadFile(indexPath.string()))
    index = std::move(*text);
  else
    Log::Warning("no font index " + indexPath.string() + ": other scripts draw without glyphs");
#endif
  // Without an index the text is empty, so the finder has no entries and finds no face.
  return MakeIndexedFontFinder(
      index, "/lazy/fallback",
      [](const std::string& name, const std::string& path, std::function<void(bool)> done) {
        FetchLazyFile("lazy/fallback/" + name, path, std::move(done));
      });
#endif
}

std::unique_ptr<FontFinder> MakeFileListFontFinder(std::vector<FontFinder::Face> files) {
  return std::make_unique<FileListFinder>(std::move(files));
}

std::unique_ptr<FontFinder> MakeIndexedFontFinder(const std::string& index, std::string folder,
                                                  FontFileFetcher fetch) {
  return std::make_unique<IndexedFinder>(index, std::move(folder), std::move(fetch));
}

FontFallbacks::FontFallbacks(std::unique_ptr<FontFinder> finder) : finder_(std::move(finder)) {}

FontFallbacks::~FontFallbacks() = default;

// The finder's answer for c, asked for once and kept, even when there is none.
const std::optional<FontFinder::Face>& FontFallbacks::Found(char32_t c) {
  auto it = found_.find(c);
  if (it == found_.end()) it = found_.emplace(c, finder_ ? finder_->Find(c) : std::nullopt).first;
  return it->second;
}

// Whether some fallback should have c, without fetching or opening a file: a face named by the
// finder counts even when its file is not here yet.
bool FontFallbacks::Covers(char32_t c) {
  auto chosen = chosen_.find(c);
  if (chosen != chosen_.end()) return chosen->second != nullptr;
  // A face already open that has it answers without asking the finder.
  for (const auto& [key, font] : open_)
    if (font->Ok() && font->GlyphIndex(c) != 0) return true;
  return Found(c).has_value();
}

// True while the file for c is on its way. Asking also starts the fetch when none has begun; a
// character already settled by FaceFor is not waiting.
bool FontFallbacks::Waiting(char32_t c) {
  if (chosen_.count(c)) return false;
  const auto& face = Found(c);
  return face && finder_->Fetch(*face) == FontFinder::Arrival::coming;
}

// Settles which font draws c. Null is returned both while the file is coming and when no face will
// do, but only the second is recorded, so the first is asked again.
Font* FontFallbacks::FaceFor(char32_t c) {
  auto chosen = chosen_.find(c);
  if (chosen != chosen_.end()) return chosen->second;
  Font* font = nullptr;
  if (const auto& face = Found(c)) {
    // Not chosen yet while the file is coming: asked again once it is in.
    const FontFinder::Arrival arrival = finder_->Fetch(*face);
    if (arrival == FontFinder::Arrival::coming) return nullptr;
    if (arrival == FontFinder::Arrival::here) {
      // Keyed by path and face index, so characters from the same face share one Font and its
      // glyph pages.
      auto& slot = open_[{face->path, face->index}];
      if (!slot) {
        slot = std::make_unique<Font>(face->path, face->index);
        if (slot->Ok()) Log::Debug("text: fallback font " + face->path + " opened");
      }
      // The font itself is asked too, since an index may list characters that the file does not
      // have.
      if (slot->Ok() && slot->GlyphIndex(c) != 0) font = slot.get();
    }
  }
  // A lost file or a face without the glyph is recorded as null, so c is not searched for again.
  chosen_.emplace(c, font);
  return font;
}

// --- the app's fonts ---

#ifdef __EMSCRIPTEN__
// The page ships its font at a known path; there is no font registry to ask.
std::string Fonts::FindChineseFont(int& faceIndex) {
  faceIndex = 0;
#ifdef DILLY_WEB_FONT
  faceIndex = DILLY_WEB_FONT_INDEX;
  return DILLY_WEB_FONT;
#else
  return {};
#endif
}
#else
// Tries the families in order of preference and stops at the first accepted face. An empty result
// means none was found or fontconfig did not start.
std::string Fonts::FindChineseFont(int& faceIndex) {
  faceIndex = 0;
  std::string result;
  // A config of its own, dropped at the end: the fallbacks load theirs only when first needed.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return result;
  for (const char* family : {"Noto Sans CJK TC", "WenQuanYi Micro Hei", "Noto Sans CJK SC"}) {
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    FcPatternAddString(pat, FC_LANG, reinterpret_cast<const FcChar8*>("zh-tw"));
    FcConfigSubstitute(config, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    FcPattern* match = FcFontMatch(config, pat, &res);
    if (match) {
      FcChar8* file = nullptr;
      FcChar8* got = nullptr;
      int index = 0;
      if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
          FcPatternGetString(match, FC_FAMILY, 0, &got) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        std::string fam = reinterpret_cast<const char*>(got);
        // fontconfig always answers; take only a face that really is the family asked for.
        if (fam.find("CJK") != std::string::npos || fam.find("WenQuanYi") != std::string::npos) {
          // Copied before the match that owns the string is destroyed.
          result = reinterpret_cast<const char*>(file);
          faceIndex = index;
        }
      }
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    if (!result.empty()) break;
  }
  FcConfigDestroy(config);
  return result;
}
#endif

namespace {

// "INDEX PATH": the face a start chose, for the next one.
[[maybe_unused]] std::string ChoiceOf(const std::string& path, int index) {
  return std::to_string(index) + " " + path + "\n";
}

// Reads back what ChoiceOf wrote: "2 /fonts/a b.ttc" gives index 2 and the path with its space, as
// only the first space splits. The index has one to three digits, so it cannot overflow, and the
// path must be absolute and on one line. The outputs may have changed even when this returns
// false.
bool ReadChoice(const std::string& text, std::string& path, int& index) {
  const size_t space = text.find(' ');
  if (space == std::string::npos || space == 0 || space > 3) return false;
  index = 0;
  for (size_t i = 0; i < space; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    index = index * 10 + (text[i] - '0');
  }
  path = text.substr(space + 1);
  while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.pop_back();
  return !path.empty() && path.find('\n') == std::string::npos && path.front() == '/';
}

}  // namespace

// Picks the main font: an explicit path first, then the choice saved by an earlier start, which
// spares asking fontconfig, then the system search. On failure error_ says why and no fallbacks
// are set up.
Fonts::Fonts(const std::string& fontPath, std::unique_ptr<FontFinder> finder,
             const std::string& choice) {
  std::string path = fontPath;
  int index = 0;
  if (path.empty() && !choice.empty()) {
    std::string chosen;
    int chosenIndex = 0;
    // A font removed since then is skipped before Font would log an error for it.
    if (ReadChoice(choice, chosen, chosenIndex) && std::filesystem::exists(chosen)) {
      auto font = std::make_shared<Font>(chosen, chosenIndex);
      if (font->Ok()) default_ = std::move(font);
    }
    if (!default_) Log::Info("text: the font chosen before does not open; asking fontconfig");
  }
  if (!default_) {
    const bool ask = path.empty();
    if (ask) path = FindChineseFont(index);
    if (path.empty() || !std::filesystem::exists(path)) {
      error_ = path.empty() ? "no Traditional Chinese font found: install the Debian package "
                              "fonts-noto-cjk (or fonts-wqy-microhei)"
                            : "font file not found: " + path;
      Log::Error(error_);
      return;
    }
    default_ = std::make_shared<Font>(path, index);
    // default_ stays set to the font that failed to open, which is why CanDraw asks Ok as well.
    if (!default_->Ok()) {
      error_ = "cannot open font " + path;
      Log::Error(error_);
      return;
    }
#ifndef __EMSCRIPTEN__
    // Kept only when the search was made and its font opened; an explicit path or a reused choice
    // leaves nothing new to save.
    if (ask) choiceText_ = ChoiceOf(path, index);
#endif
  }
  fallbacks_ = std::make_shared<FontFallbacks>(finder ? std::move(finder) : MakeSystemFontFinder());
  default_->SetFallbacks(fallbacks_);
}

Fonts::~Fonts() = default;

// Answers from what is known without starting a fetch, so true can also mean that the glyph is
// drawn only after its font has come in.
bool Fonts::CanDraw(char32_t c) const {
  if (!default_ || !default_->Ok()) return false;
  // Joiners, marks of direction and variation selectors take no glyph: shaping uses them.
  if (utf8proc_category(static_cast<utf8proc_int32_t>(c)) == UTF8PROC_CATEGORY_CF ||
      (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF))
    return true;
  if (default_->GlyphIndex(c) != 0) return true;
  return fallbacks_ && fallbacks_->Covers(c);
}

}  // namespace engine
