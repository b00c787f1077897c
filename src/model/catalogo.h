#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace velumbra {

// Rows of the correlation catalogue. A choice is a row and its 0-based entry number.
enum FilaCatalogo : int {
  kFilaCaidaPresion = 1,
  kFilaInundacion = 2,
  kFilaRetencion = 3,
  kFilaCarga = 4,
  kFilaMojadoMinimo = 5,
  kFilaCapacidadMaxima = 6,
  kFilaEcuacionEstado = 10,
  kFilaDensidadLiquido = 11,
  kFilaDifusividadGas = 12,
  kFilaDifusividadLiquido = 13,
  kFilaDifusividadGasMezcla = 14,
  kFilaDifusividadLiquidoMezcla = 15,
  kFilaViscosidadGas = 16,
  kFilaViscosidadLiquido = 17,
  kFilaViscosidadGasMezcla = 18,
  kFilaViscosidadLiquidoMezcla = 19,
  kFilaTensionSuperficial = 20,
};

inline constexpr int kNumFilasCatalogo = 20;       // rows 1 to 20
inline constexpr int kEntradasPorFila = 21;        // entries 0 to 20

// The names of a property row (10 to 20) as its list shows them, in entry order; the position
// is what a property model receives. None for another row: the hydraulic rows (1 to 6) name
// their entries in their declarations, beside their correlations, on a floor above this one,
// which fills them into the catalogue at start-up (hydraulics/catalogo_correlaciones.h).
std::span<const std::string_view> EntradasPropiedades(int fila);

// Every name at its (row, entry) place; row 0 and unused entries stay empty.
struct Catalogo {
  std::array<std::array<std::string, kEntradasPorFila>, kNumFilasCatalogo + 1> NombreCorrelacion;
};

// Entries of a row: up to the first empty name.
int NumeroEntradas(const Catalogo& catalogo, int fila);

}  // namespace velumbra
