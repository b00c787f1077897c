// The design searches as they stood before their bracket: a copy kept for the benchmark alone,
// so that one run times both on the same trials. Not part of the program.
#pragma once

#include <functional>

#include "model/entorno_correlacion.h"
#include "simulation/diseno.h"

namespace velumbra::anterior {

// The line the former search listed when it found no area.
inline constexpr const char* kTextoSinCaidaPresion = "No se puede determinar la caída de presión";

ResultadoDiseno DisenarPorCaidaPresion(const EntornoCorrelacion& entorno, double QG,
                                       double objetivo,
                                       const std::function<double(double A)>& caidaPresion,
                                       double areaMinima = 0,
                                       const char* sinCaidaPresion = kTextoSinCaidaPresion);

ResultadoDiseno DisenarPorInundacion(const EntornoCorrelacion& entorno, double QG, double fraccion,
                                     const std::function<double(double A)>& inundacion);

}  // namespace velumbra::anterior
