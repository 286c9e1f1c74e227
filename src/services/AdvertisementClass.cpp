/*
 * Rotates one banner through its pictures. Links are stored by key, and pictures join under the
 * same keys in order of arrival. Each update adds to a timer that, once past the limit, advances
 * the index and pushes that picture and its link to the widget. The widget is looked up at each
 * use, so the rotation copes with its absence.
 */
#include "services/AdvertisementClass.h"

#include "services/AdvertisementImage.h"

AdvertisementClass::AdvertisementClass(AdvertisementImage* image) {
  if (image) m_AdvertisementImage = image->Handle<AdvertisementImage>();
}

AdvertisementImage* AdvertisementClass::Widget() const {
  return m_AdvertisementImage.Get();
}

void AdvertisementClass::SetUrl(const std::string& key, const std::string& link) {
  m_DictUrl[key] = link;
}

void AdvertisementClass::SetTexture2D(const std::string& key,
                                      std::shared_ptr<engine::Sprite> picture) {
  // Searched by key rather than kept in a map, since positions must follow arrival order.
  for (auto& [k, pic] : m_DictTexture2D)
    if (k == key) {
      pic = std::move(picture);
      return;
    }
  m_DictTexture2D.emplace_back(key, std::move(picture));
}

bool AdvertisementClass::TrySetTexture2D(const std::string& key,
                                         std::shared_ptr<engine::Sprite> picture) {
  if (!m_DictUrl.contains(key)) return false;
  SetTexture2D(key, std::move(picture));
  return true;
}

void AdvertisementClass::UpdateAdvertisementImage(float elapsed) {
  // The timer stands still while there are no pictures.
  if (m_DictTexture2D.empty()) return;
  m_fTimeCount += elapsed;
  if (!(m_fTimeCount > ADVERTISEMENT_TIME)) return;
  // The excess is dropped: 5.3 seconds restarts from 0, not from 0.3.
  m_fTimeCount = 0;
  AddCurrentIndex();
  if (AdvertisementImage* widget = Widget())
    widget->UpdateAdvertisementImage(GetCurrentIndexTexture2D(), GetCurrentIndexUrl());
}

void AdvertisementClass::UnActivateAdvertisement() {
  if (AdvertisementImage* widget = Widget()) widget->UnActivateAdvertisement();
}

void AdvertisementClass::AddCurrentIndex() {
  if (m_DictTexture2D.empty()) return;
  // From -1 the first step gives 0; with three pictures, 2 wraps to 0.
  m_CurrentIndex = (m_CurrentIndex + 1) % PictureCount();
}

std::shared_ptr<engine::Sprite> AdvertisementClass::GetCurrentIndexTexture2D() const {
  return GetTexture2D(m_CurrentIndex);
}

std::string AdvertisementClass::GetCurrentIndexUrl() const {
  auto it = m_DictUrl.find(GetKeyName(m_CurrentIndex));
  return it == m_DictUrl.end() ? std::string() : it->second;
}

std::shared_ptr<engine::Sprite> AdvertisementClass::GetTexture2D(int position) const {
  if (position < 0 || position >= PictureCount()) return nullptr;
  return m_DictTexture2D[static_cast<size_t>(position)].second;
}

std::string AdvertisementClass::GetKeyName(int position) const {
  if (position < 0 || position >= PictureCount()) return {};
  return m_DictTexture2D[static_cast<size_t>(position)].first;
}

void AdvertisementClass::Clear() {
  m_DictTexture2D.clear();
  m_DictUrl.clear();
  // Index -1 and a full timer make picture 0 appear on the first update after one arrives, without
  // a five-second wait.
  m_CurrentIndex = -1;
  m_fTimeCount = ADVERTISEMENT_TIME;
}
