#pragma once

#include "app/contexto_aplicacion.h"
#include "hydraulics/punto_operacion.h"

namespace velumbra {

// Molar mass of water, kg/kmol (IAPWS-95).
inline constexpr double kPesoMolecularAgua = 18.01528;

// Density of air at 1 atm, kg/m³, T in K: ρ = 357.450018·T^−1.0038444, a fit to the
// ideal-gas density of air at atmospheric pressure.
double DensidadAire(double T);
// Viscosity of air, Pa·s, T in K: sixth-degree polynomial fit
// μ = 1e−7·(0.58215 + 0.7622·T − 5.7627e−4·T² + 2.8848e−7·T³ − 4.5508e−11·T⁴ − 8.2706e−15·T⁵
// + 2.4161e−18·T⁶).
double ViscosidadAire(double T);

// The reference properties at the design end: water at TL (saturated liquid, IAPWS-IF97,
// IAPWS 1985 and, for the surface tension, IAPWS R1-76), air at TG. A missing temperature appends
// its message; a water property whose routine fails (−1, −2) appends a message naming it and stays
// 0.
ValoresReferencia ObtenerPropiedadesReferencia(ContextoAplicacion& contexto, double TL, double TG);

}  // namespace velumbra
