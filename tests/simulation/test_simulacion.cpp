#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <regex>

#include "hydraulics/calcular_caida_presion.h"
#include "hydraulics/contexto_prueba.h"
#include "hydraulics/entradas_hidraulicas.h"
#include "hydraulics/fila_caida_presion.h"
#include "hydraulics/fila_capacidad_maxima.h"
#include "local_c.h"
#include "simulation/caso_referencia.h"
#include "simulation/simulacion.h"
#include "simulation/textos_simulacion.h"

namespace velumbra {
namespace {

constexpr double kPi = 3.141592654;

// A run with correlations of the test's own: ΔP = c/A², a flooding velocity of 3 m/s, a
// holdup that follows the area; each call is recorded in order, and the points the holdup and
// the pressure drop are given.
struct Corrida : ::testing::Test {
  prueba::ContextoPrueba p;
  ModeloCaso& caso = p.contexto.caso;
  EntradaCaso in = prueba::EntradaReferencia(false);
  CorrelacionesHidraulicas hid;
  std::vector<std::string> llamadas;
  std::vector<PuntoOperacion> extremos, puntosCaida;
  double c = 0.01;  // bar/m · m⁴
  double uInundacion = 3.0;
  double uFila = 0;  // the flooding velocity of the row's other entries

  void SetUp() override {
    InicializarUnidades(p.contexto.unidades);
    InicializarFactores(p.contexto.unidades);
    caso.Empaque = prueba::EmpaqueEjemplo();  // Fp = 100 1/ft
    hid.Retencion = [&](const EntornoCorrelacion&, const PuntoOperacion& e, int) {
      llamadas.push_back("retencion");
      extremos.push_back(e);
      return 0.01 * e.A;
    };
    hid.CaidaPresion = [&](const EntornoCorrelacion&, const PuntoOperacion& e, int) {
      llamadas.push_back("caida");
      puntosCaida.push_back(e);
      return c / (e.A * e.A);
    };
    // Only the chosen flooding entry computes: the row's other entries give 0 (no entry), so a
    // capacity is weighed against no flooding row unless a test gives one (uFila).
    hid.Inundacion = [&](const EntornoCorrelacion&, const PuntoOperacion&, int i, int) {
      if (i != in.CmbCorrelacion[kListaInundacion]) return uFila;
      llamadas.push_back("inundacion");
      return uInundacion;
    };
    hid.Carga = [&](const EntornoCorrelacion&, const PuntoOperacion&, int) {
      llamadas.push_back("carga");
      return 2.0;
    };
    hid.MojadoMinimo = [&](const EntornoCorrelacion&, const PuntoOperacion&, double uFl, int) {
      llamadas.push_back("mojado");
      return uFl / 1000;
    };
  }
  ResultadoSimulacion Ejecutar() {
    llamadas.clear();
    return EjecutarSimulacion(p.contexto, in, hid);
  }
  bool Contiene(const std::string& texto) const {
    const auto m = p.Mensajes();
    return std::find(m.begin(), m.end(), texto) != m.end();
  }
  void ResultadosViejos() {
    caso.ResCaidaPresion = caso.ResVelInundacion = caso.ResVelCarga = caso.ResCapMaxima = 99;
    caso.ResRetencion = caso.ResVelHumedecimiento = caso.ResCaidaInundacion = 99;
  }
  bool SinResultados() const {
    return caso.ResCaidaPresion == 0 && caso.ResVelInundacion == 0 && caso.ResVelCarga == 0 &&
           caso.ResCapMaxima == 0 && caso.ResRetencion == 0 && caso.ResVelHumedecimiento == 0 &&
           caso.ResCaidaInundacion == 0;
  }
};

// Rating: the inputs in internal units, the rated geometry, the calls in order (holdup before
// the pressure drop), the results and the closing steps.
TEST_F(Corrida, Evaluacion) {
  const auto r = Ejecutar();
  ASSERT_TRUE(r.Completa()) << ::testing::PrintToString(p.Mensajes());
  EXPECT_EQ(llamadas,
            (std::vector<std::string>{"retencion", "caida", "inundacion", "carga", "mojado"}));
  const double A = kPi / 4 * 0.25;
  EXPECT_DOUBLE_EQ(caso.DiametroColumna, 0.5);
  EXPECT_DOUBLE_EQ(caso.DiametroCalculo, 0.5);
  EXPECT_DOUBLE_EQ(caso.AreaTransversal, A);
  EXPECT_DOUBLE_EQ(caso.ResCaidaPresion, c / (A * A));
  EXPECT_DOUBLE_EQ(caso.ResRetencion, 0.01 * A);
  EXPECT_DOUBLE_EQ(caso.ResVelInundacion, 3.0);
  EXPECT_DOUBLE_EQ(caso.ResVelCarga, 2.0);
  EXPECT_DOUBLE_EQ(caso.ResVelHumedecimiento, 0.003);
  EXPECT_DOUBLE_EQ(caso.ResCapMaxima, 0.95 * caso.ResVelInundacion);  // entry 1, exact
  EXPECT_DOUBLE_EQ(caso.AlturaEmpaque, 3.0);
  EXPECT_DOUBLE_EQ(caso.VolumenEmpaque, 3.0 * A);
  EXPECT_DOUBLE_EQ(caso.VelocidadCorriente[kGasFondo], 0.25 / A);
  EXPECT_DOUBLE_EQ(caso.FlujoMasicoCorriente[kGasFondo], 0.25 * 1.1839);
  EXPECT_DOUBLE_EQ(caso.FlujoMolarCorriente[kGasFondo], 0.25 * 1.1839 / 28.96);
  EXPECT_EQ(caso.CorrienteGas, kGasFondo);
  EXPECT_EQ(caso.CorrelacionCaso[1], prueba::kReferenciaCaidaPresion);
  // The design end and its reference properties reach the correlations.
  ASSERT_FALSE(extremos.empty());
  EXPECT_DOUBLE_EQ(extremos[0].QG, 0.25);
  EXPECT_DOUBLE_EQ(extremos[0].P, 1.01325);
  EXPECT_NEAR(extremos[0].ref.rhoW, 997.00, 0.01);  // saturated water, 25 °C
  EXPECT_NEAR(extremos[0].ref.rhoAire, DensidadAire(298.15), 1e-12);
  EXPECT_EQ(TextoEstado(r, p.contexto.mensajes), "Resultados disponibles ");
}

// The design end: equal gas flows choose the bottom; the larger top gas chooses the top; the
// design end's liquid must carry at least (equal flows accepted) the other end's liquid.
TEST_F(Corrida, ExtremoDeDiseno) {
  in.Dato(kDatoFlujo, kGasFondo) = "1";
  in.Dato(kDatoFlujo, kGasCima) = "1";
  EXPECT_TRUE(Ejecutar().Completa());
  EXPECT_EQ(caso.CorrienteGas, kGasFondo);

  in.Dato(kDatoFlujo, kGasCima) = "2";
  EXPECT_TRUE(Ejecutar().Completa());  // liquids equal: accepted
  EXPECT_EQ(caso.CorrienteGas, kGasCima);

  in.Dato(kDatoFlujo, kGasFondo) = "2";
  in.Dato(kDatoFlujo, kGasCima) = "1";
  in.Dato(kDatoFlujo, kLiquidoFondo) = "0.001";
  in.Dato(kDatoFlujo, kLiquidoCima) = "0.002";
  ResultadosViejos();
  EXPECT_EQ(Ejecutar().estado, EstadoSimulacion::kDetenida);
  EXPECT_EQ(p.Mensajes(), std::vector<std::string>{kTextoLiquidoExtremo});
  EXPECT_TRUE(SinResultados());
  EXPECT_TRUE(llamadas.empty());
}

// Design-end pressure: a liquid without pressure takes the gas's; two that differ stop the run
// with the box and the same text in the list.
TEST_F(Corrida, PresionDelExtremo) {
  in.Dato(kDatoPresion, kLiquidoFondo) = "";
  EXPECT_TRUE(Ejecutar().Completa());
  EXPECT_DOUBLE_EQ(extremos.back().P, 1.01325);

  in.Dato(kDatoPresion, kLiquidoFondo) = "2";
  EXPECT_EQ(Ejecutar().estado, EstadoSimulacion::kDetenida);
  ASSERT_EQ(p.Cajas().size(), 1u);
  EXPECT_EQ(p.Cajas()[0], kTextoPresionInconsistente);
  EXPECT_EQ(p.Titulos()[0], "Velumbra");
  EXPECT_TRUE(Contiene(kTextoPresionInconsistente));
}

// Missing design-end data stop the run with a message naming it; earlier results are gone.
TEST_F(Corrida, DatosFaltantesDelExtremo) {
  struct Caso {
    int dato, corriente;
    std::string mensaje;
  };
  const Caso casos[] = {
      {kDatoDensidad, kGasFondo, TextoFaltaDato("la densidad", kGasFondo)},
      {kDatoDensidad, kLiquidoFondo, TextoFaltaDato("la densidad", kLiquidoFondo)},
      {kDatoViscosidad, kGasFondo, TextoFaltaDato("la viscosidad", kGasFondo)},
      {kDatoViscosidad, kLiquidoFondo, TextoFaltaDato("la viscosidad", kLiquidoFondo)},
      {kDatoTension, kLiquidoFondo, TextoFaltaDato("la tensión superficial", kLiquidoFondo)},
      {kDatoPresion, kGasFondo, TextoFaltaDato("la presión", kGasFondo)},
  };
  for (const auto& c : casos) {
    EntradaCaso original = in;
    in.Dato(c.dato, c.corriente) = "0";
    if (c.dato == kDatoPresion) in.Dato(kDatoPresion, kLiquidoFondo) = "";
    ResultadosViejos();
    EXPECT_EQ(Ejecutar().estado, EstadoSimulacion::kDetenida) << c.mensaje;
    EXPECT_TRUE(Contiene(c.mensaje))
        << c.mensaje << " in " << ::testing::PrintToString(p.Mensajes());
    EXPECT_TRUE(SinResultados()) << c.mensaje;
    EXPECT_TRUE(llamadas.empty());
    in = original;
  }
  // No liquid flow at either end.
  in.Dato(kDatoFlujo, kLiquidoFondo) = "";
  in.Dato(kDatoFlujo, kLiquidoCima) = "";
  EXPECT_EQ(Ejecutar().estado, EstadoSimulacion::kDetenida);
  EXPECT_TRUE(Contiene(TextoFaltaDato("el flujo", kLiquidoFondo)));
}

// A flow typed on the mass or molar basis whose volumetric flow cannot be formed names what it
// lacks (the density, the molecular weight), never the flow itself; only a flow not typed is
// missing. Both gas streams alike, so neither end can stand in.
TEST_F(Corrida, FlujoEscritoSinDatosParaConvertirlo) {
  struct Caso {
    const char* nombre;
    int base;
    const char* flujo;
    int vaciar;  // the box emptied besides
    std::vector<std::string> listados, ausentes;
  };
  const std::string flujo = TextoFaltaDato("el flujo", kGasFondo);
  const std::string densidad = TextoFaltaDato("la densidad", kGasFondo);
  const std::string peso = TextoFaltaDato("el peso molecular", kGasFondo);
  const Caso casos[] = {
      {"mass flow, no density", kFlujoMasico, "0.3", kDatoDensidad, {densidad}, {flujo, peso}},
      {"molar flow, no molecular weight",
       kFlujoMolar,
       "0.01",
       kDatoPesoMolecular,
       {peso},
       {flujo, densidad}},
      {"molar flow, neither", kFlujoMolar, "0.01", -1, {peso, densidad}, {flujo}},
      {"no flow", kFlujoMasico, "", -1, {flujo}, {peso}},
  };
  const EntradaCaso base = in;
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    in = base;
    for (int g : {kGasFondo, kGasCima}) {
      in.cmbFB[g] = k.base;
      in.Dato(kDatoFlujo, g) = k.flujo;
      if (k.vaciar >= 0) in.Dato(k.vaciar, g).clear();
      if (k.vaciar < 0 && *k.flujo != '\0') {
        in.Dato(kDatoDensidad, g).clear();
        in.Dato(kDatoPesoMolecular, g).clear();
      }
    }
    EXPECT_EQ(Ejecutar().estado, EstadoSimulacion::kDetenida);
    for (const auto& m : k.listados) EXPECT_TRUE(Contiene(m)) << m;
    for (const auto& m : k.ausentes) EXPECT_FALSE(Contiene(m)) << m;
  }
}

// Negative flows, pressures, temperatures or mole fractions stop the run naming the stream.
TEST_F(Corrida, ValoresNegativos) {
  struct Caso {
    int dato, corriente;
    const char* texto;
    std::string mensaje;
  };
  const Caso casos[] = {
      {kDatoFlujo, kLiquidoCima, "-0.002", TextoValorNegativo("el flujo", kLiquidoCima)},
      {kDatoPresion, kGasCima, "-1", TextoValorNegativo("la presión", kGasCima)},
      {kDatoTemperatura, kLiquidoFondo, "-5", TextoValorNegativo("la temperatura", kLiquidoFondo)},
  };
  for (const auto& c : casos) {
    EntradaCaso original = in;
    in.Dato(c.dato, c.corriente) = c.texto;
    EXPECT_EQ(Ejecutar().estado, EstadoSimulacion::kDatosInvalidos) << c.mensaje;
    EXPECT_TRUE(Contiene(c.mensaje)) << c.mensaje;
    in = original;
  }
  // −300 °C is below absolute zero.
  p.contexto.unidades.UnidadActual[kCatTemperatura] = 3;
  for (int i = 0; i < kNumCorrientes; ++i) in.Dato(kDatoTemperatura, i) = "25";
  in.Dato(kDatoTemperatura, kGasFondo) = "-300";
  EXPECT_EQ(Ejecutar().estado, EstadoSimulacion::kDatosInvalidos);
  EXPECT_TRUE(Contiene(TextoValorNegativo("la temperatura", kGasFondo)));
  p.contexto.unidades.UnidadActual[kCatTemperatura] = 0;
  in.Dato(kDatoTemperatura, kGasFondo) = "298.15";

  caso.NumComponentes = 2;
  in.Composicion[kGasCima] = {-0.1, 1.1};
  EXPECT_EQ(Ejecutar().estado, EstadoSimulacion::kDatosInvalidos);
  EXPECT_TRUE(Contiene(TextoValorNegativo("una fracción molar", kGasCima)));
}

// Design inputs: mode 0, a criterion ≤ 0 and a diameter ≤ 0 stop the run with their box.
TEST_F(Corrida, DatosDeDiseno) {
  in.ModoCalculo = 0;
  EXPECT_EQ(Ejecutar().estado, EstadoSimulacion::kSinDatosDiseno);
  EXPECT_EQ(p.Cajas().back(), kTextoSinDatosDiseno);

  in.ModoCalculo = 2;
  in.TxtDis[kDisDiametro] = "0";
  EXPECT_EQ(Ejecutar().estado, EstadoSimulacion::kDatosInvalidos);
  EXPECT_EQ(p.Cajas().back(), "El diámetro indicado es invalido, verifique el valor entrado:  0");

  in.ModoCalculo = 1;
  in.CriterioDiseno = 1;
  in.TxtDis[kDisCriterio] = "-50";
  EXPECT_EQ(Ejecutar().estado, EstadoSimulacion::kDatosInvalidos);
  EXPECT_EQ(p.Cajas().back(),
            "El criterio de diseño especificado es invalido, verifique el valor entrado:-.5");
  EXPECT_TRUE(llamadas.empty());
}

// The boxes are read in the regional form they were written in: under a decimal comma every
// value reads as under the point. A filled box that is not a number in that form ("1.5" under
// a comma, a stray letter) stops the run naming stream and quantity, before anything is read;
// a box the mode does not read is not checked.
TEST_F(Corrida, SeparadorRegionalYTextosQueNoSonNumeros) {
  ASSERT_TRUE(Ejecutar().Completa()) << ::testing::PrintToString(p.Mensajes());
  const ModeloCaso conPunto = caso;
  EntradaCaso coma = in;
  coma.separador = ',';
  for (std::string* t : {coma.txtDatoCorr.data(), coma.TxtDis.data()})
    for (std::string* fin = t == coma.txtDatoCorr.data() ? t + coma.txtDatoCorr.size() : t + 3;
         t != fin; ++t)
      std::replace(t->begin(), t->end(), '.', ',');
  std::swap(in, coma);
  {
    // A Spanish desktop's C library takes the comma and stops at a point: the run's reading
    // must not depend on it.
    prueba::LocalC local(prueba::kLocalEspanol);
    ASSERT_TRUE(local.Activo()) << local.Falta();
    ASSERT_TRUE(Ejecutar().Completa()) << ::testing::PrintToString(p.Mensajes());
  }
  EXPECT_EQ(caso.PresionCorriente, conPunto.PresionCorriente);
  EXPECT_EQ(caso.TemperaturaCorriente, conPunto.TemperaturaCorriente);
  EXPECT_EQ(caso.DensidadCorriente, conPunto.DensidadCorriente);
  EXPECT_EQ(caso.FlujoMasicoCorriente, conPunto.FlujoMasicoCorriente);
  EXPECT_EQ(caso.DiametroCalculo, conPunto.DiametroCalculo);
  EXPECT_EQ(caso.ResCaidaPresion, conPunto.ResCaidaPresion);

  struct Caso {
    int dato, corriente;
    const char* texto;
    std::string mensaje;
  };
  const Caso casos[] = {
      {kDatoPresion, kGasFondo, "1.5", "La presión de la corriente Fondo 1 no es un número: 1.5"},
      {kDatoDensidad, kLiquidoCima, "998x",
       "La densidad de la corriente Cima 2 no es un número: 998x"},
      {kDatoFlujo, kGasCima, "e", "El flujo de la corriente Cima 1 no es un número: e"},
  };
  for (const Caso& c : casos) {
    EntradaCaso mala = in;
    mala.Dato(c.dato, c.corriente) = c.texto;
    std::swap(in, mala);
    ResultadosViejos();
    EXPECT_EQ(Ejecutar().estado, EstadoSimulacion::kDatosInvalidos) << c.texto;
    EXPECT_EQ(p.Cajas().back(), c.mensaje);
    EXPECT_TRUE(Contiene(c.mensaje));
    EXPECT_TRUE(llamadas.empty());
    EXPECT_TRUE(SinResultados());
    EXPECT_EQ(caso.PresionCorriente[kGasFondo], 0) << "nothing read";
    std::swap(in, mala);
  }
  // Rating reads the diameter, not the criterion box.
  in.TxtDis[kDisCriterio] = "junk";
  EXPECT_TRUE(Ejecutar().Completa());
  in.TxtDis[kDisDiametro] = "0.5";
  EXPECT_EQ(Ejecutar().estado, EstadoSimulacion::kDatosInvalidos);
  EXPECT_EQ(p.Cajas().back(), "El diámetro no es un número: 0.5");
}

// A pressure-drop limit of 1 bar/ft is stored in bar/m: 1 / 0.3048 (1 ft = 0.3048 m exactly,
// to the last digit of a double).
TEST_F(Corrida, LimiteEnUnidadesDelUsuario) {
  p.contexto.unidades.UnidadActual[kCatLongitud] = 1;  // feet
  in.TxtDis[kDisAltura] = "";
  in.ModoCalculo = 1;
  in.CriterioDiseno = 0;
  in.TxtDis[kDisCriterio] = "1";
  Ejecutar();
  EXPECT_EQ(caso.CaidaPresionMax, 1.0 / 0.3048);
}

// Flows on each basis; a flow that cannot be derived stays 0.
TEST_F(Corrida, BasesDeFlujo) {
  in.cmbFB[kGasCima] = kFlujoMolar;
  in.Dato(kDatoFlujo, kGasCima) = "0.01";
  in.Dato(kDatoDensidad, kGasCima) = "";
  in.cmbFB[kLiquidoCima] = kFlujoVolumetrico;
  in.Dato(kDatoPesoMolecular, kLiquidoCima) = "";
  in.cmbFB[kLiquidoFondo] = kFlujoMasico;
  in.Dato(kDatoFlujo, kLiquidoFondo) = "2";
  Ejecutar();
  EXPECT_DOUBLE_EQ(caso.FlujoMasicoCorriente[kGasCima], 0.01 * 28.96);
  EXPECT_EQ(caso.FlujoVolCorriente[kGasCima], 0);
  EXPECT_DOUBLE_EQ(caso.FlujoMasicoCorriente[kLiquidoCima], 0.002 * 997.05);
  EXPECT_EQ(caso.FlujoMolarCorriente[kLiquidoCima], 0);
  EXPECT_DOUBLE_EQ(caso.FlujoVolCorriente[kLiquidoFondo], 2 / 997.05);
  EXPECT_DOUBLE_EQ(caso.FlujoMolarCorriente[kLiquidoFondo], 2 / 18.015);
}

// With components from the database and estimation off, the composition average of the molar
// masses replaces the typed one.
TEST_F(Corrida, PesoMolecularDeLaComposicion) {
  FilaComponente agua, aire;
  agua[kCompPesoMolec] = 18.0;
  aire[kCompPesoMolec] = 29.0;
  caso.Componentes = {agua, aire};
  caso.NumComponentes = 2;
  caso.ComponentesDeBase = true;
  in.Composicion[kGasFondo] = {0.1, 0.9};
  Ejecutar();
  EXPECT_DOUBLE_EQ(caso.PesoMolecCorriente[kGasFondo], 0.1 * 18 + 0.9 * 29);
}

// Estimation asked for a liquid without pressure: its properties stay 0 with a message, and
// the design-end check names the missing density.
TEST_F(Corrida, EstimacionSinPresion) {
  caso.Componentes = {FilaComponente{}};
  caso.NumComponentes = 1;
  caso.ComponentesDeBase = true;
  in.chkEstimar[kLiquidoFondo] = true;
  in.Composicion[kLiquidoFondo] = {1.0};
  in.Dato(kDatoPresion, kLiquidoFondo) = "";
  EXPECT_EQ(Ejecutar().estado, EstadoSimulacion::kDetenida);
  EXPECT_TRUE(Contiene(TextoSinDatosEstimacion(kLiquidoFondo)));
  EXPECT_TRUE(Contiene(TextoFaltaDato("la densidad", kLiquidoFondo)));
  EXPECT_EQ(caso.DensidadCorriente[kLiquidoFondo], 0);
}

// Estimation asked for in a case without substances (the substance bank left empty): the run
// says so, naming each stream that asked, and stops before reading any property; nothing calls
// the typed flows missing. Without "Estimar" the same case runs on its typed properties, and a
// save still reads them.
TEST_F(Corrida, EstimarSinComponentes) {
  ASSERT_FALSE(caso.ComponentesDeBase);
  ASSERT_EQ(caso.NumComponentes, 0);
  const EntradaCaso tecleada = in;
  for (int i : {kGasFondo, kLiquidoFondo}) {
    in.chkEstimar[i] = true;
    for (int q : {kDatoDensidad, kDatoViscosidad, kDatoTension, kDatoPesoMolecular})
      in.Dato(q, i).clear();
  }
  ResultadosViejos();
  EXPECT_EQ(Ejecutar().estado, EstadoSimulacion::kDatosInvalidos);
  EXPECT_EQ(p.Mensajes(),
            (std::vector<std::string>{"No se ha seleccionado ningún componente de la base de datos",
                                      "Sin componentes no se pueden estimar las propiedades de la "
                                      "corriente Fondo 1",
                                      "Sin componentes no se pueden estimar las propiedades de la "
                                      "corriente Fondo 2"}));
  EXPECT_TRUE(SinResultados());
  EXPECT_TRUE(llamadas.empty());
  EXPECT_DOUBLE_EQ(CasoParaGuardar(p.contexto, in).FlujoVolCorriente[kGasCima], 0.24);

  in = tecleada;
  EXPECT_TRUE(Ejecutar().Completa()) << ::testing::PrintToString(p.Mensajes());
}

TEST_F(Corrida, ListasSinSeleccion) {
  in.CmbCorrelacion = {-1, -1, -1, -1, -1, -1};
  Ejecutar();
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(caso.CorrelacionCaso[r], -1);
}

// Without the liquid temperature the water message appears once, the correlations still run
// with water properties 0, and the air properties are computed.
TEST_F(Corrida, SinTemperaturaDelLiquido) {
  in.Dato(kDatoTemperatura, kLiquidoFondo) = "";
  EXPECT_TRUE(Ejecutar().Completa());
  EXPECT_EQ(p.Mensajes(), std::vector<std::string>{kTextoSinTemperaturaLiquido});
  EXPECT_EQ(extremos.back().ref.rhoW, 0);
  EXPECT_GT(extremos.back().ref.rhoAire, 0);
  EXPECT_EQ(TextoEstado({EstadoSimulacion::kCompleta}, p.contexto.mensajes),
            "Resultados con errores ");
}

// A liquid outside the range of the water routines (−1 there): the correlations get 0 for
// each water property, never the failure value, and the list names each one.
TEST_F(Corrida, AguaFueraDeIntervalo) {
  for (int i : {kLiquidoFondo, kLiquidoCima}) in.Dato(kDatoTemperatura, i) = "700";
  EXPECT_TRUE(Ejecutar().Completa());
  for (const auto& e : extremos) {
    EXPECT_EQ(e.ref.rhoW, 0);
    EXPECT_EQ(e.ref.muW, 0);
    EXPECT_EQ(e.ref.sigmaW, 0);
  }
  EXPECT_TRUE(Contiene(TextoSinPropiedadAgua("la densidad")));
  EXPECT_TRUE(Contiene(TextoSinPropiedadAgua("la viscosidad")));
  EXPECT_TRUE(Contiene(TextoSinPropiedadAgua("la tensión superficial")));
}

// Design by pressure drop: ΔP = c/A² reaches the target at A = (c/target)^0.5, and the holdup
// is computed before the final pressure drop.
TEST_F(Corrida, DisenoPorCaidaPresion) {
  in.ModoCalculo = 1;
  in.CriterioDiseno = 0;
  in.TxtDis[kDisCriterio] = "0.004";
  ASSERT_TRUE(Ejecutar().Completa());
  const double A = std::sqrt(c / 0.004);
  EXPECT_NEAR(caso.AreaTransversal, A, 1e-6 * A);
  EXPECT_NEAR(caso.ResCaidaPresion, 0.004, 1e-6);
  EXPECT_DOUBLE_EQ(caso.DiametroCalculo, std::sqrt(4 * caso.AreaTransversal / kPi));
  EXPECT_EQ(caso.DiametroColumna, 0);
  const std::vector<std::string> cola(llamadas.end() - 5, llamadas.end());
  EXPECT_EQ(cola,
            (std::vector<std::string>{"retencion", "caida", "inundacion", "carga", "mojado"}));
}

// With a pressure drop that reads the holdup (Stichlmair), every trial area gets the holdup
// at that area.
TEST_F(Corrida, DisenoConRetencionDeCadaArea) {
  in.ModoCalculo = 1;
  in.CriterioDiseno = 0;
  in.TxtDis[kDisCriterio] = "0.004";
  in.CmbCorrelacion[kListaCaidaPresion] = kDpStichlmair;
  int revisadas = 0;
  hid.CaidaPresion = [&](const EntornoCorrelacion&, const PuntoOperacion& e, int) {
    const double A = e.A;
    EXPECT_DOUBLE_EQ(e.retencion, 0.01 * A);
    ++revisadas;
    return c / (A * A);
  };
  ASSERT_TRUE(Ejecutar().Completa());
  EXPECT_GT(revisadas, 5);
}

// Design by approach to flooding: a flooding velocity of 3 m/s and 80 % give u = 2.4 m/s.
TEST_F(Corrida, DisenoPorInundacion) {
  in.ModoCalculo = 1;
  in.CriterioDiseno = 1;
  in.TxtDis[kDisCriterio] = "80";
  ASSERT_TRUE(Ejecutar().Completa());
  EXPECT_NEAR(caso.AreaTransversal, 0.25 / 2.4, 1e-12);
  EXPECT_DOUBLE_EQ(caso.ResVelInundacion, 3.0);
  EXPECT_NEAR(caso.VelocidadCorriente[kGasFondo], 2.4, 1e-12);
  EXPECT_DOUBLE_EQ(caso.AproximacionInundacion, 0.8);
}

// The notices a design's flooding trials post at areas the search left do not stand: on
// convergence the list keeps those of the trial at the designed area (0.104 m², after a first
// trial at 0.25 m²), which describe the flooding velocity shown and are named as its. A design
// that fails (no flooding velocity below 0.2 m², where 80 % of it lies, and no cause given) lists
// one line under the design's name, the nearest it came (41.67 % at 0.2 m², 1.25 m/s), and
// nothing of its trials: neither their lines nor their boxes.
TEST_F(Corrida, DisenoPorInundacionConAvisosDelAreaFinal) {
  in.ModoCalculo = 1;
  in.CriterioDiseno = 1;
  in.TxtDis[kDisCriterio] = "80";
  bool fallaAlReducir = false;
  hid.Inundacion = [&](const EntornoCorrelacion& e, const PuntoOperacion& punto, int, int) {
    e.mensajes.AgregarMensaje(punto.A > 0.2 ? "área de ensayo" : "área diseñada");
    if (fallaAlReducir && punto.A < 0.2) {
      e.notificador.Mostrar("caja del ensayo fallido", kTituloError);
      return -1.0;
    }
    return uInundacion;
  };
  ASSERT_TRUE(Ejecutar().Completa());
  EXPECT_EQ(p.Mensajes(), std::vector<std::string>{prueba::AvisoDe(
                              kResultadoInundacion, "Billet-Schultes", "área diseñada")});
  fallaAlReducir = true;
  const auto r = Ejecutar();
  EXPECT_EQ(r.estado, EstadoSimulacion::kDisenoFueraDeAlcance);
  EXPECT_EQ(TextoEstado(r, p.contexto.mensajes),
            "Sin resultados: la correlación de diseño no alcanza el criterio indicado ");
  EXPECT_EQ(p.Mensajes(), std::vector<std::string>{prueba::AvisoDe(
                              kDisenoInundacion, "Billet-Schultes",
                              TextoFraccionFueraDeAlcance("80", "41.66667", "1.25 m/s"))});
  EXPECT_TRUE(p.Cajas().empty());
}

// A box of a trial the search then left (the first, at 0.25 m²), in a design that converges, is
// never shown: the user meets only what the designed column gives. A box of the trial at the
// designed area is shown once and listed, with that trial's notices, named as the search's.
TEST_F(Corrida, DisenoMuestraSoloLasCajasDelAreaFinal) {
  in.ModoCalculo = 1;
  in.CriterioDiseno = 1;
  in.TxtDis[kDisCriterio] = "80";
  bool cajaFinal = false;
  hid.Inundacion = [&](const EntornoCorrelacion& e, const PuntoOperacion& punto, int, int) {
    if (punto.A > 0.2) {
      e.mensajes.AgregarMensaje("área de ensayo");
      e.notificador.Mostrar("caja de ensayo", kTituloAplicacion);
    } else {
      e.mensajes.AgregarMensaje("área diseñada");
      if (cajaFinal) e.notificador.Mostrar("caja del área diseñada", kTituloAplicacion);
    }
    return uInundacion;
  };
  auto r = Ejecutar();
  ASSERT_TRUE(r.Completa());
  EXPECT_FALSE(r.conErrores) << ::testing::PrintToString(p.Mensajes());
  EXPECT_NEAR(caso.AreaTransversal, 0.25 / 2.4, 1e-12);
  EXPECT_TRUE(p.Cajas().empty());
  EXPECT_EQ(p.Mensajes(), std::vector<std::string>{prueba::AvisoDe(
                              kResultadoInundacion, "Billet-Schultes", "área diseñada")});

  cajaFinal = true;
  r = Ejecutar();
  ASSERT_TRUE(r.Completa());
  EXPECT_TRUE(r.conErrores);
  auto deLaBusqueda = [](const char* aviso) {
    return prueba::AvisoDe(kDisenoInundacion, "Billet-Schultes", aviso);
  };
  EXPECT_EQ(p.Cajas(), std::vector<std::string>{deLaBusqueda("caja del área diseñada")});
  EXPECT_TRUE(Contiene(deLaBusqueda("caja del área diseñada")));
  EXPECT_TRUE(Contiene(deLaBusqueda("área diseñada")));
  EXPECT_FALSE(Contiene(deLaBusqueda("área de ensayo")));
}

// Maximum operating capacity, Kister-Gill: the flooding design with 0.95 × the approach, and
// ResCapMaxima = 0.95 × ResVelInundacion exactly.
TEST_F(Corrida, DisenoPorCapacidadKisterGill) {
  in.ModoCalculo = 1;
  in.CriterioDiseno = 2;
  in.TxtDis[kDisCriterio] = "80";
  ASSERT_TRUE(Ejecutar().Completa());
  EXPECT_DOUBLE_EQ(caso.ResCapMaxima, 0.95 * caso.ResVelInundacion);
  EXPECT_NEAR(caso.VelocidadCorriente[kGasFondo], 0.95 * 0.8 * 3.0, 1e-12);
}

// Maximum operating capacity, entry 0: the flooding pressure drop 0.119·Fp^0.7 in H2O/ft
// (Fp = 100 1/ft: 2.99 in H2O/ft) in bar/m gives the capacity velocity at which ΔP = c/A²
// reaches it; design sizes the column for the approach times that velocity.
TEST_F(Corrida, DisenoPorCapacidadStrigle) {
  in.ModoCalculo = 1;
  in.CriterioDiseno = 2;
  in.TxtDis[kDisCriterio] = "80";
  in.CmbCorrelacion[kListaCapacidadMaxima] = 0;
  ASSERT_TRUE(Ejecutar().Completa());
  const double inH2O = 0.119 * std::pow(100.0, 0.7);
  EXPECT_DOUBLE_EQ(caso.ResCaidaInundacion, inH2O);
  const double dpInundacion = inH2O * 0.0024884 / 0.3048;
  const double uMax = 0.25 / std::sqrt(c / dpInundacion);
  EXPECT_NEAR(caso.ResCapMaxima, uMax, 1e-6 * uMax);
  EXPECT_NEAR(caso.VelocidadCorriente[kGasFondo], 0.8 * uMax, 1e-6 * uMax);
}

// Rating never changes the rated geometry, also with the capacity of entry 0; a flooding
// velocity that failed (−1) or came out 0 gives no Kister-Gill capacity (−1, not −0.95, nor the
// 0 shown as "-" of a result not asked for), and a line under its name says why.
TEST_F(Corrida, EvaluacionConservaLaGeometria) {
  in.CmbCorrelacion[kListaCapacidadMaxima] = 0;
  ASSERT_TRUE(Ejecutar().Completa());
  const double A = kPi / 4 * 0.25;
  EXPECT_DOUBLE_EQ(caso.AreaTransversal, A);
  EXPECT_DOUBLE_EQ(caso.DiametroCalculo, 0.5);
  EXPECT_DOUBLE_EQ(caso.ResCaidaPresion, c / (A * A));
  EXPECT_GT(caso.ResCapMaxima, 0);

  in.CmbCorrelacion[kListaCapacidadMaxima] = 1;
  for (double u : {-1.0, 0.0}) {
    SCOPED_TRACE(u);
    uInundacion = u;
    const auto r = Ejecutar();
    ASSERT_TRUE(r.Completa());
    EXPECT_EQ(caso.ResCapMaxima, -1);
    EXPECT_TRUE(r.conErrores);
    EXPECT_TRUE(
        Contiene("Capacidad máxima de operación (Kister-Gill): No se puede determinar la "
                 "capacidad máxima de operación: es el 95 % de la velocidad de inundación, "
                 "que no se pudo determinar"))
        << ::testing::PrintToString(p.Mensajes());
  }
}

// Rating's capacity by the flood pressure drop tries gas loads in the rated column: every trial
// hands the pressure drop the rated diameter (0.5 m, which Billet-Schultes' wall factor reads)
// and the rated liquid velocity, whatever its own cross-section; with Stichlmair-Fair, which
// reads the holdup, the holdup gets the same point.
TEST_F(Corrida, CapacidadDeEvaluacionEnsayaLaColumnaEvaluada) {
  in.CmbCorrelacion[kListaCapacidadMaxima] = 0;
  for (int caida : {kDpBilletSchultes, kDpStichlmair}) {
    SCOPED_TRACE(caida);
    in.CmbCorrelacion[kListaCaidaPresion] = caida;
    extremos.clear();
    puntosCaida.clear();
    ASSERT_TRUE(Ejecutar().Completa());
    ASSERT_GT(caso.ResCapMaxima, 0);
    const double A = caso.AreaTransversal, uL = caso.FlujoVolCorriente[kLiquidoFondo] / A;
    int ensayos[2] = {0, 0};  // the holdup's and the pressure drop's points off the rated area
    for (int j = 0; j < 2; ++j)
      for (const PuntoOperacion& e : j ? puntosCaida : extremos) {
        ASSERT_TRUE(e.D == 0.5 && std::abs(e.uL - uL) <= 1e-12 * uL)
            << "A " << e.A << ": D " << e.D << ", uL " << e.uL << " (rated " << uL << ")";
        ensayos[j] += e.A != A;
      }
    EXPECT_GT(ensayos[1], 2);
    EXPECT_EQ(ensayos[0], caida == kDpStichlmair ? ensayos[1] : 0);
  }
}

// A packing without packing factor and entry 0: the message, ResCaidaInundacion = −1, no
// design (the status says the capacity has no value), and the run still ends with the packed
// height. A factor
// of 0 or less, whose flooding pressure drop no gas velocity reaches, counts as missing.
TEST_F(Corrida, CapacidadSinFactorDeEmpaque) {
  for (const Variante& factor : {Variante::Null(), Variante(0.0), Variante(-5.0)}) {
    SCOPED_TRACE(factor.Numero().value_or(-99));
    caso.Empaque[kEmpFactorHumedo] = factor;
    in.ModoCalculo = 1;
    in.CriterioDiseno = 2;
    in.TxtDis[kDisCriterio] = "80";
    in.CmbCorrelacion[kListaCapacidadMaxima] = 0;
    const auto d = Ejecutar();
    EXPECT_EQ(d.estado, EstadoSimulacion::kSinCapacidad);
    EXPECT_EQ(TextoEstado(d, p.contexto.mensajes),
              "Sin resultados: no se puede determinar la capacidad máxima de operación ");
    EXPECT_EQ(caso.ResCaidaInundacion, -1);
    EXPECT_TRUE(
        Contiene(prueba::FaltaDe(kResultadoCapacidad, "Strigle-Rukovena", kAvisoFactorCapacidad)));
    EXPECT_DOUBLE_EQ(caso.AlturaEmpaque, 3.0);
    // Rating: the capacity asked for and not computed is a failure (−1, "Error" on the
    // results page), never the 0 ("-") of a result not asked for.
    in.ModoCalculo = 2;
    const auto r = Ejecutar();
    ASSERT_TRUE(r.Completa());
    EXPECT_EQ(caso.ResCapMaxima, -1);
    EXPECT_TRUE(r.conErrores);
  }
}

// A maximum operating capacity above the flooding velocity of the same run: a notice that gives
// both velocities as the results page shows them (chosen unit, the user's separator), and both
// results as computed. Entry 0's capacity here: ΔP = c/A² reaches 0.119·100^0.7 in H2O/ft
// (0.0244035 bar/m) at 0.3905405 m/s = 1.281301 ft/s (exact arithmetic; the design iteration
// converges to 1e-6 of it). The flooding row here is the chosen entry alone: a capacity above
// 1.5 times its one value (0.2 m/s) is no capacity, with the reason.
TEST_F(Corrida, CapacidadSobreInundacion) {
  const double uMax = 0.3905405237643192;
  struct Caso {
    const char* nombre;
    int16_t modo;
    double uInundacion;
    bool piesYComa;                  // ft/s and a decimal comma
    const char* inundacionMostrada;  // nothing: no notice
  };
  const Caso casos[] = {
      {"rating, flooding below", 2, 0.3, false, "0.3 m/s"},
      {"rating, flooding just below", 2, 0.39, false, "0.39 m/s"},
      {"design, flooding below", 1, 0.3, false, "0.3 m/s"},
      {"rating, ft/s and comma", 2, 0.3, true, "0,984252 ft/s"},
      {"rating, flooding above", 2, 0.5, false, nullptr},
      {"rating, flooding failed", 2, -1, false, nullptr},
  };
  in.CmbCorrelacion[kListaCapacidadMaxima] = 0;
  in.CriterioDiseno = 2;
  in.TxtDis[kDisCriterio] = "80";
  const EntradaCaso base = in;
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    in = base;
    in.ModoCalculo = k.modo;
    uInundacion = k.uInundacion;
    p.contexto.unidades.UnidadActual[kCatVelocidad] = k.piesYComa ? 1 : 0;
    if (k.piesYComa) {
      in.separador = ',';
      for (std::string& t : in.txtDatoCorr) std::replace(t.begin(), t.end(), '.', ',');
      for (std::string& t : in.TxtDis) std::replace(t.begin(), t.end(), '.', ',');
    }
    ASSERT_TRUE(Ejecutar().Completa()) << ::testing::PrintToString(p.Mensajes());
    EXPECT_NEAR(caso.ResCapMaxima, uMax, 1e-6 * uMax);
    EXPECT_EQ(caso.ResVelInundacion, k.uInundacion);
    const std::regex aviso(
        "La capacidad máxima de operación \\(([0-9.,]+) (\\S+)\\) es mayor que la velocidad de "
        "inundación \\((.+)\\): las correlaciones elegidas para la capacidad máxima y para la "
        "inundación no concuerdan");
    std::vector<std::smatch> hallados;
    const auto mensajes = p.Mensajes();
    for (const auto& m : mensajes)
      if (std::smatch h; std::regex_match(m, h, aviso)) hallados.push_back(h);
    if (k.inundacionMostrada == nullptr) {
      EXPECT_TRUE(hallados.empty()) << ::testing::PrintToString(mensajes);
      continue;
    }
    ASSERT_EQ(hallados.size(), 1u) << ::testing::PrintToString(mensajes);
    std::string capacidad = hallados[0][1];
    std::replace(capacidad.begin(), capacidad.end(), ',', '.');
    const double factor = k.piesYComa ? 0.3048 : 1;
    EXPECT_NEAR(std::stod(capacidad), uMax / factor, 2e-6 * uMax / factor);
    EXPECT_EQ(hallados[0][1].str().find(k.piesYComa ? '.' : ','), std::string::npos);
    EXPECT_EQ(hallados[0][2], k.piesYComa ? "ft/s" : "m/s");
    EXPECT_EQ(hallados[0][3], k.inundacionMostrada);
  }
  // Past 1.5 times the one flooding value of the row: none, and the line says why.
  for (int16_t modo : {1, 2}) {
    SCOPED_TRACE(modo);
    in = base;
    in.ModoCalculo = modo;
    uInundacion = 0.2;
    const auto r = Ejecutar();
    EXPECT_EQ(r.estado, modo == 2 ? EstadoSimulacion::kCompleta : EstadoSimulacion::kSinCapacidad);
    if (modo == 2) {
      EXPECT_EQ(caso.ResCapMaxima, -1);
    }
    const auto m = p.Mensajes();
    EXPECT_TRUE(std::any_of(m.begin(), m.end(), [](const std::string& t) {
      return t.starts_with(
          "No se puede determinar la capacidad máxima de operación "
          "(Strigle-Rukovena con Billet-Schultes): Billet-Schultes alcanza la "
          "caída de presión de inundación de este empaque, 2.99 inH2O(60°F)/ft "
          "(0.0244 Bar/m), sólo a 0.3905405 m/s, más de una vez y media la "
          "mediana");
    })) << ::testing::PrintToString(m);
  }
}

