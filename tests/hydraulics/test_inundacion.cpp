#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "contexto_prueba.h"
#include "entradas_hidraulicas.h"
#include "hydraulics/caida_presion_kister_gill.h"
#include "hydraulics/calcular_caida_presion.h"
#include "hydraulics/calcular_inundacion.h"
#include "hydraulics/curvas_inundacion.h"
#include "hydraulics/fila_inundacion.h"
#include "hydraulics/intervalo_medido.h"
#include "hydraulics/inundacion_explicita.h"
#include "hydraulics/inundacion_grafica.h"
#include "hydraulics/punto_prueba.h"
#include "model/avisos_correlacion.h"

namespace velumbra {
namespace {

using prueba::ContextoPrueba;
using prueba::EmpaqueEjemplo;

// A notice of the flooding entry indice as the dispatcher lists or shows it, and that of a
// missing packing value.
std::string Aviso(int indice, std::string_view aviso) {
  return prueba::AvisoDe(kResultadoInundacion, NombresInundacion()[indice], aviso);
}
std::string Falta(int indice, std::string_view aviso) {
  return prueba::FaltaDe(kResultadoInundacion, NombresInundacion()[indice], aviso);
}

// Worked flooding case: u_L 0.005 m/s, water and air, ε 0.75, a 200 1/m, Fp 200 1/ft,
// d 0.025 m, ρW 998, ρair 1.19 kg/m³.
constexpr double uL = 0.005, rhoL = 1000, rhoG = 1.2, rhoW = 998, rhoAire = 1.19, muL = 0.001,
                 muW = 0.001, muG = 1.8e-5, muAire = 1.8e-5, sigma = 0.072, eps = 0.75, a = 200,
                 Fp = 200, d = 0.025;

struct Caso {
  const char* fuente;
  int indice;
  double esperado;
};

// The five charts with their catalogue names.
struct Grafico {
  const char* fuente;
  GraficoInundacion grafico;
};
constexpr Grafico kGraficos[] = {{"Sherwood et al", kGraficoSherwood},
                                 {"Lobo et al", kGraficoLobo},
                                 {"Leva", kGraficoLeva},
                                 {"Eckert-1970", kGraficoEckert1970},
                                 {"Leva-1992", kGraficoLeva1992}};

TEST(InundacionGrafica, ValoresDeEjemplo) {
  // Printed to three significant digits: half a unit of the last digit.
  struct CasoGrafico {
    const char* fuente;
    GraficoInundacion grafico;
    double esperado;
  };
  const CasoGrafico casos[] = {{"Sherwood et al", kGraficoSherwood, 1.57},
                               {"Lobo et al", kGraficoLobo, 1.39},
                               {"Leva", kGraficoLeva, 1.49},
                               {"Eckert-1970", kGraficoEckert1970, 1.21},
                               {"Leva-1992", kGraficoLeva1992, 1.17}};
  for (const auto& c : casos) {
    ContextoPrueba p;
    const double u = CalcularInundacionGrafica(EntornoDe(p.contexto), uL, rhoL, rhoG, rhoW, muL,
                                               eps, a, Fp, d, c.grafico);
    EXPECT_NEAR(u, c.esperado, 0.005) << c.fuente;
    EXPECT_TRUE(p.SinAvisos()) << c.fuente;
    // Five or six updates: with six the Newton's own velocity, to the last bit; with four it
    // has not settled, and the bracketed search gives the velocity instead (other bits, the
    // same velocity within its stop test), without a box.
    ContextoPrueba q;
    q.contexto.configuracion.MaxIteraciones = 4;
    const double cuatro = CalcularInundacionGrafica(EntornoDe(q.contexto), uL, rhoL, rhoG, rhoW,
                                                    muL, eps, a, Fp, d, c.grafico);
    EXPECT_NE(cuatro, u) << c.fuente;
    EXPECT_NEAR(cuatro, u, 2e-3 * u) << c.fuente;
    EXPECT_TRUE(q.SinAvisos()) << c.fuente;
    q.contexto.configuracion.MaxIteraciones = 6;
    EXPECT_EQ(CalcularInundacionGrafica(EntornoDe(q.contexto), uL, rhoL, rhoG, rhoW, muL, eps, a,
                                        Fp, d, c.grafico),
              u)
        << c.fuente;
  }
}

// A liquid load of 0.03 m/s on the worked example's packing, with water (μL 1 cP, ρW = ρL):
// the Newton start, equal mass fluxes (82 ft/s), lies about 30 times above the flooding
// velocity and its steps used to wander until the limit, a failure box instead of the
// velocity. The expected velocity is the larger root of the line as a quadratic in
// t = log10 x: log10 Yf + 2t + ca (L − t)² + cb (L − t) + cc = 0 with L = log10 Xn, the
// ordinates Yf of the charts with μcP^0.2 = 1, (ρW/ρL)² = 1, fρ = 1.1883 and
// fμ = 10^−0.0135 (d ≤ 0.0254 m). The search stops on a relative change of 1e-3: twice that.
TEST(InundacionGrafica, ArranqueLejosDeLaRaiz) {
  const double uL = 0.03, rhoL = 1000;
  const double aPie = 0.3048 * a / (eps * eps * eps);
  const double Yf[] = {(1 / 32.2) * (rhoG / rhoL) * aPie, (1 / 32.2) * (rhoG / rhoL) * aPie,
                       (1 / 32.2) * (rhoG / rhoL) * aPie, (1 / 32.2) * (rhoG / rhoL) * Fp,
                       (0.016 / 32.2) * (0.06242796058 * rhoG) * Fp * 1.1883 *
                           std::pow(10.0, -0.0135)};
  const double L = std::log10(uL / 0.3048 * std::sqrt(rhoL / rhoG));
  for (int i = 0; i < 5; ++i) {
    const auto& g = kGraficos[i];
    const auto& l = g.grafico.linea;
    const double B = 2 - 2 * l.ca * L - l.cb;
    const double C = std::log10(Yf[i]) + l.ca * L * L + l.cb * L + l.cc;
    const double t = (-B + std::sqrt(B * B - 4 * l.ca * C)) / (2 * l.ca);
    const double esperado = std::pow(10.0, t) * 0.3048;
    ContextoPrueba p;
    const double u = CalcularInundacionGrafica(EntornoDe(p.contexto), uL, rhoL, rhoG, rhoL, muL,
                                               eps, a, Fp, d, g.grafico);
    EXPECT_NEAR(u, esperado, 2e-3 * esperado) << g.fuente;
    EXPECT_TRUE(p.SinAvisos()) << g.fuente << ::testing::PrintToString(p.Cajas());
  }
  // A line the operating line never meets still ends in the one failure box, which says why:
  // at 0.5 m/s of liquid the quadratic's discriminant is −2.35, the packing floods at every gas
  // velocity.
  ContextoPrueba p;
  EXPECT_EQ(CalcularInundacionGrafica(EntornoDe(p.contexto), 0.5, rhoL, rhoG, rhoW, muL, eps, a,
                                      Fp, d, kGraficoSherwood),
            -1.0);
  EXPECT_EQ(p.Cajas(), std::vector<std::string>{
                           "Error en el procedimiento de cálculo.\rImposible lograr convergencia"
                           "\rLa carga de líquido queda más allá de donde existe la línea de "
                           "inundación del gráfico: a esa carga la columna se inunda con cualquier "
                           "flujo de gas"});
  EXPECT_EQ(p.Titulos(), std::vector<std::string>{"Error..."});
  EXPECT_TRUE(p.Mensajes().empty());
}

// Newton runs that settle where the flooding velocity is not: two where the absolute-value
// update stops about ten times above the line's root, with a residual of 1.5–1.6 decades, and
// two where the first steps carry it onto the line's smaller root, some 10^-4 m/s, far off the
// chart. Each row gives its ordinate factor Yf from the chart's formula (ρW 998 kg/m³) and
// expects the larger root of log10 Yf + 2t + ca (L − t)² + cb (L − t) + cc = 0, t = log10 x,
// L = log10 Xn, in closed form. The bracketed search stops on a bracket narrower than twice
// the relative tolerance of 1e-3: 2e-3 of the velocity.
TEST(InundacionGrafica, NewtonDetenidoFueraDeLaRaizMayor) {
  struct Fila {
    const char* caso;
    GraficoInundacion grafico;
    double a, eps, Fp, d, rhoL, rhoG, muL, uL;
    int16_t diferencias;
    double Yf;
  };
  const double rW = 998;
  const Fila filas[] = {
      {"Sherwood, forward differences, Newton stops at 15.0 m/s", kGraficoSherwood, 400, 0.65, 0, 0,
       800, 0.3, 0.0003, std::pow(10.0, -2.25), kProgresivas,
       (1 / 32.2) * (0.3 / 800) * (0.3048 * 400 / (0.65 * 0.65 * 0.65)) * std::pow(0.3, 0.2)},
      {"Sherwood, backward differences, Newton stops at 19.8 m/s", kGraficoSherwood, 100, 0.9, 0, 0,
       1000, 1.2, 0.001, std::pow(10.0, -1.625), kRegresivas,
       (1 / 32.2) * (1.2 / 1000) * (0.3048 * 100 / (0.9 * 0.9 * 0.9))},
      {"Leva-1992, forward differences, Newton reaches 2.4e-4 m/s", kGraficoLeva1992, 0, 0, 60,
       0.05, 600, 30, 0.001, std::pow(10.0, -1.375), kProgresivas,
       (0.016 / 32.2) * (0.06242796058 * 30) * 60 * (1.5052 * std::log(rW / 600) + 1.1883) *
           std::pow(10.0, -0.011)},
      {"Eckert-1970, central differences, Newton reaches 1.8e-4 m/s", kGraficoEckert1970, 0, 0, 200,
       0.025, 1000, 30, 0.001, std::pow(10.0, -1.625), kCentradas,
       (1 / 32.2) * (30.0 / 1000) * (rW / 1000) * 200},
  };
  for (const auto& f : filas) {
    const auto& l = f.grafico.linea;
    const double L = std::log10(f.uL / 0.3048 * std::sqrt(f.rhoL / f.rhoG));
    const double B = 2 - 2 * l.ca * L - l.cb;
    const double C = std::log10(f.Yf) + l.ca * L * L + l.cb * L + l.cc;
    const double esperado =
        std::pow(10.0, (-B + std::sqrt(B * B - 4 * l.ca * C)) / (2 * l.ca)) * 0.3048;
    ContextoPrueba p;
    p.contexto.configuracion.TipoDiferencia = f.diferencias;
    const double u = CalcularInundacionGrafica(EntornoDe(p.contexto), f.uL, f.rhoL, f.rhoG, rW,
                                               f.muL, f.eps, f.a, f.Fp, f.d, f.grafico);
    EXPECT_NEAR(u, esperado, 2e-3 * esperado) << f.caso;
    EXPECT_TRUE(p.SinAvisos()) << f.caso;
  }
  // The first row's Newton stops at its start after one update; with three steps allowed the
  // bracketed search cannot close either, and the run ends in the failure box, not in −1
  // without a word.
  const Fila& f = filas[0];
  ContextoPrueba p;
  p.contexto.configuracion.TipoDiferencia = f.diferencias;
  p.contexto.configuracion.MaxIteraciones = 3;
  EXPECT_EQ(CalcularInundacionGrafica(EntornoDe(p.contexto), f.uL, f.rhoL, f.rhoG, rW, f.muL, f.eps,
                                      f.a, f.Fp, f.d, f.grafico),
            -1.0);
  EXPECT_EQ(p.Cajas(), std::vector<std::string>{
                           "Error en el procedimiento de cálculo.\rImposible lograr convergencia"});
  EXPECT_EQ(p.Titulos(), std::vector<std::string>{"Error..."});
}

TEST(InundacionGrafica, CadaLineaEnX1DaY10ALaMenosCc) {
  for (const auto& g : kGraficos) {
    const auto& l = g.grafico.linea;
    // X = Xn/x = 1 and Y = Yf x² = 10^−cc: on the line.
    const double Yf = std::pow(10.0, -l.cc);
    EXPECT_NEAR(FuncionCurvaInundacion(l.ca, l.cb, l.cc, 1.0, Yf, 1.0), 0.0, 1e-14) << g.fuente;
  }
}

TEST(InundacionGrafica, CorreccionesDeLeva1992) {
  // With water (log10 μcP = 0) and ρW = ρL: Yf carries fρ = 1.1883 and fμ = 10^−0.0135 for
  // d ≤ 0.0254 m (boundary included) or 10^−0.011 above. The ratio of the two flooding
  // velocities is (fμ(above)/fμ(below))^(−1/2).
  ContextoPrueba p;
  const double abajo = CalcularInundacionGrafica(EntornoDe(p.contexto), uL, rhoL, rhoG, rhoL, muL,
                                                 eps, a, Fp, 0.0254, kGraficoLeva1992);
  const double arriba = CalcularInundacionGrafica(EntornoDe(p.contexto), uL, rhoL, rhoG, rhoL, muL,
                                                  eps, a, Fp, 0.0255, kGraficoLeva1992);
  EXPECT_NEAR(arriba / abajo, std::pow(std::pow(10.0, -0.011 + 0.0135), -0.5), 2e-3);
}

// A flooding point off its chart keeps its velocity and lists the off-chart notice. Below the
// vertex of each fitted quadratic (X ≈ 0.009–0.014) the line turns down: with the worked
// example's fluids, u_L 1e-5 m/s floods at 0.74–1.03 m/s, u_L 1e-4 at 1.28–1.69, a velocity
// rising with the liquid load (X ≈ 3e-4). Past each chart's last flow parameter (Leva 6,
// Eckert-1970 and Leva-1992 6, Lobo 8, Sherwood 200) likewise; u_L 0.04 m/s floods at
// X ≈ 6.7 (Lobo), 7.1 (Leva), 7.4 (Sherwood), 21 (Eckert-1970) and 24 (Leva-1992).
TEST(InundacionGrafica, FueraDelGraficoConAviso) {
  struct CasoRango {
    const char* fuente;
    GraficoInundacion grafico;
    double uL;
    bool fuera;
  };
  std::vector<CasoRango> casos;
  for (const auto& g : kGraficos) {
    casos.push_back({g.fuente, g.grafico, 1e-5, true});
    casos.push_back({g.fuente, g.grafico, 0.005, false});
  }
  casos.insert(casos.end(), {{"Sherwood et al", kGraficoSherwood, 0.04, false},
                             {"Lobo et al", kGraficoLobo, 0.04, false},
                             {"Leva", kGraficoLeva, 0.04, true},
                             {"Eckert-1970", kGraficoEckert1970, 0.04, true},
                             {"Leva-1992", kGraficoLeva1992, 0.04, true}});
  for (const auto& c : casos) {
    ContextoPrueba p;
    const double u = CalcularInundacionGrafica(EntornoDe(p.contexto), c.uL, rhoL, rhoG, rhoW, muL,
                                               eps, a, Fp, d, c.grafico);
    EXPECT_GT(u, 0) << c.fuente << " " << c.uL;
    if (c.fuera)
      EXPECT_EQ(p.Mensajes(), std::vector<std::string>{kAvisoFueraDelGrafico})
          << c.fuente << " " << c.uL;
    else
      EXPECT_TRUE(p.SinAvisos()) << c.fuente << " " << c.uL;
    EXPECT_TRUE(p.Cajas().empty()) << c.fuente;
  }
  // The chart's ends are those of the line the case window draws (Leva-1992: Eckert's chart).
  const std::pair<GraficoInundacion, CurvaInundacion> tablas[] = {
      {kGraficoSherwood, CurvaSherwood()},
      {kGraficoLobo, CurvaLobo()},
      {kGraficoLeva, CurvaLeva()},
      {kGraficoEckert1970, CurvaEckert1970()},
      {kGraficoLeva1992, CurvaEckert1970()}};
  for (const auto& [g, curva] : tablas) {
    EXPECT_FLOAT_EQ(g.Xmin, curva.puntos.front().X);
    EXPECT_FLOAT_EQ(g.Xmax, curva.puntos.back().X);
  }
  // The vertex bounds the chart where its table begins below it.
  EXPECT_NEAR(InicioGrafico(kGraficoSherwood), std::pow(10.0, -1.0997 / (2 * 0.2866)), 1e-15);
  EXPECT_EQ(InicioGrafico(kGraficoLeva), 0.03);
}

TEST(InundacionGrafica, ParametroCeroNombrado) {
  struct CasoCero {
    const char* fuente;
    GraficoInundacion grafico;
    double e, a, Fp;
    const char* aviso;
  };
  for (auto c : {CasoCero{"Sherwood et al", kGraficoSherwood, eps, 0, Fp, "Area superficial desconocida"},
                 CasoCero{"Lobo et al", kGraficoLobo, 0, 0, Fp, "Area superficial desconocida"},
                 CasoCero{"Leva", kGraficoLeva, 0, a, Fp, "Porosidad desconocida"},
                 CasoCero{"Eckert-1970", kGraficoEckert1970, eps, a, 0, "Factor de Empaque desconocido"},
                 CasoCero{"Leva-1992", kGraficoLeva1992, eps, a, 0, "Factor de Empaque desconocido"}}) {
    ContextoPrueba p;
    EXPECT_EQ(CalcularInundacionGrafica(EntornoDe(p.contexto), uL, rhoL, rhoG, rhoW, muL, c.e, c.a,
                                        c.Fp, d, c.grafico),
              -1.0);
    EXPECT_EQ(p.Mensajes(), std::vector<std::string>{AvisoFaltaEmpaque(c.aviso)}) << c.fuente;
  }
}

TEST(InundacionExplicita, ValoresDeEjemplo) {
  ContextoPrueba p;
  struct CasoValor {
    const char* fuente;
    double valor, esperado;
  };
  const CasoValor casos[] = {
      {"Bertetti", InundacionBertetti(uL, rhoL, rhoG, a, eps, muL), 0.764},
      {"Lobo-Sawistowski",
       InundacionLoboSawistowski(EntornoDe(p.contexto), uL, rhoL, rhoG, muL, muW, eps, a), 1.31},
      // With μL in cP, as the chart's ordinate takes it (3.83 with μL in Pa·s).
      {"Zenz-Eckert", InundacionZenzEckert(uL, rhoL, rhoG, muL, eps, a), 1.59},
      {"Takahashi", InundacionTakahashiMiyahara(uL, rhoL, rhoG, muL, eps, a, kCTakahashi), 1.46},
      {"Miyahara et al", InundacionTakahashiMiyahara(uL, rhoL, rhoG, muL, eps, a, kCMiyahara), 2.05},
      // The published form (1.22 with the resistance divided by its flow term and the free
      // volume to the power 2/3; 1.465 with the holdup at flooding at the operating u_L).
      {"Billet-Schultes, WL 5, WG 1.2, C_Fl 2",
       InundacionBilletSchultes(5, 1.2, 2.0, eps, a, rhoL, rhoG, muL, muG), 1.464},
      {"Kuzniewska-Lach",
       InundacionKuzniewskaLach(uL, rhoL, rhoG, rhoW, rhoAire, muL, muG, muW, muAire, sigma, sigma,
                                eps, a),
       1.66},
  };
  for (const auto& c : casos) {
    // Three significant digits printed: half a unit of the last digit, relative.
    EXPECT_NEAR(c.valor, c.esperado, 0.5 * (c.esperado < 1 ? 0.001 : 0.01)) << c.fuente;
  }
  EXPECT_TRUE(p.SinAvisos());
}

TEST(InundacionExplicita, LoboSawistowskiRaizMayor) {
  // u² = rK·exp(−c·u^−¼) crosses twice or not at all; the flooding velocity is the larger
  // root. Expected: that root by bisection of the equation between its minimum (c/8)⁴ and
  // √(rK). From equal mass fluxes the Newton steps stopped on the smaller root (about 3e-7
  // m/s), off the line (0.048 m/s), at the underflow 1.5e-162 m/s where no root exists, or
  // failed although the line is crossed. Relative 2e-3: the solver's tolerance 1e-3 on the
  // step, twice for the bracket's width.
  struct CasoLS {
    const char* caso;
    double uL, rhoL, rhoG, muL, eps, a, esperado;
  };
  const CasoLS casos[] = {
      {"smaller root", 1e-4, 700, 5, 3e-4, 0.75, 200, 1.3612003},
      {"off the line", 2e-4, 1200, 5, 3e-4, 0.75, 200, 1.6576915},
      {"Newton fails", 0.005, 700, 30, 0.01, 0.98, 60, 0.6183724},
      {"no root", 0.03, 1000, 0.5, 0.01, 0.7, 350, -1},
  };
  for (const auto& c : casos) {
    ContextoPrueba p;
    const double u = InundacionLoboSawistowski(EntornoDe(p.contexto), c.uL, c.rhoL, c.rhoG, c.muL,
                                               0.001, c.eps, c.a);
    if (c.esperado < 0) {
      EXPECT_EQ(u, -1.0) << c.caso;
      EXPECT_EQ(p.Cajas(), std::vector<std::string>{"Error en el procedimiento de cálculo."
                                                     "\rImposible lograr convergencia"})
          << c.caso;
    } else {
      EXPECT_NEAR(u, c.esperado, 2e-3 * c.esperado) << c.caso;
      EXPECT_TRUE(p.SinAvisos()) << c.caso;
    }
  }
}

// Billet & Schultes (1999), flooding point, on their 25 mm metal Pall rings (a 223.5 1/m,
// ε 0.954, C_Fl 2.083), gas 0.25 kg/s, for air–water at 25 °C and a hydrocarbon vapour over
// its liquid at 2 bar. Expected: the published equations evaluated independently (the
// holdup at flooding, at the flooding point's liquid velocity (L/V)(ρG/ρL)·u_G,Fl, by
// bisection to the last bit), relative 1e-9. With the operating liquid velocity in the
// holdup at flooding, on a 0.5 m column, they were 3.3077, 1.8461, 0.5057, 0.9301, 0.3607 and
// 0.08202 m/s; the form before that gave 0.46, 1.85 and 6.20 m/s for air–water: a flooding
// velocity that rose with the liquid load and vanished without it.
TEST(InundacionExplicita, BilletSchultesFormaPublicada) {
  const double WG = 0.25, a = 223.5, eps = 0.954, CFl = 2.083;
  struct CasoBS {
    const char* sistema;
    double WL, rhoL, rhoG, muL, muG, esperado;
  };
  const CasoBS casos[] = {
      {"air-water", 0.1, 997.05, 1.1839, 8.9e-4, 1.849e-5, 3.3069850548641706},
      {"air-water", 2, 997.05, 1.1839, 8.9e-4, 1.849e-5, 1.843285179774837},
      {"air-water", 16, 997.05, 1.1839, 8.9e-4, 1.849e-5, 0.5098657452256492},
      {"hydrocarbon", 0.1, 600, 6.2, 2e-4, 7.5e-6, 0.9298861359950681},
      {"hydrocarbon", 2, 600, 6.2, 2e-4, 7.5e-6, 0.36038255966480537},
      {"hydrocarbon", 16, 600, 6.2, 2e-4, 7.5e-6, 0.08251831641630311},
  };
  for (const auto& c : casos) {
    const double u = InundacionBilletSchultes(c.WL, WG, CFl, eps, a, c.rhoL, c.rhoG, c.muL, c.muG);
    EXPECT_NEAR(u, c.esperado, 1e-9 * c.esperado) << c.sistema << ", liquid " << c.WL << " kg/s";
  }
}

TEST(InundacionExplicita, BilletSchultesRamasYLimites) {
  // ψ = (WL/WG)(ρG/ρL)^½ = 0.4 exactly keeps n = −0.194 and C = C_Fl. The upper branch meets
  // the lower there whatever the viscosities (0.6244² = 0.4^1.028 to the constants' digits):
  // within 0.1 % from a liquid ten times thinner than water to one fifty times as viscous.
  for (double muLiq : {1e-4, 1e-3, 0.05}) {
    const double WG = 1.0, WL = 0.4 / std::sqrt(rhoG / rhoL);
    auto u = [&](double w) {
      return InundacionBilletSchultes(w, WG, 2.0, eps, a, rhoL, rhoG, muLiq, muG);
    };
    EXPECT_NEAR(u(WL), u(WL * (1 - 1e-12)), 1e-9 * u(WL)) << muLiq;
    EXPECT_NEAR(u(WL * (1 + 1e-12)), u(WL), 1e-3 * u(WL)) << muLiq;
  }
  // No liquid: the resistance at flooding vanishes, no flooding point.
  EXPECT_EQ(InundacionBilletSchultes(0, 1.2, 2.0, eps, a, rhoL, rhoG, muL, muG), -1.0);
  // However much liquid per gas, the flooding point lies where the holdup leaves some free
  // volume: a velocity that falls as L/V grows and stays positive.
  double previa = INFINITY;
  for (double WL : {10.0, 100.0, 1e3, 1e4}) {
    const double v = InundacionBilletSchultes(WL, 1.2, 2.0, eps, a, rhoL, rhoG, muL, muG);
    EXPECT_GT(v, 0) << WL;
    EXPECT_LT(v, previa) << WL;
    previa = v;
  }
}

// Zenz-Eckert fits the generalized flooding chart: on the flow parameters where most flooding
// data lie (0.02 to 0.5 at its own flooding point) it follows the Sherwood et al line of the
// same chart within 12 % (computed 2–10 %; with μL in Pa·s it lay 2.4 times above it),
// for water and air and for a light hydrocarbon, on a metal and a ceramic ring.
TEST(InundacionExplicita, ZenzEckertSobreLaLineaDeSherwood) {
  struct Sistema {
    double rhoL, rhoG, muL;
  };
  struct Lecho {
    double a, eps;
  };
  int comparados = 0;
  for (const auto& s : {Sistema{997.05, 1.1839, 8.9e-4}, Sistema{600, 6.2, 2e-4}}) {
    for (const auto& l : {Lecho{223.5, 0.954}, Lecho{190, 0.68}}) {
      for (double u = 1e-4; u < 0.05; u *= 1.5) {
        const double ze = InundacionZenzEckert(u, s.rhoL, s.rhoG, s.muL, l.eps, l.a);
        const double X = u / ze * std::sqrt(s.rhoL / s.rhoG);
        if (X < 0.02 || X > 0.5) continue;
        ContextoPrueba p;
        const double sherwood =
            CalcularInundacionGrafica(EntornoDe(p.contexto), u, s.rhoL, s.rhoG, 998, s.muL, l.eps,
                                      l.a, Fp, d, kGraficoSherwood);
        EXPECT_GT(ze / sherwood, 1 / 1.12) << "u_L " << u << ", X " << X;
        EXPECT_LT(ze / sherwood, 1.12) << "u_L " << u << ", X " << X;
        ++comparados;
      }
    }
  }
  EXPECT_GE(comparados, 20);
}

TEST(InundacionExplicita, SinVelocidadDeInundacionDanMenosUno) {
  // Zenz-Eckert past 10.43 (u_L S^½)^½ = 18.9 and Takahashi with T < 0: the liquid load
  // alone floods the bed; the formulas would give a negative or a spurious positive value.
  EXPECT_EQ(InundacionZenzEckert(0.5, rhoL, rhoG, muL, eps, a), -1.0);
  EXPECT_EQ(InundacionTakahashiMiyahara(0.2, rhoL, rhoG, muL, eps, a, kCTakahashi), -1.0);
  EXPECT_EQ(InundacionBertetti(0.2, rhoL, rhoG, a, eps, muL), -1.0);
}

TEST(InundacionExplicita, KuzniewskaLachConAguaYAireSonLosPolinomios) {
  const double A = 1608932.0 * uL * uL * uL - 7846.1 * uL * uL + 237.3 * uL + 15.2;
  const double B = -146.6 * uL * uL - 9.5 * uL - 0.273;
  // Worked example (ρW 998, ρair 1.19, ρG 1.2): A ≈ 16.34, B ≈ −0.324.
  EXPECT_NEAR(A * std::sqrt(rhoAire * rhoL / (rhoG * rhoW)), 16.34, 0.005);
  EXPECT_NEAR(B, -0.324, 0.0005);
  EXPECT_NEAR(InundacionKuzniewskaLach(uL, rhoL, rhoAire, rhoL, rhoAire, muL, muAire, muL, muAire,
                                       sigma, sigma, eps, a),
              A * eps * std::pow(a / (eps * eps * eps), B), 1e-12);
}

TEST(KisterGill, ValoresDeEjemplo) {
  ContextoPrueba p;
  // With the capacity parameter's kinematic viscosity in centistokes (published form; the
  // density in lb/ft³ gave 1.34 m/s and 0.816 in H2O/ft): flooding 1.0301 m/s; pressure drop
  // 3.7666 inches of water per foot, 0.030751 bar/m (ρW 998, u_G 1). Worked from the curves in
  // a separate script, roots bisected; tolerance half a unit in the last digit.
  EXPECT_NEAR(InundacionKisterGill(EntornoDe(p.contexto), uL, rhoL, rhoG, muL, Fp), 1.0301,
              0.00005);
  const double dp =
      CaidaPresionKisterGill(EntornoDe(p.contexto), uL, 1.0, rhoL, rhoG, rhoW, muL, Fp);
  EXPECT_NEAR(dp, 0.030751, 0.0000005);
  EXPECT_NEAR(dp * 0.3048 / 0.0024884, 3.7666, 0.00005);
  EXPECT_NEAR(CaidaPresionInundacionKisterGill(Fp), 4.693, 0.0005);
  EXPECT_TRUE(p.SinAvisos());
}

// Flood-point pressure drops, in H2O/ft with Fp in 1/ft, over the packing factors of the
// shipped packings. Kister and Gill's eq. 1 (0.115 Fp^0.7, published form) reaches 1 in H2O/ft
// at Fp = 21.97, where the flooding curve's slope term changes. The maximum-capacity form
// (0.119 Fp^0.7) has no published value: it stays 3.48 % above eq. 1 (0.119/0.115) at every Fp,
// which a packing factor taken in 1/m (a factor 2.3) or another exponent would break. Expected
// values computed by hand to four decimals: tolerance half a unit of the last.
TEST(KisterGill, CaidaPresionEnLaInundacion) {
  struct Fila {
    double Fp, kisterGill, capacidad;
  };
  const Fila filas[] = {{10, 0.5764, 0.5964},
                        {21.97, 1.0000, 1.0347},
                        {60, 2.0202, 2.0905},
                        {100, 2.8887, 2.9891},
                        {240, 5.3315, 5.5169}};
  for (const auto& f : filas) {
    SCOPED_TRACE(f.Fp);
    EXPECT_NEAR(CaidaPresionInundacionKisterGill(f.Fp), f.kisterGill, 5e-5);
    EXPECT_NEAR(CaidaPresionInundacionCapacidad(f.Fp), f.capacidad, 5e-5);
    EXPECT_NEAR(CaidaPresionInundacionCapacidad(f.Fp) / CaidaPresionInundacionKisterGill(f.Fp),
                1.0348, 5e-5);
  }
}

TEST(KisterGill, CurvasYPendientes) {
  // p ≥ 1: cb = −0.89 for both slopes; below 1 the slopes 0.252 and 0.2525 differ.
  EXPECT_EQ(CoeficientesKisterGill(1.0, 0.252).cb, -0.89);
  EXPECT_EQ(CoeficientesKisterGill(4.693, 0.2525).cb, -0.89);
  EXPECT_NEAR(CoeficientesKisterGill(0.5, 0.252).cb, -0.252 * std::log(0.5) - 0.8918, 1e-15);
  EXPECT_NE(CoeficientesKisterGill(0.5, 0.252).cb, CoeficientesKisterGill(0.5, 0.2525).cb);
}

TEST(KisterGill, FactorDeEmpaqueCeroFallaEnCaja) {
  ContextoPrueba p;
  EXPECT_EQ(InundacionKisterGill(EntornoDe(p.contexto), uL, rhoL, rhoG, muL, 0), -1.0);
  EXPECT_EQ(p.Titulos(), std::vector<std::string>{"Error..."});
}

TEST(KisterGill, NewtonDetenidoFueraDeLaCurva) {
  // The update |x − f/d| stopped where x − f/d ≈ −x, with the residual far from 0: at 0.148
  // and 0.473 m/s where the liquid load alone is past the flooding curve (the residual stays
  // positive at every velocity): each is now the failure of its channel, which says so. The
  // pressure drop stopped at 0.00915 bar/m (1.12 in H2O/ft) where the curve's one pressure drop is
  // 0.468 in H2O/ft (0.630 with the capacity parameter's viscosity in centistokes): that one is
  // bracketed (tolerance 2e-3: the search's stop test and the three digits).
  struct CasoKG {
    const char* caso;
    double uL, rhoL, rhoG, muL, Fp;
  };
  const CasoKG inundacion[] = {{"Fp 600", 0.03, 1000, 1.2, 0.01, 600},
                               {"Fp 250", 0.05, 1000, 0.5, 0.001, 250}};
  for (const auto& c : inundacion) {
    ContextoPrueba p;
    EXPECT_EQ(InundacionKisterGill(EntornoDe(p.contexto), c.uL, c.rhoL, c.rhoG, c.muL, c.Fp), -1.0)
        << c.caso;
    EXPECT_EQ(p.Cajas(), std::vector<std::string>{AvisoNoConvergencia(kCausaLiquidoSobreLinea)})
        << c.caso;
  }
  ContextoPrueba p;
  EXPECT_NEAR(CaidaPresionKisterGill(EntornoDe(p.contexto), 1e-4, 0.5, 700, 1.2, 998, 0.001, 600) *
                  0.3048 / 0.0024884,
              0.630, 2e-3 * 0.630);
  EXPECT_TRUE(p.SinAvisos());
}

TEST(KisterGill, CaidaConInicioNegativoFalla) {
  // Past the chart the Prahl start is negative: its logarithm has no value.
  ContextoPrueba p;
  EXPECT_EQ(CaidaPresionKisterGill(EntornoDe(p.contexto), uL, 5.0, rhoL, rhoG, rhoW, muL, Fp),
            -1.0);
  EXPECT_EQ(p.Mensajes(),
            std::vector<std::string>{
                "Error en el procedimiento de cálculo.\rImposible lograr convergencia"});
}

TEST(CurvasInundacion, TablasDeLasCincoEntradas) {
  struct Esperado {
    int indice;
    size_t puntos;
    float X0, Xn, Y0, Yn;
  };
  const Esperado tablas[] = {
      {0, 38, 0.01f, 200.f, 0.2325948f, 1.832718e-06f},
      {1, 19, 0.4f, 40.f, 0.1807744f, 0.0001935264f},
      {3, 26, 0.01f, 8.f, 0.219786f, 0.001325438f},
      {6, 22, 0.03f, 6.f, 0.2029759f, 0.001968879f},
      {7, 21, 0.04f, 6.f, 0.1838226f, 0.002003657f},
  };
  size_t total = 0;
  for (const auto& t : tablas) {
    const auto c = CurvaInundacionGrafica(t.indice);
    ASSERT_TRUE(c.has_value()) << t.indice;
    ASSERT_EQ(c->puntos.size(), t.puntos) << t.indice;
    total += c->puntos.size();
    EXPECT_EQ(c->puntos.front().X, t.X0);
    EXPECT_EQ(c->puntos.back().X, t.Xn);
    EXPECT_EQ(c->Ymax, t.Y0);
    EXPECT_EQ(c->Ymin, t.Yn);
    for (size_t i = 1; i < c->puntos.size(); ++i) {
      EXPECT_GT(c->puntos[i].X, c->puntos[i - 1].X) << t.indice << " " << i;
      EXPECT_LT(c->puntos[i].Y, c->puntos[i - 1].Y) << t.indice << " " << i;
    }
  }
  EXPECT_EQ(total, 126u);
  for (int i : {-1, 2, 9, 11, 15}) EXPECT_FALSE(CurvaInundacionGrafica(i).has_value()) << i;
}

TEST(CurvasInundacion, LasTablasSiguenSusLineasCalculadas) {
  // Lobo et al, Leva and Eckert-1970: the tabulated points lie on their fitted lines.
  const std::pair<int, GraficoInundacion> lineas[] = {
      {kInLobo, kGraficoLobo}, {kInLeva, kGraficoLeva}, {kInEckert1970, kGraficoEckert1970}};
  for (const auto& [i, grafico] : lineas) {
    const auto& l = grafico.linea;
    const auto curva = CurvaInundacionGrafica(i);
    for (const auto& p : curva->puntos) {
      const double lx = std::log10(p.X);
      const double Y = std::pow(10.0, -(l.cc + l.cb * lx + l.ca * lx * lx));
      EXPECT_NEAR(p.Y, Y, 1e-6 * Y) << i << " X " << p.X;
    }
  }
}

// The range rule of the flooding and loading dispatchers: a velocity stands as it is, and the
// notice is listed once, when its F-factor uG·ρG^½ lies outside 0.05–5 Pa^½ (both bounds
// inside) or its liquid velocity past the entry's fit; a failure or a 0 passes untouched.
TEST(IntervaloMedido, FueraDelIntervaloConAvisoYElValorIntacto) {
  struct CasoIntervalo {
    const char* que;
    double u, rhoG, uL, uLMaximo;
    bool aviso;
  };
  constexpr double kSinTope = std::numeric_limits<double>::infinity();
  const CasoIntervalo casos[] = {
      {"F 0.0499", 0.0499, 1.0, 0.01, kSinTope, true},
      {"F 0.05", 0.05, 1.0, 0.01, kSinTope, false},
      {"F 5 (ρG 4)", 2.5, 4.0, 0.01, kSinTope, false},
      {"F 5.001", 5.001, 1.0, 0.01, kSinTope, true},
      {"uL past the fit", 1.0, 1.0, 0.0301, 0.03, true},
      {"uL at the fit's end", 1.0, 1.0, 0.03, 0.03, false},
      {"F and uL both out: one notice", 6.0, 1.0, 0.04, 0.03, true},
      {"a failure", -1.0, 1.0, 0.04, 0.03, false},
      {"no liquid, no velocity", 0.0, 1.0, 0.0, kSinTope, false},
  };
  for (const auto& c : casos) {
    ContextoPrueba p;
    PuntoOperacion punto;
    punto.rhoG = c.rhoG;
    punto.uL = c.uL;
    EXPECT_EQ(VelocidadEnIntervalo(EntornoDe(p.contexto), c.u, punto, c.uLMaximo), c.u) << c.que;
    EXPECT_EQ(p.Mensajes(), c.aviso ? std::vector<std::string>{kAvisoFueraDeIntervalo}
                                    : std::vector<std::string>{})
        << c.que;
  }
}

// Dispatcher.
class DespachoInundacion : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& e = p.contexto.caso.Empaque;
    e = EmpaqueEjemplo();
    e[kEmpPorosidad] = eps;
    e[kEmpFactorHumedo] = Fp;
    e[kEmpBSCF2] = 2.0;
    e[kEmpEsfericidad] = 0.8;
    p.contexto.caso.AreaTransversal = 1.0;
  }
  double Calcular(int indice) {
    return prueba::InundacionDelCaso(p.contexto, uL * rhoL, 1.2, rhoL, rhoG, rhoW, rhoAire, muL,
                                     muG, muW, muAire, sigma, sigma, 1.0, indice, 2);
  }
  ContextoPrueba p;
};

