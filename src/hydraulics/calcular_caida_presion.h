#pragma once

#include "hydraulics/punto_operacion.h"
#include "model/entorno_correlacion.h"

namespace velumbra {

// Irrigated pressure drop per packed height (bar/m) by the chosen entry of the pressure-drop
// row at the operating point: its velocities, mass fluxes, fluids, pressure, diameter, packing
// and, for an entry that works with the holdup, its retencion. Missing packing parameter: its
// notice and −1; an index without an entry: 0, no notice. A pressure drop is never ≤ 0 while
// gas and liquid flow: a chart fit past its chart gives −1 with kAvisoFueraDelGrafico, any
// other entry −1 with kAvisoFueraDeIntervalo; an entry that needs the water density gives −1
// with "Error en el procedimiento de cálculo." without it. On a packing with a packing factor,
// a value above the packing's flood pressure drop carries that verdict, and one above ten times
// it is no value (AcotarPorCaidaInundacion); where the same call listed that the entry's value
// lies off its chart or range (the kinds TipoMensaje::kFueraDelGrafico, kFueraDeIntervalo),
// neither says that the column floods. Its notices name the pressure drop
// and the entry (AvisosRotulados), unless the caller's environment names them already (a
// capacity search's trials are the search's).
double CalcularCaidaPresion(const EntornoCorrelacion& entorno, const PuntoOperacion& punto,
                            int indice);

// Whether the entry indice of the pressure-drop row works with the liquid holdup.
bool CaidaPresionConRetencion(int indice);

}  // namespace velumbra
