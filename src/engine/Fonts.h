#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Sprite.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// A font face rendered glyph by glyph into atlas pages, one set of pages per pixel size.
class Font {
 public:
  struct Glyph {
    int page = -1;                   // -1: nothing to draw (space, control)
    int x = 0, y = 0, w = 0, h = 0;  // in the atlas page, pixels
    float advance = 0;
    int top = 0;  // glyph box top above the baseline
  };

  Font(std::string path, int faceIndex);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool Ok() const { return ok_; }
  const std::string& Path() const { return path_; }
  const Glyph& GetGlyph(int pixelSize, char32_t c);
  float Ascent(int pixelSize);
  float Height(int pixelSize);
  float LineSkip(int pixelSize);
  Sprite* Page(int pixelSize, int page);
  std::shared_ptr<Sprite> SharedPage(int pixelSize, int page);

 private:
  struct SizeData {
    bool ok = false;
    float ascent = 0, height = 0, lineSkip = 0;
    std::vector<std::shared_ptr<Sprite>> pages;
    int penX = 0, penY = 0, rowH = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
  };
  SizeData* Size(int pixelSize);
  // The face set to that size (one face serves every size: opening it is the costly part).
  TTF_Font* FaceAt(int pixelSize);
  std::string path_;
  int faceIndex_;
  bool ok_ = false;
  TTF_Font* face_ = nullptr;
  int faceSize_ = 0;
  std::map<int, SizeData> sizes_;
};

// The app's fonts: a Traditional Chinese sans serif found through fontconfig, or a file
// named in settings.
class Fonts {
 public:
  // Empty path: ask fontconfig.
  explicit Fonts(const std::string& fontPath = {});
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  std::shared_ptr<Font> Default() const { return default_; }
  bool Ok() const { return default_ && default_->Ok(); }
  const std::string& Error() const { return error_; }
  // The font file and face index fontconfig offers for Traditional Chinese, or empty.
  static std::string FindChineseFont(int& faceIndex);

 private:
  std::shared_ptr<Font> default_;
  std::string error_;
};

}  // namespace engine
