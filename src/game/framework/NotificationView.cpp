#include "game/framework/NotificationView.h"

#include "core/ConstClass.h"
#include "core/IUpdate.h"
#include "core/SingletonManager.h"

namespace View {

void NotificationView::ShowToast() {
  if (!m_Toast) return;
  m_Toast->GetNode().SetActive(true);
  // A second toast within the time starts a second countdown; the first one hides it.
  SingletonManager::Instance().IUpdate()->AddCountDownTimeFunction(
      DUpdateFunction::Bind(this, &NotificationView::CloseToast), ConstClass::TOAST_COLD_DOWN);
}

void NotificationView::CloseToast() {
  if (m_Toast) m_Toast->GetNode().SetActive(false);
}

bool NotificationView::ToastShown() const {
  return m_Toast && m_Toast->GetNode().ActiveInHierarchy();
}

}  // namespace View
