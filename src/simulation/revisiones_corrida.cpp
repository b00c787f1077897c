#include "simulation/revisiones_corrida.h"

#include <cmath>

#include "hydraulics/calcular_inundacion.h"
#include "hydraulics/fila_capacidad_maxima.h"
#include "hydraulics/intervalo_medido.h"
#include "model/avisos_rotulados.h"
#include "model/notificador.h"
#include "model/texto_numero.h"

namespace velumbra {

namespace {

// The name of the maximum operating capacity's result: its entry and, for the one by the flood
// pressure drop, the pressure-drop entry it reads.
std::string RotuloCapacidad(const ContextoCorrida& corrida) {
  const EntradaCapacidad* moc =
      EntradaDeFila(FilaCapacidadMaxima(), corrida.Lista(kListaCapacidadMaxima));
  if (!moc) return kResultadoCapacidad;
  return Rotulo(kResultadoCapacidad,
                moc->caidaInundacion ? EntradaCon(moc->nombre, corrida.Nombre(kListaCaidaPresion))
                                     : std::string(moc->nombre));
}

}  // namespace

void RevisarResultados(const ContextoCorrida& corrida, double fraccionInundacion) {
  RevisarInundacion(corrida, fraccionInundacion);
  RevisarContradicciones(corrida);
  RevisarCargaDiseno(corrida);
}

void RevisarContradicciones(const ContextoCorrida& corrida) {
  const ModeloCaso& caso = corrida.caso;
  const double inundacion = caso.ResVelInundacion;
  if (!(inundacion > 0)) return;
  const double capacidad = caso.ResCapMaxima, carga = caso.ResVelCarga;
  if (capacidad > 0 && capacidad > inundacion)
    corrida.Mensaje(TextoCapacidadSobreInundacion(corrida.TextoVelocidad(capacidad),
                                                  corrida.TextoVelocidad(inundacion)));
  if (carga > 0 && carga > inundacion)
    corrida.Mensaje(TextoCargaSobreInundacion(corrida.TextoVelocidad(carga),
                                              corrida.TextoVelocidad(inundacion)));
}

void RevisarInundacion(const ContextoCorrida& corrida, double fraccionInundacion) {
  const ModeloCaso& caso = corrida.caso;
  const double A = caso.AreaTransversal;
  if (!(A > 0)) return;
  const std::string rotulo =
      RotuloInundacion(corrida.Lista(kListaInundacion), corrida.Lista(kListaRetencion));
  if (caso.InundacionPorLiquido) {
    corrida.Mensaje(TextoRotulado(
        rotulo, TextoColumnaInundadaPorLiquido(corrida.TextoVelocidad(corrida.extremo.QL / A))));
    return;
  }
  const double inundacion = caso.ResVelInundacion, gas = corrida.extremo.QG / A;
  if (!(inundacion > 0)) return;
  if (caso.ModoCalculo == kModoDiseno) {
    if (gas >= inundacion || fraccionInundacion >= 1)
      corrida.Mensaje(TextoRotulado(
          rotulo,
          TextoDisenoInundado(corrida.TextoVelocidad(gas), corrida.TextoVelocidad(inundacion))));
  } else if (gas > inundacion) {
    corrida.Mensaje(TextoRotulado(
        rotulo,
        TextoColumnaInundada(corrida.TextoVelocidad(gas), corrida.TextoVelocidad(inundacion),
                             FormatoGeneral(std::round(1000 * gas / inundacion) / 10,
                                            Precision::Simple, corrida.entrada.separador))));
  }
}

void RevisarCargaDiseno(const ContextoCorrida& corrida) {
  const ModeloCaso& caso = corrida.caso;
  const double A = caso.AreaTransversal;
  if (caso.ModoCalculo == kModoDiseno && A > 0) {
    const double F = FactorF(corrida.extremo.QG / A, corrida.extremo.rhoG);
    if (F < kFactorFMinimo) corrida.Mensaje(kTextoDisenoFueraDeIntervalo);
    if (F > kFactorFInundacionMaximo) corrida.Mensaje(kTextoDisenoSobreIntervalo);
  }
  if (caso.ResCapMaxima > 0 &&
      FactorF(caso.ResCapMaxima, corrida.extremo.rhoG) > kFactorFInundacionMaximo)
    corrida.Mensaje(TextoRotulado(RotuloCapacidad(corrida), kTextoCapacidadFueraDeIntervalo));
}

}  // namespace velumbra
