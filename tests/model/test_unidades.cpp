#include <gtest/gtest.h>

#include "model/unidades.h"

namespace velumbra {
namespace {

class UnidadesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InicializarUnidades(t);
    InicializarFactores(t);
  }
  // One shown unit of (category, unit) in the internal unit.
  double Interno(int categoria, int16_t unidad, double mostrado) {
    t.UnidadActual[categoria] = unidad;
    return AInterno(t, categoria, mostrado);
  }
  TablasUnidades t;
};

TEST(ConvertirTemperatura, CasosDeLaTabla) {
  struct Caso {
    double t;
    int16_t desde, hacia;
    double esperado;
  };
  // Exact conversions: 1e-9 absolute covers 64-bit rounding of the affine forms.
  const Caso casos[] = {
      {100, 3, 0, 373.15},   {212, 1, 0, 373.15},   {0, 0, 1, -459.67},
      {491.67, 2, 0, 273.15}, {32, 1, 3, 0},        {25, 3, 3, 25},
      {300, 7, 3, -273.15},  {300, 0, 5, 0},        {-40, 3, 1, -40},
  };
  for (const auto& c : casos)
    EXPECT_NEAR(ConvertirTemperatura(c.t, c.desde, c.hacia), c.esperado, 1e-9)
        << c.t << " from " << c.desde << " to " << c.hacia;
}

TEST_F(UnidadesTest, CadaCategoriaTerminaEnElPrimerNombreVacio) {
  const int esperado[kNumCategorias] = {4, 11, 6, 5, 9, 5, 6, 5, 7, 7, 6, 8, 5, 5, 3, 4, 10, 3};
  for (int q = 0; q < kNumCategorias; ++q) EXPECT_EQ(NumeroUnidades(t, q), esperado[q]) << q;
  for (int q = 0; q < kNumCategorias; ++q) EXPECT_EQ(t.FactorUnidad[q][0], 1.0f) << q;
}

TEST_F(UnidadesTest, NombresConCaracteresEspeciales) {
  EXPECT_EQ(t.NombreUnidad[kCatTemperatura][1], "°F");
  EXPECT_EQ(t.NombreUnidad[kCatPresion][6], "kg/cm²");
  EXPECT_EQ(t.NombreUnidad[kCatFlujoVolumen][0], "m³/s");
  EXPECT_EQ(t.NombreUnidad[kCatFlujoVolumen][1], "ft³/h");
  EXPECT_EQ(t.NombreUnidad[kCatFlujoVolumen][3], "BBL/s");
  EXPECT_EQ(t.NombreUnidad[kCatLongitud][5], "milla");
  EXPECT_EQ(t.NombreUnidad[kCatTension][2], "dyna/cm");
  EXPECT_EQ(t.NombreUnidad[kCatPresion][9], "mmHg(0°C)");
}

TEST_F(UnidadesTest, FactoresDeLaTabla) {
  struct Caso {
    int categoria;
    int16_t unidad;
    double mostrado, interno;
  };
  // The table's factors carry 7 to 9 digits: 1e-7 relative.
  const Caso casos[] = {
      {kCatPresion, 1, 1, 0.068947576},     {kCatPresion, 7, 1000, 10},
      {kCatLongitudInv, 4, 1, 1000},         {kCatEnergia, 9, 1, 0.0000000001},
      {kCatViscosidad, 4, 1, 47.88026},      {kCatFlujoVolumen, 6, 1000, 0.000011574074},
      {kCatFlujoVolumen, 7, 1, 0.000016666667}, {kCatFlujoVolumen, 8, 1, 0.000011574074},
      {kCatFlujoVolumen, 3, 1, 0.1589873},   {kCatFlujoMolar, 3, 3600, 1},
      {kCatFlujoMolar, 5, 3600, 0.001},      {kCatMasa, 1, 1, 0.453},
      {kCatLongitudInv, 1, 0.3048, 1},       {kCatVelocidad, 4, 1, 0.51479024},
  };
  for (const auto& c : casos)
    EXPECT_NEAR(Interno(c.categoria, c.unidad, c.mostrado), c.interno, 1e-7 * c.interno)
        << "category " << c.categoria << " unit " << c.unidad;
}

// Lengths typed in mm, inch and feet reach metres to the last digit a double holds: the
// inch is 0.0254 m and the foot 0.3048 m exactly (international yard and pound, 1959), so
// the expected values are the doubles nearest the exact products.
TEST_F(UnidadesTest, FactoresEnDoblePrecision) {
  struct Caso {
    int16_t unidad;
    double mostrado, metros;
  };
  const Caso casos[] = {{6, 25, 0.025}, {3, 2, 0.0508}, {1, 1, 0.3048}, {2, 3, 0.03}};
  for (const Caso& c : casos) {
    EXPECT_EQ(ConvertirUnidad(t, kCatLongitud, c.mostrado, c.unidad, 0), c.metros) << c.unidad;
    t.UnidadActual[kCatLongitud] = c.unidad;
    EXPECT_EQ(AInterno(t, kCatLongitud, c.mostrado), c.metros) << c.unidad;
  }
  // And back into millimetres, as the random-packing tables hold sizes.
  EXPECT_EQ(ConvertirUnidad(t, kCatLongitud, 2, 3, 6), 50.8);
}

TEST_F(UnidadesTest, MostradoEsElInversoDeInterno) {
  t.UnidadActual[kCatPresion] = 7;  // kPa
  EXPECT_NEAR(AMostrado(t, kCatPresion, 10), 1000, 1e-4);
}

}  // namespace
}  // namespace velumbra
