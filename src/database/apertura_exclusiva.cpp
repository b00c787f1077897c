#include "database/apertura_exclusiva.h"

#include "database/revision_base.h"

namespace velumbra {

ResultadoAbrirBase AperturaExclusiva::Abrir(const std::string& ruta) {
  using Estado = ResultadoAbrirBase::Estado;
  base_.reset();
  AperturaBaseDatos apertura = AbrirBaseDatos(ruta);
  switch (apertura.resultado) {
    case ResultadoApertura::kAbierta:
      // An empty or damaged file opens as well: it fails here, not at the first load.
      if (auto fallo = RevisarBaseDatos(*apertura.base)) return {Estado::Error, kErrMotor, *fallo};
      base_ = std::move(apertura.base);
      return {Estado::Abierta, 0, {}};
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
