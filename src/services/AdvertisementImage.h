#pragma once

#include <memory>
#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

class WebMethod;

// The banner widget: a picture and its tap area. Hidden until it has a picture to show.
class AdvertisementImage : public engine::Component {
 public:
  // Set by the template.
  engine::Image* m_Image = nullptr;
  engine::Button* m_Button = nullptr;

  void Init(WebMethod* web);
  // Shows the picture with its link, switched off and on so its appearance restarts.
  void UpdateAdvertisementImage(std::shared_ptr<engine::Sprite> picture, const std::string& link);
  // No picture, no link, hidden.
  void UnActivateAdvertisement();
  // The tap: opens the link, if there is one.
  void AdvertisementListener();

  const std::shared_ptr<engine::Sprite>& Texture2D() const { return m_Texture2D; }
  const std::string& Url() const { return m_Url; }

 private:
  WebMethod* m_WebMethod = nullptr;
  std::shared_ptr<engine::Sprite> m_Texture2D;
  std::string m_Url;
  int listener_ = -1;
};
