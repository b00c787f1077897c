#include <gtest/gtest.h>

#include "simulation/composicion.h"

namespace velumbra {
namespace {

using Pesos = std::vector<std::optional<double>>;

// Conversions to mole fractions, worked by hand: w_i/M_i over Σ w_j/M_j on the mass bases,
// the values themselves (percents / 100) on the mole bases, never rescaled. Tolerance 1e-12
// relative: every case is a few divisions in doubles.
TEST(Composicion, AFraccionMolar) {
  struct Caso {
    const char* fuente;
    std::vector<double> valores;
    int base;
    Pesos pesos;
    std::vector<double> x;
  };
  const Caso casos[] = {
      // 30/18 = 1.6667, 70/46 = 1.5217; x0 = 1.6667/3.1884 = 0.5227273.
      {"worked example, mass percent",
       {30, 70},
       kPorcentajeMasico,
       {18.0, 46.0},
       {(30.0 / 18) / (30.0 / 18 + 70.0 / 46), (70.0 / 46) / (30.0 / 18 + 70.0 / 46)}},
      {"mass fraction back from 0.28125/0.71875",
       {0.28125, 0.71875},
       kFraccionMasica,
       {18.0, 46.0},
       {0.5, 0.5}},
      {"mole fraction kept as typed", {1, 1, 1}, kFraccionMolar, {}, {1, 1, 1}},
      {"mole percent / 100", {40, 60}, kPorcentajeMolar, {}, {0.4, 0.6}},
      {"empty cells read 0", {0, 0}, kFraccionMasica, {18.0, 46.0}, {0, 0}},
  };
  for (const Caso& c : casos) {
    const ConversionComposicion r = AFraccionMolar(c.valores, c.base, c.pesos);
    EXPECT_EQ(r.sinPeso, -1) << c.fuente;
    ASSERT_EQ(r.x.size(), c.x.size()) << c.fuente;
    for (size_t i = 0; i < c.x.size(); ++i) EXPECT_NEAR(r.x[i], c.x[i], 1e-12) << c.fuente << i;
  }
  EXPECT_NEAR(AFraccionMolar({30, 70}, kPorcentajeMasico, {18.0, 46.0}).x[0], 0.5227273, 5e-8);
}

// A mass basis with a component lacking its molecular weight converts nothing and names it.
TEST(Composicion, SinPesoMolecular) {
  const ConversionComposicion r = AFraccionMolar({0.5, 0.5}, kFraccionMasica, {18.0, {}});
  EXPECT_EQ(r.sinPeso, 1);
  EXPECT_EQ(r.x, (std::vector<double>{0, 0}));
  EXPECT_EQ(AFraccionMolar({0.5, 0.5}, kFraccionMolar, {18.0, {}}).sinPeso, -1);
  EXPECT_FALSE(DesdeFraccionMolar({0.5, 0.5}, kFraccionMasica, {18.0, {}}));
  // A component absent from the stream needs no weight.
  EXPECT_TRUE(DesdeFraccionMolar({1.0, 0.0}, kPorcentajeMasico, {18.0, {}}));
}

// Stored mole fractions shown on each basis: x 0.5/0.5 with M 18/46 is 9/32 and 23/32 by mass.
TEST(Composicion, DesdeFraccionMolar) {
  const Pesos M = {18.0, 46.0};
  EXPECT_EQ(*DesdeFraccionMolar({0.5, 0.5}, kFraccionMasica, M),
            (std::vector<double>{0.28125, 0.71875}));
  EXPECT_EQ(*DesdeFraccionMolar({0.5, 0.5}, kPorcentajeMasico, M),
            (std::vector<double>{28.125, 71.875}));
  EXPECT_EQ(*DesdeFraccionMolar({0.25, 0.75}, kFraccionMolar, M),
            (std::vector<double>{0.25, 0.75}));
  EXPECT_EQ(*DesdeFraccionMolar({0.25, 0.75}, kPorcentajeMolar, M), (std::vector<double>{25, 75}));
}

// Rescaling to the basis's sum, each value a 32-bit float: 1/1/1 gives 0.3333333 three times;
// 20/30 in percent gives 40/60.
TEST(Composicion, Normalizar) {
  EXPECT_EQ(SumaObjetivo(kFraccionMasica), 1);
  EXPECT_EQ(SumaObjetivo(kPorcentajeMolar), 100);
  const auto tercios = Normalizar({1, 1, 1}, kFraccionMolar);
  for (double v : tercios) EXPECT_EQ(v, static_cast<double>(1.0f / 3.0f));
  EXPECT_EQ(Normalizar({20, 30}, kPorcentajeMolar), (std::vector<double>{40, 60}));
}

}  // namespace
}  // namespace velumbra
