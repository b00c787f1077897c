#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "estimation/resultado_estimacion.h"
#include "model/unidades.h"

namespace velumbra {
namespace {

TablasUnidades Unidades() {
  TablasUnidades u;
  InicializarUnidades(u);
  InicializarFactores(u);
  return u;
}

// A viscosity of 1.0E-05 Pa·s shows 0.01 in cP (factor 0.001), with the user's separator;
// the factor is the table's single-precision one.
TEST(TextoEstimado, ValorEnLaUnidadElegida) {
  const auto u = Unidades();
  ASSERT_EQ(u.NombreUnidad[kCatViscosidad][1], "cP");
  const auto mu = ValorEstimado::Valor(1.0e-5);
  EXPECT_EQ(TextoEstimado(mu, u.FactorUnidad[kCatViscosidad][1]), "0.01");
  EXPECT_EQ(TextoEstimado(mu, u.FactorUnidad[kCatViscosidad][1], ','), "0,01");
  EXPECT_EQ(TextoEstimado(mu, u.FactorUnidad[kCatViscosidad][0]), "1E-05");
  EXPECT_EQ(TextoEstimado(ValorEstimado::Valor(12.3456789)), "12.34568");
}

// A failure is "Error" and a value not computed "-" in every unit of the category: never a
// failure value divided by a factor (−1 m²/s once read −10000 cm²/s).
TEST(TextoEstimado, FallosYSinCalcularEnCadaUnidad) {
  const auto u = Unidades();
  const ValorEstimado error = ValorEstimado::Error();
  const ValorEstimado vacio;
  for (int unidad = 0; unidad < NumeroUnidades(u, kCatDifusividad); ++unidad) {
    const double factor = u.FactorUnidad[kCatDifusividad][unidad];
    EXPECT_EQ(TextoEstimado(error, factor), "Error") << u.NombreUnidad[kCatDifusividad][unidad];
    EXPECT_EQ(TextoEstimado(vacio, factor), "-") << u.NombreUnidad[kCatDifusividad][unidad];
  }
}

// Z of a gas mixture keeps 15 digits; a conversion beyond single precision is no number.
TEST(TextoEstimado, DoblePrecisionYDesborde) {
  auto z = ValorEstimado::Valor(0.99876543210987);
  EXPECT_EQ(TextoEstimado(z), "0.9987654");
  z.precisionDoble = true;
  EXPECT_EQ(TextoEstimado(z), "0.99876543210987");
  EXPECT_EQ(TextoEstimado(ValorEstimado::Valor(1e30), 1e-20), "Error");
}

// What a property model returns becomes a value only when it is a positive finite number.
TEST(ValorDeModelo, FallosDeLosModelos) {
  EXPECT_TRUE(ValorDeModelo(2.5e-5).EsValor());
  for (double r : {-1.0, -2.0, 0.0, std::numeric_limits<double>::quiet_NaN(),
                   std::numeric_limits<double>::infinity()})
    EXPECT_EQ(ValorDeModelo(r).estado, EstadoValor::kError) << r;
}

}  // namespace
}  // namespace velumbra