TEST_F(DespachoInundacion, EntradasConLosValoresDeEjemplo) {
  const Caso casos[] = {{"Sherwood", kInSherwood, 1.57},
                        {"Lobo", kInLobo, 1.39},
                        {"Leva", kInLeva, 1.49},
                        {"Eckert-1970", kInEckert1970, 1.21},
                        {"Leva-1992", kInLeva1992, 1.17},
                        {"Lobo-Sawistowski", kInLoboSawistowski, 1.31},
                        {"Zenz-Eckert", kInZenzEckert, 1.59},
                        {"Takahashi", kInTakahashi, 1.46},
                        {"Miyahara", kInMiyahara, 2.05},
                        {"Kister-Gill", kInKisterGill, 1.03},
                        {"Billet-Schultes", kInBilletSchultes, 1.464},
                        {"Kuzniewska-Lach", kInKuzniewskaLach, 1.66}};
  for (const auto& c : casos) EXPECT_NEAR(Calcular(c.indice), c.esperado, 0.005) << c.fuente;
  EXPECT_NEAR(Calcular(kInBertetti), 0.764, 0.0005);
  EXPECT_TRUE(p.SinAvisos());
}

// The published Billet-Schultes flooding point reads neither the holdup constant C_h nor the
// water properties: a packing without C_h, or a liquid without temperature, still floods.
TEST_F(DespachoInundacion, BilletSchultesSinConstanteDeRetencionNiAgua) {
  const double u = Calcular(kInBilletSchultes);
  p.contexto.caso.Empaque[kEmpBSCL2] = Variante::Null();
  EXPECT_EQ(Calcular(kInBilletSchultes), u);
  EXPECT_EQ(prueba::InundacionDelCaso(p.contexto, uL * rhoL, 1.2, rhoL, rhoG, 0, rhoAire, muL, muG,
                                      0, muAire, sigma, 0, 1.0, kInBilletSchultes, 2),
            u);
  EXPECT_TRUE(p.SinAvisos());
}