// A capacity by the flood pressure drop more than 1.5 times the median flooding velocity of the
// flooding row (every entry of the row giving uFila here) is no capacity: −1, and the notice
// names the entries, the flood pressure drop, the velocity reached and the median. Within it the
// capacity stands. Entry 0's capacity: 0.3905405 m/s (CapacidadSobreInundacion).
TEST_F(Corrida, CapacidadSobreLaInundacionDeLaFila) {
  in.CmbCorrelacion[kListaCapacidadMaxima] = 0;
  in.ModoCalculo = 2;
  uInundacion = 0.3;
  struct Caso {
    double uFila;
    bool capacidad;
  };
  for (const Caso& k : {Caso{0.2, false}, Caso{0.3, true}, Caso{0.27, true}}) {
    SCOPED_TRACE(k.uFila);
    uFila = k.uFila;
    const auto r = Ejecutar();
    ASSERT_TRUE(r.Completa());
    const auto m = p.Mensajes();
    const auto refusal = std::find_if(m.begin(), m.end(), [](const std::string& t) {
      return t.find("No se puede determinar la capacidad máxima de operación (Strigle-Rukovena") ==
             0;
    });
    if (k.capacidad) {
      EXPECT_NEAR(caso.ResCapMaxima, 0.3905405, 1e-6);
      EXPECT_EQ(refusal, m.end()) << ::testing::PrintToString(m);
      continue;
    }
    EXPECT_EQ(caso.ResCapMaxima, -1);
    ASSERT_NE(refusal, m.end()) << ::testing::PrintToString(m);
    EXPECT_NE(refusal->find("sólo a 0.3905405 m/s"), std::string::npos) << *refusal;
    EXPECT_NE(refusal->find("la mediana de las velocidades de inundación de las correlaciones de "
                            "inundación (0.2 m/s)"),
              std::string::npos)
        << *refusal;
    EXPECT_NE(refusal->find("2.99 inH2O(60°F)/ft"), std::string::npos) << *refusal;
    EXPECT_EQ(TextoEstado(r, p.contexto.mensajes), "Resultados con errores ");
  }
}

