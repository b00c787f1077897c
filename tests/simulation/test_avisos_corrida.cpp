#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/configuracion.h"
#include "hydraulics/calcular_caida_presion.h"
#include "hydraulics/contexto_prueba.h"
#include "hydraulics/fila_caida_presion.h"
#include "model/avisos_correlacion.h"
#include "model/avisos_rotulados.h"
#include "model/texto_numero.h"
#include "simulation/caso_referencia.h"
#include "simulation/simulacion.h"

// What a run tells the user when a correlation posts a notice: which result it concerns and
// which entry, or which search, posted it; never that a result failed while the results page
// shows it; each box once.

namespace velumbra {
namespace {

// The results and the searches a notice can be named by, with the result each concerns (none
// for a design search, whose failure shows no result).
struct Nombre {
  const char* rotulo;
  double ModeloCaso::*resultado;
};
constexpr Nombre kNombres[] = {
    {kResultadoCaidaPresion, &ModeloCaso::ResCaidaPresion},
    {kResultadoInundacion, &ModeloCaso::ResVelInundacion},
    {kResultadoRetencion, &ModeloCaso::ResRetencion},
    {kResultadoCarga, &ModeloCaso::ResVelCarga},
    {kResultadoMojado, &ModeloCaso::ResVelHumedecimiento},
    {kResultadoCapacidad, &ModeloCaso::ResCapMaxima},
    {kDisenoCaidaPresion, nullptr},
    {kDisenoInundacion, nullptr},
    {kDisenoCapacidad, nullptr},
};

// The name a notice begins with, "<result or search> (<entry>): ", with an entry; none.
const Nombre* Nombrado(const std::string& texto) {
  for (const Nombre& n : kNombres) {
    const std::string inicio = std::string(n.rotulo) + " (";
    if (texto.rfind(inicio, 0) != 0) continue;
    const auto fin = texto.find("): ", inicio.size());
    if (fin != std::string::npos && fin > inicio.size()) return &n;
  }
  return nullptr;
}

// A result the results page shows as a number.
bool Mostrado(const ModeloCaso& caso, double ModeloCaso::*r) { return caso.*r > 0; }

// Everything a run's list and boxes may not say, one line each: a notice off a chart or of a
// solver that did not converge without the result and the entry it concerns; a notice named
// twice (a search's trial named as the pressure drop's as well); "cannot be determined" of a
// result the page shows; a solver's failure named for a result the page shows; the same notice
// in two boxes.
std::vector<std::string> Faltas(const ModeloCaso& caso, const std::vector<std::string>& mensajes,
                                const std::vector<std::string>& cajas) {
  const struct {
    const char* frase;
    double ModeloCaso::*resultado;
  } indeterminados[] = {
      {"No se puede determinar la caída de presión", &ModeloCaso::ResCaidaPresion},
      {"No se puede determinar la velocidad de inundación", &ModeloCaso::ResVelInundacion},
      {"No se puede determinar la velocidad mínima de humedecimiento",
       &ModeloCaso::ResVelHumedecimiento},
      {"No se puede determinar la capacidad máxima de operación", &ModeloCaso::ResCapMaxima},
  };
  std::vector<std::string> faltas;
  auto revisar = [&](const std::string& texto, const char* donde) {
    const Nombre* nombre = Nombrado(texto);
    const bool convergencia = texto.find(kSinConvergencia) != std::string::npos;
    if (!nombre && (convergencia || texto.find("fuera del gráfico") != std::string::npos))
      faltas.push_back(std::string(donde) + " names no result: " + texto);
    if (nombre && Nombrado(texto.substr(texto.find("): ") + 3)))
      faltas.push_back(std::string(donde) + " named twice: " + texto);
    for (const auto& i : indeterminados)
      if (texto.find(i.frase) != std::string::npos && Mostrado(caso, i.resultado))
        faltas.push_back(std::string(donde) + " against a result shown: " + texto);
    if (nombre && nombre->resultado && convergencia && Mostrado(caso, nombre->resultado))
      faltas.push_back(std::string(donde) + " fails a result shown: " + texto);
  };
  for (const auto& m : mensajes) revisar(m, "list");
  std::set<std::string> avisos;
  for (const auto& c : cajas) {
    revisar(c, "box");
    const auto fin = c.find("): ");
    if (!avisos.insert(Nombrado(c) ? c.substr(fin + 3) : c).second)
      faltas.push_back("box shown twice: " + c);
  }
  return faltas;
}

std::string Texto(const std::vector<std::string>& textos) {
  std::ostringstream s;
  for (const auto& t : textos) s << "\n  " << t;
  return s.str();
}

// The five shipped packings that carry every first-run entry's constants.
constexpr int kPall25Metal = 38, kPall50Metal = 41, kPall25Plastico = 43, kPall50Ceramica = 35,
              kRaschig25Ceramica = 60;

// The first-run entry of each correlation list.
void PrimerInicio(EntradaCaso& in) {
  const Configuracion primerInicio;
  for (int k = 0; k < kNumListasCorrelacion; ++k)
    in.CmbCorrelacion[k] = primerInicio.CorrelacionDefecto[k + 1];
}

// The README's first case on 25 mm metal Pall rings, rated and sized by each criterion, with
// every pressure-drop entry and Strigle-Rukovena's capacity (the search that reads the chosen
// pressure drop); and the two rated points where a failed capacity search used to leave "No se
// puede determinar la caída de presión" and an off-chart notice of "the" chart beside a pressure
// drop the page showed: 50 mm metal Pall rings with 0.1933 kg/s of air and 4.033 of water (0.00151
// bar/m shown) and, on the 25 mm rings, Prahl's pressure drop (0.00296 bar/m shown). Whatever
// the capacity search finds there, what it lists of its own is said as its.
TEST(AvisosCorrida, CadaCaidaDePresionConLaCapacidadQueLaLee) {
  for (const prueba::ModoCorrida& m : prueba::kModosCorrida) {
    for (int dp = 0; dp < static_cast<int>(NombresCaidaPresion().size()); ++dp) {
      SCOPED_TRACE(std::string(m.nombre) + ", " + std::string(NombresCaidaPresion()[dp]));
      prueba::ContextoPrueba p;
      prueba::PrepararContexto(p.contexto, prueba::ReferenciaEntregada(), true);
      EntradaCaso in = prueba::EntradaPrimerCaso();
      in.ModoCalculo = m.modo;
      in.CriterioDiseno = m.criterio;
      in.TxtDis[kDisCriterio] = m.valor;
      in.CmbCorrelacion[kListaCaidaPresion] = static_cast<int16_t>(dp);
      in.CmbCorrelacion[kListaCapacidadMaxima] = 0;
      EjecutarSimulacion(p.contexto, in);
      const auto faltas = Faltas(p.contexto.caso, p.Mensajes(), p.Cajas());
      EXPECT_TRUE(faltas.empty()) << Texto(faltas) << "\nlist:" << Texto(p.Mensajes());
    }
  }

  struct Punto {
    const char* nombre;
    int codigo;
    const char *gas, *liquido;
    int caidaPresion;
  };
  for (const Punto& q : {Punto{"Pall 50 mm", kPall50Metal, "0.1933", "4.033", 0},
                         Punto{"Pall 25 mm, Prahl", kPall25Metal, "0.25", "2", 1}}) {
    SCOPED_TRACE(q.nombre);
    std::string error;
    const auto empaque = prueba::CargarCasoReferencia(VELUMBRA_BASE_ENTREGADA, error, q.codigo);
    ASSERT_TRUE(empaque) << error;
    prueba::ContextoPrueba p;
    prueba::PrepararContexto(p.contexto, *empaque, true);
    EntradaCaso in = prueba::EntradaPrimerCaso();
    for (int i = 0; i < kNumCorrientes; ++i)
      in.Dato(kDatoFlujo, i) = i == kGasFondo || i == kGasCima ? q.gas : q.liquido;
    in.CmbCorrelacion[kListaCaidaPresion] = static_cast<int16_t>(q.caidaPresion);
    in.CmbCorrelacion[kListaCapacidadMaxima] = 0;
    ASSERT_TRUE(EjecutarSimulacion(p.contexto, in).Completa());
    const ModeloCaso& caso = p.contexto.caso;
    ASSERT_GT(caso.ResCaidaPresion, 0);
    const auto faltas = Faltas(caso, p.Mensajes(), p.Cajas());
    EXPECT_TRUE(faltas.empty()) << Texto(faltas) << "\nlist:" << Texto(p.Mensajes());
    // The capacity search's own notices are the search's, with both its entries.
    const std::string busqueda =
        Rotulo(kResultadoCapacidad,
               EntradaCon("Strigle-Rukovena", NombresCaidaPresion()[q.caidaPresion])) +
        ": ";
    for (const auto& t : p.Mensajes()) {
      if (t.find(kAvisoFueraDelGrafico) != std::string::npos) {
        EXPECT_EQ(t.rfind(busqueda, 0), 0u) << t;
      }
    }
  }
}

// Ordinary ratings with the first-run entries on the five shipped packings that carry all their
// constants: air and water at 25 °C in a 0.5 m column, each liquid load the one that floods at a
// flow parameter Xf = (uL/uG)(ρL/ρG)^½ of 0.01 to 0.8 on Sherwood's line,
// log10 Y = −(cc + cb log10 Xf + ca (log10 Xf)²) with Y = (1/g)(ρG/ρL)(a/ε³)μL^0.2 uG² (uG in
// ft/s, a in 1/ft), and the gas at 40 to 85 % of that flooding velocity (operating flow
// parameters 0.012 to 2). Whatever each run says, it says of a named result and entry, and never
// against a result the page shows.
TEST(AvisosCorrida, RejillaDePuntosOrdinarios) {
  const double rhoG = 1.1839, rhoL = 997.05, muL = 8.9e-4;
  const double A = 0.25 * 3.141592654 * 0.5 * 0.5;
  const double ca = 0.2866, cb = 1.0997, cc = 1.6784;  // Sherwood et al
  int corridas = 0;
  for (int codigo :
       {kPall25Metal, kPall50Metal, kPall25Plastico, kPall50Ceramica, kRaschig25Ceramica}) {
    std::string error;
    const auto empaque = prueba::CargarCasoReferencia(VELUMBRA_BASE_ENTREGADA, error, codigo);
    ASSERT_TRUE(empaque) << error;
    const double a = empaque->empaque[kEmpArea].Numero().value();
    const double eps = empaque->empaque[kEmpPorosidad].Numero().value();
    const double Yf =
        (1 / 32.2) * (rhoG / rhoL) * (0.3048 * a / (eps * eps * eps)) * std::pow(1000 * muL, 0.2);
    for (double Xf : {0.01, 0.04, 0.15, 0.4, 0.8}) {
      const double lX = std::log10(Xf);
      const double uInundacion =
          std::sqrt(std::pow(10.0, -(cc + cb * lX + ca * lX * lX)) / Yf) * 0.3048;
      const double uL = Xf * uInundacion * std::sqrt(rhoG / rhoL);
      for (double f : {0.4, 0.6, 0.85}) {
        const double uG = f * uInundacion;
        std::ostringstream punto;
        punto << "packing " << codigo << ", Xf " << Xf << ", " << f * 100 << " % of flooding";
        SCOPED_TRACE(punto.str());
        prueba::ContextoPrueba p;
        prueba::PrepararContexto(p.contexto, *empaque, false);
        EntradaCaso in = prueba::EntradaReferencia(false);
        for (int i = 0; i < kNumCorrientes; ++i)
          in.Dato(kDatoFlujo, i) =
              TextoExacto((i == kGasFondo || i == kGasCima ? uG : uL) * A, '.');
        PrimerInicio(in);
        ASSERT_TRUE(EjecutarSimulacion(p.contexto, in).Completa());
        ++corridas;
        // The point is the one meant: Sherwood's flooding velocity at the rated column.
        EXPECT_NEAR(p.contexto.caso.ResVelInundacion, uInundacion, 2e-3 * uInundacion);
        const auto faltas = Faltas(p.contexto.caso, p.Mensajes(), p.Cajas());
        EXPECT_TRUE(faltas.empty()) << Texto(faltas) << "\nlist:" << Texto(p.Mensajes());
      }
    }
  }
  EXPECT_EQ(corridas, 75);
}

// Two columns far past flooding: 25 mm ceramic Berl saddles with 10 kg/s of water, and 50 mm
// metal Pall rings with 15 kg/s of n-heptane under 0.25 kg/s of methane at 2 bar, in the 0.5 m
// column with the first-run entries. At these liquid loads the operating line passes above
// Sherwood's flooding line at every gas velocity (the quadratic in log10 uG of the line has
// no root, worked here from the run's own properties): the flooding velocity is "Error", and
// its one box, listed as well, says so by name and cause instead of a bare "Imposible lograr
// convergencia".
TEST(AvisosCorrida, ColumnaInundadaDicePorQue) {
  struct Caso {
    const char* nombre;
    int codigo;
    std::vector<int32_t> ids;  // the liquid's, then the gas's
    const char *gas, *liquido, *presion;
  };
  const Caso casos[] = {
      {"Berl 25 mm, 10 kg/s of water",
       98,
       {prueba::kIdAgua, prueba::kIdAire},
       "0.25",
       "10",
       "1.01325"},
      {"Pall 50 mm, methane and n-heptane", kPall50Metal, {21, 15}, "0.25", "15", "2"},
  };
  const std::string aviso = TextoRotulado(Rotulo(kResultadoInundacion, "Sherwood et al"),
                                          AvisoNoConvergencia(kCausaLiquidoSobreLinea));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::string error;
    const auto empaque =
        prueba::CargarCasoReferencia(VELUMBRA_BASE_ENTREGADA, error, c.codigo, c.ids);
    ASSERT_TRUE(empaque) << error;
    prueba::ContextoPrueba p;
    prueba::PrepararContexto(p.contexto, *empaque, true);
    EntradaCaso in = prueba::EntradaPrimerCaso();
    for (int i = 0; i < kNumCorrientes; ++i) {
      in.Dato(kDatoFlujo, i) = i == kGasFondo || i == kGasCima ? c.gas : c.liquido;
      in.Dato(kDatoPresion, i) = c.presion;
    }
    ASSERT_TRUE(EjecutarSimulacion(p.contexto, in).Completa());
    const ModeloCaso& caso = p.contexto.caso;
    EXPECT_EQ(caso.ResVelInundacion, -1);

    const int g = caso.CorrienteGas, l = g + 1;
    const double rhoG = caso.DensidadCorriente[g], rhoL = caso.DensidadCorriente[l];
    const double a = empaque->empaque[kEmpArea].Numero().value(),
                 eps = empaque->empaque[kEmpPorosidad].Numero().value();
    const double Yf = (1 / 32.2) * (rhoG / rhoL) * (0.3048 * a / (eps * eps * eps)) *
                      std::pow(1000 * caso.ViscosidadCorriente[l], 0.2);
    const double L = std::log10(caso.FlujoVolCorriente[l] / caso.AreaTransversal / 0.3048 *
                                std::sqrt(rhoL / rhoG));
    const double ca = 0.2866, cb = 1.0997, cc = 1.6784;
    const double B = 2 - 2 * ca * L - cb, C = std::log10(Yf) + ca * L * L + cb * L + cc;
    EXPECT_LT(B * B - 4 * ca * C, 0);

    const auto cajas = p.Cajas();
    EXPECT_EQ(std::count(cajas.begin(), cajas.end(), aviso), 1) << Texto(cajas);
    const auto m = p.Mensajes();
    EXPECT_EQ(std::count(m.begin(), m.end(), aviso), 1) << Texto(m);
    const auto faltas = Faltas(caso, m, cajas);
    EXPECT_TRUE(faltas.empty()) << Texto(faltas);
  }
}

// A packing without its sphericity fails every Piché entry alike: the pressure drop's notice
// shows in a box once, while the loading velocity's is listed beside it by its name, and the
// capacity search (whose first trial fails the same way) says it in the capacity's one line,
// with what to choose instead.
TEST(AvisosCorrida, UnaCajaPorAviso) {
  prueba::ContextoPrueba p;
  prueba::PrepararContexto(p.contexto, prueba::ReferenciaEntregada(), true);
  EntradaCaso in = prueba::EntradaPrimerCaso();
  in.CmbCorrelacion[kListaCaidaPresion] = 8;  // Piché-Larachi-Grandjea
  in.CmbCorrelacion[kListaCarga] = 2;         // Piché et al
  in.CmbCorrelacion[kListaCapacidadMaxima] = 0;
  ASSERT_TRUE(EjecutarSimulacion(p.contexto, in).Completa());
  const std::string esfericidad = AvisoFaltaEmpaque("Esfericidad desconocida");
  const std::string caida =
      TextoRotulado(Rotulo(kResultadoCaidaPresion, "Piché-Larachi-Grandjea"), esfericidad);
  EXPECT_EQ(p.Cajas(), std::vector<std::string>{caida});
  const auto m = p.Mensajes();
  for (const std::string& t :
       {caida, TextoRotulado(Rotulo(kResultadoCarga, "Piché et al"), esfericidad)})
    EXPECT_EQ(std::count(m.begin(), m.end(), t), 1) << t << Texto(m);
  const std::string capacidad =
      "No se puede determinar la capacidad máxima de operación (Strigle-Rukovena con "
      "Piché-Larachi-Grandjea): " +
      esfericidad + " ";
  EXPECT_EQ(std::count_if(m.begin(), m.end(),
                          [&](const std::string& t) {
                            return t.find("apacidad máxima de operación") != std::string::npos;
                          }),
            1)
      << Texto(m);
  EXPECT_EQ(std::count_if(m.begin(), m.end(),
                          [&](const std::string& t) { return t.starts_with(capacidad); }),
            1)
      << Texto(m);
  EXPECT_TRUE(Faltas(p.contexto.caso, m, p.Cajas()).empty());
}

}  // namespace
}  // namespace velumbra
