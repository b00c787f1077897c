#pragma once

// Properties of water on its saturation line, the reference properties that several hydraulic
// correlations need: saturation pressure and temperature (IAPWS-IF97 region 4), density of the
// saturated liquid (IF97 region 1 up to 623.15 K, region 3 above it), its viscosity (IAPWS
// formulation 1985) and its surface tension (IAPWS R1-76, 2014). Units: K, bar, kg/m³, Pa·s,
// N/m.
//
// Failure values: −1 outside 273.15 K ≤ T ≤ 647.096 K (0.00611213 bar ≤ p ≤ 220.64 bar);
// −2 when the region 3 density iteration does not converge.

#include "properties/iapws_if97.h"

namespace velumbra {

// Density of saturated liquid water at T, kg/m³.
double DensidadAguaSaturada(double T);

// Dynamic viscosity of saturated liquid water at T, Pa·s.
double ViscosidadAguaSaturada(double T);
// The same from the saturated density rhoSaturada = DensidadAguaSaturada(T) a caller already
// holds, so that it is not computed twice.
double ViscosidadAguaSaturada(double T, double rhoSaturada);

// Surface tension of water against its vapour at T, N/m: IAPWS R1-76 (revised 2014),
// σ = 0.2358·τ^1.256·(1 − 0.625·τ), τ = 1 − T/647.096 K; 0 at the critical point.
double TensionSuperficialAgua(double T);

}  // namespace velumbra
