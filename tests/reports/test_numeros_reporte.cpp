#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

#include "reports/numeros_reporte.h"

namespace velumbra {
namespace {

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

// Seven significant digits of the cell's decimal, half away from zero, and the number format
// that shows the same in a spreadsheet. Expected texts worked out by hand from the shortest
// decimals of the floats (given beside them).
TEST(NumerosReporte, SieteCifrasYFormatoDeCelda) {
  const struct {
    float valor;
    const char* texto;
    const char* formato;
  } casos[] = {
      {26.85f, "26.85", "0.00"},
      {-26.85f, "-26.85", "0.00"},
      {0.5f, "0.5", "0.0"},
      {2.0f, "2", "0"},
      {1234567.0f, "1234567", "0"},
      {100000.0f, "100000", "0"},
      {0.19634955f, "0.1963496", "0.0000000"},    // 0.19634955: the tie rounds up
      {0.99999994f, "0.9999999", "0.0000000"},    // 0.99999994
      {1.9999999f, "2", "0"},                     // 1.9999999: carried into a new digit
      {0.00012345f, "0.00012345", "0.00000000"},  // fixed down to 1E-04
      {1.8597917e-05f, "1.859792E-05", "0.000000E+00"},
      {1e-5f, "1E-05", "0E+00"},
      {-1.849e-5f, "-1.849E-05", "0.000E+00"},
      {1.5e7f, "1.5E+07", "0.0E+00"},
      {123456789.0f, "1.234568E+08", "0.000000E+00"},  // the float is 123456792
      {3.4e38f, "3.4E+38", "0.0E+00"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(TextoSieteCifras(c.valor, '.'), c.texto) << DecimalMasCorto(c.valor);
    EXPECT_EQ(FormatoNumeroCelda(c.valor), c.formato) << DecimalMasCorto(c.valor);
  }
  EXPECT_EQ(TextoSieteCifras(0.19634955f, ','), "0,1963496");
  EXPECT_EQ(TextoSieteCifras(1.8597917e-05f, ','), "1,859792E-05");
}

TEST(NumerosReporte, PorcentajeConDosDecimales) {
  EXPECT_EQ(FormatoPorcentaje(0.8, '.'), "80.00%");
  EXPECT_EQ(FormatoPorcentaje(0.8, ','), "80,00%");
  EXPECT_EQ(FormatoPorcentaje(0.12345, '.'), "12.35%");
  EXPECT_EQ(FormatoPorcentaje(1.5, '.'), "150.00%");
  EXPECT_EQ(FormatoPorcentaje(-1e-9, '.'), "0.00%");
}

}  // namespace
}  // namespace velumbra
