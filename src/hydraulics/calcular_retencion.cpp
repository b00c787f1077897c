#include "hydraulics/calcular_retencion.h"

#include "hydraulics/fila_retencion.h"
#include "model/avisos_correlacion.h"
#include "model/avisos_rotulados.h"
#include "model/texto_numero.h"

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
  const double r =
      ResultadoMagnitud(entorno, h, Positivo(punto.uL), TipoMensaje::kFueraDeIntervalo);
  // No bed holds more liquid than it has voids.
  const auto porosidad = ParametroEmpaque(*punto.empaque, kEmpPorosidad);
  if (Positivo(r) && porosidad && *porosidad > 0 && r > *porosidad) {
    entorno.mensajes.AgregarMensaje(TextoRetencionSobrePorosidad(entorno, r, *porosidad));
    return kFallo;
  }
  return r;
}

std::string TextoRetencionSobrePorosidad(const EntornoCorrelacion& entorno, double retencion,
                                         double porosidad) {
  const char separador = entorno.formato ? entorno.formato->separador : '.';
  return "No se da la retención de líquido: la de esta correlación, " +
         TextoTresCifras(retencion, separador) + " m³/m³, supera la fracción libre del empaque, " +
         TextoTresCifras(porosidad, separador) +
         " m³/m³, y ningún lecho retiene más líquido que el hueco que tiene: a esta carga de "
         "líquido la columna se inunda";
}

}  // namespace velumbra