// The Billet-Schultes flooding point is the column's at its flows' L/V: the same flows over
// a column twice or half as wide (operating velocities half or twice as large) flood at the
// same gas velocity. When its holdup took the operating liquid velocity, the flooding velocity
// of one pair of flows moved with the rated diameter (1.4665 to 1.4623 m/s over a factor of 4 in
// area, 0.3 % at these light loads).
TEST_F(DespachoInundacion, BilletSchultesNoDependeDelAreaConLosMismosFlujos) {
  const double u = Calcular(kInBilletSchultes);
  for (double area : {0.5, 2.0}) {
    p.contexto.caso.AreaTransversal = area;
    EXPECT_NEAR(Calcular(kInBilletSchultes), u, 1e-14 * u) << area;
  }
  EXPECT_TRUE(p.SinAvisos());
}

TEST_F(DespachoInundacion, IndicesSinCorrelacion) {
  for (int i : {-1, 16, 40}) EXPECT_EQ(Calcular(i), 0.0) << i;
  EXPECT_TRUE(p.SinAvisos());
}

// Elgin-Weiss offers a chart line and no correlation: it says so by name and fails, rather
// than give the 0 of an entry nobody chose (which the results show as "not asked for").
TEST_F(DespachoInundacion, ElginWeissDiceQueNoTieneCorrelacion) {
  EXPECT_EQ(Calcular(kInElginWeiss), -1.0);
  EXPECT_EQ(p.Mensajes(), std::vector<std::string>{Aviso(kInElginWeiss, kAvisoElginWeiss)});
  EXPECT_NE(p.Mensajes()[0].find("Elgin-Weiss"), std::string::npos);
  EXPECT_TRUE(p.Cajas().empty());
}

