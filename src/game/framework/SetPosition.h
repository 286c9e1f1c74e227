/*
 * Sets one anchored coordinate from an alignment and writes the other back as it was read. An
 * alignment that does not belong to the axis changes nothing.
 */
#pragma once

#include "core/IToolbar.h"
#include "engine/RectTransform.h"

// Places a widget by alignment, keeping its other coordinate.
class SetPosition {
 public:
  static void SetAnchoredPositionX(engine::RectTransform& widget, EAlignment alignment) {
    engine::Vec2 p = widget.anchoredPosition();
    switch (alignment) {
      case EAlignment::LEFT:
        p.x = ConstClass::LEFT_OFFSET;
        break;
      case EAlignment::CENT:
        p.x = 0;
        break;
      case EAlignment::RIGHT:
        p.x = ConstClass::RIGHT_OFFSET;
        break;
      // Returns before the write, so UP or DOWN leaves the widget alone here, just as CENT does in
      // SetAnchoredPositionY.
      default:
        return;
    }
    widget.SetAnchoredPosition(p);
  }
  static void SetAnchoredPositionY(engine::RectTransform& widget, EAlignment alignment) {
    engine::Vec2 p = widget.anchoredPosition();
    switch (alignment) {
      case EAlignment::UP:
        p.y = 0;
        break;
      case EAlignment::DOWN:
        p.y = ConstClass::DOWN_OFFSET;
        break;
      default:
        return;
    }
    widget.SetAnchoredPosition(p);
  }
};
