#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

#include "reports/numeros_reporte.h"

namespace velumbra {
namespace {

TEST(NumerosReporte, FormatoGeneralConSieteCifras) {
  struct Caso {
    float valor;
    const char* separador;
    const char* esperado;
  };
  const Caso casos[] = {
      {static_cast<float>(300 - 273.15), ".", "26.85"},  // not 26.850000381
      {26.85f, ",", "26,85"},
      {0.025f, ".", "0.025"},
      {1.849e-5f, ".", "1.849E-05"},
      {1234567.f, ".", "1234567"},
      {12345678.f, ".", "1.234568E+07"},
      {-0.5f, "\u066B", "-0\u066B5"},  // a separator of more than one byte
      {1.f / 3, ".", "0.3333333"},
      {100.f, ",", "100"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(FormatoGeneral(c.valor, c.separador), c.esperado) << c.valor;
}

TEST(NumerosReporte, FormatoGeneralDeUnDoubleConQuinceCifras) {
  EXPECT_EQ(FormatoGeneral(0.025, ","), "0,025");
  EXPECT_EQ(FormatoGeneral(223.5, "."), "223.5");
  EXPECT_EQ(FormatoGeneral(0.1 + 0.2, "."), "0.3");
}

// The decimal written into a workbook must read back as the very float, and be the shortest.
TEST(NumerosReporte, DecimalMasCortoVuelveAlMismoFloat) {
  EXPECT_EQ(DecimalMasCorto(static_cast<float>(300 - 273.15)), "26.85");
  for (double x = 1e-30; x < 1e30; x *= 1.37) {
    for (float f : {static_cast<float>(x), -static_cast<float>(x)}) {
      const std::string s = DecimalMasCorto(f);
      float leido = 0;
      const auto r = std::from_chars(s.data(), s.data() + s.size(), leido);
      ASSERT_EQ(r.ec, std::errc()) << s;
      EXPECT_EQ(leido, f) << s;
      EXPECT_LE(s.size(), 15u) << s;
    }
  }
}

TEST(NumerosReporte, PorcentajeConDosDecimales) {
  EXPECT_EQ(FormatoPorcentaje(0.8, "."), "80.00%");
  EXPECT_EQ(FormatoPorcentaje(0.8, ","), "80,00%");
  EXPECT_EQ(FormatoPorcentaje(0.12345, "."), "12.35%");
  EXPECT_EQ(FormatoPorcentaje(1.5, "."), "150.00%");
  EXPECT_EQ(FormatoPorcentaje(-1e-9, "."), "0.00%");
}

}  // namespace
}  // namespace velumbra
