#pragma once

#include <optional>
#include <string>

#include "model/datos_empaque.h"
#include "model/entorno_correlacion.h"

namespace velumbra {

// The flood pressure drop of a packing bounds what its bed carries before it floods: the
// pressure-drop row holds every entry's value to it. It is the pressure drop at which the
// capacity entry "Strigle-Rukovena" takes the capacity, 0.119·Fp^0.7 in H2O/ft
// (CaidaPresionInundacionCapacidad) from the wet packing factor Fp in 1/ft. A packing with only
// a dry packing factor (published for some small ceramic saddles) takes it from that one: the
// pressure-drop entry that reads it (Robbins) is bounded too, the capacity is taken at it, and
// the lines quoting that flood pressure drop say which factor it came from. This is its one
// definition: the bound, the capacity and their lines read it here.

// Past flooding the pressure drop of a bed climbs steeply, but a few times the flood pressure
// drop is already a column full of liquid: no bed was measured at ten times it. A correlation
// that gives more has left every bed behind.
inline constexpr double kVecesCaidaInundacionMaxima = 10;

// The flood pressure drop of the packing, in H2O/ft, from its wet packing factor, or from its
// dry one where it has no wet one; nothing without a positive one of them.
std::optional<double> CaidaInundacionEmpaque(const DatosEmpaque& empaque);
// Whether CaidaInundacionEmpaque takes the dry packing factor: the packing has no wet one.
bool CaidaInundacionDeFactorSeco(const DatosEmpaque& empaque);
// The largest pressure drop a bed of the packing carries, kVecesCaidaInundacionMaxima times
// its flood pressure drop, in bar/m; nothing without a flood pressure drop.
std::optional<double> CaidaMaximaEmpaque(const DatosEmpaque& empaque);

// A pressure drop given in in H2O/ft as the capacity's notices quote it, with three
// significant digits: "1,99 inH2O(60°F)/ft (0,0163 bar/m)", its second value in the unit and
// the decimal separator of the environment's format (a point and bar/m without one).
std::string TextoCaidaDosUnidades(const EntornoCorrelacion& entorno, double pulgadasPorPie);

// The flood pressure drop of the packing as the lines quote it (TextoCaidaDosUnidades), saying
// so where it comes from the dry packing factor; empty without one.
std::string TextoCaidaInundacionEmpaque(const EntornoCorrelacion& entorno,
                                        const DatosEmpaque& empaque);

// Where the correlation gave its pressure drop: within its chart and range, or where the same
// call listed that it lies off its chart (TipoMensaje::kFueraDelGrafico) or outside its range
// (kFueraDeIntervalo). Off them a correlation's value says nothing of flooding: a chart fit read
// past its curves climbs at gas loads well below every flooding velocity of its row.
enum class LecturaCaida { kDentro, kFueraDelGrafico, kFueraDeIntervalo };

// The verdict of a pressure drop above the flood pressure drop of its packing (both values
// quoted, the flood pressure drop as inundacion gives it): by this correlation the column floods
// at this load, whatever the flooding velocity says; read off its chart or range, the correlation
// does not tell whether it floods. Listed as TipoMensaje::kCaidaSobreInundacion.
std::string TextoCaidaSobreInundacion(const EntornoCorrelacion& entorno, double barPorMetro,
                                      const std::string& inundacion,
                                      LecturaCaida lectura = LecturaCaida::kDentro);
// Why a pressure drop above kVecesCaidaInundacionMaxima times the flood pressure drop of its
// packing (inundacion) is not given: the column floods at this load; read off the
// correlation's chart or range, only that the correlation gives more there.
std::string TextoCaidaImposible(const std::string& inundacion,
                                LecturaCaida lectura = LecturaCaida::kDentro);

// A pressure drop dp (bar/m) of the pressure-drop row, read as lectura says, against the flood
// pressure drop of the packing: above it, dp stands with TextoCaidaSobreInundacion in the
// message list (kind kCaidaSobreInundacion); above kVecesCaidaInundacionMaxima times it, −1 with
// TextoCaidaImposible. Anything else (a packing without a packing factor, a failure, a pressure
// drop within the bound) passes unchanged.
double AcotarPorCaidaInundacion(const EntornoCorrelacion& entorno, double dp,
                                const DatosEmpaque& empaque,
                                LecturaCaida lectura = LecturaCaida::kDentro);

}  // namespace velumbra
