/*
 * Splits touches between editing and scrolling: presses are ignored, clicks go to the input field
 * and drags go to the scroll view. Without a live view the drag events are dropped, though a drag
 * still ends the edit.
 */
#include "ui/CustomInputField.h"

void CustomInputField::OnPointerDown(engine::PointerEventData&) {}

void CustomInputField::OnPointerClick(engine::PointerEventData& e) {
  if (IsFocused())
    InputField::OnPointerDown(e);  // moves the caret where it was tapped
  else
    InputField::OnPointerClick(e);
}

void CustomInputField::OnInitializePotentialDrag(engine::PointerEventData& e) {
  if (auto* view = scrollView_.Get()) view->OnInitializePotentialDrag(e);
}

void CustomInputField::OnBeginDrag(engine::PointerEventData& e) {
  // Must come before the view gets the event, because scrolling may give this row another item.
  if (IsFocused()) DeactivateInputField();
  if (auto* view = scrollView_.Get()) view->OnBeginDrag(e);
}

void CustomInputField::OnDrag(engine::PointerEventData& e) {
  if (auto* view = scrollView_.Get()) view->OnDrag(e);
}

void CustomInputField::OnEndDrag(engine::PointerEventData& e) {
  if (auto* view = scrollView_.Get()) view->OnEndDrag(e);
}