// Every way the capacity by the flood pressure drop has no value, in a rating and in a design by
// it, says why in one line under both its entries, the capacity's and the pressure drop's it
// reads, never under the capacity's alone: a pressure drop that never reaches the flood pressure
// drop (2.99 inH2O/ft here), one that reaches it only with a notice (off its chart), only above
// 1.5 times the flooding row (0.2 m/s), one that gives no value at any load (the trial's own
// notice follows), and a search that cannot run (an unknown difference scheme).
TEST_F(Corrida, CapacidadSinValorNombraSusDosEntradas) {
  const std::string nombre = "capacidad máxima de operación (Strigle-Rukovena con Billet-Schultes)";
  const std::string negativa = "No se puede determinar la " + nombre + ": ";
  const std::string alcanza =
      negativa +
      "Billet-Schultes alcanza la caída de presión de inundación de este empaque, 2.99 "
      "inH2O(60°F)/ft (0.0244 Bar/m), sólo ";
  struct Fila {
    const char* nombre;
    std::function<void()> preparar;
    std::string linea;  // how the line begins
  };
  const auto caida = hid.CaidaPresion;
  const Fila filas[] = {
      {"beyond reach", [&] { c = 1e-12; },
       negativa + "Billet-Schultes no alcanza la caída de presión de inundación de este empaque"},
      {"off chart",
       [&] {
         hid.CaidaPresion = [&](const EntornoCorrelacion& e, const PuntoOperacion& punto, int i) {
           e.mensajes.AgregarMensaje(kAvisoFueraDelGrafico);
           return caida(e, punto, i);
         };
       },
       alcanza + "fuera de su gráfico"},
      {"above the flooding row", [&] { uInundacion = 0.2; }, alcanza + "a 0.3905405 m/s"},
      {"no value at any load",
       [&] {
         hid.CaidaPresion = [](const EntornoCorrelacion& e, const PuntoOperacion&, int) {
           e.mensajes.AgregarMensaje("sin valor");
           return -1.0;
         };
       },
       negativa + "Billet-Schultes no da caída de presión a ninguna carga de gas probada: "},
      {"search that cannot run", [&] { p.contexto.configuracion.TipoDiferencia = 3; },
       "Capacidad máxima de operación (Strigle-Rukovena con Billet-Schultes): No se puede "
       "determinar la capacidad máxima de operación. "},
  };
  const auto base = hid;
  for (const Fila& f : filas)
    for (int16_t modo : {2, 1}) {
      SCOPED_TRACE(std::string(f.nombre) + (modo == 2 ? ", rating" : ", design"));
      hid = base;
      c = 0.01;
      uInundacion = 3.0;
      p.contexto.configuracion = Configuracion{};
      f.preparar();
      in.ModoCalculo = modo;
      in.CriterioDiseno = 2;
      in.TxtDis[kDisCriterio] = "80";
      in.CmbCorrelacion[kListaCapacidadMaxima] = 0;
      const auto r = Ejecutar();
      EXPECT_TRUE(modo == 1 || caso.ResCapMaxima == -1) << caso.ResCapMaxima;
      EXPECT_TRUE(modo == 2 || !r.Completa());
      const auto m = p.Mensajes();
      EXPECT_EQ(std::count_if(m.begin(), m.end(),
                              [&](const std::string& t) { return t.starts_with(f.linea); }),
                1)
          << ::testing::PrintToString(m);
      for (const auto& t : m) EXPECT_EQ(t.find("(Strigle-Rukovena)"), std::string::npos) << t;
    }
}

