/*
 * Finds the width and height a picture's bytes declare, without decoding pixels. Both public
 * functions try the PNG header first and search for an SVG root only when that does not match. One
 * returns the size, the other turns a size or byte count over the limit into a message. Among the
 * helpers a side of 0 or less means that no usable size was declared.
 */
#include "engine/PictureSize.h"

#include <cstdlib>
#include <optional>

namespace engine {

namespace {

using Size = PictureDims;

std::optional<Size> PngSize(std::string_view b) {
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  // 24 bytes cover the signature, the chunk's length and type, and the two sides, so the reads at
  // 16 and 20 stay inside.
  if (b.size() < 24 || b.substr(0, 8) != kSignature || b.substr(12, 4) != "IHDR")
    return std::nullopt;
  // Each byte goes through unsigned char first, since a signed char of 0x80 or more would spread
  // its sign bit. Bytes 00 00 04 00 give 1024.
  auto be32 = [&](size_t at) {
    return static_cast<double>(
        (static_cast<unsigned long>(static_cast<unsigned char>(b[at])) << 24) |
        (static_cast<unsigned long>(static_cast<unsigned char>(b[at + 1])) << 16) |
        (static_cast<unsigned long>(static_cast<unsigned char>(b[at + 2])) << 8) |
        static_cast<unsigned long>(static_cast<unsigned char>(b[at + 3])));
  };
  return Size{be32(16), be32(20)};
}

// The number at the start of an attribute value; 0 when there is none (a percentage too).
double Number(std::string_view text) {
  // strtod needs a terminating zero, which a view does not promise, so a short copy is parsed.
  std::string s(text.substr(0, 64));
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  // "12.5px" gives 12.5, while "100%" and "auto" give 0.
  if (end == s.c_str() || (*end == '%')) return 0;
  return v;
}

// The value of attribute name in the tag, or none.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    // Rejects a name found inside a longer one: "width" in "stroke-width" follows a hyphen, so the
    // search goes on.
    const bool wordStart = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' ||
                                      tag[at - 1] == '\t' || tag[at - 1] == '\r');
    size_t i = at + name.size();
    while (i < tag.size() && tag[i] == ' ') ++i;
    if (!wordStart || i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && tag[i] == ' ') ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
    const size_t close = tag.find(tag[i], i + 1);
    if (close == std::string_view::npos) return std::nullopt;
    return tag.substr(i + 1, close - i - 1);
  }
  return std::nullopt;
}

std::optional<Size> SvgSize(std::string_view b) {
  const size_t open = b.find("<svg");
  if (open == std::string_view::npos) return std::nullopt;
  const size_t close = b.find('>', open);
  std::string_view tag = b.substr(open, close == std::string_view::npos ? b.npos : close - open);
  Size size;
  if (auto w = Attribute(tag, "width")) size.width = Number(*w);
  if (auto h = Attribute(tag, "height")) size.height = Number(*h);
  // Without a width and height the picture is drawn at its view box size.
  if (auto box = Attribute(tag, "viewBox"); box && (size.width <= 0 || size.height <= 0)) {
    std::string s(*box);
    char* p = s.data();
    double v[4] = {0, 0, 0, 0};
    // strtod moves p past each number and one comma is skipped, so "0 0 24 12" and "0,0,24,12"
    // both end with 24 and 12. A missing number leaves 0.
    for (double& x : v) x = std::strtod(p, &p), p += (*p == ',') ? 1 : 0;
    if (size.width <= 0) size.width = v[2];
    if (size.height <= 0) size.height = v[3];
  }
  return size;
}

}  // namespace

std::optional<PictureDims> DeclaredPictureSize(std::string_view bytes) {
  std::optional<Size> size = PngSize(bytes);
  if (!size) size = SvgSize(bytes);
  // One bad side discards the whole size.
  if (size && (size->width <= 0 || size->height <= 0)) return std::nullopt;
  return size;
}

std::string PictureRefusal(std::string_view bytes, size_t maxBytes) {
  if (bytes.size() > maxBytes) return "larger than " + std::to_string(maxBytes) + " bytes";
  std::optional<Size> size = PngSize(bytes);
  if (!size) size = SvgSize(bytes);
  // A side of exactly 4096 passes. Bytes without a recognised size get the empty answer.
  if (size && (size->width > kMaxPictureSide || size->height > kMaxPictureSide))
    return "declares " + std::to_string(static_cast<long long>(size->width)) + " x " +
           std::to_string(static_cast<long long>(size->height)) + " pixels, over " +
           std::to_string(kMaxPictureSide) + " a side";
  return {};
}

}  // namespace engine
