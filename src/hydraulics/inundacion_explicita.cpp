#include "hydraulics/inundacion_explicita.h"

#include <cmath>
#include <optional>

#include "hydraulics/newton.h"
#include "model/avisos_correlacion.h"
#include "model/unidades.h"
#include "numeric/raiz_acotada.h"

namespace velumbra {
namespace {

double Finito(double v) { return std::isfinite(v) ? v : kFallo; }

}  // namespace

double InundacionBertetti(double uL, double rhoL, double rhoG, double a, double porosidad,
                          double muL) {
  const double uLp = uL / kMetroPorPie, aPie = kMetroPorPie * a, muCP = 1000.0 * muL;
  const double P =
      6.4 * porosidad / std::pow(aPie, 0.33) - 4.1 * std::pow(muCP, 0.1) * std::pow(uLp, 0.67);
  const double Q = 4.85 * std::pow(muCP, 0.04) * std::pow(rhoG / rhoL, 0.33);
  if (!(P / Q >= 0)) return kFallo;  // the liquid load alone is past the line
  return Finito(std::pow(P / Q, 1.0 / 0.67) * kMetroPorPie);
}

double FuncionSawistowski(double r, double K, double uL, double x) {
  return x * x - r * K * std::exp(-4.0 * std::pow(r * uL / x, 0.25) * std::pow(1.0 / r, 0.125));
}

double InundacionLoboSawistowski(const EntornoCorrelacion& entorno, double uL, double rhoL,
                                 double rhoG, double muL, double muW, double porosidad, double a) {
  const double r = rhoL / rhoG;
  const double K = 9.801 * std::pow(muW / muL, 0.2) * porosidad * porosidad * porosidad / a;
  auto F = [&](double x) { return FuncionSawistowski(r, K, uL, x); };
  // With F = x² − rK·exp(−c·x^−¼), c = 4·(r·uL)^¼·r^−⅛: log(x²) − log(rK·exp(…)) =
  // 2 ln x + c·x^−¼ − ln rK has its minimum at x* = (c/8)⁴. Where F(x*) < 0 the line is
  // crossed twice; the flooding velocity is the larger root, in (x*, √(rK)] (F(√(rK)) ≥ 0),
  // where F rises. The smaller one lies at liquid-to-gas mass ratios of thousands, far off
  // the fitted line, and F also tends to 0 as x → 0, where it underflows to an exact zero.
  const double c = 4.0 * std::pow(r * uL, 0.25) * std::pow(1.0 / r, 0.125);
  const double xMinimo = std::pow(c / 8.0, 4.0);
  const double xTope = std::sqrt(r * K);
  // The Newton steps from equal mass fluxes can stop on the smaller root, at that underflow,
  // or where |x − f/d| ≈ x off the line: their result stands only on the rising side where one
  // more exact step stays within the stop test (never below 1e-12, the residual's rounding).
  auto esRaizMayor = [&](double x) {
    if (!(x > xMinimo)) return false;
    const double e = K * r * std::exp(-c * std::pow(x, -0.25));
    const double pendiente = 2.0 * x - e * (c / 4.0) * std::pow(x, -1.25);
    return NewtonEnLaRaiz(F(x), pendiente, PasoNewton(entorno.ajustes, x));
  };
  // The Newton failure box waits until the bracketed search has failed too.
  FalloNewtonRetenido newton(entorno, Canal::kCaja);
  const double x = ResolverNewton(newton.Entorno(), F, uL * rhoL / rhoG,
                                  {.guarda = false, .canal = Canal::kCaja});
  if (x != kFallo && esRaizMayor(x)) return x;
  if (xMinimo > 0 && std::isfinite(xTope) && F(xMinimo) < 0) {
    if (const auto raiz = RaizAcotada(F, xMinimo, xTope, entorno.ajustes.ToleranciaMaxima,
                                      entorno.ajustes.MaxIteraciones, entorno.actualizaciones))
      return *raiz;
  }
  // Neither found the root: the Newton's failure goes out now, and a Newton that stopped off
  // the root fails the same way.
  return newton.Soltar(x);
}

double InundacionZenzEckert(double uL, double rhoL, double rhoG, double muL, double porosidad,
                            double a) {
  // S ρG/ρL uG² is the ordinate of the generalized flooding chart, whose liquid viscosity is in
  // centipoise; with μL in Pa·s the velocity came out twice the chart's (3.83 m/s where the
  // Sherwood line gives 1.57). With cP it lies on that line within 2–10 % at flow parameters
  // 0.02–0.5.
  const double S = a * std::pow(1000.0 * muL, 0.2) / (porosidad * porosidad * porosidad);
  const double base = (18.9 - 10.43 * std::sqrt(uL * std::sqrt(S))) / 14.55;
  // Past 10.43 (u_L S^½)^½ = 18.9 the cube turns negative: no flooding velocity.
  if (!(base > 0)) return kFallo;
  return Finito(base * base * base * std::sqrt(rhoL / rhoG) / std::sqrt(S));
}

double InundacionTakahashiMiyahara(double uL, double rhoL, double rhoG, double muL,
                                   double porosidad, double a, double C) {
  const double e3 = porosidad * porosidad * porosidad;
  const double T = C - std::sqrt(uL) * std::pow(a * std::pow(muL, 0.2) / (9.806 * e3), 0.25);
  // T < 0: the square would turn a liquid load past the line into a positive velocity.
  if (!(T >= 0)) return kFallo;
  const double u = T * std::pow(rhoG * a * std::pow(muL, 0.2) / (rhoL * 9.806 * e3), -0.25);
  return Finito(u * u);
}

double InundacionBilletSchultes(double WL, double WG, double CFl, double porosidad, double a,
                                double rhoL, double rhoG, double muL, double muG) {
  const double e = porosidad;
  const double razonLV = WL / WG;
  const double psi = razonLV * std::sqrt(rhoG / rhoL);
  double n, C;
  if (psi <= 0.4) {
    n = -0.194;
    C = CFl;
  } else {
    n = -0.708;
    C = 0.6244 * CFl * std::pow(muL / muG, 0.1028);
  }
  // Resistance coefficient at flooding ψ_Fl = g/C_Fl² · (ψ (μL/μG)^0.2)^(−2 n_Fl).
  const double xi = 9.806 / (C * C) * std::pow(psi * std::pow(muL / muG, 0.2), -2.0 * n);
  // u_G,Fl(h) = B (ε − h)^(3/2) h^½.
  const double B = std::sqrt(19.612 / xi) / std::sqrt(e) / std::sqrt(a) * std::sqrt(rhoL / rhoG);
  // The flooding point keeps the operating L/V: its liquid velocity is
  // u_L,Fl = (L/V)(ρG/ρL) u_G,Fl, not the operating u_L (which mixed the operating liquid with
  // the flooding gas, and a flow parameter of the operating pair).
  const double c = 6.0 * a * a * e * muL / (9.806 * rhoL) * razonLV * (rhoG / rhoL) * B;
  if (!(e > 0) || !(c > 0) || !std::isfinite(c)) return kFallo;  // no liquid: no flooding point
  // h³(3h − ε) − c (ε − h)^(3/2) h^½ rises from below 0 at h = ε/3 to 2ε⁴ at h = ε: one root,
  // by bisection to the last bit.
  auto f = [&](double h) {
    return h * h * h * (3 * h - e) - c * (e - h) * std::sqrt(e - h) * std::sqrt(h);
  };
  double lo = e / 3, hi = e;
  for (int i = 0; i < 200; ++i) {
    const double m = 0.5 * (lo + hi);
    if (!(m > lo && m < hi)) break;
    (f(m) < 0 ? lo : hi) = m;
  }
  const double hFl = 0.5 * (lo + hi);
  const double libre = e - hFl;
  return Finito(B * libre * std::sqrt(libre) * std::sqrt(hFl));
}

double InundacionKuzniewskaLach(double uL, double rhoL, double rhoG, double rhoW, double rhoAire,
                                double muL, double muG, double muW, double muAire, double sigmaL,
                                double sigmaW, double porosidad, double a) {
  const double A = (1608932.0 * uL * uL * uL - 7846.1 * uL * uL + 237.3 * uL + 15.2) *
                   std::sqrt(rhoAire * rhoL / (rhoG * rhoW)) /
                   (std::pow(sigmaL / sigmaW, 0.25) * std::pow(muL / muW, 0.02));
  const double B = (-146.6 * uL * uL - 9.5 * uL - 0.273) *
                   std::pow(rhoW * muL / (rhoL * muW), 0.02) /
                   (std::pow(sigmaL / sigmaW, 0.15) * std::pow(muG / muAire, 0.01));
  return Finito(A * porosidad * std::pow(a / (porosidad * porosidad * porosidad), B));
}

}  // namespace velumbra