TEST_F(DespachoInundacion, AvisosDeParametros) {
  struct CasoAviso {
    int indice;
    std::vector<int> nulos;
    std::string aviso;
  };
  const CasoAviso casos[] = {
      {kInBertetti, {kEmpArea, kEmpPorosidad}, "Area especifica desconocida"},
      {kInZenzEckert, {kEmpPorosidad}, "Fracción libre desconocida"},
      {kInStichlmair, {kEmpStich1, kEmpArea}, "Constantes de Stichlmair desconocidas"},
      {kInBilletSchultes,
       {kEmpBSCF2, kEmpBSCL2},
       "Factor de Billet-Schultes para la condición de inundación desconocido"},
      {kInPiche, {kEmpEsfericidad}, "Esfericidad desconocida"},
      // The chart entries test a zero themselves, in their own words.
      {kInSherwood, {kEmpArea}, "Area superficial desconocida"},
  };
  for (const auto& c : casos) {
    SetUp();
    p.contexto.mensajes = {};
    for (int r : c.nulos) p.contexto.caso.Empaque[r] = Variante::Null();
    EXPECT_EQ(Calcular(c.indice), -1.0) << c.aviso;
    // Stichlmair's entry works with the run's holdup entry (2, Stichlmair): its label names it.
    const std::string falta =
        c.indice == kInStichlmair
            ? prueba::FaltaDe(kResultadoInundacion, "Stichlmair et al con Stichlmair", c.aviso)
            : Falta(c.indice, c.aviso);
    EXPECT_EQ(p.Mensajes(), std::vector<std::string>{falta}) << c.indice;
  }
}

