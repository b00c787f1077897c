#include <gtest/gtest.h>

#include "estimation/componentes_prueba.h"
#include "estimation/datos_estimacion.h"
#include "estimation/estimar_viscosidad.h"
#include "estimation/textos_estimacion.h"
#include "properties/viscosidad_gas_mezcla.h"
#include "properties/viscosidad_liquido.h"
#include "properties/viscosidad_liquido_mezcla.h"

namespace velumbra {
namespace {

using prueba::Fila;

// Three light gases and two liquids with the data their methods read (Reid, Prausnitz &
// Poling (1987), App. A, rounded); the dipole moments differ from the acentric factors so
// that passing one for the other shows.
const FilaComponente kN2 = Fila("N2", {{kCompPesoMolec, 28.013},
                                       {kCompTc, 126.2},
                                       {kCompPc, 33.9},
                                       {kCompVc, 0.0898},
                                       {kCompZc, 0.29},
                                       {kCompAcentrico, 0.039},
                                       {kCompDipolo, 0.0}});
const FilaComponente kO2 = Fila("O2", {{kCompPesoMolec, 31.999},
                                       {kCompTc, 154.6},
                                       {kCompPc, 50.4},
                                       {kCompVc, 0.0734},
                                       {kCompZc, 0.288},
                                       {kCompAcentrico, 0.025},
                                       {kCompDipolo, 0.0}});
const FilaComponente kCO2 = Fila("CO2", {{kCompPesoMolec, 44.01},
                                         {kCompTc, 304.1},
                                         {kCompPc, 73.8},
                                         {kCompVc, 0.0939},
                                         {kCompZc, 0.274},
                                         {kCompAcentrico, 0.239},
                                         {kCompDipolo, 0.0}});
const FilaComponente kBenceno = Fila("Benceno", {{kCompPesoMolec, 78.114},
                                                 {kCompTc, 562.2},
                                                 {kCompPc, 48.9},
                                                 {kCompVc, 0.259},
                                                 {kCompZc, 0.271},
                                                 {kCompAcentrico, 0.212},
                                                 {kCompDipolo, 0.0},
                                                 {kCompFusion, 278.7},
                                                 {kCompTRef, 293.15},
                                                 {kCompDensidadLiq, 876.5},
                                                 {kCompLVB, 545.64},
                                                 {kCompLVC, 265.34}});
const FilaComponente kHexano = Fila("n-Hexano", {{kCompPesoMolec, 86.178},
                                                 {kCompTc, 507.5},
                                                 {kCompPc, 30.1},
                                                 {kCompVc, 0.370},
                                                 {kCompZc, 0.264},
                                                 {kCompAcentrico, 0.299},
                                                 {kCompDipolo, 0.0},
                                                 {kCompFusion, 177.8},
                                                 {kCompTRef, 293.15},
                                                 {kCompDensidadLiq, 659.0},
                                                 {kCompLVB, 362.79},
                                                 {kCompLVC, 207.09}});
const FilaComponente kTolueno = Fila("Tolueno", {{kCompPesoMolec, 92.141},
                                                 {kCompTc, 591.8},
                                                 {kCompPc, 41.0},
                                                 {kCompVc, 0.316},
                                                 {kCompZc, 0.264},
                                                 {kCompAcentrico, 0.263},
                                                 {kCompDipolo, 0.4},
                                                 {kCompFusion, 178.0},
                                                 {kCompTRef, 293.15},
                                                 {kCompDensidadLiq, 867.0},
                                                 {kCompLVB, 467.33},
                                                 {kCompLVC, 255.24}});

EntradaViscosidad Entrada(PropComponentes filas, std::vector<double> x, Fase fase) {
  EntradaViscosidad e;
  e.componentes = std::move(filas);
  e.x = std::move(x);
  e.T = 300.0;
  e.P = 1.0;
  e.fase = fase;
  return e;
}

// A gas mixture of three components reaches the model whole: the count is 3 and every array
// holds the three rows, in the order Tc, Pc, Vc, Zc, μ, ω, M, κ, Q (compared with the model
// called directly; leaving CO2 out changes the value, so the comparison can tell).
TEST(EstimarViscosidad, MezclaGaseosaDeTres) {
  NotificadorRegistro notificador;
  auto e = Entrada({kN2, kO2, kCO2}, {0.5, 0.3, 0.2}, Fase::kGas);
  e.metodoGas = 1;        // Lucas
  e.metodoGasMezcla = 1;  // Wilke
  const auto r = EstimarViscosidad(e, notificador);
  ASSERT_TRUE(r.ViscosidadEst.EsValor());
  const auto d = ExtraerDatosEstimacion(e);
  const auto& p = d.p;
  const double directo = CalcularViscosidadGasMezcla(300, d.x, p.Tc, p.Pc, p.Vc, p.Zc, p.dipolo,
                                                     p.w, p.M, p.kappa, p.Q, 1, 1, notificador);
  EXPECT_DOUBLE_EQ(r.ViscosidadEst.valor, directo);
  const std::vector<double> sinCO2{0.5, 0.3};
  EXPECT_NE(directo, CalcularViscosidadGasMezcla(300, sinCO2, p.Tc, p.Pc, p.Vc, p.Zc, p.dipolo, p.w,
                                                 p.M, p.kappa, p.Q, 1, 1, notificador));
  // It lies between its components' published viscosities at 300 K, CO2 15.02 µPa·s
  // (Fenghour, Wakeham & Vesovic (1998), J. Phys. Chem. Ref. Data 27, 31) and O2 20.65 µPa·s
  // (Lemmon & Jacobsen (2004), Int. J. Thermophys. 25, 21): a wrong unit or order shows.
  EXPECT_GT(r.ViscosidadEst.valor, 15.02e-6);
  EXPECT_LT(r.ViscosidadEst.valor, 20.65e-6);
  EXPECT_TRUE(notificador.avisos.empty());
}

// A liquid mixture gets the acentric factors (column 10) in the model's sixth argument, never
// the dipole moments. Three components, since with two the Teja-Rice interpolation between
// its references does not depend on ω.
TEST(EstimarViscosidad, MezclaLiquidaRecibeFactoresAcentricos) {
  NotificadorRegistro notificador;
  const auto e = Entrada({kBenceno, kTolueno, kHexano}, {0.5, 0.3, 0.2}, Fase::kLiquido);
  const auto r = EstimarViscosidad(e, notificador);
  ASSERT_TRUE(r.ViscosidadEst.EsValor());
  const auto d = ExtraerDatosEstimacion(e);
  const auto& p = d.p;
  const auto llamar = [&](const std::vector<double>& sexto) {
    return CalcularViscosidadLiquidoMezcla(300, p.Tc, p.Pc, p.Vc, d.x, sexto, p.M, p.Tf, p.VRef,
                                           p.TRef, p.LVB, p.LVC, 0, 0, notificador);
  };
  EXPECT_DOUBLE_EQ(r.ViscosidadEst.valor, llamar(p.w));
  EXPECT_NE(r.ViscosidadEst.valor, llamar(p.dipolo));
  EXPECT_TRUE(notificador.avisos.empty());
}

// The liquid molar volume at TRef is M/LiqDen, and 0 when LiqDen is Null.
TEST(EstimarViscosidad, VolumenDeReferencia) {
  auto sinDensidad = kTolueno;
  sinDensidad[kCompDensidadLiq] = Variante::Null();
  const auto d =
      ExtraerDatosEstimacion(Entrada({kBenceno, sinDensidad}, {0.5, 0.5}, Fase::kLiquido));
  EXPECT_DOUBLE_EQ(d.p.VRef[0], 78.114 / 876.5);
  EXPECT_EQ(d.p.VRef[1], 0);
}

// The pressure box must be filled, but its value changes nothing.
TEST(EstimarViscosidad, LaPresionNoCambiaNada) {
  NotificadorRegistro notificador;
  for (Fase fase : {Fase::kGas, Fase::kLiquido}) {
    auto e = Entrada({kBenceno}, {1}, fase);
    const auto r1 = EstimarViscosidad(e, notificador);
    e.P = 250.0;
    const auto r2 = EstimarViscosidad(e, notificador);
    ASSERT_TRUE(r1.ViscosidadEst.EsValor());
    EXPECT_EQ(r1.ViscosidadEst.valor, r2.ViscosidadEst.valor);
    e.P.reset();
    EXPECT_EQ(EstimarViscosidad(e, notificador).estado, EstadoEstimacion::kSinCondiciones);
  }
}

// "Base de Datos" without LVC (or LVB) names the substance and the constant and shows
// "Error" instead of dividing by zero; in a Teja-Rice mixture the reference components are
// checked.
TEST(EstimarViscosidad, SinConstantesDeViscosidad) {
  NotificadorRegistro notificador;
  auto sinLVC = kTolueno;
  sinLVC[kCompLVC] = Variante::Null();
  auto r = EstimarViscosidad(Entrada({sinLVC}, {1}, Fase::kLiquido), notificador);
  EXPECT_EQ(r.estado, EstadoEstimacion::kDetenida);
  EXPECT_EQ(TextoEstimado(r.ViscosidadEst, 0.001f), "Error");
  EXPECT_EQ(r.avisos, std::vector<std::string>{
                          TextoFaltaDato("Tolueno", "LVC", "su viscosidad como líquido")});
  auto ceroLVB = kBenceno;
  ceroLVB[kCompLVB] = 0.0;
  r = EstimarViscosidad(Entrada({ceroLVB, sinLVC}, {0.5, 0.5}, Fase::kLiquido), notificador);
  EXPECT_EQ(r.ViscosidadEst.estado, EstadoValor::kError);
  EXPECT_EQ(r.avisos, (std::vector<std::string>{
                          TextoFaltaDato("Benceno", "LVB", "su viscosidad como líquido"),
                          TextoFaltaDato("Tolueno", "LVC", "su viscosidad como líquido")}));
  EXPECT_TRUE(notificador.avisos.empty());
}

// Methane as a liquid at 298 K (Tc 190.6 K) has no liquid viscosity: "Error" and the notice the
// surface-tension estimate gives, for each pure method and for a mixture that holds it; it used
// to show 2.5e-5 Pa·s. As a gas it is estimated.
TEST(EstimarViscosidad, LiquidoSobreSuTemperaturaCritica) {
  const FilaComponente metano = Fila("Metano", {{kCompPesoMolec, 16.043},
                                                {kCompTc, 190.6},
                                                {kCompPc, 46.0},
                                                {kCompVc, 0.0992},
                                                {kCompZc, 0.288},
                                                {kCompAcentrico, 0.011},
                                                {kCompDipolo, 0.0},
                                                {kCompFusion, 90.7},
                                                {kCompTRef, 111.7},
                                                {kCompDensidadLiq, 422.6},
                                                {kCompLVB, 114.14},
                                                {kCompLVC, 57.60}});
  const auto aviso = TextoSobreTemperaturaCritica("Metano", "su viscosidad como líquido");
  NotificadorRegistro notificador;
  for (int16_t metodo : {kViscosidadLiquidoBaseDatos, kViscosidadLiquidoPrzezdziecki}) {
    auto e = Entrada({metano}, {1}, Fase::kLiquido);
    e.T = 298.0;
    e.metodoLiquido = metodo;
    const auto r = EstimarViscosidad(e, notificador);
    EXPECT_EQ(r.estado, EstadoEstimacion::kDetenida) << metodo;
    EXPECT_EQ(TextoEstimado(r.ViscosidadEst, 0.001f), "Error") << metodo;
    EXPECT_EQ(r.avisos, std::vector<std::string>{aviso}) << metodo;
  }
  auto e = Entrada({kBenceno, metano, kTolueno}, {0.5, 0.1, 0.4}, Fase::kLiquido);
  auto r = EstimarViscosidad(e, notificador);
  EXPECT_EQ(TextoEstimado(r.ViscosidadEst, 0.001f), "Error");
  EXPECT_EQ(r.avisos, std::vector<std::string>{aviso});
  e.x = {0.5, 0.0, 0.5};  // absent, it takes no part
  EXPECT_TRUE(EstimarViscosidad(e, notificador).ViscosidadEst.EsValor());
  EXPECT_TRUE(
      EstimarViscosidad(Entrada({metano}, {1}, Fase::kGas), notificador).ViscosidadEst.EsValor());
  EXPECT_TRUE(notificador.avisos.empty());
}

}  // namespace
}  // namespace velumbra
