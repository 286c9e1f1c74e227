/*
 * Raises the word's fill on each update by a value between a and b, and empties it once full.
 */
#include "pages/loading/Loading.h"

#include <algorithm>

#include "engine/World.h"

void Loading::Update() {
  if (!word) return;
  float d = GetWorld().GetTime().deltaTime;
  if (word->FillAmount() >= 1) {
    word->SetFillAmount(0);
    return;
  }
  word->SetFillAmount(word->FillAmount() + a + (b - a) * std::min(std::max(t * d, 0.0f), 1.0f));
}
