#pragma once

#include <memory>
#include <string>

#include "database/apertura_base.h"
#include "database/base_datos.h"

namespace velumbra {

// Start-up's way to open the database file: through the database layer, exclusively, so a
// second instance of the program is refused, and checked first on a connection that only
// reads (RevisarBaseDatos), so an empty or damaged file is refused as Estado::Error with the
// reason as detail. A file that can only be read opens read-only (soloLectura). The connection stays here
// until Tomar() hands it to the application context.
class AperturaExclusiva {
 public:
  // Opens `ruta`; a connection already held by this object is closed first.
  ResultadoAbrirBase Abrir(const std::string& ruta);
  std::unique_ptr<BaseDatos> Tomar() { return std::move(base_); }

 private:
  std::unique_ptr<BaseDatos> base_;
};

}  // namespace velumbra
