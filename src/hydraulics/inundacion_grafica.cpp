#include "hydraulics/inundacion_grafica.h"

#include <cmath>

#include "hydraulics/newton.h"
#include "model/avisos_correlacion.h"
#include "model/unidades.h"

namespace velumbra {
namespace {

constexpr double kGIngles = 32.2;

double Log10(double v) { return std::log(v) / std::log(10.0); }

}  // namespace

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
    entorno.mensajes.AgregarMensaje(aviso);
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
      Yf = (0.016 / kGIngles) * (0.06242796058 * rhoG) * Fp * fRho * fMu;
      break;
    }
  }
  const double x0 = (uL / kMetroPorPie) * rhoL / rhoG;
  const LineaInundacion& l = grafico.linea;
  auto F = [&](double x) { return FuncionCurvaInundacion(l.ca, l.cb, l.cc, Xn, Yf, x); };
  const double x = ResolverNewton(entorno, F, x0, {.guarda = false, .canal = Canal::kCaja});
  return x == kFallo ? kFallo : x * kMetroPorPie;
}

}  // namespace velumbra
