#pragma once

#include "model/entorno_correlacion.h"

namespace velumbra {

// Kister, H. Z.; Gill, D. R. (1991), Chem. Eng. Prog. 87(2), 32–42: curves of constant
// pressure drop p (inches of water per foot) in the plane of the capacity parameter
// C_P = u_G[ft/s]·Kc against the flow parameter X, here as the quadratic fit
// C_P = ca(p)(log10 X)² + cb(p) log10 X + cc(p), a fit of the generalized pressure-drop chart
// (Strigle's, as in Kister (1992), Distillation Design, Fig. 8.18; no published form of this
// fit could be read here: it is the program's own, kept as it stands). C_P = C_S Fp^0.5 ν^0.05
// with ν in centistokes: Kc = ((ρG/(ρL − ρG))(μ_L[cP]/ρL[g/cm³])^0.1 Fp)^0.5, Fp in 1/ft,
// C_S = u_G (ρG/(ρL − ρG))^½ in ft/s, X = (uL/uG)(ρL/ρG)^½. Below, uL, uG: superficial liquid
// and gas velocities, m/s; rhoL, rhoG, rhoW: densities of the liquid, the gas and water at the
// liquid's temperature, kg/m³; muL: liquid viscosity, Pa·s; Fp: packing factor, 1/ft.

// Curve coefficients at pressure drop p; s: slope of cb below p = 1 (0.252 for flooding,
// 0.2525 for the pressure drop).
struct CurvaKisterGill {
  double ca, cb, cc;
};
CurvaKisterGill CoeficientesKisterGill(double p, double s);

// Kc of the fluids and the packing (the capacity parameter per ft/s of gas velocity); NaN where
// the product under its root is negative (ρG > ρL).
double FactorCapacidadKisterGill(double rhoL, double rhoG, double muL, double Fp);

// Pressure drop at the flood point, inches of water per foot, Fp in 1/ft: Kister and Gill,
// eq. 1, ΔP_flood = 0.115 Fp^0.7. Worked values: KisterGill.CaidaPresionEnLaInundacion
// (1 in H2O/ft at Fp 21.97).
double CaidaPresionInundacionKisterGill(double Fp);

// The flood-point pressure drop of the maximum-operating-capacity entry "Strigle-Rukovena",
// inches of water per foot, Fp in 1/ft: Kister and Gill's eq. 1 with the constant 0.119 in
// place of the printed 0.115 (3.5 % higher). The program has always used 0.119; no printed
// source of that constant is known here, so it is kept as the program's own.
double CaidaPresionInundacionCapacidad(double Fp);

// Gas velocity at flooding (m/s): the u_G at which C_S Fp^0.5 ν^0.05 = ca (log10 X)²
// + cb log10 X + cc on the curve of the flooding pressure drop of eq. 1
// (CaidaPresionInundacionKisterGill), by the Newton scheme on u_G in ft/s from equal mass
// fluxes. −1 with the failure in a message box where the Newton fails, or stops off the curve
// or where it falls (where the liquid load alone is past the curve there is no flooding
// velocity), or where the curve or the capacity factor has no finite value (Fp ≤ 0,
// ρG ≥ ρL). A flooding point at a flow parameter off the chart (below 0.01 or above 3) keeps
// its velocity and lists kAvisoFueraDelGrafico. Worked example: KisterGill.ValoresDeEjemplo
// (u_L 0.005 m/s, air and water, Fp 200: 1.0301 m/s, the curves' root bisected separately).
double InundacionKisterGill(const EntornoCorrelacion& entorno, double uL, double rhoL, double rhoG,
                            double muL, double Fp);
// Residual at the trial gas velocity x, ft/s; X = Xn/x.
double FuncionKisterGill(double ca, double cb, double cc, double Xn, double Kc, double x);

// Pressure drop (bar/m) at the gas velocity uG: Newton scheme on p from the Prahl value,
// guarded, restarting at 0.5 inch of water per foot after an update from above 5. Where the
// Newton does not settle on a root at which the curve's C_P rises with p, the root nearest to
// the start between 1e-4 and 1000 inches of water per foot is bracketed; without one, the
// failure to the message list and −1. A pressure drop where the fitted curve through the point
// rises with the flow parameter (low pressure drops at low flow parameters, where the fit does
// not hold), or where the fit would have the pressure drop fall as the gas load grows (low
// pressure drops at flow parameters of about 2 to 5, where its curves crowd and cross), gives
// kAvisoFueraDelGrafico in the message list and −1. rhoW serves the start value only. Worked
// example: KisterGill.ValoresDeEjemplo (u_G 1 m/s: 3.7666 in H2O/ft, 0.030751 bar/m); against
// Strigle's fit of the same chart CaidaPresion.KisterGillYStrigleAjustanElMismoGrafico.
double CaidaPresionKisterGill(const EntornoCorrelacion& entorno, double uL, double uG, double rhoL,
                              double rhoG, double rhoW, double muL, double Fp);
// Residual at the trial pressure drop x (inches of water per foot).
double FuncionKisterGillPresion(double Xn, double Kc, double x, double uG);

}  // namespace velumbra
