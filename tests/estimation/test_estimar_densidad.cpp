#include <gtest/gtest.h>

#include "estimation/componentes_prueba.h"
#include "estimation/estimar_densidad.h"
#include "estimation/textos_estimacion.h"
#include "properties/antoine.h"
#include "properties/densidad_liquido.h"

namespace velumbra {
namespace {

using prueba::AntoineConEbullicion;
using prueba::Fila;

constexpr double kP = 1.0;  // bar

// A liquid for the Gunn-Yamada method: at T = TRef its density is LiqDen exactly.
FilaComponente Liquido(const std::string& nombre, double M, double liqDen, double Tsat,
                       double TMN = 250, double TMX = 600) {
  auto f = Fila(nombre, {{kCompPesoMolec, M},
                         {kCompTc, 700.0},
                         {kCompPc, 40.0},
                         {kCompVc, 0.3},
                         {kCompZc, 0.26},
                         {kCompAcentrico, 0.3},
                         {kCompTRef, 300.0},
                         {kCompDensidadLiq, liqDen}});
  AntoineConEbullicion(f, Tsat, kP, TMN, TMX);
  return f;
}

EntradaDensidad Entrada(PropComponentes filas, std::vector<double> x, double T, Fase fase) {
  EntradaDensidad e;
  e.componentes = std::move(filas);
  e.x = std::move(x);
  e.T = T;
  e.P = kP;
  e.fase = fase;
  e.ecuacionEstado = 0;
  e.metodoLiquido = kDensidadGunnYamada;
  return e;
}

// The boiling temperature the estimate computes for a row at kP.
double Tsat(const FilaComponente& f) {
  return *TemperaturaEbullicionAntoine(*f[kCompAntoineA].Numero(), *f[kCompAntoineB].Numero(),
                                       *f[kCompAntoineC].Numero(), kP);
}

bool SinValores(const ResultadoDensidad& r) {
  return TextoEstimado(r.DensidadEst) == "-" && TextoEstimado(r.VolumenMolarEst) == "-" &&
         TextoEstimado(r.CompresibilidadEst) == "-";
}

bool TodoError(const ResultadoDensidad& r) {
  return TextoEstimado(r.DensidadEst) == "Error" && TextoEstimado(r.VolumenMolarEst) == "Error" &&
         TextoEstimado(r.CompresibilidadEst) == "Error";
}

// The phase warning, in its five parts.
const std::string kAdvertenciaFase = std::string("Para las condiciones indicadas el compuesto") +
                                     "\r" + " seleccionado está en fase gaseosa." + "\r" +
                                     "Cambie las condiciones de presión y temperatura, " + "\r" +
                                     "o seleccione la opción Gas para determinar" + "\r" +
                                     "la densidad del compuesto a las condiciones indicadas";

// A pure liquid at T = TRef: ρ = LiqDen, V = M/ρ, Z = P·V/(0.08314·T) (worked example). With
// its boiling temperature exactly T there is no warning; below T the results stand and the
// phase warning follows.
TEST(EstimarDensidad, LiquidoPuroYAdvertenciaDeFase) {
  NotificadorRegistro notificador;
  auto f = Liquido("Líquido A", 100, 800, 0);
  AntoineConEbullicion(f, 300, kP, 250, 600);
  const double T = Tsat(f);  // the estimate's own Tsat, so that Tsat == T exactly
  ASSERT_NEAR(T, 300, 1e-9);
  f[kCompTRef] = T;

  auto r = EstimarDensidad(Entrada({f}, {1}, T, Fase::kLiquido), {}, notificador);
  EXPECT_EQ(r.estado, EstadoEstimacion::kCompleta);
  EXPECT_NEAR(r.DensidadEst.valor, 800, 1e-9);
  EXPECT_NEAR(r.VolumenMolarEst.valor, 0.125, 1e-12);
  EXPECT_NEAR(r.CompresibilidadEst.valor, 0.125 / (0.08314 * 300), 1e-12);
  EXPECT_TRUE(r.avisos.empty());

  AntoineConEbullicion(f, 290, kP, 250, 600);
  r = EstimarDensidad(Entrada({f}, {1}, T, Fase::kLiquido), {}, notificador);
  EXPECT_NEAR(r.DensidadEst.valor, 800, 1e-9);
  EXPECT_EQ(r.avisos, std::vector<std::string>{kAdvertenciaFase});
  EXPECT_TRUE(notificador.avisos.empty());
}

// The Antoine range is inclusive at both ends; just outside it the estimate stops with a
// notice naming the substance and shows no value (nothing of an earlier estimate).
TEST(EstimarDensidad, IntervaloDeAntoine) {
  NotificadorRegistro notificador;
  auto f = Liquido("Líquido A", 100, 800, 350);
  const double tsat = Tsat(f);
  for (auto [tmn, tmx] : {std::pair{tsat, 600.0}, std::pair{250.0, tsat}}) {
    f[kCompTMN] = tmn;
    f[kCompTMX] = tmx;
    const auto r = EstimarDensidad(Entrada({f}, {1}, 300, Fase::kLiquido), {}, notificador);
    EXPECT_TRUE(r.DensidadEst.EsValor()) << tmn << " " << tmx;
    EXPECT_TRUE(r.avisos.empty());
  }
  f[kCompTMX] = std::nextafter(tsat, 0.0);
  const auto r = EstimarDensidad(Entrada({f}, {1}, 300, Fase::kLiquido), {}, notificador);
  EXPECT_EQ(r.estado, EstadoEstimacion::kDetenida);
  EXPECT_TRUE(SinValores(r));
  EXPECT_EQ(r.avisos, std::vector<std::string>{TextoFueraIntervaloAntoine("Líquido A")});
}

// ρ = Σx·M / Σx·V: 1000 and 800 kg/m³, M 18 and 46, 50/50 give 32/(0.009 + 0.02875) =
// 847.68 kg/m³, not the fraction-weighted 900 (worked example).
TEST(EstimarDensidad, MezclaLiquida) {
  NotificadorRegistro notificador;
  const auto r = EstimarDensidad(Entrada({Liquido("A", 18, 1000, 400), Liquido("B", 46, 800, 450)},
                                         {0.5, 0.5}, 300, Fase::kLiquido),
                                 {}, notificador);
  EXPECT_EQ(r.estado, EstadoEstimacion::kCompleta);
  EXPECT_NEAR(r.DensidadEst.valor, 32 / 0.03775, 1e-9);
  EXPECT_NEAR(r.VolumenMolarEst.valor, 0.03775, 1e-12);
  EXPECT_NEAR(r.CompresibilidadEst.valor, 0.03775 / (0.08314 * 300), 1e-12);
  EXPECT_TRUE(r.avisos.empty());
  EXPECT_TRUE(notificador.avisos.empty());
}

// A mixture gives no result when a present component is not liquid: one notice names each
// one and why. A boiling temperature exactly at T is not liquid in a mixture; a component
// with x = 0 is not checked.
TEST(EstimarDensidad, MezclaConCompuestosNoLiquidos) {
  NotificadorRegistro notificador;
  auto b = Liquido("B", 46, 800, 0);
  AntoineConEbullicion(b, 300, kP, 250, 600);
  const double T = Tsat(b);
  const auto c = Liquido("C", 60, 900, 450, 250, 400);  // Tsat outside its range
  const auto d = Liquido("D", 60, 900, 200);            // gaseous, but absent
  const auto r = EstimarDensidad(
      Entrada({Liquido("A", 18, 1000, 400), b, c, d}, {0.4, 0.3, 0.3, 0}, T, Fase::kLiquido), {},
      notificador);
  EXPECT_EQ(r.estado, EstadoEstimacion::kDetenida);
  EXPECT_TRUE(SinValores(r));
  EXPECT_EQ(r.avisos, std::vector<std::string>{std::string(kTextoMezclaIncompleta) + "\r" +
                                               TextoCompuestoGaseoso("B") + "\r" +
                                               TextoCompuestoFueraAntoine("C")});
  EXPECT_TRUE(notificador.avisos.empty());
}

// A liquid without LiqDen is named instead of giving a density of 0 or a model failure.
TEST(EstimarDensidad, LiquidoSinDensidadDeReferencia) {
  NotificadorRegistro notificador;
  auto f = Liquido("Líquido A", 100, 800, 400);
  f[kCompDensidadLiq] = Variante::Null();
  const auto r = EstimarDensidad(Entrada({f}, {1}, 300, Fase::kLiquido), {}, notificador);
  EXPECT_EQ(r.estado, EstadoEstimacion::kDetenida);
  EXPECT_TRUE(TodoError(r));
  EXPECT_EQ(r.avisos, std::vector<std::string>{
                          TextoFaltaDato("Líquido A", "LiqDen", "su densidad como líquido")});
}

// Ideal gas: ρ = P·M/(0.08314·T), Z = 1; 28.0134 kg/kmol at 300 K and 1 bar gives
// 1.123133 kg/m³ (worked example). A gas mixture keeps Z with 15 digits, a pure gas with 7.
TEST(EstimarDensidad, Gas) {
  NotificadorRegistro notificador;
  const auto n2 = Fila("N2", {{kCompPesoMolec, 28.0134},
                              {kCompTc, 126.2},
                              {kCompPc, 33.9},
                              {kCompVc, 0.0895},
                              {kCompZc, 0.29},
                              {kCompAcentrico, 0.039}});
  auto r = EstimarDensidad(Entrada({n2}, {1}, 300, Fase::kGas), {}, notificador);
  EXPECT_NEAR(r.DensidadEst.valor, 28.0134 / (0.08314 * 300), 1e-12);
  EXPECT_NEAR(r.CompresibilidadEst.valor, 1, 1e-12);
  EXPECT_FALSE(r.CompresibilidadEst.precisionDoble);
  auto e = Entrada({n2, n2}, {0.5, 0.5}, 300, Fase::kGas);
  e.ecuacionEstado = 4;  // Peng-Robinson
  r = EstimarDensidad(e, {}, notificador);
  EXPECT_TRUE(r.DensidadEst.EsValor());
  EXPECT_TRUE(r.CompresibilidadEst.precisionDoble);
  EXPECT_TRUE(notificador.avisos.empty());
}

// An equation of state that does not converge shows "Error" in all three boxes, never a
// density of 0 beside an earlier molar volume and Z.
TEST(EstimarDensidad, EcuacionSinConvergencia) {
  NotificadorRegistro notificador;
  Configuracion configuracion;
  configuracion.MaxIteraciones = 0;
  const auto n2 =
      Fila("N2",
           {{kCompPesoMolec, 28.0134}, {kCompTc, 126.2}, {kCompPc, 33.9}, {kCompAcentrico, 0.039}});
  auto e = Entrada({n2}, {1}, 300, Fase::kGas);
  e.ecuacionEstado = 4;
  const auto r = EstimarDensidad(e, configuracion, notificador);
  EXPECT_TRUE(TodoError(r));
  EXPECT_EQ(notificador.avisos.size(), 1u);  // the model's own box
}

// Empty conditions, or no component: nothing is computed and nothing is said.
TEST(EstimarDensidad, SinCondicionesNiComponentes) {
  NotificadorRegistro notificador;
  auto e = Entrada({Liquido("A", 18, 1000, 400)}, {1}, 300, Fase::kLiquido);
  e.P.reset();
  auto r = EstimarDensidad(e, {}, notificador);
  EXPECT_EQ(r.estado, EstadoEstimacion::kSinCondiciones);
  EXPECT_TRUE(SinValores(r));
  EXPECT_TRUE(r.avisos.empty());
  r = EstimarDensidad(Entrada({}, {}, 300, Fase::kGas), {}, notificador);
  EXPECT_EQ(r.estado, EstadoEstimacion::kSinComponentes);
  EXPECT_TRUE(SinValores(r));
  e.P = 0.0;
  r = EstimarDensidad(e, {}, notificador);
  EXPECT_EQ(r.estado, EstadoEstimacion::kDetenida);
  EXPECT_EQ(r.avisos, std::vector<std::string>{kTextoPresionNoPositiva});
  EXPECT_TRUE(notificador.avisos.empty());
}

}  // namespace
}  // namespace velumbra
