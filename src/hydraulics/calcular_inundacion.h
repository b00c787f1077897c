#pragma once

#include <string>

#include "hydraulics/punto_operacion.h"
#include "model/entorno_correlacion.h"

namespace velumbra {

// The flooding entry "Elgin-Weiss" draws a chart line but has no flooding correlation.
inline constexpr const char* kAvisoElginWeiss =
    "Elgin-Weiss no tiene una correlación para la velocidad de inundación: su curva sólo se "
    "dibuja en el gráfico. Elija otra correlación de inundación";

// Gas velocity at flooding (m/s) by the chosen entry of the flooding row at the operating
// point of the design end: its flows, velocities, fluids, water and air reference properties
// (at the liquid and gas temperatures), diameter and packing. indiceRetencion: the run's holdup
// entry, by which the holdup is worked out at the point, after the packing checks, for an
// entry that declares it works with the holdup (its failure: −1, the holdup entry's notice);
// the other entries never compute it. Missing packing parameter: notice and −1; Elgin-Weiss,
// which has no correlation: kAvisoElginWeiss and −1; an index without an entry: 0. An entry
// whose water or air reference property is not a positive number (not obtained, or a water
// routine's failure) gives −1 with "Error en el procedimiento de cálculo."; a flooding
// velocity ≤ 0 while both streams flow gives −1 with kAvisoFueraDelGrafico (chart fits) or
// kAvisoFueraDeIntervalo. A flooding velocity whose F-factor lies outside the loads at which
// packed beds were measured (kFactorFMinimo … kFactorFInundacionMaximo), or one at a liquid
// velocity past the entry's fit (its uLMaximo), stands with kAvisoFueraDeIntervalo. Its notices,
// the holdup's it works out included, are named by RotuloInundacion unless the caller's
// environment names them already (a design search's trials are the search's).
double CalcularInundacion(const EntornoCorrelacion& entorno, const PuntoOperacion& punto,
                          int indice, int indiceRetencion);

// The label of the notices of the flooding entry indice, with the holdup entry indiceRetencion
// for an entry that works with the holdup ("Velocidad de inundación (Stichlmair et al con
// Billet)"): the holdup it works out is part of the flooding velocity.
std::string RotuloInundacion(int indice, int indiceRetencion);

}  // namespace velumbra
