#pragma once

#include <span>
#include <string_view>

#include "hydraulics/entrada_hidraulica.h"

namespace velumbra {

// What the pressure-drop dispatcher hands an entry, SI units.
struct FlujoCaidaPresion {
  double uL, uG;  // superficial velocities over the cross-section, m/s
  double G, L;    // gas and liquid mass fluxes, kg/(s·m²)
  double rhoG, rhoL, rhoW, muL, muG;
  double P;          // operating pressure, bar
  double D;          // column diameter, m
  double retencion;  // the liquid holdup, for the entries that work with it
};
using EntradaCaidaPresion = EntradaHidraulica<FlujoCaidaPresion>;

// The pressure-drop row of the catalogue, in list order.
std::span<const EntradaCaidaPresion> FilaCaidaPresion();
std::span<const std::string_view> NombresCaidaPresion();

}  // namespace velumbra
