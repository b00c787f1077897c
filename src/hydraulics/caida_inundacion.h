#pragma once

#include <optional>
#include <string>

#include "model/datos_empaque.h"
#include "model/entorno_correlacion.h"

namespace velumbra {

// The flood pressure drop of a packing bounds what its bed carries before it floods: the
// pressure-drop row holds every entry's value to it. It is the pressure drop at which the
// capacity entry "Strigle-Rukovena" takes the capacity, 0.119·Fp^0.7 in H2O/ft
// (CaidaPresionInundacionCapacidad) from the wet packing factor Fp in 1/ft.

// Past flooding the pressure drop of a bed climbs steeply, but a few times the flood pressure
// drop is already a column full of liquid: no bed was measured at ten times it. A correlation
// that gives more has left every bed behind.
inline constexpr double kVecesCaidaInundacionMaxima = 10;

// The flood pressure drop of the packing, in H2O/ft; nothing without a positive wet packing
// factor.
std::optional<double> CaidaInundacionEmpaque(const DatosEmpaque& empaque);
// The largest pressure drop a bed of the packing carries, kVecesCaidaInundacionMaxima times
// its flood pressure drop, in bar/m; nothing without a positive wet packing factor.
std::optional<double> CaidaMaximaEmpaque(const DatosEmpaque& empaque);

// A pressure drop given in in H2O/ft as the capacity's notices quote it, with three
// significant digits: "1,99 inH2O(60°F)/ft (0,0163 bar/m)", its second value in the unit and
// the decimal separator of the environment's format (a point and bar/m without one).
std::string TextoCaidaDosUnidades(const EntornoCorrelacion& entorno, double pulgadasPorPie);

// The verdict of a pressure drop above the flood pressure drop of its packing (both values
// quoted): by this correlation the column floods at this load, whatever the flooding velocity
// says. Listed as TipoMensaje::kCaidaSobreInundacion.
std::string TextoCaidaSobreInundacion(const EntornoCorrelacion& entorno, double barPorMetro,
                                      double inundacionPulgadas);
// Why a pressure drop above kVecesCaidaInundacionMaxima times the flood pressure drop of its
// packing is not given.
std::string TextoCaidaImposible(const EntornoCorrelacion& entorno, double inundacionPulgadas);

// A pressure drop dp (bar/m) of the pressure-drop row against the flood pressure drop of the
// packing: above it, dp stands with TextoCaidaSobreInundacion in the message list (kind
// kCaidaSobreInundacion); above kVecesCaidaInundacionMaxima times it, −1 with
// TextoCaidaImposible. Anything else (a packing without a wet packing factor, a failure, a
// pressure drop within the bound) passes unchanged.
double AcotarPorCaidaInundacion(const EntornoCorrelacion& entorno, double dp,
                                const DatosEmpaque& empaque);

}  // namespace velumbra
