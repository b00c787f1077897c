#pragma once

#include <optional>

namespace velumbra {

// bar per mmHg (1.01325/760): Antoine constants give pressures in mmHg.
inline constexpr double kBarPorMmHg = 0.001333223684;

// Antoine's equation as the substance table holds its constants: ln P[mmHg] = A − B/(T + C),
// T in K (Reid, Prausnitz & Poling (1987), The Properties of Gases and Liquids, 4th ed.,
// Eq. 7-3.1). The constants hold between the table's TMN and TMX; the callers check that.

// Vapour pressure (bar) at T. Nothing where T + C ≤ 0 or the result is not finite.
std::optional<double> PresionVaporAntoine(double A, double B, double C, double T);

// Boiling temperature (K) at the pressure P (bar): T = B/(A − ln(P/kBarPorMmHg)) − C.
// Nothing for P ≤ 0, A − ln(P/kBarPorMmHg) = 0 or a result that is not finite.
std::optional<double> TemperaturaEbullicionAntoine(double A, double B, double C, double P);

}  // namespace velumbra
