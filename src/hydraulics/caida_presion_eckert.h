#pragma once

#include <array>
#include <optional>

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

// Eckert's chart read as an engineer reads it: the operating point placed between the two
// chart curves whose capacity terms bracket it at its flow parameter, the pressure drop
// interpolated between theirs linearly in log p against log Y. Each curve's capacity term is
// kCoeficientesEckert's fit at the curve's pressure drop (kCurvasGraficoEckert), which is
// where the fit holds the chart: between its curves the fitted family bulges (from X ≈ 0.52 it
// folds, and at X 1 the curves of 0.76 to 1.35 in H2O/ft lie within 2.5 % of one capacity
// term), and its root jumped by up to ×3 in a 0.2 % load step. Read between the curves, the
// pressure drop is continuous and rises with both loads wherever the bracketing curves fall
// with the flow parameter less steeply than the operating line. At the example point (X
// 0.1443, Y 0.0401) it gives 0.4622 in H2O/ft where the fit's own root is 0.461. Its value
// comes with kAvisoFueraDelGrafico where the chart does not hold it (LeerGraficoEckert). −1
// with "Error en el procedimiento de cálculo." where the flow parameter or the capacity term
// has no value (no liquid, no gas). Worked example: CaidaPresion.ValoresDeEjemplo (0.00377
// bar/m), its residual in CaidaPresion.ResiduoEckertDelEjemplo.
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
// family crowds into a few hundredths of an inch per foot whatever the gas load, and Strigle's
// surface wanders about zero.
inline constexpr double kCaidaMinimaGrafico = 0.05;  // in H2O/ft
inline constexpr double kParametroFlujoMinimoGrafico = 0.01;
inline constexpr double kParametroFlujoMaximoGrafico = 5.0;
// The curves Eckert's chart draws, in H2O/ft: the fit holds the chart at these, and the
// pressure drop is read between them.
inline constexpr std::array<double, 6> kCurvasGraficoEckert{0.05, 0.10, 0.25, 0.50, 1.0, 1.5};
// The least spacing d log Y / d log p between two neighbouring curves the fit may give and
// still tell them apart. On the chart they stand at 0.25 or more everywhere (Prahl's reading of
// it, Y = p/(14X + 6 + (35X + 3)p), gives 0.25 between 1.0 and 1.5 in H2O/ft at X 5); beyond X
// ≈ 1.6 the fit draws the curves of 1.0 and 1.5 closer than 0.1, and from X ≈ 2.1 it crosses
// them, where a 0.2 % load step would move the pressure drop by 5 % or more. Only those two
// come that close: over the chart's flow parameters the fit draws the two lowest curves (0.05 and
// 0.1 in H2O/ft) 0.885 or more apart (least at X 5), so the reading tests the spacing from the
// second curve up (CaidaPresion.CurvasMasBajasDeEckertSeparadas sweeps it).
inline constexpr double kSeparacionMinimaCurvas = 0.1;

// The pressure drop read off Eckert's chart at flow parameter X and capacity term Y, in
// H2O/ft, and whether the chart holds it. Within the chart the point lies between two curves
// the fit tells apart, at a flow parameter within the chart's (0.01 to 5); both curves fall as
// the flow parameter grows (so the pressure drop rises with the liquid load), and the pressure
// drop rises at least as the gas velocity itself (d ln p / d ln u_G ≥ 1: an irrigated bed's
// rises as u_G^1.8 or faster). Below the lowest curve, and above the highest curve the fit
// tells apart at X (1.5 in H2O/ft, or 1.0 where it draws 1.5 on top of it), the pressure drop
// is extrapolated from the nearest two curves, off the chart. Nothing where X or Y has no
// value.
struct LecturaEckert {
  double caida;  // in H2O/ft
  bool enGrafico;
};
std::optional<LecturaEckert> LeerGraficoEckert(const CoeficientesEckert& C, double X, double Y);

}  // namespace velumbra