TEST_F(DespachoInundacion, PicheSoloParaEmpaquesAlAzar) {
  p.contexto.caso.Empaque[kEmpTipo] = int16_t{2};
  EXPECT_EQ(Calcular(kInPiche), -1.0);  // no flooding velocity rather than a 0 that looks like one
  EXPECT_EQ(p.Mensajes(),
            std::vector<std::string>{Aviso(kInPiche,
                                           "Expresión de cálculo invalida. La expresión de Piché "
                                           "sólo debe emplearse con empaques al azar")});
}

TEST_F(DespachoInundacion, AreaCeroNoFalta) {
  // A zero area passes the null test and reaches Bertetti (whose arithmetic then fails).
  p.contexto.caso.Empaque[kEmpArea] = 0.0;
  Calcular(kInBertetti);
  for (const auto& m : p.Mensajes()) EXPECT_NE(m, "Area especifica desconocida");
}

// Kister-Gill's flooding pressure drop 0.115 Fp^0.7 has no logarithm without a positive
// packing factor: the engineer is told the packing factor is unknown, not that an iteration
// failed to converge.
TEST_F(DespachoInundacion, KisterGillSinFactorDeEmpaqueLoAvisa) {
  struct CasoFactor {
    const char* fuente;
    Variante Fp;
  };
  const CasoFactor casos[] = {{"null", Variante::Null()}, {"0", 0.0}, {"-20", -20.0}};
  for (const auto& c : casos) {
    SetUp();
    p.contexto.mensajes = {};
    p.notificador.avisos.clear();
    p.contexto.caso.Empaque[kEmpFactorHumedo] = c.Fp;
    EXPECT_EQ(Calcular(kInKisterGill), -1.0) << c.fuente;
    EXPECT_EQ(p.Mensajes(),
              std::vector<std::string>{Falta(kInKisterGill, "Factor de Empaque Desconocido")})
        << c.fuente;
    EXPECT_TRUE(p.Cajas().empty()) << c.fuente;
  }
}