// A loading velocity above the flooding velocity of the same run: a notice that gives both as
// the results page shows them (chosen unit, the user's separator), both results as computed.
// The fixture's loading velocity is 2 m/s (6.56168 ft/s).
TEST_F(Corrida, CargaSobreInundacion) {
  struct Caso {
    const char* nombre;
    double uInundacion;
    bool piesYComa;
    const char* aviso;  // nullptr: no notice
  };
  const Caso casos[] = {
      {"flooding below", 1.5, false,
       "La velocidad de carga (2 m/s) es mayor que la velocidad de inundación (1.5 m/s): las "
       "correlaciones elegidas para la carga y para la inundación no concuerdan"},
      {"ft/s and comma", 1.5, true,
       "La velocidad de carga (6,56168 ft/s) es mayor que la velocidad de inundación (4,92126 "
       "ft/s): las correlaciones elegidas para la carga y para la inundación no concuerdan"},
      {"flooding equal", 2.0, false, nullptr},
      {"flooding above", 3.0, false, nullptr},
      {"flooding failed", -1, false, nullptr},
  };
  const EntradaCaso base = in;
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    in = base;
    uInundacion = k.uInundacion;
    p.contexto.unidades.UnidadActual[kCatVelocidad] = k.piesYComa ? 1 : 0;
    if (k.piesYComa) {
      in.separador = ',';
      for (std::string& t : in.txtDatoCorr) std::replace(t.begin(), t.end(), '.', ',');
      for (std::string& t : in.TxtDis) std::replace(t.begin(), t.end(), '.', ',');
    }
    const auto r = Ejecutar();
    ASSERT_TRUE(r.Completa()) << ::testing::PrintToString(p.Mensajes());
    EXPECT_EQ(caso.ResVelCarga, 2.0);
    EXPECT_EQ(caso.ResVelInundacion, k.uInundacion);
    const auto m = p.Mensajes();
    const auto avisos = std::count_if(m.begin(), m.end(), [](const std::string& t) {
      return t.starts_with("La velocidad de carga");
    });
    if (!k.aviso) {
      EXPECT_EQ(avisos, 0) << ::testing::PrintToString(m);
      continue;
    }
    EXPECT_EQ(avisos, 1) << ::testing::PrintToString(m);
    EXPECT_TRUE(Contiene(k.aviso)) << ::testing::PrintToString(m);
    EXPECT_EQ(TextoEstado(r, p.contexto.mensajes), "Resultados con errores ");
  }
}

