#pragma once

#include <span>
#include <string_view>

#include "hydraulics/entrada_hidraulica.h"

namespace velumbra {

// What the loading dispatcher hands an entry, SI units.
struct FlujoCarga {
  double WL, WG;  // mass flows, kg/s
  double L;       // liquid mass flux over the cross-section, kg/(s·m²)
  double uL;      // superficial liquid velocity, m/s
  double rhoL, rhoG, muL, muG;
  double D;  // column diameter, m
};
using EntradaCarga = EntradaHidraulica<FlujoCarga>;

// The loading-point row of the catalogue, in list order.
std::span<const EntradaCarga> FilaCarga();
std::span<const std::string_view> NombresCarga();

}  // namespace velumbra
