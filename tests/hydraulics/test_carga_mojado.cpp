#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "contexto_prueba.h"
#include "entradas_hidraulicas.h"
#include "hydraulics/carga.h"
#include "hydraulics/fila_carga.h"
#include "hydraulics/intervalo_medido.h"
#include "hydraulics/mojado_minimo.h"
#include "hydraulics/punto_prueba.h"
#include "model/avisos.h"

namespace velumbra {
namespace {

using prueba::ContextoPrueba;
using prueba::EmpaqueEjemplo;

// A notice of the loading entry indice as the dispatcher lists or shows it, and that of a
// missing packing value; the wetting row's one entry, Schmidt's, the same.
std::string AvisoCarga(int indice, std::string_view aviso) {
  return prueba::AvisoDe(kResultadoCarga, NombresCarga()[indice], aviso);
}
std::string FaltaCarga(int indice, std::string_view aviso) {
  return prueba::FaltaDe(kResultadoCarga, NombresCarga()[indice], aviso);
}
std::string AvisoSchmidt(std::string_view aviso) {
  return prueba::AvisoDe(kResultadoMojado, "Schmidt", aviso);
}

constexpr double rhoL = 1000, rhoG = 1.2, muL = 0.001, muG = 1.8e-5, a = 200, eps = 0.95;

TEST(Carga, BilletSchultesExponenteSegunX) {
  // X = (WL/WG)(ρG/ρL)^½: 0.4 exactly keeps n_s = −0.326 and C_S, 0.40001 takes −0.723 and
  // 0.695 C_S (μL/μG)^0.1588 (Billet & Schultes 1999, the loading point).
  auto carga = [](double X) {
    const double WG = 1.0, WL = X / std::sqrt(rhoG / rhoL);
    return CargaBilletSchultes(WL, WG, 0.005, rhoL, rhoG, muL, muG, 3.0, eps, a);
  };
  auto esperado = [](double X, double ns, double C) {
    const double g = 9.806;
    const double psi = g / (C * C) * std::pow(X * std::pow(muL / muG, 0.4), -2 * ns);
    const double B = 12 * muL * 0.005 / (g * rhoL);
    return std::sqrt(g / psi) * (eps / std::pow(a, 1.0 / 6) - std::sqrt(a) * std::cbrt(B)) *
           std::pow(B, 1.0 / 6) * std::sqrt(rhoL / rhoG);
  };
  const double Calto = 0.695 * 3.0 * std::pow(muL / muG, 0.1588);
  EXPECT_NEAR(carga(0.4), esperado(0.4, -0.326, 3.0), 1e-12);
  EXPECT_NEAR(carga(0.40001), esperado(0.40001, -0.723, Calto), 1e-12);
  EXPECT_NEAR(carga(0.1), esperado(0.1, -0.326, 3.0), 1e-12);
  EXPECT_NEAR(carga(2.0), esperado(2.0, -0.723, Calto), 1e-12);
}

// The two branches meet at X = 0.4 whatever the viscosities (0.695² = 0.4^0.794 to the
// constants' digits). The 25 mm metal Pall rings (a 223.5 1/m, ε 0.954, C_S 2.627) with gas
// 0.25 kg/s in a 0.5 m column: air–water at 25 °C at X = 0.4 (liquid 2.902 kg/s) gave 1.090
// and then 0.847 m/s (−22 %) with C_S kept above 0.4, the hydrocarbon at 2 bar −15 %; now
// within 0.1 % for 1e-12 of X, and for liquids from a tenth to fifty times water's viscosity.
TEST(Carga, BilletSchultesContinuaEnX04) {
  struct CasoX {
    const char* sistema;
    double rhoL, rhoG, muL, muG;
  };
  const double A = 3.141592653589793 * 0.0625, WG = 0.25, a = 223.5, eps = 0.954, CS = 2.627;
  for (const CasoX& c : {CasoX{"air-water", 997.05, 1.1839, 8.9e-4, 1.849e-5},
                         CasoX{"hydrocarbon", 600, 6.2, 2e-4, 7.5e-6},
                         CasoX{"viscous", 1000, 1.2, 0.05, 1.8e-5}}) {
    const double WL = 0.4 * WG / std::sqrt(c.rhoG / c.rhoL);
    auto u = [&](double w) {
      return CargaBilletSchultes(w, WG, w / (A * c.rhoL), c.rhoL, c.rhoG, c.muL, c.muG, CS, eps, a);
    };
    EXPECT_NEAR(u(WL * (1 + 1e-12)), u(WL), 1e-3 * u(WL)) << c.sistema;
  }
  // The air–water point on either side of X = 0.4 (1e-9 of X), the published equations
  // evaluated independently: 1.0899835 and 1.0899007 m/s (the upper side gave 0.8476734).
  const double WL = 0.4 * WG / std::sqrt(1.1839 / 997.05);
  auto aire = [&](double w) {
    return CargaBilletSchultes(w, WG, w / (A * 997.05), 997.05, 1.1839, 8.9e-4, 1.849e-5, CS, eps,
                               a);
  };
  EXPECT_NEAR(aire(WL * (1 - 1e-9)), 1.0899835063686725, 1e-9);
  EXPECT_NEAR(aire(WL * (1 + 1e-9)), 1.0899006558916051, 1e-9);
}

TEST(Carga, C0547SinLiquidoYPasadaLaLinea) {
  const double K = std::sqrt(rhoG * a * std::pow(muL, 0.2) / (9.806 * rhoL * eps * eps * eps));
  EXPECT_NEAR(CargaC0547(0, a, eps, rhoL, rhoG, muL), 0.547 * 0.547 / K, 1e-14);
  // The line itself: √F_G + √F_L = 0.547 at the result.
  const double uL = 0.005, uG = CargaC0547(uL, a, eps, rhoL, rhoG, muL);
  const double FL = uL * std::sqrt(a * std::pow(muL, 0.2) / (9.806 * eps * eps * eps));
  EXPECT_NEAR(std::sqrt(uG * K) + std::sqrt(FL), 0.547, 1e-12);
  // A liquid load past the line (√F_L > 0.547) has no loading point: −1, not a number.
  EXPECT_EQ(CargaC0547(1.0, a, eps, rhoL, rhoG, muL), -1.0);
}

class DespachoCarga : public ::testing::Test {
 protected:
  void SetUp() override {
    p.contexto.caso.Empaque = EmpaqueEjemplo();
    p.contexto.caso.Empaque[kEmpBSCF1] = 3.0;
    p.contexto.caso.AreaTransversal = 1.0;
  }
  double Calcular(int indice) {
    return prueba::CargaDelCaso(p.contexto, 5, 1.2, rhoL, rhoG, muL, muG, indice);
  }
  ContextoPrueba p;
};

TEST_F(DespachoCarga, Entradas) {
  EXPECT_NEAR(Calcular(kCargaBilletSchultes),
              CargaBilletSchultes(5, 1.2, 0.005, rhoL, rhoG, muL, muG, 3.0, eps, a), 1e-15);
  EXPECT_NEAR(Calcular(kCargaMiyahara), CargaC0547(0.005, a, eps, rhoL, rhoG, muL), 1e-15);
  for (int i : {-1, 3}) EXPECT_EQ(Calcular(i), 0.0);
  EXPECT_TRUE(p.SinAvisos());
}

TEST_F(DespachoCarga, Avisos) {
  p.contexto.caso.Empaque[kEmpBSCF1] = Variante::Null();
  // Miyahara never needs C_S.
  EXPECT_GT(Calcular(kCargaMiyahara), 0);
  EXPECT_EQ(Calcular(kCargaBilletSchultes), -1.0);
  EXPECT_EQ(p.Cajas(), std::vector<std::string>{FaltaCarga(kCargaBilletSchultes,
                                                           "Constante de Billet-Schultes para "
                                                           "evaluar la condición de carga "
                                                           "desconocida")});
  EXPECT_EQ(p.Titulos(), std::vector<std::string>{kTituloAplicacion});
  EXPECT_EQ(Calcular(kCargaPiche), -1.0);  // sphericity null
  EXPECT_EQ(p.Cajas().back(), FaltaCarga(kCargaPiche, "Esfericidad desconocida"));
  EXPECT_TRUE(p.Mensajes().empty());
  // Void fraction and area both null: only the void-fraction notice.
  p.contexto.caso.Empaque[kEmpPorosidad] = Variante::Null();
  p.contexto.caso.Empaque[kEmpArea] = Variante::Null();
  EXPECT_EQ(Calcular(kCargaMiyahara), -1.0);
  EXPECT_EQ(p.Mensajes(),
            std::vector<std::string>{FaltaCarga(kCargaMiyahara, "Fracción libre desconocida")});
}

// A loading velocity outside the loads at which packed beds were measured (an F-factor
// uG·ρG^½ below 0.05 or above 5 Pa^½) stands as its correlation gives it, with the range
// notice: Billet-Schultes with a trickle of liquid (u_L 1e-7 m/s), Miyahara's √F_G + √F_L =
// 0.547 next to the liquid load that reaches the line alone (u_L 0.12 of 0.1224 m/s).
TEST_F(DespachoCarga, FueraDeLasCargasMedidasConAviso) {
  struct CasoCarga {
    const char* que;
    int indice;
    double uL;
    bool aviso;
  };
  const CasoCarga casos[] = {
      {"Billet-Schultes, u_L 1e-7 m/s", kCargaBilletSchultes, 1e-7, true},
      {"Billet-Schultes, u_L 0.005 m/s", kCargaBilletSchultes, 0.005, false},
      {"Miyahara, u_L 0.12 m/s", kCargaMiyahara, 0.12, true},
      {"Miyahara, u_L 0.005 m/s", kCargaMiyahara, 0.005, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    p.contexto.mensajes = {};
    const double u =
        prueba::CargaDelCaso(p.contexto, c.uL * rhoL, 1.2, rhoL, rhoG, muL, muG, c.indice);
    const double propio =
        c.indice == kCargaBilletSchultes
            ? CargaBilletSchultes(c.uL * rhoL, 1.2, c.uL, rhoL, rhoG, muL, muG, 3.0, eps, a)
            : CargaC0547(c.uL, a, eps, rhoL, rhoG, muL);
    EXPECT_GT(u, 0);
    EXPECT_EQ(u, propio);
    const double F = FactorF(u, rhoG);
    EXPECT_EQ(F < 0.05 || F > 5, c.aviso) << "F " << F;
    EXPECT_EQ(p.Mensajes(),
              c.aviso ? std::vector<std::string>{AvisoCarga(c.indice, kAvisoFueraDeIntervalo)}
                      : std::vector<std::string>{});
  }
}

TEST_F(DespachoCarga, SinFlujoDeLiquidoDaMenosUnoConAviso) {
  // WL = 0: the flow parameter 0 under a negative power has no value.
  EXPECT_EQ(prueba::CargaDelCaso(p.contexto, 0, 1.2, rhoL, rhoG, muL, muG, kCargaBilletSchultes),
            -1.0);
  EXPECT_EQ(p.Mensajes(), std::vector<std::string>{AvisoCarga(
                              kCargaBilletSchultes, "Error en el procedimiento de cálculo.")});
}

TEST(MojadoMinimo, Schmidt) {
  const double sigma = 0.072;
  const double N = 1633.6 * rhoL * std::pow(sigma, 3) / std::pow(muL, 4);
  const double c = std::pow(1 - std::cos(10 * 3.141592654 / 180), 2.0 / 3);
  EXPECT_NEAR(c, 0.0613, 0.00005);
  const double sinGas = 0.3182 * std::pow(N, 2.0 / 9) * c / std::sqrt(a) / 3600;
  double theta = -1;
  EXPECT_NEAR(MojadoMinimoSchmidt(rhoL, sigma, muL, a, 0, 1.5, theta), sinGas, 1e-15);
  EXPECT_EQ(theta, 10);  // the default written back
  // u_G = u_Fl: r = 0.9, (1 − 0.9)^−½ ≈ 3.162 times the gas-free rate.
  EXPECT_NEAR(MojadoMinimoSchmidt(rhoL, sigma, muL, a, 1.5, 1.5, theta), sinGas / std::sqrt(0.1),
              1e-14);
  // A failed flooding result (−1), or a gas load where 1 − r ≤ 0: no value.
  EXPECT_EQ(MojadoMinimoSchmidt(rhoL, sigma, muL, a, 1.0, -1, theta), -1.0);
  EXPECT_EQ(MojadoMinimoSchmidt(rhoL, sigma, muL, a, 1.04 * 1.5, 1.5, theta), -1.0);
}

// Water at 293.15 K (ρ 998.21 kg/m³, μ 1.0016e-3 Pa·s, σ 0.07275 N/m; Lide (ed.), CRC
// Handbook) on 25 mm metal Pall rings (a 223.5 1/m) without gas: 2.53 m³/(m²·h), as m/s.
// Tolerance ±0.02 m³/(m²·h): the last printed digit and the property values' spread.
TEST(MojadoMinimo, SchmidtAguaEnMetrosPorSegundo) {
  double theta = -1;
  const double u = MojadoMinimoSchmidt(998.21, 0.07275, 1.0016e-3, 223.5, 0, 1.5, theta);
  EXPECT_NEAR(u, 2.53 / 3600, 0.02 / 3600);
}

TEST(MojadoMinimo, Despacho) {
  ContextoPrueba p;
  p.contexto.caso.Empaque = EmpaqueEjemplo();
  EXPECT_GT(prueba::MojadoDelCaso(p.contexto, 1, 1.5, rhoL, muL, 0.072, 0), 0);
  for (int i : {-1, 1})
    EXPECT_EQ(prueba::MojadoDelCaso(p.contexto, 1, 1.5, rhoL, muL, 0.072, i), 0.0);
  EXPECT_TRUE(p.SinAvisos());
  p.contexto.caso.Empaque[kEmpArea] = Variante::Null();
  EXPECT_EQ(prueba::MojadoDelCaso(p.contexto, 1, 1.5, rhoL, muL, 0.072, 0), -1.0);
  EXPECT_EQ(p.Mensajes(),
            std::vector<std::string>{prueba::FaltaDe(kResultadoMojado, "Schmidt",
                                                     "Area superficial específica desconocida")});
}

// A wetting rate that Schmidt's gas-load correction leaves without a value says which rate
// and why: no flooding velocity (failed, −1, or not computed, 0), or a gas velocity past
// flooding (1 − 0.9 (uG/uFl)^2.8 ≤ 0 from uG ≈ 1.0384 uFl on). Up to that limit it has a value.
TEST(MojadoMinimo, FalloNombraElHumedecimientoYSuCausa) {
  struct Caso {
    double uG, uFl;
    const char* aviso;  // nullptr: a value, no notice
  };
  const Caso casos[] = {{1.0, -1, kAvisoMojadoSinInundacion},
                        {1.0, 0, kAvisoMojadoSinInundacion},
                        {2.44, 1.04, kAvisoMojadoGasSobreInundacion},
                        {1.039, 1.0, kAvisoMojadoGasSobreInundacion},
                        {1.038, 1.0, nullptr},
                        {1.0, 1.0, nullptr}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::Message() << "uG " << c.uG << " uFl " << c.uFl);
    ContextoPrueba p;
    p.contexto.caso.Empaque = EmpaqueEjemplo();
    const double u = prueba::MojadoDelCaso(p.contexto, c.uG, c.uFl, rhoL, muL, 0.072, 0);
    if (!c.aviso) {
      EXPECT_GT(u, 0);
      EXPECT_TRUE(p.SinAvisos());
      continue;
    }
    EXPECT_EQ(u, -1.0);
    EXPECT_EQ(p.Mensajes(), std::vector<std::string>{AvisoSchmidt(c.aviso)});
    EXPECT_NE(p.Mensajes()[0].find("velocidad mínima de humedecimiento"), std::string::npos);
  }
}

}  // namespace
}  // namespace velumbra
