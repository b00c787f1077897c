#pragma once

#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "corredor.h"
#include "opciones.h"

namespace velumbra::barrido {

// A design's case rated at one diameter: the value its criterion reads there (the fraction of
// flooding uG/uF, or the pressure drop in bar/m) and whether that value counts: it carries no
// notice under its result's label (the run's verdict that the column floods aside, for the
// fraction), and a pressure drop lies below the rating's flooding velocity.
struct PuntoEvaluado {
  double diametro = 0, uG = 0, valor = 0;
  bool valido = false;
};

// The 90 ratings of a design's case (same flows, properties and lists) at the diameters where
// the gas superficial velocity runs 0.01–15 m/s geometrically, slowest first.
std::vector<PuntoEvaluado> EvaluarDiametros(Corredor& corredor, const Caso& diseno);

// The target of a design in the units its rated values have: a fraction for flooding, bar/m
// for the pressure drop.
double Objetivo(const Caso& diseno);

// The first pair of neighbouring valid ratings whose values lie on either side of objetivo
// (or on it): the design exists there.
std::optional<std::pair<int, int>> Raiz(const std::vector<PuntoEvaluado>& puntos, double objetivo);

// Design sweep: the packings and systems at 12 liquid × 8 gas flows, by the approach to
// flooding (50, 70, 85 %) and by the pressure drop (0.001–0.08 bar/m) with each pressure-drop
// entry; prints the summary.
void BarrerDisenos(const Opciones& opciones, std::ostream& os);

}  // namespace velumbra::barrido
