#pragma once

// The one notice of the diffusivity entries: an estimate that cannot be computed from the data
// it was given (a zero divisor, a negative base under a fractional power, a missing parameter,
// too short an input array) shows this box, and the entry returns its failure value.

#include "model/notificador.h"

namespace velumbra {

inline constexpr const char* kMensajeErrorDifusividad =
    "Error en el Procedimiento de cálculo.\rParámetros insuficientes o desconocidos";
inline constexpr const char* kTituloErrorDifusividad = "Velumbra, Error";

inline void AvisarErrorDifusividad(Notificador& notificador) {
  notificador.Mostrar(kMensajeErrorDifusividad, kTituloErrorDifusividad);
}

}  // namespace velumbra
