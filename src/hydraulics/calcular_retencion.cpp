#include "hydraulics/calcular_retencion.h"

#include "hydraulics/fila_retencion.h"

namespace velumbra {

double CalcularRetencion(const EntornoCorrelacion& entorno, double uL, double uG, double rhoL,
                         double rhoG, double muL, double muG, double muW, double sigmaL,
                         int indice) {
  const EntradaRetencion* entrada = EntradaDeFila(FilaRetencion(), indice);
  if (!entrada) return 0;
  if (!ReferenciasDeEntrada(entorno, entrada->referencias, {.muW = muW})) return kFallo;
  double h = kFallo;
  if (const auto empaque = LeerEmpaque(entorno, entrada->tipo, entrada->empaque)) {
    const FlujoRetencion flujo{uL, uG, rhoL, rhoG, muL, muG, muW, sigmaL,
                               entorno.caso.DiametroCalculo};
    h = ResultadoDeEntrada(entorno, entrada->fallo, entrada->calcular(entorno, flujo, *empaque));
  }
  return ResultadoMagnitud(entorno, h, Positivo(uL), kAvisoFueraDeIntervalo);
}

}  // namespace velumbra
