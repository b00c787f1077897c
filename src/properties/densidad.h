#pragma once

#include <cstdint>
#include <span>

#include "model/ajustes_iteracion.h"
#include "model/avisos.h"
#include "model/notificador.h"
#include "properties/ecuaciones_estado.h"

namespace velumbra {

// Gas constant of the density models, bar·m³/(kmol·K).
inline constexpr double kConstanteGases = 0.08314;

// A gas density and what comes with it. When the solve fails, Densidad is 0 and Exito false:
// the caller then keeps its own molar volume and compressibility (they are not results).
struct ResultadoDensidadGas {
  double Densidad = 0;      // kg/m³
  double VolumenMolar = 0;  // m³/kmol
  double Z = 0;             // compressibility factor
  bool Exito = false;
  int64_t Actualizaciones = 0;  // updates the volume iteration made, success or not
};

// Density of a pure gas at T (K) and P (bar) from the equation of state `metodo` (catalogue
// row 10, MetodoEcuacionEstado), given Tc (K), Pc (bar), ω and M (kg/kmol).
// The specific volume v (m³/kg) is solved by Newton's method from the ideal-gas volume, with a
// numerical derivative (step h = v / NumeroPasos; TipoDiferencia 0 forward and 1 backward
// three-point forms, 2 central five-point form), until the relative change is at most
// ToleranciaMaxima within MaxIteraciones updates. The ideal gas ends after one pass;
// MaxIteraciones = 0 always fails. The iteration also breaks off where it comes back to a
// volume it has been at or makes no headway (VigiaIteracion), so that it ends within
// VigiaIteracion::kActualizacionesMaximas updates whatever MaxIteraciones is.
// The iteration follows each step wherever it lands, through negative volumes too.
// A density is reported only at a root of the equation above the co-volume: the volume the
// iteration stops at stands when |P(v) − P| ≤ 1e-6·P with a root within 1e-7 of v; a root
// within ten times ToleranciaMaxima of it is refined by bracketing (RaizAcotada); otherwise,
// and where the iteration breaks off (its limit, a zero derivative, arithmetic without a
// value), the vapour root, the largest volume where P(v) = P, is bracketed. A root where the
// pressure rises with volume (the middle one of three, near the critical point) gives way to
// the vapour root above it, bracketed upwards from it.
// Failures return Densidad 0 with one notice: kAvisoNoConvergencia (no root above the
// co-volume, as Joffe-Barner-Adler can have; settings that form no iteration:
// MaxIteraciones < 1, a step divisor ≤ 0, an unknown scheme, and with one or two steps the
// backward and central schemes, whose points then reach zero volume: the notice then names
// them, TextoDiferenciasHastaCero on a line after it),
// the entry's own notice (ω < 0 with Joffe-Barner-Adler), kAvisoParametrosInsuficientes (bad data),
// kAvisoFueraDeIntervalo (a density, molar volume or Z that a double cannot carry at an
// extreme state). Exito comes only with finite positive results.
// An entry outside the row returns Densidad 0 without a notice.
ResultadoDensidadGas CalcularDensidadGasPuro(double T, double P, double Tc, double Pc, double w,
                                             double M, int16_t metodo,
                                             const AjustesIteracion& configuracion,
                                             Notificador& notificador);

// Density of a gas mixture: the components are reduced to one pseudo-pure gas by linear
// mole-fraction sums of Tc, Vc, Zc, ω and M (fractions used as given, not normalised) and the
// pseudo-critical pressure of Prausnitz & Gunn (1958), AIChE J. 4, 430:
// Pc = 0.08314·Zc·Tc/Vc. The Pc array is accepted and not read. Arrays are indexed by
// component; y.size() is the number of components, every other array must be at least as long.
// A component with y = 0 takes no part (its missing data cannot fail the mixture); a present
// component must have M > 0 and, for a real-gas equation, Tc, Vc, Zc > 0.
ResultadoDensidadGas CalcularDensidadGasMezcla(
    double T, double P, std::span<const double> Tc, std::span<const double> Pc,
    std::span<const double> Vc, std::span<const double> Zc, std::span<const double> w,
    std::span<const double> M, std::span<const double> y, int16_t metodo,
    const AjustesIteracion& configuracion, Notificador& notificador);

}  // namespace velumbra
