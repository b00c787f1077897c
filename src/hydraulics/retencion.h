#pragma once

#include "hydraulics/valores_empaque.h"
#include "model/entorno_correlacion.h"

namespace velumbra {

// Liquid-holdup correlations (m³ liquid / m³ bed). Their arguments, where they take them:
//   uL, uG: superficial liquid and gas velocities, m/s; rhoL, rhoG: liquid and gas densities,
//   kg/m³; muL, muG: liquid and gas viscosities, Pa·s; muW: viscosity of water at the
//   liquid's temperature, Pa·s; sigmaL: liquid surface tension, N/m; a: specific area, 1/m;
//   porosidad: void fraction ε, m³/m³; d: particle or nominal size, m; dS: column diameter, m.
// The explicit ones return −1 when their arithmetic has no finite value, and post nothing.

// Mersmann, A.; Deixler, A. (1986), Chem.-Ing.-Tech. 58, 19–31, as the program has it (the
// paper could not be read here): h = (1/12ε) ν_L^(1/6) (u_L a)^(1/2), ν_L = μL/ρL in m²/s.
// Valid for 0.15 ≤ Re_L ≤ 200 (Re_L = u_L ρ_L/(a μ_L)), 55 ≤ a ≤ 427 1/m, 0.57 ≤ ε ≤ 0.99,
// 930 ≤ ρ_L ≤ 1122, 0.6 ≤ μ_L ≤ 14 mPa·s and 400 ≤ (σ_L/ρ_L)·(a/ε)² ≤ 18300 with σ_L in
// mN/m. Outside: one notice per quantity, the closing notice and −1. No published value at
// hand: DespachoRetencion.MersmannDeixlerConAguaDaSuRetencion holds the form's value for water
// (0.0087719), Retencion.MersmannDeixlerRangos and Retencion.MersmannDeixlerBordesDeS its
// ranges.
double RetencionMersmannDeixler(const EntornoCorrelacion& entorno, double uL, double a,
                                double porosidad, double rhoL, double muL, double sigmaL);

// Buchanan, J. E. (1967), Ind. Eng. Chem. Fundam. 6, 400: a turbulent and a laminar-film
// term, h = 1.8 Fr^(1/2) + 2.2 (Fr/Re)^(1/3), Fr = u_L²/(g d), Re = u_L ρ_L d/μ_L, g = 9.801.
// Worked example: Retencion.ValoresDeEjemplo (0.038742).
double RetencionBuchanan(double uL, double rhoL, double muL, double d);

// Stichlmair, J.; Bravo, J. L.; Fair, J. R. (1989), Gas Sep. Purif. 3, 19, eq. 9: holdup
// below the loading point, h = 0.555 (u_L² a / (g ε^4.65))^(1/3), g = 9.801. Worked example:
// Retencion.ValoresDeEjemplo (0.048016).
double RetencionStichlmair(double uL, double a, double porosidad);

// Miyahara, T.; et al. (1990), static plus dynamic holdup of random packings, as the program
// has it: h = 2 h_d + h_s, h_s = 1.42e-5 (μL/μW)^0.75 d^−1.2, h_d = 0.411 (1/d)^−0.35 Ca^0.8
// Mo^−0.16 Fr, with Mo = g μL⁴/(ρL σL³), Fr = u_L²/(g d ε²), Ca = μL u_L/(σL ε), g = 9.801,
// d in m; the dynamic part enters twice. Its form could not be checked against its source;
// its entry gives each value with kAvisoRetencionMiyahara. Worked example:
// Retencion.ValoresDeEjemplo (0.0011885, the program's own value).
double RetencionMiyahara(double uL, double rhoL, double muL, double muW, double sigmaL, double d,
                         double porosidad);

// Engel, V.; Stichlmair, J.; Geipel, W. (1997), IChemE Symp. Ser. 142: holdup from the
// liquid Froude, Galileo-like and surface-tension groups,
//   h = 0.93 (u_L² a/g)^(1/6) (μL² a³/(g ρL²))^(1/10) (σL a²/(g ρL))^(1/8),  g = 9.801.
// Worked example: Retencion.ValoresDeEjemplo (0.055522).
double RetencionEngel(double uL, double rhoL, double muL, double sigmaL, double a);

// Billet, R.; Schultes, M. (1999), Trans IChemE 77 A, 498–504: holdup below the loading
// point h_L,S = (12 μL uL a²/(g ρL))^(1/3) (a_h/a)^(2/3) (eqs. 41–43), here as the root of
// h = [uL μL a² / ((1/12) ρL g − (1/4) ψL ρG uG² (a_h/a)/(a h (ε − h)²))]^(1/3) (a_h/a)^(2/3)
// with the resistance ψL of the irrigated bed (ResistenciaBillet), solved by the Newton scheme
// (guarded, failures to the message list, −1). dS: column diameter for the wall factor; Ch, Cp:
// the packing's holdup and pressure-drop constants C_h, C_P (dimensionless). C_h = 0:
// (12 μL uL a²/(g ρL))^(1/3), without the hydraulic-area factor. −1 with "Error en el
// procedimiento de cálculo." where its groups have no value. Worked examples:
// Retencion.ValoresDeEjemplo (C_h 0.6, C_P 0.3: 0.041189) and Retencion.BilletCercaDelPuntoDeCarga
// (87 % of loading, the root found separately).
double RetencionBillet(const EntornoCorrelacion& entorno, double uG, double uL, double rhoG,
                       double rhoL, double muG, double muL, double a, double porosidad, double dS,
                       double Ch, double Cp);

// The packing values the Billet-Schultes holdup and pressure drop read, in this order: a, ε and
// C_p stop with their notices; a missing C_h gives its notice and the holdup below loading.
inline constexpr ValoresEmpaque kEmpaqueBilletSchultes = {
    Exige(kEmpArea, kAvisoArea), Exige(kEmpPorosidad, kAvisoPorosidad),
    Exige(kEmpBSCL1, kAvisoBilletPresion), AvisaYCero(kEmpBSCL2, kAvisoBilletRetencion)};

// The quantities that the Billet-Schultes holdup and pressure drop share (g = 9.806).
struct GruposBillet {
  double hL0;  // (12 μ_L u_L a² / (g ρ_L))^(1/3)
  double dp;   // particle diameter 6(1 − ε)/a
  double K;    // wall factor 1/(1 + 4/(a d_S))
  double ReV, ReL, FrL;
  double razonArea;        // a_h/a; 0 when C_h = 0
  double hLS;              // holdup below the loading point, h_L0 (a_h/a)^(2/3); h_L0 when C_h = 0
  double resistenciaSeca;  // 64/Re_V + 1.8/Re_V^0.08
  double mojado;           // wetting factor exp(13300/a^(3/2) Fr_L^(1/2)), a in 1/m
};
GruposBillet CalcularGruposBillet(double uG, double uL, double rhoG, double rhoL, double muG,
                                  double muL, double a, double porosidad, double dS, double Ch);

// Resistance coefficient of the irrigated bed at the holdup h (Billet & Schultes 1999,
// eqs. 23–30): ψL = C_P (64/Re_V + 1.8/Re_V^0.08) ((ε − h)/ε)^1.5 (h/h_L,S)^0.3
// exp(13300/a^(3/2) Fr_L^(1/2)).
double ResistenciaBillet(const GruposBillet& g, double h, double porosidad, double Cp);

// Residual of the Billet-Schultes holdup equation at the trial holdup h.
double FuncionRetencionBillet(double h, const GruposBillet& g, double uG, double uL, double rhoG,
                              double rhoL, double muL, double a, double porosidad, double Cp);

// The Billet-Schultes holdup h from its groups: h_L0 when C_h = 0, else the Newton root.
double IterarRetencionBillet(const EntornoCorrelacion& entorno, const GruposBillet& g, double uG,
                             double uL, double rhoG, double rhoL, double muL, double a,
                             double porosidad, double Ch, double Cp);

}  // namespace velumbra
