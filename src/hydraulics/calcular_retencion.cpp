#include "hydraulics/calcular_retencion.h"

#include "hydraulics/fila_retencion.h"
#include "model/avisos_rotulados.h"

namespace velumbra {

double CalcularRetencion(const EntornoCorrelacion& llamada, const PuntoOperacion& punto,
                         int indice) {
  const EntradaRetencion* entrada = EntradaDeFila(FilaRetencion(), indice);
  if (!entrada) return 0;
  const AvisosRotulados avisos(llamada, Rotulo(kResultadoRetencion, entrada->nombre));
  const EntornoCorrelacion& entorno = avisos.Entorno();
  if (!ReferenciasDeEntrada(entorno, entrada->referencias, {.muW = punto.ref.muW})) return kFallo;
  double h = kFallo;
  if (const auto empaque = LeerEmpaque(entorno, *punto.empaque, entrada->tipo, entrada->empaque)) {
    h = ResultadoDeEntrada(entorno, entrada->fallo, entrada->calcular(entorno, punto, *empaque));
  }
  return ResultadoMagnitud(entorno, h, Positivo(punto.uL), kAvisoFueraDeIntervalo);
}

}  // namespace velumbra
