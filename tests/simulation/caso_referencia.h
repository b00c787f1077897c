#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/contexto_aplicacion.h"
#include "simulation/entrada_caso.h"

namespace velumbra::prueba {

// The reference case: an air–water absorber at 1.01325 bar and 298.15 K, a 0.5 m column
// packed with 25 mm metal Pall rings (a = 223.5 1/m, ε = 0.954, Fp = 56 1/ft, Billet-Schultes
// constants; loaded from the database the build ships). Gas 0.25 m³/s at the bottom and
// 0.24 m³/s at the top, water 0.002 m³/s at both ends; internal units throughout.
//
// Given properties: air ρ = 1.1839 kg/m³, μ = 1.849e-5 Pa·s, M = 28.96 kg/kmol; water
// ρ = 997.05 kg/m³, μ = 8.9e-4 Pa·s, σ = 0.0720 N/m, M = 18.015 kg/kmol (Lide (ed.), CRC
// Handbook of Chemistry and Physics, 25 °C). Estimated variant: components water and air from
// the database, pure air as gas and pure water as liquid, every stream estimated with the
// default methods.
struct CasoReferencia {
  DatosEmpaque empaque;
  PropComponentes componentes;  // rows: water, air
};

// Pressure drop Billet-Schultes, holdup Billet-Schultes, flooding Billet-Schultes, loading
// and wetting entry 0, maximum capacity Kister-Gill.
inline constexpr int kReferenciaCaidaPresion = 5;
inline constexpr int kReferenciaRetencion = 5;
inline constexpr int kReferenciaInundacion = 12;

// Packing codes of the shipped database: the reference case's 25 mm metal Pall rings, and the
// 25 mm ceramic Berl saddles, the seeded packing with Stichlmair constants (32, 7, 1).
inline constexpr int kCodigoPall25Metal = 38;
inline constexpr int kCodigoBerl25Ceramica = 98;
// 25 mm metal Raschig rings (Fp = 144 1/ft) and 25 mm ceramic Intalox saddles (Fp = 92 1/ft).
inline constexpr int kCodigoRaschig25Metal = 65;
inline constexpr int kCodigoIntalox25Ceramica = 103;

// Substance ids of the shipped database.
inline constexpr int32_t kIdAgua = 1;
inline constexpr int32_t kIdAire = 5;
inline constexpr int32_t kIdMetanol = 31;

// The packing (by its code) and the components (by their ids: the liquid's, then the gas's)
// from a copy of the shipped database (VELUMBRA_BASE_ENTREGADA names it); nothing, with the
// reason in error, when it cannot be read.
std::optional<CasoReferencia> CargarCasoReferencia(const std::string& rutaBase, std::string& error,
                                                   int codigoEmpaque = kCodigoPall25Metal,
                                                   std::vector<int32_t> ids = {kIdAgua,
                                                                               kIdAire});

// The reference case with the Pall rings, read once from the shipped database; throws with the
// reason when it cannot be read, which fails the test that asked.
const CasoReferencia& ReferenciaEntregada();

// Prepares a context for the reference case: unit tables in internal units, default solver
// settings and methods, the packing, and (estimated) the components.
void PrepararContexto(ContextoAplicacion& contexto, const CasoReferencia& caso, bool estimada);

// The case window's inputs for rating the 0.5 m column.
EntradaCaso EntradaReferencia(bool estimada);

// The README's first case, as its steps type it: air 0.25 kg/s and water 2 kg/s at both ends,
// 298.15 K, 1.01325 bar, every stream estimated from the database's air and water, a 0.5 m
// column 3 m high, and the first-run correlations (Eckert pressure drop, Sherwood flooding,
// Strigle-Rukovena capacity and the other lists' defaults).
EntradaCaso EntradaPrimerCaso();

// The ways a run of the first case may go: rated, and sized by each design criterion with the
// value its design box takes.
struct ModoCorrida {
  const char* nombre;
  int16_t modo, criterio;
  const char* valor;
};
inline constexpr ModoCorrida kModosCorrida[] = {{"evaluación", 2, 0, ""},
                                                {"diseño por caída de presión", 1, 0, "0.004"},
                                                {"diseño por inundación", 1, 1, "70"},
                                                {"diseño por capacidad máxima", 1, 2, "80"}};

}  // namespace velumbra::prueba
