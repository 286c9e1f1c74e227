#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "engine/Sprite.h"

class AdvertisementImage;

// One banner on one page: the pictures it rotates through, five seconds each.
class AdvertisementClass {
 public:
  static constexpr float ADVERTISEMENT_TIME = 5.0f;

  explicit AdvertisementClass(AdvertisementImage* image);

  void SetUrl(const std::string& key, const std::string& link);
  // Sets the key's picture; a replaced picture keeps its place in the rotation.
  void SetTexture2D(const std::string& key, std::shared_ptr<engine::Sprite> picture);
  // Only for a key this banner has a link entry for (even an empty one).
  bool TrySetTexture2D(const std::string& key, std::shared_ptr<engine::Sprite> picture);
  void UpdateAdvertisementImage(float elapsed);
  void UnActivateAdvertisement();
  void AddCurrentIndex();
  std::shared_ptr<engine::Sprite> GetCurrentIndexTexture2D() const;
  std::string GetCurrentIndexUrl() const;
  std::shared_ptr<engine::Sprite> GetTexture2D(int position) const;
  std::string GetKeyName(int position) const;
  // Forgets pictures and links and starts the rotation over (a fresh sheet was read).
  void Clear();

  AdvertisementImage* Widget() const;
  int PictureCount() const { return static_cast<int>(m_DictTexture2D.size()); }

  engine::Ref<AdvertisementImage> m_AdvertisementImage;
  // In the order received.
  std::vector<std::pair<std::string, std::shared_ptr<engine::Sprite>>> m_DictTexture2D;
  std::map<std::string, std::string> m_DictUrl;
  int m_CurrentIndex = -1;
  float m_fTimeCount = ADVERTISEMENT_TIME;
};
