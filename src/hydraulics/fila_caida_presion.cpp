#include "hydraulics/fila_caida_presion.h"

#include "hydraulics/caida_presion_billet.h"
#include "hydraulics/caida_presion_eckert.h"
#include "hydraulics/caida_presion_kister_gill.h"
#include "hydraulics/caida_presion_robbins.h"
#include "hydraulics/inundacion_explicita.h"
#include "hydraulics/retencion.h"
#include "hydraulics/stichlmair.h"
#include "neural/correlaciones_red.h"

namespace velumbra {

namespace {

// The Billet-Schultes values, and the flooding constant C_Fl where the packing has it.
constexpr ValoresEmpaque ConInundacionBillet(ValoresEmpaque v) {
  for (auto& valor : v)
    if (valor.ranura < 0) {
      valor = CeroSiFalta(kEmpBSCF2);
      break;
    }
  return v;
}

// The chart fits read the wet packing factor only; Robbins alone falls back to it from the dry
// one.
constexpr EntradaCaidaPresion kFila[] = {
    {.nombre = "Eckert",
     .empaque = {Exige(kEmpFactorHumedo, kAvisoFactorEmpaque)},
     .grafico = true,
     .caidaMaximaGrafico = kCurvasGraficoEckert.back(),
     .referencias = kDensidadAgua,
     .calcular =
         [](const auto& e, const auto& p, const auto& emp) {
           return CaidaPresionEckert(e, p.uL, p.uG, p.rhoL, p.rhoG, p.ref.rhoW, p.muL,
                                     emp[kEmpFactorHumedo]);
         }},
    {.nombre = "Prahl",
     .empaque = {Exige(kEmpFactorHumedo, kAvisoFactorEmpaque)},
     .grafico = true,
     .referencias = kDensidadAgua,
     .fallo = Fallo::kSinAviso,
     .calcular =
         [](const auto& e, const auto& p, const auto& emp) {
           const double dp = CaidaPresionPrahl(p.uL, p.uG, p.rhoL, p.rhoG, p.ref.rhoW, p.muL,
                                               emp[kEmpFactorHumedo]);
           // Negative past the pole of the fit, where (35X + 3)·Y reaches 1: above its highest
           // curve, towards flooding.
           if (dp < 0 && dp != kFallo) AnotarCausa(e, CausaFallo::kSobreCurvaMayor);
           return dp;
         }},
    {.nombre = "Strigle",
     .empaque = {Exige(kEmpFactorHumedo, kAvisoFactorEmpaque)},
     .grafico = true,
     .referencias = kDensidadAgua,
     .fallo = Fallo::kSinAviso,
     .calcular =
         [](const auto& e, const auto& p, const auto& emp) {
           return CaidaPresionStrigle(e, p.uL, p.uG, p.rhoL, p.rhoG, p.ref.rhoW, p.muL,
                                      emp[kEmpFactorHumedo]);
         }},
    {.nombre = "Kister y Gill",
     .empaque = {Exige(kEmpFactorHumedo, kAvisoFactorEmpaque)},
     .grafico = true,
     .referencias = kDensidadAgua,
     .calcular =
         [](const auto& e, const auto& p, const auto& emp) {
           return CaidaPresionKisterGill(e, p.uL, p.uG, p.rhoL, p.rhoG, p.ref.rhoW, p.muL,
                                         emp[kEmpFactorHumedo]);
         }},
    {.nombre = "Robbins",
     .empaque = {ExigeUnoDe(kEmpFactorSeco, kEmpFactorHumedo, kAvisoFactorEmpaque)},
     .grafico = true,
     .fallo = Fallo::kSinAviso,
     .calcular =
         [](const auto& e, const auto& p, const auto& emp) {
           // Above the atmosphere it takes its gas-density correction.
           return CaidaPresionRobbins(e, emp[kEmpFactorSeco], p.G, p.L, p.rhoG, p.rhoL, p.muL, p.P,
                                      kPresionAtmosferica);
         }},
    // Its equations describe the bed below its flooding point: at or past its own flooding
    // velocity at the same loads (where the packing carries the flooding constant) the value
    // stands with the range notice.
    {.nombre = "Billet-Schultes",
     .empaque = ConInundacionBillet(kEmpaqueBilletSchultes),
     .calcular = [](const auto& e, const auto& p, const auto& emp) {
       const double dp =
           CaidaPresionBilletSchultes(e, p.uG, p.uL, p.rhoG, p.rhoL, p.muG, p.muL, emp[kEmpArea],
                                      emp[kEmpPorosidad], p.D, emp[kEmpBSCL2], emp[kEmpBSCL1]);
       if (dp > 0 && emp[kEmpBSCF2] > 0) {
         const double inundacion =
             InundacionBilletSchultes(p.WL, p.WG, emp[kEmpBSCF2], emp[kEmpPorosidad],
                                      emp[kEmpArea], p.rhoL, p.rhoG, p.muL, p.muG);
         if (inundacion > 0 && p.uG >= inundacion) AvisarFuera(e, TipoMensaje::kFueraDeIntervalo);
       }
       return dp;
     }},
    {.nombre = "Bravo-Rocha-Fair",
     .tipo = {2,
              "Expresión de cálculo invalida. La ecuación de Bravo et al sólo debe emplearse con "
              "empaques estructurados"},
     .empaque = {Exige(kEmpAnguloCorr, "Angulo de corrugación desconocido"),
                 Exige(kEmpLadoCorr, "Lado de corrugación desconocido"),
                 Exige(kEmpPorosidad, kAvisoPorosidad),
                 Exige(kEmpC5, "Constante de empaque desconocida")},
     .fallo = Fallo::kSinAviso,
     .calcular =
         [](const auto&, const auto& p, const auto& emp) {
           // The angle is held as a 32-bit float, then turned into radians in 64 bits.
           const double theta =
               static_cast<double>(static_cast<float>(emp[kEmpAnguloCorr])) * 3.141592654 / 180.0;
           return CaidaPresionBravo(p.uG, p.uL, p.muG, p.rhoG, emp[kEmpLadoCorr],
                                    emp[kEmpPorosidad], theta, emp[kEmpC5]);
         }},
    {.nombre = "Stichlmair-Fair",
     .empaque = {kConstantesStichlmair, Exige(kEmpPorosidad, kAvisoPorosidad, Canal::kCaja),
                 Exige(kEmpArea, "Area superficial desconocidad", Canal::kCaja)},
     .retencion = true,
     .calcular = [](const auto& e, const auto& p, const auto& emp) {
       return CaidaPresionStichlmair(e, p.uG, p.rhoG, p.rhoL, p.muG, emp[kEmpArea],
                                     emp[kEmpPorosidad], emp[kEmpStich1], emp[kEmpStich2],
                                     emp[kEmpStich3], p.retencion, p.motivoRetencion);
     }},
    {.nombre = "Piché-Larachi-Grandjea",
     .empaque = {Exige(kEmpArea, kAvisoArea), Exige(kEmpPorosidad, kAvisoPorosidad, Canal::kCaja),
                 Exige(kEmpEsfericidad, "Esfericidad desconocida", Canal::kCaja)},
     .calcular =
         [](const auto& e, const auto& p, const auto& emp) {
           double resultado = 0;
           CalcularCaidaPresionPiche(e, p.rhoL, p.muL, p.L, p.rhoG, p.muG, p.G, emp[kEmpPorosidad],
                                     emp[kEmpArea], emp[kEmpEsfericidad], p.D, resultado);
           return resultado;
         }},
};

constexpr auto kNombres = NombresDeFila(kFila);

}  // namespace

std::span<const EntradaCaidaPresion> FilaCaidaPresion() { return kFila; }
std::span<const std::string_view> NombresCaidaPresion() { return kNombres; }

}  // namespace velumbra
