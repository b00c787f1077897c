#pragma once

#include <string>
#include <string_view>

#include "database/error_base_datos.h"
#include "model/variante.h"

namespace velumbra {

// A numeric field must hold a finite number or nothing (null). Text that spells no number,
// a blob or an infinity is a damaged value: the error names the table, the field and the
// row's key ("CompID = 5"), so it is not taken for a missing parameter or a number.
inline EstadoBaseDatos RevisarValorNumerico(const Variante& valor, std::string_view tabla,
                                            std::string_view campo, std::string_view clave) {
  if (valor.EsNulo() || valor.EsVacio() || valor.EsBooleano()) return std::nullopt;
  if (const auto x = valor.Numero(); x && *x - *x == 0) return std::nullopt;  // finite
  return ErrorBaseDatos{kErrConversion, "Valor dañado en el campo " + std::string(campo) +
                                            " de la tabla " + std::string(tabla) + " (" +
                                            std::string(clave) + ")."};
}

}  // namespace velumbra
