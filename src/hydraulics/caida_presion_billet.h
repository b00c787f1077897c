#pragma once

#include "model/entorno_correlacion.h"

namespace velumbra {

// Billet, R.; Schultes, M. (1999), Trans IChemE 77 A, 498–504, eqs. 23–30 (also Billet, R.
// (1995), Packed Towers, VCH): the irrigated pressure drop
//   ΔP/H = ψL (a/(ε − hL)³) (F_V²/2) (1/K),   F_V = uG ρG^½,
//   ψL = C_P (64/Re_V + 1.8/Re_V^0.08) ((ε − hL)/ε)^1.5 (hL/hL,S)^0.3 exp(13300/a^(3/2) Fr_L^½),
//   Re_V = uG d_p ρG K/((1 − ε) μG),   d_p = 6 (1 − ε)/a,   1/K = 1 + (2/3) (1/(1 − ε)) (d_p/d_S),
// with hL the holdup of the Billet-Schultes holdup correlation at the same point, by the same
// iteration (RetencionBillet: hL,S, Fr_L, the resistance ResistenciaBillet), ΔP/H in Pa/m.
//   uG, uL: superficial gas and liquid velocities, m/s; rhoG, rhoL: densities, kg/m³;
//   muG, muL: viscosities, Pa·s; a: specific area, 1/m; porosidad: void fraction ε, m³/m³;
//   D: column diameter d_S, m; Ch, Cp: the packing's holdup and pressure-drop constants C_h,
//   C_P (dimensionless; C_h = 0 takes the holdup below loading without its area factor).
// Returns bar/m; −1 when the holdup iteration fails (its notice), and −1 with "Error en el
// procedimiento de cálculo." where the holdup reaches ε or the arithmetic has no value.
// Worked examples: CaidaPresion.ValoresDeEjemplo (C_h 0) and
// CaidaPresion.BilletSchultesFormaPublicada (the equations evaluated independently).
double CaidaPresionBilletSchultes(const EntornoCorrelacion& entorno, double uG, double uL,
                                  double rhoG, double rhoL, double muG, double muL, double a,
                                  double porosidad, double D, double Ch, double Cp);

// Bravo, J. L.; Rocha, J. A.; Fair, J. R. (1986), Hydrocarbon Processing 65(3), 45–49: gas
// flow in the channels along the corrugations of a structured packing,
//   ΔP/Z = (0.171 + 92.7/Re_G) (ρG u_Ge²/S) (1/(1 − C5 Fr_L^0.5))^5,
//   u_Ge = uG/(ε sin θ),   Re_G = S u_Ge ρG/μG,   Fr_L = uL²/(S g),   g = 9.801 m/s²,
// ΔP/Z in Pa/m.
//   uG, uL: superficial gas and liquid velocities, m/s; muG: gas viscosity, Pa·s; rhoG: gas
//   density, kg/m³; S: corrugation side, m; porosidad: void fraction ε; theta: corrugation
//   angle θ, rad; C5: the packing's liquid-load constant (dimensionless).
// Returns bar/m; −1 when the liquid load leaves 1 − C5 Fr_L^0.5 ≤ 0 (no value past it) or the
// arithmetic has no value. Worked example: CaidaPresion.ValoresDeEjemplo (u_G 1.5 m/s, S 18 mm,
// θ 45°, C5 0.5: 70.413 Pa/m); without liquid CaidaPresion.BravoSinLiquidoConcuerdaConStichlmair.
double CaidaPresionBravo(double uG, double uL, double muG, double rhoG, double S, double porosidad,
                         double theta, double C5);

}  // namespace velumbra
