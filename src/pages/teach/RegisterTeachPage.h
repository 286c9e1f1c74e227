#pragma once

namespace pages {

// Puts the page's scene and pack into the page catalog.
void RegisterTeachPage();

}  // namespace pages
