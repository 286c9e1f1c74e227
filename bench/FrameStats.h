// What a run of frames felt like: the median, the 99th percentile (nearest rank) and the
// worst, in milliseconds.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

inline double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t rank = static_cast<size_t>(p * static_cast<double>(v.size()) + 0.999999);
  return v[std::min(v.size() - 1, rank == 0 ? 0 : rank - 1)];
}

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

inline double Worst(const std::vector<double>& v) {
  return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

// "P50 P99 MAX" of whole frames.
inline std::string Spread(const std::vector<double>& frames) {
  char line[96];
  std::snprintf(line, sizeof line, "%.3f %.3f %.3f", Median(frames), Percentile(frames, 0.99),
                Worst(frames));
  return line;
}

}  // namespace bench
