#include "hydraulics/calcular_caida_presion.h"

#include <cmath>

#include "hydraulics/fila_caida_presion.h"

namespace velumbra {

namespace {

// The entry's value as its correlation gives it; CalcularCaidaPresion checks it.
double CaidaPresionDeEntrada(const EntornoCorrelacion& entorno, const EntradaCaidaPresion& entrada,
                             double mG, double mL, double rhoG, double rhoL, double rhoW,
                             double muL, double muG, double P, std::optional<double> retencion) {
  const ModeloCaso& caso = entorno.caso;
  const double A = caso.AreaTransversal;
  const double uL = mL / (rhoL * A);
  const double uG = mG / (rhoG * A);
  // A zero cross-section or density leaves the velocities without a value.
  if (!std::isfinite(uL) || !std::isfinite(uG)) return ResultadoFinito(entorno, uL + uG);
  const auto empaque = LeerEmpaque(entorno, entrada.tipo, entrada.empaque);
  if (!empaque) return kFallo;
  const FlujoCaidaPresion flujo{uL,  uG,  mG / A, mL / A,          rhoG,
                                rhoL, rhoW, muL,   muG,             P,
                                caso.DiametroCalculo, retencion.value_or(caso.ResRetencion)};
  return ResultadoDeEntrada(entorno, entrada.fallo, entrada.calcular(entorno, flujo, *empaque));
}

}  // namespace

double CalcularCaidaPresion(const EntornoCorrelacion& entorno, double mG, double mL, double rhoG,
                            double rhoL, double rhoW, double muL, double muG, double P, int indice,
                            std::optional<double> retencion) {
  const EntradaCaidaPresion* entrada = EntradaDeFila(FilaCaidaPresion(), indice);
  if (!entrada) return 0;
  // The chart fits scale the liquid by water: without the water density (0 when the liquid
  // has no temperature) they would give a number from a zero ratio.
  if (!ReferenciasDeEntrada(entorno, entrada->referencias, {.rhoW = rhoW})) return kFallo;
  const double r = CaidaPresionDeEntrada(entorno, *entrada, mG, mL, rhoG, rhoL, rhoW, muL, muG, P,
                                         retencion);
  // A pressure drop ≤ 0 from flowing streams is off the correlation's chart or range (the
  // chart fits go negative below their lowest curve), never a result.
  const bool flujos = Positivo(mG) && Positivo(mL) && Positivo(entorno.caso.AreaTransversal);
  return ResultadoMagnitud(entorno, r, flujos, AvisoFueraDeRango(entrada->grafico));
}

bool CaidaPresionConRetencion(int indice) {
  const EntradaCaidaPresion* entrada = EntradaDeFila(FilaCaidaPresion(), indice);
  return entrada && entrada->retencion;
}

}  // namespace velumbra
