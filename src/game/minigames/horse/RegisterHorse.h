#pragma once

namespace minigames {

// Puts the game and its page into the catalogs.
void RegisterHorse();

}  // namespace minigames
