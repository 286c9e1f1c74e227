#pragma once

// The share service behind the toolbar's share button.
class IShareManager {
 public:
  virtual ~IShareManager() = default;
  virtual void ShareButton() = 0;
};
