#pragma once

#include <span>
#include <string_view>

#include "hydraulics/entrada_hidraulica.h"

namespace velumbra {

// What the holdup dispatcher hands an entry, SI units.
struct FlujoRetencion {
  double uL, uG;  // superficial velocities, m/s
  double rhoL, rhoG, muL, muG, muW, sigmaL;
  double D;  // column diameter, m
};
using EntradaRetencion = EntradaHidraulica<FlujoRetencion>;

// The liquid-holdup row of the catalogue, in list order.
std::span<const EntradaRetencion> FilaRetencion();
std::span<const std::string_view> NombresRetencion();

}  // namespace velumbra
