/*
 * Turns typed text into a non-negative int by trimming blanks, skipping one plus and adding up
 * digits; zero passes, so the caller must set its own lower limit.
 */
#include "game/minigames/lottery/LotteryCount.h"

#include <climits>
#include <string>

#include "engine/Utf8.h"

namespace minigames::lottery {

namespace {
bool Blank(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' || c == U'\u3000';
}
// 0..9 for a digit, -1 otherwise.
int Digit(char32_t c) {
  if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
  if (c >= U'\uFF10' && c <= U'\uFF19') return static_cast<int>(c - U'\uFF10');
  return -1;
}
}  // namespace

std::optional<int> ParseCount(std::string_view text) {
  if (!engine::IsValidUtf8(text)) return std::nullopt;
  std::u32string s = engine::DecodeUtf8(text);
  size_t begin = 0, end = s.size();
  while (begin < end && Blank(s[begin])) ++begin;
  while (end > begin && Blank(s[end - 1])) --end;
  if (begin < end && (s[begin] == U'+' || s[begin] == U'\uFF0B')) ++begin;
  // Catches empty and blank-only text and a lone plus.
  if (begin == end) return std::nullopt;
  long long value = 0;
  for (size_t i = begin; i < end; ++i) {
    int d = Digit(s[i]);
    if (d < 0) return std::nullopt;
    value = value * 10 + d;
    // Tested after every digit, so value * 10 + 9 cannot overflow a long long; 2147483648 is
    // refused.
    if (value > INT_MAX) return std::nullopt;
  }
  return static_cast<int>(value);
}

}  // namespace minigames::lottery
