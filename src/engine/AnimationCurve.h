#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// A keyframed float curve, as editors make them: between two keys the value follows a cubic
// Hermite segment with the keys' tangents; before the first key and after the last the curve
// holds the end value. An empty curve is 0 everywhere.
class AnimationCurve {
 public:
  struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key
  };

  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // From (t0, v0) to (t1, v1) with flat tangents at both ends.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float t0, float t1, float value);

  // Inserts a key in time order (a key at the same time is replaced). Returns its index.
  int AddKey(Keyframe key);
  int AddKey(float time, float value);  // tangents of a straight line to its neighbours
  const std::vector<Keyframe>& Keys() const { return keys_; }
  std::size_t Length() const { return keys_.size(); }
  float StartTime() const { return keys_.empty() ? 0 : keys_.front().time; }
  float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

  float Evaluate(float time) const;
  float operator()(float time) const { return Evaluate(time); }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
