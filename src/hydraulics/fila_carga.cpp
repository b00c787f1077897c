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
     .calcular = [](const auto&, const auto& f, const auto& p) {
       return CargaBilletSchultes(f.WL, f.WG, f.uL, f.rhoL, f.rhoG, f.muL, f.muG, p[kEmpBSCF1],
                                  p[kEmpPorosidad], p[kEmpArea]);
     }},
    {.nombre = "Miyahara et al",
     .empaque = {Exige(kEmpPorosidad, kAvisoPorosidad), Exige(kEmpArea, kAvisoArea)},
     .fallo = Fallo::kSinAviso,
     .calcular = [](const auto&, const auto& f, const auto& p) {
       return CargaC0547(f.uL, p[kEmpArea], p[kEmpPorosidad], f.rhoL, f.rhoG, f.muL);
     }},
    {.nombre = "Piché et al",
     .empaque = {Exige(kEmpPorosidad, kAvisoPorosidad), Exige(kEmpArea, kAvisoArea),
                 Exige(kEmpEsfericidad, "Esfericidad desconocida", Canal::kCaja)},
     .calcular = [](const auto& e, const auto& f, const auto& p) {
       double resultado = 0;
       CalcularCargaPiche(e, f.rhoL, f.muL, f.L, f.rhoG, p[kEmpPorosidad], p[kEmpArea],
                          p[kEmpEsfericidad], f.D, resultado);
       return resultado;
     }},
};

constexpr auto kNombres = NombresDeFila(kFila);

}  // namespace

std::span<const EntradaCarga> FilaCarga() { return kFila; }
std::span<const std::string_view> NombresCarga() { return kNombres; }

}  // namespace velumbra
