#pragma once

#include <array>
#include <cstddef>

namespace velumbra {

// base^0 … base^N by successive products, for the integer powers of a series' terms without a
// pow call for each: the relative error grows by at most half an ulp per factor, about 1e-14
// at the largest exponent the water formulations use (41), far below their own digits.
// base^0 is 1 also for a zero base, as the series require.
template <std::size_t N>
std::array<double, N + 1> Potencias(double base) {
  std::array<double, N + 1> p;
  p[0] = 1.0;
  for (std::size_t k = 1; k <= N; ++k) p[k] = p[k - 1] * base;
  return p;
}

}  // namespace velumbra
