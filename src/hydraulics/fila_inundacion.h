#pragma once

#include <span>
#include <string_view>

#include "hydraulics/entrada_hidraulica.h"

namespace velumbra {

// What the flooding dispatcher hands an entry, SI units, for the fluids of the design end.
struct FlujoInundacion {
  double WL, WG;  // mass flows, kg/s
  double L, G;    // mass fluxes over the cross-section, kg/(s·m²)
  double uL, uG;  // superficial velocities, m/s
  double rhoL, rhoG, rhoW, rhoAire, muL, muG, muW, muAire, sigmaL, sigmaW;
  double D;  // column diameter, m
  // The liquid holdup by the run's holdup entry at these velocities, worked out only for
  // the entries that declare retencion; NaN for the others, so that one reading it without
  // declaring it gets no flooding velocity rather than a silent number.
  double retencion;
};
using EntradaInundacion = EntradaHidraulica<FlujoInundacion>;

// The flooding row of the catalogue, in list order.
std::span<const EntradaInundacion> FilaInundacion();
std::span<const std::string_view> NombresInundacion();

}  // namespace velumbra
