#pragma once

#include <QString>
#include <array>
#include <optional>
#include <utility>

#include "packings/cajas_propiedades.h"
#include "widgets/caja_numero.h"
#include "widgets/caja_unidad.h"

namespace velumbra {

// Packing values are kept as 32-bit numbers: every value box of both packing windows takes
// this range (CajaNumero::EstablecerRango), whatever digits it shows, so a number one window
// refuses the other refuses too, with the same words.
inline constexpr Precision kRangoValorEmpaque = Precision::Simple;

// Parameter boxes 0 and 1 of both windows hold the packing factors, wet and dry, typed in
// the case's inverse-length unit; the other parameters have no unit.
inline constexpr int kCajasFactorEmpaque = 2;

// The refusal of a packing factor typed in `caja` in the case's inverse-length unit, or
// nothing: as typed, then as kept, per ft, the message naming that unit. Typed per mm, a
// number the box takes is 304.8 times larger per ft.
inline std::optional<QString> FactorFueraDeRango(const CajaNumero& caja, double tecleado,
                                                 const TablasUnidades& unidades) {
  if (std::optional<QString> fuera = caja.FueraDeRango(tecleado)) return fuera;
  return caja.FueraDeRango(
      DesdeUnidadDeCaja(unidades, FormaCaja::Factor, tecleado),
      QString::fromStdString(unidades.NombreUnidad[kCatLongitudInv][kUnidadFactorEmpaque]));
}

// The quantity each geometry box of the packing windows holds. Both windows name their
// boxes alike, though the random packing's boxes sit at other places in their two forms, so
// the table takes the window's own box enumeration.
template <typename G>
constexpr std::array<std::pair<G, CajaUnidad::Magnitud>, 14> MagnitudesGeometria() {
  using M = CajaUnidad::Magnitud;
  return {{
      {G::kDiametroNominal, M::Longitud},
      {G::kArea, M::LongitudInversa},
      {G::kPorosidad, M::Ninguna},
      {G::kEspesor, M::Longitud},
      {G::kDensidad, M::Densidad},
      {G::kCantidad, M::PiezasPorVolumen},
      {G::kEsfericidad, M::Ninguna},
      {G::kAreaEstructurado, M::LongitudInversa},
      {G::kPorosidadEstructurado, M::Ninguna},
      {G::kDensidadEstructurado, M::Densidad},
      {G::kAnguloCorrugacion, M::Ninguna},
      {G::kAlturaCresta, M::Longitud},
      {G::kLadoCorrugacion, M::Longitud},
      {G::kBaseCorrugacion, M::Longitud},
  }};
}

}  // namespace velumbra
