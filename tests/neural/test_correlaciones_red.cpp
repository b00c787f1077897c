#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/contexto_aplicacion.h"
#include "carpeta_pesos.h"
#include "hydraulics/calcular_caida_presion.h"
#include "hydraulics/calcular_inundacion.h"
#include "hydraulics/calcular_retencion.h"
#include "hydraulics/carga.h"
#include "hydraulics/entradas_hidraulicas.h"
#include "hydraulics/punto_prueba.h"
#include "model/notificador.h"
#include "neural/correlaciones_red.h"
#include "neural/pesos_red.h"

namespace velumbra {
namespace {

using prueba::CarpetaPesos;

const std::string kFuera = "Valores fuera del rango. El cálculo de inundación puede ser invalido";
const std::string kInundado = "Inundación detectada. Los cálculos pueden ser invalidos";

// A context whose weight folder holds all-zero weight files: every network then returns
// 10 raised to the midpoint of its output bounds.
class RedesCero : public ::testing::Test {
 protected:
  void SetUp() override {
    carpeta.EscribirPesos(kRedInundacion, std::vector<double>(prueba::kPesosInundacion, 0.0));
    carpeta.EscribirPesos(kRedCarga, std::vector<double>(prueba::kPesosCarga, 0.0));
    carpeta.EscribirPesos(kRedRetencion, std::vector<double>(prueba::kPesosRetencion, 0.0));
    carpeta.EscribirPesos(kRedCaidaPresion, std::vector<double>(prueba::kPesosCaidaPresion, 0.0));
    contexto.CarpetaRedes = carpeta.ruta();
  }
  std::vector<std::string> Mensajes() const { return contexto.mensajes.Mensajes(); }

  // Water and air on a = 200, ε = 0.75, φ = 0.8, D = 1: every flooding group inside its
  // validity range.
  double Inundacion(double G, double esfericidad = 0.8) {
    double u = 0;
    CalcularInundacionPiche(EntornoDe(contexto), 1000, 0.001, 5, 1.2, 0.75, 200, esfericidad, 1, G,
                            u);
    return u;
  }

