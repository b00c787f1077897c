#include "hydraulics/calcular_retencion.h"

#include "hydraulics/fila_retencion.h"

namespace velumbra {

double CalcularRetencion(const EntornoCorrelacion& entorno, const PuntoOperacion& punto,
                         int indice) {
  const EntradaRetencion* entrada = EntradaDeFila(FilaRetencion(), indice);
  if (!entrada) return 0;
  if (!ReferenciasDeEntrada(entorno, entrada->referencias, {.muW = punto.ref.muW})) return kFallo;
  double h = kFallo;
  if (const auto empaque = LeerEmpaque(entorno, *punto.empaque, entrada->tipo, entrada->empaque)) {
    h = ResultadoDeEntrada(entorno, entrada->fallo, entrada->calcular(entorno, punto, *empaque));
  }
  return ResultadoMagnitud(entorno, h, Positivo(punto.uL), kAvisoFueraDeIntervalo);
}

}  // namespace velumbra
