#include "game/minigames/dart/DartWheel.h"

#include <algorithm>

namespace Game {

namespace {
constexpr float kCircle = 360;
// Rounding of the shares: a sector exactly at the least angle fits.
constexpr float kSlack = 1e-3f;
}  // namespace

bool WheelFits(const std::vector<int>& weights, float least) {
  long total = 0;
  for (int w : weights) total += std::max(w, 0);
  if (weights.empty() || total <= 0) return false;
  for (int w : weights)
    if (kCircle * static_cast<float>(std::max(w, 0)) / static_cast<float>(total) + kSlack < least)
      return false;
  return true;
}

std::vector<float> SectorAngles(const std::vector<int>& weights, float least) {
  const size_t n = weights.size();
  std::vector<float> angles(n, 0);
  if (n == 0) return angles;
  // More sectors than the least angle allows: equal sectors are all there is room for.
  if (least * static_cast<float>(n) >= kCircle) {
    std::fill(angles.begin(), angles.end(), kCircle / static_cast<float>(n));
    return angles;
  }
  std::vector<bool> held(n, false);
  // Each pass holds the sectors that fall below the least angle and shares what is left by
  // weight among the rest, until none falls below.
  for (size_t pass = 0; pass <= n; ++pass) {
    float room = kCircle;
    double free = 0;
    for (size_t i = 0; i < n; ++i) {
      if (held[i])
        room -= least;
      else
        free += std::max(weights[i], 1);
    }
    bool more = false;
    for (size_t i = 0; i < n; ++i) {
      if (held[i]) {
        angles[i] = least;
        continue;
      }
      angles[i] = static_cast<float>(room * std::max(weights[i], 1) / free);
      if (angles[i] + kSlack < least) {
        held[i] = true;
        more = true;
      }
    }
    if (!more) break;
  }
  return angles;
}

}  // namespace Game
