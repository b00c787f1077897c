// Why the real correlations give no value, where they can tell, and the side of a design's
// cross-section each cause shows. A design search reads that side (LadoDeFallo) to know which
// way from a failed trial its column lies; a cause recorded wrongly, or not at all, sends it the
// wrong way or leaves it guessing by the trial's position. Each row calls one entry through the
// dispatcher a run's trials call, at the operating point a run builds for a trial cross-section
// (PuntoDeOperacion), with packings from the shipped database and air–water at 298.15 K: loads
// that a design search of a real column meets on its way.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "entradas_hidraulicas.h"
#include "hydraulics/calcular_caida_presion.h"
#include "hydraulics/calcular_inundacion.h"
#include "hydraulics/contexto_prueba.h"
#include "simulation/caso_referencia.h"
#include "simulation/correlaciones_simulacion.h"
#include "simulation/diseno.h"
#include "simulation/referencias.h"

namespace velumbra {

// gtest prints a one-byte enum as a byte; the rows' failures name the cause and the side.
void PrintTo(CausaFallo causa, std::ostream* os) {
  switch (causa) {
    case CausaFallo::kNinguna:
      *os << "kNinguna";
      return;
    case CausaFallo::kLiquidoSobreLinea:
      *os << "kLiquidoSobreLinea";
      return;
    case CausaFallo::kParametroFlujo:
      *os << "kParametroFlujo";
      return;
    case CausaFallo::kSobreCurvaMayor:
      *os << "kSobreCurvaMayor";
      return;
    case CausaFallo::kSobreCaidaMaxima:
      *os << "kSobreCaidaMaxima";
      return;
    case CausaFallo::kBajoCurvaMenor:
      *os << "kBajoCurvaMenor";
      return;
    case CausaFallo::kDatoFaltante:
      *os << "kDatoFaltante";
      return;
  }
  *os << "CausaFallo " << int(causa);
}
void PrintTo(LadoFallo lado, std::ostream* os) {
  switch (lado) {
    case LadoFallo::kNinguno:
      *os << "kNinguno";
      return;
    case LadoFallo::kAreaPequena:
      *os << "kAreaPequena";
      return;
    case LadoFallo::kAreaGrande:
      *os << "kAreaGrande";
      return;
  }
  *os << "LadoFallo " << int(lado);
}

namespace {

using prueba::ContextoPrueba;

// Packing codes of the shipped database besides the README's 25 mm metal Pall rings
// (prueba::kCodigoPall25Metal, Fp 56 1/ft, flood pressure drop 1.99 inH2O/ft, 0.0163 bar/m):
// 25 mm glass spheres, a random packing with a sphericity and no packing factor.
constexpr int kEsferasVidrio25 = 80;

constexpr double kTemperatura = 298.15;  // K, both streams

// Air and water at 25 °C and 1.01325 bar, as typed (Lide (ed.), CRC Handbook).
constexpr double kRhoAire = 1.1839, kMuAire = 1.849e-5;
constexpr double kRhoAgua = 997.05, kMuAgua = 8.9e-4, kSigmaAgua = 0.072;

// Mass flows of the design end, kg/s.
struct Flujos {
  double WG, WL;
};
// The README's first case: flow parameter (L/G)(ρG/ρL)^½ = 0.276.
constexpr Flujos kPrimerCaso{0.25, 2};
// A flow parameter of 3.45, near the end of Kister y Gill's chart (3), where its curves below
// 1 inH2O/ft crowd together.
constexpr Flujos kParametroAlto{0.02, 2};
// Water enough to flood the README's rings by itself in any column narrower than about 2 m
// (1.8 to 2.5 m by the flooding entries below; flow parameter 345): a liquid velocity of 0.255 m/s
// in a 1 m column, some 900 m³/(m²·h).
constexpr Flujos kSoloLiquido{0.02, 200};

enum class Resultado { kCaidaPresion, kInundacion };

struct FilaCausa {
  const char* porque;  // the load, and why the entry gives no value there
  Resultado resultado;
  int entrada;
  int empaque;  // code in the shipped database
  Flujos flujos;
  double D;  // the trial column's diameter, m
  CausaFallo causa;
  LadoFallo lado;
  // A diameter on that side at which the same entry gives a value: the side is the column's, not
  // only the code's. 0 for a cause that shows no side.
  double Dvalor = 0;
  double TL = kTemperatura;  // liquid temperature, K; 0: none typed
};

// The slowest gas a design tries (kVelocidadMinimaDiseno) with the flows kParametroAlto:
// A = QG/0.01 = 1.689 m².
const double kDiametroGasMinimo =
    DiametroDeArea(kParametroAlto.WG / kRhoAire / kVelocidadMinimaDiseno);

const FilaCausa kFilas[] = {
    // ---- The pressure-drop row.
    {"Kister y Gill at the slowest gas a design tries, flow parameter 3.45: below 1 inH2O/ft "
     "the curves crowd together there, and neither the Newton nor the search finds a curve "
     "through the point; past the chart's last flow parameter (3), which a larger area does not "
     "change",
     Resultado::kCaidaPresion, kDpKisterGill, prueba::kCodigoPall25Metal, kParametroAlto,
     kDiametroGasMinimo, CausaFallo::kParametroFlujo, LadoFallo::kNinguno},
    {"Kister y Gill at flow parameter 3.45 and 0.27 m/s of air (D 0.28 m): the operating "
     "capacity parameter climbs faster with the gas than the curves do, so the pressure drop "
     "found would fall as the gas grows; the chart holds again at lower and at higher pressure "
     "drops alike",
     Resultado::kCaidaPresion, kDpKisterGill, prueba::kCodigoPall25Metal, kParametroAlto, 0.28,
     CausaFallo::kNinguna, LadoFallo::kNinguno},
    {"Kister y Gill, the README's case in a 0.9 m column (0.33 m/s of air, flow parameter "
     "0.276): below about 0.4 inH2O/ft at small flow parameters the fitted curves rise with the "
     "flow parameter, below the chart's lowest curve; a narrower column carries more gas",
     Resultado::kCaidaPresion, kDpKisterGill, prueba::kCodigoPall25Metal, kPrimerCaso, 0.9,
     CausaFallo::kBajoCurvaMenor, LadoFallo::kAreaGrande, 0.56},
    {"Prahl, the README's case in a 0.3 m column (3 m/s of air, past flooding): past the pole "
     "of the fit, where (35X + 3)·Y reaches 1, above its highest curve",
     Resultado::kCaidaPresion, kDpPrahl, prueba::kCodigoPall25Metal, kPrimerCaso, 0.3,
     CausaFallo::kSobreCurvaMayor, LadoFallo::kAreaPequena, 0.45},
    {"Strigle, the README's case in a 0.3 m column: on its chart, more than ten times the "
     "packing's flood pressure drop, a bed past flooding",
     Resultado::kCaidaPresion, kDpStrigle, prueba::kCodigoPall25Metal, kPrimerCaso, 0.3,
     CausaFallo::kSobreCaidaMaxima, LadoFallo::kAreaPequena, 0.45},
    {"Eckert, the README's case in a 0.25 m column (4.3 m/s of air): more than ten times the "
     "flood pressure drop, read past the chart's highest curve, so only a load too high",
     Resultado::kCaidaPresion, kDpEckert, prueba::kCodigoPall25Metal, kPrimerCaso, 0.25,
     CausaFallo::kSobreCurvaMayor, LadoFallo::kAreaPequena, 0.45},
    {"Robbins, the README's case in a 0.25 m column: more than ten times the flood pressure "
     "drop, read outside its range, so only a load too high",
     Resultado::kCaidaPresion, kDpRobbins, prueba::kCodigoPall25Metal, kPrimerCaso, 0.25,
     CausaFallo::kSobreCurvaMayor, LadoFallo::kAreaPequena, 0.45},
    {"Kister y Gill on glass spheres, which have no packing factor: no load gives a value",
     Resultado::kCaidaPresion, kDpKisterGill, kEsferasVidrio25, kPrimerCaso, 0.5,
     CausaFallo::kDatoFaltante, LadoFallo::kNinguno},
    {"Bravo-Rocha-Fair on the README's rings: it holds for structured packings only",
     Resultado::kCaidaPresion, kDpBravo, prueba::kCodigoPall25Metal, kPrimerCaso, 0.5,
     CausaFallo::kDatoFaltante, LadoFallo::kNinguno},
    {"Piché-Larachi-Grandjea on glass spheres: the program ships no weights for its network",
     Resultado::kCaidaPresion, kDpPiche, kEsferasVidrio25, kPrimerCaso, 0.5,
     CausaFallo::kDatoFaltante, LadoFallo::kNinguno},
    {"Eckert with a liquid typed without its temperature: no water density to scale it by",
     Resultado::kCaidaPresion, kDpEckert, prueba::kCodigoPall25Metal, kPrimerCaso, 0.5,
     CausaFallo::kDatoFaltante, LadoFallo::kNinguno, 0, 0},
    {"a pressure-drop entry past the end of the row", Resultado::kCaidaPresion, kDpPiche + 1,
     prueba::kCodigoPall25Metal, kPrimerCaso, 0.5, CausaFallo::kDatoFaltante, LadoFallo::kNinguno},
    // ---- The flooding row. In a 1 m column the water alone (0.255 m/s) lies above each
    // chart's flooding line at every gas velocity; a 3 m column (0.028 m/s) floods at a gas
    // velocity of 0.7 to 1.2 m/s.
    {"Sherwood et al, the water alone above the chart's flooding line", Resultado::kInundacion,
     kInSherwood, prueba::kCodigoPall25Metal, kSoloLiquido, 1.0, CausaFallo::kLiquidoSobreLinea,
     LadoFallo::kAreaPequena, 3.0},
    {"Lobo et al, the water alone above the chart's flooding line", Resultado::kInundacion, kInLobo,
     prueba::kCodigoPall25Metal, kSoloLiquido, 1.0, CausaFallo::kLiquidoSobreLinea,
     LadoFallo::kAreaPequena, 3.0},
    {"Leva, the water alone above the chart's flooding line", Resultado::kInundacion, kInLeva,
     prueba::kCodigoPall25Metal, kSoloLiquido, 1.0, CausaFallo::kLiquidoSobreLinea,
     LadoFallo::kAreaPequena, 3.0},
    {"Eckert-1970, the water alone above the chart's flooding line", Resultado::kInundacion,
     kInEckert1970, prueba::kCodigoPall25Metal, kSoloLiquido, 1.0, CausaFallo::kLiquidoSobreLinea,
     LadoFallo::kAreaPequena, 3.0},
    {"Leva-1992, the water alone above the chart's flooding line", Resultado::kInundacion,
     kInLeva1992, prueba::kCodigoPall25Metal, kSoloLiquido, 1.0, CausaFallo::kLiquidoSobreLinea,
     LadoFallo::kAreaPequena, 3.0},
    {"Kister-Gill, the water's capacity parameter above the flooding curve at every gas "
     "velocity",
     Resultado::kInundacion, kInKisterGill, prueba::kCodigoPall25Metal, kSoloLiquido, 1.0,
     CausaFallo::kLiquidoSobreLinea, LadoFallo::kAreaPequena, 3.0},
    {"Eckert-1970 on glass spheres: its ordinate needs the packing factor they lack",
     Resultado::kInundacion, kInEckert1970, kEsferasVidrio25, kPrimerCaso, 0.5,
     CausaFallo::kDatoFaltante, LadoFallo::kNinguno},
    {"Piché et al on glass spheres: the program ships no weights for its network",
     Resultado::kInundacion, kInPiche, kEsferasVidrio25, kPrimerCaso, 0.5,
     CausaFallo::kDatoFaltante, LadoFallo::kNinguno},
    {"a flooding entry past the end of the row", Resultado::kInundacion, kInPiche + 1,
     prueba::kCodigoPall25Metal, kPrimerCaso, 0.5, CausaFallo::kDatoFaltante, LadoFallo::kNinguno},
};

// The packing records, read once from the shipped database.
const DatosEmpaque& Empaque(int codigo) {
  static std::map<int, DatosEmpaque> leidos;
  auto it = leidos.find(codigo);
  if (it == leidos.end()) {
    std::string error;
    const auto caso = prueba::CargarCasoReferencia(VELUMBRA_BASE_ENTREGADA, error, codigo);
    if (!caso) throw std::runtime_error("packing " + std::to_string(codigo) + ": " + error);
    it = leidos.emplace(codigo, caso->empaque).first;
  }
  return it->second;
}

struct Ensayo {
  double valor;
  CausaFallo causa;
  std::vector<std::string> avisos;
};

// The row's entry in a column of diameter D, as a design's trial calls it, on a context that
// looks for the networks' weights where the program ships them.
Ensayo EnsayoEn(const FilaCausa& f, double D) {
  ContextoPrueba p;
  p.contexto.CarpetaRedes = std::filesystem::path(VELUMBRA_BASE_ENTREGADA).parent_path() / "redes";
  ExtremoDiseno extremo;
  extremo.P = 1.01325;
  extremo.rhoG = kRhoAire;
  extremo.muG = kMuAire;
  extremo.rhoL = kRhoAgua;
  extremo.muL = kMuAgua;
  extremo.sigmaL = kSigmaAgua;
  extremo.QG = f.flujos.WG / kRhoAire;
  extremo.QL = f.flujos.WL / kRhoAgua;
  extremo.ref = ObtenerPropiedadesReferencia(p.contexto, f.TL, kTemperatura);
  p.contexto.mensajes.LimpiarCorrida();
  const double A = kPiGeometria / 4 * D * D;
  const PuntoOperacion punto = PuntoDeOperacion(extremo, Empaque(f.empaque), A, D, kSinRetencion);
  CausaFallo causa = CausaFallo::kNinguna;
  EntornoCorrelacion entorno = EntornoDe(p.contexto);
  entorno.causaFallo = &causa;
  const double v = f.resultado == Resultado::kCaidaPresion
                       ? CalcularCaidaPresion(entorno, punto, f.entrada)
                       : CalcularInundacion(entorno, punto, f.entrada, kRetBillet);
  std::vector<std::string> avisos = p.Mensajes();
  for (const std::string& caja : p.Cajas()) avisos.push_back("box: " + caja);
  return {v, causa, avisos};
}

TEST(CausasFallo, CadaCorrelacionDiceSuCausaYSuLado) {
  for (const FilaCausa& f : kFilas) {
    SCOPED_TRACE(f.porque);
    const Ensayo e = EnsayoEn(f, f.D);
    SCOPED_TRACE("notices: " + ::testing::PrintToString(e.avisos));
    EXPECT_LE(e.valor, 0);
    EXPECT_EQ(e.causa, f.causa);
    EXPECT_EQ(LadoDeFallo(e.causa), f.lado);
    if (f.lado == LadoFallo::kNinguno) continue;
    // A column on the side the cause shows gives a value.
    EXPECT_EQ(f.Dvalor > f.D, f.lado == LadoFallo::kAreaPequena) << "D " << f.Dvalor;
    const Ensayo alli = EnsayoEn(f, f.Dvalor);
    EXPECT_GT(alli.valor, 0) << "D " << f.Dvalor << ": " << ::testing::PrintToString(alli.avisos);
  }
}

}  // namespace
}  // namespace velumbra
