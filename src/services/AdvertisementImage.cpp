/*
 * Shows one banner picture, holds its link, and hands that link to WebMethod when the button is
 * tapped.
 */
#include "services/AdvertisementImage.h"

#include "services/WebMethod.h"

void AdvertisementImage::Init(WebMethod* web) {
  m_WebMethod = web;
  // Keeps a repeated Init from adding a second listener, which would open the link twice per tap.
  if (m_Button && listener_ < 0)
    listener_ = m_Button->AddListener([this] { AdvertisementListener(); });
  UnActivateAdvertisement();
}

void AdvertisementImage::UpdateAdvertisementImage(std::shared_ptr<engine::Sprite> picture,
                                                  const std::string& link) {
  m_Texture2D = std::move(picture);
  m_Url = link;
  if (m_Image) m_Image->SetSprite(m_Texture2D);
  GetNode().SetActive(false);
  GetNode().SetActive(true);
}

void AdvertisementImage::UnActivateAdvertisement() {
  m_Texture2D.reset();
  m_Url.clear();
  if (m_Image) m_Image->SetSprite(nullptr);
  GetNode().SetActive(false);
}

void AdvertisementImage::AdvertisementListener() {
  // A picture without a link stays on screen but ignores taps.
  if (m_Url.empty() || !m_WebMethod) return;
  m_WebMethod->OpenUrl(m_Url);
}
