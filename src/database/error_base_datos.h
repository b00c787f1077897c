#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace velumbra {

// Error numbers of the database layer. The windows act on some of them by number, so they
// keep the numbers the callers test (no current record, conversion on assignment).
enum CodigoErrorBaseDatos : int {
  kErrMotor = 3000,              // any other failure of the engine (text in the description)
  kErrSinRegistroActual = 3021,  // no current row: empty result, or a key without its row
  kErrArchivoNoEncontrado = 3024,
  kErrSoloLectura = 3027,        // a write to a database opened read-only
  kErrArchivoEnUso = 3045,       // the file is held by another program or instance
  kErrBloqueada = 3260,          // another program holds a lock the statement needs
  kErrCampoNoEncontrado = 3265,  // a field name that the result does not have
  kErrConversion = 3421,         // a value that the field's type cannot take
};

struct ErrorBaseDatos {
  int numero = kErrMotor;
  std::string descripcion;
};

// Success with nothing to return, or the error.
using EstadoBaseDatos = std::optional<ErrorBaseDatos>;

// A value or the error that prevented it.
template <typename T>
class Resultado {
 public:
  Resultado(T valor) : dato_(std::move(valor)) {}
  Resultado(ErrorBaseDatos error) : dato_(std::move(error)) {}

  bool ok() const { return std::holds_alternative<T>(dato_); }
  explicit operator bool() const { return ok(); }
  T& valor() { return std::get<T>(dato_); }
  const T& valor() const { return std::get<T>(dato_); }
  const ErrorBaseDatos& error() const { return std::get<ErrorBaseDatos>(dato_); }

 private:
  std::variant<T, ErrorBaseDatos> dato_;
};

}  // namespace velumbra
