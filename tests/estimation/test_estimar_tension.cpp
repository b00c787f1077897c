#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "estimation/componentes_prueba.h"
#include "estimation/estimar_tension.h"
#include "estimation/textos_estimacion.h"
#include "properties/densidad_liquido.h"
#include "properties/tension_superficial.h"

namespace velumbra {
namespace {

using prueba::Fila;

// Benzene (Reid, Prausnitz & Poling (1987), App. A) with LiqDen at 293.15 K.
const FilaComponente kBenceno = Fila("Benceno", {{kCompPesoMolec, 78.114},
                                                 {kCompTc, 562.2},
                                                 {kCompPc, 48.9},
                                                 {kCompVc, 0.259},
                                                 {kCompZc, 0.271},
                                                 {kCompAcentrico, 0.212},
                                                 {kCompEbullicion, 353.2},
                                                 {kCompTRef, 293.15},
                                                 {kCompDensidadLiq, 876.5}});
const FilaComponente kTolueno = Fila("Tolueno", {{kCompPesoMolec, 92.141},
                                                 {kCompTc, 591.8},
                                                 {kCompPc, 41.0},
                                                 {kCompVc, 0.316},
                                                 {kCompZc, 0.264},
                                                 {kCompAcentrico, 0.263},
                                                 {kCompEbullicion, 383.8},
                                                 {kCompTRef, 293.15},
                                                 {kCompDensidadLiq, 867.0}});

EntradaTension Entrada(PropComponentes filas, std::vector<double> x, double T, int16_t metodo) {
  EntradaTension e;
  e.componentes = std::move(filas);
  e.x = std::move(x);
  e.T = T;
  e.P = 1.0;
  e.metodo = metodo;
  return e;
}

// Benzene at 20 °C, 28.88 dyn/cm measured (Jasper (1972), J. Phys. Chem. Ref. Data 1, 841).
// Without LiqDen (so without Vb) the Brock-Bird entries still give it, within their usual 5 %
// for non-polar liquids; one component takes the pure routine whatever its fraction (the
// mixture rule would leave out a component with x = 0); the pressure's value changes nothing.
TEST(EstimarTension, UnComponenteSinDensidadPorBrockBird) {
  NotificadorRegistro notificador;
  auto sinDensidad = kBenceno;
  sinDensidad[kCompDensidadLiq] = Variante::Null();
  for (int16_t metodo : {kTensionBrockBird, kTensionBrockBirdRiedel, kTensionBrockBirdMiller}) {
    auto e = Entrada({sinDensidad}, {0}, 293.15, metodo);
    const auto r = EstimarTension(e, notificador);
    ASSERT_TRUE(r.TensionEst.EsValor()) << metodo;
    EXPECT_NEAR(r.TensionEst.valor, 0.02888, 0.05 * 0.02888) << metodo;
    e.P = 80.0;
    EXPECT_EQ(EstimarTension(e, notificador).TensionEst.valor, r.TensionEst.valor);
  }
  EXPECT_TRUE(notificador.avisos.empty());
}

// Eötvös takes the molar volume at the normal boiling point, Vb = M/ρb with ρb the
// Gunn-Yamada density at Tb scaled from LiqDen at TRef (worked example):
// σ = 2.12·(Tc − T)/Vb^(2/3) dyn/cm, Vb in cm³/mol.
TEST(EstimarTension, EotvosConVolumenEnLaEbullicion) {
  NotificadorRegistro notificador;
  const auto r = EstimarTension(Entrada({kBenceno}, {1}, 293.15, kTensionEotvos), notificador);
  ASSERT_TRUE(r.TensionEst.EsValor());
  const double rhoB = *DensidadGunnYamada(353.2, 562.2, 0.212, 876.5, 293.15);
  const double Vb = 78.114 / rhoB * 1000;
  EXPECT_NEAR(r.TensionEst.valor, 2.12 * (562.2 - 293.15) / std::pow(Vb, 2.0 / 3.0) * 1e-3, 1e-12);
  EXPECT_DOUBLE_EQ(VolumenEbullicionGunnYamada(78.114, 562.2, 0.212, 353.2, 293.15, 876.5),
                   Vb / 1000);
  EXPECT_EQ(VolumenEbullicionGunnYamada(78.114, 562.2, 0.212, 353.2, 293.15, 0), 0);
}

// A benzene-toluene mixture lies between its components.
TEST(EstimarTension, Mezcla) {
  NotificadorRegistro notificador;
  const auto pura = [&](const FilaComponente& f) {
    return EstimarTension(Entrada({f}, {1}, 293.15, kTensionBrockBird), notificador)
        .TensionEst.valor;
  };
  const auto r = EstimarTension(
      Entrada({kBenceno, kTolueno}, {0.5, 0.5}, 293.15, kTensionBrockBird), notificador);
  ASSERT_TRUE(r.TensionEst.EsValor());
  const double benceno = pura(kBenceno), tolueno = pura(kTolueno);
  const double menor = std::min(benceno, tolueno), mayor = std::max(benceno, tolueno);
  EXPECT_GT(r.TensionEst.valor, menor);
  EXPECT_LT(r.TensionEst.valor, mayor);
}

// Above (or at) a component's critical temperature, and with Eötvös without Vb: "Error" with
// a notice naming the component, in place of a negative tension or a division by zero.
TEST(EstimarTension, Fallos) {
  NotificadorRegistro notificador;
  auto r = EstimarTension(Entrada({kBenceno}, {1}, 600, kTensionBrockBird), notificador);
  EXPECT_EQ(r.estado, EstadoEstimacion::kDetenida);
  EXPECT_EQ(TextoEstimado(r.TensionEst, 0.001f), "Error");
  EXPECT_EQ(r.avisos, std::vector<std::string>{TextoSobreTemperaturaCritica("Benceno")});

  r = EstimarTension(Entrada({kBenceno, kTolueno}, {0.5, 0.5}, 580, kTensionEotvos), notificador);
  EXPECT_EQ(r.TensionEst.estado, EstadoValor::kError);
  EXPECT_EQ(r.avisos, std::vector<std::string>{TextoSobreTemperaturaCritica("Benceno")});

  auto sinDensidad = kBenceno;
  sinDensidad[kCompDensidadLiq] = Variante::Null();
  for (int16_t metodo : {kTensionEotvos, kTensionRamseyShield}) {
    r = EstimarTension(Entrada({sinDensidad}, {1}, 293.15, metodo), notificador);
    EXPECT_EQ(r.TensionEst.estado, EstadoValor::kError);
    ASSERT_EQ(r.avisos.size(), 1u);
    EXPECT_NE(r.avisos[0].find("Benceno"), std::string::npos);
  }
  // A mixture weighs every present component by Vb, whatever the method.
  r = EstimarTension(Entrada({sinDensidad, kTolueno}, {0.5, 0.5}, 293.15, kTensionBrockBird),
                     notificador);
  EXPECT_EQ(r.TensionEst.estado, EstadoValor::kError);
  EXPECT_EQ(r.avisos.size(), 1u);
  EXPECT_TRUE(notificador.avisos.empty());
}

}  // namespace
}  // namespace velumbra
