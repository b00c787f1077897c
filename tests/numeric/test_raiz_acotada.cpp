#include <gtest/gtest.h>

#include <cmath>

#include "numeric/raiz_acotada.h"

namespace velumbra {
namespace {

// Roots known in closed form, including a square-root turning point like the flooding
// margin's and a function that is flat on one side (where secant steps stall).
TEST(RaizAcotada, RaicesConocidas) {
  struct Caso {
    const char* nombre;
    double (*F)(double);
    double a, b, raiz;
  };
  const Caso casos[] = {
      {"x^3 - 2", [](double x) { return x * x * x - 2; }, 0, 2, std::cbrt(2.0)},
      {"cos x - x", [](double x) { return std::cos(x) - x; }, 0, 1, 0.7390851332151607},
      {"sqrt(1 - x) turning point", [](double x) { return x < 1 ? std::sqrt(1 - x) - 0.5 : -0.5; },
       0, 2, 0.75},
      {"flat side", [](double x) { return x < 0.3 ? -1.0 : std::pow(x - 0.3, 0.1) - 0.5; }, 0, 1,
       0.3 + std::pow(0.5, 10)},
  };
  for (const auto& c : casos) {
    const auto x = RaizAcotada(c.F, c.a, c.b, 1e-14);
    ASSERT_TRUE(x.has_value()) << c.nombre;
    EXPECT_NEAR(*x, c.raiz, 1e-12) << c.nombre;
  }
}

TEST(RaizAcotada, SinCambioDeSignoOValorNoFinito) {
  EXPECT_FALSE(RaizAcotada([](double x) { return x * x + 1; }, -1, 1, 1e-12));
  EXPECT_FALSE(RaizAcotada([](double x) { return x < 0.5 ? -1.0 : NAN; }, 0, 1, 1e-12));
  EXPECT_EQ(RaizAcotada([](double x) { return x - 1; }, 1, 3, 1e-12), 1.0);
}

}  // namespace
}  // namespace velumbra
