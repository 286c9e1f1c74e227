/*
 * Turns a set of whole-file changes into one run of bytes and back. Encode writes a head line, the
 * file count, then name, version count and text per file, and last an end mark. Decode takes the
 * same pieces in the same order off the front of one view, and returns nothing at the first that
 * does not fit.
 */
#include "model/StoreStep.h"

#include <charconv>

namespace Model {

namespace {

constexpr std::string_view kHead = "dilly store step 1\n";
constexpr std::string_view kTail = "end\n";

// A decimal number ended by '\n', taken off the front of rest.
bool TakeNumber(std::string_view& rest, unsigned long long& value) {
  const size_t end = rest.find('\n');
  // Nineteen digits at most: 9999999999999999999 still fits 64 bits, so size + 1 in TakeBytes
  // cannot wrap to 0.
  if (end == std::string_view::npos || end == 0 || end > 19) return false;
  const char* first = rest.data();
  auto [ptr, ec] = std::from_chars(first, first + end, value);
  if (ec != std::errc() || ptr != first + end) return false;
  rest.remove_prefix(end + 1);
  return true;
}

bool TakeBytes(std::string_view& rest, unsigned long long size, std::string& out) {
  // The newline must stand exactly after size bytes, which also catches a wrong length.
  if (rest.size() < size + 1 || rest[size] != '\n') return false;
  out.assign(rest.substr(0, size));
  rest.remove_prefix(size + 1);
  return true;
}

}  // namespace

std::string StoreStep::Encode() const {
  std::string out(kHead);
  out += std::to_string(files.size()) + "\n";
  for (const File& f : files) {
    out += std::to_string(f.name.size()) + "\n" + f.name + "\n";
    // A negative count goes out as 0, as TakeNumber accepts no minus sign.
    out += std::to_string(f.keepVersions < 0 ? 0 : f.keepVersions) + "\n";
    out += std::to_string(f.text.size()) + "\n";
    out += f.text;
    out += "\n";
  }
  out += kTail;
  return out;
}

std::optional<StoreStep> StoreStep::Decode(std::string_view bytes, std::string* error) {
  auto fail = [error](const char* why) -> std::optional<StoreStep> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (bytes.substr(0, kHead.size()) != kHead) return fail("not a store step");
  std::string_view rest = bytes.substr(kHead.size());
  unsigned long long count = 0;
  if (!TakeNumber(rest, count) || count > 64) return fail("no file count");
  StoreStep step;
  for (unsigned long long i = 0; i < count; ++i) {
    File f;
    unsigned long long nameSize = 0, keep = 0, textSize = 0;
    if (!TakeNumber(rest, nameSize) || !TakeBytes(rest, nameSize, f.name))
      return fail("a file name is cut");
    if (!TakeNumber(rest, keep) || keep > 100) return fail("a version count is out of range");
    f.keepVersions = static_cast<int>(keep);
    if (!TakeNumber(rest, textSize) || !TakeBytes(rest, textSize, f.text))
      return fail("a file's text is cut");
    step.files.push_back(std::move(f));
  }
  // Compared whole, so bytes after the end mark fail just like a missing mark.
  if (rest != kTail) return fail("no end mark");
  return step;
}

}  // namespace Model
