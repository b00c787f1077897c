#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "hydraulics/calcular_caida_presion.h"
#include "hydraulics/calcular_inundacion.h"
#include "hydraulics/contexto_prueba.h"
#include "hydraulics/entradas_hidraulicas.h"
#include "hydraulics/fila_caida_presion.h"
#include "hydraulics/mojado_minimo.h"
#include "model/ascii.h"
#include "model/avisos.h"
#include "model/avisos_correlacion.h"
#include "properties/alcance_tension.h"
#include "properties/tension_superficial.h"
#include "reports/celdas_hoja.h"
#include "reports/paginas_reporte.h"
#include "reports/reglas_valor.h"
#include "simulation/caso_referencia.h"
#include "simulation/contextos_empaque.h"
#include "simulation/disenos_corrida.h"
#include "simulation/lectura_caso.h"
#include "simulation/propiedades_componentes.h"
#include "simulation/simulacion.h"

// What a run leaves and says when its input is bad or a correlation fails on the way: the
// status line tells every failure, no number of the case is infinite, and a stopped run keeps
// what its reading stage set.

namespace velumbra {
namespace {

const prueba::CasoReferencia& Referencia() { return prueba::ReferenciaEntregada(); }

class EstadoCorrida : public ::testing::Test {
 protected:
  void SetUp() override {
    prueba::PrepararContexto(p.contexto, Referencia(), false);
    in = prueba::EntradaReferencia(false);
  }
  ResultadoSimulacion Ejecutar() { return EjecutarSimulacion(p.contexto, in); }
  bool Listado(const std::string& texto) const {
    const auto m = p.Mensajes();
    return std::find(m.begin(), m.end(), texto) != m.end();
  }
  // Every number the run leaves in the case is finite.
  void EsperarFinitos() const {
    const ModeloCaso& c = caso;
    for (const PorCorriente* a :
         {&c.FlujoMasicoCorriente, &c.FlujoMolarCorriente, &c.FlujoVolCorriente,
          &c.VelocidadCorriente, &c.PresionCorriente, &c.TemperaturaCorriente, &c.DensidadCorriente,
          &c.PesoMolecCorriente, &c.ViscosidadCorriente, &c.TensionCorriente})
      for (double v : *a) EXPECT_TRUE(std::isfinite(v)) << v;
    for (double v : {c.DiametroColumna, c.DiametroCalculo, c.AreaTransversal, c.VolumenEmpaque,
                     c.AlturaEmpaque, c.ResCaidaPresion, c.ResVelInundacion, c.ResVelCarga,
                     c.ResCapMaxima, c.ResRetencion, c.ResVelHumedecimiento})
      EXPECT_TRUE(std::isfinite(v)) << v;
  }
  prueba::ContextoPrueba p;
  ModeloCaso& caso = p.contexto.caso;
  EntradaCaso in;
};

// The reference case as it stands has nothing to report.
TEST_F(EstadoCorrida, SinFallosResultadosDisponibles) {
  const auto r = Ejecutar();
  ASSERT_TRUE(r.Completa());
  EXPECT_FALSE(r.conErrores);
  EXPECT_TRUE(p.SinAvisos()) << ::testing::PrintToString(p.Mensajes());
  EXPECT_EQ(TextoEstado(r, p.contexto.mensajes), "Resultados disponibles ");
}

// Failures that only a box reported used to leave "Resultados disponibles ": the network
// correlations on this packing, which has no sphericity ("Esfericidad desconocida" in a box,
// the result −1), and a flooding iteration that does not converge (here Lobo-Sawistowski
// with the iteration limit at one step: "Imposible lograr convergencia" in a box). The run
// now ends "Resultados con errores " and lists the box's text.
TEST_F(EstadoCorrida, UnFalloMostradoEnCajaSeListaYCambiaElEstado) {
  struct Caso {
    const char* nombre;
    int lista, entrada;
    int32_t maxIteraciones;
    std::string caja;
    const double ModeloCaso::*resultado;
  };
  const Caso casos[] = {
      {"loading entry 2", kListaCarga, 2, 1000,
       prueba::FaltaDe(kResultadoCarga, "Piché et al", "Esfericidad desconocida"),
       &ModeloCaso::ResVelCarga},
      {"pressure-drop entry 8", kListaCaidaPresion, 8, 1000,
       prueba::FaltaDe(kResultadoCaidaPresion, "Piché-Larachi-Grandjea", "Esfericidad desconocida"),
       &ModeloCaso::ResCaidaPresion},
      {"flooding iteration", kListaInundacion, 4, 1,
       prueba::AvisoDe(kResultadoInundacion, "Lobo-Sawistowski", kAvisoNoConvergencia),
       &ModeloCaso::ResVelInundacion},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    SetUp();
    p.notificador.avisos.clear();
    p.contexto.configuracion.MaxIteraciones = c.maxIteraciones;
    in.CmbCorrelacion[c.lista] = c.entrada;
    const auto r = Ejecutar();
    ASSERT_TRUE(r.Completa());
    EXPECT_EQ(caso.*c.resultado, -1);
    ASSERT_FALSE(p.Cajas().empty());
    EXPECT_NE(std::find(p.Cajas().begin(), p.Cajas().end(), c.caja), p.Cajas().end());
    EXPECT_TRUE(r.conErrores);
    EXPECT_TRUE(Listado(c.caja)) << ::testing::PrintToString(p.Mensajes());
    EXPECT_EQ(TextoEstado(r, p.contexto.mensajes), "Resultados con errores ");
  }
}

// The decision is the run's: a result −1 alone (the message list emptied afterwards, as a
// later display could) still reads "con errores".
TEST_F(EstadoCorrida, ElEstadoDecideDesdeLaCorrida) {
  in.CmbCorrelacion[kListaCarga] = 2;
  const auto r = Ejecutar();
  p.contexto.mensajes = {};
  EXPECT_EQ(TextoEstado(r, p.contexto.mensajes), "Resultados con errores ");
  EXPECT_EQ(TextoEstado({EstadoSimulacion::kCompleta, false}, p.contexto.mensajes),
            "Resultados disponibles ");
}

// Values too large for a double, typed or derived, stop the run at its checks with a message
// naming the stream and the quantity (or, for the diameter, its own message); the case holds
// no infinity. Before: a diameter of 1e200 gave an infinite area and packed volume, a
// molecular weight of 1e-320 an infinite molar flow with "Resultados disponibles ", a flow of
// 1e308 a loading velocity of 5e100 m/s.
TEST_F(EstadoCorrida, DesbordesSeDetienenNombrandoCorrienteYCantidad) {
  struct Caso {
    const char* nombre;
    void (*cambiar)(EntradaCaso&, ContextoAplicacion&);
    std::string mensaje;
  };
  const Caso casos[] = {
      {"diameter 1e200",
       [](EntradaCaso& e, ContextoAplicacion&) { e.TxtDis[kDisDiametro] = "1e200"; },
       std::string(kTextoDiametroInvalido) + " 1E+200"},
      {"diameter 1e400",
       [](EntradaCaso& e, ContextoAplicacion&) { e.TxtDis[kDisDiametro] = "1e400"; },
       std::string(kTextoDiametroInvalido) + " 1e400"},
      {"molecular weight 1e-320, mass flow",
       [](EntradaCaso& e, ContextoAplicacion&) {
         e.cmbFB[kGasFondo] = kFlujoMasico;
         e.Dato(kDatoFlujo, kGasFondo) = "0.3";
         e.Dato(kDatoPesoMolecular, kGasFondo) = "1e-320";
       },
       TextoValorDesbordado("el flujo", kGasFondo)},
      {"gas flow 1e308: its velocity",
       [](EntradaCaso& e, ContextoAplicacion&) { e.Dato(kDatoFlujo, kGasCima) = "1e308"; },
       TextoValorDesbordado("la velocidad", kGasCima)},
      {"gas flow 1.7e308: its mass flow",
       [](EntradaCaso& e, ContextoAplicacion&) { e.Dato(kDatoFlujo, kGasCima) = "1.7e308"; },
       TextoValorDesbordado("el flujo", kGasCima)},
      {"gas flow 1e308 without density",
       [](EntradaCaso& e, ContextoAplicacion&) {
         e.Dato(kDatoFlujo, kGasFondo) = "1e308";
         e.Dato(kDatoDensidad, kGasFondo) = "";
       },
       TextoValorDesbordado("la velocidad", kGasFondo)},
      {"pressure 1e400",
       [](EntradaCaso& e, ContextoAplicacion&) { e.Dato(kDatoPresion, kLiquidoCima) = "1e400"; },
       TextoValorDesbordado("la presión", kLiquidoCima)},
      {"pressure 1e308 MPa",
       [](EntradaCaso& e, ContextoAplicacion& c) {
         c.unidades.UnidadActual[kCatPresion] = 8;  // MPa: × 10 into bar
         e.Dato(kDatoPresion, kLiquidoFondo) = "1e308";
       },
       TextoValorDesbordado("la presión", kLiquidoFondo)},
      {"viscosity 1e400",
       [](EntradaCaso& e, ContextoAplicacion&) {
         e.Dato(kDatoViscosidad, kLiquidoFondo) = "1e400";
       },
       TextoValorDesbordado("la viscosidad", kLiquidoFondo)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    SetUp();
    p.notificador.avisos.clear();
    c.cambiar(in, p.contexto);
    const auto r = Ejecutar();
    EXPECT_EQ(r.estado, EstadoSimulacion::kDatosInvalidos);
    EXPECT_TRUE(Listado(c.mensaje)) << ::testing::PrintToString(p.Mensajes());
    EXPECT_NE(TextoEstado(r, p.contexto.mensajes).find("Sin resultados"), std::string::npos);
    EsperarFinitos();
  }
}

// A packed height that does not fit a double, or whose packed volume does not, is named and
// not taken.
TEST_F(EstadoCorrida, AlturaDesbordadaSeNombra) {
  for (const auto& [diametro, altura] : {std::pair{"0.5", "1e400"}, std::pair{"1e150", "1e10"}}) {
    SCOPED_TRACE(altura);
    SetUp();
    in.TxtDis[kDisDiametro] = diametro;
    in.TxtDis[kDisAltura] = altura;
    const auto r = Ejecutar();
    EXPECT_TRUE(Listado(kTextoAlturaDesbordada)) << ::testing::PrintToString(p.Mensajes());
    EXPECT_EQ(TextoEstado(r, p.contexto.mensajes), "Resultados con errores ");
    EXPECT_EQ(caso.AlturaEmpaque, 0);
    EXPECT_EQ(caso.VolumenEmpaque, 0);
    EsperarFinitos();
  }
}

// A packed height the case keeps from its file though no box holds it, too large or too small for
// its cell on the results page: the run used to end "Resultados disponibles" beside an "Altura"
// of "Error" (1e39 m, the largest double, where "Volumen Total" is beyond the cell too) or "0"
// (1e-320 m). Each such cell now has a line naming it, its value and why, and the status says
// "con errores"; the height stays the file's. A height the page shows leaves nothing to say.
TEST_F(EstadoCorrida, AlturaQueLaPaginaNoMuestraSeNombra) {
  constexpr double kMayor = std::numeric_limits<double>::max();
  const std::string grande =
      " no cabe en su celda de la página \"Lecho Empacado\", que muestra números de hasta "
      "3.402823E+38";
  const std::string pequeno =
      " es demasiado pequeño para su celda de la página \"Lecho Empacado\", que lo mostraría "
      "como 0 o con menos cifras de las que da (muestra siete cifras desde 1.175494E-38)";
  struct Caso {
    double altura;
    std::string linea;    // the height's line; empty: none
    std::string volumen;  // how the packed volume's line ends; empty: none
  };
  const Caso casos[] = {
      {1e39, "Altura: 1E+39 m" + grande, ""},
      {kMayor, "Altura: 1.7976931348623157E+308 m" + grande, grande},
      {1e-320, "Altura: 1E-320 m" + pequeno, pequeno},
      {3, "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.altura);
    SetUp();
    in.retenidoDis[kDisAltura] = c.altura;
    const auto r = Ejecutar();
    ASSERT_TRUE(r.Completa());
    EXPECT_EQ(caso.AlturaEmpaque, c.altura);
    const auto m = p.Mensajes();
    std::vector<std::string> esperadas;
    if (!c.linea.empty()) esperadas.push_back(c.linea);
    std::vector<std::string> volumen;
    for (const auto& t : m)
      if (t.starts_with("Volumen Total: ")) volumen.push_back(t);
    EXPECT_EQ(volumen.size(), c.volumen.empty() ? 0u : 1u) << ::testing::PrintToString(m);
    if (!c.volumen.empty() && !volumen.empty()) {
      EXPECT_TRUE(volumen[0].ends_with(" m³" + c.volumen)) << volumen[0];
      esperadas.push_back(volumen[0]);
    }
    EXPECT_EQ(m, esperadas);
    EXPECT_EQ(TextoEstado(r, p.contexto.mensajes),
              esperadas.empty() ? "Resultados disponibles " : "Resultados con errores ");
  }
}

// A rating run that stops at a later check keeps the velocities its reading stage set from
// the diameter (u = Q/A); they used to stay 0.
TEST_F(EstadoCorrida, CorridaDetenidaConservaLasVelocidades) {
  struct Caso {
    const char* nombre;
    void (*cambiar)(EntradaCaso&);
  };
  const Caso casos[] = {
      {"inconsistent pressures", [](EntradaCaso& e) { e.Dato(kDatoPresion, kLiquidoFondo) = "2"; }},
      {"top liquid larger than bottom",
       [](EntradaCaso& e) { e.Dato(kDatoFlujo, kLiquidoCima) = "0.003"; }},
      {"estimation without a temperature",
       [](EntradaCaso& e) {
         e.chkEstimar[kLiquidoFondo] = true;
         e.Dato(kDatoTemperatura, kLiquidoFondo) = "";
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    SetUp();
    caso.ComponentesDeBase = true;
    c.cambiar(in);
    const auto r = Ejecutar();
    EXPECT_FALSE(r.Completa());
    const double A = 0.25 * 3.141592654 * 0.5 * 0.5;
    EXPECT_DOUBLE_EQ(caso.AreaTransversal, A);
    EXPECT_DOUBLE_EQ(caso.VelocidadCorriente[kGasFondo], 0.25 / A);
    EXPECT_DOUBLE_EQ(caso.VelocidadCorriente[kGasCima], 0.24 / A);
    EXPECT_DOUBLE_EQ(caso.VelocidadCorriente[kLiquidoFondo], 0.002 / A);
  }
}

// An approach of 1e-320 % used to size a column of infinite area (and NaN packed volume),
// by maximum capacity with Strigle-Rukovena and by approach to flooding alike (Takahashi's
// flooding velocity, which hardly changes with the area, lets the iteration converge there);
// one of 1.5e-307 % an area that fits a double and a diameter that does not. Such a design sizes
// none: the data ask for a column no number holds, and the run ends as with invalid data, with
// the line that names the diameter.
TEST_F(EstadoCorrida, AproximacionQueNoDaAreaFinitaNoDisena) {
  for (int criterio : {1, 2}) {
    for (const char* aproximacion : {"1e-320", "1.5e-307"}) {
      SCOPED_TRACE(std::to_string(criterio) + ", " + aproximacion + " %");
      SetUp();
      in.ModoCalculo = 1;
      in.CriterioDiseno = static_cast<int16_t>(criterio);
      in.TxtDis[kDisCriterio] = aproximacion;
      in.CmbCorrelacion[kListaCapacidadMaxima] = 0;
      // Strigle's capacity lies within its chart on these rings at the design end's flows.
      in.CmbCorrelacion[kListaCaidaPresion] = kDpStrigle;
      in.CmbCorrelacion[kListaInundacion] = kInTakahashi;
      const auto r = Ejecutar();
      EXPECT_EQ(r.estado, EstadoSimulacion::kDatosInvalidos)
          << ::testing::PrintToString(p.Mensajes());
      EXPECT_EQ(TextoEstado(r, p.contexto.mensajes), "Sin resultados: revise los datos ");
      EXPECT_TRUE(Listado(kTextoDiametroDesbordado)) << ::testing::PrintToString(p.Mensajes());
      EXPECT_EQ(caso.AreaTransversal, 0);
      EXPECT_EQ(caso.DiametroCalculo, 0);
      EsperarFinitos();
    }
  }
}

// Robbins' pressure drop grows exponentially with the liquid load at small areas. A design on
// the reference case used to end "converged" far on that side (1.7e8 bar/m at D = 0.114 m
// for a target of 0.02 bar/m, with D = 0.208 m giving only 0.01) once the backward
// difference's rising derivative had led it there. Each target a bed of these rings can carry
// is now met: the pressure drop computed at the designed diameter is the target within 2 % (the
// area's stop test, 1e-3, times the curve's logarithmic slope), whatever the scheme, up to just
// below ten times their flood pressure drop (0.119·56^0.7 = 1.99 in H2O/ft, 0.01625 bar/m),
// where the trials of the derivative at smaller areas give no pressure drop. A target above
// that bound sizes no column, and says why in the status and the list.
TEST_F(EstadoCorrida, DisenoPorRobbinsCumpleLaCaidaPedida) {
  for (int16_t tipo : {kProgresivas, kRegresivas, kCentradas}) {
    for (const char* objetivo : {"0.02", "0.1", "0.16", "0.17", "1", "10"}) {
      SCOPED_TRACE(std::string(objetivo) + " bar/m, scheme " + std::to_string(tipo));
      SetUp();
      p.contexto.configuracion.TipoDiferencia = tipo;
      in.ModoCalculo = 1;
      in.CriterioDiseno = 0;
      in.TxtDis[kDisCriterio] = objetivo;
      in.CmbCorrelacion[kListaCaidaPresion] = kDpRobbins;
      const auto r = Ejecutar();
      const double t = std::stod(objetivo);
      if (t > 0.1625) {
        EXPECT_EQ(r.estado, EstadoSimulacion::kCaidaMaximaInundada);
        EXPECT_EQ(TextoEstado(r, p.contexto.mensajes),
                  "Sin resultados: a la caída de presión indicada la columna se inunda ");
        const auto m = p.Mensajes();
        ASSERT_EQ(m.size(), 1u) << ::testing::PrintToString(m);
        EXPECT_EQ(m[0].rfind("Diseño por caída de presión (Robbins): La caída máxima de presión "
                             "indicada, " +
                                 std::string(objetivo) + " ",
                             0),
                  0u)
            << m[0];
        EXPECT_NE(m[0].find("1.99 inH2O(60°F)/ft (0.0163 "), std::string::npos) << m[0];
        EXPECT_EQ(caso.DiametroCalculo, 0);
        EXPECT_EQ(caso.ResCaidaPresion, 0);
        continue;
      }
      ASSERT_EQ(r.estado, EstadoSimulacion::kCompleta) << ::testing::PrintToString(p.Mensajes());
      EXPECT_NEAR(caso.ResCaidaPresion, t, 0.02 * t);
      // 0.25 m³/s of air: Robbins' atmospheric form (dry packing factor 53 1/ft) meets these
      // targets at 0.426 to 0.35 m (worked separately), the gas at 1.75 to 2.6 m/s, from
      // near flooding of 25 mm rings to past it.
      EXPECT_GT(caso.DiametroCalculo, 0.30);
      EXPECT_LT(caso.DiametroCalculo, 0.45);
      EsperarFinitos();
    }
  }
}

// The README's first case with the first-run correlations: Kister-Gill's capacity, 0.95 times
// Sherwood's flooding velocity of 1.84 m/s (the README's figures, three digits: 0.5 % holds
// them), and nothing listed: "Resultados disponibles". With Strigle-Rukovena picked, Eckert's
// chart reaches the flood pressure drop of these rings, 0.119·56^0.7 = 1.99 in H2O/ft, only above
// its highest curve (1.5): no capacity, and one notice that says so with the numbers, the
// pressure-drop entries that give a capacity below the flooding velocity the run shows (those
// the run finds by the same search, with the capacity each gives) and the other capacity entry.
// Prahl and Robbins reach the flood pressure drop too, but only above that flooding velocity
// (1.918 and 1.931 m/s): picked, they would end the run in the contradiction of a capacity
// above flooding, so they are not named.
TEST(PrimerCaso, CorrelacionesDelPrimerInicioSinAvisos) {
  prueba::ContextoPrueba p;
  prueba::PrepararContexto(p.contexto, Referencia(), true);
  ModeloCaso& caso = p.contexto.caso;
  EntradaCaso in = prueba::EntradaPrimerCaso();
  ASSERT_EQ(in.CmbCorrelacion[kListaCapacidadMaxima], 1);

  auto r = EjecutarSimulacion(p.contexto, in);
  ASSERT_TRUE(r.Completa());
  EXPECT_NEAR(caso.ResVelInundacion, 1.84, 0.005 * 1.84);
  EXPECT_NEAR(caso.ResCapMaxima, 0.95 * 1.84, 0.005 * 0.95 * 1.84);
  EXPECT_TRUE(p.Mensajes().empty()) << ::testing::PrintToString(p.Mensajes());
  EXPECT_TRUE(p.Cajas().empty());
  EXPECT_EQ(TextoEstado(r, p.contexto.mensajes), "Resultados disponibles ");

  in.CmbCorrelacion[kListaCapacidadMaxima] = 0;
  r = EjecutarSimulacion(p.contexto, in);
  ASSERT_TRUE(r.Completa());
  EXPECT_EQ(caso.ResCapMaxima, -1);
  EXPECT_NEAR(caso.ResVelInundacion, 1.84, 0.005 * 1.84);
  EXPECT_EQ(TextoEstado(r, p.contexto.mensajes), "Resultados con errores ");
  ASSERT_EQ(p.Mensajes().size(), 1u) << ::testing::PrintToString(p.Mensajes());
  const std::string rechazo = p.Mensajes()[0];  // the match reads into it
  std::smatch capacidades;
  ASSERT_TRUE(std::regex_match(
      rechazo, capacidades,
      std::regex("No se puede determinar la capacidad máxima de operación \\(Strigle-Rukovena con "
                 "Eckert\\): Eckert alcanza la caída de presión de inundación de este empaque, "
                 "1\\.99 inH2O\\(60°F\\)/ft \\(0\\.0163 Bar/m\\), sólo fuera de su "
                 "gráfico o de su intervalo de aplicación \\(su gráfico llega hasta 1\\.5 "
                 "inH2O\\(60°F\\)/ft\\)\\. Con este empaque dan una capacidad máxima por debajo "
                 "de la velocidad de inundación \\(1\\.84[0-9]* m/s\\): \"Strigle\" \\(([0-9.]+) "
                 "m/s\\) y \"Kister y Gill\" \\(([0-9.]+) m/s\\); o elija la capacidad máxima de "
                 "Kister-Gill \\(95 % de la velocidad de inundación\\)\\.")))
      << rechazo;
  // Each entry named gives, picked, the capacity the notice names, below the flooding velocity,
  // and nothing to list.
  for (const auto& [caida, texto] : {std::pair{kDpStrigle, capacidades[1].str()},
                                     std::pair{kDpKisterGill, capacidades[2].str()}}) {
    SCOPED_TRACE(caida);
    in.CmbCorrelacion[kListaCaidaPresion] = static_cast<int16_t>(caida);
    r = EjecutarSimulacion(p.contexto, in);
    EXPECT_NEAR(caso.ResCapMaxima, std::stod(texto), 1e-6 * caso.ResCapMaxima);
    EXPECT_LT(caso.ResCapMaxima, caso.ResVelInundacion);
    EXPECT_TRUE(p.Mensajes().empty()) << ::testing::PrintToString(p.Mensajes());
  }
}

// The README's first case designed with each pressure-drop entry that computes on its rings, by
// each criterion: the diameters the program gave before the pressure drops past flooding were
// bounded (regression, to 1e-6 m), where the searches end on the same steps. A design by the
// flooding or the capacity reads no pressure-drop entry for its diameter. Kister y Gill's first
// trial (2 m/s) now lies past ten times the flood pressure drop and gives none, and so does the
// slowest gas (below its chart): its search takes another path to the same root, 0.481641 m
// (the search with a tolerance of 1e-9), and stops 1e-5 from it, within the area's tolerance of
// 1e-3, where it stopped 1.9e-5 from it before (0.481622 m).
TEST(PrimerCaso, DisenosConCadaCaidaDePresion) {
  prueba::ContextoPrueba p;
  prueba::PrepararContexto(p.contexto, Referencia(), true);
  const ModeloCaso& caso = p.contexto.caso;
  struct Fila {
    int caida;
    double porCaida;  // m, designed for 0.004 bar/m
  };
  const Fila filas[] = {{kDpEckert, 0.474277},  {kDpPrahl, 0.476270},
                        {kDpStrigle, 0.478506}, {kDpKisterGill, 0.481631},
                        {kDpRobbins, 0.479391}, {kDpBilletSchultes, 0.448303}};
  for (const Fila& f : filas) {
    for (const auto& [criterio, valor, diametro] :
         {std::tuple<int16_t, const char*, double>{0, "0.004", f.porCaida},
          {1, "70", 0.470817},
          {2, "80", 0.458259}}) {
      SCOPED_TRACE(std::string(NombresCaidaPresion()[f.caida]) + ", criterion " +
                   std::to_string(criterio));
      EntradaCaso in = prueba::EntradaPrimerCaso();
      in.ModoCalculo = 1;
      in.CriterioDiseno = criterio;
      in.TxtDis[kDisCriterio] = valor;
      in.TxtDis[kDisDiametro].clear();
      in.CmbCorrelacion[kListaCaidaPresion] = static_cast<int16_t>(f.caida);
      const auto r = EjecutarSimulacion(p.contexto, in);
      ASSERT_TRUE(r.Completa()) << ::testing::PrintToString(p.Mensajes());
      // The searches stop within the area's tolerance of 1e-3 of the root, by another path than
      // the values' (a bracketed search): the diameter within 1e-3 of it.
      EXPECT_NEAR(caso.DiametroCalculo, diametro, 1e-3 * diametro);
    }
  }
}

// The README's first case with methanol from the shipped database in place of water. The
// default surface-tension method (Eötvös) gives its liquid streams 0.0384 N/m (the value the
// run has always given: regression, to 0.5 %), against 22.07 mN/m measured at 25 °C (Jasper
// (1972), J. Phys. Chem. Ref. Data 1, 841): the value stands, and the message list carries for
// each liquid stream the warning the estimation window gives for methanol, naming the stream
// and the method. The water case (above) has none.
TEST(PrimerCaso, MetanolEnLugarDelAguaAdvierteSuTensionSuperficial) {
  std::string error;
  const auto metanol =
      prueba::CargarCasoReferencia(VELUMBRA_BASE_ENTREGADA, error, prueba::kCodigoPall25Metal,
                                   {prueba::kIdMetanol, prueba::kIdAire});
  ASSERT_TRUE(metanol) << error;
  ASSERT_EQ(metanol->componentes[0][kCompNombre].Texto(), "Metanol");
  prueba::ContextoPrueba p;
  prueba::PrepararContexto(p.contexto, *metanol, true);
  const ModeloCaso& caso = p.contexto.caso;
  ASSERT_TRUE(EjecutarSimulacion(p.contexto, prueba::EntradaPrimerCaso()).Completa());
  const auto m = p.Mensajes();
  const std::string metodo(NombresTensionSuperficial()[kTensionEotvos]);
  for (int i : {kLiquidoFondo, kLiquidoCima}) {
    EXPECT_NEAR(caso.TensionCorriente[i], 0.0384, 0.005 * 0.0384) << i;
    EXPECT_GT(caso.TensionCorriente[i], 1.5 * 0.02207) << i;
    const auto aviso =
        TextoTensionFueraDeAlcance(i, metodo, TextoTensionLiquidoAsociado("Metanol"));
    EXPECT_EQ(std::count(m.begin(), m.end(), aviso), 1) << ::testing::PrintToString(m);
  }
  EXPECT_EQ(std::count_if(m.begin(), m.end(),
                          [](const std::string& t) {
                            return t.find(kTextoAlcanceTension) != std::string::npos;
                          }),
            2)
      << ::testing::PrintToString(m);
}

// The first case by Strigle-Rukovena's capacity, the gas velocity at which Eckert's chart
// reaches the flooding pressure drop 0.119·Fp^0.7 in H2O/ft in the rated column at its liquid
// load. Its chart ends at 1.5 in H2O/ft: on metal Pall rings 50 mm (Fp 27 1/ft, 1.19 in H2O/ft)
// the capacity is 2.657 m/s (the run's value, a regression to 0.1 %: below the 2.97 m/s of
// Sherwood's flooding, as a capacity must be) with nothing listed. Every packing whose flood
// pressure drop lies above the chart's top has no capacity and one notice that says why: metal
// Pall rings 25 mm (1.99 in H2O/ft), metal Raschig rings (3.86), ceramic Intalox saddles (2.82),
// ceramic Raschig rings (4.49) and ceramic Berl saddles (3.20), rated or designed by the
// capacity. The search's trials leave nothing of their own in the list: the off-chart notice
// appears only where the rated column's own pressure drop is off the chart (metal Raschig rings
// at 2.18 in H2O/ft, ceramic ones at 3.36). A design for 0.0315 bar/m on metal Raschig rings
// (3.86 in H2O/ft) sizes a column with that pressure drop read above the chart's top, with the
// off-chart notice. Where the refusal offers other pressure-drop entries it lists them as a
// sentence does: on ceramic Raschig rings with 1 kg/s of water, three of them.
TEST(PrimerCaso, CapacidadPorCaidaDePresionDeInundacion) {
  struct Fila {
    const char* nombre;
    int codigo;
    int16_t modo, criterio;
    const char* valor;
    double capacidad;  // −1: none; 0: a design without one
    EstadoSimulacion estado;
    bool sinCapacidad;             // the notice of a capacity off Eckert's chart
    bool fueraDelGrafico = false;  // the rated or designed column's own pressure drop
    const char* agua = "2";        // kg/s at both ends
    int16_t inundacion = 0;        // the flooding entry (−1: none)
    // The pressure-drop entries the refusal offers, as it lists them, their capacities left out.
    const char* sugeridas = nullptr;
  };
  const Fila filas[] = {
      {"Pall 50, evaluación", 41, 2, 0, "", 2.6572, EstadoSimulacion::kCompleta, false},
      {"Pall 25, evaluación", prueba::kCodigoPall25Metal, 2, 0, "", -1, EstadoSimulacion::kCompleta,
       true},
      {"Pall 25, diseño por capacidad", prueba::kCodigoPall25Metal, 1, 2, "80", 0,
       EstadoSimulacion::kSinCapacidad, true},
      {"Raschig, evaluación", prueba::kCodigoRaschig25Metal, 2, 0, "", -1,
       EstadoSimulacion::kCompleta, true, true},
      {"Intalox, evaluación", prueba::kCodigoIntalox25Ceramica, 2, 0, "", -1,
       EstadoSimulacion::kCompleta, true},
      {"Raschig, diseño por capacidad", prueba::kCodigoRaschig25Metal, 1, 2, "80", 0,
       EstadoSimulacion::kSinCapacidad, true},
      {"Raschig, diseño por caída de presión", prueba::kCodigoRaschig25Metal, 1, 0, "0.0315", 0,
       EstadoSimulacion::kCompleta, false, true},
      {"Raschig cerámica, evaluación", 60, 2, 0, "", -1, EstadoSimulacion::kCompleta, true, true},
      {"Berl cerámica, evaluación", prueba::kCodigoBerl25Ceramica, 2, 0, "", -1,
       EstadoSimulacion::kCompleta, true},
      {"Berl cerámica con 0.1 kg/s de agua", prueba::kCodigoBerl25Ceramica, 2, 0, "", -1,
       EstadoSimulacion::kCompleta, true, false, "0.1", -1},
      {"Raschig cerámica con 1 kg/s de agua", 60, 2, 0, "", -1, EstadoSimulacion::kCompleta, true,
       true, "1", 0, "\"Prahl\", \"Strigle\" y \"Kister y Gill\""},
  };
  for (const Fila& f : filas) {
    SCOPED_TRACE(f.nombre);
    std::string error;
    const auto empaque = prueba::CargarCasoReferencia(VELUMBRA_BASE_ENTREGADA, error, f.codigo);
    ASSERT_TRUE(empaque) << error;
    prueba::ContextoPrueba p;
    prueba::PrepararContexto(p.contexto, *empaque, true);
    const ModeloCaso& caso = p.contexto.caso;
    EntradaCaso in = prueba::EntradaPrimerCaso();
    in.CmbCorrelacion[kListaCapacidadMaxima] = 0;
    in.ModoCalculo = f.modo;
    in.CriterioDiseno = f.criterio;
    in.TxtDis[kDisCriterio] = f.valor;
    for (int i : {kLiquidoFondo, kLiquidoCima}) in.Dato(kDatoFlujo, i) = f.agua;
    in.CmbCorrelacion[kListaInundacion] = f.inundacion;

    const auto r = EjecutarSimulacion(p.contexto, in);
    EXPECT_EQ(r.estado, f.estado);
    const auto m = p.Mensajes();
    // The rated or designed column's pressure drop, named as the one the page shows (a design
    // that converged lists what its final area gives under that name too).
    const std::string fueraDelGrafico =
        prueba::AvisoDe(kResultadoCaidaPresion, "Eckert", kAvisoFueraDelGrafico);
    EXPECT_EQ(std::count(m.begin(), m.end(), fueraDelGrafico), f.fueraDelGrafico ? 1 : 0)
        << ::testing::PrintToString(m);
    const auto sinCapacidad = std::count_if(m.begin(), m.end(), [](const std::string& t) {
      return t.starts_with(
          "No se puede determinar la capacidad máxima de operación (Strigle-Rukovena con Eckert): "
          "Eckert alcanza la caída de presión de inundación de este empaque, ");
    });
    EXPECT_EQ(sinCapacidad, f.sinCapacidad ? 1 : 0) << ::testing::PrintToString(m);
    if (f.sugeridas) {
      const auto negativa = std::find_if(m.begin(), m.end(), [](const std::string& t) {
        return t.starts_with("No se puede determinar la capacidad máxima de operación");
      });
      ASSERT_NE(negativa, m.end()) << ::testing::PrintToString(m);
      const std::string sinVelocidades =
          std::regex_replace(*negativa, std::regex(" \\([0-9.]+ m/s\\)"), "");
      EXPECT_NE(sinVelocidades.find("por debajo de la velocidad de inundación: " +
                                    std::string(f.sugeridas) + "; o elija"),
                std::string::npos)
          << *negativa;
    }
    if (f.capacidad > 0) {
      EXPECT_NEAR(caso.ResCapMaxima, f.capacidad, 1e-3 * f.capacidad);
      EXPECT_LT(caso.ResCapMaxima, caso.ResVelInundacion);
      EXPECT_TRUE(m.empty()) << ::testing::PrintToString(m);
    } else if (f.modo == 2) {
      EXPECT_EQ(caso.ResCapMaxima, -1);
      EXPECT_TRUE(r.conErrores);
      // The rated column stays.
      EXPECT_DOUBLE_EQ(caso.DiametroCalculo, 0.5);
    } else if (f.estado == EstadoSimulacion::kSinCapacidad) {
      // The status says why, not that the design did not converge.
      EXPECT_EQ(TextoEstado(r, p.contexto.mensajes),
                "Sin resultados: no se puede determinar la capacidad máxima de operación ");
      EXPECT_EQ(caso.AreaTransversal, 0);
    } else {
      EXPECT_NEAR(caso.ResCaidaPresion, 0.0315, 0.01 * 0.0315);
    }
    // No iteration ran to its limit on the way (the loading correlation's box for a packing
    // without its constant is not the search's).
    for (const auto& caja : p.Cajas())
      EXPECT_EQ(caja.find("Imposible lograr convergencia"), std::string::npos) << caja;
  }
}

// The README's first case rated and sized by each criterion: Sherwood's flooding velocity at
// the column the run ends with is the point where the operating line meets the chart's line,
// log10 Y = −(cc + cb log10 X + ca (log10 X)²) with X = Xn/x and Y = Yf x² (x in ft/s), a
// quadratic in log10 x solved here in closed form (its larger root: the smaller one lies far
// past the chart, at X above 30). Sized for 80 % of the maximum capacity the column is about
// 0.33 m, where the Newton start, equal mass fluxes, lies ten times above that root and its
// steps never settle: the run used to show "Error" for the flooding velocity. The solvers
// stop on a relative change of 1e-3: twice that holds the result.
TEST(PrimerCaso, InundacionDeSherwoodEnCadaColumna) {
  const DatosEmpaque& empaque = Referencia().empaque;
  const double a = empaque[kEmpArea].Numero().value(),
               eps = empaque[kEmpPorosidad].Numero().value();
  for (const prueba::ModoCorrida& m : prueba::kModosCorrida) {
    SCOPED_TRACE(m.nombre);
    prueba::ContextoPrueba p;
    prueba::PrepararContexto(p.contexto, Referencia(), true);
    const ModeloCaso& caso = p.contexto.caso;
    EntradaCaso in = prueba::EntradaPrimerCaso();
    ASSERT_EQ(in.CmbCorrelacion[kListaInundacion], 0);
    in.ModoCalculo = m.modo;
    in.CriterioDiseno = m.criterio;
    if (m.modo == 1) in.TxtDis[kDisCriterio] = m.valor;
    ASSERT_TRUE(EjecutarSimulacion(p.contexto, in).Completa());

    const int g = caso.CorrienteGas, l = g + 1;
    const double rhoG = caso.DensidadCorriente[g], rhoL = caso.DensidadCorriente[l],
                 muL = caso.ViscosidadCorriente[l];
    const double uL = caso.FlujoVolCorriente[l] / caso.AreaTransversal;
    const double ca = 0.2866, cb = 1.0997, cc = 1.6784;
    const double Yf =
        (1 / 32.2) * (rhoG / rhoL) * (0.3048 * a / (eps * eps * eps)) * std::pow(1000 * muL, 0.2);
    const double L = std::log10(uL / 0.3048 * std::sqrt(rhoL / rhoG));
    // log10 Yf + 2t + ca (L − t)² + cb (L − t) + cc = 0, t = log10 x.
    const double A = ca, B = 2 - 2 * ca * L - cb, C = std::log10(Yf) + ca * L * L + cb * L + cc;
    const double t = (-B + std::sqrt(B * B - 4 * A * C)) / (2 * A);
    const double esperado = std::pow(10.0, t) * 0.3048;
    EXPECT_NEAR(caso.ResVelInundacion, esperado, 2e-3 * esperado) << "D = " << caso.DiametroCalculo;
    for (const auto& texto : p.Cajas()) ADD_FAILURE() << texto;
    for (const auto& texto : p.Mensajes())
      EXPECT_EQ(texto.find("Imposible lograr convergencia"), std::string::npos) << texto;
  }
}

// The README's first case rated with each difference scheme at 1, 2 and 10 steps. With backward
// or central differences and one or two steps the derivative takes the residual at x − 2h ≤ 0
// (h = x/NumeroPasos), where no holdup has a value: Billet's holdup iteration fails, and its
// failure names the setting, its value and scheme, and what to choose instead, with the
// failure's own words before it. Forward differences at 1 and 2 steps (points at 2x and 3x) and
// every scheme at 10 steps converge: nothing is listed.
TEST(PrimerCaso, PasosQueLlevanLaDerivadaACeroLoDicen) {
  struct Fila {
    int16_t tipo, pasos;
    const char* esquema;  // nullptr: no line
  };
  const Fila filas[] = {{kRegresivas, 1, "Regresivas"}, {kRegresivas, 2, "Regresivas"},
                        {kCentradas, 1, "Centradas"},   {kCentradas, 2, "Centradas"},
                        {kProgresivas, 1, nullptr},     {kProgresivas, 2, nullptr},
                        {kProgresivas, 10, nullptr},    {kRegresivas, 10, nullptr},
                        {kCentradas, 10, nullptr}};
  for (const Fila& f : filas) {
    SCOPED_TRACE(testing::Message() << "scheme " << f.tipo << ", " << f.pasos << " steps");
    prueba::ContextoPrueba p;
    prueba::PrepararContexto(p.contexto, Referencia(), true);
    p.contexto.configuracion.TipoDiferencia = f.tipo;
    p.contexto.configuracion.NumeroPasos = f.pasos;
    const auto r = EjecutarSimulacion(p.contexto, prueba::EntradaPrimerCaso());
    ASSERT_TRUE(r.Completa());
    const auto m = p.Mensajes();
    const auto nombran = std::count_if(m.begin(), m.end(), [](const std::string& t) {
      return t.find("\"Número de Pasos\"") != std::string::npos;
    });
    if (!f.esquema) {
      EXPECT_EQ(nombran, 0) << ::testing::PrintToString(m);
      EXPECT_EQ(TextoEstado(r, p.contexto.mensajes), "Resultados disponibles ")
          << ::testing::PrintToString(m);
      continue;
    }
    EXPECT_EQ(TextoEstado(r, p.contexto.mensajes), "Resultados con errores ");
    const std::string linea = "Retención de líquido (Billet): " + std::string(kAvisoNoConvergencia) +
                              "\rCon \"Número de Pasos\" " + std::to_string(f.pasos) +
                              " y diferencias \"" + f.esquema +
                              "\", la derivada numérica toma puntos en cero o por debajo (x − 2h "
                              "≤ 0): elija 3 pasos o más, o diferencias \"Progresivas\"";
    EXPECT_EQ(std::count(m.begin(), m.end(), linea), 1) << ::testing::PrintToString(m);
    // Every failure listed that an iteration's differences caused names them; nothing says
    // the iteration failed without its cause.
    for (const std::string& t : m)
      EXPECT_EQ(t.find("Imposible lograr convergencia") != std::string::npos,
                t.find("\"Número de Pasos\"") != std::string::npos)
          << t;
  }
}

// The README's first case designed for 0.004 bar/m by Eckert's pressure drop with backward
// differences and two steps: the search loses its Newton step and its bracket alone sizes the
// column, so the design lists nothing of the setting (the holdup at that column does, as in a
// rating). With a limit of 5 updates it does not converge, and its line names the setting.
TEST(PrimerCaso, DisenoSinPasoDeNewtonLoDiceDondeNoConverge) {
  const std::string ajuste =
      "Con \"Número de Pasos\" 2 y diferencias \"Regresivas\", la derivada numérica toma puntos "
      "en cero o por debajo (x − 2h ≤ 0): elija 3 pasos o más, o diferencias \"Progresivas\"";
  for (int32_t limite : {1000, 5}) {
    SCOPED_TRACE(limite);
    prueba::ContextoPrueba p;
    prueba::PrepararContexto(p.contexto, Referencia(), true);
    p.contexto.configuracion.TipoDiferencia = kRegresivas;
    p.contexto.configuracion.NumeroPasos = 2;
    p.contexto.configuracion.MaxIteraciones = limite;
    EntradaCaso in = prueba::EntradaPrimerCaso();
    in.ModoCalculo = 1;
    in.CriterioDiseno = 0;
    in.TxtDis[kDisCriterio] = "0.004";
    const auto r = EjecutarSimulacion(p.contexto, in);
    const auto m = p.Mensajes();
    const auto delDiseno = std::count_if(m.begin(), m.end(), [](const std::string& t) {
      return t.rfind("Diseño por caída de presión", 0) == 0;
    });
    if (limite == 1000) {
      ASSERT_TRUE(r.Completa()) << ::testing::PrintToString(m);
      EXPECT_EQ(delDiseno, 0) << ::testing::PrintToString(m);
      continue;
    }
    EXPECT_EQ(r.estado, EstadoSimulacion::kDisenoFallido);
    const std::string linea = "Diseño por caída de presión (Eckert): " +
                              std::string(kTextoDisenoSinConvergencia) + ". " + ajuste;
    EXPECT_EQ(std::count(m.begin(), m.end(), linea), 1) << ::testing::PrintToString(m);
  }
}

// The README's first case with each flooding entry that gives no flooding velocity there, and
// the results that need one: every requested result that failed reads "Error" in the report's
// cells (as on the drawn pages, by the same rule), never the "-" of a result not asked for, and
// each failure is listed by name with its cause, not as a bare "Error en el procedimiento de
// cálculo.". Elgin-Weiss has no flooding correlation; the Kister-Gill capacity, 95 % of the
// flooding velocity, then has none either; Strigle-Rukovena's with Prahl's pressure drop does
// not need it (1.92 m/s, the run's value to 0.5 %).
TEST(PrimerCaso, ResultadosPedidosQueFallanDicenError) {
  struct Fila {
    const char* nombre;
    int capacidad;
    const char* celdaCapacidad;  // nullptr: a number
  };
  const Fila filas[] = {{"Strigle-Rukovena", 0, nullptr}, {"Kister-Gill", 1, "Error"}};
  for (const Fila& f : filas) {
    SCOPED_TRACE(f.nombre);
    prueba::ContextoPrueba p;
    prueba::PrepararContexto(p.contexto, Referencia(), true);
    const ModeloCaso& caso = p.contexto.caso;
    EntradaCaso in = prueba::EntradaPrimerCaso();
    in.CmbCorrelacion[kListaInundacion] = kInElginWeiss;
    in.CmbCorrelacion[kListaCapacidadMaxima] = f.capacidad;
    in.CmbCorrelacion[kListaCaidaPresion] = kDpPrahl;
    const auto r = EjecutarSimulacion(p.contexto, in);
    ASSERT_TRUE(r.Completa()) << ::testing::PrintToString(p.Mensajes());
    EXPECT_EQ(TextoEstado(r, p.contexto.mensajes), "Resultados con errores ");
    EXPECT_EQ(caso.ResVelInundacion, -1);
    EXPECT_EQ(caso.ResVelHumedecimiento, -1);
    const auto m = p.Mensajes();
    for (const std::string& t :
         {prueba::AvisoDe(kResultadoInundacion, "Elgin-Weiss", kAvisoElginWeiss),
          prueba::AvisoDe(kResultadoMojado, "Schmidt", kAvisoMojadoSinInundacion)})
      EXPECT_EQ(std::count(m.begin(), m.end(), t), 1) << ::testing::PrintToString(m);
    EXPECT_EQ(std::count(m.begin(), m.end(), kErrorProcedimiento), 0)
        << ::testing::PrintToString(m);

    std::map<std::string, ValorReporte> celdas;
    const EntradaCeldasHoja entrada{caso,
                                    p.contexto.unidades,
                                    p.contexto.catalogo,
                                    p.contexto.configuracion.CorrelacionDefecto,
                                    std::nullopt,
                                    '.',
                                    caso.DescFecha};
    for (const auto& c : CeldasReporteHoja(entrada))
      celdas.emplace(DireccionCelda(c.fila, c.columna), c.valor);
    const auto error = ValorReporte::Texto("Error");
    EXPECT_EQ(celdas.at("E46"), error);  // flooding velocity
    EXPECT_EQ(celdas.at("E49"), error);  // minimum wetting velocity
    EXPECT_EQ(celdas.at("E42"), error);  // the regime cannot be told
    if (f.celdaCapacidad) {
      EXPECT_EQ(celdas.at("E48"), ValorReporte::Texto(f.celdaCapacidad));
    } else {
      ASSERT_TRUE(celdas.at("E48").EsNumero());
      EXPECT_NEAR(celdas.at("E48").Numero(), 1.92, 0.005 * 1.92);
    }
  }
}

// The README's first case on the two shipped packings with only a dry packing factor (Perry's
// Chemical Engineers' Handbook, 7th ed., table 14-13: Fpd 899 1/ft for ceramic Berl saddles
// 6 mm, 187 for ceramic Intalox saddles 13 mm), rated with Strigle-Rukovena's capacity: its
// flood pressure drop is 0.119·Fpd^0.7, 13.9 and 4.63 in H2O/ft, the one Robbins' pressure drop
// is bounded by. Robbins' line took it from the dry factor while the capacity's line said the
// packing factor was unknown; now no line calls the factor unknown where another takes the dry
// one, every line quoting that flood pressure drop says where it comes from, and where the
// capacity has no value its line says why under its name. A pressure-drop entry that reads the
// wet factor alone (Eckert) says so under the capacity, and no line takes the dry factor.
TEST(PrimerCaso, CapacidadConElFactorSecoDelEmpaque) {
  struct Fila {
    int codigo;
    double Fpd;  // 1/ft
    const char* diametro;
    int caida;
    bool capacidad;  // a capacity; else its line says why
    bool seco;       // a line takes the dry factor
  };
  const Fila filas[] = {
      {96, 899, "1", kDpRobbins, true, false},  {96, 899, "0.5", kDpRobbins, false, true},
      {102, 187, "1", kDpRobbins, false, true}, {102, 187, "0.5", kDpRobbins, false, true},
      {96, 899, "1", kDpEckert, false, false},  {102, 187, "0.5", kDpEckert, false, false}};
  prueba::ContextosPorEmpaque contextos(true);
  auto contiene = [](const std::string& t, const char* s) { return t.find(s) != t.npos; };
  for (const Fila& f : filas) {
    SCOPED_TRACE(std::to_string(f.codigo) + " at D " + f.diametro + " m, entry " +
                 std::to_string(f.caida));
    prueba::ContextoPrueba& p = contextos.Contexto(f.codigo);
    const ModeloCaso& caso = p.contexto.caso;
    EntradaCaso in = prueba::EntradaPrimerCaso();
    in.TxtDis[kDisDiametro] = f.diametro;
    in.CmbCorrelacion[kListaCapacidadMaxima] = 0;
    in.CmbCorrelacion[kListaCaidaPresion] = static_cast<int16_t>(f.caida);
    ASSERT_TRUE(EjecutarSimulacion(p.contexto, in).Completa());
    // Three digits, as the lines quote it.
    EXPECT_NEAR(caso.ResCaidaInundacion, 0.119 * std::pow(f.Fpd, 0.7),
                5e-3 * caso.ResCaidaInundacion);
    const auto m = p.Mensajes();
    const bool seco = std::any_of(m.begin(), m.end(), [&](const std::string& t) {
      return contiene(t, "factor de empaque seco");
    });
    for (const auto& t : m) {
      std::string minusculas = t;
      for (char& c : minusculas) c = MinusculaAscii(c);
      if (seco) {
        EXPECT_FALSE(contiene(minusculas, "factor de empaque desconocido")) << t;
      }
      if (contiene(t, "caída de presión de inundación de este empaque, ")) {
        EXPECT_TRUE(contiene(t, ", tomada de su factor de empaque seco a falta del húmedo")) << t;
      }
    }
    EXPECT_EQ(seco, f.seco) << ::testing::PrintToString(m);
    if (f.capacidad) {
      EXPECT_GT(caso.ResCapMaxima, 0);
      continue;
    }
    EXPECT_EQ(caso.ResCapMaxima, -1);
    EXPECT_EQ(std::count_if(m.begin(), m.end(),
                            [](const std::string& t) {
                              return t.starts_with(
                                  "No se puede determinar la capacidad máxima de operación "
                                  "(Strigle-Rukovena con ");
                            }),
              1)
        << ::testing::PrintToString(m);
  }
}

// The README's first case on ceramic Berl saddles 6 mm at D 1, 1.5 and 2.5 m and ceramic Intalox
// saddles 13 mm at D 0.7 and 1 m: these packings lack the Billet-Schultes loading constant, so
// the loading velocity fails (its box says so) while the gas lies below the flooding velocity
// (59 % of it on the Berl saddles at 1 m). The regime then reads "Error", and it used to have no
// line: one now says that preloading cannot be told from loading without the loading velocity,
// quoting the gas and flooding velocities as the page shows them and the constant that is
// missing. On the 25 mm metal Pall rings, which carry the constant, the regime has a value and
// no line.
TEST(PrimerCaso, RegimenSinVelocidadDeCargaDiceQueFalta) {
  struct Fila {
    int codigo;
    const char* diametro;
    bool error;
  };
  const Fila filas[] = {{96, "1", true},   {96, "1.5", true},
                        {96, "2.5", true}, {102, "0.7", true},
                        {102, "1", true},  {prueba::kCodigoPall25Metal, "1", false}};
  prueba::ContextosPorEmpaque contextos(true);
  for (const Fila& f : filas) {
    SCOPED_TRACE(std::to_string(f.codigo) + " at D " + f.diametro + " m");
    prueba::ContextoPrueba& p = contextos.Contexto(f.codigo);
    const ModeloCaso& caso = p.contexto.caso;
    EntradaCaso in = prueba::EntradaPrimerCaso();
    in.TxtDis[kDisDiametro] = f.diametro;
    const auto r = EjecutarSimulacion(p.contexto, in);
    ASSERT_TRUE(r.Completa());
    const double u = caso.VelocidadCorriente[caso.CorrienteGas];
    ASSERT_GT(caso.ResVelInundacion, 0);
    ASSERT_LE(u, caso.ResVelInundacion);
    const auto m = p.Mensajes();
    std::vector<std::string> regimen;
    for (const auto& t : m)
      if (t.starts_with("Régimen de Flujo: ")) regimen.push_back(t);
    if (!f.error) {
      EXPECT_NE(RegimenFlujo(caso), "Error");
      EXPECT_TRUE(regimen.empty()) << ::testing::PrintToString(regimen);
      continue;
    }
    EXPECT_EQ(caso.ResVelCarga, -1);
    EXPECT_EQ(RegimenFlujo(caso), "Error");
    EXPECT_EQ(TextoEstado(r, p.contexto.mensajes), "Resultados con errores ");
    // The velocities as page 3 shows them.
    const auto filasPagina = FilasTextoPagina(PaginaReporte(3, caso, p.contexto.unidades, '.'));
    auto celda = [&](const std::string& fila) {
      for (const auto& l : filasPagina)
        if (l.starts_with(fila + ", ")) return l.substr(l.rfind(", ") + 2);
      ADD_FAILURE() << fila;
      return std::string();
    };
    const std::string gas = TextoImpreso(
        ReglaNumero(p.contexto.unidades, Conversion::DeCategoria(kCatVelocidad), u), '.');
    ASSERT_EQ(regimen.size(), 1u) << ::testing::PrintToString(m);
    EXPECT_EQ(regimen[0], "Régimen de Flujo: la velocidad del gas, " + gas +
                              " m/s, no pasa de la de inundación, " +
                              celda("Velocidad de Inundación") +
                              " m/s, pero sin la velocidad de carga no se distingue la precarga "
                              "de la carga; la velocidad de carga (Billet-Schultes) no se pudo "
                              "determinar: Constante de Billet-Schultes para evaluar la condición "
                              "de carga desconocida");
  }
}

// The README's first case sized for 80 % of Strigle-Rukovena's capacity with Strigle's pressure
// drop: the capacity at the design end's flows is 1.565 m/s, the column 0.463 m with its gas at
// 1.252 m/s, below Sherwood's 1.70 m/s there (the run's figures: 0.5 % holds them), and nothing
// is listed. With Eckert's pressure drop, whose chart ends below these rings' flood pressure
// drop, nothing is sized, the status says the capacity has no value, and the list says why,
// naming the pressure-drop entries that size a column whose capacity lies below its flooding
// velocity: each, picked, designs one with nothing listed.
TEST(PrimerCaso, DisenoPorCapacidad) {
  prueba::ContextoPrueba p;
  prueba::PrepararContexto(p.contexto, Referencia(), true);
  const ModeloCaso& caso = p.contexto.caso;
  EntradaCaso in = prueba::EntradaPrimerCaso();
  in.ModoCalculo = 1;
  in.CriterioDiseno = 2;
  in.TxtDis[kDisCriterio] = "80";
  in.CmbCorrelacion[kListaCapacidadMaxima] = 0;
  in.CmbCorrelacion[kListaCaidaPresion] = kDpStrigle;
  auto r = EjecutarSimulacion(p.contexto, in);
  ASSERT_TRUE(r.Completa()) << ::testing::PrintToString(p.Mensajes());
  EXPECT_EQ(TextoEstado(r, p.contexto.mensajes), "Resultados disponibles ");
  EXPECT_NEAR(caso.ResCapMaxima, 1.565, 0.005 * 1.565);
  EXPECT_NEAR(caso.DiametroCalculo, 0.463, 0.005 * 0.463);
  EXPECT_NEAR(caso.VelocidadCorriente[caso.CorrienteGas], 0.8 * caso.ResCapMaxima,
              1e-6 * caso.ResCapMaxima);
  EXPECT_NEAR(caso.ResVelInundacion, 1.70, 0.005 * 1.70);

  in.CmbCorrelacion[kListaCaidaPresion] = kDpEckert;
  r = EjecutarSimulacion(p.contexto, in);
  EXPECT_EQ(r.estado, EstadoSimulacion::kSinCapacidad);
  EXPECT_EQ(TextoEstado(r, p.contexto.mensajes),
            "Sin resultados: no se puede determinar la capacidad máxima de operación ");
  EXPECT_EQ(caso.AreaTransversal, 0);
  const auto m = p.Mensajes();
  ASSERT_EQ(m.size(), 1u) << ::testing::PrintToString(m);
  EXPECT_TRUE(m[0].starts_with(
      "No se puede determinar la capacidad máxima de operación (Strigle-Rukovena con Eckert)"))
      << m[0];
  const std::regex sugerida("\"([^\"]+)\" \\(([0-9.]+) m/s\\)");
  int sugeridas = 0;
  for (auto it = std::sregex_iterator(m[0].begin(), m[0].end(), sugerida);
       it != std::sregex_iterator(); ++it) {
    const std::string nombre = (*it)[1];
    SCOPED_TRACE(nombre);
    const auto pos = std::find(NombresCaidaPresion().begin(), NombresCaidaPresion().end(), nombre);
    ASSERT_NE(pos, NombresCaidaPresion().end());
    ++sugeridas;
    in.CmbCorrelacion[kListaCaidaPresion] =
        static_cast<int16_t>(pos - NombresCaidaPresion().begin());
    r = EjecutarSimulacion(p.contexto, in);
    ASSERT_TRUE(r.Completa()) << ::testing::PrintToString(p.Mensajes());
    EXPECT_NEAR(caso.ResCapMaxima, std::stod((*it)[2]), 1e-6 * caso.ResCapMaxima);
    EXPECT_LT(caso.ResCapMaxima, caso.ResVelInundacion);
    EXPECT_TRUE(p.Mensajes().empty()) << ::testing::PrintToString(p.Mensajes());
  }
  EXPECT_GT(sugeridas, 0);
}

}  // namespace
}  // namespace velumbra
