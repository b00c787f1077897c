#pragma once

#include <span>
#include <string_view>

#include "hydraulics/entrada_hidraulica.h"

namespace velumbra {

using EntradaRetencion = EntradaHidraulica;

// The liquid-holdup row of the catalogue, in list order.
std::span<const EntradaRetencion> FilaRetencion();
std::span<const std::string_view> NombresRetencion();

}  // namespace velumbra
