#include "engine/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>
#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <filesystem>

#include "engine/Log.h"

namespace engine {

namespace {
constexpr int kPageSize = 1024;
constexpr int kFirstPageSize = 256;
constexpr int kPad = 1;
}  // namespace

Font::Font(std::string path, int faceIndex) : path_(std::move(path)), faceIndex_(faceIndex) {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    Log::Error(std::string("cannot start the font renderer: ") + TTF_GetError());
    return;
  }
  ok_ = Size(32) != nullptr;
}

Font::~Font() {
  if (face_) TTF_CloseFont(face_);
}

TTF_Font* Font::FaceAt(int pixelSize) {
  if (!face_) {
    face_ = TTF_OpenFontIndex(path_.c_str(), pixelSize, faceIndex_);
    if (!face_) {
      Log::Error("cannot open font " + path_ + ": " + TTF_GetError());
      return nullptr;
    }
    faceSize_ = pixelSize;
  }
  if (faceSize_ != pixelSize) {
    if (TTF_SetFontSize(face_, pixelSize) != 0) {
      Log::Error("cannot size font " + path_ + " to " + std::to_string(pixelSize) + ": " +
                 TTF_GetError());
      faceSize_ = 0;
      return nullptr;
    }
    faceSize_ = pixelSize;
  }
  return face_;
}

Font::SizeData* Font::Size(int pixelSize) {
  if (pixelSize < 1) pixelSize = 1;
  auto it = sizes_.find(pixelSize);
  if (it != sizes_.end()) return it->second.ok ? &it->second : nullptr;
  SizeData& d = sizes_[pixelSize];
  TTF_Font* face = FaceAt(pixelSize);
  if (!face) return nullptr;
  d.ok = true;
  d.ascent = static_cast<float>(TTF_FontAscent(face));
  d.height = static_cast<float>(TTF_FontHeight(face));
  d.lineSkip = static_cast<float>(TTF_FontLineSkip(face));
  return &d;
}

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

std::shared_ptr<Sprite> Font::SharedPage(int pixelSize, int page) {
  SizeData* d = Size(pixelSize);
  if (!d || page < 0 || page >= static_cast<int>(d->pages.size())) return nullptr;
  return d->pages[static_cast<size_t>(page)];
}

const Font::Glyph& Font::GetGlyph(int pixelSize, char32_t c) {
  static const Glyph kNone{};
  SizeData* d = Size(pixelSize);
  if (!d) return kNone;
  auto it = d->glyphs.find(c);
  if (it != d->glyphs.end()) return it->second;
  TTF_Font* face = FaceAt(pixelSize);
  if (!face) return kNone;
  Glyph g;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(face, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &advance) == 0)
    g.advance = static_cast<float>(advance);
  else
    g.advance = static_cast<float>(pixelSize) * 0.5f;
  bool drawable = c > 0x20 && c != 0x7F && c != 0xA0 && c != 0x3000 && c != 0x200B;
  if (drawable) {
    SDL_Surface* raw =
        TTF_RenderGlyph32_Blended(face, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255});
    if (raw && raw->w > 0 && raw->h > 0) {
      SurfacePtr glyph(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0));
      SDL_FreeSurface(raw);
      int w = glyph->w, h = glyph->h;
      const int side = d->pages.empty() ? 0 : d->pages.back()->Width();
      if (d->pages.empty() || d->penX + w + kPad > side) {
        d->penX = 0;
        d->penY += d->rowH + kPad;
        d->rowH = 0;
      }
      if (d->pages.empty() || d->penY + h + kPad > side) {
        // A size's first page is small (most sizes draw a few dozen glyphs); each next one
        // doubles, up to kPageSize.
        int next = d->pages.empty() ? kFirstPageSize : std::min(kPageSize, side * 2);
        while (next < kPageSize && (next < w + kPad || next < h + kPad)) next *= 2;
        d->pages.push_back(Sprite::CreateBlank("glyphs", next, next));
        d->penX = d->penY = d->rowH = 0;
      }
      Sprite& page = *d->pages.back();
      SDL_SetSurfaceBlendMode(glyph.get(), SDL_BLENDMODE_NONE);
      SDL_Rect dst{d->penX, d->penY, w, h};
      SDL_BlitSurface(glyph.get(), nullptr, page.Surface(), &dst);
      page.MarkDirty();
      g.page = static_cast<int>(d->pages.size()) - 1;
      g.x = d->penX;
      g.y = d->penY;
      g.w = w;
      g.h = h;
      // The rendered box starts at the font's ascent line.
      g.top = static_cast<int>(d->ascent);
      d->penX += w + kPad;
      d->rowH = std::max(d->rowH, h);
    } else if (raw) {
      SDL_FreeSurface(raw);
    }
  }
  return d->glyphs.emplace(c, g).first->second;
}

#ifdef __EMSCRIPTEN__
// The page ships its font at a known path; there is no font registry to ask.
std::string Fonts::FindChineseFont(int& faceIndex) {
  faceIndex = DILLY_WEB_FONT_INDEX;
  return DILLY_WEB_FONT;
}
#else
std::string Fonts::FindChineseFont(int& faceIndex) {
  faceIndex = 0;
  std::string result;
  if (!FcInit()) return result;
  for (const char* family : {"Noto Sans CJK TC", "WenQuanYi Micro Hei", "Noto Sans CJK SC"}) {
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    FcPatternAddString(pat, FC_LANG, reinterpret_cast<const FcChar8*>("zh-tw"));
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    FcPattern* match = FcFontMatch(nullptr, pat, &res);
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
          result = reinterpret_cast<const char*>(file);
          faceIndex = index;
        }
      }
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    if (!result.empty()) break;
  }
  // Nothing else asks fontconfig; let it free its caches.
  FcFini();
  return result;
}
#endif

Fonts::Fonts(const std::string& fontPath) {
  std::string path = fontPath;
  int index = 0;
  if (path.empty()) path = FindChineseFont(index);
  if (path.empty() || !std::filesystem::exists(path)) {
    error_ = path.empty() ? "no Traditional Chinese font found: install the Debian package "
                            "fonts-noto-cjk (or fonts-wqy-microhei)"
                          : "font file not found: " + path;
    Log::Error(error_);
    return;
  }
  default_ = std::make_shared<Font>(path, index);
  if (!default_->Ok()) {
    error_ = "cannot open font " + path;
    Log::Error(error_);
  }
}

Fonts::~Fonts() = default;

}  // namespace engine
