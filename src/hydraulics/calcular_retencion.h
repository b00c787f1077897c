#pragma once

#include "model/entorno_correlacion.h"

namespace velumbra {

// The liquid holdup (m³/m³) by the chosen entry of the holdup row. Reads the packing record
// and DiametroCalculo from the case. A missing packing parameter posts its notice and gives
// −1; an index without an entry (−1 for nothing chosen) gives 0 and posts nothing. A holdup
// ≤ 0 while the liquid flows, or one that needs the water viscosity without a positive one,
// gives −1 with its notice.
double CalcularRetencion(const EntornoCorrelacion& entorno, double uL, double uG, double rhoL,
                         double rhoG, double muL, double muG, double muW, double sigmaL,
                         int indice);

}  // namespace velumbra
