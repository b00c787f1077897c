#pragma once

// The liquid-viscosity constants that the "Base de Datos" method reads, checked before the
// method runs so that a missing one is named instead of failing the equation.

#include <string>
#include <vector>

#include "estimation/datos_estimacion.h"

namespace velumbra {

// Appends a notice for LVB and for LVC of component i when missing, zero or negative.
void RevisarConstantesViscosidad(const DatosEstimacion& d, int i, std::vector<std::string>& avisos);

// Appends a notice when T is at or above the critical temperature of component i: no liquid
// there, so no liquid viscosity (the surface-tension estimate refuses the same state). A
// missing Tc is left to the method.
void RevisarLiquidoBajoCritico(const DatosEstimacion& d, int i, double T,
                               std::vector<std::string>& avisos);

}  // namespace velumbra
