#pragma once

#include <memory>
#include <string>
#include <utility>

#include "database/apertura_base.h"
#include "database/base_datos.h"
#include "database/columna_leida.h"

namespace velumbra {

// Start-up's way to open the database file: through the database layer, exclusively, so a
// second instance of the program is refused, and checked first on a connection that only
// reads (RevisarBaseDatos with the columns given here), so an empty or damaged file, or one
// without a column a loader reads, is refused as Estado::Error with the reason as detail. A
// file that can only be read opens read-only (soloLectura). The connection stays here until
// Tomar() hands it to the application context.
class AperturaExclusiva {
 public:
  // `columnas`: the columns the record loaders read, which the file must have. The loaders
  // stand above this layer, so start-up gathers their lists.
  explicit AperturaExclusiva(ColumnasLeidas columnas) : columnas_(std::move(columnas)) {}
  // Opens `ruta`; a connection already held by this object is closed first.
  ResultadoAbrirBase Abrir(const std::string& ruta);
  std::unique_ptr<BaseDatos> Tomar() { return std::move(base_); }

 private:
  ColumnasLeidas columnas_;
  std::unique_ptr<BaseDatos> base_;
};

}  // namespace velumbra
