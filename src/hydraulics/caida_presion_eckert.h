#pragma once

#include <array>

#include "model/entorno_correlacion.h"

namespace velumbra {

// Pressure drop from Eckert's generalized pressure-drop chart (Eckert, J. S. (1970), Chem.
// Eng. Prog. 66(3), 39): curves of constant pressure drop p (inches of water per foot), which
// both fits below read in the plane of the flow parameter and the capacity term
//   X = (L/G) (ρG/ρL)^½ = (uL/uG) (ρL/ρG)^½,   Y = G² Fp ψ μL^0.2/(ρG ρL g_c),
// G = uG ρG in lb/(ft²·s), densities in lb/ft³, ψ = ρW/ρL, μL in cP, g_c = 32.2 ft/s². No
// published form of either fit could be read here. Both take the same arguments, in one order:
//   uL, uG: superficial liquid and gas velocities, m/s; rhoL, rhoG, rhoW: densities of the
//   liquid, the gas and water at the liquid's temperature, kg/m³; muL: liquid viscosity, Pa·s;
//   Fp: packing factor, 1/ft.
// Both return bar/m.

// Prahl's explicit rational fit of the chart, p = (14X + 6) Y / (1 − (35X + 3) Y) in H2O/ft.
// Returned as computed: negative past the chart, where (35X + 3) Y > 1; −1 only where the
// arithmetic has no value. Worked example: CaidaPresion.ValoresDeEjemplo (X 0.1443, Y 0.0401:
// 0.4752 in H2O/ft, 0.003880 bar/m).
double CaidaPresionPrahl(double uL, double uG, double rhoL, double rhoG, double rhoW, double muL,
                         double Fp);

// The chart's curves as fitted by kCoeficientesEckert, log10 Y = b1(p) lx³ + b2(p) lx² + b3(p) lx
// + b4(p) with lx = log10 X, solved for p (FuncionEckert) by the Newton scheme from the Prahl
// value (update without absolute value). The pressure drop is the largest root between 1e-4 and
// 1000 inches of water per foot at which the residual rises (where the fitted family folds, off
// the chart, it has several): the Newton's result where it is that root, else that root
// bracketed. Without a rising root, the Newton's failure in a message box and −1 (a negative
// Newton root passes as it is, for the dispatcher to report off the chart). A pressure drop off
// the chart (EnGraficoEckert) keeps its value and lists kAvisoFueraDelGrafico. Worked example:
// CaidaPresion.ValoresDeEjemplo (Prahl's case: 0.461 in H2O/ft, 0.00376 bar/m, after two
// updates), its residual in CaidaPresion.ResiduoEckertDelEjemplo.
double CaidaPresionEckert(const EntornoCorrelacion& entorno, double uL, double uG, double rhoL,
                          double rhoG, double rhoW, double muL, double Fp);

// Coefficients C(i, j) of the chart curves: b_i(x) = C(i,0)x³ + C(i,1)x² + C(i,2)x + C(i,3)
// + C(i,4)/x² + C(i,5)/x, x in inches of water per foot; rows i = 1 to 4.
using CoeficientesEckert = std::array<std::array<double, 6>, 4>;
inline constexpr CoeficientesEckert kCoeficientesEckert{{
    {-0.0472237832184883, 0.104081151003172, -0.0975557381833102, -0.0248272539974472,
     -0.000136798232051726, 0.000547649234678543},
    {-0.120977473180248, 0.186412269136432, -0.101099963171729, -0.395711143828629,
     -0.00056835644230425, 0.0139696272465727},
    {0.23925742816558, -0.918009513820291, 0.957423895250582, -1.3336524232203,
     -0.00143476026183718, 0.0601442731633992},
    {0.916631986604211, -2.93825707642474, 3.12259196974055, -2.9461072286044, -0.0023216742664305,
     0.0498066256311246},
}};

// Residual: decadic log of the chart's capacity term at the operating flow parameter for
// the curve of pressure drop x (in H2O/ft), less that of the operating capacity term.
// a = u_L(ρL/ρG)^½ (m/s), b = (1/32.2)(ρG/ρL)(ρW/ρL)Fp(μ_L[cP])^0.2 (s²/ft², Fp in 1/ft),
// c = u_G (m/s): X = a/c, Y = b (3.2808 c)².
double FuncionEckert(const CoeficientesEckert& C, double a, double b, double x, double c);

// The generalized pressure-drop chart as its fits hold it: pressure drops from its lowest
// curve, 0.05 in H2O/ft, over flow parameters 0.01 to 5. Below that curve Eckert's fitted
// family crowds into a few hundredths of an inch per foot whatever the gas load (on 25 mm metal
// Pall rings 2.24e-4 to 2.40e-4 bar/m for ten times the gas, where the other entries fall a
// hundredfold), and Strigle's surface wanders about zero; beyond X ≈ 8 Eckert's curves fold at
// about 0.1 in H2O/ft and the pressure drop found jumps between roots.
inline constexpr double kCaidaMinimaGrafico = 0.05;  // in H2O/ft
inline constexpr double kParametroFlujoMinimoGrafico = 0.01;
inline constexpr double kParametroFlujoMaximoGrafico = 5.0;
// The largest pressure drop the Eckert fit holds as a chart curve, in H2O/ft. Its curves meet
// the chart's flooding line (Eckert 1970) at 1.60 to 1.93 in H2O/ft over flow parameters 0.01
// to 5; above 2 its cubic terms take over (at X = 0.1 the capacity term grows as x^61 at 3.2
// in H2O/ft, against x^0.8 at 0.5) and the pressure drop found barely moves with the gas load
// (as u_G^0.09 at 3.2 in H2O/ft, as u_G^2.1 at 0.5).
inline constexpr double kCaidaMaximaEckert = 2.0;

// Whether the Eckert curve of pressure drop x (in H2O/ft) at the flow parameter X is one the
// chart has: x within kCaidaMinimaGrafico … kCaidaMaximaEckert, X within the chart's flow
// parameters, and the curve falling as the flow parameter grows, less steeply than
// Y ∝ X^−2 (the path of the operating point as the gas load alone changes), so that the
// pressure drop found rises with either load.
bool EnGraficoEckert(const CoeficientesEckert& C, double X, double x);

}  // namespace velumbra
