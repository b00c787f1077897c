#include "properties/volumen_ebullicion.h"

#include <cmath>

namespace velumbra {

double VolumenEbullicionTynCalus(double Vc) {
  if (!(Vc > 0) || !std::isfinite(Vc)) return 0;
  return 0.285 * std::pow(1000 * Vc, 1.048) / 1000;
}

}  // namespace velumbra
