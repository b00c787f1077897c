#pragma once

#include <string>

#include "app/contexto_aplicacion.h"
#include "simulation/correlaciones_simulacion.h"
#include "simulation/entrada_caso.h"

namespace velumbra {

// How a run ended. Only kCompleta leaves results to show; every other end leaves the
// results cleared and its reason in the message list (and, where said, in a message box).
enum class EstadoSimulacion {
  kCompleta,
  kSinDatosDiseno,  // mode 0: neither a diameter nor a design criterion
  kDatosInvalidos,  // a box that is not a number, a criterion or diameter ≤ 0, a negative flow …
  kDetenida,        // the design end lacks data or its pressures disagree
  kDisenoFallido,   // a design iteration ran out of steps, or could not run (its arithmetic)
  // A design whose correlation lacks a value it needs (a packing value, a reference property):
  // no cross-section gives it a result.
  kDisenoSinDatos,
  // A design whose correlation gives no result at any cross-section tried.
  kDisenoSinResultado,
  // A design whose target lies beyond what its correlation gives at any cross-section.
  kDisenoFueraDeAlcance,
  // A design by flooding or capacity in which every cross-section flooded, tried as far as a
  // double holds an area.
  kDisenoInundado,
  // The same, where the areas tried stopped short of that.
  kDisenoInundadoEnLasProbadas,
  // A design whose target lies in a band of cross-sections where its correlation gives no value,
  // between columns whose values lie on both sides of it.
  kDisenoEnBanda,
  // A design by a pressure drop above what any bed of the packing carries (more than ten times
  // its flood pressure drop): the column floods at it.
  kCaidaMaximaInundada,
  // A design by the maximum operating capacity whose capacity has no value (its reason is
  // listed).
  kSinCapacidad,
};

struct ResultadoSimulacion {
  EstadoSimulacion estado = EstadoSimulacion::kCompleta;
  // Something failed on the way: a result is −1, or a message box was shown during the run
  // (its text is listed too).
  bool conErrores = false;
  bool Completa() const { return estado == EstadoSimulacion::kCompleta; }
};

// Prepares the case for a run: zeroes the design inputs, the geometry, the twelve per-stream
// arrays and the seven hydraulic results, and empties the whole message list.
void LimpiarResultados(ModeloCaso& caso, ListaMensajes& mensajes);

// The calculation of a case: reads the window's inputs into the case (in the configured
// units), estimates the properties of the streams that ask for it when the components come
// from the database, chooses the design end, checks its data, obtains the water and air
// reference properties, and rates the column or sizes its diameter by the chosen criterion
// with the correlations chosen in the window. Results go to the case, notices to the message
// list; message boxes through the context's notifier.
ResultadoSimulacion EjecutarSimulacion(
    ContextoAplicacion& contexto, const EntradaCaso& entrada,
    const CorrelacionesHidraulicas& correlaciones = DispatchersHidraulicos());

// The case as the window's inputs state it now, for a save: the reading stage of a run
// (stream values, estimation, flows, design inputs, correlation choices) on a copy of the
// case, every box read even when a run would stop at it. The live case with its results and
// the message list stay as they were, and no message box shows.
ModeloCaso CasoParaGuardar(ContextoAplicacion& contexto, const EntradaCaso& entrada);

// The status line after a run: for a completed run "Resultados con errores " when anything
// failed (a result −1, a box shown, a listed message) and "Resultados disponibles " only
// otherwise; for any other end the reason there are no results.
std::string TextoEstado(const ResultadoSimulacion& resultado, const ListaMensajes& mensajes);

}  // namespace velumbra
