#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "contexto_prueba.h"
#include "hydraulics/caida_presion_eckert.h"
#include "hydraulics/caida_presion_kister_gill.h"
#include "hydraulics/newton.h"
#include "model/unidades.h"
#include "numeric/vigia_iteracion.h"

namespace velumbra {
namespace {

using prueba::ContextoPrueba;

const VarianteNewton kListaGuardada{.guarda = true, .canal = Canal::kLista};

TEST(Newton, CincoEvaluacionesPorActualizacionYUnaActualizacionAunqueX0SeaRaiz) {
  ContextoPrueba p;
  std::vector<double> puntos;
  auto F = [&](double x) {
    puntos.push_back(x);
    return x - 3.0;
  };
  EXPECT_EQ(ResolverNewton(EntornoDe(p.contexto), F, 3.0, {}), 3.0);
  // One update (err starts at 100), F at x and at the four central-difference points.
  ASSERT_EQ(puntos.size(), 5u);
  EXPECT_EQ(puntos[0], 3.0);
  EXPECT_TRUE(p.SinAvisos());
}

// With the residual's own derivative: one evaluation per update, the same updates as the
// iteration takes on x² − 2 from 1 (1.5, 1.41667, 1.414216: the third changes x by 1.7e-3, the
// fourth by 1.6e-6), and the difference settings do not enter, not even an unknown scheme.
TEST(Newton, ConDerivadaUnaEvaluacionPorActualizacion) {
  ContextoPrueba p;
  p.contexto.configuracion.TipoDiferencia = 3;
  p.contexto.configuracion.NumeroPasos = 0;
  std::vector<double> puntos;
  auto F = [&](double x) {
    puntos.push_back(x);
    return ResiduoDerivada{x * x - 2.0, 2.0 * x};
  };
  EXPECT_NEAR(ResolverNewtonConDerivada(EntornoDe(p.contexto), F, 1.0, {}), std::sqrt(2.0), 1e-11);
  EXPECT_EQ(puntos.size(), 4u);
  EXPECT_TRUE(p.SinAvisos());
  // x = 0 fails as it does in the difference form, where it leaves no step.
  ContextoPrueba q;
  EXPECT_EQ(ResolverNewtonConDerivada(EntornoDe(q.contexto), F, 0.0, {}), -1.0);
  EXPECT_EQ(q.Mensajes().size(), 1u);
}

TEST(Newton, CadaTipoDeDiferenciaConverge) {
  for (int16_t tipo : {kProgresivas, kRegresivas, kCentradas}) {
    ContextoPrueba p;
    p.contexto.configuracion.TipoDiferencia = tipo;
    const double x =
        ResolverNewton(EntornoDe(p.contexto), [](double x) { return x * x - 2.0; }, 1.0, {});
    // Converged to the relative tolerance 0.001 of the settings.
    EXPECT_NEAR(x, std::sqrt(2.0), 1e-3 * std::sqrt(2.0)) << "TipoDiferencia " << tipo;
    EXPECT_TRUE(p.SinAvisos());
  }
}

TEST(Newton, TipoDeDiferenciaDesconocidoFalla) {
  ContextoPrueba p;
  p.contexto.configuracion.TipoDiferencia = 3;
  EXPECT_EQ(ResolverNewton(EntornoDe(p.contexto), [](double x) { return x - 2.0; }, 1.0, {}), -1.0);
  EXPECT_EQ(p.Mensajes(),
            std::vector<std::string>{
                "Error en el procedimiento de cálculo.\rImposible lograr convergencia"});
}

TEST(Newton, MaxIteracionesCeroFallaEnLaPrimeraActualizacion) {
  ContextoPrueba p;
  p.contexto.configuracion.MaxIteraciones = 0;
  EXPECT_EQ(ResolverNewton(EntornoDe(p.contexto), [](double x) { return x - 3.0; }, 3.0, {}), -1.0);
  EXPECT_EQ(p.Mensajes().size(), 1u);
}

TEST(Newton, LaUltimaActualizacionPermitidaSePruebaEnLaCabecera) {
  // x − 3 from 3: the one update has err = 0, tested at the loop head: converged.
  ContextoPrueba p;
  p.contexto.configuracion.MaxIteraciones = 1;
  EXPECT_EQ(ResolverNewton(EntornoDe(p.contexto), [](double x) { return x - 3.0; }, 3.0, {}), 3.0);
}

TEST(Newton, CanalMEnCajaConTituloError) {
  ContextoPrueba p;
  p.contexto.configuracion.MaxIteraciones = 0;
  ResolverNewton(EntornoDe(p.contexto), [](double x) { return x - 3.0; }, 1.0,
                 {.canal = Canal::kCaja});
  EXPECT_TRUE(p.Mensajes().empty());
  ASSERT_EQ(p.notificador.avisos.size(), 1u);
  EXPECT_EQ(p.notificador.avisos[0].texto,
            "Error en el procedimiento de cálculo.\rImposible lograr convergencia");
  EXPECT_EQ(p.notificador.avisos[0].titulo, "Error...");
}

// A Newton backed up by a bracketed search: its failure notice, through either channel, is held
// (nothing reaches the caller) while its updates still add up in the caller's counter; released,
// it goes out once through that channel, with the cause on a line of its own where the caller
// knows it, and named where the caller's environment is. A Newton value the caller turned down
// (one that stopped off the root) adds the same notice; a holder never released posts nothing.
TEST(Newton, FalloRetenidoSaleSoloAlSoltarlo) {
  const std::vector<std::string> uno{kAvisoNoConvergencia};
  auto sinConvergencia = [](const EntornoCorrelacion& entorno, Canal canal) {
    return ResolverNewton(entorno, [](double x) { return x - 3.0; }, 1.0, {.canal = canal});
  };
  for (Canal canal : {Canal::kLista, Canal::kCaja}) {
    const char* nombre = canal == Canal::kLista ? "list" : "box";
    auto publicados = [&](const ContextoPrueba& p) {
      return canal == Canal::kLista ? p.Mensajes() : p.Cajas();
    };
    ContextoPrueba p;
    p.contexto.configuracion.MaxIteraciones = 0;
    int64_t actualizaciones = 0;
    EntornoCorrelacion entorno = EntornoDe(p.contexto);
    entorno.actualizaciones = &actualizaciones;
    FalloNewtonRetenido newton(entorno, canal);
    const double x = sinConvergencia(newton.Entorno(), canal);
    EXPECT_EQ(x, -1.0);
    EXPECT_TRUE(p.SinAvisos()) << nombre;
    EXPECT_EQ(actualizaciones, 1) << nombre;
    EXPECT_EQ(newton.Soltar(x), -1.0);
    EXPECT_EQ(publicados(p), uno) << nombre;
    if (canal == Canal::kCaja) {
      EXPECT_EQ(p.Titulos(), std::vector<std::string>{kTituloError});
    }

    ContextoPrueba q;
    EXPECT_EQ(FalloNewtonRetenido(EntornoDe(q.contexto), canal).Soltar(2.5), -1.0);
    EXPECT_EQ(publicados(q), uno) << nombre;

    // The cause goes out with the notice, and to the caller that asks for it, through a label.
    ContextoPrueba s;
    CausaFallo causa = CausaFallo::kNinguna;
    {
      EntornoCorrelacion conCausa = EntornoDe(s.contexto);
      conCausa.causaFallo = &causa;
      const AvisosRotulados avisos(conCausa, "Velocidad de inundación (Lobo et al)");
      EXPECT_EQ(FalloNewtonRetenido(avisos.Entorno(), canal)
                    .Soltar(2.5, CausaFallo::kLiquidoSobreLinea),
                -1.0);
    }
    EXPECT_EQ(causa, CausaFallo::kLiquidoSobreLinea) << nombre;
    EXPECT_EQ(publicados(s),
              std::vector<std::string>{TextoRotulado("Velocidad de inundación (Lobo et al)",
                                                     AvisoNoConvergencia(kCausaLiquidoSobreLinea))})
        << nombre;

    ContextoPrueba r;
    r.contexto.configuracion.MaxIteraciones = 0;
    {
      FalloNewtonRetenido sinSoltar(EntornoDe(r.contexto), canal);
      EXPECT_EQ(sinConvergencia(sinSoltar.Entorno(), canal), -1.0);
    }
    EXPECT_TRUE(r.SinAvisos()) << nombre;
  }
}

// Backward or central differences with one or two steps take the residual at x − 2h ≤ 0; here,
// as for every quantity the iterations solve for, it has no value there. The iteration fails
// and its notice names the settings as the cause, through a holder too, unless the correlation
// knows a cause of its own. Forward differences at 1 step and backward at 10 converge, and so
// does the form with its own derivative, which takes no differences.
TEST(Newton, DiferenciasHastaCeroNombranLosAjustes) {
  auto F = [](double x) { return x > 0 ? x - 3.0 : std::nan(""); };
  struct Fila {
    int16_t tipo, pasos;
    bool falla;
  };
  for (const Fila& f : {Fila{kRegresivas, 2, true}, Fila{kCentradas, 1, true},
                        Fila{kProgresivas, 1, false}, Fila{kRegresivas, 10, false}}) {
    SCOPED_TRACE(testing::Message() << f.tipo << " " << f.pasos);
    ContextoPrueba p;
    p.contexto.configuracion.TipoDiferencia = f.tipo;
    p.contexto.configuracion.NumeroPasos = f.pasos;
    const auto entorno = EntornoDe(p.contexto);
    const double x = ResolverNewton(entorno, F, 1.0, {});
    EXPECT_NEAR(ResolverNewtonConDerivada(
                    entorno, [](double x) { return ResiduoDerivada{x - 3.0, 1.0}; }, 1.0, {}),
                3.0, 1e-12);
    if (!f.falla) {
      EXPECT_NEAR(x, 3.0, 3e-3);
      EXPECT_TRUE(p.SinAvisos());
      continue;
    }
    const std::string aviso =
        AvisoNoConvergencia(TextoDiferenciasHastaCero(p.contexto.configuracion));
    EXPECT_EQ(x, kFallo);
    EXPECT_EQ(p.Mensajes(), std::vector<std::string>{aviso});
    for (CausaFallo causa : {CausaFallo::kNinguna, CausaFallo::kLiquidoSobreLinea}) {
      for (bool rechazado : {false, true}) {
        ContextoPrueba q;
        q.contexto.configuracion = p.contexto.configuracion;
        FalloNewtonRetenido newton(EntornoDe(q.contexto), Canal::kCaja);
        // A value turned down (one that stopped off the root) fails as surely.
        const double y =
            rechazado ? 2.5 : ResolverNewton(newton.Entorno(), F, 1.0, {.canal = Canal::kCaja});
        EXPECT_TRUE(q.SinAvisos());
        newton.Soltar(y, causa);
        EXPECT_EQ(q.Cajas(), std::vector<std::string>{causa == CausaFallo::kNinguna
                                                          ? aviso
                                                          : AvisoNoConvergencia(
                                                                kCausaLiquidoSobreLinea)});
      }
    }
  }
}

TEST(Newton, LaGuardaSaltaFueraDe1eMenos20A1e20) {
  struct Caso {
    double raiz;
    bool falla;
  };
  for (Caso c : {Caso{1e25, true}, Caso{1e-25, true}, Caso{1e19, false}, Caso{1e-19, false}}) {
    ContextoPrueba p;
    // Scaled so that the numerical derivative survives rounding at every magnitude.
    auto F = [&](double x) { return x / c.raiz - 1.0; };
    const double x = ResolverNewton(EntornoDe(p.contexto), F, c.raiz / 2, kListaGuardada);
    if (c.falla) {
      EXPECT_EQ(x, -1.0) << c.raiz;
      EXPECT_EQ(p.Mensajes().size(), 1u);
    } else {
      EXPECT_NEAR(x, c.raiz, 1e-9 * c.raiz) << c.raiz;
    }
    // Without the guard the same linear equation is solved.
    ContextoPrueba q;
    EXPECT_NEAR(ResolverNewton(EntornoDe(q.contexto), F, c.raiz / 2, {}), c.raiz, 1e-9 * c.raiz);
  }
}

// The update is |x − f/d|: x + 2 cannot reach its root, x = 2 is a fixed point.
TEST(Newton, ValorAbsolutoNoAlcanzaRaicesNegativas) {
  ContextoPrueba p;
  auto F = [](double x) { return x + 2.0; };
  EXPECT_NEAR(ResolverNewton(EntornoDe(p.contexto), F, 1.0, {}), 2.0, 1e-12);
}

TEST(Newton, ReinicioDesdeMasDe5SigueEn0_5) {
  ContextoPrueba p;
  std::vector<double> pasadas;  // x at the start of each pass
  auto F = [&](double x) { return x - 1.0; };
  auto registro = [&](double x) {
    if (pasadas.empty() || std::fabs(x - pasadas.back()) > 0.3 * std::fabs(x)) pasadas.push_back(x);
    return F(x);
  };
  const double x =
      ResolverNewton(EntornoDe(p.contexto), registro, 6.0, {.guarda = true, .reinicio = true});
  EXPECT_NEAR(x, 1.0, 1e-12);
  ASSERT_GE(pasadas.size(), 2u);
  EXPECT_EQ(pasadas[0], 6.0);
  EXPECT_EQ(pasadas[1], 0.5);
}

TEST(Newton, UnReinicioNoTerminaComoConvergido) {
  // A root above 5 sends every update from above 5 back to 0.5. The relative change of
  // that update is small, yet 0.5 is no root: the iteration must not return it.
  ContextoPrueba p;
  const double x = ResolverNewton(EntornoDe(p.contexto), [](double x) { return x - 6.0; }, 6.0,
                                  {.guarda = true, .reinicio = true});
  EXPECT_EQ(x, -1.0);
  EXPECT_EQ(p.Mensajes().size(), 1u);
}

TEST(Newton, DerivadaNulaPasoNuloOResiduoSinValorFallan) {
  struct Caso {
    const char* nombre;
    double x0;
    double (*F)(double);
  };
  const Caso casos[] = {
      {"derivada nula", 1.0, [](double) { return 1.0; }},
      {"paso nulo (x = 0)", 0.0, [](double x) { return x - 1.0; }},
      {"residuo NaN", 1.0, [](double x) { return std::sqrt(-x); }},
  };
  for (const auto& c : casos) {
    ContextoPrueba p;
    EXPECT_EQ(ResolverNewton(EntornoDe(p.contexto), c.F, c.x0, {}), -1.0) << c.nombre;
    EXPECT_EQ(p.Mensajes().size(), 1u) << c.nombre;
  }
}

// An update back to the iterate before repeats the same two steps for ever: x³ − 2x + 2 with
// its own derivative goes 0 → 1 → 0 (here shifted to 5 → 6 → 5, away from x = 0). It fails
// after the second update, not at the limit (which may be 2147483647).
TEST(Newton, DosPasosQueSeRepitenFallanEnSeguida) {
  ContextoPrueba p;
  int evaluaciones = 0;
  auto F = [&](double x) {
    ++evaluaciones;
    const double y = x - 5.0;
    return ResiduoDerivada{y * y * y - 2.0 * y + 2.0, 3.0 * y * y - 2.0};
  };
  EXPECT_EQ(ResolverNewtonConDerivada(EntornoDe(p.contexto), F, 5.0, {}), -1.0);
  EXPECT_EQ(evaluaciones, 2);
  EXPECT_EQ(p.Mensajes().size(), 1u);
}

constexpr int32_t kLimiteMaximo = std::numeric_limits<int32_t>::max();
constexpr const char* kSinConvergencia =
    "Error en el procedimiento de cálculo.\rImposible lograr convergencia";

// The Kister-Gill pressure drop's Newton, with its restart, on the README's packing (25 mm metal
// Pall rings, Fp 56 1/ft), air-water at 25 °C, 2.71634 kg/s of water and 0.022669 kg/s of air
// over the 0.5 m column: from the restart at 0.5 in H2O/ft it climbs past 5 and restarts again,
// the same 43 updates over and over. With the largest limit it ran on to 2147483647 updates
// (1.4 s for 10⁷, 339 s in all). It fails at the cycle now, before a window of updates without
// headway could end it, whatever the tolerance.
TEST(Newton, UnCicloLargoFallaSinEsperarAlLimite) {
  const double A = 3.141592654 / 4.0 * 0.5 * 0.5;
  const double rhoL = 997.05, rhoG = 1.1839, muL = 8.9e-4, Fp = 56;
  const double uL = 2.71634 / (rhoL * A), uG = 0.022669 / (rhoG * A);
  const double Xn = uL * kPiePorMetro * std::sqrt(rhoL / rhoG);
  const double Kc = FactorCapacidadKisterGill(rhoL, rhoG, muL, Fp);
  const double x0 =
      CaidaPresionPrahl(uL, uG, rhoL, rhoG, rhoL, muL, Fp) * kMetroPorPie / kBarPorPulgadaAgua;
  for (double tolerancia : {1e-3, 1e-12}) {
    ContextoPrueba p;
    p.contexto.configuracion.MaxIteraciones = kLimiteMaximo;
    p.contexto.configuracion.ToleranciaMaxima = tolerancia;
    int64_t evaluaciones = 0, reinicios = 0, actualizaciones = 0;
    auto F = [&](double x) {
      // Each update evaluates F at its iterate first.
      if (evaluaciones++ % 5 == 0 && x == 0.5) ++reinicios;
      return FuncionKisterGillPresion(Xn, Kc, x, uG);
    };
    EntornoCorrelacion entorno = EntornoDe(p.contexto);
    entorno.actualizaciones = &actualizaciones;
    EXPECT_EQ(ResolverNewton(entorno, F, x0, {.guarda = true, .reinicio = true}), -1.0);
    EXPECT_EQ(p.Mensajes(), std::vector<std::string>{kSinConvergencia});
    EXPECT_GE(reinicios, 2) << tolerancia;  // a cycle: the restart came round again
    EXPECT_EQ(evaluaciones, 5 * actualizaciones) << tolerancia;
    EXPECT_LT(actualizaciones, VigiaIteracion::kVentana) << tolerancia;
  }
}

// x² + 1 has no real root: Newton's steps x ← (x − 1/x)/2 wander over the line for ever (the
// map is chaotic), never meeting the stop test nor coming back to an iterate; the absolute
// value folds them onto x > 0. With the largest limit the iteration fails once a window of
// updates brings no headway, within the bound of the watch whatever the tolerance.
TEST(Newton, PasosSinAvanceFallanTrasUnaVentana) {
  for (double tolerancia : {1e-3, 1e-12}) {
    ContextoPrueba p;
    p.contexto.configuracion.MaxIteraciones = kLimiteMaximo;
    p.contexto.configuracion.ToleranciaMaxima = tolerancia;
    int64_t actualizaciones = 0;
    EntornoCorrelacion entorno = EntornoDe(p.contexto);
    entorno.actualizaciones = &actualizaciones;
    EXPECT_EQ(ResolverNewton(entorno, [](double x) { return x * x + 1.0; }, 3.0, {}), -1.0);
    EXPECT_EQ(p.Mensajes(), std::vector<std::string>{kSinConvergencia});
    SCOPED_TRACE(::testing::Message() << "tolerance " << tolerancia);
    EXPECT_GE(actualizaciones, VigiaIteracion::kVentana);
    EXPECT_LE(actualizaciones, VigiaIteracion::kActualizacionesMaximas);
  }
}

// The root check after a Newton iteration: |residuo| ≤ pendiente·paso. 2 × 0.25 = 0.5 exactly,
// so the bound is met to the last bit. PasoNewtonAdmitido takes |pendiente|, as its callers
// pass it; NewtonEnLaRaiz takes the signed slope and also asks for a rising residual.
TEST(Newton, ComprobacionDeRaiz) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const double kFuera = std::nextafter(0.5, 1.0);  // one ulp beyond the bound
  struct Caso {
    const char* nombre;
    double residuo, pendiente, paso;
    bool admitido, enLaRaiz;
  };
  const Caso casos[] = {
      {"en el límite", 0.5, 2.0, 0.25, true, true},
      {"un ulp más allá", kFuera, 2.0, 0.25, false, false},
      {"residuo negativo en el límite", -0.5, 2.0, 0.25, true, true},
      {"residuo negativo más allá", -kFuera, 2.0, 0.25, false, false},
      {"pendiente descendente", 0.5, -2.0, 0.25, true, false},
      {"residuo nulo", 0.0, 2.0, 0.25, true, true},
      {"residuo nulo sin margen", 0.0, 2.0, 0.0, true, true},
      {"residuo nulo con pendiente nula", 0.0, 0.0, 0.25, true, false},
      {"residuo NaN", kNaN, 2.0, 0.25, false, false},
      {"residuo infinito", kInf, 2.0, 0.25, false, false},
      {"residuo −infinito", -kInf, 2.0, 0.25, false, false},
      {"pendiente NaN", 0.0, kNaN, 0.25, false, false},
      {"pendiente infinita", 0.5, kInf, 0.25, false, false},
      {"residuo y pendiente infinitos", kInf, kInf, 0.25, false, false},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(PasoNewtonAdmitido(c.residuo, std::fabs(c.pendiente), c.paso), c.admitido)
        << c.nombre;
    EXPECT_EQ(NewtonEnLaRaiz(c.residuo, c.pendiente, c.paso), c.enLaRaiz) << c.nombre;
  }
}

// The room the root check gives: ToleranciaMaxima·x (log10(1 + ToleranciaMaxima) in log10 x),
// never below kToleranciaMinima, however fine the tolerance of the settings.
TEST(Newton, PasoDeLaComprobacionSigueLaTolerancia) {
  struct Caso {
    double tolerancia, x, paso, pasoLog10;
  };
  const Caso casos[] = {
      {0.25, 4.0, 1.0, std::log10(1.25)},
      {9.0, 3.0, 27.0, 1.0},
      {1e-3, 2.0, 2e-3, std::log10(1.001)},
      {1e-11, 1.0, 1e-11, std::log10(1.0 + 1e-11)},
      // log10(1 + 1e-12) is below 1e-12: the floor applies to the step, not to the tolerance.
      {kToleranciaMinima, 5.0, 5.0 * kToleranciaMinima, kToleranciaMinima},
      {1e-15, 5.0, 5.0 * kToleranciaMinima, kToleranciaMinima},
      {0.0, 5.0, 5.0 * kToleranciaMinima, kToleranciaMinima},
  };
  for (const Caso& c : casos) {
    AjustesIteracion ajustes;
    ajustes.ToleranciaMaxima = c.tolerancia;
    EXPECT_DOUBLE_EQ(PasoNewton(ajustes, c.x), c.paso) << c.tolerancia;
    EXPECT_NEAR(PasoNewtonLog10(ajustes), c.pasoLog10, 1e-9 * c.pasoLog10) << c.tolerancia;
  }
}

}  // namespace
}  // namespace velumbra
