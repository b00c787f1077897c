#include "hydraulics/calcular_caida_presion.h"

#include <cmath>

#include "hydraulics/caida_inundacion.h"
#include "hydraulics/fila_caida_presion.h"
#include "model/avisos_rotulados.h"

namespace velumbra {

namespace {

// The entry's value as its correlation gives it; CalcularCaidaPresion checks it.
double CaidaPresionDeEntrada(const EntornoCorrelacion& entorno, const EntradaCaidaPresion& entrada,
                             const PuntoOperacion& p) {
  // A zero cross-section or density leaves the velocities without a value.
  if (!std::isfinite(p.uL) || !std::isfinite(p.uG)) return ResultadoFinito(entorno, p.uL + p.uG);
  const auto empaque = LeerEmpaque(entorno, *p.empaque, entrada.tipo, entrada.empaque);
  if (!empaque) return kFallo;
  return ResultadoDeEntrada(entorno, entrada.fallo, entrada.calcular(entorno, p, *empaque));
}

}  // namespace

double CalcularCaidaPresion(const EntornoCorrelacion& llamada, const PuntoOperacion& punto,
                            int indice) {
  const EntradaCaidaPresion* entrada = EntradaDeFila(FilaCaidaPresion(), indice);
  if (!entrada) {
    AnotarCausa(llamada, CausaFallo::kDatoFaltante);
    return 0;
  }
  const AvisosRotulados avisos(llamada, Rotulo(kResultadoCaidaPresion, entrada->nombre));
  const EntornoCorrelacion& entorno = avisos.Entorno();
  // The chart fits scale the liquid by water: without the water density (0 when the liquid
  // has no temperature) they would give a number from a zero ratio.
  if (!ReferenciasDeEntrada(entorno, entrada->referencias, {.rhoW = punto.ref.rhoW})) return kFallo;
  const std::size_t previos = entorno.mensajes.Cantidad();
  const double r = CaidaPresionDeEntrada(entorno, *entrada, punto);
  // A pressure drop ≤ 0 from flowing streams is off the correlation's chart or range (the
  // chart fits go negative below their lowest curve), never a result.
  const bool flujos = Positivo(punto.WG) && Positivo(punto.WL) && Positivo(punto.A);
  const double dp = ResultadoMagnitud(entorno, r, flujos, AvisoFueraDeRango(entrada->grafico));
  // Whatever the entry, the packing's flood pressure drop bounds what its bed carries; where
  // this call said that its value lies off the entry's chart or range, the comparison tells
  // nothing of flooding.
  const LecturaCaida lectura = entorno.mensajes.HayTipo(TipoMensaje::kFueraDelGrafico, previos)
                                   ? LecturaCaida::kFueraDelGrafico
                               : entorno.mensajes.HayTipo(TipoMensaje::kFueraDeIntervalo, previos)
                                   ? LecturaCaida::kFueraDeIntervalo
                                   : LecturaCaida::kDentro;
  return punto.empaque ? AcotarPorCaidaInundacion(entorno, dp, *punto.empaque, lectura) : dp;
}

bool CaidaPresionConRetencion(int indice) {
  const EntradaCaidaPresion* entrada = EntradaDeFila(FilaCaidaPresion(), indice);
  return entrada && entrada->retencion;
}

}  // namespace velumbra
