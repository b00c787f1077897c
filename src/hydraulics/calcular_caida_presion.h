#pragma once

#include <optional>

#include "model/entorno_correlacion.h"

namespace velumbra {

// Irrigated pressure drop per packed height (bar/m) by the chosen entry of the pressure-drop
// row. mG, mL: mass flows, kg/s, turned into superficial velocities with the case's
// AreaTransversal; rhoW: water density; P: operating pressure, bar. Reads the packing record
// and DiametroCalculo from the case. Missing packing parameter: its notice and −1; an index
// without an entry: 0, no notice. A pressure drop is never ≤ 0 while gas and liquid flow: a
// chart fit past its chart gives −1 with kAvisoFueraDelGrafico, any other entry −1 with
// kAvisoFueraDeIntervalo; an entry that needs the water density gives −1 with "Error en el
// procedimiento de cálculo." without it. An entry that works with the holdup takes the one
// passed in retencion, or the case's ResRetencion (the holdup of the current run) without it.
double CalcularCaidaPresion(const EntornoCorrelacion& entorno, double mG, double mL, double rhoG,
                            double rhoL, double rhoW, double muL, double muG, double P, int indice,
                            std::optional<double> retencion = std::nullopt);

// Whether the entry indice of the pressure-drop row works with the liquid holdup.
bool CaidaPresionConRetencion(int indice);

}  // namespace velumbra
