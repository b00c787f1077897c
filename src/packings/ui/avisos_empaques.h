#pragma once

#include <QString>

#include "database/error_base_datos.h"

class QWidget;

namespace velumbra {

// The messages the packing windows share.

// An unexpected failure: "Error: ", then the number and the engine's description with nothing
// between them, the packing windows' own wording.
QString MensajeErrorEmpaque(const ErrorBaseDatos& error);

// F5 while swapping table families is switched off: the notice with OK and Help; Help opens
// the help.
void AvisarIntercambioDesactivado(QWidget* ventana);

}  // namespace velumbra
