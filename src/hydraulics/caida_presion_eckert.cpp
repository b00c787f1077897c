#include "hydraulics/caida_presion_eckert.h"

#include <array>
#include <cmath>
#include <functional>

#include "hydraulics/newton.h"
#include "model/avisos_correlacion.h"
#include "model/unidades.h"

namespace velumbra {
namespace {

constexpr double kGIngles = 32.2;  // ft/s²

// The pressure drops (inches of water per foot) within which rising roots are sought: far
// beyond the chart's curves (about 0.05 to 2) on both sides, so that no root of the fit is left
// out. Above a root of its own the search starts half a step (a twentieth of a decade) higher.
constexpr double kCaidaMinimaBusqueda = 1e-4;
constexpr double kCaidaMaximaBusqueda = 1e3;
const double kMedioPaso = std::pow(10.0, 0.05);

// dF/dx of FuncionEckert: only the curve coefficients b_i depend on the pressure drop x.
double PendienteEckert(const CoeficientesEckert& C, double a, double x, double c) {
  std::array<double, 4> di{};
  for (int i = 0; i < 4; ++i) {
    const auto& k = C[i];
    di[i] = 3.0 * k[0] * x * x + 2.0 * k[1] * x + k[2] - 2.0 * k[4] / (x * x * x) - k[5] / (x * x);
  }
  const double lx = std::log(a / c) / std::log(10.0);
  return di[0] * lx * lx * lx + di[1] * lx * lx + di[2] * lx + di[3];
}

// The curve coefficients b_i at the pressure drop x.
std::array<double, 4> CoeficientesCurva(const CoeficientesEckert& C, double x) {
  std::array<double, 4> bi{};
  for (int i = 0; i < 4; ++i) {
    const auto& k = C[i];
    bi[i] = k[0] * x * x * x + k[1] * x * x + k[2] * x + k[3] + k[4] / (x * x) + k[5] / x;
  }
  return bi;
}

}  // namespace

bool EnGraficoEckert(const CoeficientesEckert& C, double X, double x) {
  if (!(x >= kCaidaMinimaGrafico && x <= kCaidaMaximaEckert)) return false;
  if (!(X >= kParametroFlujoMinimoGrafico && X <= kParametroFlujoMaximoGrafico)) return false;
  // d log10 Y / d log10 X along the curve: at a fixed gas load the pressure drop rises with the
  // liquid load only where the curve falls (m < 0), and at a fixed liquid load the operating
  // point moves along Y ∝ X^−2, so the pressure drop rises with the gas load only where the
  // curve falls less steeply (m > −2).
  const auto b = CoeficientesCurva(C, x);
  const double lx = std::log10(X);
  const double m = 3.0 * b[0] * lx * lx + 2.0 * b[1] * lx + b[2];
  return m < 0 && m > -2.0;
}

double CaidaPresionPrahl(double uL, double uG, double rhoL, double rhoG, double rhoW, double muL,
                         double Fp) {
  const double rG = kLbPie3PorKgM3 * rhoG;
  const double rL = kLbPie3PorKgM3 * rhoL;
  const double flujoGas = kPiePorMetro * uG * rG;
  const double Y =
      flujoGas * flujoGas * Fp * std::pow(1000.0 * muL, 0.2) * (rhoW / rhoL) / (rG * rL * kGIngles);
  const double X = (uL / uG) * std::sqrt(rhoL / rhoG);
  const double p = (14.0 * X + 6.0) * Y / (1.0 - (35.0 * X + 3.0) * Y);
  const double r = p * kBarPorPulgadaAgua / kMetroPorPie;
  return std::isfinite(r) ? r : kFallo;
}

double FuncionEckert(const CoeficientesEckert& C, double a, double b, double x, double c) {
  const auto bi = CoeficientesCurva(C, x);
  const double lx = std::log(a / c) / std::log(10.0);
  const double v = kPiePorMetro * c;
  return -std::log(b * v * v) / std::log(10.0) + bi[0] * lx * lx * lx + bi[1] * lx * lx +
         bi[2] * lx + bi[3];
}

double CaidaPresionEckert(const EntornoCorrelacion& entorno, double uL, double uG, double rhoL,
                          double rhoG, double rhoW, double muL, double Fp) {
  const double x0 =
      CaidaPresionPrahl(uL, uG, rhoL, rhoG, rhoW, muL, Fp) * kMetroPorPie / kBarPorPulgadaAgua;
  const double a = uL * std::sqrt(rhoL / rhoG);
  const double b =
      (1.0 / kGIngles) * (rhoG / rhoL) * (rhoW / rhoL) * Fp * std::pow(1000.0 * muL, 0.2);
  const std::function<double(double)> F = [&](double x) {
    return FuncionEckert(kCoeficientesEckert, a, b, x, uG);
  };
  // The Newton failure box waits until the bracketed search has failed too.
  FalloNewtonRetenido newton(entorno, Canal::kCaja);
  const double x = ResolverNewton(newton.Entorno(), F, x0,
                                  {.guarda = false, .canal = Canal::kCaja, .valorAbsoluto = false});
  // A curve of higher pressure drop passes through a higher capacity term, so the pressure
  // drop sought is a root where F rises. Off the chart's range the fitted family folds back:
  // the Newton from the Prahl start can settle on a falling root (a few hundredths of an inch
  // per foot below the chart's lowest curve, or between two rising ones) or overshoot and never
  // settle, and two rising roots can stand at one point. The pressure drop is the largest
  // rising root: where the family folds, a higher load then never gives a lower pressure drop
  // (the residual is positive above that root up to the end of the range, so that root moves
  // up, or gives way to a higher one, as the capacity term grows), and the estimate is the safe
  // one. The Newton's result stands where it is a rising root, one more exact step stays within
  // the stop test, and no rising root lies above it; otherwise the largest is bracketed.
  const bool enRaiz = x != kFallo && x > 0 &&
                      NewtonEnLaRaiz(F(x), PendienteEckert(kCoeficientesEckert, a, x, uG),
                                     PasoNewton(entorno.ajustes, x));
  // The pressure drop found, with the notice where the chart has no such curve at the point.
  auto resultado = [&](double p) {
    if (!EnGraficoEckert(kCoeficientesEckert, a / uG, p))
      entorno.mensajes.AgregarMensaje(kAvisoFueraDelGrafico);
    return p * kBarPorPulgadaAgua / kMetroPorPie;
  };
  const double desde = enRaiz ? x * kMedioPaso : kCaidaMinimaBusqueda;
  if (desde < kCaidaMaximaBusqueda) {
    if (const auto raiz = RaizCrecienteMayor(F, desde, kCaidaMaximaBusqueda, entorno.ajustes,
                                             entorno.actualizaciones))
      return resultado(*raiz);
  }
  if (enRaiz) return resultado(x);
  // A negative root passes to the caller, which reports it as off the chart.
  if (x != kFallo && x < 0) return x * kBarPorPulgadaAgua / kMetroPorPie;
  // Neither found the root: the Newton's failure goes out now, and a Newton that stopped off
  // the root fails the same way.
  return newton.Soltar(x, a / uG > kParametroFlujoMaximoGrafico ? kCausaParametroFlujo : nullptr);
}

}  // namespace velumbra
