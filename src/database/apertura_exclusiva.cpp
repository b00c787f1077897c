#include "database/apertura_exclusiva.h"

#include "database/revision_base.h"

namespace velumbra {

ResultadoAbrirBase AperturaExclusiva::Abrir(const std::string& ruta) {
  using Estado = ResultadoAbrirBase::Estado;
  base_.reset();
  // An empty or damaged file fails here, not at the first load, and is only read for the
  // check.
  OpcionesApertura opciones;
  opciones.revisar = [this](BaseDatos& base) { return RevisarBaseDatos(base, columnas_); };
  AperturaBaseDatos apertura = AbrirBaseDatos(ruta, opciones);
  switch (apertura.resultado) {
    case ResultadoApertura::kAbierta: {
      const bool soloLectura = apertura.base->SoloLectura();
      base_ = std::move(apertura.base);
      return {Estado::Abierta, 0, {}, soloLectura};
    }
    case ResultadoApertura::kNoEncontrada:
      return {Estado::NoEncontrada, apertura.error.numero, apertura.error.descripcion};
    case ResultadoApertura::kEnUso:
      return {Estado::EnUso, apertura.error.numero, apertura.error.descripcion};
    case ResultadoApertura::kError:
      break;
  }
  return {Estado::Error, apertura.error.numero, apertura.error.descripcion};
}

}  // namespace velumbra
