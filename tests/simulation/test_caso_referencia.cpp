#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "hydraulics/calcular_caida_presion.h"
#include "hydraulics/calcular_inundacion.h"
#include "hydraulics/calcular_retencion.h"
#include "hydraulics/contexto_prueba.h"
#include "hydraulics/entradas_hidraulicas.h"
#include "hydraulics/punto_prueba.h"
#include "model/avisos.h"
#include "simulation/caso_referencia.h"
#include "simulation/revisiones_corrida.h"
#include "simulation/simulacion.h"

namespace velumbra {
namespace {

prueba::CasoReferencia Cargar(int codigoEmpaque) {
  std::string error;
  auto c = prueba::CargarCasoReferencia(VELUMBRA_BASE_ENTREGADA, error, codigoEmpaque);
  EXPECT_TRUE(c) << error;
  return c.value_or(prueba::CasoReferencia{});
}

// The reference case read once from the shipped database.
const prueba::CasoReferencia& Referencia() {
  static const auto caso = Cargar(prueba::kCodigoPall25Metal);
  return caso;
}

// The same case on 25 mm ceramic Berl saddles, the seeded packing with Stichlmair constants.
const prueba::CasoReferencia& ReferenciaBerl() {
  static const auto caso = Cargar(prueba::kCodigoBerl25Ceramica);
  return caso;
}

struct CasoReferencia : ::testing::TestWithParam<bool> {
  prueba::ContextoPrueba p;
  ModeloCaso& caso = p.contexto.caso;
  EntradaCaso in;
  void SetUp() override {
    prueba::PrepararContexto(p.contexto, Referencia(), GetParam());
    in = prueba::EntradaReferencia(GetParam());
    caso.ResCaidaPresion = caso.ResVelInundacion = caso.ResVelCarga = caso.ResCapMaxima = 99;
    caso.ResRetencion = caso.ResVelHumedecimiento = caso.ResCaidaInundacion = 99;
  }
};

// Rating: every result is a finite number of this run, or −1 with the reason in the message
// list; nothing of an earlier run survives.
TEST_P(CasoReferencia, EvaluacionSinValoresViejos) {
  for (int moc : {0, 1}) {
    in.CmbCorrelacion[kListaCapacidadMaxima] = moc;
    const auto r = EjecutarSimulacion(p.contexto, in);
    ASSERT_TRUE(r.Completa()) << ::testing::PrintToString(p.Mensajes());
    const double resultados[] = {
        caso.ResCaidaPresion, caso.ResVelInundacion,     caso.ResVelCarga,       caso.ResCapMaxima,
        caso.ResRetencion,    caso.ResVelHumedecimiento, caso.ResCaidaInundacion};
    for (double v : resultados) {
      EXPECT_TRUE(std::isfinite(v));
      EXPECT_NE(v, 99);
      EXPECT_TRUE(v >= 0 || (v == -1 && !p.Mensajes().empty())) << v;
    }
    // The hydraulics this packing supports give physical values.
    EXPECT_GT(caso.ResCaidaPresion, 0);
    EXPECT_GT(caso.ResRetencion, 0);
    EXPECT_LT(caso.ResRetencion, 0.954);
    EXPECT_DOUBLE_EQ(caso.DiametroCalculo, 0.5);
    for (int i = 0; i < kNumCorrientes; ++i) {
      EXPECT_GT(caso.DensidadCorriente[i], 0) << i;
      EXPECT_GT(caso.ViscosidadCorriente[i], 0) << i;
    }
  }
}

// Design by pressure drop: at the designed diameter the chosen correlation gives the target
// within the stop tolerance (relative change of the area ≤ 1e-3; ΔP ∝ A^−2 about, so 2e-3
// relative in ΔP).
TEST_P(CasoReferencia, DisenoPorCaidaPresion) {
  in.ModoCalculo = 1;
  in.CriterioDiseno = 0;
  in.TxtDis[kDisCriterio] = "0.004";
  ASSERT_TRUE(EjecutarSimulacion(p.contexto, in).Completa())
      << ::testing::PrintToString(p.Mensajes());
  const int g = caso.CorrienteGas;
  const double dp = prueba::CaidaPresionDelCaso(
      p.contexto, caso.FlujoVolCorriente[g] * caso.DensidadCorriente[g],
      caso.FlujoVolCorriente[g + 1] * caso.DensidadCorriente[g + 1], caso.DensidadCorriente[g],
      caso.DensidadCorriente[g + 1], 0, caso.ViscosidadCorriente[g + 1],
      caso.ViscosidadCorriente[g], caso.PresionCorriente[g], prueba::kReferenciaCaidaPresion);
  EXPECT_NEAR(dp, 0.004, 2e-3 * 0.004);
  EXPECT_NEAR(caso.ResCaidaPresion, 0.004, 2e-3 * 0.004);
  EXPECT_GT(caso.DiametroCalculo, 0.1);
  EXPECT_LT(caso.DiametroCalculo, 2.0);
}

// Designs whose trials all give a pressure drop are the same as before failed trials were
// searched past (regression values of that design, the diameter in m; the same arithmetic, so
// 1e-12 relative). Eckert's design takes a different path since a Newton step that leaves the
// areas known to lie on either side of the root halves that interval instead: its second step
// would have gone below the first area, whose pressure drop lay above the target. It ends
// 4e-6 relative from its former diameter (0.50431402301706063 given, 0.50514866660039348
// estimated), well within the stop test. Read between the chart's curves instead of at the
// fitted family's root, Eckert's pressure drop near 0.49 in H2O/ft is about 0.07 % higher: its
// design is 1.9e-4 wider than the fit's (0.50431592369272493 given, 0.50431943457737882 estimated).
// The bracketed search steps by a secant where a Newton step leaves the bracket, and stops
// 2.1e-5 from that design (0.50440988250821617 given, 0.50441338636907262 estimated), within the
// area's stop test.
TEST_P(CasoReferencia, DisenoPorCaidaPresionSinCambios) {
  struct Caso {
    int entrada;
    double dadas, estimadas;
  };
  // The estimated water streams take water's IAPWS properties, close to the given ones: the
  // estimated designs lie within 1e-4 of the given (they were 0.50515061374492698 and
  // 0.46638117282604158 with the general liquid methods). Billet-Schultes with its published
  // wetting factor and the holdup below loading of its eq. 41 (0.46745865726157626 and
  // 0.46750466971589694 with exp(Re_L/200) and 0.63 of that holdup).
  const Caso casos[] = {{kDpEckert, 0.50439927613373092, 0.50440276858134259},
                        {kDpBilletSchultes, 0.48142881951385008, 0.48148641338781939}};
  for (const auto& c : casos) {
    prueba::PrepararContexto(p.contexto, Referencia(), GetParam());
    in.ModoCalculo = 1;
    in.CriterioDiseno = 0;
    in.TxtDis[kDisCriterio] = "0.004";
    in.CmbCorrelacion[kListaCaidaPresion] = c.entrada;
    ASSERT_TRUE(EjecutarSimulacion(p.contexto, in).Completa()) << c.entrada;
    const double D = GetParam() ? c.estimadas : c.dadas;
    EXPECT_NEAR(caso.DiametroCalculo, D, 1e-12 * D) << c.entrada;
  }
}

// The README's first case with estimated properties: its water streams (25 °C) carry water's
// surface tension 71.97 mN/m (IAPWS R1-76 table), density 997.00 kg/m³ and viscosity
// 890.0 µPa·s (the sources and tolerances of the water reference test), not the 0.1074505 N/m of
// the default surface-tension method.
TEST_P(CasoReferencia, CorrientesDeAguaConPropiedadesDelAgua) {
  ASSERT_TRUE(EjecutarSimulacion(p.contexto, in).Completa())
      << ::testing::PrintToString(p.Mensajes());
  for (int i : {kLiquidoFondo, kLiquidoCima}) {
    if (!GetParam()) {  // given: what the user typed stands
      EXPECT_EQ(caso.TensionCorriente[i], 0.0720) << i;
      continue;
    }
    EXPECT_NEAR(caso.TensionCorriente[i], 0.07197, 0.005e-3) << i;
    EXPECT_NEAR(caso.DensidadCorriente[i], 997.00, 0.01) << i;
    EXPECT_NEAR(caso.ViscosidadCorriente[i], 890.0e-6, 0.5e-6) << i;
  }
}

// Design by pressure drop with the Stichlmair-Fair correlation (holdup Stichlmair) on 25 mm
// ceramic Berl saddles: gas 0.08 (bottom) and 0.075 m³/s (top), water 0.0003 m³/s, 0.004 bar/m.
// The first trial area (gas at 2 m/s) lies past flooding, where the correlation has no root;
// the design goes on at larger areas and reaches the target. Tolerance: the stop test, as for
// the reference design (2e-3 relative in ΔP).
TEST_P(CasoReferencia, DisenoPorCaidaPresionStichlmair) {
  prueba::PrepararContexto(p.contexto, ReferenciaBerl(), GetParam());
  const char* flujos[] = {"0.08", "0.0003", "0.075", "0.0003"};
  for (int i = 0; i < kNumCorrientes; ++i) in.Dato(kDatoFlujo, i) = flujos[i];
  in.ModoCalculo = 1;
  in.CriterioDiseno = 0;
  in.TxtDis[kDisCriterio] = "0.004";
  in.CmbCorrelacion[kListaCaidaPresion] = kDpStichlmair;
  in.CmbCorrelacion[kListaRetencion] = kRetStichlmair;
  in.CmbCorrelacion[kListaInundacion] = kInStichlmair;
  ASSERT_TRUE(EjecutarSimulacion(p.contexto, in).Completa())
      << ::testing::PrintToString(p.Mensajes());
  // The run's own pressure drop at the designed area, with the holdup at that area.
  EXPECT_NEAR(caso.ResCaidaPresion, 0.004, 2e-3 * 0.004);
  // Below the first trial's 2 m/s, which is past flooding.
  EXPECT_LT(caso.VelocidadCorriente[caso.CorrienteGas], 2.0);
  // The designed gas velocity lies below the Stichlmair flooding point of the same holdup.
  EXPECT_LT(caso.VelocidadCorriente[caso.CorrienteGas], caso.ResVelInundacion);
}

// Design by approach to flooding: u_G = approach × u_flood at the final area.
TEST_P(CasoReferencia, DisenoPorInundacion) {
  if (!DispatchersHidraulicos().Inundacion) GTEST_SKIP() << "flooding dispatcher not linked";
  in.ModoCalculo = 1;
  in.CriterioDiseno = 1;
  in.TxtDis[kDisCriterio] = "70";
  ASSERT_TRUE(EjecutarSimulacion(p.contexto, in).Completa())
      << ::testing::PrintToString(p.Mensajes());
  const double u = caso.VelocidadCorriente[caso.CorrienteGas];
  EXPECT_NEAR(u, 0.7 * caso.ResVelInundacion, 2e-3 * u);
}

// A pressure-drop target of 1e-7 bar/m (0.01 Pa/m) sizes a 10 m column for 0.25 m³/s of air,
// a gas load (F-factor 0.003 Pa^½) no packed bed was measured at: the diameter stands as the
// correlation gives it, with the range notice, and the run says it has errors. Before, such
// designs (up to 3.8e9 m for smaller targets) read "Resultados disponibles" without a word;
// the usual target of 0.004 bar/m carries no notice.
TEST_P(CasoReferencia, DisenoFueraDelIntervaloConAviso) {
  in.ModoCalculo = 1;
  in.CriterioDiseno = 0;
  for (const char* objetivo : {"1e-7", "0.004"}) {
    in.TxtDis[kDisCriterio] = objetivo;
    const auto r = EjecutarSimulacion(p.contexto, in);
    ASSERT_TRUE(r.Completa()) << ::testing::PrintToString(p.Mensajes());
    const auto& m = p.Mensajes();
    const bool aviso = std::find(m.begin(), m.end(), kTextoDisenoFueraDeIntervalo) != m.end();
    if (std::string(objetivo) == "1e-7") {
      EXPECT_GT(caso.DiametroCalculo, 5);
      EXPECT_TRUE(aviso) << ::testing::PrintToString(m);
      EXPECT_EQ(TextoEstado(r, p.contexto.mensajes), "Resultados con errores ");
    } else {
      EXPECT_LT(caso.DiametroCalculo, 2.0);
      EXPECT_FALSE(aviso) << ::testing::PrintToString(m);
    }
  }
}

// Design by approach to flooding with Billet-Schultes flooding: the published form keeps the
// flooding velocity finite as the column widens and the liquid load falls, so the design
// settles at a column of 0.31 m (flooding at 4.67 m/s, as at the rated 0.5 m). The former form,
// whose flooding velocity vanished with the liquid load, drove such designs to diameters of
// hundreds of metres at small liquid loads. That flooding velocity, an F-factor of 5.08 Pa^½,
// lies just above any packed bed's measured flooding: the range notice is the run's only message,
// named as the flooding velocity's (the design converged: it describes the velocity shown).
TEST_P(CasoReferencia, DisenoPorInundacionBilletSchultesPocoLiquido) {
  for (int i : {kLiquidoFondo, kLiquidoCima}) in.Dato(kDatoFlujo, i) = "0.00002";
  in.ModoCalculo = 1;
  in.CriterioDiseno = 1;
  in.TxtDis[kDisCriterio] = "70";
  ASSERT_TRUE(EjecutarSimulacion(p.contexto, in).Completa())
      << ::testing::PrintToString(p.Mensajes());
  EXPECT_GT(caso.DiametroCalculo, 0.2);
  EXPECT_LT(caso.DiametroCalculo, 1.0);
  EXPECT_EQ(p.Mensajes(), std::vector<std::string>{prueba::AvisoDe(
                              kResultadoInundacion, "Billet-Schultes", kAvisoFueraDeIntervalo)});
}

// Design for 0.5 mbar/m with a trickle of water (2e-6 m³/s): Billet-Schultes flooding gives
// 7.31 m/s, an F-factor near 8 Pa^½, above any packed bed's measured flooding. The velocity
// stands as the correlation gives it, and the message list names the range notice once, although
// the run computes flooding more than once; the run says it has errors. Before, it read
// "Resultados disponibles" without a word.
TEST_P(CasoReferencia, InundacionSobreLaMedidaConAviso) {
  for (int i : {kLiquidoFondo, kLiquidoCima}) in.Dato(kDatoFlujo, i) = "0.000002";
  in.ModoCalculo = 1;
  in.CriterioDiseno = 0;
  in.TxtDis[kDisCriterio] = "0.0005";
  const auto r = EjecutarSimulacion(p.contexto, in);
  ASSERT_TRUE(r.Completa()) << ::testing::PrintToString(p.Mensajes());
  const double rhoG = caso.DensidadCorriente[caso.CorrienteGas];
  EXPECT_GT(caso.ResVelInundacion * std::sqrt(rhoG), 5);
  const auto m = p.Mensajes();
  EXPECT_EQ(
      std::count(m.begin(), m.end(),
                 prueba::AvisoDe(kResultadoInundacion, "Billet-Schultes", kAvisoFueraDeIntervalo)),
      1)
      << ::testing::PrintToString(m);
  EXPECT_EQ(TextoEstado(r, p.contexto.mensajes), "Resultados con errores ");
}

INSTANTIATE_TEST_SUITE_P(Propiedades, CasoReferencia, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Estimadas" : "Dadas"; });

}  // namespace
}  // namespace velumbra
