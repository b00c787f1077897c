#include "hydraulics/fila_inundacion.h"

#include "hydraulics/caida_presion_kister_gill.h"
#include "hydraulics/calcular_inundacion.h"
#include "hydraulics/inundacion_explicita.h"
#include "hydraulics/inundacion_grafica.h"
#include "hydraulics/stichlmair.h"
#include "neural/correlaciones_red.h"

namespace velumbra {

namespace {

// The chart fits read what their ordinate takes, a missing value as 0: the chart correlation
// names a zero itself.
double Grafico(const EntornoCorrelacion& entorno, const PuntoOperacion& p,
               const LecturaEmpaque& emp, const GraficoInundacion& grafico) {
  return CalcularInundacionGrafica(entorno, p.uL, p.rhoL, p.rhoG, p.ref.rhoW, p.muL,
                                   emp[kEmpPorosidad], emp[kEmpArea], emp[kEmpFactorHumedo],
                                   emp[kEmpTamano], grafico);
}

constexpr ValoresEmpaque kAreaPorosidad = {Exige(kEmpArea, kAvisoArea),
                                           Exige(kEmpPorosidad, kAvisoPorosidad)};
constexpr ValoresEmpaque kOrdenadaArea = {CeroSiFalta(kEmpArea), CeroSiFalta(kEmpPorosidad)};

constexpr EntradaInundacion kFila[] = {
    {.nombre = "Sherwood et al",
     .empaque = kOrdenadaArea,
     .grafico = true,
     .calcular = [](const auto& e, const auto& p,
                    const auto& emp) { return Grafico(e, p, emp, kGraficoSherwood); },
     .curva = CurvaSherwood},
    // Elgin and Weiss (1939), "Liquid holdup and flooding in packed towers", Ind. Eng. Chem.
    // 31, 435, found their flooding data in reasonable agreement with the chart of Sherwood,
    // Shipley and Holloway and left a generalized line of their own to further data. The
    // tabulated line the chart draws is no flooding line in the coordinates of the chart
    // entries: at equal X its ordinate is 3.5 to 7.5 times Sherwood's (flooding velocities 1.9
    // to 2.8 times the other charts'), and along it X·Y^½, which grows with the liquid load at
    // flooding, peaks near X = 5 and falls beyond (no flooding velocity above that load, two
    // below it). Nothing is read from it: the entry says it has no correlation.
    {.nombre = "Elgin-Weiss",
     .calcular = [](const auto& e, const auto&, const auto&) {
       e.mensajes.AgregarMensaje(kAvisoElginWeiss);
       return kFallo;
     },
     .curva = CurvaElginWeiss},
    {.nombre = "Bertetti",
     .empaque = kAreaPorosidad,
     .fallo = Fallo::kSinAviso,
     .calcular = [](const auto&, const auto& p, const auto& emp) {
       return InundacionBertetti(p.uL, p.rhoL, p.rhoG, emp[kEmpArea], emp[kEmpPorosidad], p.muL);
     }},
    {.nombre = "Lobo et al",
     .empaque = kOrdenadaArea,
     .grafico = true,
     .calcular = [](const auto& e, const auto& p,
                    const auto& emp) { return Grafico(e, p, emp, kGraficoLobo); },
     .curva = CurvaLobo},
    {.nombre = "Lobo-Sawistowski",
     .empaque = kAreaPorosidad,
     .referencias = kViscosidadAgua,
     .calcular = [](const auto& e, const auto& p, const auto& emp) {
       return InundacionLoboSawistowski(e, p.uL, p.rhoL, p.rhoG, p.muL, p.ref.muW,
                                        emp[kEmpPorosidad], emp[kEmpArea]);
     }},
    {.nombre = "Zenz-Eckert",
     .empaque = kAreaPorosidad,
     .fallo = Fallo::kSinAviso,
     .calcular = [](const auto&, const auto& p, const auto& emp) {
       return InundacionZenzEckert(p.uL, p.rhoL, p.rhoG, p.muL, emp[kEmpPorosidad], emp[kEmpArea]);
     }},
    {.nombre = "Leva",
     .empaque = kOrdenadaArea,
     .grafico = true,
     .referencias = kDensidadAgua,
     .calcular = [](const auto& e, const auto& p,
                    const auto& emp) { return Grafico(e, p, emp, kGraficoLeva); },
     .curva = CurvaLeva},
    {.nombre = "Eckert-1970",
     .empaque = {CeroSiFalta(kEmpFactorHumedo)},
     .grafico = true,
     .referencias = kDensidadAgua,
     .calcular = [](const auto& e, const auto& p,
                    const auto& emp) { return Grafico(e, p, emp, kGraficoEckert1970); },
     .curva = CurvaEckert1970},
    {.nombre = "Takahashi",
     .empaque = kAreaPorosidad,
     .fallo = Fallo::kSinAviso,
     .calcular = [](const auto&, const auto& p, const auto& emp) {
       return InundacionTakahashiMiyahara(p.uL, p.rhoL, p.rhoG, p.muL, emp[kEmpPorosidad],
                                          emp[kEmpArea], kCTakahashi);
     }},
    // Its flooding pressure drop 0.115 Fp^0.7 has no logarithm without a positive packing
    // factor: that is told as the factor unknown, not as an iteration that did not converge.
    {.nombre = "Kister-Gill",
     .empaque = {ExigePositivo(kEmpFactorHumedo, kAvisoFactorEmpaque)},
     .grafico = true,
     .calcular = [](const auto& e, const auto& p, const auto& emp) {
       return InundacionKisterGill(e, p.uL, p.rhoL, p.rhoG, p.muL, emp[kEmpFactorHumedo]);
     }},
    {.nombre = "Miyahara et al",
     .empaque = kAreaPorosidad,
     .fallo = Fallo::kSinAviso,
     .calcular = [](const auto&, const auto& p, const auto& emp) {
       return InundacionTakahashiMiyahara(p.uL, p.rhoL, p.rhoG, p.muL, emp[kEmpPorosidad],
                                          emp[kEmpArea], kCMiyahara);
     }},
    {.nombre = "Leva-1992",
     .empaque = {CeroSiFalta(kEmpFactorHumedo), CeroSiFalta(kEmpTamano)},
     .grafico = true,
     .referencias = kDensidadAgua,
     .calcular = [](const auto& e, const auto& p,
                    const auto& emp) { return Grafico(e, p, emp, kGraficoLeva1992); }},
    // The published form needs neither the holdup constant nor the water properties: its
    // holdup at flooding follows from the flows' ratio and the flooding velocity itself.
    {.nombre = "Billet-Schultes",
     .empaque = {Exige(kEmpArea, kAvisoArea), Exige(kEmpPorosidad, kAvisoPorosidad),
                 Exige(kEmpBSCF2,
                       "Factor de Billet-Schultes para la condición de inundación desconocido")},
     .fallo = Fallo::kSinAviso,
     .calcular = [](const auto&, const auto& p, const auto& emp) {
       return InundacionBilletSchultes(p.WL, p.WG, emp[kEmpBSCF2], emp[kEmpPorosidad],
                                       emp[kEmpArea], p.rhoL, p.rhoG, p.muL, p.muG);
     }},
    // Its polynomials in the liquid velocity hold only over the liquid loads they were fitted
    // to, which no source at hand states. Up to 0.03 m/s (108 m³/(m²·h)) it lies within about
    // half and twice the median of the other flooding entries on random and structured
    // packings, for water and for a light hydrocarbon alike; past it the cubic in uL and the
    // quadratic exponent of a/ε³ run away, and the velocity falls a thousandfold or more by
    // 0.1 m/s, where the other entries that still give one fall tenfold at most. Past
    // 0.03 m/s its value stands with the range notice.
    {.nombre = "Kuzniewska-Lach",
     .empaque = kAreaPorosidad,
     .referencias =
         kDensidadAgua | kDensidadAire | kViscosidadAgua | kViscosidadAire | kTensionAgua,
     .fallo = Fallo::kSinAviso,
     .calcular = [](const auto&, const auto& p, const auto& emp) {
       return InundacionKuzniewskaLach(p.uL, p.rhoL, p.rhoG, p.ref.rhoW, p.ref.rhoAire, p.muL,
                                       p.muG, p.ref.muW, p.ref.muAire, p.sigmaL, p.ref.sigmaW,
                                       emp[kEmpPorosidad], emp[kEmpArea]);
     },
     .uLMaximo = kLiquidoMaximoKuzniewskaLach},
    {.nombre = "Stichlmair et al",
     .empaque = {kConstantesStichlmair, Exige(kEmpArea, kAvisoArea),
                 Exige(kEmpPorosidad, kAvisoPorosidad)},
     .retencion = true,
     .calcular = [](const auto& e, const auto& p, const auto& emp) {
       return InundacionStichlmair(e, p.retencion, p.rhoG, p.rhoL, p.muG, emp[kEmpArea],
                                   emp[kEmpPorosidad], emp[kEmpStich1], emp[kEmpStich2],
                                   emp[kEmpStich3]);
     }},
    {.nombre = "Piché et al",
     .tipo = {1,
              "Expresión de cálculo invalida. La expresión de Piché sólo debe emplearse con "
              "empaques al azar"},
     .empaque = {Exige(kEmpEsfericidad, "Esfericidad desconocida"), Exige(kEmpArea, kAvisoArea),
                 Exige(kEmpPorosidad, kAvisoPorosidad)},
     .calcular = [](const auto& e, const auto& p, const auto& emp) {
       double resultado = 0;
       CalcularInundacionPiche(e, p.rhoL, p.muL, p.L, p.rhoG, emp[kEmpPorosidad], emp[kEmpArea],
                               emp[kEmpEsfericidad], p.D, p.G, resultado);
       return resultado;
     }},
};

constexpr auto kNombres = NombresDeFila(kFila);

}  // namespace

std::span<const EntradaInundacion> FilaInundacion() { return kFila; }
std::span<const std::string_view> NombresInundacion() { return kNombres; }

}  // namespace velumbra
