#pragma once

#include <QString>

#include "database/error_base_datos.h"

namespace velumbra {

// An unexpected failure in a packing window: "Error: ", then the number and the engine's
// description with nothing between them, the packing windows' own wording.
inline QString MensajeErrorEmpaque(const ErrorBaseDatos& error) {
  return QStringLiteral("Error: ") + QString::number(error.numero) +
         QString::fromStdString(error.descripcion);
}

}  // namespace velumbra
