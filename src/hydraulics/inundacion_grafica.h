#pragma once

#include "model/entorno_correlacion.h"

namespace velumbra {

// Flooding lines of the generalized flooding charts, log10 Y = −(cc + cb log10 X +
// ca (log10 X)²), with the flow parameter X = (uL/uG)(ρL/ρG)^½ and the ordinate Y = Yf·uG²
// (uG in ft/s). Coefficients of each line as fitted to the published charts: Sherwood,
// Shipley, Holloway (1938), Ind. Eng. Chem. 30, 765; Lobo et al. (1945), Trans. AIChE 41,
// 693; Leva (1954), Chem. Eng. Prog. Symp. Ser. 50(10), 51; Eckert (1970), Chem. Eng. Prog.
// 66(3), 39; Leva (1992), Chem. Eng. Prog. 88(1), 65.
struct LineaInundacion {
  double ca, cb, cc;
};

// The packing term of a chart's ordinate Yf (Y = Yf·uG²), g = 32.2 ft/s², μL in cP:
enum class OrdenadaInundacion {
  kArea,              // (1/g)(ρG/ρL)(a/ε³)μL^0.2, a in 1/ft
  kAreaAgua,          // the same times (ρW/ρL)² (Leva 1954)
  kFactorEmpaque,     // (1/g)(ρG/ρL)(ρW/ρL)Fp μL^0.2
  kFactorEmpaque1992, // (0.016/g)ρG[lb/ft³]Fp f(ρW/ρL) f(μL), the corrections of Leva (1992)
};

// A generalized flooding chart: its flooding line, its ordinate and the flow parameters its
// line spans on the published chart (the ends of the tabulated lines the case window draws).
// Below the vertex of the fitted quadratic, 10^(−cb/2ca) (X ≈ 0.009 to 0.014), the fit turns
// down and the flooding velocity would rise with the liquid load: no chart shows that, so the
// chart begins at the vertex where its table begins below it.
struct GraficoInundacion {
  LineaInundacion linea;
  OrdenadaInundacion ordenada;
  double Xmin, Xmax;
};
inline constexpr GraficoInundacion kGraficoSherwood{
    {0.2866, 1.0997, 1.6784}, OrdenadaInundacion::kArea, 0.01, 200};
inline constexpr GraficoInundacion kGraficoLobo{
    {0.252, 1.041, 1.732}, OrdenadaInundacion::kArea, 0.01, 8};
inline constexpr GraficoInundacion kGraficoLeva{
    {0.27, 1.076, 1.705}, OrdenadaInundacion::kAreaAgua, 0.03, 6};
inline constexpr GraficoInundacion kGraficoEckert1970{
    {0.289, 1.081, 1.682}, OrdenadaInundacion::kFactorEmpaque, 0.04, 6};
// Leva (1992) corrects the ordinate of Eckert's chart for density and viscosity; the line is
// read over the same flow parameters.
inline constexpr GraficoInundacion kGraficoLeva1992{
    {0.29, 1.075, 1.636}, OrdenadaInundacion::kFactorEmpaque1992, 0.04, 6};

// The flow parameters on which a chart's flooding line stands: from the larger of its first
// X and the vertex of its fitted quadratic to its last X.
double InicioGrafico(const GraficoInundacion& grafico);

// Gas velocity at flooding (m/s) on the chart: the u_G at which the point (X, Y) lies on the
// chart's flooding line, by the Newton scheme in ft/s from equal mass fluxes; where that does
// not converge, or stops off the line's larger root, by a bracketed search for that root.
//   uL: superficial liquid velocity, m/s; rhoL, rhoG, rhoW: densities of the liquid, the gas and
//   water at the liquid's temperature, kg/m³; muL: liquid viscosity, Pa·s; porosidad: void
//   fraction ε; a: specific area, 1/m; Fp: packing factor, 1/ft; d: nominal size, m (Leva
//   1992's viscosity correction).
// −1 with the failure box when both the Newton and the search fail; a zero area or void
// fraction (the area ordinates) or packing factor (the packing-factor ordinates) posts its
// notice and gives −1. A flooding point whose flow parameter lies off the chart keeps its
// velocity and lists the off-chart notice (kAvisoFueraDelGrafico). Worked examples:
// InundacionGrafica.ValoresDeEjemplo (u_L 0.005 m/s, air and water: 1.57, 1.39, 1.49, 1.21 and
// 1.17 m/s on the five charts) and InundacionGrafica.CadaLineaEnX1DaY10ALaMenosCc.
double CalcularInundacionGrafica(const EntornoCorrelacion& entorno, double uL, double rhoL,
                                 double rhoG, double rhoW, double muL, double porosidad, double a,
                                 double Fp, double d, const GraficoInundacion& grafico);

// Residual at the trial gas velocity x (ft/s): log10 Y + ca (log10 X)² + cb log10 X + cc.
double FuncionCurvaInundacion(double ca, double cb, double cc, double Xn, double Yf, double x);

}  // namespace velumbra