// A sized column whose gas velocity reaches the flooding velocity of the same run floods: the
// design stands with its results, and a notice names both velocities, so the status says
// "Resultados con errores". A design asked at 100 % of flooding is one, whatever the last digits
// of its iteration; a rated column is not sized, and its regime already says "Inundación".
TEST_F(Corrida, DisenoQueSeInunda) {
  struct Caso {
    const char* nombre;
    int16_t modo, criterio, capacidad;
    const char* valor;
    double uInundacion;
    double gas;  // the gas velocity named; 0: no notice
  };
  // Entry 0's capacity at Fp = 100 1/ft and ΔP = c/A²: 0.3905405 m/s (CapacidadSobreInundacion).
  const double uMax = 0.3905405237643192;
  const Caso casos[] = {
      {"capacity 80 %, flooding below", 1, 2, 0, "80", 0.3, 0.8 * uMax},
      {"capacity 80 %, flooding above", 1, 2, 0, "80", 0.5, 0},
      {"flooding 100 %", 1, 1, 1, "100", 3.0, 3.0},
      {"flooding 80 %", 1, 1, 1, "80", 3.0, 0},
      // ΔP = c/A² = 2.56 bar/m at A = 0.0625 m², a gas velocity of 4 m/s.
      {"pressure drop past flooding", 1, 0, 1, "2.56", 3.0, 4.0},
      {"pressure drop below flooding", 1, 0, 1, "0.01", 3.0, 0},
      {"rating past flooding", 2, 0, 1, "", 0.2, 0},
  };
  const std::regex aviso(
      "La columna diseñada se inunda: la velocidad del gas \\(([0-9.]+) m/s\\) alcanza o supera la "
      "velocidad de inundación \\(([0-9.]+) m/s\\)");
  const EntradaCaso base = in;
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    in = base;
    in.ModoCalculo = k.modo;
    in.CriterioDiseno = k.criterio;
    in.CmbCorrelacion[kListaCapacidadMaxima] = k.capacidad;
    in.TxtDis[kDisCriterio] = k.valor;
    uInundacion = k.uInundacion;
    // 2.56 bar/m is more than ten times the flood pressure drop of the packing of Fp 100 1/ft,
    // which no bed carries: the designs by the pressure drop take a packing without one.
    caso.Empaque = prueba::EmpaqueEjemplo();
    if (k.criterio == 0) caso.Empaque[kEmpFactorHumedo] = Variante::Null();
    const auto r = Ejecutar();
    ASSERT_TRUE(r.Completa()) << ::testing::PrintToString(p.Mensajes());
    EXPECT_GT(caso.DiametroCalculo, 0);
    EXPECT_EQ(caso.ResVelInundacion, k.uInundacion);
    std::vector<std::smatch> hallados;
    const auto m = p.Mensajes();
    // Said under the flooding's name.
    for (const auto& t : m)
      if (std::smatch h; std::regex_search(t, h, aviso)) {
        EXPECT_EQ(t.rfind("Velocidad de inundación (", 0), 0u) << t;
        hallados.push_back(h);
      }
    if (k.gas == 0) {
      EXPECT_TRUE(hallados.empty()) << ::testing::PrintToString(m);
      continue;
    }
    ASSERT_EQ(hallados.size(), 1u) << ::testing::PrintToString(m);
    // Seven digits of the designed velocity; the iterations stop on a relative change of 1e-3.
    EXPECT_NEAR(std::stod(hallados[0][1]), k.gas, 2e-3 * k.gas);
    EXPECT_NEAR(std::stod(hallados[0][1]), caso.VelocidadCorriente[kGasFondo], 1e-6 * k.gas);
    EXPECT_EQ(std::stod(hallados[0][2]), k.uInundacion);
    EXPECT_EQ(TextoEstado(r, p.contexto.mensajes), "Resultados con errores ");
  }
}

