#pragma once

// Diffusion coefficients of the estimation window's substances ("Difusividad" panel).
//
//   One component: nothing is computed; the box shows "-".
//   Two components, gas: Dab = CalcularDifusividadGasBinaria(T, P, Tc, Vc, M, VFueller, Tb,
//     μ, Vb, row 12), row 0 as A and row 1 as B.
//   Two components, liquid: row 0 is the solute, row 1 the solvent. The solvent's viscosity
//     comes from its LVB and LVC ("Base de Datos", whatever the viscosity panel selects);
//     Dab = CalcularDifusividadLiquidoBinaria(T, ηB, Vb, M, HVBPN, φ of the solvent, row 13).
//   Three or more, gas: CalcularDifusividadGasMulticomp (every ordered pair by row 12; the
//     mixture values by Blanc, row 14 entry 0; another entry leaves them "-").
//   Three or more, liquid: pure viscosities ηi ("Base de Datos"), the mixture viscosity by
//     Teja-Rice, then CalcularDifusividadLiquidoMulticomp: row 15 entry 0
//     "Perkins-Geankopolis" fills the pairs (i diluted in solvent j) and the mixture values;
//     entry 1 "Wilke-Chang-PG" only the mixture values, its pairs show "-".
// Vb is the liquid molar volume at the normal boiling point by Tyn-Calus from Vc.
// P must be a number in every case; it takes part (and must be > 0) in the gas cases only.
//
// Results: the box (DifusividadBinariaEst) for one or two components, else two grids:
// `MSHFGDif` with FilasGrillaMezcla(Nc) rows (header + one per component) and `MSHFGDifBin`
// with FilasGrillaPares(Nc) rows (header + one per ordered pair, in the order of
// ParesDifusividad: 1–2, 1–3, 2–1, 2–3, 3–1, 3–2 for three). Every value, box or cell, shows
// through TextoEstimado with the factor of unit category 12: a model's −1 or 0 (both Fuller
// volumes 0, a failed method) shows "Error", a pair the method does not compute "-".
// A liquid solvent (or component) without LVB or LVC gives a notice naming it, and "Error".
// Every "-" and "Error" has its reason in `advertencias`.

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "estimation/resultado_estimacion.h"
#include "model/notificador.h"

namespace velumbra {

struct EntradaDifusividad : EntradaEstimacion {
  Fase fase = Fase::kGas;           // "Evaluar difusividad:" Gas / Líquido
  int16_t metodoGas = 0;            // row 12, binary gas ("Chapman-Cooling", "Fuller-…", …)
  int16_t metodoLiquido = 0;        // row 13, binary liquid ("Wilke-Chang", …); also the note
  int16_t metodoGasMezcla = 0;      // row 14 ("Blanc")
  int16_t metodoLiquidoMezcla = 0;  // row 15 ("Perkins-Geankopolis", "Wilke-Chang-PG")
};

// One row of `MSHFGDifBin`: component A (i) and B (j), names as in the table's Nombre column.
struct ParDifusividad {
  int i = 0, j = 0;
  std::string componenteA, componenteB;
  ValorEstimado valor;  // m²/s
};

// One row of `MSHFGDif`.
struct DifusividadEnMezcla {
  std::string componente;
  ValorEstimado valor;  // m²/s
};

struct ResultadoDifusividad {
  EstadoEstimacion estado = EstadoEstimacion::kCompleta;
  // Three or more components: the two grids (frames "Difusividad en la Mezcla" and
  // "Difusividad Binaria") take the place of the box (frame "Resultados").
  bool grillas = false;
  ValorEstimado DifusividadBinariaEst;                      // m²/s, one or two components
  std::vector<DifusividadEnMezcla> DifusividadesMezclaEst;  // grid rows 1 … Nc
  std::vector<ParDifusividad> DifusividadesBinariasEst;     // grid rows 1 … Nc·(Nc − 1)
  // The note of the "Advertencias" tab (frame "Notas sobre la correlación empleada", label
  // lblExpDif); nothing hides the frame.
  std::optional<std::string> nota;
  std::vector<std::string> avisos;
  // The "Advertencias" tab's frame "Resumen de Errores" (label lblWarDif), hidden when empty:
  // why each value shown as "-" or "Error" is so. The notices of `avisos` and the boxes the
  // models showed, then a line for each value they leave unexplained (one component, no
  // conditions, a pair or a mixture value the methods could not give or do not give).
  std::vector<std::string> advertencias;
};

ResultadoDifusividad EstimarDifusividad(const EntradaDifusividad& entrada,
                                        Notificador& notificador);

// Grid sizes, header row included.
inline int FilasGrillaMezcla(int nc) { return nc + 1; }
inline int FilasGrillaPares(int nc) { return nc * (nc - 1) + 1; }
inline constexpr std::array<const char*, 2> kEncabezadoGrillaMezcla = {"Componente", "Dif. Mezcla"};
inline constexpr std::array<const char*, 3> kEncabezadoGrillaPares = {"Componente A",
                                                                      "Componente B", "Dif AB"};

// The ordered pairs (i, j), i ≠ j, in grid order: i = 0 … Nc − 1, and for each i, j = 0 … Nc − 1.
std::vector<std::pair<int, int>> ParesDifusividad(int nc);

// The note for a binary liquid method (row 13): "Wilke-Chang" (0), the non-aqueous methods
// (4–6) and the aqueous ones (7–9) have one; the others none.
std::optional<std::string> NotaDifusividadLiquido(int16_t metodo);

}  // namespace velumbra
