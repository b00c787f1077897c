#pragma once

// What the four estimates of the estimation window share: their common input, how an estimate
// ended, and one estimated value with the rule that shows it.
//
// How a window uses an estimate: fill the input struct (EntradaDensidad, EntradaTension,
// EntradaViscosidad, EntradaDifusividad), call its Estimar… function, keep the returned result
// and show it. The result is complete on every call: a value that was not computed says so,
// so replacing every box, grid and note with it leaves nothing of an earlier estimate. Then
// show each text of `avisos` in a message box (exclamation icon, application title); the
// property models show their own boxes through the notifier while the estimate runs.
// Re-showing in another unit (the Mostrar… routines) is TextoEstimado on the kept value with
// the new unit's factor: nothing is recomputed.

#include <optional>
#include <string>
#include <vector>

#include "model/componentes.h"

namespace velumbra {

enum class Fase { kGas, kLiquido };

// Inputs every estimate reads. Methods come in the specific structs as 0-based entries of
// their catalogue rows (the position in the method list).
struct EntradaEstimacion {
  // Rows 0 to Nc − 1 of the window's component table, columns as ColumnaComponente (internal
  // units, as CargarComponentes loads them); Nc is the number of rows. A Null cell counts as 0.
  PropComponentes componentes;
  // Mole fraction of each row (column 40 of the window's table); missing ones count as 0.
  std::vector<double> x;
  // Temperature in K and pressure in bar, converted from the condition boxes; nothing when a
  // box is empty or holds no number. Every estimate needs both boxes filled, also where the
  // pressure's value takes no part (surface tension, viscosity, liquid diffusivity).
  std::optional<double> T, P;
};

// How an estimate ended.
enum class EstadoEstimacion {
  kCompleta,        // the models ran; each value says whether it is a value or a failure
  kSinCondiciones,  // temperature or pressure missing: nothing computed, no message
  kSinComponentes,  // no component row: nothing computed, no message
  kDetenida,        // a check stopped the estimate before a model could give a value; the
                    // notices say why
};

enum class EstadoValor {
  kNoCalculado,  // shown as "-"
  kValor,        // a result, in the internal unit of its quantity
  kError,        // a failure (a model's −1, a non-converged equation of state, missing data);
                 // shown as "Error" in every unit
};

struct ValorEstimado {
  EstadoValor estado = EstadoValor::kNoCalculado;
  double valor = 0;             // internal unit; meaningful for kValor only
  bool precisionDoble = false;  // shown with 15 digits (Z of a gas mixture) instead of 7

  static ValorEstimado Valor(double v) { return {EstadoValor::kValor, v, false}; }
  static ValorEstimado Error() { return {EstadoValor::kError, 0, false}; }
  bool EsValor() const { return estado == EstadoValor::kValor; }
};

// A property model's return value as an estimated value: a finite, strictly positive number
// is a value; anything else (−1, the 0 of a failed or unknown method) is a failure.
ValorEstimado ValorDeModelo(double resultado);

// The display rule of every result box and grid cell: a value is divided by the factor of the
// chosen unit (FactorUnidad(category, unit); 1 for Z), rounded to single precision and written
// in the general number format (FormatoGeneral) with at most 7 significant digits (15 for
// precisionDoble) and the user's decimal separator; a failure is "Error" and a value not computed
// "-", whatever the unit. A conversion that overflows single precision shows "Error".
std::string TextoEstimado(const ValorEstimado& v, double factor = 1, char separadorDecimal = '.');

}  // namespace velumbra
