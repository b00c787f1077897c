#pragma once

#include <span>
#include <string_view>

#include "hydraulics/entrada_hidraulica.h"

namespace velumbra {

// An entry of the pressure-drop row reads the point as the driver built it: the holdup the
// driver worked out there for an entry that works with it.
using EntradaCaidaPresion = EntradaHidraulica;

// The pressure-drop row of the catalogue, in list order.
std::span<const EntradaCaidaPresion> FilaCaidaPresion();
std::span<const std::string_view> NombresCaidaPresion();

}  // namespace velumbra
