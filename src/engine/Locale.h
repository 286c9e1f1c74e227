#pragma once

#include <string>

namespace engine {

// The user's language as the system gives it: LC_ALL, else LC_MESSAGES, else LANG (the first
// one set and not empty, as the C library decides the language of messages), e.g.
// "en_US.UTF-8"; in the browser, the browser's language ("en-US"). Empty when none is set.
std::string SystemLocale();

}  // namespace engine
