#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "model/datos_empaque.h"

namespace velumbra {

inline constexpr const char* kAvisoFactorCapacidad =
    "Factor de empaque desconocido, no se puede determinar la capacidad máxima de operación";

// An entry of the maximum-operating-capacity row: the simulation driver computes it, from the
// chosen pressure-drop or flooding correlation, as the entry says.
struct EntradaCapacidad {
  std::string_view nombre;
  // The flood pressure drop of the packing (inches of water per foot) at which the gas velocity
  // of the chosen pressure-drop correlation is the capacity, nothing where the packing lacks what
  // it needs; none for an entry that takes a fraction of the flooding velocity.
  std::optional<double> (*caidaInundacion)(const DatosEmpaque&) = nullptr;
  // The notice where the packing has no flood pressure drop.
  const char* avisoSinCaida = nullptr;
  // The capacity as a fraction of the gas velocity at flooding.
  double fraccionInundacion = 0;
};

// The maximum-operating-capacity row of the catalogue, in list order.
std::span<const EntradaCapacidad> FilaCapacidadMaxima();
std::span<const std::string_view> NombresCapacidadMaxima();

}  // namespace velumbra
