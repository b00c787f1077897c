#pragma once

#include "model/entorno_correlacion.h"

namespace velumbra {

// Flooding correlations in closed form (Lobo-Sawistowski implicit, by the Newton scheme): each
// gives the gas velocity at flooding, m/s. Their arguments, where they take them:
//   uL: superficial liquid velocity, m/s; WL, WG: liquid and gas mass flows, kg/s;
//   rhoL, rhoG: liquid and gas densities, kg/m³; muL, muG: liquid and gas viscosities, Pa·s;
//   sigmaL: liquid surface tension, N/m; rhoW, muW, sigmaW: water at the liquid's temperature,
//   and rhoAire, muAire: air at the gas's, in the same units; a: specific area, 1/m;
//   porosidad: void fraction ε, m³/m³.
// A result without a finite positive value is −1; the closed forms post nothing (the
// dispatcher posts the notice).

// Bertetti, J. W. (1942), Trans. AIChE 38, 1023, in feet (the paper could not be read here;
// this is the form the program has had):
//   u_G' = (P/Q)^(1/0.67) ft/s,  P = 6.4 ε/a'^0.33 − 4.1 μ^0.1 u_L'^0.67,
//   Q = 4.85 μ^0.04 (ρG/ρL)^0.33,
// u_L' in ft/s, a' in 1/ft, μ = μL in cP. −1 where P/Q < 0 (the liquid load alone is past the
// line) or the arithmetic has no value. Worked example: InundacionExplicita.ValoresDeEjemplo
// (0.764 m/s).
double InundacionBertetti(double uL, double rhoL, double rhoG, double a, double porosidad,
                          double muL);

// Sawistowski, H. (1957), Chem. Eng. Sci. 6, 138, the line of Lobo et al. in closed form:
//   u_G² = (ρL/ρG) g (μW/μL)^0.2 (ε³/a) exp(−4 (L/G)^0.25 (ρG/ρL)^0.125),
// L/G the liquid-to-gas mass-flux ratio, g = 9.801 m/s², solved for u_G by the Newton scheme
// from equal mass fluxes. Its result stands only on the larger of the two roots; where it
// fails or stops elsewhere, a bracketed search for that root, and the failure box with −1 only
// when no root exists or that search fails too. Worked examples:
// InundacionExplicita.ValoresDeEjemplo (1.31 m/s) and InundacionExplicita.LoboSawistowskiRaizMayor.
double InundacionLoboSawistowski(const EntornoCorrelacion& entorno, double uL, double rhoL,
                                 double rhoG, double muL, double muW, double porosidad, double a);
// Residual at the trial gas velocity x (m/s): x² − r K exp(−4 (r uL/x)^0.25 (1/r)^0.125),
// r = ρL/ρG, K = g (μW/μL)^0.2 ε³/a (m²/s²).
double FuncionSawistowski(double r, double K, double uL, double x);

// Zenz, F. A.; Eckert, J. S. (1961), Petroleum Refiner 40(2), 130: u_G = ((18.9 − 10.43
// (u_L S^½)^½)/14.55)³ (ρL/ρG)^½ S^−½, S = a μL^0.2/ε³ with a in 1/m and μL in cP (the
// generalized flooding chart's ordinate S ρG uG²/ρL). −1 where the liquid load alone passes
// the line (10.43 (u_L S^½)^½ ≥ 18.9). Worked example: InundacionExplicita.ValoresDeEjemplo
// (1.59 m/s); on the Sherwood line InundacionExplicita.ZenzEckertSobreLaLineaDeSherwood.
double InundacionZenzEckert(double uL, double rhoL, double rhoG, double muL, double porosidad,
                            double a);

// Takahashi, Kuroda, Kusaka (1974) (C = 0.552) and Miyahara et al. (C = 0.629):
// u_G = (T (ρG a μL^0.2/(ρL g ε³))^−¼)², T = C − u_L^½ (a μL^0.2/(g ε³))^¼, μL in Pa·s,
// g = 9.806 m/s² (neither paper could be read here). T < 0 means that the liquid alone floods
// the bed: −1. Worked example: InundacionExplicita.ValoresDeEjemplo (1.46 and 2.05 m/s).
inline constexpr double kCTakahashi = 0.552, kCMiyahara = 0.629;
double InundacionTakahashiMiyahara(double uL, double rhoL, double rhoG, double muL,
                                   double porosidad, double a, double C);

// Billet, R.; Schultes, M. (1999), Trans IChemE 77 A, 498–504, the flooding point (also
// Billet, R. (1995), Packed Towers, VCH): u_G,Fl = (2g/ψ_Fl)^½ (ε − h_Fl)^(3/2) ε^−½ (h_Fl/a)^½
// (ρL/ρG)^½, with the resistance ψ_Fl = g/C_Fl² · (ψ (μL/μG)^0.2)^(−2 n_Fl), ψ = (WL/WG)
// (ρG/ρL)^½, n_Fl = −0.194 for ψ ≤ 0.4, else −0.708 with C_Fl taken as 0.6244 C_Fl
// (μL/μG)^0.1028, and the holdup at flooding h_Fl³ (3 h_Fl − ε) = 6 a² ε (μL/ρL) u_L,Fl/g at
// the liquid velocity of the flooding point u_L,Fl = (WL/WG)(ρG/ρL) u_G,Fl (the operating
// L/V): the two are solved together. g = 9.806. CFl: the packing's flooding constant C_Fl
// (dimensionless). −1 without liquid (no flooding point) or where the arithmetic has no value.
// Worked examples: InundacionExplicita.BilletSchultesFormaPublicada (25 mm metal Pall rings,
// the published equations evaluated independently) and InundacionExplicita.ValoresDeEjemplo.
double InundacionBilletSchultes(double WL, double WG, double CFl, double porosidad, double a,
                                double rhoL, double rhoG, double muL, double muG);

// Kuzniewska-Lach, I. (1990s), a fit of flooding data with water and air as reference phases
// (the paper could not be read here; this is the form the program has had):
//   u_G = A ε (a/ε³)^B,
//   A = (1608932 uL³ − 7846.1 uL² + 237.3 uL + 15.2) (ρAire ρL/(ρG ρW))^½
//       / ((σL/σW)^0.25 (μL/μW)^0.02),
//   B = (−146.6 uL² − 9.5 uL − 0.273) (ρW μL/(ρL μW))^0.02 / ((σL/σW)^0.15 (μG/μAire)^0.01),
// uL in m/s, a in 1/m. Its polynomials in uL hold up to kLiquidoMaximoKuzniewskaLach (m/s): past
// it the flooding dispatcher keeps the value with the range notice. −1 where the arithmetic has
// no value. Worked example: InundacionExplicita.ValoresDeEjemplo (A 16.34, B −0.324: 1.66 m/s);
// with water and air as the phases, InundacionExplicita.KuzniewskaLachConAguaYAireSonLosPolinomios.
inline constexpr double kLiquidoMaximoKuzniewskaLach = 0.03;
double InundacionKuzniewskaLach(double uL, double rhoL, double rhoG, double rhoW, double rhoAire,
                                double muL, double muG, double muW, double muAire, double sigmaL,
                                double sigmaW, double porosidad, double a);

}  // namespace velumbra
