#include "hydraulics/fila_mojado_minimo.h"

#include "hydraulics/mojado_minimo.h"

namespace velumbra {

namespace {

constexpr EntradaMojado kFila[] = {
    {.nombre = "Schmidt",
     .empaque = {Exige(kEmpArea, "Area superficial específica desconocida")},
     .fallo = Fallo::kSinAviso,
     .calcular = [](const auto&, const auto& f, const auto& p) {
       double theta = -1;  // the default contact angle
       return MojadoMinimoSchmidt(f.rhoL, f.sigmaL, f.muL, p[kEmpArea], f.uG, f.uFl, theta);
     }},
};

constexpr auto kNombres = NombresDeFila(kFila);

}  // namespace

std::span<const EntradaMojado> FilaMojadoMinimo() { return kFila; }
std::span<const std::string_view> NombresMojadoMinimo() { return kNombres; }

}  // namespace velumbra