// Flooding velocities no packed bed has stand as their correlations give them, with the range
// notice: Billet-Schultes with a trickle of liquid (u_L 1e-7 m/s, flow parameter 3e-6: some
// 12 m/s, F ≈ 13 Pa^½, where its (ψ(μL/μG)^0.2)^0.388 resistance vanishes), Takahashi next
// to the liquid load that floods the bed alone (u_L 0.085 of 0.0874 m/s: 5e-4 m/s), and
// Kuzniewska-Lach past the 0.03 m/s its polynomials hold (0.63 m/s on this packing, in range
// just below it). Before, each was listed as a good result.
TEST_F(DespachoInundacion, FueraDeLasCargasMedidasConAviso) {
  struct CasoCarga {
    const char* que;
    int indice;
    double uL;
    bool aviso;
  };
  const CasoCarga casos[] = {
      {"Billet-Schultes, u_L 1e-7 m/s", kInBilletSchultes, 1e-7, true},
      {"Billet-Schultes, u_L 0.005 m/s", kInBilletSchultes, 0.005, false},
      {"Takahashi, u_L 0.085 m/s", kInTakahashi, 0.085, true},
      {"Kuzniewska-Lach, u_L 0.0299 m/s", kInKuzniewskaLach, 0.0299, false},
      {"Kuzniewska-Lach, u_L 0.0301 m/s", kInKuzniewskaLach, 0.0301, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    p.contexto.mensajes = {};
    const double u =
        prueba::InundacionDelCaso(p.contexto, c.uL * rhoL, 1.2, rhoL, rhoG, rhoW, rhoAire, muL, muG,
                                  muW, muAire, sigma, sigma, 1.0, c.indice, 2);
    const double propio =
        c.indice == kInBilletSchultes
            ? InundacionBilletSchultes(c.uL * rhoL, 1.2, 2.0, eps, a, rhoL, rhoG, muL, muG)
        : c.indice == kInTakahashi
            ? InundacionTakahashiMiyahara(c.uL, rhoL, rhoG, muL, eps, a, kCTakahashi)
            : InundacionKuzniewskaLach(c.uL, rhoL, rhoG, rhoW, rhoAire, muL, muG, muW, muAire,
                                       sigma, sigma, eps, a);
    EXPECT_GT(u, 0);
    EXPECT_EQ(u, propio);
    const double F = FactorF(u, rhoG);
    EXPECT_EQ(F < 0.05 || F > 5 || c.uL > 0.03, c.aviso) << "F " << F;
    EXPECT_EQ(p.Mensajes(), c.aviso
                                ? std::vector<std::string>{Aviso(c.indice, kAvisoFueraDeIntervalo)}
                                : std::vector<std::string>{});
  }
}

// Kuzniewska-Lach compares the fluids with water and air. A zero reference property (0 is
// "not obtained": a gas without temperature leaves ρair and μair at 0) used to divide
// silently: with ρair = 1.18 kg/m³ and μair = 0 it gave 17.62 m/s, and without a gas
// temperature 0 m/s. Each gives −1 with the procedure notice; so do the other entries that
// take a ratio over a reference property.
TEST_F(DespachoInundacion, PropiedadDeReferenciaCeroDaMenosUno) {
  struct Caso {
    int indice;
    double rhoW, rhoA, muW, muA, sigmaW;
  };
  const Caso casos[] = {
      {kInKuzniewskaLach, rhoW, 1.18, muW, 0, sigma},
      {kInKuzniewskaLach, rhoW, 0, muW, 0, sigma},
      {kInKuzniewskaLach, rhoW, rhoAire, muW, muAire, 0},
      {kInKuzniewskaLach, 0, rhoAire, 0, muAire, 0},
      {kInLoboSawistowski, rhoW, rhoAire, 0, muAire, sigma},
      {kInLeva, 0, rhoAire, muW, muAire, sigma},
      {kInEckert1970, 0, rhoAire, muW, muAire, sigma},
      {kInLeva1992, -1, rhoAire, muW, muAire, sigma},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.indice);
    p.contexto.mensajes = {};
    EXPECT_EQ(prueba::InundacionDelCaso(p.contexto, uL * rhoL, 1.2, rhoL, rhoG, c.rhoW, c.rhoA, muL,
                                        muG, c.muW, c.muA, sigma, c.sigmaW, 1.0, c.indice, 2),
              -1.0);
    EXPECT_EQ(p.Mensajes(),
              std::vector<std::string>{Aviso(c.indice, "Error en el procedimiento de cálculo.")});
  }
}

}  // namespace
}  // namespace velumbra
