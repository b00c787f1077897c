#include "hydraulics/calcular_inundacion.h"

#include <cmath>

#include "hydraulics/calcular_retencion.h"
#include "hydraulics/fila_inundacion.h"
#include "hydraulics/fila_retencion.h"
#include "hydraulics/intervalo_medido.h"
#include "model/avisos_rotulados.h"

namespace velumbra {

namespace {

// The entry's value as its correlation gives it; CalcularInundacion checks it.
double InundacionDeEntrada(const EntornoCorrelacion& entorno, const EntradaInundacion& entrada,
                           const PuntoOperacion& p, int indiceRetencion) {
  if (!std::isfinite(p.uL) || !std::isfinite(p.uG)) return ResultadoFinito(entorno, p.uL + p.uG);
  const auto empaque = LeerEmpaque(entorno, *p.empaque, entrada.tipo, entrada.empaque);
  if (!empaque) return kFallo;
  // The holdup, once, after the packing checks, for the entries that declare they work with
  // it; a holdup entry that fails has posted its notice.
  PuntoOperacion punto = p;
  punto.retencion = kSinRetencion;
  if (entrada.retencion) {
    punto.retencion = CalcularRetencion(entorno, p, indiceRetencion);
    if (punto.retencion == kFallo) return kFallo;
  }
  return ResultadoDeEntrada(entorno, entrada.fallo, entrada.calcular(entorno, punto, *empaque));
}

}  // namespace

double CalcularInundacion(const EntornoCorrelacion& llamada, const PuntoOperacion& punto,
                          int indice, int indiceRetencion) {
  const EntradaInundacion* entrada = EntradaDeFila(FilaInundacion(), indice);
  if (!entrada || !entrada->calcular) {
    AnotarCausa(llamada, CausaFallo::kDatoFaltante);
    return 0;
  }
  const AvisosRotulados avisos(llamada, RotuloInundacion(indice, indiceRetencion));
  const EntornoCorrelacion& entorno = avisos.Entorno();
  // The reference properties an entry compares the fluids with; 0 means "not obtained" (no
  // liquid or gas temperature), and a ratio over it is no result.
  if (!ReferenciasDeEntrada(entorno, entrada->referencias, punto.ref)) return kFallo;
  const double r = InundacionDeEntrada(entorno, *entrada, punto, indiceRetencion);
  // A flooding velocity ≤ 0 from flowing streams is off the correlation's chart or range.
  const bool flujos = Positivo(punto.WL) && Positivo(punto.WG) && Positivo(punto.A);
  const double u = ResultadoMagnitud(entorno, r, flujos, AvisoFueraDeRango(entrada->grafico));
  return VelocidadEnIntervalo(entorno, u, punto, entrada->uLMaximo);
}

std::string RotuloInundacion(int indice, int indiceRetencion) {
  const EntradaInundacion* entrada = EntradaDeFila(FilaInundacion(), indice);
  if (!entrada) return kResultadoInundacion;
  const EntradaRetencion* retencion =
      entrada->retencion ? EntradaDeFila(FilaRetencion(), indiceRetencion) : nullptr;
  return Rotulo(kResultadoInundacion, retencion ? EntradaCon(entrada->nombre, retencion->nombre)
                                                : std::string(entrada->nombre));
}

}  // namespace velumbra
