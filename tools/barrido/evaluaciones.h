#pragma once

#include <ostream>

#include "opciones.h"

namespace velumbra::barrido {

// Rating grid of a 0.5 m column: the packings (and two with only a dry packing factor) and
// systems at 30 liquid × 20 gas flows, rated with the capacity Strigle-Rukovena under each
// pressure-drop entry and with Kister-Gill; prints the summary.
void BarrerEvaluaciones(const Opciones& opciones, std::ostream& os);

}  // namespace velumbra::barrido