// A design or a maximum operating capacity at a gas load above any packed bed's flooding
// (an F-factor uG·ρG^½ over 5 Pa^½) stands as found, with the range notice; one below it has
// none. ΔP = c/A²: with air (ρG 1.1839 kg/m³) a design to 4 bar/m gives 5.0 m/s (F 5.4), one to
// 2.56 bar/m 4.0 m/s (F 4.4); the capacity at Fp = 100 is 0.39 m/s at c = 0.01, 5.5 m/s (F 6.0)
// at c = 5e-5. The F-factor is the gas load, not the velocity: with a gas of 4 kg/m³ the
// 4.0 m/s design has F 8.0 and the capacity at c = 1e-4, 3.9 m/s, F 7.8; with 0.5 kg/m³ a
// design to 6 bar/m, 6.1 m/s, has F 4.3. The velocity alone would judge each the other way.
TEST_F(Corrida, CargaSobreLaInundacionMedidaConAviso) {
  struct Caso {
    const char* nombre;
    int16_t modo, criterio;
    const char* valor;
    double c;
    const char* rhoG;   // kg/m³, both gas streams
    const char* aviso;  // nothing: no range notice
  };
  const Caso casos[] = {
      {"design to 4 bar/m", 1, 0, "4", 0.01, "1.1839", kTextoDisenoSobreIntervalo},
      {"design to 2.56 bar/m", 1, 0, "2.56", 0.01, "1.1839", nullptr},
      {"capacity 5.5 m/s", 2, 0, "", 5e-5, "1.1839", kTextoCapacidadFueraDeIntervalo},
      {"capacity 0.39 m/s", 2, 0, "", 0.01, "1.1839", nullptr},
      {"design 4.0 m/s, dense gas", 1, 0, "2.56", 0.01, "4", kTextoDisenoSobreIntervalo},
      {"capacity 3.9 m/s, dense gas", 2, 0, "", 1e-4, "4", kTextoCapacidadFueraDeIntervalo},
      {"design 6.1 m/s, light gas", 1, 0, "6", 0.01, "0.5", nullptr},
  };
  in.CmbCorrelacion[kListaCapacidadMaxima] = 0;
  // A flooding velocity that the capacities here (up to 5.5 m/s) stay below: these rows weigh
  // the gas load, not the capacity against the flooding row.
  uInundacion = 6.0;
  const EntradaCaso base = in;
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    in = base;
    in.ModoCalculo = k.modo;
    in.CriterioDiseno = k.criterio;
    in.TxtDis[kDisCriterio] = k.valor;
    for (int i : {kGasFondo, kGasCima}) in.Dato(kDatoDensidad, i) = k.rhoG;
    c = k.c;
    // These designs weigh the gas load alone: on the packing of Fp 100 1/ft no bed carries more
    // than ten times its flood pressure drop (0.24 bar/m), and a design to more ends without a
    // column; without a packing factor nothing bounds the target.
    caso.Empaque = prueba::EmpaqueEjemplo();
    if (k.modo == 1) caso.Empaque[kEmpFactorHumedo] = Variante::Null();
    ASSERT_TRUE(Ejecutar().Completa()) << ::testing::PrintToString(p.Mensajes());
    const auto m = p.Mensajes();
    // The capacity's notice is named as the capacity's, with both its entries.
    EXPECT_EQ(Contiene(kTextoDisenoSobreIntervalo), k.aviso == kTextoDisenoSobreIntervalo)
        << ::testing::PrintToString(m);
    EXPECT_EQ(Contiene(TextoRotulado("Capacidad máxima de operación (Strigle-Rukovena con " +
                                         std::string(NombresCaidaPresion()[in.CmbCorrelacion[0]]) +
                                         ")",
                                     kTextoCapacidadFueraDeIntervalo)),
              k.aviso == kTextoCapacidadFueraDeIntervalo)
        << ::testing::PrintToString(m);
    // Each row lies clearly on its side of 5 Pa^½, not on the edge where rounding decides.
    const double u = k.modo == 1 ? caso.VelocidadCorriente[kGasFondo] : caso.ResCapMaxima;
    EXPECT_GT(std::fabs(u * std::sqrt(std::stod(k.rhoG)) - 5), 0.3) << "u " << u << " m/s";
  }
}

