#include "hydraulics/fila_capacidad_maxima.h"

#include "hydraulics/caida_inundacion.h"
#include "hydraulics/entrada_hidraulica.h"

namespace velumbra {

namespace {

constexpr EntradaCapacidad kFila[] = {
    // The flood pressure drop that bounds every pressure drop of the row, so that the capacity
    // and the pressure-drop lines speak of one value of the packing (from the dry packing factor
    // where it has no wet one). A packing factor of 0 would set it to 0, which no gas velocity
    // reaches: it counts as missing.
    {.nombre = "Strigle-Rukovena",
     .caidaInundacion = CaidaInundacionEmpaque,
     .avisoSinCaida = kAvisoFactorCapacidad},
    // Kister and Gill: 95 % of the flooding velocity.
    {.nombre = "Kister-Gill", .fraccionInundacion = 0.95},
};

constexpr auto kNombres = NombresDeFila(kFila);

}  // namespace

std::span<const EntradaCapacidad> FilaCapacidadMaxima() { return kFila; }
std::span<const std::string_view> NombresCapacidadMaxima() { return kNombres; }

}  // namespace velumbra
