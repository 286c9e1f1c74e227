#pragma once

#include <optional>
#include <string_view>

namespace minigames::lottery {

// The count the player typed: a whole number, blanks around it allowed (also the ideographic
// space), digits ASCII or full-width as a Chinese input method types them, an optional plus.
// Anything else (a decimal point, letters, a minus, a number past int) is no count.
std::optional<int> ParseCount(std::string_view text);

}  // namespace minigames::lottery