// A design with no method for its criterion sizes nothing: a failure, not results.
TEST_F(Corrida, DisenoSinMetodo) {
  in.ModoCalculo = 1;
  in.CriterioDiseno = 2;
  in.TxtDis[kDisCriterio] = "80";
  in.CmbCorrelacion[kListaCapacidadMaxima] = -1;
  EXPECT_EQ(Ejecutar().estado, EstadoSimulacion::kDisenoFallido);
  EXPECT_TRUE(Contiene(kTextoSinDiametro));
  EXPECT_TRUE(llamadas.empty());
}

// A design that does not converge is a failure in the status with no results, no geometry: its
// iteration ran out of steps (whose box shows), or could not run (an unknown difference scheme,
// no steps), also the search for the maximum capacity by the flood pressure drop, whose end is
// then the design's, not the capacity's.
TEST_F(Corrida, DisenoSinConvergencia) {
  struct Fila {
    const char* nombre;
    void (*ajuste)(Configuracion&);
    int16_t criterio;
    const char* valor;
    const char* diseno;   // the design's name
    const char* entrada;  // and its entry
    const char* caja;     // the iteration limit's box, named by the search that ran out
  };
  const Fila filas[] = {
      {"pressure drop, iteration limit", [](Configuracion& c) { c.MaxIteraciones = 2; }, 0,
       "0.0001", kDisenoCaidaPresion, "Billet-Schultes", kDisenoCaidaPresion},
      {"capacity, iteration limit", [](Configuracion& c) { c.MaxIteraciones = 2; }, 2, "80",
       kDisenoCapacidad, "Strigle-Rukovena con Billet-Schultes", kResultadoCapacidad},
      {"capacity, unknown difference scheme", [](Configuracion& c) { c.TipoDiferencia = 3; }, 2,
       "80", kDisenoCapacidad, "Strigle-Rukovena con Billet-Schultes", nullptr},
      {"capacity, no steps", [](Configuracion& c) { c.NumeroPasos = 0; }, 2, "80", kDisenoCapacidad,
       "Strigle-Rukovena con Billet-Schultes", nullptr},
  };
  for (const Fila& f : filas) {
    SCOPED_TRACE(f.nombre);
    p.contexto.configuracion = Configuracion{};
    f.ajuste(p.contexto.configuracion);
    p.notificador.avisos.clear();
    in.ModoCalculo = 1;
    in.CriterioDiseno = f.criterio;
    in.TxtDis[kDisCriterio] = f.valor;
    in.CmbCorrelacion[kListaCapacidadMaxima] = 0;
    ResultadosViejos();
    const auto r = Ejecutar();
    EXPECT_EQ(r.estado, EstadoSimulacion::kDisenoFallido);
    EXPECT_EQ(TextoEstado(r, p.contexto.mensajes), "Sin resultados: el diseño no converge ");
    EXPECT_EQ(caso.ResCapMaxima, 0);
    if (f.criterio == 0) {
      EXPECT_TRUE(SinResultados());
    }
    EXPECT_EQ(caso.AreaTransversal, 0);
    EXPECT_EQ(caso.DiametroCalculo, 0);
    EXPECT_EQ(caso.VolumenEmpaque, 0);
    EXPECT_TRUE(Contiene(prueba::AvisoDe(f.diseno, f.entrada, kTextoDisenoSinConvergencia)))
        << ::testing::PrintToString(p.Mensajes());
    if (f.caja) {
      ASSERT_FALSE(p.Cajas().empty());
      EXPECT_EQ(p.Cajas().back(), prueba::AvisoDe(f.caja, f.entrada, kTextoMaximoIteraciones));
    }
  }
}

// Each end of a design that sizes no column, in a run: its state, its status line and its one
// line under the design's name. Synthetic correlations (ΔP = 0.01/A², uFl = 3 m/s, QG = 0.25
// m³/s) fail where each row says: a value missing at every load, no value at any area, the
// liquid flooding every area a double holds (a design by flooding; a design by the pressure drop
// whose every area lies past ten times the flood pressure drop has a state of its own), or only
// the few a tiny gas flow's search reaches
// (0.25e-300 m³/s: 256 trials past its slowest gas stay far below the largest double), a band
// without values where the target lies, and every value below the target (a pressure drop that
// never passes 0.003 bar/m: beyond reach).
TEST_F(Corrida, CadaFinDeUnDisenoSinColumna) {
  struct Fila {
    const char* nombre;
    int16_t criterio;
    const char* valor;
    const char* gas;  // m³/s at both ends
    std::function<double(const EntornoCorrelacion&, double A)> curva;
    EstadoSimulacion estado;
    const char* estadoTexto;
    std::string linea;  // the line's text after the design's name; empty: none of its own
  };
  auto dato = [](const EntornoCorrelacion& e, double) {
    e.mensajes.AgregarMensaje("Factor de empaque desconocido");
    AnotarCausa(e, CausaFallo::kDatoFaltante);
    return -1.0;
  };
  auto ninguno = [](const EntornoCorrelacion&, double) { return -1.0; };
  auto liquido = [](const EntornoCorrelacion& e, double) {
    AnotarCausa(e, CausaFallo::kLiquidoSobreLinea);
    return -1.0;
  };
  // Around the root of 80 %, 0.104 m².
  auto masDeDiezVeces = [](const EntornoCorrelacion& e, double) {
    AnotarCausa(e, CausaFallo::kSobreCaidaMaxima);
    return -1.0;
  };
  auto banda = [](const EntornoCorrelacion&, double A) { return A > 0.05 && A < 0.2 ? -1 : 1 / A; };
  const Fila filas[] = {
      {"missing value", 0, "0.004", "0.25", dato, EstadoSimulacion::kDisenoSinDatos,
       "Sin resultados: falta un dato que necesita la correlación de diseño ", ""},
      {"no value", 0, "0.004", "0.25", ninguno, EstadoSimulacion::kDisenoSinResultado,
       "Sin resultados: la correlación de diseño no da resultado ", kTextoDisenoSinResultado},
      {"flooded at every area", 1, "80", "0.25", liquido, EstadoSimulacion::kDisenoInundado,
       "Sin resultados: la columna se inunda con cualquier diámetro ",
       "La columna se inunda en todas las secciones probadas, hasta una velocidad del gas de "},
      {"pressure drop past ten times the flood's at every area", 0, "0.004", "0.25",
       masDeDiezVeces, EstadoSimulacion::kCaidaMaximaInundada,
       "Sin resultados: a la caída de presión indicada la columna se inunda ",
       "La columna se inunda en todas las secciones probadas, hasta una velocidad del gas de "},
      {"flooded at the areas tried", 1, "80", "0.25e-300", liquido,
       EstadoSimulacion::kDisenoInundadoEnLasProbadas,
       "Sin resultados: la columna se inunda en todas las secciones probadas ",
       "La columna se inunda en todas las secciones probadas, hasta una velocidad del gas de "},
      {"target inside a band", 1, "80", "0.25", banda, EstadoSimulacion::kDisenoEnBanda,
       "Sin resultados: el criterio indicado cae donde la correlación de diseño no da resultado ",
       "El criterio indicado, 80 % de la velocidad de inundación, cae donde la correlación de "
       "diseño no da resultado: entre un diámetro de "},
      {"beyond reach", 0, "0.004", "0.25",
       [](const EntornoCorrelacion&, double A) { return 0.003 / (1 + A); },
       EstadoSimulacion::kDisenoFueraDeAlcance,
       "Sin resultados: la correlación de diseño no alcanza el criterio indicado ",
       "La correlación de caída de presión elegida no alcanza la caída máxima de presión "
       "indicada, "},
  };
  for (const Fila& f : filas) {
    SCOPED_TRACE(f.nombre);
    in.ModoCalculo = 1;
    in.CriterioDiseno = f.criterio;
    in.TxtDis[kDisCriterio] = f.valor;
    for (int g : {kGasFondo, kGasCima}) in.Dato(kDatoFlujo, g) = f.gas;
    const auto curva = f.curva;
    hid.CaidaPresion = [&](const EntornoCorrelacion& e, const PuntoOperacion& punto, int) {
      return curva(e, punto.A);
    };
    // The flooding velocity follows the row's curve in a design by flooding: 3 m/s where it
    // gives a value.
    hid.Inundacion = [&](const EntornoCorrelacion& e, const PuntoOperacion& punto, int, int) {
      if (f.criterio != 1) return uInundacion;
      const double v = curva(e, punto.A);
      return v > 0 ? uInundacion : v;
    };
    const auto r = Ejecutar();
    EXPECT_EQ(r.estado, f.estado);
    EXPECT_EQ(TextoEstado(r, p.contexto.mensajes), f.estadoTexto);
    EXPECT_EQ(caso.DiametroCalculo, 0);
    EXPECT_TRUE(p.Cajas().empty()) << ::testing::PrintToString(p.Cajas());
    const std::string nombre = f.criterio == 1 ? Rotulo(kDisenoInundacion, "Billet-Schultes")
                                               : Rotulo(kDisenoCaidaPresion, "Billet-Schultes");
    const auto mensajes = p.Mensajes();
    if (f.linea.empty()) {
      // The trial's own notice says why, named as the search's.
      EXPECT_EQ(mensajes, std::vector<std::string>{nombre + ": Factor de empaque desconocido"});
      continue;
    }
    ASSERT_EQ(mensajes.size(), 1u) << ::testing::PrintToString(mensajes);
    EXPECT_EQ(mensajes[0].rfind(nombre + ": " + f.linea, 0), 0u) << mensajes[0];
  }
}

