#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "contexto_prueba.h"
#include "entradas_hidraulicas.h"
#include "hydraulics/calcular_retencion.h"
#include "hydraulics/carga.h"
#include "hydraulics/fila_retencion.h"
#include "hydraulics/punto_prueba.h"
#include "hydraulics/retencion.h"
#include "model/avisos_correlacion.h"

namespace velumbra {
namespace {

using prueba::ContextoPrueba;
using prueba::EmpaqueEjemplo;

// A notice of the holdup entry indice as the dispatcher lists or shows it, and that of a
// missing packing value.
std::string Aviso(int indice, std::string_view aviso) {
  return prueba::AvisoDe(kResultadoRetencion, NombresRetencion()[indice], aviso);
}
std::string Falta(int indice, std::string_view aviso) {
  return prueba::FaltaDe(kResultadoRetencion, NombresRetencion()[indice], aviso);
}

// Operating point of the worked examples: water and air.
constexpr double uL = 0.005, uG = 1.0, rhoL = 1000, rhoG = 1.2, muL = 0.001, muW = 0.001,
                 muG = 1.8e-5, sigmaL = 0.072, a = 200, eps = 0.95, d = 0.025;

const std::string kCierreMD =
    "No fue posible evaluar la retención de líquido, dado que uno o más valores están por "
    "fuera del rango de validez de la correlación.";

struct CasoValor {
  const char* fuente;
  std::function<double(ContextoAplicacion&)> calcular;
  double esperado;
  double tolerancia;  // relative
};

TEST(Retencion, ValoresDeEjemplo) {
  // Worked examples; tolerance half a unit in the last printed digit (5 significant digits).
  const CasoValor casos[] = {
      // The laminar term as (Fr/Re)^(1/3) (0.018184 with Fr/Re).
      {"Buchanan, worked example", [](auto&) { return RetencionBuchanan(uL, rhoL, muL, d); },
       0.038742, 2e-5},
      {"Stichlmair, worked example", [](auto&) { return RetencionStichlmair(uL, a, eps); },
       0.048016, 2e-5},
      {"Miyahara, worked example",
       [](auto&) { return RetencionMiyahara(uL, rhoL, muL, muW, sigmaL, d, eps); }, 0.0011885,
       5e-5},
      {"Engel, worked example", [](auto&) { return RetencionEngel(uL, rhoL, muL, sigmaL, a); },
       0.055522, 2e-5},
      // At negligible gas the holdup below the loading point, h_L0 (a_h/a)^(2/3) = 0.041188
      // (0.025947, 0.63 of it, with ρL g over 3 in place of 12).
      {"Billet, C_h 0.6, C_P 0.3, d_s 1 m, worked example",
       [](auto& c) {
         return RetencionBillet(EntornoDe(c), uG, uL, rhoG, rhoL, muG, muL, a, eps, 1.0, 0.6, 0.3);
       },
       0.041189, 2e-5},
  };
  for (const auto& caso : casos) {
    ContextoPrueba p;
    const double v = caso.calcular(p.contexto);
    EXPECT_NEAR(v, caso.esperado, caso.tolerancia * caso.esperado) << caso.fuente;
    EXPECT_TRUE(p.SinAvisos()) << caso.fuente;
  }
}

// A liquid ten times as viscous as water holds more in the bed: the film holdups of the row
// rise as μL^0.2 (Engel) to μL^(1/3) (Billet-Schultes' h_L0), and Buchanan's, whose film term
// is about half of it here, by 1.6 times. With its film term as Fr/Re it did not move (1 + 1e-5).
TEST(Retencion, BuchananSubeConLaViscosidad) {
  const double razon =
      RetencionBuchanan(uL, rhoL, 10 * muL, d) / RetencionBuchanan(uL, rhoL, muL, d);
  EXPECT_GT(razon, std::pow(10.0, 0.2) * 0.98);
  EXPECT_LT(razon, std::cbrt(10.0));
}

TEST(Retencion, BilletConvergeEnDosActualizaciones) {
  for (int32_t maximo : {1, 2}) {
    ContextoPrueba p;
    p.contexto.configuracion.MaxIteraciones = maximo;
    const double h =
        RetencionBillet(EntornoDe(p.contexto), uG, uL, rhoG, rhoL, muG, muL, a, eps, 1.0, 0.6, 0.3);
    if (maximo == 1)
      EXPECT_EQ(h, -1.0);
    else
      EXPECT_NEAR(h, 0.041189, 2e-5 * 0.041189);
  }
}

// Near the loading point the gas term of the Billet-Schultes equation, ψ_L·ρ_G·u_G², enters
// the holdup. Metal Pall rings 25 mm of Billet & Schultes (1999), Table 2a: a 223.5 1/m,
// ε 0.954, C_S 2.627, C_P 0.957, C_h 0.719; water and air, u_L = 0.005 m/s, d_s = 1 m. At
// u_G = 1.2 m/s the loading velocity at this flow ratio is 1.3789 m/s (their eqs. 22–25),
// so the column runs at 87 % of loading. The expected holdup is the root of the holdup
// equation, with the resistance of eqs. 23–30, found by bisection to the last bit in a
// separate script (IEEE doubles, not this code). The gas term lifts the holdup by only 1.2e-5
// of its value here above the holdup below the loading point (Billet & Schultes' eq. 41,
// 0.049488), so the iteration runs to 1e-12 and the tolerance is 1e-10, the rounding of the
// residual. (0.0311756, 0.63 of it, with ρL g over 3 in place of 12.)
TEST(Retencion, BilletCercaDelPuntoDeCarga) {
  constexpr double uG = 1.2, a = 223.5, eps = 0.954, Ch = 0.719, Cp = 0.957, CS = 2.627;
  constexpr double A = 3.14159265358979 / 4;  // d_s = 1 m
  const double carga =
      CargaBilletSchultes(uL * rhoL * A, uG * rhoG * A, uL, rhoL, rhoG, muL, muG, CS, eps, a);
  EXPECT_NEAR(uG / carga, 0.8703, 1e-4);
  ContextoPrueba p;
  p.contexto.configuracion.ToleranciaMaxima = 1e-12;
  const double h =
      RetencionBillet(EntornoDe(p.contexto), uG, uL, rhoG, rhoL, muG, muL, a, eps, 1.0, Ch, Cp);
  EXPECT_NEAR(h, 0.049488658092533035, 1e-10 * 0.049488658);
  const GruposBillet g = CalcularGruposBillet(uG, uL, rhoG, rhoL, muG, muL, a, eps, 1.0, Ch);
  EXPECT_GT(h, g.hLS);
  EXPECT_LT(h, g.hLS * (1 + 2e-5));
  EXPECT_TRUE(p.SinAvisos());
}

TEST(Retencion, GruposBilletDelEjemplo) {
  const GruposBillet g = CalcularGruposBillet(uG, uL, rhoG, rhoL, muG, muL, a, eps, 1.0, 0.6);
  EXPECT_NEAR(g.hL0, 0.062552, 1e-5 * 0.062552);
  EXPECT_NEAR(g.ReL, 25.0, 1e-12);
  EXPECT_NEAR(g.ReV, 1960.78, 3e-6 * 1960.78);
  EXPECT_NEAR(g.razonArea, 0.53432, 1e-5 * 0.53432);
}

TEST(Retencion, BilletConReL5TomaLaRamaDe0_85) {
  // Re_L = u_L ρ_L / (a μ_L) = 5 exactly with μ_L = 0.005.
  const double mu = 0.005;
  const GruposBillet g = CalcularGruposBillet(uG, uL, rhoG, rhoL, muG, mu, a, eps, 1.0, 0.6);
  ASSERT_EQ(g.ReL, 5.0);
  const double FrL = uL * uL * a / 9.806;
  EXPECT_NEAR(g.razonArea, 0.85 * 0.6 * std::pow(5.0, 0.25) * std::pow(FrL, 0.1), 1e-14);
}

TEST(Retencion, MersmannDeixlerRangos) {
  struct Caso {
    const char* nombre;
    double uL, a, eps, rhoL, muL, sigma;
    std::vector<std::string> avisos;  // empty: a holdup
  };
  const std::string re = "El número de Reynolds para el líquido está fuera del rango de validez.";
  const std::string ar = "El área superficial específica está fuera del rango de validez.";
  const std::string po = "La porosidad del lecho está fuera del rango de validez.";
  const std::string de = "La densidad del líquido está fuera del rango de validez";
  const std::string vi = "La viscosidad del líquido está fuera del rango de validez";
  const Caso casos[] = {
      // Water (σ 0.072 N/m) throughout: S = (σ/ρ)(a/ε)² with σ in mN/m is 3191 on
      // 200 1/m and ε 0.95, inside 400 … 18300.
      {"water, Re_L 25", 0.005, 200, 0.95, 1000, 0.001, 0.072, {}},
      // Re_L = 200 at the edge: u_L = 200·a·μ_L/ρ_L.
      {"Re_L 200", 200 * 200 * 0.001 / 1000, 200, 0.95, 1000, 0.001, 0.072, {}},
      {"a 427, ε 0.99 (S 13400)", 0.005, 427, 0.99, 1000, 0.001, 0.072, {}},
      {"ρ_L 930, μ_L 0.014", 0.05, 200, 0.95, 930, 0.014, 0.072, {}},
      {"Re_L 250", 250 * 200 * 0.001 / 1000, 200, 0.95, 1000, 0.001, 0.072, {re, kCierreMD}},
      {"a 50 and ε 0.5", 0.005, 50, 0.5, 1000, 0.001, 0.072, {ar, po, kCierreMD}},
      {"ρ_L 1200, μ_L 0.02", 0.05, 200, 0.95, 1200, 0.02, 0.072, {de, vi, kCierreMD}},
      // a 55 and ε 0.99 are inside, but S = 0.072·(55/0.99)² ≈ 222 is below 400.
      {"water on a 55, ε 0.99: S below 400 only", 0.005, 55, 0.99, 1000, 0.001, 0.072, {kCierreMD}},
  };
  for (const auto& c : casos) {
    ContextoPrueba p;
    const double h =
        RetencionMersmannDeixler(EntornoDe(p.contexto), c.uL, c.a, c.eps, c.rhoL, c.muL, c.sigma);
    EXPECT_EQ(p.Mensajes(), c.avisos) << c.nombre;
    if (c.avisos.empty()) {
      const double esperado =
          (1 / (12 * c.eps)) * std::pow(c.muL / c.rhoL, 1.0 / 6) * std::sqrt(c.uL * c.a);
      EXPECT_NEAR(h, esperado, 1e-12 * esperado) << c.nombre;
    } else {
      EXPECT_EQ(h, -1.0) << c.nombre;
    }
  }
}

TEST(Retencion, MersmannDeixlerBordesDeS) {
  // S = (σ/ρ)(a/ε)², σ in mN/m, = 400 and 18300 exactly with σ chosen for it: inside; a hair
  // past either bound: the closing notice alone.
  const double grupo = (200 / 0.95) * (200 / 0.95) / 1000.0;  // S per mN/m of σ, ρ_L 1000
  struct Borde {
    double S, dentro, fuera;  // the bound, and σ factors that keep S inside and move it out
  };
  for (const auto& b : {Borde{400, 1.000001, 0.9999}, Borde{18300, 0.999999, 1.0001}}) {
    const double sigma = b.S / grupo * 1e-3;  // N/m
    ContextoPrueba p;
    EXPECT_GT(RetencionMersmannDeixler(EntornoDe(p.contexto), uL, 200, 0.95, 1000, 0.001,
                                       sigma * b.dentro),
              0)
        << b.S;
    EXPECT_TRUE(p.SinAvisos()) << b.S;
    ContextoPrueba q;
    EXPECT_EQ(RetencionMersmannDeixler(EntornoDe(q.contexto), uL, 200, 0.95, 1000, 0.001,
                                       sigma * b.fuera),
              -1)
        << b.S;
    EXPECT_EQ(q.Mensajes(), std::vector<std::string>{kCierreMD}) << b.S;
  }
}

class DespachoRetencion : public ::testing::Test {
 protected:
  void SetUp() override {
    p.contexto.caso.Empaque = EmpaqueEjemplo();
    p.contexto.caso.DiametroCalculo = 1.0;
  }
  double Calcular(int indice) {
    return prueba::RetencionDelCaso(p.contexto, uL, uG, rhoL, rhoG, muL, muG, muW, sigmaL, indice);
  }
  ContextoPrueba p;
};

TEST_F(DespachoRetencion, CadaEntradaLlamaASuCorrelacion) {
  EXPECT_NEAR(Calcular(kRetBuchanan), 0.038742, 2e-5 * 0.038742);
  EXPECT_NEAR(Calcular(kRetStichlmair), 0.048016, 2e-5 * 0.048016);
  EXPECT_NEAR(Calcular(kRetEngel), 0.055522, 2e-5 * 0.055522);
  EXPECT_NEAR(Calcular(kRetBillet), 0.041189, 2e-5 * 0.041189);
  EXPECT_TRUE(p.SinAvisos());
  EXPECT_NEAR(Calcular(kRetMiyahara), 0.0011885, 5e-5 * 0.0011885);
}

// Miyahara's holdup lies at 1/10 to 1/400 of the row and its form could not be checked: every
// value it gives, over liquid loads from a trickle to near flooding and for water and a light
// hydrocarbon, comes with the notice that says so (once, in the message list), and the value
// is still given. A load it has no value for keeps its own failure and no such notice.
TEST_F(DespachoRetencion, MiyaharaDaCadaValorConSuAviso) {
  const std::vector<std::string> aviso{Aviso(kRetMiyahara, kAvisoRetencionMiyahara)};
  struct Liquido {
    double rhoL, muL, sigmaL;
  };
  for (const auto& l : {Liquido{1000, 0.001, 0.072}, Liquido{600, 2e-4, 0.012}}) {
    for (double u = 1e-4; u <= 0.05; u *= 3) {
      ContextoPrueba q;
      q.contexto.caso = p.contexto.caso;
      const double h = prueba::RetencionDelCaso(q.contexto, u, uG, l.rhoL, rhoG, l.muL, muG, muW,
                                                l.sigmaL, kRetMiyahara);
      EXPECT_GT(h, 0) << "u_L " << u;
      EXPECT_EQ(q.Mensajes(), aviso) << "u_L " << u;
      EXPECT_TRUE(q.Cajas().empty());
    }
  }
  p.contexto.caso.Empaque[kEmpTamano] = 0.0;  // d = 0: no value
  EXPECT_EQ(Calcular(kRetMiyahara), -1.0);
  EXPECT_EQ(p.Mensajes(),
            std::vector<std::string>{Aviso(kRetMiyahara, "Error en el procedimiento de cálculo.")});
}

// Water on the example packing lies inside every range of Mersmann-Deixler: a holdup,
// (1/(12·0.95))·(1e-6)^(1/6)·(0.005·200)^(1/2) = 0.0087719. Below the row (Stichlmair 0.048,
// Engel 0.056 at the same point) and with a form that could not be checked, it comes with
// the notice that says so, and no other.
TEST_F(DespachoRetencion, MersmannDeixlerConAguaDaSuRetencion) {
  EXPECT_NEAR(Calcular(kRetMersmannDeixler), 0.0087719, 1e-5 * 0.0087719);
  EXPECT_EQ(p.Mensajes(),
            std::vector<std::string>{Aviso(kRetMersmannDeixler, kAvisoRetencionMersmannDeixler)});
  EXPECT_TRUE(p.Cajas().empty());
}

TEST_F(DespachoRetencion, IndiceSinEntradaDaCeroSinAviso) {
  for (int i : {-1, 7, 100}) EXPECT_EQ(Calcular(i), 0.0) << i;
  EXPECT_TRUE(p.SinAvisos());
}

TEST_F(DespachoRetencion, ParametroFaltanteNombrado) {
  struct Caso {
    int indice;
    std::vector<int> nulos;
    std::string aviso;
  };
  const Caso casos[] = {
      {kRetMersmannDeixler, {kEmpPorosidad, kEmpArea}, "Fracción libre desconocida"},
      {kRetMersmannDeixler, {kEmpArea}, "Area especifica desconocida"},
      {kRetStichlmair, {kEmpArea}, "Area especifica desconocida"},
      {kRetMiyahara, {kEmpTamano, kEmpPorosidad}, "Diámetro de particula desconocido"},
      {kRetMiyahara, {kEmpPorosidad}, "Fracción libre desconocida"},
      {kRetEngel, {kEmpArea}, "Area especifica desconocida"},
      {kRetBillet, {kEmpBSCL1}, "Factor de Billet-Schultes para la caída de presión desconocido"},
      {kRetPiche, {kEmpArea}, "Area especifica desconocida"},
  };
  for (const auto& c : casos) {
    SetUp();
    p.contexto.mensajes = {};
    for (int r : c.nulos) p.contexto.caso.Empaque[r] = Variante::Null();
    EXPECT_EQ(Calcular(c.indice), -1.0) << c.aviso;
    EXPECT_EQ(p.Mensajes(), std::vector<std::string>{Falta(c.indice, c.aviso)}) << c.indice;
  }
}

TEST_F(DespachoRetencion, TextoVacioEsFaltanteYCeroNo) {
  p.contexto.caso.Empaque[kEmpArea] = "";
  EXPECT_EQ(Calcular(kRetEngel), -1.0);
  EXPECT_EQ(p.Mensajes(),
            std::vector<std::string>{Falta(kRetEngel, "Area especifica desconocida")});
  // A 0 is a number, not a missing area: Engel with a = 0 computes, and its holdup of 0 with
  // liquid flowing is no result (−1 with the out-of-range notice, nothing about the area).
  ContextoPrueba q;
  q.contexto.caso.Empaque = EmpaqueEjemplo();
  q.contexto.caso.Empaque[kEmpArea] = 0.0;
  EXPECT_EQ(
      prueba::RetencionDelCaso(q.contexto, uL, uG, rhoL, rhoG, muL, muG, muW, sigmaL, kRetEngel),
      -1.0);
  EXPECT_EQ(q.Mensajes(), std::vector<std::string>{Aviso(kRetEngel, kAvisoFueraDeIntervalo)});
  EXPECT_TRUE(q.Cajas().empty());
}

TEST_F(DespachoRetencion, BuchananSinDiametroMuestraCaja) {
  p.contexto.caso.Empaque[kEmpTamano] = Variante::Null();
  EXPECT_EQ(Calcular(kRetBuchanan), -1.0);
  EXPECT_TRUE(p.Mensajes().empty());
  EXPECT_EQ(p.Cajas(),
            std::vector<std::string>{Falta(kRetBuchanan, "Diámetro de particula desconocido")});
  EXPECT_EQ(p.Titulos(), std::vector<std::string>{kTituloAplicacion});
}

TEST_F(DespachoRetencion, BilletSinConstanteDeRetencionUsaH0) {
  const double h0 = std::cbrt(12 * muL * uL * a * a / (9.806 * rhoL));
  p.contexto.caso.Empaque[kEmpBSCL2] = Variante::Null();
  EXPECT_NEAR(Calcular(kRetBillet), h0, 1e-14);
  EXPECT_EQ(p.Mensajes(), std::vector<std::string>{Falta(
                              kRetBillet,
                              "El factor de Billet-Schultes para evaluar la retención de "
                              "líquido es desconocido. Puede que los resultados sean erroneos.")});
  // C_h = 0 stored: the same holdup, no warning.
  ContextoPrueba q;
  q.contexto.caso.Empaque = EmpaqueEjemplo();
  q.contexto.caso.Empaque[kEmpBSCL2] = 0.0;
  q.contexto.caso.DiametroCalculo = 1.0;
  EXPECT_NEAR(
      prueba::RetencionDelCaso(q.contexto, uL, uG, rhoL, rhoG, muL, muG, muW, sigmaL, kRetBillet),
      h0, 1e-14);
  EXPECT_TRUE(q.SinAvisos());
}

TEST_F(DespachoRetencion, BarridoFinitoYDentroDelLecho) {
  // Across liquid loads of the correlations' ranges every result is −1 or 0 ≤ h < ε.
  for (int indice = kRetMersmannDeixler; indice <= kRetBillet; ++indice) {
    for (double u = 0.0005; u <= 0.03; u *= 1.5) {
      const double h =
          prueba::RetencionDelCaso(p.contexto, u, uG, rhoL, rhoG, muL, muG, muW, sigmaL, indice);
      EXPECT_TRUE(std::isfinite(h));
      EXPECT_TRUE(h == -1.0 || (h >= 0 && h < eps)) << indice << " u_L " << u << " h " << h;
    }
  }
}

// A holdup above the bed's void fraction is refused, not cut to it, and the line quotes both:
// Stichlmair's published form, hL0 = 0.555 (uL² a/(g ε^4.65))^(1/3) (Stichlmair, Bravo and Fair
// 1989), gives 0.606 m³/m³ at uL 0.03 m/s on a bed of a 200 1/m and ε 0.4 (g 9.81 or 9.80665
// alike to three digits).
TEST_F(DespachoRetencion, SobreLaPorosidadSeRechazaYLoDice) {
  p.contexto.caso.Empaque[kEmpPorosidad] = 0.4;
  EXPECT_NEAR(0.555 * std::cbrt(0.03 * 0.03 * a / (9.81 * std::pow(0.4, 4.65))), 0.606, 5e-4);
  EXPECT_EQ(
      prueba::RetencionDelCaso(p.contexto, 0.03, uG, rhoL, rhoG, muL, muG, muW, sigmaL,
                               kRetStichlmair),
      -1.0);
  EXPECT_EQ(p.Mensajes(),
            std::vector<std::string>{Aviso(
                kRetStichlmair,
                "No se da la retención de líquido: la de esta correlación, 0.606 m³/m³, supera la "
                "fracción libre del empaque, 0.4 m³/m³, y ningún lecho retiene más líquido que el "
                "hueco que tiene: a esta carga de líquido la columna se inunda")});
}

TEST_F(DespachoRetencion, DivisorCeroDaMenosUnoConAviso) {
  p.contexto.caso.Empaque[kEmpTamano] = 0.0;  // d = 0 divides in Buchanan's Froude number
  EXPECT_EQ(Calcular(kRetBuchanan), -1.0);
  EXPECT_EQ(p.Mensajes(),
            std::vector<std::string>{Aviso(kRetBuchanan, "Error en el procedimiento de cálculo.")});
}

}  // namespace
}  // namespace velumbra
