#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one app-wide generator. Seeded once (--seed) it also seeds every fresh generator the
// app makes, so a whole run repeats; unseeded it starts from std::random_device.
class Random {
 public:
  static void Seed(uint64_t seed);
  static void SeedFromDevice();
  static bool IsSeeded();
  // Uniform in [minInclusive, maxExclusive); min when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Uniform in [min, max].
  static float Range(float minInclusive, float maxInclusive);
  static float Value();  // [0, 1]
  // A seed for a fresh generator, drawn from the app-wide one.
  static uint32_t NextSeed();
  static std::mt19937& Generator();
};

}  // namespace engine
