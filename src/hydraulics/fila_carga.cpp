#include "hydraulics/fila_carga.h"

#include "hydraulics/carga.h"
#include "neural/correlaciones_red.h"

namespace velumbra {

namespace {

// Every entry reads the void fraction and the specific area first.
constexpr EntradaCarga kFila[] = {
    {.nombre = "Billet-Schultes",
     .empaque = {Exige(kEmpPorosidad, kAvisoPorosidad), Exige(kEmpArea, kAvisoArea),
                 Exige(kEmpBSCF1,
                       "Constante de Billet-Schultes para evaluar la condición de carga "
                       "desconocida",
                       Canal::kCaja)},
     .fallo = Fallo::kSinAviso,
     .calcular = [](const auto&, const auto& p, const auto& emp) {
       return CargaBilletSchultes(p.WL, p.WG, p.uL, p.rhoL, p.rhoG, p.muL, p.muG, emp[kEmpBSCF1],
                                  emp[kEmpPorosidad], emp[kEmpArea]);
     }},
    {.nombre = "Miyahara et al",
     .empaque = {Exige(kEmpPorosidad, kAvisoPorosidad), Exige(kEmpArea, kAvisoArea)},
     .fallo = Fallo::kSinAviso,
     .calcular = [](const auto&, const auto& p, const auto& emp) {
       return CargaC0547(p.uL, emp[kEmpArea], emp[kEmpPorosidad], p.rhoL, p.rhoG, p.muL);
     }},
    {.nombre = "Piché et al",
     .empaque = {Exige(kEmpPorosidad, kAvisoPorosidad), Exige(kEmpArea, kAvisoArea),
                 Exige(kEmpEsfericidad, "Esfericidad desconocida", Canal::kCaja)},
     .calcular = [](const auto& e, const auto& p, const auto& emp) {
       double resultado = 0;
       CalcularCargaPiche(e, p.rhoL, p.muL, p.L, p.rhoG, emp[kEmpPorosidad], emp[kEmpArea],
                          emp[kEmpEsfericidad], p.D, resultado);
       return resultado;
     }},
};

constexpr auto kNombres = NombresDeFila(kFila);

}  // namespace

std::span<const EntradaCarga> FilaCarga() { return kFila; }
std::span<const std::string_view> NombresCarga() { return kNombres; }

}  // namespace velumbra
