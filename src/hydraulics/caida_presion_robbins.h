#pragma once

#include <array>

#include "model/entorno_correlacion.h"

namespace velumbra {

// Robbins, L. A. (1991), Chem. Eng. Prog. 87(5), 87–90, as Kister, H. Z. (1992), Distillation
// Design, §8.2, gives it, in inches of water per foot:
//   ΔP = C3 Gf² 10^(C4 Lf) + 0.4 (Lf/20 000)^0.1 (C3 Gf² 10^(C4 Lf))⁴,  C3 = 7.4e-8,
//   C4 = 2.7e-5  (eq. 8.13),
//   Gf = 986 Fs (Fpd/20)^0.5,  Fs = uG ρG^0.5 (ft/s, lb/ft³)  (eq. 8.14a),
//   Lf = L (62.4/ρL) (Fpd/20)^0.5 μL^0.1  (L in lb/(h·ft²), ρL in lb/ft³, μL in cP; eq. 8.15a),
//   with (20/Fpd)^0.5 in place of (Fpd/20)^0.5 for Fpd < 15 (eq. 8.15b),
// and, above the atmosphere, Gf times 10^(0.3 ρG) (eq. 8.14b), which Robbins gives as a
// preliminary estimate. Fitted at atmospheric pressure and under vacuum, and for Lf up to
// 20 000.
//   Fp: dry packing factor Fpd, 1/ft; G, L: gas and liquid mass fluxes, kg/(s·m²); rhoG, rhoL:
//   densities, kg/m³; muL: liquid viscosity, Pa·s; P: operating pressure, bar; Pref: the
//   pressure above which eq. 8.14b applies, bar (the atmosphere, kPresionAtmosferica).
// Returns bar/m; −1 for a negative gas density, packing factor or viscosity, a negative Lf, or
// where the arithmetic has no value. Worked examples: CaidaPresion.ValoresDeEjemplo (G 1.2,
// L 5 kg/(s·m²), Fpd 100: 0.004116 bar/m; and the example of the Python library fluids) and
// CaidaPresion.RobbinsFormasPublicadas (eqs. 8.14b and 8.15b, worked from the published form).
double CaidaPresionRobbins(double Fp, double G, double L, double rhoG, double rhoL, double muL,
                           double P, double Pref);
// The same, for the pressure-drop row: past the liquid loading factor its form was fitted to
// (Lf above kFactorLiquidoRobbinsMaximo, where Kister gives only Robbins' chart) the value
// stands with kAvisoFueraDeIntervalo in the message list.
double CaidaPresionRobbins(const EntornoCorrelacion& entorno, double Fp, double G, double L,
                           double rhoG, double rhoL, double muL, double P, double Pref);

// Robbins' liquid loading factor Lf (eqs. 8.15a and 8.15b), of the arguments above; −1 for a
// negative packing factor or viscosity.
double FactorLiquidoRobbins(double Fp, double L, double rhoL, double muL);
// The largest Lf eq. 8.13 was fitted to (Kister 1992, §8.2).
inline constexpr double kFactorLiquidoRobbinsMaximo = 20000;

// The standard atmosphere, bar: the pressure up to which Robbins' form needs no gas-density
// correction.
inline constexpr double kPresionAtmosferica = 1.01325;

// A surface fitted to the generalized pressure-drop chart of Strigle, R. F. (1994), Packed
// Tower Design and Applications, 2nd ed. (the fit is the program's own; no published form of
// it could be read here), in inches of water per foot:
//   p = (c1 + c2 X + c3 X² + c4 X³) + (c5 + c6 X + c7 X² + c8 X³) Y + (c9 + c10 X + c11 X²
//       + c12 X³) Y² + (c13 + c14 X + c15 X²) e^((c16 + c17 X + c18 X²) Y)
//       + (c19 + c20 X) (e^((c21 + c22 X) Y))²,
// over the flow parameter X = (uL/uG)(ρL/ρG)^½ and the capacity parameter Y = Cs Fp^0.5 ν^0.05,
// Cs = uG (ρG/(ρL − ρG))^½ in ft/s, ν = μL[cP]/(ρL/ρW) in cSt (kCoeficientesStrigle).
//   uL, uG: superficial liquid and gas velocities, m/s; rhoL, rhoG, rhoW: densities of the
//   liquid, the gas and water at the liquid's temperature, kg/m³; muL: liquid viscosity,
//   Pa·s; Fp: packing factor, 1/ft.
// Returns bar/m as computed (≤ 0 below the chart's curves); −1 where a root or a power has no
// value (ρG > ρL, a negative Fp or ν) or the result is not finite. Worked example:
// CaidaPresion.ValoresDeEjemplo (X 0.14434, Y 1.13720: 0.47754 in H2O/ft, 0.0038987 bar/m).
double CaidaPresionStrigle(double uL, double uG, double rhoL, double rhoG, double rhoW, double muL,
                           double Fp);
// The same, for the pressure-drop row: a pressure drop off the chart (EnGraficoStrigle) keeps
// its value and lists kAvisoFueraDelGrafico.
double CaidaPresionStrigle(const EntornoCorrelacion& entorno, double uL, double uG, double rhoL,
                           double rhoG, double rhoW, double muL, double Fp);

// Whether the Strigle surface at the flow parameter X and the capacity parameter Y is the
// chart's: a pressure drop from the chart's lowest curve up, X within the chart's flow
// parameters, and a pressure drop that rises with the liquid load (∂p/∂X > 0). There it rises
// with the gas load too, with no test of its own: at a fixed liquid load X ∝ 1/u_G and
// Y ∝ u_G, so dp/d(ln u_G) = Y ∂p/∂Y − X ∂p/∂X, which is at least 0.74 p wherever p reaches
// the lowest curve within those flow parameters (least at X 5, Y 0.26) and turns negative only
// where p is below −0.26 in H2O/ft.
bool EnGraficoStrigle(double X, double Y);

// Coefficients c1 … c22 of the Strigle surface (index k − 1).
inline constexpr std::array<double, 22> kCoeficientesStrigle{
    0.127972067,  0.594233593,  -0.147935915, -0.035755214, 0.091758205,  4.792294456,
    -1.098329825, -0.010217832, 0.41970042,   -4.391958814, -4.256991837, 0.996717758,
    -0.67116535,  -1.29965842,  0.461161147,  1.713823625,  -0.347339766, 0.055916429,
    0.557702892,  -0.098838107, 0.887255002,  0.864073169};

}  // namespace velumbra
