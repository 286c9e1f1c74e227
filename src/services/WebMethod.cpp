/*
 * Fetches pictures by address and passes links to the browser. LoadUrlImage either refuses at once
 * or starts a download whose handler calls callback, if a picture came, and then finished.
 */
#include "services/WebMethod.h"

#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/PictureDownload.h"
#include "engine/World.h"

bool WebMethod::LoadUrlImage(const std::string& key, const std::string& address,
                             DSetTexture2D callback, std::function<void()> finished) {
  // The node is tested first because the world is reached through it.
  engine::Http* http = HasNode() ? GetWorld().GetService<engine::Http>() : nullptr;
  if (!engine::Browser::IsWebAddress(address) || !http) {
    engine::Log::Error(http ? "not an http or https address; picture not fetched: " + address
                            : "no HTTP service; picture not fetched: " + address);
    // Runs before LoadUrlImage returns, so the caller must be ready for it by then.
    if (finished) finished();
    return false;
  }
  // The handler owns copies of key and address and does not capture this, so it does not need the
  // component when the download ends.
  engine::DownloadPicture(
      *http, address,
      [key, address, callback = std::move(callback),
       finished = std::move(finished)](std::shared_ptr<engine::Sprite> picture) {
        if (!picture)
          engine::Log::Error("Texture is NULL : " + address);
        else if (callback)
          callback(key, std::move(picture));
        if (finished) finished();
      },
      m_MaxPictureBytes);
  // The download was started; a picture may still fail to arrive.
  return true;
}

bool WebMethod::OpenUrl(const std::string& address) {
  return browser_.Open(address);
}
