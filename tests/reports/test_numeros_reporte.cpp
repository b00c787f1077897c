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

TEST(NumerosReporte, PorcentajeConDosDecimales) {
  EXPECT_EQ(FormatoPorcentaje(0.8, '.'), "80.00%");
  EXPECT_EQ(FormatoPorcentaje(0.8, ','), "80,00%");
  EXPECT_EQ(FormatoPorcentaje(0.12345, '.'), "12.35%");
  EXPECT_EQ(FormatoPorcentaje(1.5, '.'), "150.00%");
  EXPECT_EQ(FormatoPorcentaje(-1e-9, '.'), "0.00%");
}

}  // namespace
}  // namespace velumbra
