#pragma once

#include <string>

#include "hydraulics/punto_operacion.h"
#include "model/entorno_correlacion.h"

namespace velumbra {

// The holdup entry "Miyahara et al" gives 1/10 (a trickle) to 1/400 (near flooding) of the
// median of the other holdup entries, barely moves with the liquid load, and its published
// form could not be found to check it against: each of its values comes with this notice.
inline constexpr const char* kAvisoRetencionMiyahara =
    "La retención de líquido de Miyahara et al queda muy por debajo de la que dan las demás "
    "correlaciones de retención y su forma no pudo comprobarse con su fuente publicada. Puede "
    "que el resultado sea erróneo.";

// The holdup entry "Mersmann-deixler" gives a quarter to a tenth of the median of Buchanan,
// Stichlmair, Engel and Billet on air and water (the README's case 0.013 against 0.062 to
// 0.080), below even the laminar film (3 νL uL a²/g)^(1/3) that wets the packing (0.052
// there). Its form as the program has it, (1/(12ε)) νL^(1/6) (uL a)^(1/2), is not
// dimensionless (m^(1/3) s^(−2/3)), and its source could not be read to mend it: each of its
// values comes with this notice.
inline constexpr const char* kAvisoRetencionMersmannDeixler =
    "La retención de líquido de Mersmann-Deixler queda muy por debajo de la que dan las demás "
    "correlaciones de retención y su forma no pudo comprobarse con su fuente publicada. Puede "
    "que el resultado sea erróneo.";

// The liquid holdup (m³/m³) by the chosen entry of the holdup row at the operating point: its
// velocities, fluids, water viscosity, diameter and packing. A missing packing parameter posts
// its notice and gives −1; an index without an entry (−1 for nothing chosen) gives 0 and posts
// nothing. A holdup ≤ 0 while the liquid flows, or one that needs the water viscosity without a
// positive one, gives −1 with its notice. A holdup above the void fraction of the packing
// (where the packing has one) is none either: −1 with TextoRetencionSobrePorosidad. Its notices
// name the holdup and the entry (AvisosRotulados).
double CalcularRetencion(const EntornoCorrelacion& entorno, const PuntoOperacion& punto,
                         int indice);

// Why a holdup (m³/m³) above the void fraction porosidad of its packing is not given.
std::string TextoRetencionSobrePorosidad(const EntornoCorrelacion& entorno, double retencion,
                                         double porosidad);

}  // namespace velumbra
