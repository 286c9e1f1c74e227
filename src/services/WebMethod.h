#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Browser.h"
#include "engine/Node.h"
#include "engine/PictureSize.h"
#include "engine/Sprite.h"

// The banner's picture loader and link opener. Addresses come from a downloaded sheet, so only
// http and https are fetched or opened; anything else is refused and logged.
class WebMethod : public engine::Component {
 public:
  using DSetTexture2D =
      std::function<void(const std::string& key, std::shared_ptr<engine::Sprite> picture)>;

  // Fetches the picture (within the download caps) and hands it to callback. A fetch that
  // yields no picture is logged "Texture is NULL : <address>" and the callback is not called.
  // finished runs after either outcome (and at once for a refused address). False when the
  // address is refused.
  bool LoadUrlImage(const std::string& key, const std::string& address, DSetTexture2D callback,
                    std::function<void()> finished = {});
  // Opens the address in the system's browser.
  bool OpenUrl(const std::string& address);

  engine::Browser& Opener() { return browser_; }
  size_t m_MaxPictureBytes = engine::kMaxPictureBytes;

 private:
  engine::Browser browser_;
};
