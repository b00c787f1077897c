#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "app/almacen_configuracion.h"
#include "model/ajustes_iteracion.h"
#include "model/catalogo.h"

namespace velumbra {

// The first-run entry of each catalogue row, for a settings store that holds none: the
// row's first entry, except in two rows whose first entry does not hold for the shipped
// packings with the first-run entries. In the holdup row the first (Mersmann-Deixler) holds
// only for water-like liquids (930 ≤ ρ_L ≤ 1122 kg/m³) and reports its range notice for the
// others; "Billet" (entry 5), whose constants the shipped packings carry, holds for them. In the
// maximum-capacity row the first (Strigle-Rukovena) seeks the flood pressure drop
// 0.119·Fp^0.7 in H2O/ft, which lies above Eckert's chart (1.5 in H2O/ft) for every packing
// with Fp above 37 1/ft; "Kister-Gill" (entry 1, 95 % of the flooding velocity) holds with
// every flooding entry.
inline constexpr int16_t kRetencionPorDefecto = 5;
inline constexpr int16_t kCapacidadPorDefecto = 1;
constexpr std::array<int16_t, kNumFilasCatalogo + 1> CorrelacionesPorDefecto() {
  std::array<int16_t, kNumFilasCatalogo + 1> entradas{};
  entradas[kFilaRetencion] = kRetencionPorDefecto;
  entradas[kFilaCapacidadMaxima] = kCapacidadPorDefecto;
  return entradas;
}

// Solver settings of every Newton iteration (those the correlations read are AjustesIteracion)
// and the default catalogue entries.
struct Configuracion : AjustesIteracion {
  std::array<int16_t, kNumFilasCatalogo + 1> CorrelacionDefecto =
      CorrelacionesPorDefecto();  // rows 1 to 20
  // Password of the external workbooks ("ClaveLibro"): the Iliuta-Larachi workbook and the
  // worksheet protection of the spreadsheet report.
  std::string ClaveLibro = "580361";
  // Start address of the browser window ("DireccionInicio"); absent: the program's own start
  // page.
  std::optional<std::string> DireccionInicio;
};

// Main-window placement, in twips.
struct ColocacionVentana {
  float MainLeft = 1000, MainTop = 1000, MainWidth = 6500, MainHeight = 6500;
  // The store held a size: false on the first start, when the window takes a size of its own
  // screen rather than this 6500 twips square, too small for the case window.
  bool Guardada = false;
};

struct ContextoAplicacion;

// Reads the solver settings, the default entries and the workbook password from the store,
// sets the database switches to true and copies the defaults into the case's choices. A
// stored value that is not a number, does not fit its type, or cannot work (NumeroPasos < 1,
// MaxIteraciones < 1, ToleranciaMaxima ≤ 0, TipoDiferencia outside 0–2, an entry outside its
// row of the context's catalogue, an empty password) falls back to its default; the catalogue
// is filled first (a row without entries passes any entry through). A stored entry is kept,
// the first-run one included.
void LeerConfiguracion(const AlmacenConfiguracion& almacen, ContextoAplicacion& contexto);
// Writes what the options dialog changes: the solver settings and "Correlacion1" to "20".
ResultadoAlmacen GuardarConfiguracion(const Configuracion& configuracion,
                                      AlmacenConfiguracion& almacen);

ColocacionVentana LeerColocacion(const AlmacenConfiguracion& almacen);
void GuardarColocacion(const ColocacionVentana& colocacion, AlmacenConfiguracion& almacen);

}  // namespace velumbra
