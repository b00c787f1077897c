#include "hydraulics/caida_presion_kister_gill.h"

#include <cmath>
#include <functional>

#include "hydraulics/caida_presion_eckert.h"
#include "hydraulics/newton.h"
#include "model/avisos_correlacion.h"
#include "model/unidades.h"

namespace velumbra {
namespace {

double Log10(double v) { return std::log(v) / std::log(10.0); }

// The pressure drops (inches of water per foot) within which a root the Newton missed is
// sought: far beyond the chart's curves on both sides, and the search's start where the Prahl
// value has none.
constexpr double kCaidaMinimaBusqueda = 1e-4;
constexpr double kCaidaMaximaBusqueda = 1e3;
constexpr double kCaidaInicioBusqueda = 1.0;

// The flow parameters the chart's curves span.
constexpr double kParametroFlujoMinimo = 0.01, kParametroFlujoMaximo = 3.0;

}  // namespace

CurvaKisterGill CoeficientesKisterGill(double p, double s) {
  const double lp = std::log(p);
  return {0.0665 * lp - 0.1106, p < 1 ? -s * lp - 0.8918 : -0.89, 0.1221 * lp + 0.714};
}

double FactorCapacidadKisterGill(double rhoL, double rhoG, double muL, double Fp) {
  // Kinematic viscosity in centistokes: the dynamic viscosity in centipoise over the density
  // in g/cm³, not over the density in lb/ft³ (Kister et al. (2007), Chem. Eng. Prog. 103(7),
  // 28, eq. 1 and the note to it; Strigle (1994), whose chart the curves fit). The density in
  // lb/ft³ made the capacity parameter of water 0.81 of the chart's.
  const double nu = (1000.0 * muL) / (rhoL / 1000.0);
  const double v = (rhoG / (rhoL - rhoG)) * std::pow(nu, 0.1) * Fp;
  return v < 0 ? std::nan("") : std::sqrt(v);
}

double FuncionKisterGill(double ca, double cb, double cc, double Xn, double Kc, double x) {
  const double lx = Log10(Xn / x);
  return x * Kc - (ca * lx * lx + cb * lx + cc);
}

double CaidaPresionInundacionKisterGill(double Fp) { return 0.115 * std::pow(Fp, 0.7); }

double CaidaPresionInundacionCapacidad(double Fp) { return 0.119 * std::pow(Fp, 0.7); }

double InundacionKisterGill(const EntornoCorrelacion& entorno, double uL, double rhoL, double rhoG,
                            double muL, double Fp) {
  const double pFl = CaidaPresionInundacionKisterGill(Fp);
  const CurvaKisterGill c = CoeficientesKisterGill(pFl, 0.252);
  const double Xn = (uL / kMetroPorPie) * std::sqrt(rhoL / rhoG);
  const double Kc = FactorCapacidadKisterGill(rhoL, rhoG, muL, Fp);
  if (!std::isfinite(c.ca + c.cb + c.cc + Xn + Kc)) {
    Reportar(entorno, Canal::kCaja, kAvisoNoConvergencia);
    return kFallo;
  }
  const double x0 = (uL * rhoL / rhoG) / kMetroPorPie;
  auto F = [&](double x) { return FuncionKisterGill(c.ca, c.cb, c.cc, Xn, Kc, x); };
  // The failure box says why where the operating capacity parameter lies above the flooding
  // curve at every gas velocity (1e-8 to 1e4 ft/s, a twentieth of a decade apart): the liquid
  // load alone is past the curve.
  auto causa = [&] {
    for (int k = -160; k <= 80; ++k)
      if (!(F(std::pow(10.0, k / 20.0)) > 0)) return CausaFallo::kNinguna;
    return CausaFallo::kLiquidoSobreLinea;
  };
  FalloNewtonRetenido newton(entorno, Canal::kCaja);
  const double x =
      ResolverNewton(newton.Entorno(), F, x0, {.guarda = false, .canal = Canal::kCaja});
  if (x == kFallo) return newton.Soltar(x, causa());
  // The update |x − f/d| can stop where x − f/d ≈ −x, far from any root (where the liquid
  // load alone is past the curve there is none): the velocity stands only where the capacity
  // parameter crosses the curve from below, F' = Kc + (2·ca·lx + cb)/(x·ln 10) > 0 with
  // lx = log10(Xn/x), and one more exact step stays within the stop test.
  const double lx = Log10(Xn / x);
  const double pendiente = Kc + (2.0 * c.ca * lx + c.cb) / (x * std::log(10.0));
  if (!NewtonEnLaRaiz(F(x), pendiente, PasoNewton(entorno.ajustes, x)))
    return newton.Soltar(x, causa());
  // The curves are read over flow parameters 0.01 to 3: a flooding point off them keeps its
  // velocity and says so, as the other chart fits do.
  const double X = Xn / x;
  if (!(X >= kParametroFlujoMinimo && X <= kParametroFlujoMaximo))
    AvisarFuera(entorno, TipoMensaje::kFueraDelGrafico);
  return x * kMetroPorPie;
}

double FuncionKisterGillPresion(double Xn, double Kc, double x, double uG) {
  const CurvaKisterGill c = CoeficientesKisterGill(x, 0.2525);
  const double u = uG * kPiePorMetro;
  const double lx = Log10(Xn / u);
  return u * Kc - (c.ca * lx * lx + c.cb * lx + c.cc);
}

double CaidaPresionKisterGill(const EntornoCorrelacion& entorno, double uL, double uG, double rhoL,
                              double rhoG, double rhoW, double muL, double Fp) {
  const double Xn = uL * kPiePorMetro * std::sqrt(rhoL / rhoG);
  const double Kc = FactorCapacidadKisterGill(rhoL, rhoG, muL, Fp);
  const double x0 =
      CaidaPresionPrahl(uL, uG, rhoL, rhoG, rhoW, muL, Fp) * kMetroPorPie / kBarPorPulgadaAgua;
  // A non-positive start (Prahl past its chart) has no logarithm: the iteration fails.
  const std::function<double(double)> F = [&](double x) {
    return FuncionKisterGillPresion(Xn, Kc, x, uG);
  };
  // The Newton's failure notice waits until the bracketed search has failed too.
  FalloNewtonRetenido newton(entorno, Canal::kLista);
  const double x = ResolverNewton(newton.Entorno(), F, x0,
                                  {.guarda = true, .canal = Canal::kLista, .reinicio = true});
  // A curve of higher pressure drop passes through a higher capacity parameter, so the
  // residual (operating C_P less the curve's) falls through the pressure drop sought, with
  // F' = −(0.0665·lx² + s'·lx + 0.1221)/x, lx = log10(Xn/u), s' = −0.2525 below 1 inch per foot
  // and 0 above. The update |x − f/d| can stop far from the root, the guard can end steps that
  // overshoot, and a restart can leave no step that settles: the Newton's result stands only
  // where the residual falls and one more exact step stays within the stop test; otherwise the
  // root nearest to the start is bracketed.
  const double lx = Log10(Xn / (uG * kPiePorMetro));
  auto enLaCurva = [&](double p) {
    const double pendiente = -(0.0665 * lx * lx + (p < 1 ? -0.2525 : 0.0) * lx + 0.1221) / p;
    return NewtonEnLaRaiz(-F(p), -pendiente, PasoNewton(entorno.ajustes, p));
  };
  // On the chart a curve of constant pressure drop falls as the flow parameter grows, and a
  // curve of higher pressure drop lies higher at every flow parameter. Below about 0.4 in
  // H2O/ft at X = 0.01 (0.18 at X = 0.1, 0.03 at X = 1) the fitted family's curves rise with
  // the flow parameter instead, and the pressure drop found there falls as the liquid load
  // grows (to a quarter over X = 0.02 … 0.7). Below 1 in H2O/ft at flow parameters of 2 to 5
  // the curves crowd together and then cross (0.0665·lx² − 0.2525·lx + 0.1221 turns negative
  // above X ≈ 3.7): before they cross, the operating capacity parameter climbs faster with the
  // gas load than the curves do, Kc + (2·ca·lx + cb)/(u ln 10) < 0, and the pressure drop found
  // falls as the gas load grows (by 12 % for 15 % more gas on 25 mm ceramic Berl saddles at
  // X = 2.9). Such points lie off the region the fit holds.
  const double u = uG * kPiePorMetro;
  auto resultado = [&](double p) {
    const CurvaKisterGill c = CoeficientesKisterGill(p, 0.2525);
    const double subidaCurvas = 0.0665 * lx * lx + (p < 1 ? -0.2525 : 0.0) * lx + 0.1221;
    const double pendienteX = 2.0 * c.ca * lx + c.cb;
    if (!(pendienteX < 0) || !(subidaCurvas > 0) || !(Kc + pendienteX / (u * std::log(10.0)) > 0)) {
      AvisarFuera(entorno, TipoMensaje::kFueraDelGrafico);
      // Curves that cross lie past the chart's flow parameters, which a higher pressure drop
      // (p ≥ 1 in H2O/ft) leaves behind; curves that rise with the flow parameter lie below the
      // chart's lowest ones (p below about 0.4 at small flow parameters). Where the capacity
      // parameter outruns the curves (below 1 in H2O/ft at X of 2 to 5) the chart holds again
      // at lower pressure drops as well as higher: no side.
      if (!(subidaCurvas > 0))
        AnotarCausa(entorno, CausaFallo::kParametroFlujo);
      else if (!(pendienteX < 0))
        AnotarCausa(entorno, CausaFallo::kBajoCurvaMenor);
      return kFallo;
    }
    return p * kBarPorPulgadaAgua / kMetroPorPie;
  };
  if (x != kFallo && enLaCurva(x)) return resultado(x);
  const std::function<double(double)> menosF = [&](double p) { return -F(p); };
  // A Prahl start past its chart (not positive) leaves the search the middle of the chart.
  if (const auto raiz =
          RaizCrecienteDesde(menosF, x0 > 0 ? x0 : kCaidaInicioBusqueda, kCaidaMinimaBusqueda,
                             kCaidaMaximaBusqueda, entorno.ajustes, entorno.actualizaciones))
    return resultado(*raiz);
  // Neither found the root: the Newton's failure goes out now, and a Newton that stopped off
  // the root fails the same way.
  return newton.Soltar(
      x, Xn / u > kParametroFlujoMaximo ? CausaFallo::kParametroFlujo : CausaFallo::kNinguna);
}

}  // namespace velumbra
