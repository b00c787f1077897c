#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/avisos.h"
#include "model/datos_empaque.h"
#include "model/entorno_correlacion.h"

namespace velumbra {

// Notices, result checks and the failure value that the hydraulic and the network correlations
// share.

// The failure value of every hydraulic correlation.
inline constexpr double kFallo = -1.0;

inline constexpr const char* kAvisoArea = "Area especifica desconocida";
inline constexpr const char* kAvisoPorosidad = "Fracción libre desconocida";
inline constexpr const char* kAvisoDiametroParticula = "Diámetro de particula desconocido";
inline constexpr const char* kAvisoFactorEmpaque = "Factor de Empaque Desconocido";
inline constexpr const char* kAvisoBilletPresion =
    "Factor de Billet-Schultes para la caída de presión desconocido";
inline constexpr const char* kAvisoBilletRetencion =
    "El factor de Billet-Schultes para evaluar la retención de líquido es desconocido. Puede "
    "que los resultados sean erroneos.";
inline constexpr const char* kAvisoStichlmair = "Constantes de Stichlmair desconocidas";
inline constexpr const char* kAvisoRetencionStichlmair =
    "Error en el cálculo de la retención de líquido";
// Why an iteration did not converge, where the correlation can tell: AvisoNoConvergencia puts the
// cause on a line after kAvisoNoConvergencia. A flooding line of a chart that the operating
// line of the liquid load misses at every gas velocity: no flooding point exists there.
inline constexpr const char* kCausaLiquidoSobreLinea =
    "La carga de líquido queda más allá de donde existe la línea de inundación del gráfico: a "
    "esa carga la columna se inunda con cualquier flujo de gas";
// A chart fit whose flow parameter lies past the last one its chart shows.
inline constexpr const char* kCausaParametroFlujo =
    "El parámetro de flujo queda más allá del final del gráfico de la correlación";
std::string AvisoNoConvergencia(std::string_view causa);
// The text of a cause (kCausaLiquidoSobreLinea, kCausaParametroFlujo); none for kNinguna.
const char* TextoCausa(CausaFallo causa);

// A chart fit (Eckert's chart, the Kister-Gill charts, Strigle's and Robbins' fits) asked for a
// point off the region it was fitted on.
inline constexpr const char* kAvisoFueraDelGrafico =
    "Error en el procedimiento de cálculo.\rEl punto de operación está fuera del gráfico de la "
    "correlación";

// Lists the notice of a value off its correlation's chart (fuera TipoMensaje::kFueraDelGrafico:
// kAvisoFueraDelGrafico) or outside its range (kFueraDeIntervalo: kAvisoFueraDeIntervalo) as
// that kind of message.
void AvisarFuera(const EntornoCorrelacion& entorno, TipoMensaje fuera);

// What the notice of a missing packing value adds, on a line of its own: where the user can
// find the value or do without it. AvisoFaltaEmpaque joins the two.
inline constexpr const char* kAvisoOtraFuenteEmpaque =
    "Elija otra correlación que no necesite este dato, o indíquelo en la ventana Propiedades de "
    "Empaque";
std::string AvisoFaltaEmpaque(std::string_view aviso);

// Where a correlation reports: the run's message list ("L") or a message box ("M").
enum class Canal { kLista, kCaja };

// Posts texto through the channel; a box carries the title "Error...".
void Reportar(const EntornoCorrelacion& entorno, Canal canal, const std::string& texto);

// A packing parameter as a number. A null slot, text (empty text included) or a slot never
// set is no number and counts as missing; 0 is a number.
std::optional<double> ParametroEmpaque(const DatosEmpaque& empaque, int ranura);

// The result of an explicit correlation: they return the failure value only when their
// arithmetic has no value, which posts "Error en el procedimiento de cálculo.".
double ResultadoExplicito(const EntornoCorrelacion& entorno, double v);

// v when it is a finite number, else the failure value with "Error en el procedimiento de
// cálculo." in the message list: arithmetic without a value never leaves a correlation.
double ResultadoFinito(const EntornoCorrelacion& entorno, double v);

// The result of a correlation whose value is a magnitude (pressure drop, velocity, holdup).
// The failure value passes as it is; a value without a finite value gives "Error en el
// procedimiento de cálculo."; a negative value, or 0 while the flows are positive, is no
// result either and gives the notice of fuera (AvisarFuera); each then the failure value,
// listed in the message list.
double ResultadoMagnitud(const EntornoCorrelacion& entorno, double v, bool flujosPositivos,
                         TipoMensaje fuera);

// v > 0 and finite.
bool Positivo(double v);

}  // namespace velumbra
