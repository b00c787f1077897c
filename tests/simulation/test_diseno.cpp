#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "hydraulics/contexto_prueba.h"
#include "numeric/vigia_iteracion.h"
#include "simulation/capacidad_maxima.h"
#include "simulation/diseno.h"

namespace velumbra {
namespace {

using prueba::ContextoPrueba;

// ΔP = c/A² with the target c/4: every difference scheme converges to A = 2 m² and
// D = (8/π)^0.5 (worked example). Tolerance: the stop test of the settings, a relative change
// of A ≤ 1e-3 (the one-sided schemes converge only linearly, so the last change bounds the
// error); the pressure drop found is taken at the start of the last step, and ΔP ∝ A^−2
// doubles the relative error.
TEST(DisenarPorCaidaPresion, CurvaInversaAlCuadrado) {
  for (int16_t tipo : {kProgresivas, kRegresivas, kCentradas}) {
    ContextoPrueba p;
    p.contexto.configuracion.TipoDiferencia = tipo;
    const double c = 8.0;
    auto dp = [&](double A) { return c / (A * A); };
    const auto r = DisenarPorCaidaPresion(EntornoDe(p.contexto), 2.0, c / 4, dp);
    EXPECT_TRUE(r.Convergido()) << "scheme " << tipo;
    EXPECT_NEAR(r.area, 2.0, 1e-3 * 2.0) << "scheme " << tipo;
    EXPECT_NEAR(DiametroDeArea(r.area), std::sqrt(8 / 3.141592654), 1e-3);
    EXPECT_NEAR(r.valor, c / 4, 2e-3 * c / 4);
    EXPECT_TRUE(p.SinAvisos());
  }
}

// A start far on the large-area side would step past zero: the area halves instead and the
// iteration still reaches the root (target 100× the start's ΔP: root at A0/10).
TEST(DisenarPorCaidaPresion, PasoMasAlladeCeroSeReduce) {
  ContextoPrueba p;
  auto dp = [&](double A) { return 1.0 / (A * A); };
  const auto r = DisenarPorCaidaPresion(EntornoDe(p.contexto), 2.0, 100.0, dp);  // A0 = 1, root 0.1
  EXPECT_TRUE(r.Convergido());
  EXPECT_NEAR(r.area, 0.1, 1e-7);
}

// A correlation without a pressure drop below a flooding area Af (it posts its failure text and
// gives −1, as past flooding), ΔP = 8/A² above it, and the target 2 bar/m, whose root is
// A = 2 m². Every scheme starts at A = 1 m², inside that region, and reaches the root; the
// failed trials' notices leave the list with the areas the search has left. With Af = 1.9 m²,
// just below the root, the trials of a backward or central derivative at A − h and A − 2h
// (h = A/10) fall below Af while A itself gives a pressure drop: their area is too small, A is
// not, and the search still converges there.
TEST(DisenarPorCaidaPresion, AreaSinCaidaDePresionSeAgranda) {
  for (double Af : {1.5, 1.9}) {
    for (int16_t tipo : {kProgresivas, kRegresivas, kCentradas}) {
      SCOPED_TRACE("Af " + std::to_string(Af) + ", scheme " + std::to_string(tipo));
      ContextoPrueba p;
      p.contexto.configuracion.TipoDiferencia = tipo;
      int fallidas = 0;
      auto dp = [&](const EntornoCorrelacion& e, double A) {
        if (A < Af) {
          ++fallidas;
          e.mensajes.AgregarMensaje("past flooding");
          return -1.0;
        }
        return 8.0 / (A * A);
      };
      const auto entorno = EntornoDe(p.contexto);
      const auto r = ConAvisosDelAreaFinal(entorno, dp, [&](const EnsayoArea& ensayo) {
        return DisenarPorCaidaPresion(entorno, 2.0, 2.0, ensayo);
      });
      EXPECT_TRUE(r.Convergido());
      EXPECT_NEAR(r.area, 2.0, 1e-3 * 2.0);
      EXPECT_NEAR(r.valor, 2.0, 0.01 * 2.0);
      EXPECT_GT(fallidas, 0);
      EXPECT_TRUE(p.SinAvisos());
    }
  }
}

// A chart fit with no pressure drop above the area of its lowest curve, 2.3 m² (ΔP = 8/A²
// below it), and the target 2 bar/m, whose root A = 2 m² lies just below that edge: the
// derivative trials at A + h and A + 2h (h = A/10) near the root fall off the chart. Such a
// trial is too large an area, whether its failure says so (below the lowest curve) or only its
// position does (above every area with a value); counted as too small, it stopped the search next
// to its root. Every scheme converges at the root.
TEST(DisenarPorCaidaPresion, DerivadaFueraDelGraficoSobreLaRaiz) {
  for (CausaFallo causa : {CausaFallo::kBajoCurvaMenor, CausaFallo::kNinguna}) {
    for (int16_t tipo : {kProgresivas, kRegresivas, kCentradas}) {
      SCOPED_TRACE(::testing::Message()
                   << "cause " << static_cast<int>(causa) << ", scheme " << tipo);
      ContextoPrueba p;
      p.contexto.configuracion.TipoDiferencia = tipo;
      int fuera = 0;
      auto dp = [&](double A) -> ValorEnArea {
        if (A > 2.3) {
          ++fuera;
          return {-1.0, causa};
        }
        return 8.0 / (A * A);
      };
      const auto r = DisenarPorCaidaPresion(EntornoDe(p.contexto), 2.0, 2.0, dp);
      ASSERT_TRUE(r.Convergido());
      EXPECT_NEAR(r.area, 2.0, 1e-3 * 2.0);
      // Backward differences take their trials below each area.
      if (tipo != kRegresivas) {
        EXPECT_GT(fuera, 0);
      }
    }
  }
}

// The difference schemes take their derivative trials on different sides of each step, so their
// searches try different areas, and all reach the same root (ΔP = 8/A², target 2 bar/m from
// A0 = 1 m²).
TEST(DisenarPorCaidaPresion, CadaEsquemaSuSecuencia) {
  std::vector<std::vector<double>> secuencias;
  for (int16_t tipo : {kProgresivas, kRegresivas, kCentradas}) {
    ContextoPrueba p;
    p.contexto.configuracion.TipoDiferencia = tipo;
    std::vector<double> areas;
    auto dp = [&](double A) {
      areas.push_back(A);
      return 8.0 / (A * A);
    };
    const auto r = DisenarPorCaidaPresion(EntornoDe(p.contexto), 2.0, 2.0, dp);
    ASSERT_TRUE(r.Convergido()) << tipo;
    EXPECT_NEAR(r.area, 2.0, 1e-3 * 2.0) << tipo;
    secuencias.push_back(areas);
  }
  EXPECT_NE(secuencias[0], secuencias[1]);
  EXPECT_NE(secuencias[0], secuencias[2]);
  EXPECT_NE(secuencias[1], secuencias[2]);
  // Forward trials lie above each area, backward below, central on both sides: five trials a
  // step, and one at the area it ends on.
  EXPECT_GT(secuencias[0][1], secuencias[0][0]);
  EXPECT_LT(secuencias[1][1], secuencias[1][0]);
  EXPECT_EQ(secuencias[2].size() % 5, 1u);
}

// A target above the pressure drop at the flooding area (8/1.5² ≈ 3.56 bar/m) has no area:
// the search closes in on the flooding area and gives up there, well before the iteration limit,
// with the nearest pressure drop it found. A failure that says the column floods there (ten
// times the flood pressure drop) ends it as past flooding, the bracket closed on the flooding
// area; one that says nothing, as beyond the correlation's reach, every value lying below the
// target, the edge of the failures found as finely and the areas below it tried down to the
// smallest. It lists nothing and shows no box: the run says why.
TEST(DisenarPorCaidaPresion, ObjetivoMasAllaDeLaInundacion) {
  for (CausaFallo causa : {CausaFallo::kNinguna, CausaFallo::kSobreCaidaMaxima}) {
    SCOPED_TRACE(static_cast<int>(causa));
    ContextoPrueba p;
    int llamadas = 0;
    auto dp = [&](double A) -> ValorEnArea {
      ++llamadas;
      if (A < 1.5) return {-1.0, causa};
      return 8.0 / (A * A);
    };
    const auto r = DisenarPorCaidaPresion(EntornoDe(p.contexto), 2.0, 5.0, dp);
    const bool porCausa = causa != CausaFallo::kNinguna;
    EXPECT_EQ(r.fin, porCausa ? FinDiseno::kInundada : FinDiseno::kFueraDeAlcance);
    EXPECT_NEAR(r.area, 1.5, 1e-9);
    EXPECT_NEAR(r.valor, 8 / 2.25, 1e-8);
    if (porCausa) {
      ASSERT_TRUE(r.areaInundacion);
      EXPECT_NEAR(*r.areaInundacion, 1.5, 1e-9);
    }
    EXPECT_TRUE(p.SinAvisos());
    EXPECT_LT(llamadas, 200);
  }
}

// The capacity by the flood pressure drop is a search for that pressure drop: on the curve above,
// a flood pressure drop of 5 bar/m lies past the area where the column floods. Whether the search
// ends beyond the correlation's reach or past flooding (its small side failing by a flooding
// cause), the capacity is out of reach, and the list is left as it was.
TEST(BuscarCapacidadPorCaida, ObjetivoMasAllaDeLaInundacionFueraDeAlcance) {
  for (CausaFallo causa : {CausaFallo::kNinguna, CausaFallo::kSobreCaidaMaxima}) {
    SCOPED_TRACE(static_cast<int>(causa));
    ContextoPrueba p;
    auto dp = [&](const EntornoCorrelacion& e, double A) {
      if (A >= 1.5) return 8.0 / (A * A);
      e.mensajes.AgregarMensaje("floods");
      AnotarCausa(e, causa);
      return -1.0;
    };
    const auto r = BuscarCapacidadPorCaida(EntornoDe(p.contexto), 2.0, 5.0, 0, dp);
    EXPECT_EQ(r.diseno.fin,
              causa == CausaFallo::kNinguna ? FinDiseno::kFueraDeAlcance : FinDiseno::kInundada);
    EXPECT_EQ(static_cast<int>(r.fin), static_cast<int>(FinCapacidad::kFueraDeAlcance));
    EXPECT_TRUE(r.motivos.empty()) << ::testing::PrintToString(r.motivos);
    EXPECT_TRUE(p.SinAvisos());
  }
}

// A correlation that never gives a pressure drop, and never says why: after the first trial
// (2 m/s), the slowest gas (0.01 m/s), then the areas between those tried, widest gap first,
// those above the start before those below, down to a gas velocity of 1e8 m/s, until no two lie
// more than a factor 2 apart. The trial at the largest area says why; nothing else is listed.
// A failure that says a value is missing ends the search at its first trial.
TEST(DisenarPorCaidaPresion, SinCaidaDePresionEnNingunArea) {
  ContextoPrueba p;
  std::vector<double> areas;
  auto dp = [&](const EntornoCorrelacion& e, double A) {
    areas.push_back(A);
    e.mensajes.AgregarMensaje("no data at " + std::to_string(A));
    return -1.0;
  };
  const auto entorno = EntornoDe(p.contexto);
  auto r = ConAvisosDelAreaFinal(entorno, dp, [&](const EnsayoArea& ensayo) {
    return DisenarPorCaidaPresion(entorno, 2.0, 1.0, ensayo);
  });
  EXPECT_EQ(r.fin, FinDiseno::kFalloCorrelacion);
  EXPECT_FALSE(r.sinDato);
  ASSERT_GT(areas.size(), 3u);
  EXPECT_EQ(areas[0], 1);
  EXPECT_EQ(areas[1], 200);
  EXPECT_NEAR(areas[2], std::sqrt(200.0), 1e-12);
  std::sort(areas.begin(), areas.end());
  EXPECT_GE(areas.front(), 2e-8);
  EXPECT_LE(areas.front(), 4e-8);
  for (std::size_t i = 1; i < areas.size(); ++i) EXPECT_LE(areas[i] / areas[i - 1], 2.0) << i;
  EXPECT_LT(areas.size(), 60u);
  EXPECT_EQ(p.Mensajes(), std::vector<std::string>{"no data at " + std::to_string(200.0)});

  ContextoPrueba q;
  areas.clear();
  const auto entornoQ = EntornoDe(q.contexto);
  r = ConAvisosDelAreaFinal(
      entornoQ,
      [&](const EntornoCorrelacion& e, double A) {
        areas.push_back(A);
        e.mensajes.AgregarMensaje("Factor de empaque desconocido");
        AnotarCausa(e, CausaFallo::kDatoFaltante);
        return -1.0;
      },
      [&](const EnsayoArea& ensayo) { return DisenarPorCaidaPresion(entornoQ, 2.0, 1.0, ensayo); });
  EXPECT_EQ(r.fin, FinDiseno::kFalloCorrelacion);
  EXPECT_TRUE(r.sinDato);
  EXPECT_EQ(areas, std::vector<double>{1});
  EXPECT_EQ(q.Mensajes(), std::vector<std::string>{"Factor de empaque desconocido"});
}

// A correlation with a pressure drop only between a flooding area (1.5 m², below it past the
// packing's bound) and a chart's lowest curve (50 m², above it none either), ΔP = 8/A²: the
// first trial (1 m²) and the slowest gas (200 m²) both fail, the areas between give the search
// its start, and every scheme reaches the root A = 2 m² of the target 2 bar/m.
TEST(DisenarPorCaidaPresion, SinCaidaEnLosDosExtremos) {
  for (int16_t tipo : {kProgresivas, kRegresivas, kCentradas}) {
    ContextoPrueba p;
    p.contexto.configuracion.TipoDiferencia = tipo;
    auto dp = [&](double A) { return A < 1.5 || A > 50 ? -1.0 : 8.0 / (A * A); };
    const auto r = DisenarPorCaidaPresion(EntornoDe(p.contexto), 2.0, 2.0, dp);
    EXPECT_TRUE(r.Convergido()) << "scheme " << tipo;
    EXPECT_NEAR(r.area, 2.0, 1e-3 * 2.0) << "scheme " << tipo;
  }
}

// Curves that rise ever more slowly towards small areas, as a chart fit does far beyond its
// chart: one reaches the target only at A = e^−20 ≈ 2e-9 m², the other never. With a smallest
// area of 1e-3 m² both end as out of reach, without a message or a box, well before the
// iteration limit, and the pressure drop found lies below the target.
TEST(DisenarPorCaidaPresion, ObjetivoSoloBajoElAreaMinima) {
  const double t = 1.0;
  const std::function<double(double)> curvas[] = {
      [&](double A) { return 0.5 * t * (1 + 0.05 * std::log(1 / A)); },
      [&](double A) { return 0.9 * t / (1 + A); },
  };
  for (const auto& curva : curvas) {
    ContextoPrueba p;
    int llamadas = 0;
    auto dp = [&](double A) {
      ++llamadas;
      return curva(A);
    };
    const auto r = DisenarPorCaidaPresion(EntornoDe(p.contexto), 2.0, t, dp, 1e-3);
    EXPECT_EQ(r.fin, FinDiseno::kFueraDeAlcance);
    EXPECT_LT(r.valor, t);
    EXPECT_LT(r.area, 1e-3);
    EXPECT_TRUE(p.SinAvisos());
    EXPECT_LT(llamadas, 200);
  }
}

// A curve that grows exponentially towards small areas, ΔP = t·exp(40·(0.7/A − 1)) (root
// A = 0.7 m², from A0 = 2 m²), as Robbins' fit does through its 10^(2.7e-5·Lf) factor. A
// one-sided difference over A/10 there gives a derivative that rises; following it walked
// towards ever smaller areas, where the steps shrank until they passed for convergence at
// pressure drops of many orders above the target. Every scheme now reaches the root.
// Tolerance: the area's stop test (1e-3 relative) times the curve's logarithmic slope at the
// root (40): 4 % of the target.
TEST(DisenarPorCaidaPresion, CurvaExponencialLlegaALaRaiz) {
  for (int16_t tipo : {kProgresivas, kRegresivas, kCentradas}) {
    ContextoPrueba p;
    p.contexto.configuracion.TipoDiferencia = tipo;
    const double t = 0.02;
    auto dp = [&](double A) { return t * std::exp(40 * (0.7 / A - 1)); };
    const auto r = DisenarPorCaidaPresion(EntornoDe(p.contexto), 4.0, t, dp);
    ASSERT_TRUE(r.Convergido()) << "scheme " << tipo;
    EXPECT_NEAR(r.area, 0.7, 1e-3 * 0.7) << "scheme " << tipo;
    EXPECT_NEAR(dp(r.area), t, 0.04 * t) << "scheme " << tipo;
    EXPECT_TRUE(p.SinAvisos());
  }
}

// A pressure drop that jumps over the target, as a chart fit does where it leaves one of its
// roots for another: ΔP = 8/A² below A = 2 m² and 4/A² from there on, 2 and 1 bar/m on either
// side of the jump, target 1.5 bar/m. No area gives it: every scheme closes in on the jump and
// ends as beyond the correlation's reach, never with a convergence on a pressure drop a third
// off, and lists nothing.
TEST(DisenarPorCaidaPresion, CurvaQueSaltaSobreElObjetivo) {
  for (int16_t tipo : {kProgresivas, kRegresivas, kCentradas}) {
    ContextoPrueba p;
    p.contexto.configuracion.TipoDiferencia = tipo;
    auto dp = [](double A) { return (A < 2 ? 8.0 : 4.0) / (A * A); };
    const double objetivo = 1.5;
    const auto r = DisenarPorCaidaPresion(EntornoDe(p.contexto), 2.0, objetivo, dp);
    if (r.Convergido()) {
      ADD_FAILURE() << "scheme " << tipo << ": converged at A = " << r.area << " m², ΔP "
                    << dp(r.area) << " bar/m against " << objetivo;
      continue;
    }
    EXPECT_EQ(r.fin, FinDiseno::kFueraDeAlcance) << "scheme " << tipo;
    EXPECT_NEAR(r.area, 2.0, 1e-3 * 2.0) << "scheme " << tipo;
    EXPECT_TRUE(p.SinAvisos()) << "scheme " << tipo;
  }
}

// Backward or central differences with one or two steps take trials at an area of zero or
// below, where there is no pressure drop: the search loses its Newton step and says so
// (sinDerivada), and the bracket alone still finds A = 2 m² on the curve of
// CurvaInversaAlCuadrado (tolerance as there). Forward differences at 1 and 2 steps, and every
// scheme at 10, keep their step. With a limit of 3 updates the bracket alone does not reach the
// root of 1.5 bar/m, (16/3)^0.5 m², which no doubling from the start hits.
TEST(DisenarPorCaidaPresion, DiferenciasHastaAreaCeroPierdenElPaso) {
  struct Fila {
    int16_t tipo, pasos;
    bool sinDerivada;
  };
  const Fila filas[] = {{kRegresivas, 1, true},   {kRegresivas, 2, true},  {kCentradas, 1, true},
                        {kCentradas, 2, true},    {kProgresivas, 1, false}, {kProgresivas, 2, false},
                        {kProgresivas, 10, false}, {kRegresivas, 10, false}, {kCentradas, 10, false}};
  auto dp = [](double A) { return 8.0 / (A * A); };
  for (const Fila& f : filas) {
    SCOPED_TRACE(testing::Message() << "scheme " << f.tipo << ", " << f.pasos << " steps");
    ContextoPrueba p;
    p.contexto.configuracion.TipoDiferencia = f.tipo;
    p.contexto.configuracion.NumeroPasos = f.pasos;
    auto r = DisenarPorCaidaPresion(EntornoDe(p.contexto), 2.0, 2.0, dp);
    ASSERT_TRUE(r.Convergido());
    EXPECT_NEAR(r.area, 2.0, 1e-3 * 2.0);
    EXPECT_EQ(r.sinDerivada, f.sinDerivada);
    if (!f.sinDerivada) continue;
    p.contexto.configuracion.MaxIteraciones = 3;
    r = DisenarPorCaidaPresion(EntornoDe(p.contexto), 2.0, 1.5, dp);
    EXPECT_EQ(r.fin, FinDiseno::kMaximoIteraciones);
    EXPECT_TRUE(r.sinDerivada);
  }
}

// Failures: the correlation's −1 at every area, an unknown difference scheme, no steps, the
// iteration limit.
TEST(DisenarPorCaidaPresion, Fallos) {
  {
    ContextoPrueba p;
    const auto r =
        DisenarPorCaidaPresion(EntornoDe(p.contexto), 2.0, 1.0, [](double) { return -1.0; });
    EXPECT_EQ(r.fin, FinDiseno::kFalloCorrelacion);
    EXPECT_EQ(r.areaMotivo, 200.0);
    EXPECT_TRUE(p.SinAvisos());
  }
  for (auto ajuste : {+[](Configuracion& c) { c.TipoDiferencia = 3; },
                      +[](Configuracion& c) { c.NumeroPasos = 0; }}) {
    ContextoPrueba p;
    ajuste(p.contexto.configuracion);
    const auto r =
        DisenarPorCaidaPresion(EntornoDe(p.contexto), 2.0, 1.0, [](double A) { return 1 / A; });
    EXPECT_EQ(r.fin, FinDiseno::kFalloAritmetico);
  }
  // The limit is tested after the step count grows: with MaxIteraciones = 1 the second step
  // ends the iteration with the box, converged or not.
  ContextoPrueba p;
  p.contexto.configuracion.MaxIteraciones = 1;
  const auto r =
      DisenarPorCaidaPresion(EntornoDe(p.contexto), 2.0, 0.5, [](double A) { return 8 / (A * A); });
  EXPECT_EQ(r.fin, FinDiseno::kMaximoIteraciones);
  ASSERT_EQ(p.Cajas().size(), 1u);
  EXPECT_EQ(p.Cajas()[0],
            "Se ha completado el máximo número de iteraciones\rImposible lograr "
            "convergencia");
  EXPECT_EQ(p.Titulos()[0], "Error...");
}

// A flooding velocity of 3 m/s whatever the area, approach 0.8, QG = 2.4 m³/s: u = 2.4 m/s
// after the first step, unchanged after the second; A = 1 m² (worked example, exact).
TEST(DisenarPorInundacion, VelocidadConstante) {
  ContextoPrueba p;
  int llamadas = 0;
  const auto r = DisenarPorInundacion(EntornoDe(p.contexto), 2.4, 0.8, [&](double) {
    ++llamadas;
    return 3.0;
  });
  EXPECT_TRUE(r.Convergido());
  EXPECT_DOUBLE_EQ(r.valor, 3.0);
  EXPECT_NEAR(r.area, 1.0, 1e-12);
  EXPECT_NEAR(DiametroDeArea(r.area), std::sqrt(4 / 3.141592654), 1e-12);
  EXPECT_EQ(llamadas, 3);  // two steps and the final evaluation
}

// A flooding velocity that grows with the diameter (as wall-effect correlations do):
// the fixed point holds u = fraction × uFl at the final area within the stop tolerance.
TEST(DisenarPorInundacion, VelocidadQueDependeDelArea) {
  ContextoPrueba p;
  auto uFl = [](double A) { return 2.0 + 0.5 * DiametroDeArea(A); };
  const auto r = DisenarPorInundacion(EntornoDe(p.contexto), 1.0, 0.7, uFl);
  ASSERT_TRUE(r.Convergido());
  const double u = 1.0 / r.area;
  EXPECT_NEAR(u, 0.7 * uFl(r.area), 1e-3 * u);
  EXPECT_DOUBLE_EQ(r.valor, uFl(r.area));
}

// With the largest limit the options accept, curves with many roots: the flooding velocity
// swings with the area (2 ± 1.5 m/s over a thousandth of a square metre), so the fixed point
// u ← 0.8·uFl(QG/u) alone wanders for ever; the pressure drop carries a ±50 % ripple of as short
// a period. The bracket closes in on one root of each, within the watch's bound of updates,
// where the trial meets the target, without a box.
TEST(Diseno, ConElMayorLimiteTerminaEnActualizacionesContadas) {
  for (double tolerancia : {1e-6, 1e-12}) {
    SCOPED_TRACE(::testing::Message() << "tolerance " << tolerancia);
    ContextoPrueba p;
    p.contexto.configuracion.MaxIteraciones = std::numeric_limits<int32_t>::max();
    p.contexto.configuracion.ToleranciaMaxima = tolerancia;
    auto uFl = [](double A) { return 2.0 + 1.5 * std::sin(6283.0 * A); };
    const auto r = DisenarPorInundacion(EntornoDe(p.contexto), 2.4, 0.8, uFl);
    ASSERT_TRUE(r.Convergido());
    EXPECT_NEAR(2.4 / r.area, 0.8 * uFl(r.area), 1e-3 * 2.4 / r.area);
    EXPECT_TRUE(p.Cajas().empty());
    EXPECT_LE(r.actualizaciones, VigiaIteracion::kActualizacionesMaximas);

    ContextoPrueba q;
    q.contexto.configuracion.MaxIteraciones = std::numeric_limits<int32_t>::max();
    q.contexto.configuracion.ToleranciaMaxima = tolerancia;
    auto dp = [](double A) { return (1 + 0.5 * std::sin(6283.0 * A)) * 8 / (A * A); };
    const auto s = DisenarPorCaidaPresion(EntornoDe(q.contexto), 2.0, 0.5, dp);
    ASSERT_TRUE(s.Convergido());
    EXPECT_NEAR(dp(s.area), 0.5, 0.01 * 0.5);
    EXPECT_TRUE(q.Cajas().empty());
    EXPECT_LE(s.actualizaciones, VigiaIteracion::kActualizacionesMaximas);
  }
}

// No flooding velocity at any area: the search ends at its scan's end with the trial at the
// largest area (the slowest gas, 0.01 m/s) as the one that says why. Where each trial said the
// liquid alone floods the column, a larger area lowers the liquid load: the area grows 16 times
// a trial past the slowest gas until no double holds a larger one, and the design ends as
// flooded at every area, the largest tried saying why.
TEST(DisenarPorInundacion, SinVelocidadDeInundacion) {
  for (double uf : {-1.0, 0.0}) {
    for (CausaFallo causa : {CausaFallo::kNinguna, CausaFallo::kLiquidoSobreLinea}) {
      SCOPED_TRACE(::testing::Message() << uf << ", cause " << static_cast<int>(causa));
      ContextoPrueba p;
      const auto r =
          DisenarPorInundacion(EntornoDe(p.contexto), 2.4, 0.8, [&](double) -> ValorEnArea {
            return {uf, causa};
          });
      EXPECT_TRUE(p.SinAvisos());
      ASSERT_TRUE(r.areaMotivo);
      if (causa == CausaFallo::kNinguna) {
        EXPECT_EQ(r.fin, FinDiseno::kFalloCorrelacion);
        EXPECT_EQ(*r.areaMotivo, 240.0);
        continue;
      }
      EXPECT_EQ(r.fin, FinDiseno::kInundada);
      EXPECT_TRUE(r.inundadaEnTodas);
      EXPECT_GT(*r.areaMotivo, std::numeric_limits<double>::max() / 16 / 4);
      EXPECT_LE(r.ensayos, 2 + kEnsayosInundadosMaximos);
    }
  }
  // A gas flow so small that 256 trials past the slowest gas stay far from the largest double:
  // flooded only at the areas tried.
  ContextoPrueba p;
  const auto r = DisenarPorInundacion(EntornoDe(p.contexto), 1e-300, 0.8, [](double) {
    return ValorEnArea{-1.0, CausaFallo::kLiquidoSobreLinea};
  });
  EXPECT_EQ(r.fin, FinDiseno::kInundada);
  EXPECT_FALSE(r.inundadaEnTodas);
  ASSERT_TRUE(r.areaMotivo);
  EXPECT_DOUBLE_EQ(*r.areaMotivo, std::ldexp(1e-298, 4 * kEnsayosInundadosMaximos));
}

// The traps of a design search, each a synthetic curve with the end it must reach and, where it
// sizes a column, the area: the root within the stop tolerance of the settings (1e-3 relative,
// and a trial at it within 1 % of the target), every row without a box and within a few hundred
// updates. A failure without a cause is a band where the correlation gives no value.
struct Trampa {
  const char* nombre;
  bool porCaida;  // a design by the pressure drop; else by a fraction of the flooding velocity
  double QG, objetivo;
  std::function<ValorEnArea(double)> curva;
  FinDiseno fin;
  double area;  // where it converges
  int16_t pasos = 10;
};

// A flooding velocity c·A^0.999 with the root at A0: the fixed point u ← f·uFl(QG/u) lands on
// alternate sides of the root, each time inside the bracket, and its relative change alternates
// between about 0.99 and 99, so it never stops halving two steps in a row: it takes some ten
// thousand steps to close in.
std::function<ValorEnArea(double)> PuntoFijoAlterno(double QG, double fraccion, double A0) {
  // Through logarithms: A0^1.999 overflows for the largest roots.
  const double lnC = std::log(QG / fraccion) - 1.999 * std::log(A0);
  return [lnC](double A) { return ValorEnArea(std::exp(lnC + 0.999 * std::log(A))); };
}

// ΔP = 8/A² (bar/m), and no value between 0.6 and 1.6 m², without a cause.
ValorEnArea ConBanda(double A) {
  if (A > 0.6 && A < 1.6) return {-1.0};
  return 8 / (A * A);
}

// uFl = 3 m/s, and the liquid alone floods the column below 500 m² (the slowest gas of QG = 1
// m³/s is at 100 m²).
ValorEnArea InundadaHasta500(double A) {
  if (A < 500) return {-1.0, CausaFallo::kLiquidoSobreLinea};
  return 3.0;
}

const Trampa kTrampas[] = {
    {"fixed point alternating around the root", false, 1, 0.5, PuntoFijoAlterno(1, 0.5, 0.1),
     FinDiseno::kConvergido, 0.1},
    {"the same, near 1e160 m2", false, 1e160, 0.5, PuntoFijoAlterno(1e160, 0.5, 1e159),
     FinDiseno::kConvergido, 1e159},
    {"root below a band", true, 4, 32, ConBanda, FinDiseno::kConvergido, 0.5},
    {"root above a band", true, 0.8, 2, ConBanda, FinDiseno::kConvergido, 2},
    {"root inside a band", true, 2, 8, ConBanda, FinDiseno::kEnBanda, 0},
    {"liquid flooding up to the slowest gas, root beyond", false, 1, 0.0005, InundadaHasta500,
     FinDiseno::kConvergido, 1 / (0.0005 * 3)},
    {"liquid flooding past the root", false, 1, 0.001, InundadaHasta500, FinDiseno::kInundada, 0},
    {"exact hit of a derivative trial, one step", true, 0.2, 0.004,
     [](double A) { return ValorEnArea(0.004 * std::pow(0.2 / A, 8)); }, FinDiseno::kConvergido,
     0.2, 1},
    {"flat curve on the target", true, 0.2, 0.004, [](double) { return ValorEnArea(0.004); },
     FinDiseno::kConvergido, 0.1},
    {"pressure-drop root near 1e-300 m2", true, 1e-299, 1,
     [](double A) { return ValorEnArea(std::pow(1e-300 / A, 2)); }, FinDiseno::kConvergido, 1e-300},
    {"pressure-drop root near 1e300 m2", true, 1e301, 1,
     [](double A) { return ValorEnArea(std::pow(1e300 / A, 2)); }, FinDiseno::kConvergido, 1e300},
    {"flooding root near 1e-300 m2", false, 3e-300, 1, [](double) { return ValorEnArea(3.0); },
     FinDiseno::kConvergido, 1e-300},
    {"flooding root near 1e300 m2", false, 3e300, 0.01, [](double) { return ValorEnArea(3.0); },
     FinDiseno::kConvergido, 1e302},
};

TEST(Diseno, Trampas) {
  for (const Trampa& t : kTrampas) {
    for (int16_t tipo : {kProgresivas, kRegresivas, kCentradas}) {
      if (!t.porCaida && tipo != kCentradas) continue;  // the flooding step takes no derivative
      SCOPED_TRACE(::testing::Message() << t.nombre << ", scheme " << tipo);
      ContextoPrueba p;
      p.contexto.configuracion.TipoDiferencia = tipo;
      p.contexto.configuracion.NumeroPasos = t.pasos;
      const auto entorno = EntornoDe(p.contexto);
      const auto r = t.porCaida ? DisenarPorCaidaPresion(entorno, t.QG, t.objetivo, t.curva)
                                : DisenarPorInundacion(entorno, t.QG, t.objetivo, t.curva);
      EXPECT_EQ(r.fin, t.fin);
      EXPECT_TRUE(p.Cajas().empty());
      EXPECT_LT(r.actualizaciones, 300);
      if (t.fin != FinDiseno::kConvergido) continue;
      EXPECT_NEAR(r.area, t.area, 1e-3 * t.area);
      const double propio = t.porCaida ? r.valor : t.QG / r.area / r.valor;
      EXPECT_NEAR(propio, t.objetivo, 0.01 * t.objetivo);
    }
  }
}

// The ends the traps above do not show whole: the band's edges and the value beside each, and the
// area past which the liquid floods the column.
TEST(Diseno, BandaYBordeDeInundacion) {
  ContextoPrueba p;
  const auto r = DisenarPorCaidaPresion(EntornoDe(p.contexto), 2, 8, ConBanda);
  ASSERT_EQ(r.fin, FinDiseno::kEnBanda);
  ASSERT_TRUE(r.banda);
  const BandaSinValor& b = *r.banda;
  // Each edge to the tolerance: the failure and the value beside it within 1e-3 of the edge.
  EXPECT_GT(b.fallaMenor, 0.6);
  EXPECT_LE(b.areaMenor, 0.6);
  EXPECT_NEAR(b.areaMenor, 0.6, 1e-3 * 0.6);
  EXPECT_NEAR(b.fallaMenor, 0.6, 1e-3 * 0.6);
  EXPECT_LT(b.fallaMayor, 1.6);
  EXPECT_GE(b.areaMayor, 1.6);
  EXPECT_NEAR(b.areaMayor, 1.6, 1e-3 * 1.6);
  EXPECT_NEAR(b.fallaMayor, 1.6, 1e-3 * 1.6);
  EXPECT_DOUBLE_EQ(b.valorMenor, 8 / (b.areaMenor * b.areaMenor));
  EXPECT_DOUBLE_EQ(b.valorMayor, 8 / (b.areaMayor * b.areaMayor));

  ContextoPrueba q;
  const auto s = DisenarPorInundacion(EntornoDe(q.contexto), 1, 0.001, InundadaHasta500);
  ASSERT_EQ(s.fin, FinDiseno::kInundada);
  ASSERT_TRUE(s.areaInundacion);
  EXPECT_NEAR(*s.areaInundacion, 500, 1e-9 * 500);
  EXPECT_FALSE(s.areaMotivo);
  // The highest fraction of flooding above the flooded areas: at their edge, 1/(500·3).
  EXPECT_NEAR(s.area, 500, 1e-9 * 500);
  EXPECT_DOUBLE_EQ(s.valor, 3.0);
}

// With both ends of the bracket known and nothing failing between them, the search ends within
// 3·⌈log2(w0/tol)⌉ updates past the bracket's first width w0 = ln(alto/bajo), at the default
// tolerance and at the finest with the largest limit: the fixed point alternating around its
// root, which took over ten thousand steps of its own, is bisected where the bracket stops
// halving.
TEST(Diseno, CotaDeActualizacionesDelIntervalo) {
  for (double tolerancia : {1e-3, 1e-12}) {
    SCOPED_TRACE(tolerancia);
    ContextoPrueba p;
    p.contexto.configuracion.ToleranciaMaxima = tolerancia;
    if (tolerancia < 1e-3) p.contexto.configuracion.MaxIteraciones = INT32_MAX;
    std::vector<double> areas;
    const auto uFl = PuntoFijoAlterno(1, 0.5, 0.1);
    const auto r = DisenarPorInundacion(EntornoDe(p.contexto), 1, 0.5, [&](double A) {
      areas.push_back(A);
      return uFl(A);
    });
    ASSERT_TRUE(r.Convergido());
    EXPECT_NEAR(r.area, 0.1, tolerancia * 0.1 * 2);
    // The first two trials lie on both sides of the root: the bracket's first width.
    ASSERT_GE(areas.size(), 2u);
    ASSERT_GT(areas[0], 0.1);
    ASSERT_LT(areas[1], 0.1);
    const double w0 = std::log(areas[0] / areas[1]);
    const int64_t cota = 3 * static_cast<int64_t>(std::ceil(std::log2(w0 / tolerancia)));
    EXPECT_LE(r.actualizaciones, 1 + cota + 1);
    EXPECT_TRUE(p.Cajas().empty());
  }
}

// A correlation that lists a notice with its value below 1.9 bar/m (as a chart fit below its
// lowest curve does), ΔP = 8/A²: the search to 2 bar/m tries areas up to 2.4 m² for its
// derivatives (1.4 bar/m) and ends at A = 2 m², on the chart: the notices of the areas it
// left are gone. With the notice below 2.5 bar/m the area it ends on has one: it is listed,
// once.
TEST(ConAvisosDelAreaFinal, SoloLosAvisosDelAreaEncontrada) {
  for (double umbral : {1.9, 2.5}) {
    SCOPED_TRACE(umbral);
    ContextoPrueba p;
    int avisados = 0;
    auto dp = [&](const EntornoCorrelacion& e, double A) {
      const double v = 8.0 / (A * A);
      if (v < umbral) {
        ++avisados;
        e.mensajes.AgregarMensaje("off the chart");
      }
      return v;
    };
    const auto entorno = EntornoDe(p.contexto);
    const auto r = ConAvisosDelAreaFinal(entorno, dp, [&](const auto& ensayo) {
      return DisenarPorCaidaPresion(entorno, 2.0, 2.0, ensayo);
    });
    EXPECT_TRUE(r.Convergido());
    EXPECT_NEAR(r.area, 2.0, 1e-3 * 2.0);
    EXPECT_GT(avisados, 1);
    EXPECT_EQ(p.Mensajes(),
              umbral < 2 ? std::vector<std::string>{} : std::vector<std::string>{"off the chart"});
  }
}

}  // namespace
}  // namespace velumbra
