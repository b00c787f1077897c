#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "contexto_prueba.h"
#include "entradas_hidraulicas.h"
#include "hydraulics/calcular_caida_presion.h"
#include "hydraulics/calcular_inundacion.h"
#include "hydraulics/calcular_retencion.h"
#include "hydraulics/fila_inundacion.h"
#include "hydraulics/punto_prueba.h"
#include "hydraulics/retencion.h"
#include "hydraulics/stichlmair.h"

namespace velumbra {
namespace {

using prueba::ContextoPrueba;
using prueba::EmpaqueEjemplo;

const std::string kFalloNewton =
    "Error en el procedimiento de cálculo.\rImposible lograr convergencia";

// Worked pressure drop: u_G 1, ρG 1.2, ρL 1000, μG 1.8e-5, a 200, ε 0.95, C 32, 7, 1.
double Presion(ContextoAplicacion& c, double hL0) {
  return CaidaPresionStichlmair(EntornoDe(c), 1.0, 1.2, 1000, 1.8e-5, 200, 0.95, 32, 7, 1, hL0);
}

TEST(CaidaPresionStichlmair, EjemploConRetencion0_05) {
  const FriccionStichlmair f = CalcularFriccionStichlmair(1.0, 1.2, 1.8e-5, 200, 0.95, 32, 7, 1);
  EXPECT_NEAR(f.dp, 0.0015, 1e-15);
  EXPECT_NEAR(f.Re, 100, 1e-10);
  EXPECT_NEAR(f.f0, 2.02, 1e-14);
  EXPECT_NEAR(f.c, -0.331683, 5e-7);
  ContextoPrueba p;
  // 0.0014577 bar/m, five significant digits.
  EXPECT_NEAR(Presion(p.contexto, 0.05), 0.0014577, 0.5e-7);
  EXPECT_TRUE(p.SinAvisos());
  // After two updates.
  p.contexto.configuracion.MaxIteraciones = 1;
  EXPECT_EQ(Presion(p.contexto, 0.05), -1.0);
  EXPECT_EQ(p.Mensajes(), std::vector<std::string>{kFalloNewton});
}

TEST(CaidaPresionStichlmair, SinRetencionEsLaCaidaSeca) {
  ContextoPrueba p;
  p.contexto.configuracion.MaxIteraciones = 1;  // the start is the root: one update
  EXPECT_NEAR(Presion(p.contexto, 0.0), 0.00076923, 0.5e-8);
  EXPECT_TRUE(p.SinAvisos());
}

TEST(CaidaPresionStichlmair, RetencionFallidaDaAvisoYMenosUno) {
  ContextoPrueba p;
  EXPECT_EQ(Presion(p.contexto, -1.0), -1.0);
  EXPECT_EQ(p.Mensajes(),
            std::vector<std::string>{"Error en el cálculo de la retención de líquido"});
}

TEST(CaidaPresionStichlmair, PasadaLaInundacionNoHaySolucion) {
  // Random packing a 260, ε 0.68, ρG 5, ρL 1200, μG 5e-5, holdup 0.088: the irrigated
  // pressure drop exists up to u_G ≈ 0.639 m/s. Past it the residual keeps only roots on
  // the far side of its pole (liquid filling the voids), which are no pressure drop.
  auto presion = [](ContextoAplicacion& c, double ug) {
    return CaidaPresionStichlmair(EntornoDe(c), ug, 5, 1200, 5e-5, 260, 0.68, 32, 7, 1, 0.088);
  };
  ContextoPrueba p;
  EXPECT_GT(presion(p.contexto, 0.6), 0);
  EXPECT_TRUE(p.SinAvisos());
  for (double ug : {0.65, 0.8, 1.0, 1.4, 2.5}) {
    ContextoPrueba q;
    EXPECT_EQ(presion(q.contexto, ug), -1.0) << ug;
    EXPECT_EQ(q.Mensajes(), std::vector<std::string>{kFalloNewton}) << ug;
  }
}

// Regression values (they only detect drift): the irrigated pressure drop, bar/m, with
// default solver settings over three packings, two gas densities, gas velocities from well
// below to past flooding and three holdups; ρL 1000, μG 1.8e-5. −1 where the lower root no
// longer exists (past flooding). The values were taken with the four-point difference quotient
// of the residual in place of its analytic derivative. Both iterations stop once an update
// changes x by at most 0.001 relative, so the value returned lies off the root by up to about
// 2e-7 and depends on the derivative of the last update: the two differ by up to 8e-9 over
// this table (52 of its 64 values by less than 1e-12), hence 1e-8 relative.
TEST(CaidaPresionStichlmair, TablaDeRegresion) {
  struct Fila {
    double a, eps, C1, C2, C3, rhoG, uG, hL0, esperado;
  };
  const std::vector<Fila> filas{
      {200, 0.95, 32, 7, 1, 1.2, 0.2, 0.01, 7.268884849631129e-05},
      {200, 0.95, 32, 7, 1, 1.2, 0.2, 0.05, 0.00011347181286962929},
      {200, 0.95, 32, 7, 1, 1.2, 0.2, 0.1, 0.00017953745811523115},
      {200, 0.95, 32, 7, 1, 1.2, 0.5, 0.01, 0.00028931540928173844},
      {200, 0.95, 32, 7, 1, 1.2, 0.5, 0.05, 0.00046266253145464323},
      {200, 0.95, 32, 7, 1, 1.2, 0.5, 0.1, 0.00074663405342184196},
      {200, 0.95, 32, 7, 1, 1.2, 1, 0.01, 0.00089446647902794243},
      {200, 0.95, 32, 7, 1, 1.2, 1, 0.05, 0.0014577382280680155},
      {200, 0.95, 32, 7, 1, 1.2, 1, 0.1, 0.0024032097709661784},
      {200, 0.95, 32, 7, 1, 1.2, 2, 0.01, 0.0029537566377060053},
      {200, 0.95, 32, 7, 1, 1.2, 2, 0.05, 0.0050015415810348756},
      {200, 0.95, 32, 7, 1, 1.2, 2, 0.1, 0.0095830066157974406},
      {200, 0.95, 32, 7, 1, 1.2, 3, 0.01, 0.0061374051762532709},
      {200, 0.95, 32, 7, 1, 1.2, 3, 0.05, 0.01178528105552577},
      {200, 0.95, 32, 7, 1, 1.2, 3, 0.1, -1},
      {200, 0.95, 32, 7, 1, 5, 0.2, 0.01, 0.00015845330462226344},
      {200, 0.95, 32, 7, 1, 5, 0.2, 0.05, 0.00025660240748980403},
      {200, 0.95, 32, 7, 1, 5, 0.2, 0.1, 0.0004180748348848674},
      {200, 0.95, 32, 7, 1, 5, 0.5, 0.01, 0.00075989900081965009},
      {200, 0.95, 32, 7, 1, 5, 0.5, 0.05, 0.0012569176423822684},
      {200, 0.95, 32, 7, 1, 5, 0.5, 0.1, 0.0020934733992979864},
      {200, 0.95, 32, 7, 1, 5, 1, 0.01, 0.0026497195683316405},
      {200, 0.95, 32, 7, 1, 5, 1, 0.05, 0.0045224875149608478},
      {200, 0.95, 32, 7, 1, 5, 1, 0.1, 0.0084858706324807704},
      {200, 0.95, 32, 7, 1, 5, 2, 0.01, 0.0098701205742462196},
      {200, 0.95, 32, 7, 1, 5, 2, 0.05, -1},
      {200, 0.95, 32, 7, 1, 5, 2, 0.1, -1},
      {200, 0.95, 32, 7, 1, 5, 3, 0.01, 0.024821884559517317},
      {200, 0.95, 32, 7, 1, 5, 3, 0.05, -1},
      {200, 0.95, 32, 7, 1, 5, 3, 0.1, -1},
      {260, 0.68, 32, 7, 1, 1.2, 0.2, 0.01, 0.00020744087150779131},
      {260, 0.68, 32, 7, 1, 1.2, 0.2, 0.05, 0.00029433164475206532},
      {260, 0.68, 32, 7, 1, 1.2, 0.2, 0.1, 0.000464035473651309},
      {260, 0.68, 32, 7, 1, 1.2, 0.5, 0.01, 0.0010077431480282819},
      {260, 0.68, 32, 7, 1, 1.2, 0.5, 0.05, 0.0014382648784253193},
      {260, 0.68, 32, 7, 1, 1.2, 0.5, 0.1, 0.0022965640781443548},
      {260, 0.68, 32, 7, 1, 1.2, 1, 0.01, 0.003540269623324602},
      {260, 0.68, 32, 7, 1, 1.2, 1, 0.05, 0.005173124778633873},
      {260, 0.68, 32, 7, 1, 1.2, 1, 0.1, 0.0096387682575547126},
      {260, 0.68, 32, 7, 1, 1.2, 2, 0.01, 0.013281306855526538},
      {260, 0.68, 32, 7, 1, 1.2, 2, 0.05, -1},
      {260, 0.68, 32, 7, 1, 1.2, 2, 0.1, -1},
      {260, 0.68, 32, 7, 1, 1.2, 3, 0.01, 0.03470014331606211},
      {260, 0.68, 32, 7, 1, 1.2, 3, 0.05, -1},
      {260, 0.68, 32, 7, 1, 1.2, 3, 0.1, -1},
      {260, 0.68, 32, 7, 1, 5, 0.2, 0.01, 0.00060702484268518992},
      {260, 0.68, 32, 7, 1, 5, 0.2, 0.05, 0.00086697278566812369},
      {260, 0.68, 32, 7, 1, 5, 0.2, 0.1, 0.001379708765811234},
      {260, 0.68, 32, 7, 1, 5, 0.5, 0.01, 0.0033394741290737003},
      {260, 0.68, 32, 7, 1, 5, 0.5, 0.05, 0.0048768367602483745},
      {260, 0.68, 32, 7, 1, 5, 0.5, 0.1, 0.0088814023691279938},
      {260, 0.68, 32, 7, 1, 5, 1, 0.01, 0.012874370929243492},
      {260, 0.68, 32, 7, 1, 5, 1, 0.05, -1},
      {260, 0.68, 32, 7, 1, 5, 1, 0.1, -1},
      {260, 0.68, 32, 7, 1, 5, 2, 0.01, -1},
      {260, 0.68, 32, 7, 1, 5, 2, 0.05, -1},
      {260, 0.68, 32, 7, 1, 5, 2, 0.1, -1},
      {260, 0.68, 32, 7, 1, 5, 3, 0.01, -1},
      {260, 0.68, 32, 7, 1, 5, 3, 0.05, -1},
      {260, 0.68, 32, 7, 1, 5, 3, 0.1, -1},
      {120, 0.75, 48, 8, 2, 1.2, 0.2, 0.01, 8.6924052608827908e-05},
      {120, 0.75, 48, 8, 2, 1.2, 0.2, 0.05, 0.00012261382797435034},
      {120, 0.75, 48, 8, 2, 1.2, 0.2, 0.1, 0.00018978600106743339},
      {120, 0.75, 48, 8, 2, 1.2, 0.5, 0.01, 0.00046895159849423296},
      {120, 0.75, 48, 8, 2, 1.2, 0.5, 0.05, 0.00066430473653432279},
      {120, 0.75, 48, 8, 2, 1.2, 0.5, 0.1, 0.0010341373161772782},
      {120, 0.75, 48, 8, 2, 1.2, 1, 0.01, 0.0017486443563881789},
      {120, 0.75, 48, 8, 2, 1.2, 1, 0.05, 0.0024936708151455517},
      {120, 0.75, 48, 8, 2, 1.2, 1, 0.1, 0.0039778457538666399},
      {120, 0.75, 48, 8, 2, 1.2, 2, 0.01, 0.0067189549363647488},
      {120, 0.75, 48, 8, 2, 1.2, 2, 0.05, 0.010468227335116275},
      {120, 0.75, 48, 8, 2, 1.2, 2, 0.1, -1},
      {120, 0.75, 48, 8, 2, 1.2, 3, 0.01, 0.015334329682808611},
      {120, 0.75, 48, 8, 2, 1.2, 3, 0.05, -1},
      {120, 0.75, 48, 8, 2, 1.2, 3, 0.1, -1},
      {120, 0.75, 48, 8, 2, 5, 0.2, 0.01, 0.00029598533115255592},
      {120, 0.75, 48, 8, 2, 5, 0.2, 0.05, 0.00041981493373054461},
      {120, 0.75, 48, 8, 2, 5, 0.2, 0.1, 0.00065395403813961971},
      {120, 0.75, 48, 8, 2, 5, 0.5, 0.01, 0.0017323486899945449},
      {120, 0.75, 48, 8, 2, 5, 0.5, 0.05, 0.00247361537878776},
      {120, 0.75, 48, 8, 2, 5, 0.5, 0.1, 0.0039506262845444501},
      {120, 0.75, 48, 8, 2, 5, 1, 0.01, 0.0067650326653795967},
      {120, 0.75, 48, 8, 2, 5, 1, 0.05, 0.010571827944031701},
      {120, 0.75, 48, 8, 2, 5, 1, 0.1, -1},
      {120, 0.75, 48, 8, 2, 5, 2, 0.01, 0.031493211558393741},
      {120, 0.75, 48, 8, 2, 5, 2, 0.05, -1},
      {120, 0.75, 48, 8, 2, 5, 2, 0.1, -1},
      {120, 0.75, 48, 8, 2, 5, 3, 0.01, -1},
      {120, 0.75, 48, 8, 2, 5, 3, 0.05, -1},
      {120, 0.75, 48, 8, 2, 5, 3, 0.1, -1},
  };
  for (const Fila& f : filas) {
    ContextoPrueba p;
    const double dp = CaidaPresionStichlmair(EntornoDe(p.contexto), f.uG, f.rhoG, 1000, 1.8e-5, f.a,
                                             f.eps, f.C1, f.C2, f.C3, f.hL0);
    const auto fila = ::testing::Message() << "a " << f.a << " ε " << f.eps << " ρG " << f.rhoG
                                           << " uG " << f.uG << " hL0 " << f.hL0;
    if (f.esperado == -1.0) {
      EXPECT_EQ(dp, -1.0) << fila;
      EXPECT_EQ(p.Mensajes(), std::vector<std::string>{kFalloNewton}) << fila;
    } else {
      EXPECT_NEAR(dp, f.esperado, 1e-8 * f.esperado) << fila;
      EXPECT_TRUE(p.SinAvisos()) << fila;
    }
  }
}

class DespachoStichlmair : public ::testing::Test {
 protected:
  void SetUp() override {
    p.contexto.caso.Empaque = EmpaqueEjemplo();
    p.contexto.caso.AreaTransversal = 1.0;
  }
  double Presion(std::optional<double> retencion) {
    return prueba::CaidaPresionDelCaso(p.contexto, 1.2, 5, 1.2, 1000, 1000, 0.001, 1.8e-5, 1,
                                       kDpStichlmair, retencion);
  }
  ContextoPrueba p;
};

TEST_F(DespachoStichlmair, RetencionDeLaCorridaOExplicita) {
  // Without an explicit holdup the entry takes the case's holdup of the current run.
  p.contexto.caso.ResRetencion = 0.05;
  EXPECT_NEAR(Presion(std::nullopt), 0.0014577, 0.5e-7);
  // An explicit holdup wins over the stored one.
  EXPECT_NEAR(Presion(0.0), 0.00076923, 0.5e-8);
  p.contexto.caso.ResRetencion = -1;
  EXPECT_EQ(Presion(std::nullopt), -1.0);
  EXPECT_EQ(p.Mensajes(), std::vector<std::string>{
                              prueba::AvisoDe(kResultadoCaidaPresion, "Stichlmair-Fair",
                                              "Error en el cálculo de la retención de líquido")});
}

// The sweep packing: random, a 260, ε 0.68, C 32, 7, 1; ρG 5, ρL 1200, μG 5e-5, u_L 0.005.
class InundacionStichlmairBarrido : public ::testing::Test {
 protected:
  void Preparar(ContextoPrueba& p) {
    auto& e = p.contexto.caso.Empaque;
    e = EmpaqueEjemplo();
    e[kEmpArea] = 260.0;
    e[kEmpPorosidad] = 0.68;
    p.contexto.caso.AreaTransversal = 1.0;
    p.contexto.caso.DiametroCalculo = 1.0;
  }
  // Through the flooding dispatcher, which works out the holdup for this entry: mass flows
  // over 1 m² that give u_L = 0.005 and u_G = ug.
  double Inundacion(ContextoPrueba& p, double ug, int indiceRetencion) {
    return prueba::InundacionDelCaso(p.contexto, 0.005 * 1200, ug * 5, 1200, 5, 1000, 1.2, 0.001,
                                     5e-5, 0.001, 1.8e-5, 0.072, 0.072, 1.0, kInStichlmair,
                                     indiceRetencion);
  }
};

// Published example of Stichlmair, Bravo & Fair (1989), Gas Sep. Purif. 3, 19: the sweep
// packing with u_L 0.005 m/s and the Stichlmair holdup floods at 0.63943 m/s with
// g = 9.80665 m/s² (ΔP ≈ 1992 Pa/m there); with the g = 9.801 m/s² of these correlations the
// same turning point lies at 0.63914 m/s (1990.4 Pa/m). Tolerance 1e-4 relative: the digits
// printed. The result must not depend on the operating velocity.
TEST_F(InundacionStichlmairBarrido, EjemploPublicadoDesdeCualquierVelocidad) {
  for (double ug = 0.05; ug <= 0.6001; ug += 0.05) {
    ContextoPrueba p;
    Preparar(p);
    EXPECT_NEAR(Inundacion(p, ug, kRetStichlmair), 0.63914, 1e-4 * 0.63914) << ug;
    EXPECT_TRUE(p.SinAvisos()) << ug;
  }
  // The pressure drop at flooding: ≈ 1992 Pa/m published; 0.2 % covers the g constant's
  // 0.06 % and the four printed digits.
  const auto punto = CalcularPuntoInundacionStichlmair(RetencionStichlmair(0.005, 260, 0.68), 5,
                                                       1200, 5e-5, 260, 0.68, 32, 7, 1);
  ASSERT_TRUE(punto.has_value());
  EXPECT_NEAR(punto->caidaPresion, 1992, 0.002 * 1992);
}

// The same paper's irrigated pressure drop at u_G 0.4 m/s: 539.88 Pa/m (g = 9.80665);
// 9.801 m/s² moves it by 2e-4 relative, hence 5e-4.
TEST(CaidaPresionStichlmair, EjemploPublicado) {
  ContextoPrueba p;
  const double hL = RetencionStichlmair(0.005, 260, 0.68);
  const double dp =
      CaidaPresionStichlmair(EntornoDe(p.contexto), 0.4, 5, 1200, 5e-5, 260, 0.68, 32, 7, 1, hL);
  EXPECT_NEAR(dp * 1e5, 539.88, 5e-4 * 539.88);
}

// Every holdup entry: a flooding velocity (or −1 with a notice), and it is where the
// irrigated pressure drop stops existing: just below it has its root, just above not, and
// the flooding condition holds at the pressure drop of the turning point.
TEST_F(InundacionStichlmairBarrido, LimiteDeLaCaidaDePresionConCadaRetencion) {
  for (int ir = kRetMersmannDeixler; ir <= kRetPiche; ++ir) {
    for (double ug : {0.1, 0.3, 0.5}) {
      ContextoPrueba p;
      Preparar(p);
      const double u = Inundacion(p, ug, ir);
      ASSERT_TRUE(std::isfinite(u));
      if (u == -1.0) {
        EXPECT_FALSE(p.Mensajes().empty()) << ir << " " << ug;
        continue;
      }
      ContextoPrueba q;
      Preparar(q);
      const double hL =
          prueba::RetencionDelCaso(q.contexto, 0.005, ug, 1200, 5, 0.001, 5e-5, 0.001, 0.072, ir);
      auto presion = [&](double v) {
        return CaidaPresionStichlmair(EntornoDe(q.contexto), v, 5, 1200, 5e-5, 260, 0.68, 32, 7, 1,
                                      hL);
      };
      EXPECT_GT(presion(0.99 * u), 0) << ir << " " << ug;
      EXPECT_EQ(presion(1.01 * u), -1.0) << ir << " " << ug;
      const auto punto = CalcularPuntoInundacionStichlmair(hL, 5, 1200, 5e-5, 260, 0.68, 32, 7, 1);
      ASSERT_TRUE(punto.has_value());
      EXPECT_DOUBLE_EQ(punto->uG, u);
      const double y = punto->caidaPresion / (9.801 * 1200);
      const double c = CalcularFriccionStichlmair(u, 5, 5e-5, 260, 0.68, 32, 7, 1).c;
      EXPECT_NEAR(FuncionStichlmair(y, 0.68, hL, c) * y * y, 0.0, 1e-9) << ir << " " << ug;
    }
  }
}

TEST(PuntoInundacionStichlmair, SinPuntoDeInundacion) {
  // No liquid: the irrigated relation is the dry one at every velocity. A holdup that fills
  // the voids leaves no irrigated relation at all.
  for (double hL : {0.0, 0.68, 0.9, -1.0}) {
    EXPECT_FALSE(
        CalcularPuntoInundacionStichlmair(hL, 5, 1200, 5e-5, 260, 0.68, 32, 7, 1).has_value())
        << hL;
  }
}

TEST_F(InundacionStichlmairBarrido, RetencionFallidaSeTransmite) {
  // Mersmann-Deixler is outside its range for ρL = 1200: its notices, then −1; the flooding
  // velocity's, naming the holdup entry it works with.
  ContextoPrueba p;
  Preparar(p);
  EXPECT_EQ(Inundacion(p, 0.3, kRetMersmannDeixler), -1.0);
  EXPECT_EQ(p.Mensajes().back(),
            prueba::AvisoDe(kResultadoInundacion, "Stichlmair et al con Mersmann-deixler",
                            "No fue posible evaluar la retención de líquido, dado que uno o más "
                            "valores están por fuera del rango de validez de la correlación."));
}

TEST_F(InundacionStichlmairBarrido, UsaLaEntradaStichlmairFairSinMirarLaDelCaso) {
  // The case's pressure-drop choice is Eckert and the packing has no packing factor: the
  // flooding iteration must not ask for one.
  ContextoPrueba p;
  Preparar(p);
  p.contexto.caso.CorrelacionCaso[kFilaCaidaPresion] = 0;
  p.contexto.caso.Empaque[kEmpFactorHumedo] = Variante::Null();
  Inundacion(p, 0.1, kRetStichlmair);
  for (const auto& m : p.Mensajes()) EXPECT_NE(m, "Factor de Empaque Desconocido");
}

TEST_F(InundacionStichlmairBarrido, DespachoComprobaciones) {
  ContextoPrueba p;
  Preparar(p);
  auto inundacion = [&](int indiceRetencion) {
    return prueba::InundacionDelCaso(p.contexto, 6, 1.5, 1200, 5, 1000, 1.2, 0.001, 5e-5, 0.001,
                                     1.8e-5, 0.072, 0.072, 1.0, kInStichlmair, indiceRetencion);
  };
  EXPECT_EQ(inundacion(kRetMersmannDeixler), -1.0);
  EXPECT_FALSE(p.Mensajes().empty());
  EXPECT_TRUE(std::isfinite(inundacion(kRetStichlmair)));
}

// Only an entry that declares it works with the holdup has it worked out: with a holdup entry
// that fails, every other entry gives what it gives with none chosen, and posts no holdup
// notice.
TEST_F(InundacionStichlmairBarrido, SoloLasEntradasQueLaDeclaranCalculanLaRetencion) {
  const auto fila = FilaInundacion();
  for (int i = 0; i < static_cast<int>(fila.size()); ++i) {
    SCOPED_TRACE(fila[i].nombre);
    ContextoPrueba con, sin;
    Preparar(con);
    Preparar(sin);
    auto inundacion = [&](ContextoPrueba& p, int indiceRetencion) {
      return prueba::InundacionDelCaso(p.contexto, 6, 1.5, 1200, 5, 1000, 1.2, 0.001, 5e-5, 0.001,
                                       1.8e-5, 0.072, 0.072, 1.0, i, indiceRetencion);
    };
    const double r = inundacion(con, kRetMersmannDeixler);
    if (fila[i].retencion) {
      EXPECT_EQ(r, -1.0);
      EXPECT_FALSE(con.Mensajes().empty());
      continue;
    }
    EXPECT_EQ(r, inundacion(sin, -1));
    EXPECT_EQ(con.Mensajes(), sin.Mensajes());
    EXPECT_EQ(con.Cajas(), sin.Cajas());
  }
}

}  // namespace
}  // namespace velumbra
