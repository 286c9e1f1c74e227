/*
 * Draws everything from one generator in a function-local static, so a seeded run repeats only
 * while its draws come in the same order.
 */
#include "engine/Random.h"

namespace engine {

namespace {
struct State {
  std::mt19937 gen{std::random_device{}()};
  bool seeded = false;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

void Random::Seed(uint64_t seed) {
  // Both halves go in; cut to 32 bits, seeds 1 and 4294967297 would be the same.
  std::seed_seq seq{static_cast<uint32_t>(seed), static_cast<uint32_t>(seed >> 32)};
  S().gen.seed(seq);
  S().seeded = true;
}

void Random::SeedFromDevice() {
  S().gen.seed(std::random_device{}());
  S().seeded = false;
}

bool Random::IsSeeded() {
  return S().seeded;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // This distribution includes its upper bound: Range(0, 3) gives 0, 1 or 2.
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(S().gen);
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
  return d(S().gen);
}

float Random::Value() {
  // The float literals pick the float overload; Range(0, 1) would always be 0.
  return Range(0.0f, 1.0f);
}

uint32_t Random::NextSeed() {
  return static_cast<uint32_t>(S().gen());
}

std::mt19937& Random::Generator() {
  return S().gen;
}

}  // namespace engine
