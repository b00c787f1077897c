#include "properties/viscosidad_agua_1985.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "properties/potencias.h"

namespace velumbra {
namespace {

// H_0 … H_3 of the dilute-gas part μ0 = √T̄ / Σ H_i·T̄^(−i).
constexpr std::array<double, 4> kViscH0 = {1.0, 0.978197, 0.579829, -0.202354};

// The 19 non-zero coefficients H_ij of the residual part
// μ1 = exp[ρ̄ Σ Σ H_ij (1/T̄ − 1)^i (ρ̄ − 1)^j], i the power of the temperature term (0…5),
// j the power of the density term (0…6).
struct TerminoVisc {
  int16_t i;  // power of (1/T̄ − 1) = (τ − 1)
  int16_t j;  // power of (ρ̄ − 1) = (δ − 1)
  double H;
};
constexpr std::array<TerminoVisc, 19> kViscH1 = {{
    {0, 0, 0.5132047},    {0, 1, 0.2151778},   {0, 2, -0.2818107}, {0, 3, 0.1778064},
    {0, 4, -0.0417661},   {1, 0, 0.3205656},   {1, 1, 0.7317883},  {1, 2, -1.070786},
    {1, 3, 0.4605040},    {1, 5, -0.01578386}, {2, 1, 1.241044},   {2, 2, -1.263184},
    {2, 3, 0.2340379},    {3, 1, 1.476783},    {3, 3, -0.4924179}, {3, 4, 0.1600435},
    {3, 6, -0.003629481}, {4, 0, -0.7782567},  {5, 0, 0.1885447},
}};

}  // namespace

double ViscosidadAdimAgua(double tau, double delta) {
  if (!(tau > 0.0 && delta > 0.0) || !std::isfinite(tau) || !std::isfinite(delta)) return -1.0;
  const auto potTau = Potencias<3>(tau);
  double suma0 = 0.0;
  for (int i = 0; i < 4; ++i) suma0 += kViscH0[i] * potTau[i];
  const double mu0 = 1.0 / (std::sqrt(tau) * suma0);
  const auto potT = Potencias<5>(tau - 1.0);
  const auto potD = Potencias<6>(delta - 1.0);
  double s = 0.0;
  for (const TerminoVisc& t : kViscH1) s += t.H * potT[t.i] * potD[t.j];
  const double resultado = mu0 * std::exp(delta * s);
  return std::isfinite(resultado) ? resultado : -1.0;
}

}  // namespace velumbra
