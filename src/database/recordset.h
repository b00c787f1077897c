#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "database/error_base_datos.h"
#include "model/variante.h"

namespace velumbra {

// The rows of one query, read in full when it is opened, with a current row. Right after
// opening the current row is the first one (or there is none: Fin() is true). Holding a
// recordset keeps no lock on the database, so a caller may keep one per component.
class Recordset {
 public:
  Recordset() = default;
  Recordset(std::vector<std::string> columnas, std::vector<std::vector<Variante>> filas);

  // True when there is no current row.
  bool Fin() const { return actual_ >= filas_.size(); }
  // To the first row; kErrSinRegistroActual in an empty result.
  EstadoBaseDatos MoveFirst();
  // To the next row; after the last one Fin() is true.
  void MoveNext();

  // The named field of the current row (names compare without regard to case).
  // kErrSinRegistroActual without a current row, kErrCampoNoEncontrado for an unknown name.
  Resultado<Variante> Campo(std::string_view nombre) const;
  bool TieneCampo(std::string_view nombre) const;

  const std::vector<std::string>& Columnas() const { return columnas_; }
  std::size_t NumeroFilas() const { return filas_.size(); }

 private:
  int IndiceColumna(std::string_view nombre) const;

  std::vector<std::string> columnas_;
  std::vector<std::vector<Variante>> filas_;
  std::size_t actual_ = 0;
};

// The named field of the current row as text: a text as it is, a number in its general form
// with "." (15 digits), anything else (Null, no row, no such field) empty.
std::string TextoDeCampo(const Recordset& filas, std::string_view campo);

}  // namespace velumbra
