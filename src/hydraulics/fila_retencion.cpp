#include "hydraulics/fila_retencion.h"

#include "hydraulics/calcular_retencion.h"
#include "hydraulics/retencion.h"
#include "neural/correlaciones_red.h"

namespace velumbra {

namespace {

constexpr EntradaRetencion kFila[] = {
    // Every value it gives says that it lies far below the row and could not be checked
    // against its source.
    {.nombre = "Mersmann-deixler",
     .empaque = {Exige(kEmpPorosidad, kAvisoPorosidad), Exige(kEmpArea, kAvisoArea)},
     .calcular = [](const auto& e, const auto& p, const auto& emp) {
       const double h = RetencionMersmannDeixler(e, p.uL, emp[kEmpArea], emp[kEmpPorosidad],
                                                 p.rhoL, p.muL, p.sigmaL);
       if (h > 0) e.mensajes.AgregarMensaje(kAvisoRetencionMersmannDeixler);
       return h;
     }},
    {.nombre = "Buchanan",
     .empaque = {Exige(kEmpTamano, kAvisoDiametroParticula, Canal::kCaja)},
     .fallo = Fallo::kSinAviso,
     .calcular = [](const auto&, const auto& p, const auto& emp) {
       return RetencionBuchanan(p.uL, p.rhoL, p.muL, emp[kEmpTamano]);
     }},
    {.nombre = "Stichlmair",
     .empaque = {Exige(kEmpPorosidad, kAvisoPorosidad), Exige(kEmpArea, kAvisoArea)},
     .fallo = Fallo::kSinAviso,
     .calcular = [](const auto&, const auto& p, const auto& emp) {
       return RetencionStichlmair(p.uL, emp[kEmpArea], emp[kEmpPorosidad]);
     }},
    // The static holdup scales by μL/μW. Every value it gives says that it departs from the
    // row and could not be checked against its source.
    {.nombre = "Miyahara et al",
     .empaque = {Exige(kEmpTamano, kAvisoDiametroParticula), Exige(kEmpPorosidad, kAvisoPorosidad)},
     .referencias = kViscosidadAgua,
     .fallo = Fallo::kSinAviso,
     .calcular = [](const auto& e, const auto& p, const auto& emp) {
       const double h = RetencionMiyahara(p.uL, p.rhoL, p.muL, p.ref.muW, p.sigmaL, emp[kEmpTamano],
                                          emp[kEmpPorosidad]);
       if (h > 0) e.mensajes.AgregarMensaje(kAvisoRetencionMiyahara);
       return h;
     }},
    {.nombre = "Engel et al",
     .empaque = {Exige(kEmpArea, kAvisoArea)},
     .fallo = Fallo::kSinAviso,
     .calcular = [](const auto&, const auto& p, const auto& emp) {
       return RetencionEngel(p.uL, p.rhoL, p.muL, p.sigmaL, emp[kEmpArea]);
     }},
    {.nombre = "Billet",
     .empaque = kEmpaqueBilletSchultes,
     .calcular = [](const auto& e, const auto& p, const auto& emp) {
       return RetencionBillet(e, p.uG, p.uL, p.rhoG, p.rhoL, p.muG, p.muL, emp[kEmpArea],
                              emp[kEmpPorosidad], p.D, emp[kEmpBSCL2], emp[kEmpBSCL1]);
     }},
    {.nombre = "Piché et al",
     .empaque = {Exige(kEmpArea, kAvisoArea), Exige(kEmpPorosidad, kAvisoPorosidad)},
     .calcular = [](const auto& e, const auto& p, const auto& emp) {
       double resultado = 0;
       CalcularRetencionPiche(e, p.rhoL, p.muL, p.sigmaL, p.uL * p.rhoL, p.rhoG, p.muG,
                              p.uG * p.rhoG, emp[kEmpPorosidad], emp[kEmpArea], resultado);
       return resultado;
     }},
};

constexpr auto kNombres = NombresDeFila(kFila);

}  // namespace

std::span<const EntradaRetencion> FilaRetencion() { return kFila; }
std::span<const std::string_view> NombresRetencion() { return kNombres; }

}  // namespace velumbra
