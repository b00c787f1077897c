#pragma once

#include <ostream>

#include "opciones.h"

namespace velumbra::barrido {

// Approach sweep: designs by the approach to flooding along fine steps of the approach, each
// line of steps on one packing, system and liquid flow, in two grids:
//   1. 30–90 % in 0.25 % steps on every shipped packing, air–water and the hydrocarbon at 0.1,
//      2, 5 and 20 bar, liquid 3, 10 and 30 kg/s;
//   2. 200 steps from 30 to 95 % (both ends included) on 12 packings, air–water and the
//      hydrocarbon at 2 and 20 bar, liquid 2 and 10 kg/s;
// the gas at 0.25·(ρG/1.1839)^0.5 kg/s (the same gas load factor as 0.25 kg/s of air). Per grid
// it counts the designs whose status says the design does not converge, and the steps without
// a column whose two neighbours both size one, with a few examples of each.
void BarrerAproximaciones(const Opciones& opciones, std::ostream& os);

}  // namespace velumbra::barrido