// Each run starts without results: a capacity of a rating run does not survive a later
// design by pressure drop that does not compute it.
TEST_F(Corrida, CadaCorridaEmpiezaSinResultados) {
  ASSERT_TRUE(Ejecutar().Completa());
  EXPECT_GT(caso.ResCapMaxima, 0);
  in.ModoCalculo = 1;
  in.CriterioDiseno = 0;
  in.TxtDis[kDisCriterio] = "0.004";
  ASSERT_TRUE(Ejecutar().Completa());
  EXPECT_EQ(caso.ResCapMaxima, 0);
}

// A notice that a correlation posts at every call of an iteration is listed once: the
// converged design's last trial and the designed column's pressure drop name it alike.
TEST_F(Corrida, AvisoRepetidoUnaVez) {
  hid.CaidaPresion = [&](const EntornoCorrelacion& ctx, const PuntoOperacion& e, int) {
    ctx.mensajes.AgregarMensaje("aviso");
    return c / (e.A * e.A);
  };
  in.ModoCalculo = 1;
  in.CriterioDiseno = 0;
  in.TxtDis[kDisCriterio] = "0.004";
  ASSERT_TRUE(Ejecutar().Completa());
  EXPECT_EQ(p.Mensajes(), std::vector<std::string>{
                              prueba::AvisoDe(kResultadoCaidaPresion, "Billet-Schultes", "aviso")});
}

// A run lists only its own messages: after a run that posted 60, one that posts 55 lists
// exactly those 55 (clearing only the first 51 slots left 5 old ones after them).
TEST_F(Corrida, CadaCorridaListaSoloSusMensajes) {
  auto avisos = [&](int n, const std::string& prefijo) {
    hid.Carga = [n, prefijo](const EntornoCorrelacion& ctx, const PuntoOperacion&, int) {
      for (int i = 0; i < n; ++i) ctx.mensajes.AgregarMensaje(prefijo + std::to_string(i));
      return 2.0;
    };
  };
  avisos(60, "primera ");
  Ejecutar();
  ASSERT_EQ(p.Mensajes().size(), 60u);
  avisos(55, "segunda ");
  Ejecutar();
  const auto m = p.Mensajes();
  ASSERT_EQ(m.size(), 55u);
  EXPECT_EQ(m.front(), prueba::AvisoDe(kResultadoCarga, "Billet-Schultes", "segunda 0"));
  EXPECT_EQ(m.back(), prueba::AvisoDe(kResultadoCarga, "Billet-Schultes", "segunda 54"));
  EXPECT_TRUE(p.contexto.mensajes.slots[55].empty());
  EXPECT_TRUE(p.contexto.mensajes.slots[59].empty());
}

// A save reads the window as it is now into a copy: a pressure edited after a run, the
// design inputs of a case never run; the live results, messages and inputs stay as they were
// and no box shows, even for inputs a run would stop at.
TEST_F(Corrida, CasoParaGuardar) {
  ASSERT_TRUE(Ejecutar().Completa());
  const ModeloCaso corrido = caso;
  const auto mensajes = p.Mensajes();
  const size_t cajas = p.Cajas().size();

  in.Dato(kDatoPresion, kGasFondo) = "2";
  in.Dato(kDatoPresion, kLiquidoFondo) = "-2";
  in.ModoCalculo = 1;
  in.CriterioDiseno = 1;
  in.TxtDis[kDisCriterio] = "80";
  const ModeloCaso guardado = CasoParaGuardar(p.contexto, in);
  EXPECT_DOUBLE_EQ(guardado.PresionCorriente[kGasFondo], 2.0);
  EXPECT_DOUBLE_EQ(guardado.PresionCorriente[kLiquidoFondo], -2.0);
  // Read past the negative pressure: the flows and the design inputs are there too.
  EXPECT_DOUBLE_EQ(guardado.FlujoVolCorriente[kLiquidoCima], 0.002);
  EXPECT_DOUBLE_EQ(guardado.AproximacionInundacion, 0.8);
  EXPECT_EQ(guardado.ModoCalculo, 1);
  EXPECT_DOUBLE_EQ(guardado.AlturaEmpaque, 3.0);
  EXPECT_EQ(guardado.ResCaidaPresion, 0);

  EXPECT_DOUBLE_EQ(caso.PresionCorriente[kGasFondo], corrido.PresionCorriente[kGasFondo]);
  EXPECT_EQ(caso.ResCaidaPresion, corrido.ResCaidaPresion);
  EXPECT_EQ(caso.ModoCalculo, corrido.ModoCalculo);
  EXPECT_EQ(p.Mensajes(), mensajes);

  in.ModoCalculo = 0;
  CasoParaGuardar(p.contexto, in);
  EXPECT_EQ(p.Cajas().size(), cajas);
  EXPECT_EQ(p.Mensajes(), mensajes);
}

// A value of an opened case that its box only shows is read as the case holds it, in place of
// the box's text and whatever units are configured: a temperature in kelvin under °C, a
// pressure whose shown digits are past a double, a diameter in metres under feet, an approach
// as a fraction; nothing of it stops a save.
TEST_F(Corrida, CasoParaGuardarLeeLosValoresRetenidos) {
  constexpr double kMayor = std::numeric_limits<double>::max();
  auto& unidades = p.contexto.unidades.UnidadActual;
  unidades[kCatTemperatura] = 3;  // °C
  unidades[kCatLongitud] = 1;     // feet
  in.Dato(kDatoTemperatura, kGasFondo) = "1E-50";
  in.Retenido(kDatoTemperatura, kGasFondo) = 1e-50;
  in.Dato(kDatoPresion, kGasFondo) = "1.79769313486232E+308";
  in.Retenido(kDatoPresion, kGasFondo) = kMayor;
  in.ModoCalculo = kModoEvaluacion;
  in.TxtDis[kDisDiametro] = "3.28084E-45";
  in.retenidoDis[kDisDiametro] = 1e-45;
  const ModeloCaso guardado = CasoParaGuardar(p.contexto, in);
  EXPECT_EQ(guardado.TemperaturaCorriente[kGasFondo], 1e-50);
  EXPECT_EQ(guardado.PresionCorriente[kGasFondo], kMayor);
  EXPECT_EQ(guardado.DiametroColumna, 1e-45);

  in.ModoCalculo = kModoDiseno;
  in.CriterioDiseno = kCriterioInundacion;
  in.TxtDis[kDisCriterio] = "1E-48";
  in.retenidoDis[kDisCriterio] = 1e-50;
  EXPECT_EQ(CasoParaGuardar(p.contexto, in).AproximacionInundacion, 1e-50);
}

}  // namespace
}  // namespace velumbra
