#pragma once

#include <cstdint>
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
// shown (SinNumero). A cell holds a single-precision number to seven significant digits: a
// value beyond single precision, or one that is not 0 yet below the smallest normal single
// (it would read 0, or lose digits), is not a number the cell can show.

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

// Why a number rule shows "Error" in place of the stored value.
enum class SinNumero : uint8_t {
  kFallido,    // the stored −1 of a value that failed (rule E)
  kSinUnidad,  // the chosen unit lies outside the tables, or its factor cannot convert
  kGrande,     // beyond single precision (or not finite) in the chosen unit
  kPequeno,    // not 0, yet too small for the cell's digits: it would read 0 or lose digits
};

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
// The stored value in the chosen unit as the number rules see it, in double precision
// (infinite where the conversion overflows); nothing where the unit cannot convert.
std::optional<double> EnUnidadElegida(const TablasUnidades& unidades, Conversion conversion,
                                      double almacenado);

// Why rule N (conFallo: rule E) shows "Error" for the stored value; nothing where it shows a
// number or "-". The rules below give "Error" exactly where this gives a reason.
std::optional<SinNumero> MotivoSinNumero(const TablasUnidades& unidades, Conversion conversion,
                                         double almacenado, bool conFallo);
// Why rule % shows "Error" for the fraction: beyond single precision as a percentage, or not 0
// yet "0.00%" in its two decimals.
std::optional<SinNumero> MotivoSinPorcentaje(double fraccion);
// Why rule P shows "Error" for a packing slot: a number it cannot show.
std::optional<SinNumero> MotivoSinEmpaque(const Variante& campo);

// Rule N: exactly 0 gives "-"; otherwise the converted number.
ValorReporte ReglaNumero(const TablasUnidades& unidades, Conversion conversion, double almacenado);
// Rule E: exactly −1 gives "Error" (tested first); otherwise rule N. The rule of geometry,
// hydraulic results and stream values (a property that failed stores −1).
ValorReporte ReglaNumeroConFallo(const TablasUnidades& unidades, Conversion conversion,
                                 double almacenado);
// Rule %: exactly 0 gives "-"; otherwise the fraction as "80.00%" (always a text), or "Error"
// (MotivoSinPorcentaje).
ValorReporte ReglaPorcentaje(double fraccion, char separadorDecimal);
// Rule P: a packing-record slot as stored, always a text: null gives "-", a slot never set
// (empty) gives "", a name stands as it is, a number in general format with at most seven
// significant digits whatever its stored width, no unit conversion ("Error" for a number the
// cell cannot show, as for rule N).
ValorReporte ReglaEmpaque(const Variante& campo, char separadorDecimal);

// Unit texts: the chosen unit of category q, its internal unit (unit 0), and the pressure
// per length text (chosen pressure unit, "/", chosen length unit; "Bar/m" with the internal
// units). A chosen unit outside the tables gives "Error".
std::string UnidadElegida(const TablasUnidades& unidades, int categoria);
std::string UnidadInterna(const TablasUnidades& unidades, int categoria);
std::string UnidadPresionPorLongitud(const TablasUnidades& unidades);

// What the flow regime could not compare with where it reads "Error".
enum class FaltaRegimen : uint8_t {
  kNinguna,
  kCorriente,         // no design end (CorrienteGas outside the streams)
  kVelocidadGas,      // the gas velocity failed
  kInundacion,        // the flooding velocity failed
  kCarga,             // the gas lies at or below flooding, and the loading velocity failed
  kVelocidadLiquido,  // below loading, and the liquid velocity failed
  kMojado,            // below loading, and the minimum wetting velocity failed
};
struct Regimen {
  std::string texto;
  FaltaRegimen falta = FaltaRegimen::kNinguna;  // kNinguna unless texto is "Error"
};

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
// computed (0) gives "-". ClasificarRegimen says, with "Error", which value was missing.
Regimen ClasificarRegimen(const ModeloCaso& caso);
std::string RegimenFlujo(const ModeloCaso& caso);

}  // namespace velumbra
