#include "hydraulics/inundacion_grafica.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "hydraulics/newton.h"
#include "model/avisos_correlacion.h"
#include "model/unidades.h"

namespace velumbra {
namespace {

constexpr double kGIngles = 32.2;

double Log10(double v) { return std::log(v) / std::log(10.0); }

// The slope of the residual against log10 x: 2 − cb − 2·ca·log10 X. In t = log10 x the
// residual is log10 Yf + 2t + ca (L − t)² + cb (L − t) + cc with L = log10 Xn, a quadratic
// opening upwards (ca > 0); the flooding velocity is its larger root, where the slope is
// positive (at the smaller one it is negative).
double PendienteCurvaInundacion(const LineaInundacion& l, double Xn, double x) {
  return 2 - l.cb - 2 * l.ca * Log10(Xn / std::fabs(x));
}

// The Newton result x is the flooding velocity only where it lies on the line's rising side
// and one more step with the exact slope would move it by no more than the solver's stop test
// allows: |F| / slope ≤ log10(1 + tolerance) in log10 x, and never below 1e-12, where the
// rounding of the residual's logarithms (some 1e-15) hides a root. The absolute-value update can
// stop where x − f/d ≈ −x, off the line, and a long first step can carry the iteration onto the
// smaller root, far off the chart.
bool EsRaizMayor(const std::function<double(double)>& F, const LineaInundacion& l, double Xn,
                 double x, const AjustesIteracion& ajustes) {
  return NewtonEnLaRaiz(F(x), PendienteCurvaInundacion(l, Xn, x), PasoNewtonLog10(ajustes));
}

}  // namespace

double InicioGrafico(const GraficoInundacion& grafico) {
  const LineaInundacion& l = grafico.linea;
  return std::max(grafico.Xmin, std::pow(10.0, -l.cb / (2 * l.ca)));
}

double FuncionCurvaInundacion(double ca, double cb, double cc, double Xn, double Yf, double x) {
  const double Y = Yf * std::fabs(x) * std::fabs(x);
  const double lx = Log10(Xn / std::fabs(x));
  return Log10(Y) + ca * lx * lx + cb * lx + cc;
}

double CalcularInundacionGrafica(const EntornoCorrelacion& entorno, double uL, double rhoL,
                                 double rhoG, double rhoW, double muL, double porosidad, double a,
                                 double Fp, double d, const GraficoInundacion& grafico) {
  const double Xn = (uL / kMetroPorPie) * std::sqrt(rhoL / rhoG);
  const double aPie = kMetroPorPie * a;
  const double muCP = 1000.0 * muL;
  auto falta = [&](const char* aviso) {
    entorno.mensajes.AgregarMensaje(AvisoFaltaEmpaque(aviso));
    AnotarCausa(entorno, CausaFallo::kDatoFaltante);
    return kFallo;
  };
  double Yf = 0;
  switch (grafico.ordenada) {
    case OrdenadaInundacion::kArea:
    case OrdenadaInundacion::kAreaAgua: {
      if (a == 0) return falta("Area superficial desconocida");
      if (porosidad == 0) return falta("Porosidad desconocida");
      const double e3 = porosidad * porosidad * porosidad;
      Yf = (1.0 / kGIngles) * (rhoG / rhoL) * (aPie / e3) * std::pow(muCP, 0.2);
      if (grafico.ordenada == OrdenadaInundacion::kAreaAgua) Yf *= (rhoW / rhoL) * (rhoW / rhoL);
      break;
    }
    case OrdenadaInundacion::kFactorEmpaque:
      if (Fp == 0) return falta("Factor de Empaque desconocido");
      Yf = (1.0 / kGIngles) * (rhoG / rhoL) * (rhoW / rhoL) * Fp * std::pow(muCP, 0.2);
      break;
    case OrdenadaInundacion::kFactorEmpaque1992: {
      // Leva (1992): density and viscosity corrections of the ordinate.
      const double fRho = 1.5052 * std::log(rhoW / rhoL) + 1.1883;
      const double lm = Log10(muCP);
      const double m = d > 0.0254 ? 0.1839 * lm - 0.011
                                  : 0.0591 * lm * lm * lm + 0.0226 * lm * lm + 0.1701 * lm - 0.0135;
      const double fMu = std::pow(10.0, m);
      if (Fp == 0) return falta("Factor de Empaque desconocido");
      Yf = (0.016 / kGIngles) * (kLbPie3PorKgM3 * rhoG) * Fp * fRho * fMu;
      break;
    }
  }
  const double x0 = (uL / kMetroPorPie) * rhoL / rhoG;
  const LineaInundacion& l = grafico.linea;
  const std::function<double(double)> F = [&](double x) {
    return FuncionCurvaInundacion(l.ca, l.cb, l.cc, Xn, Yf, x);
  };
  // From a start far from the root the Newton steps can overshoot and never settle, or settle
  // off the line or on its smaller root, although the line is crossed: their failure box
  // waits until the bracketed search has failed too.
  FalloNewtonRetenido newton(entorno, Canal::kCaja);
  // The flooding point is read off the chart as it stands: one off its line's flow parameters
  // keeps its velocity and says so.
  auto enGrafico = [&](double xf) {
    const double X = Xn / xf;
    if (!(X >= InicioGrafico(grafico) && X <= grafico.Xmax))
      AvisarFuera(entorno, TipoMensaje::kFueraDelGrafico);
    return xf * kMetroPorPie;
  };
  const double x =
      ResolverNewton(newton.Entorno(), F, x0, {.guarda = false, .canal = Canal::kCaja});
  if (x != kFallo && EsRaizMayor(F, l, Xn, x, entorno.ajustes)) return enGrafico(x);
  // The residual is a quadratic in log10 x opening upwards, positive above its larger root:
  // the root where it rises, within 1e-20 … 1e20 ft/s.
  if (const auto raiz =
          RaizCrecienteDesde(F, x0, 1e-20, 1e20, entorno.ajustes, entorno.actualizaciones))
    return enGrafico(*raiz);
  // Neither found the root: the Newton's failure goes out now, and a Newton that stopped off
  // the root fails the same way. Where the quadratic in log10 x has no root at all, the
  // operating line of this liquid load passes above the flooding line at every gas velocity.
  const double L = Log10(Xn), A = l.ca, B = 2 - 2 * l.ca * L - l.cb,
               C = Log10(Yf) + l.ca * L * L + l.cb * L + l.cc;
  return newton.Soltar(
      x, B * B - 4 * A * C < 0 ? CausaFallo::kLiquidoSobreLinea : CausaFallo::kNinguna);
}

}  // namespace velumbra
