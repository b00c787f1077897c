#pragma once

#include <optional>
#include <string_view>

#include "hydraulics/valores_empaque.h"
#include "model/entorno_correlacion.h"

namespace velumbra {

// Stichlmair, J.; Bravo, J. L.; Fair, J. R. (1989), "General model for prediction of
// pressure drop and capacity of countercurrent gas/liquid packed columns", Gas Separation &
// Purification 3, 19–28. Particle model: d_p = 6(1 − ε)/a, Re = u d_p ρG/μG, dry friction
// factor f0 = C1/Re + C2/Re^½ + C3 (eq. 6) and its exponent c = (−C1/Re − C2/(2Re^½))/f0.
// g = 9.801 m/s². Arguments, where they take them: u, uG: superficial gas velocity, m/s; rhoG,
// rhoL: gas and liquid densities, kg/m³; muG: gas viscosity, Pa·s; a: specific area, 1/m;
// porosidad: void fraction ε; C1, C2, C3: the packing's constants (dimensionless); hL, hL0:
// liquid holdup below the loading point, m³/m³.

// The constants C1, C2, C3 of the packing, read together under one notice by the pressure-drop
// and flooding entries.
inline constexpr ValorEmpaque kConstantesStichlmair = ExigeGrupo(kEmpStich1, 3, kAvisoStichlmair);

struct FriccionStichlmair {
  double dp, Re, f0, c;
};
FriccionStichlmair CalcularFriccionStichlmair(double u, double rhoG, double muG, double a,
                                              double porosidad, double C1, double C2, double C3);

// Irrigated pressure drop (bar/m) for the liquid holdup hL0 below the loading point (eqs.
// 5, 10, 11): y = Δp/(H ρL g) the root of
//   y = y_d ((1 − ε + h_T)/(1 − ε))^((2 + c)/3) (ε/(ε − h_T))^4.65,  h_T = hL0 (1 + 20 y²),
// y_d the dry value Δp_d/(H ρL g) of eq. 5 (CaidaPresionSecaStichlmair), solved by the Newton
// scheme from y_d with the residual's analytic derivative. Only the lower root is the pressure
// drop. hL0 = −1 (a failed holdup) posts "Error en el cálculo de la retención de líquido", with
// motivoRetencion (why the holdup failed, in its own words) on a line after it where the caller
// knows it, and gives −1; a failed iteration, or one that lands past the lower root (past
// flooding), gives −1 with the failure text in the message list. Worked examples:
// CaidaPresionStichlmair.EjemploPublicado (the paper's example at u_G 0.4 m/s: 539.88 Pa/m) and
// CaidaPresionStichlmair.EjemploConRetencion0_05.
double CaidaPresionStichlmair(const EntornoCorrelacion& entorno, double uG, double rhoG,
                              double rhoL, double muG, double a, double porosidad, double C1,
                              double C2, double C3, double hL0,
                              std::string_view motivoRetencion = {});
// Residual of the irrigated-to-dry relation at the dimensionless pressure drop x.
double FuncionStichlmairPresion(double x, double xd, double porosidad, double hL0, double c);

// Dry pressure gradient (Pa/m, eq. 5) at the gas velocity u with its friction factor f.
double CaidaPresionSecaStichlmair(const FriccionStichlmair& f, double u, double rhoG,
                                  double porosidad);

// The flooding point for the holdup hL below the loading point: the largest gas velocity at
// which the irrigated relation (eqs. 10, 11) still has its lower root. There that root
// merges with the upper one and the flooding condition (eq. 20) holds. uG in m/s, the
// pressure drop in Pa/m.
struct PuntoInundacionStichlmair {
  double uG, caidaPresion;
};
// Found by Brent's method on u_G, bracketed by doubling or halving from 1 m/s within
// 1e-20 … 1e20 m/s. A trial velocity lies below flooding when the irrigated relation's
// residual is still ≥ 0 at its turning point y*, the root of eq. 20 at that velocity's c
// (bracketed on 0 < H < ε): only then has the relation a root. No operating velocity enters,
// so the result depends on the holdup alone. Nothing without a holdup in 0 < hL < ε, without
// a bracket, or where the arithmetic has no value.
std::optional<PuntoInundacionStichlmair> CalcularPuntoInundacionStichlmair(
    double hL, double rhoG, double rhoL, double muG, double a, double porosidad, double C1,
    double C2, double C3);

// Gas velocity at flooding (m/s): the flooding point of the Stichlmair-Fair relation with
// the holdup hL, which the flooding dispatcher works out by the run's holdup entry at the
// operating point (this entry declares that it works with the holdup): the largest u_G at
// which the irrigated relation above keeps its lower root, where eq. 20,
//   y⁻² = 40 ((2 + c)/3) h_L/(1 − ε + h_T) + 186 h_L/(ε − h_T),
// holds with it. −1 when no flooding point exists (the failure text to the message list).
// Worked example: InundacionStichlmairBarrido.EjemploPublicadoDesdeCualquierVelocidad (the
// paper's example: 0.63943 m/s with g = 9.80665, 0.63914 with 9.801).
double InundacionStichlmair(const EntornoCorrelacion& entorno, double hL, double rhoG, double rhoL,
                            double muG, double a, double porosidad, double C1, double C2,
                            double C3);
// Flooding condition at the dimensionless pressure drop y (eq. 20).
double FuncionStichlmair(double y, double porosidad, double hL, double c);

}  // namespace velumbra
