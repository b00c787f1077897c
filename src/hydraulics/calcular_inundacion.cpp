#include "hydraulics/calcular_inundacion.h"

#include <cmath>
#include <limits>

#include "hydraulics/calcular_retencion.h"
#include "hydraulics/fila_inundacion.h"

namespace velumbra {

namespace {

// The entry's value as its correlation gives it; CalcularInundacion checks it.
double InundacionDeEntrada(const EntornoCorrelacion& entorno, const EntradaInundacion& entrada,
                           double WL, double WG, double rhoL, double rhoG, double rhoW,
                           double rhoAire, double muL, double muG, double muW, double muAire,
                           double sigmaL, double sigmaW, double D, int indiceRetencion) {
  const double A = entorno.caso.AreaTransversal;
  const double uL = WL / (A * rhoL);
  const double uG = WG / (A * rhoG);
  if (!std::isfinite(uL) || !std::isfinite(uG)) return ResultadoFinito(entorno, uL + uG);
  const auto empaque = LeerEmpaque(entorno, entrada.tipo, entrada.empaque);
  if (!empaque) return kFallo;
  // The holdup, once, after the packing checks, for the entries that declare they work with
  // it; a holdup entry that fails has posted its notice.
  double hL = std::numeric_limits<double>::quiet_NaN();
  if (entrada.retencion) {
    hL = CalcularRetencion(entorno, uL, uG, rhoL, rhoG, muL, muG, muW, sigmaL, indiceRetencion);
    if (hL == kFallo) return kFallo;
  }
  const FlujoInundacion flujo{WL,     WG,     WL / A, WG / A, uL,     uG,
                              rhoL,   rhoG,   rhoW,   rhoAire, muL,   muG,
                              muW,    muAire, sigmaL, sigmaW, D,      hL};
  return ResultadoDeEntrada(entorno, entrada.fallo, entrada.calcular(entorno, flujo, *empaque));
}

}  // namespace

double CalcularInundacion(const EntornoCorrelacion& entorno, double WL, double WG, double rhoL,
                          double rhoG, double rhoW, double rhoAire, double muL, double muG,
                          double muW, double muAire, double sigmaL, double sigmaW, double D,
                          int indice, int indiceRetencion) {
  const EntradaInundacion* entrada = EntradaDeFila(FilaInundacion(), indice);
  if (!entrada || !entrada->calcular) return 0;
  // The reference properties an entry compares the fluids with; 0 means "not obtained" (no
  // liquid or gas temperature), and a ratio over it is no result.
  if (!ReferenciasDeEntrada(entorno, entrada->referencias,
                            {.rhoW = rhoW,
                             .muW = muW,
                             .sigmaW = sigmaW,
                             .rhoAire = rhoAire,
                             .muAire = muAire}))
    return kFallo;
  const double r = InundacionDeEntrada(entorno, *entrada, WL, WG, rhoL, rhoG, rhoW, rhoAire, muL,
                                       muG, muW, muAire, sigmaL, sigmaW, D, indiceRetencion);
  // A flooding velocity ≤ 0 from flowing streams is off the correlation's chart or range.
  const bool flujos = Positivo(WL) && Positivo(WG) && Positivo(entorno.caso.AreaTransversal);
  return ResultadoMagnitud(entorno, r, flujos, AvisoFueraDeRango(entrada->grafico));
}

}  // namespace velumbra
