#pragma once

#include "model/entorno_correlacion.h"

namespace velumbra {

// Gas velocity at flooding (m/s) by the chosen entry of the flooding row, for the fluids of
// the design end of the column, SI units. WL, WG: mass flows, kg/s, over the case's
// AreaTransversal; the water and air properties are those at the liquid and gas
// temperatures; D: column diameter, m. indiceRetencion: the case's holdup entry, by which
// the holdup is worked out, after the packing checks, for an entry that declares it works
// with the holdup (its failure: −1, the holdup entry's notice); the other entries never
// compute it. Packing from the case's record. Missing packing parameter: notice
// and −1; an index without a correlation (Elgin-Weiss included): 0. An entry whose water or
// air reference property is not a positive number (not obtained, or a water routine's
// failure) gives −1 with "Error en el procedimiento de cálculo."; a flooding velocity ≤ 0
// while both streams flow gives −1 with kAvisoFueraDelGrafico (chart fits) or
// kAvisoFueraDeIntervalo.
double CalcularInundacion(const EntornoCorrelacion& entorno, double WL, double WG, double rhoL,
                          double rhoG, double rhoW, double rhoAire, double muL, double muG,
                          double muW, double muAire, double sigmaL, double sigmaW, double D,
                          int indice, int indiceRetencion);

}  // namespace velumbra
