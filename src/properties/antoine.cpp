#include "properties/antoine.h"

#include <cmath>

namespace velumbra {

std::optional<double> PresionVaporAntoine(double A, double B, double C, double T) {
  const double denominador = T + C;
  if (!(denominador > 0)) return std::nullopt;
  const double pv = std::exp(A - B / denominador) * kBarPorMmHg;
  if (!std::isfinite(pv)) return std::nullopt;
  return pv;
}

std::optional<double> TemperaturaEbullicionAntoine(double A, double B, double C, double P) {
  if (!(P > 0)) return std::nullopt;
  const double denominador = A - std::log(P / kBarPorMmHg);
  if (denominador == 0) return std::nullopt;
  const double t = B / denominador - C;
  if (!std::isfinite(t)) return std::nullopt;
  return t;
}

}  // namespace velumbra
