#pragma once

#include <span>
#include <string_view>

#include "hydraulics/entrada_hidraulica.h"

namespace velumbra {

// What the minimum-wetting dispatcher hands an entry, SI units.
struct FlujoMojado {
  double uG;   // gas velocity of the run, m/s
  double uFl;  // gas velocity at flooding, m/s
  double rhoL, muL, sigmaL;
};
using EntradaMojado = EntradaHidraulica<FlujoMojado>;

// The minimum-wetting row of the catalogue, in list order.
std::span<const EntradaMojado> FilaMojadoMinimo();
std::span<const std::string_view> NombresMojadoMinimo();

}  // namespace velumbra
