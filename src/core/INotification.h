#pragma once

#include <string>

// The faces of the notification overlay.
class ICellphoneNotification {
 public:
  virtual ~ICellphoneNotification() = default;
  // Shows the toast; a countdown of the dispatcher hides it again.
  virtual void ShowToast() = 0;
};

class IGameNotification {
 public:
  virtual ~IGameNotification() = default;
  virtual void CallAnnounce(const std::string& result, bool sound) = 0;
};

class IInputNotification {
 public:
  virtual ~IInputNotification() = default;
};
