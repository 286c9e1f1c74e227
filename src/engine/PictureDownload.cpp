/*
 * Turns one HTTP GET into a sprite: the result is checked for a transfer failure, then for its
 * status, and the body is decoded only when both passed.
 */
#include "engine/PictureDownload.h"

#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace engine {

std::shared_ptr<HttpRequest> DownloadPicture(Http& http, const std::string& url,
                                             std::function<void(std::shared_ptr<Sprite>)> onDone,
                                             size_t maxBytes) {
  // The lambda holds its own copy of the address and callback because it runs after this call has
  // returned.
  return http.Get(
      url,
      [url, onDone = std::move(onDone)](const HttpResult& result) {
        std::shared_ptr<Sprite> sprite;
        if (!result.networkOk())
          Log::Warning("picture download failed: " + url + ": " + result.error);
        else if (!result.ok())
          Log::Warning("picture download failed: " + url + ": status " + ToText(result.status));
        else if ((sprite = Sprite::Decode(url, result.body)))  // logs "not a picture: <url>"
          Log::Info("picture downloaded: " + url);
        // Every branch ends here, so a failure reaches the caller too, as a null sprite.
        if (onDone) onDone(std::move(sprite));
      },
      maxBytes);
}

}  // namespace engine
