#include "hydraulics/fila_mojado_minimo.h"

#include "hydraulics/mojado_minimo.h"

namespace velumbra {

namespace {

constexpr EntradaMojado kFila[] = {
    {.nombre = "Schmidt",
     .empaque = {Exige(kEmpArea, "Area superficial específica desconocida")},
     .calcular = [](const auto& e, const auto& p, const auto& emp) {
       // The two ways the gas load leaves it without a value are told by name: a flooding
       // velocity that failed or was not computed, and a gas velocity past flooding.
       const char* causa = nullptr;
       if (!(p.uInundacion > 0))
         causa = kAvisoMojadoSinInundacion;
       else if (!(CargaGasSchmidt(p.uG, p.uInundacion) < 1))
         causa = kAvisoMojadoGasSobreInundacion;
       if (causa) {
         e.mensajes.AgregarMensaje(causa);
         return kFallo;
       }
       double theta = -1;  // the default contact angle
       return ResultadoExplicito(e, MojadoMinimoSchmidt(p.rhoL, p.sigmaL, p.muL, emp[kEmpArea],
                                                        p.uG, p.uInundacion, theta));
     }},
};

constexpr auto kNombres = NombresDeFila(kFila);

}  // namespace

std::span<const EntradaMojado> FilaMojadoMinimo() { return kFila; }
std::span<const std::string_view> NombresMojadoMinimo() { return kNombres; }

}  // namespace velumbra
