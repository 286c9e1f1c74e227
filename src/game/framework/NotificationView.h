#pragma once

#include "core/INotification.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"

namespace View {

// The overlay above every page. Its toast face: a picture with a short text shown for
// ConstClass::TOAST_COLD_DOWN seconds.
class NotificationView : public engine::Component, public ICellphoneNotification {
 public:
  engine::Image* m_Toast = nullptr;
  engine::Text* m_ToastText = nullptr;

  void ShowToast() override;
  void CloseToast();
  bool ToastShown() const;
};

}  // namespace View