  CarpetaPesos carpeta;
  NotificadorRegistro notificador;
  ContextoAplicacion contexto{notificador};
};

TEST_F(RedesCero, ResultadosDelPuntoMedio) {
  const double Yfl = std::pow(10.0, (-2.02722 + 2.19802) / 2);
  EXPECT_NEAR(Inundacion(0.1), 0.005 * Yfl / std::sqrt(1.2 / 1000), 1e-12);
  double uLp = 0;
  CalcularCargaPiche(EntornoDe(contexto), 1000, 0.001, 5, 1.2, 0.75, 200, 0.8, 1, uLp);
  EXPECT_NEAR(uLp, 0.005 * std::pow(10.0, (-1.58615 + 2.1985) / 2) / std::sqrt(1.2 / 1000), 1e-12);
  double h = 0;
  CalcularRetencionPiche(EntornoDe(contexto), 1000, 0.001, 0.072, 5, 1.2, 1.8e-5, 1.2, 0.75, 200,
                         h);
  EXPECT_NEAR(h, std::pow(10.0, (-2.27131 - 0.282379) / 2), 1e-15);
  double dp = 0;
  CalcularCaidaPresionPiche(EntornoDe(contexto), 1000, 0.001, 5, 1.2, 1.8e-5, 1.2, 0.75, 200, 0.8,
                            1, dp);
  // With φ = 0.8: d_h = (d_p/φ)(16ε³/(28.27431(1 − ε)²))^(1/3); bar/m = Y ρG u_G²/d_h · 1e-5.
  const double dpart = 6 * 0.25 / 200;
  const double dh = dpart / 0.8 * std::cbrt(16 * std::pow(0.75, 3) / (28.27431 * 0.0625));
  EXPECT_NEAR(dp, std::pow(10.0, (0.404057 + 4.01022) / 2) * 1.2 * 1.0 / dh * 1e-5, 1e-15);
  // Only the flooding correlation would report; here it is inside every range.
  EXPECT_TRUE(Mensajes().empty());
}

TEST_F(RedesCero, AvisoDeInundacionSoloPorEncimaDeGfl) {
  const double uFl = Inundacion(0);
  ASSERT_TRUE(Mensajes().empty());
  Inundacion(uFl * 1.2);  // G = uFl·ρG exactly
  EXPECT_TRUE(Mensajes().empty());
  Inundacion(uFl * 1.2 * 1.0001);
  EXPECT_EQ(Mensajes(), std::vector<std::string>{kInundado});
}

TEST_F(RedesCero, FueraDeRangoUnAvisoPorEntradaTrasElDeInundacion) {
  // Sphericity 0.3 is inside the scaling bounds but below the validity minimum 0.45.
  const double u = Inundacion(1e3, 0.3);
  EXPECT_GT(u, 0);
  EXPECT_EQ(Mensajes(), (std::vector<std::string>{kInundado, kFuera}));
}

TEST_F(RedesCero, LasOtrasRedesNoAvisanFueraDeRango) {
  double v = 0;
  CalcularCargaPiche(EntornoDe(contexto), 1000, 0.5, 5, 1.2, 0.75, 200, 0.01, 1, v);
  CalcularRetencionPiche(EntornoDe(contexto), 1000, 0.5, 0.072, 500, 1.2, 1.8e-5, 100, 0.75, 200,
                         v);
  CalcularCaidaPresionPiche(EntornoDe(contexto), 1000, 0.5, 500, 1.2, 1.8e-5, 100, 0.75, 200, 0.8,
                            1, v);
  EXPECT_TRUE(Mensajes().empty());
}

TEST_F(RedesCero, EntradaLogaritmicaNoPositivaDaMenosUno) {
  // Without liquid the liquid Reynolds number is 0: its logarithm has no value.
  double u = 0;
  CalcularInundacionPiche(EntornoDe(contexto), 1000, 0.001, 0, 1.2, 0.75, 200, 0.8, 1, 1, u);
  EXPECT_EQ(u, -1.0);
  EXPECT_EQ(Mensajes(), std::vector<std::string>{"Error en el procedimiento de cálculo."});
}

TEST(CorrelacionesRed, SinPesosAvisanYDanMenosUno) {
  CarpetaPesos carpeta;  // empty
  NotificadorRegistro n;
  ContextoAplicacion c(n);
  c.CarpetaRedes = carpeta.ruta();
  double u = 0, l = 0, h = 0, d = 0;
  CalcularInundacionPiche(EntornoDe(c), 1000, 0.001, 5, 1.2, 0.75, 200, 0.8, 1, 1, u);
  CalcularCargaPiche(EntornoDe(c), 1000, 0.001, 5, 1.2, 0.75, 200, 0.8, 1, l);
  CalcularRetencionPiche(EntornoDe(c), 1000, 0.001, 0.072, 5, 1.2, 1.8e-5, 1.2, 0.75, 200, h);
  CalcularCaidaPresionPiche(EntornoDe(c), 1000, 0.001, 5, 1.2, 1.8e-5, 1.2, 0.75, 200, 0.8, 1, d);
  EXPECT_EQ(u, -1.0);
  EXPECT_EQ(l, -1.0);
  EXPECT_EQ(h, -1.0);
  EXPECT_EQ(d, -1.0);
  EXPECT_EQ(c.mensajes.Mensajes(),
            (std::vector<std::string>{"Pesos de la red no disponibles: Flooding weights",
                                      "Pesos de la red no disponibles: Loading weights",
                                      "Pesos de la red no disponibles: Holdup weights",
                                      "Pesos de la red no disponibles: PD weights"}));
}

TEST(CorrelacionesRed, RangosDeValidez) {
  const RangosRed r = CargarRangos();
  EXPECT_EQ(r.valor[1][1][1], 0.45);  // flooding sphericity: 0.45, not its scaling 0.0449
  EXPECT_EQ(r.valor[1][6][2], 158);
  EXPECT_EQ(r.valor[2][5][2], 42400);
  EXPECT_EQ(r.valor[3][6][1], 0.005);
  EXPECT_EQ(r.valor[4][8][1], 2.53546138124918);
  EXPECT_EQ(r.valor[4][5][2], 0.00745143641741473);
}

TEST_F(RedesCero, LosDespachadoresLlamanALasRedes) {
  auto& caso = contexto.caso;
  for (auto& v : caso.Empaque) v = Variante::Null();
  caso.Empaque[kEmpTipo] = int16_t{1};
  caso.Empaque[kEmpArea] = 200.0;
  caso.Empaque[kEmpPorosidad] = 0.75;
  caso.Empaque[kEmpEsfericidad] = 0.8;
  caso.AreaTransversal = 2.0;
  caso.DiametroCalculo = 1.0;
  // WL = 10 kg/s, WG = 2.4 kg/s over 2 m²: L = 5, G = 1.2 kg/(m²·s).
  EXPECT_NEAR(prueba::RetencionDelCaso(contexto, 0.005, 1.0, 1000, 1.2, 0.001, 1.8e-5, 0.001, 0.072,
                                       kRetPiche),
              std::pow(10.0, (-2.27131 - 0.282379) / 2), 1e-15);
  EXPECT_GT(
      prueba::CaidaPresionDelCaso(contexto, 2.4, 10, 1.2, 1000, 1000, 0.001, 1.8e-5, 1, kDpPiche),
      0);
  EXPECT_GT(prueba::CargaDelCaso(contexto, 10, 2.4, 1000, 1.2, 0.001, 1.8e-5, kCargaPiche), 0);
  EXPECT_NEAR(prueba::InundacionDelCaso(contexto, 10, 2.4, 1000, 1.2, 1000, 1.2, 0.001, 1.8e-5,
                                        0.001, 1.8e-5, 0.072, 0.072, 1.0, kInPiche, 0),
              Inundacion(1.2), 1e-12);
}

// Weights that pass input k alone to the output: input k → hidden node 1 and hidden node 1 →
// output with weight 1, every other weight and both biases 0. The output is then
// σ(σ(x_k scaled)), which the test inverts with the network's scaling bounds to recover the
// input group the correlation computed, and compares it with the group worked by hand from
// the published definitions (Piché, Larachi & Grandjean 2001) at one operating point: water
// and air, L = 5 and G = 1.2 kg/(m²·s), a = 200 1/m, ε = 0.75, φ = 0.8, D = 1 m,
// σ_L = 0.072 N/m, g = 9.81 m/s². Tolerance 1e-8: the hand values carry ten digits.
TEST(CorrelacionesRed, CadaEntradaEsSuGrupoAdimensional) {
  constexpr double rhoL = 1000, muL = 0.001, L = 5, rhoG = 1.2, muG = 1.8e-5, G = 1.2, eps = 0.75,
                   a = 200, phi = 0.8, D = 1, sigmaL = 0.072, uL = L / rhoL, uG = G / rhoG;
  // d_h = (d_p/φ)·(16ε³/(28.27431(1 − ε)²))^(1/3), d_p = 6(1 − ε)/a = 0.0075 m.
  constexpr double dh = 0.01465486616;
  struct Grupo {
    const char* nombre;
    double a_mano;
  };
  struct Caso {
    const char* red;
    // Runs the correlation and turns its result back into the network output Y.
    std::function<double(ContextoAplicacion&)> salida;
    std::vector<Grupo> grupos;
  };
  const std::vector<Grupo> capacidad = {{"sphericity", 0.8},
                                        {"liquid Reynolds number", 100},
                                        {"liquid Galileo number", 4138593.75},
                                        {"liquid Stokes number", 1.208139842e-05},
                                        {"wall factor", 11.95837079}};
  const Caso casos[] = {
      {kRedInundacion,
       [&](ContextoAplicacion& c) {
         double u = 0;
         CalcularInundacionPiche(EntornoDe(c), rhoL, muL, L, rhoG, eps, a, phi, D, G, u);
         return u * std::sqrt(rhoG / rhoL) / uL;
       },
       capacidad},
      {kRedCarga,
       [&](ContextoAplicacion& c) {
         double u = 0;
         CalcularCargaPiche(EntornoDe(c), rhoL, muL, L, rhoG, eps, a, phi, D, u);
         return u * std::sqrt(rhoG / rhoL) / uL;
       },
       capacidad},
      {kRedRetencion,
       [&](ContextoAplicacion& c) {
         double h = 0;
         CalcularRetencionPiche(EntornoDe(c), rhoL, muL, sigmaL, L, rhoG, muG, G, eps, a, h);
         return h;
       },
       {{"gas Froude number", 24.16279684},
        {"gas Stokes number", 0.03624419527},
        {"liquid Reynolds number (particle form)", 150},
        {"liquid Froude number", 0.0006040699211},
        {"viscosity-capillarity group", 0.001360827635}}},
      {kRedCaidaPresion,
       [&](ContextoAplicacion& c) {
         double dp = 0;
         CalcularCaidaPresionPiche(EntornoDe(c), rhoL, muL, L, rhoG, muG, G, eps, a, phi, D, dp);
         return dp * 1e5 * dh / (rhoG * uG * uG);
       },
       {{"gas Reynolds number", 500},
        {"gas Galileo number", 5450},
        {"liquid Reynolds number (area form)", 25},
        {"liquid Galileo number", 4138593.75},
        {"liquid Stokes number (area form)", 2.038735984e-05},
        {"wall factor", 11.95837079},
        {"velocity-density ratio", 6.92820323}}},
  };
  auto logit = [](double y) { return std::log(y / (1 - y)); };
  for (const Caso& caso : casos) {
    CarpetaPesos carpeta;
    RedNeuronal red;  // node counts and scaling bounds; they are set without a weight file
    CargarPesos(red, caso.red, carpeta.ruta());
    const int nI = static_cast<int>(red.Nodos[1]), nH = static_cast<int>(red.Nodos[2]);
    ASSERT_EQ(static_cast<size_t>(nI), caso.grupos.size()) << caso.red;
    for (int k = 1; k <= nI; ++k) {
      std::vector<double> pesos((nI + 1) * nH + nH + 1, 0.0);
      pesos[(k - 1) * nH] = 1;   // input k → hidden 1
      pesos[(nI + 1) * nH] = 1;  // hidden 1 → output
      carpeta.EscribirPesos(caso.red, pesos);
      NotificadorRegistro n;
      ContextoAplicacion c(n);
      c.CarpetaRedes = carpeta.ruta();
      const double Y = caso.salida(c);
      const auto escala = [&](int capa, int nodo, double v) {
        return (v - red.MinEsc[capa][nodo]) / (red.MaxEsc[capa][nodo] - red.MinEsc[capa][nodo]);
      };
      const double salida = escala(2, 1, red.LogEsc[2][1] == 1 ? std::log10(Y) : Y);
      const double entrada = logit(logit(salida));
      double x = entrada * (red.MaxEsc[1][k] - red.MinEsc[1][k]) + red.MinEsc[1][k];
      if (red.LogEsc[1][k] == 1) x = std::pow(10.0, x);
      const Grupo& grupo = caso.grupos[k - 1];
      EXPECT_NEAR(x, grupo.a_mano, 1e-8 * grupo.a_mano)
          << caso.red << " input " << k << ", " << grupo.nombre;
    }
  }
}

}  // namespace
}  // namespace velumbra
