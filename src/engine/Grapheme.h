#pragma once

#include <string>
#include <vector>

namespace engine {

// The UTF-16 offsets where the user-perceived characters (extended grapheme clusters) of s
// begin, followed by s.size(); a lone surrogate counts as a character of its own.
std::vector<int> GraphemeStarts(const std::u16string& s);

}  // namespace engine
