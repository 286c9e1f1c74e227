#pragma once

#include <functional>

#include "engine/Math.h"
#include "engine/ScrollRect.h"

// The scroll view of the recycling list: drag distance turns into whole-row steps of the
// first index, and only the remainder moves the content, so it never rests more than one row
// away from its default place. Row object 0 is a buffer above the viewport; first = n - 1 is
// the top of the list.
class DynamicScrollViewVertical : public engine::ScrollRect {
 public:
  using DUpdateListIndex = std::function<void(int first)>;

  DynamicScrollViewVertical();

  // a mod n, never negative (n > 0), so a row never asks for item -1.
  static int Wrap(long long a, int n) {
    long long m = a % n;
    return static_cast<int>(m < 0 ? m + n : m);
  }

  // Endless carousel (the default) or a list with a top and a bottom.
  bool Loop() const { return m_bLoop; }
  void SetLoop(bool loop) { m_bLoop = loop; }
  // Whether dragging moves the list (there are at least as many items as visible rows).
  bool Scrable() const { return m_bScrable; }
  int CurrentFirstIndex() const { return m_CurrentFirstChildIndex; }
  int HighestIndex() const { return m_iHighestIndex; }
  int LowestIndex() const { return m_iLowestIndex; }
  int ScrollDataCount() const { return m_iScrollDataCount; }
  engine::Vec2 ContentDefaultPosition() const { return m_ContentDefaultPosition; }
  engine::Vec2 ContentDownDefaultPosition() const { return m_ContentDownDefaultPosition; }

  // Row pitch h, content offset at the bottom of a non-looping list, visible rows v, and the
  // callback told every new first index.
  void Initial(float childHeight, float downOffset, int viewCount, DUpdateListIndex callback);
  void SetScrollDataCount(int count);
  void SetCurrentFirstIndexHighest();
  void SetCurrentFirstIndexLowest();
  // How many items lie above the first row shown: the user's place in the list.
  int ItemsAbove() const;
  // Shows the list with that many items above its first row, as far as the count allows (the
  // place a user had before the data changed).
  void ShowFromTop(int above);

  void OnBeginDrag(engine::PointerEventData& e) override;
  void SetContentAnchoredPosition(engine::Vec2 position) override;

 private:
  void Report(int first);
  // Moves the content without the recycling logic.
  void PlaceContent(engine::Vec2 position) { ScrollRect::SetContentAnchoredPosition(position); }
  // Puts the content at rest there after the data changed, so that the next drag, wheel turn
  // or coast measures from there and not from where the last drag left off.
  void Rest(engine::Vec2 position);

  bool m_bLoop = true;
  bool m_bScrable = true;
  float m_fChildHeight = 0;
  int m_iScrollDataCount = 0;
  int m_iContentViewCount = 0;
  int m_iContentChildCount = 0;
  DUpdateListIndex m_DUpdateListIndex;
  engine::Vec2 m_ContentDefaultPosition;
  engine::Vec2 m_ContentDownDefaultPosition;
  int m_CurrentFirstChildIndex = 0;
  int m_iHighestIndex = -1;
  int m_iLowestIndex = -1;
  engine::Vec2 m_LastPosition;
  engine::Vec2 m_Length;
};
