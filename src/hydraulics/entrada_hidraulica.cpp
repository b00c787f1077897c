#include "hydraulics/entrada_hidraulica.h"

#include <utility>

namespace velumbra {

bool ReferenciasDeEntrada(const EntornoCorrelacion& entorno, unsigned referencias,
                          const ValoresReferencia& valores) {
  const std::pair<unsigned, double> todas[] = {{kDensidadAgua, valores.rhoW},
                                               {kViscosidadAgua, valores.muW},
                                               {kTensionAgua, valores.sigmaW},
                                               {kDensidadAire, valores.rhoAire},
                                               {kViscosidadAire, valores.muAire}};
  for (const auto& [referencia, valor] : todas)
    if ((referencias & referencia) && !Positivo(valor)) {
      entorno.mensajes.AgregarMensaje(kErrorProcedimiento);
      AnotarCausa(entorno, CausaFallo::kDatoFaltante);
      return false;
    }
  return true;
}

double ResultadoDeEntrada(const EntornoCorrelacion& entorno, Fallo fallo, double v) {
  return fallo == Fallo::kSinAviso ? ResultadoExplicito(entorno, v) : v;
}

TipoMensaje AvisoFueraDeRango(bool grafico) {
  return grafico ? TipoMensaje::kFueraDelGrafico : TipoMensaje::kFueraDeIntervalo;
}

}  // namespace velumbra
