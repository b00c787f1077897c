#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include "hydraulics/curvas_inundacion.h"
#include "hydraulics/punto_operacion.h"
#include "hydraulics/valores_empaque.h"
#include "model/catalogo.h"

namespace velumbra {

// One entry of a hydraulic row of the catalogue as its row's declaration gives it: the name
// its list shows, the packing values it reads, what kind of correlation it is and the function
// that computes it. The row's dispatcher, the catalogue's names and the chart code read the
// declaration; an entry's number is its place in its row, which project files and settings
// keep, so a row only grows at its end.

// The water and air reference properties an entry compares the fluids with (a mask). Each must
// be a positive number (0 is "not obtained", −1 and −2 the water routines' failures), or the
// entry gives −1 with "Error en el procedimiento de cálculo.".
enum Referencia : unsigned {
  kSinReferencias = 0,
  kDensidadAgua = 1u << 0,
  kViscosidadAgua = 1u << 1,
  kTensionAgua = 1u << 2,
  kDensidadAire = 1u << 3,
  kViscosidadAire = 1u << 4,
};

// How an entry's function answers a failure.
enum class Fallo : uint8_t {
  kPropio,    // it posts its own notice (iterations, networks, range checks)
  kSinAviso,  // a closed form: −1 where its arithmetic has no value, and no notice; the
              // dispatcher posts "Error en el procedimiento de cálculo."
};

struct EntradaHidraulica {
  // The entry's value at the operating point the row's dispatcher hands it, with the packing
  // values the entry declares read from the point's packing. The function reads the point by
  // name: its flows, velocities, fluids and reference properties, and the holdup or flooding
  // velocity its row's dispatcher sets on its copy of the point.
  using Funcion = double (*)(const EntornoCorrelacion&, const PuntoOperacion&,
                             const LecturaEmpaque&);

  std::string_view nombre;
  TipoExigido tipo{};
  ValoresEmpaque empaque{};
  // A fit of a published chart: a result off it is reported as off the chart
  // (kAvisoFueraDelGrafico), not as outside the method's range.
  bool grafico = false;
  // The highest pressure drop of a chart fit's chart (in H2O/ft), where it is known: what a
  // user reads when the fit reaches a pressure drop only above it (0: not known).
  double caidaMaximaGrafico = 0;
  unsigned referencias = kSinReferencias;
  // Works with the liquid holdup (the point's retencion): the row's dispatcher (or, for the
  // pressure drop, the driver) works it out for this entry, and for no entry that does not
  // declare it.
  bool retencion = false;
  Fallo fallo = Fallo::kPropio;
  Funcion calcular = nullptr;  // none: the entry computes nothing, posts nothing and gives 0
  CurvaInundacion (*curva)() = nullptr;  // the tabulated flooding line the case window draws
  // The largest superficial liquid velocity (m/s) the entry's fit covers: past it the flooding
  // and loading dispatchers keep its value with the range notice (none: no such bound).
  double uLMaximo = std::numeric_limits<double>::infinity();
};

// Whether the reference properties the mask names are positive numbers; when one is not,
// "Error en el procedimiento de cálculo." is listed.
bool ReferenciasDeEntrada(const EntornoCorrelacion& entorno, unsigned referencias,
                          const ValoresReferencia& valores);

// An entry's value as its function gave it, with the notice a closed form does not post.
double ResultadoDeEntrada(const EntornoCorrelacion& entorno, Fallo fallo, double v);

// The notice of a result ≤ 0 while the streams flow, by its kind (AvisarFuera): off the chart
// for a chart fit, outside the range for any other entry.
TipoMensaje AvisoFueraDeRango(bool grafico);

}  // namespace velumbra
