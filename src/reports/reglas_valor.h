#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "model/modelo_caso.h"
#include "model/unidades.h"
#include "model/variante.h"

namespace velumbra {

// The value rules shared by the drawn report pages and the spreadsheet report. Each rule
// reads a stored value (internal units) and gives what one cell shows: a number already
// converted to the chosen unit and rounded to single precision, or a text.
//
// Texts of the rules: "-" for an empty value (exactly 0, or a null packing field), "Error"
// for a failed one (exactly −1 where the rule tests it) and for a value that cannot be
// shown (a chosen unit outside the tables, a unit factor of 0, a result beyond single
// precision or not finite).

inline constexpr std::string_view kTextoVacio = "-";
inline constexpr std::string_view kTextoError = "Error";
// The unit of the molecular weight, which has no unit category (the template's D20 too).
inline constexpr std::string_view kUnidadPesoMolecular = "kg/kmol";

struct ValorReporte {
  std::variant<float, std::string> contenido;

  static ValorReporte Texto(std::string_view t) { return {std::string(t)}; }
  static ValorReporte Numero(float x) { return {x}; }
  bool EsNumero() const { return std::holds_alternative<float>(contenido); }
  // The number held (only when EsNumero()).
  float Numero() const { return std::get<float>(contenido); }
  // The text held; empty for a number.
  const std::string& Texto() const;
  bool operator==(const ValorReporte&) const = default;
};

// What a printed page shows for a value: the text, or the number to seven significant
// digits as the workbook's cell shows it (TextoSieteCifras) with the given decimal separator.
std::string TextoImpreso(const ValorReporte& valor, char separadorDecimal);

// How a stored value reaches the chosen unit.
struct Conversion {
  enum class Tipo {
    kNinguna,             // the stored value itself
    kCategoria,           // value / FactorUnidad(q, UnidadActual(q))
    kTemperatura,         // from kelvin to UnidadActual(0)
    kPresionPorLongitud,  // bar/m: value / factor of the pressure unit × factor of the length unit
  };
  Tipo tipo = Tipo::kNinguna;
  int categoria = 0;  // for kCategoria

  static Conversion Ninguna() { return {Tipo::kNinguna, 0}; }
  static Conversion DeCategoria(int q) { return {Tipo::kCategoria, q}; }
  static Conversion Temperatura() { return {Tipo::kTemperatura, kCatTemperatura}; }
  static Conversion PresionPorLongitud() { return {Tipo::kPresionPorLongitud, 0}; }
};

// The stored value in the chosen unit, rounded to single precision; nothing when it cannot
// be shown (see above).
std::optional<float> Convertir(const TablasUnidades& unidades, Conversion conversion,
                               double almacenado);

// Rule N: exactly 0 gives "-"; otherwise the converted number.
ValorReporte ReglaNumero(const TablasUnidades& unidades, Conversion conversion, double almacenado);
// Rule E: exactly −1 gives "Error" (tested first); otherwise rule N. The rule of geometry,
// hydraulic results and stream values (a property that failed stores −1).
ValorReporte ReglaNumeroConFallo(const TablasUnidades& unidades, Conversion conversion,
                                 double almacenado);
// Rule %: exactly 0 gives "-"; otherwise the fraction as "80.00%" (always a text).
ValorReporte ReglaPorcentaje(double fraccion, char separadorDecimal);
// Rule P: a packing-record slot as stored, always a text: null gives "-", a slot never set
// (empty) gives "", a name stands as it is, a number in general format with at most seven
// significant digits whatever its stored width, no unit conversion ("Error" beyond single
// precision).
ValorReporte ReglaEmpaque(const Variante& campo, char separadorDecimal);

// Unit texts: the chosen unit of category q, its internal unit (unit 0), and the pressure
// per length text (chosen pressure unit, "/", chosen length unit; "Bar/m" with the internal
// units). A chosen unit outside the tables gives "Error".
std::string UnidadElegida(const TablasUnidades& unidades, int categoria);
std::string UnidadInterna(const TablasUnidades& unidades, int categoria);
std::string UnidadPresionPorLongitud(const TablasUnidades& unidades);

// The flow regime at the design end (stream CorrienteGas and the liquid after it), compared
// in m/s as stored; the first line that holds decides:
//   gas velocity 0: "-";
//   gas velocity above the flooding velocity: "Inundación";
//   gas velocity above the loading velocity: "Carga";
//   liquid velocity below the minimum wetting velocity: "Carga insuficiente";
//   otherwise "Precarga".
// Comparisons are strict. A flooding velocity missing because the liquid alone floods the
// column (InundacionPorLiquido) gives "Inundación". Any other comparison that meets a failed
// value (−1: a result, or a stream velocity) gives "Error"; one that meets a result not
// computed (0) gives "-".
std::string RegimenFlujo(const ModeloCaso& caso);

}  // namespace velumbra
