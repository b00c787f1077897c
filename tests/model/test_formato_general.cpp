#include <gtest/gtest.h>

#include "model/formato_general.h"

namespace velumbra {
namespace {

// The general number format of the boxes and reports: single precision rounded to at most 7
// significant digits, no trailing zeros, exponent notation outside 1E-04 … 1E+07.
TEST(FormatoGeneral, Simple) {
  struct Caso {
    double valor;
    const char* texto;
  };
  const Caso casos[] = {
      {0, "0"},
      {-0.0, "0"},
      {12.3456789, "12.34568"},
      {0.01, "0.01"},  // 0.01f is 0.0099999998
      {1e-5 / 0.001, "0.01"},
      {-2.5, "-2.5"},
      {1234567, "1234567"},
      {12345678, "1.234568E+07"},
      {0.0001, "0.0001"},
      {0.000015, "1.5E-05"},
      {1.0 / 3.0, "0.3333333"},
  };
  for (const auto& c : casos) EXPECT_EQ(FormatoGeneralSimple(c.valor), c.texto) << c.valor;
}

TEST(FormatoGeneral, SeparadorYDoble) {
  EXPECT_EQ(FormatoGeneralSimple(0.01, ','), "0,01");
  EXPECT_EQ(FormatoGeneralSimple(1.5e-5, ','), "1,5E-05");
  EXPECT_EQ(FormatoGeneralDoble(1.0 / 3.0), "0.333333333333333");
  EXPECT_EQ(FormatoGeneralDoble(0.99876543210987, ','), "0,99876543210987");
}

}  // namespace
}  // namespace velumbra
