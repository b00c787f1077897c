#pragma once

#include <span>
#include <string_view>

#include "hydraulics/entrada_hidraulica.h"

namespace velumbra {

using EntradaCarga = EntradaHidraulica;

// The loading-point row of the catalogue, in list order.
std::span<const EntradaCarga> FilaCarga();
std::span<const std::string_view> NombresCarga();

}  // namespace velumbra
