#pragma once

#include <span>
#include <string_view>

#include "hydraulics/entrada_hidraulica.h"

namespace velumbra {

// An entry of the minimum-wetting row reads a copy of the point whose uInundacion is the run's
// flooding velocity.
using EntradaMojado = EntradaHidraulica;

// The minimum-wetting row of the catalogue, in list order.
std::span<const EntradaMojado> FilaMojadoMinimo();
std::span<const std::string_view> NombresMojadoMinimo();

}  // namespace velumbra
