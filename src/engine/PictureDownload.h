#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/PictureSize.h"

namespace engine {

class Http;
class HttpRequest;
class Sprite;

// Fetches a picture (PNG, SVG, anything Sprite::Decode reads). The callback runs from
// Http::Poll with the sprite, or with none when the transfer failed, the server did not answer
// 2xx, the answer is over maxBytes or the body is not a picture (each logged with the address). The
// request is done once the callback has run, so a routine may wait on it.
std::shared_ptr<HttpRequest> DownloadPicture(Http& http, const std::string& url,
                                             std::function<void(std::shared_ptr<Sprite>)> onDone,
                                             size_t maxBytes = kMaxPictureBytes);

}  // namespace engine
