#pragma once

#include <span>
#include <string_view>

#include "hydraulics/entrada_hidraulica.h"

namespace velumbra {

// An entry of the flooding row reads a copy of the point whose retencion is the holdup by the
// run's holdup entry at its velocities, worked out only for the entries that declare
// retencion; kSinRetencion for the others.
using EntradaInundacion = EntradaHidraulica;

// The flooding row of the catalogue, in list order.
std::span<const EntradaInundacion> FilaInundacion();
std::span<const std::string_view> NombresInundacion();

}  // namespace velumbra
