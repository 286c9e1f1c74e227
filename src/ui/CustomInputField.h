#pragma once

#include "engine/EventSystem.h"
#include "engine/Ref.h"
#include "engine/ScrollRect.h"
#include "ui/UIInputField.h"

// A text field in a vertical list: a drag that starts on it scrolls the list, a tap focuses it.
// A drag first ends the field's own edit, so the list can re-bind its rows without a focused
// row taking another item's text.
class CustomInputField : public UIInputField,
                         public engine::IInitializePotentialDragHandler,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
 public:
  engine::ScrollRect* ScrollView() const { return scrollView_.Get(); }
  void SetScrollView(engine::ScrollRect* view) {
    scrollView_ = view ? view->Handle<engine::ScrollRect>() : engine::Ref<engine::ScrollRect>();
  }

  // The field does not take focus on press.
  void OnPointerDown(engine::PointerEventData& e) override;
  // Focus and caret, as the field's own press would.
  void OnPointerClick(engine::PointerEventData& e) override;
  void OnInitializePotentialDrag(engine::PointerEventData& e) override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;

 private:
  engine::Ref<engine::ScrollRect> scrollView_;
};
