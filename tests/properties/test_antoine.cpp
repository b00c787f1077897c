#include <gtest/gtest.h>

#include <cmath>

#include "properties/antoine.h"
#include "properties/volumen_ebullicion.h"

namespace velumbra {
namespace {

// Antoine with ln P[mmHg] = A − B/(T + C): A = 10, B = 2000, C = −100 at 500 K gives
// ln P = 5, P = e⁵ mmHg = 0.197868 bar (worked example; 1 mmHg = 133.3223684 Pa); the boiling
// temperature at that pressure is 500 K again.
TEST(Antoine, EjemploTrabajado) {
  auto pv = PresionVaporAntoine(10, 2000, -100, 500);
  ASSERT_TRUE(pv);
  EXPECT_NEAR(*pv, 0.197868, 1e-6);
  auto tsat = TemperaturaEbullicionAntoine(10, 2000, -100, *pv);
  ASSERT_TRUE(tsat);
  EXPECT_NEAR(*tsat, 500, 1e-9);
}

// Where the equation has no value: T + C ≤ 0, P ≤ 0 (no logarithm), A = ln P (zero divisor).
TEST(Antoine, SinValor) {
  EXPECT_FALSE(PresionVaporAntoine(10, 2000, -600, 500));
  EXPECT_FALSE(TemperaturaEbullicionAntoine(10, 2000, -100, 0));
  EXPECT_FALSE(TemperaturaEbullicionAntoine(10, 2000, -100, -1));
  EXPECT_FALSE(TemperaturaEbullicionAntoine(5, 2000, -100, std::exp(5.0) * kBarPorMmHg));
}

// Tyn & Calus: Vb = 0.285·Vc^1.048 in cm³/mol; Vc = 100 cm³/mol gives 35.5504 cm³/mol
// (worked example). A missing Vc gives 0.
TEST(TynCalus, EjemploTrabajado) {
  EXPECT_NEAR(VolumenEbullicionTynCalus(0.1), 0.0355504, 5e-8);
  EXPECT_EQ(VolumenEbullicionTynCalus(0), 0);
  EXPECT_EQ(VolumenEbullicionTynCalus(-0.1), 0);
}

}  // namespace
}  // namespace velumbra
