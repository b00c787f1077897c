// The design searches as they stood before the bracket's own width decided their fall-back and
// failures without a side formed bands: a copy kept for the benchmark alone, so that one run
// times both on the same trials. Not part of the program.
#pragma once

#include "model/entorno_correlacion.h"
#include "simulation/diseno.h"

namespace velumbra::anterior {

ResultadoDiseno DisenarPorCaidaPresion(const EntornoCorrelacion& entorno, double QG,
                                       double objetivo, const EnsayoArea& caidaPresion,
                                       double areaMinima = 0);

ResultadoDiseno DisenarPorInundacion(const EntornoCorrelacion& entorno, double QG, double fraccion,
                                     const EnsayoArea& inundacion, double areaMinima = 0);

}  // namespace velumbra::anterior
