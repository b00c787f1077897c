#include "hydraulics/fila_capacidad_maxima.h"

#include "hydraulics/caida_presion_kister_gill.h"
#include "hydraulics/entrada_hidraulica.h"

namespace velumbra {

namespace {

constexpr EntradaCapacidad kFila[] = {
    // A packing factor of 0 would set the flooding pressure drop to 0, which no gas velocity
    // reaches: it counts as missing.
    {.nombre = "Strigle-Rukovena",
     .empaque = {ExigePositivo(kEmpFactorHumedo, kAvisoFactorCapacidad)},
     .caidaInundacion = [](const LecturaEmpaque& p) {
       return CaidaPresionInundacionCapacidad(p[kEmpFactorHumedo]);
     }},
    // Kister and Gill: 95 % of the flooding velocity.
    {.nombre = "Kister-Gill", .fraccionInundacion = 0.95},
};

constexpr auto kNombres = NombresDeFila(kFila);

}  // namespace

std::span<const EntradaCapacidad> FilaCapacidadMaxima() { return kFila; }
std::span<const std::string_view> NombresCapacidadMaxima() { return kNombres; }

}  // namespace velumbra
