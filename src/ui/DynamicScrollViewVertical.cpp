/*
 * Converts the content positions it is given into row steps and a leftover offset.
 * SetContentAnchoredPosition adds up the movement since the last position, Report hands the new
 * first index to the callback, and PlaceContent moves the content by the part of a row that
 * remains. Initial and SetLoop belong before SetScrollDataCount, which uses the row counts and
 * works out the end indexes only for a list that does not loop.
 */
#include "ui/DynamicScrollViewVertical.h"

#include <algorithm>
#include <cmath>

DynamicScrollViewVertical::DynamicScrollViewVertical() {
  // The view keeps its content within a row of its place itself; the base's edges would
  // fight it.
  SetMovement(MovementType::Unrestricted);
  SetHorizontal(false);
}

void DynamicScrollViewVertical::Initial(float childHeight, float downOffset, int viewCount,
                                        DUpdateListIndex callback) {
  m_fChildHeight = childHeight;
  m_iContentViewCount = viewCount;
  m_iContentChildCount = viewCount + 2;
  m_DUpdateListIndex = std::move(callback);
  m_ContentDefaultPosition = {0, childHeight};
  m_ContentDownDefaultPosition = {0, downOffset};
  m_LastPosition = m_ContentDefaultPosition;
  PlaceContent(m_ContentDefaultPosition);
}

void DynamicScrollViewVertical::Rest(engine::Vec2 position) {
  PlaceContent(position);
  m_Length = {};
  if (IsDragging()) return;  // the drag goes on from its own path
  m_LastPosition = position;
  StopMovement();
  ForgetPosition();
}

void DynamicScrollViewVertical::Report(int first) {
  m_CurrentFirstChildIndex = first;
  if (m_DUpdateListIndex) m_DUpdateListIndex(first);
}

void DynamicScrollViewVertical::SetScrollDataCount(int count) {
  m_bScrable = m_iContentViewCount <= count;
  // With 20 items, 5 visible rows and 7 row objects the ends are 19 and 14: at 14, rows 1 to 5 are
  // bound to items 15 to 19.
  if (!m_bLoop) {
    m_iHighestIndex = count - 1;
    m_iLowestIndex = count + 1 - m_iContentChildCount;
  }
  if (count > m_iScrollDataCount) {
    m_iScrollDataCount = count;
    SetCurrentFirstIndexLowest();
    return;
  }
  if (count == m_iScrollDataCount) {
    Report(m_CurrentFirstChildIndex);
    return;
  }
  m_iScrollDataCount = count;
  int first = m_CurrentFirstChildIndex;
  if (m_bLoop || first <= m_iLowestIndex) {
    Report(first);
  } else if (m_iContentViewCount >= count) {
    Rest(m_ContentDefaultPosition);
    Report(-1);
  } else if (count - first >= m_iContentViewCount) {
    // Here first is exactly one past the lowest index, as with 10 items, 5 visible rows, first 5
    // and lowest 4; the list goes back to its bottom.
    Rest(m_ContentDownDefaultPosition);
    SetCurrentFirstIndexLowest();
  } else if (first == count) {
    // When 11 items become 10, a list at its top stands at 10 and moves to the new top, 9.
    Report(count - 1);
  } else {
    Report(first);
  }
}

void DynamicScrollViewVertical::SetCurrentFirstIndexHighest() {
  Report(m_iScrollDataCount - 1);
}

int DynamicScrollViewVertical::ItemsAbove() const {
  // Scrolling down one row steps the first index by one, from n - 1 at the top.
  return m_iScrollDataCount > 0 ? Wrap(m_CurrentFirstChildIndex + 1LL, m_iScrollDataCount) : 0;
}

void DynamicScrollViewVertical::ShowFromTop(int above) {
  const int n = m_iScrollDataCount;
  if (n <= 0) return;
  if (!m_bScrable) {
    Report(n - 1);
    return;
  }
  // With 20 items and a lowest index of 14, at most 15 items can lie above; asking for 5 reports
  // Wrap(19 + 5) = 4.
  if (!m_bLoop) above = std::clamp(above, 0, Wrap(m_iLowestIndex + 1LL, n));
  Report(Wrap(n - 1LL + std::max(0, above), n));
}

void DynamicScrollViewVertical::SetCurrentFirstIndexLowest() {
  Report(m_bScrable ? m_iScrollDataCount - m_iContentChildCount + 1 : m_iScrollDataCount - 1);
}

void DynamicScrollViewVertical::OnBeginDrag(engine::PointerEventData& e) {
  m_Length = {};
  // Measuring from the default place counts in the part of a row by which the content is already
  // off it.
  m_LastPosition = m_ContentDefaultPosition;
  ScrollRect::OnBeginDrag(e);
}

void DynamicScrollViewVertical::SetContentAnchoredPosition(engine::Vec2 p) {
  if (!m_bScrable) return;
  m_Length = m_Length + (p - m_LastPosition);
  m_LastPosition = p;
  float length = m_Length.y;
  int n = m_iScrollDataCount;
  int first = m_CurrentFirstChildIndex;
  if (!m_bLoop) {
    if (length < 0 && first == m_iHighestIndex) {
      PlaceContent(m_ContentDefaultPosition);
      m_Length = {};
      StopMovement();
      return;
    }
    if (length > 0 && first == m_iLowestIndex) {
      PlaceContent(m_ContentDownDefaultPosition);
      m_Length = {};
      StopMovement();
      return;
    }
  }
  float steps = m_fChildHeight > 0 ? std::trunc(length / m_fChildHeight) : 0;
  long long k = static_cast<long long>(steps);
  if (k != 0 && n > 0) {
    long long next = first + k;
    if (m_bLoop) {
      // A fast drag may cross more than one row past item 0 in one frame: wrap by all of it.
      next = Wrap(next, n);
    } else {
      // For 20 items and 5 visible rows the first index runs 19, 0, 1 and on to 14 from top to
      // bottom. Going up, 1 - 3 = -2 stops at 19; going down, 12 + 4 = 16 falls in the gap and
      // stops at 14.
      if (length < 0 && next < -1) next = m_iHighestIndex;
      if (length > 0 && m_iLowestIndex < next && next < m_iHighestIndex) next = m_iLowestIndex;
      if (next < 0) next = n - 1;
      next = Wrap(next, n);
    }
    Report(static_cast<int>(next));
    // Truncation keeps the sign: at a pitch of 120, a length of -250 makes -2 steps and leaves
    // -10.
    m_Length.y = length - steps * m_fChildHeight;
  }
  PlaceContent({p.x, m_Length.y + m_ContentDefaultPosition.y});
}
