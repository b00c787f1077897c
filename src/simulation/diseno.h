#pragma once

#include <cstdint>
#include <functional>

#include "model/entorno_correlacion.h"
#include "model/modelo_caso.h"
#include "simulation/textos_simulacion.h"

namespace velumbra {

// How a design iteration ended.
enum class FinDiseno {
  kConvergido,
  kMaximoIteraciones,  // the limit passed: message box "Error..."
  kFalloCorrelacion,   // the correlation gave no value; its reason is in the message list
  kFalloAritmetico,    // a zero step, a zero or non-finite derivative or iterate
  kFueraDeAlcance,     // the target lies only below the smallest area allowed
};

struct ResultadoDiseno {
  FinDiseno fin = FinDiseno::kFalloAritmetico;
  double valor = 0;  // ΔP found (bar/m) or the flooding velocity at the final area (m/s)
  // The cross-section the search converged on (m²), or the last one it reached.
  double area = 0;
  int64_t actualizaciones = 0;  // the updates of the area or velocity it made
  bool Convergido() const { return fin == FinDiseno::kConvergido; }
};

// π as the geometry of a run writes it.
inline constexpr double kPiGeometria = 3.141592654;

// The diameter of a column of cross-section A: (4A/π)^0.5.
double DiametroDeArea(double A);

// Sets the case's AreaTransversal to A and DiametroCalculo to DiametroDeArea(A).
void FijarArea(ModeloCaso& caso, double A);

// Both searches read the solver settings of entorno, list their notices in its message list and
// show the limit's box through its notifier; they hold no case, and hand back the area found.

// Cross-section at which the pressure drop per height caidaPresion(A) (bar/m at cross-section
// A) equals the target: Newton's method from a gas velocity of
// 2 m/s (A = QG/2) with the derivative by the solver settings (step A/NumeroPasos; forward,
// backward or central differences), until the relative change of A is at most
// ToleranciaMaxima (never below kToleranciaMinima) with the pressure drop within 1 % of the
// target at the step's start, and the trial at the area it ends on meets the target within
// 1 % as well (a last step onto an area without a pressure drop, or across a jump of the
// correlation, goes on searching). A
// Newton step that would leave A ≤ 0 halves A instead. Areas found above and below the target
// hold the root between them: a step that would leave them, or that follows a derivative
// that rises (a difference scheme's error on a steep curve), halves that interval instead
// (with one side known, it doubles or halves A), and such a step converges when the interval
// does. A trial without
// a pressure drop (≤ 0: the correlation's −1 past flooding, or an entry without correlation)
// counts as an area too small: the search goes on at a larger one (halfway back to the last
// area with a pressure drop, or first the area of a 0.01 m/s gas velocity), the trial's notices
// leave the message list, and Newton steps stay above the largest failed area. It ends with
// sinCaidaPresion ("No se puede determinar la caída de presión") when even that largest area
// fails, or when
// the failed and the working areas close in on each other without reaching the target (a
// pressure drop beyond flooding), or when areas on either side of the target close in to the
// finest the arithmetic resolves and the pressure drop between them still misses it (it jumps
// over the target). area is the last iterate, valor the pressure drop
// at the area the search converged on, or at the area the last step started from.
// A root below areaMinima is out of reach (kFueraDeAlcance): the search ends so at the first
// area below it whose pressure drop is still under the target, or when it converges there.
// sinCaidaPresion none: the caller says why in its own words (a capacity search, whose failure
// is no failure of the pressure drop that the results page shows).
// A run of steps without headway (VigiaIteracion) ends it as the limit does, so that it ends
// within VigiaIteracion::kActualizacionesMaximas updates whatever MaxIteraciones is.
ResultadoDiseno DisenarPorCaidaPresion(const EntornoCorrelacion& entorno, double QG,
                                       double objetivo,
                                       const std::function<double(double A)>& caidaPresion,
                                       double areaMinima = 0,
                                       const char* sinCaidaPresion = kTextoSinCaidaPresion);

// A design search run so that the notices of a trial describe the column of its area: each
// trial's notices are set aside as it ends (so that trials far from the answer neither fill the
// message list nor flag the column found); when the search converges, only those of the trials
// at the area it ends on are listed. A search that fails lists every trial's, so that the list
// says why, and so does one during which conservarTodos() turned true (a box was shown, whose
// text the list must keep). buscar runs the search with the trial it is handed.
using BusquedaDiseno = std::function<ResultadoDiseno(const std::function<double(double A)>&)>;
ResultadoDiseno ConAvisosDelAreaFinal(ListaMensajes& mensajes,
                                      const std::function<double(double A)>& ensayo,
                                      const BusquedaDiseno& buscar,
                                      const std::function<bool()>& conservarTodos = {});

// Gas velocity u = fraccion × flooding velocity, by the fixed point u ← |fraccion·uFl(A(u))|
// from u = 1 m/s with A = QG/u (the Newton form of the solver settings on a residual whose
// derivative is −1), until the relative change is at most ToleranciaMaxima (never below
// kToleranciaMinima) and fraccion·uFl at the final area gives u back within 1 %. An update
// back to the velocity before the last (the same two steps for ever) ends it without
// convergence; a return to any earlier velocity or a run of steps without headway
// (VigiaIteracion) ends it as the limit does, within VigiaIteracion::kActualizacionesMaximas
// updates whatever MaxIteraciones is. inundacion(A) gives the flooding velocity at
// cross-section A; a value ≤ 0 ends the iteration with "No se puede determinar la velocidad de
// inundación". area is the last iterate; on convergence valor is the flooding velocity there.
ResultadoDiseno DisenarPorInundacion(const EntornoCorrelacion& entorno, double QG, double fraccion,
                                     const std::function<double(double A)>& inundacion);

}  // namespace velumbra
