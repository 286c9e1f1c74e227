#pragma once

#include <memory>

#include "engine/Node.h"

// Where a banner can be shown.
enum class EAdvertisementLocation { TOP = 0 };

class AdvertisementClass;

// The banner manager as the page manager sees it: a component of the template "Advertisement".
class IAdvertisementManager : public engine::Component {
 public:
  virtual void Init() = 0;
  virtual std::shared_ptr<AdvertisementClass> AddAllAdvertisement(
      EAdvertisementLocation location) = 0;
  virtual void RemoveAdvertisement(const std::shared_ptr<AdvertisementClass>& banner) = 0;
};
