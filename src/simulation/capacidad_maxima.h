#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/entorno_correlacion.h"
#include "simulation/diseno.h"

namespace velumbra {

// How the search for the maximum operating capacity by the flood pressure drop of the packing
// ended.
enum class FinCapacidad {
  kHallada,          // reached where the pressure-drop correlation gives it without a notice
  kFueraDelGrafico,  // reached only where the correlation is off its chart or range
  kSobreInundacion,  // reached only well above the flooding velocities of the flooding row
  kFueraDeAlcance,   // not reached below the largest gas load a design accepts
  // reached only inside a band of gas loads where the correlation gives no value (diseno.banda)
  kEnBanda,
  kSinConvergencia,  // the search ended without an area; its notices say why
};

struct CapacidadPorCaida {
  FinCapacidad fin = FinCapacidad::kSinConvergencia;
  ResultadoDiseno diseno;  // the search, its area the capacity's cross-section
  double inundacion = 0;   // kSobreInundacion: the median flooding velocity it exceeds, m/s
  // kSinConvergencia: why, in the words of the trial that says so (a value the correlation
  // lacks, or its failure at every gas load tried), for the capacity's own line.
  std::vector<std::string> motivos;
};

// How far above the median flooding velocity of the flooding row a capacity may lie. The
// capacity by the flood pressure drop is the gas load at which the pressure drop reaches the
// packing's pressure drop at flooding: a flooding point read off a pressure-drop correlation,
// which the flooding entries, scattered within about ×1.5 of their median at ordinary loads,
// bound. Beyond it the pressure-drop correlation reaches that pressure drop only past every
// measured flooding point, where no pressure drop was measured.
inline constexpr double kCapacidadSobreMedianaInundacion = 1.5;

// The median of the flooding velocities (m/s) that a flooding row gives without a notice,
// inundacion(e, i) being entry i's value with its notices through e; each entry is asked apart
// (its notices and boxes held): with two values their geometric mean, with one that value.
// Nothing where the row gives none.
std::optional<double> MedianaInundacion(
    const EntornoCorrelacion& entorno, int entradas,
    const std::function<double(const EntornoCorrelacion&, int)>& inundacion);

// The pressure drop (bar/m) of the chosen correlation at the cross-section A (m²), with its
// notices through the environment it is handed.
using CaidaEnArea = std::function<double(const EntornoCorrelacion&, double A)>;

// The cross-section at which caida reaches objetivo (bar/m), by DisenarPorCaidaPresion from
// the gas flow QG (m³/s) down to areaMinima, with the notices of the area it ends on
// (ConAvisosDelAreaFinal); where the search finds no area, the caller says why (no "No se puede
// determinar la caída de presión" beside the rated one). The verdict that a pressure drop lies
// above the flood pressure drop (TipoMensaje::kCaidaSobreInundacion) is what the search seeks:
// it leaves every trial, counts for nothing, and is never listed. A search that converges where
// the correlation, asked once more apart (its notices and boxes held), posts any other notice or
// shows a box gives no capacity: a chart fit read past its chart's highest curve would give the
// gas velocity at which its flat top meets the flood pressure drop, far past flooding. So does
// one that ends on a gas velocity QG/A above kCapacidadSobreMedianaInundacion times
// medianaInundacion(A), the median flooding velocity of the flooding row there (none: not
// checked), and one whose target lies beyond the correlation's reach or past flooding. Its
// notices then leave the message list and its boxes are never shown (they describe a column
// that is not the one rated); a search that stops without an area (kSinConvergencia) hands back
// in motivos the notices of the trial that says why, for the capacity's line, and shows its boxes
// (the limit's, or those of that trial).
CapacidadPorCaida BuscarCapacidadPorCaida(
    const EntornoCorrelacion& entorno, double QG, double objetivo, double areaMinima,
    const CaidaEnArea& caida,
    const std::function<std::optional<double>(double A)>& medianaInundacion = {});

}  // namespace velumbra
