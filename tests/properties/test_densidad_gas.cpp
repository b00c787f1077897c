#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "model/catalogo.h"
#include "numeric/vigia_iteracion.h"
#include "properties/catalogo_propiedades.h"
#include "properties/densidad.h"
#include "properties/ecuaciones_estado.h"

namespace velumbra {
namespace {

// The entries of the row, as its declaration gives them.
int16_t NumeroEcuaciones() { return static_cast<int16_t>(FilaEcuacionEstado().size()); }

// Methane, the worked example's gas: Tc 190.6 K, Pc 46.0 bar, ω 0.011, M 16.043 kg/kmol.
constexpr double kTcMetano = 190.6, kPcMetano = 46.0, kWMetano = 0.011, kMMetano = 16.043;

// Independent roots for the checks below, as densities (kg/m³). The four cubic equations are
// solved in closed form as cubics in Z (Cardano, trigonometric form for three real roots; each
// root polished by two Newton steps on the polynomial), with the published constants written
// here again, A = aP/(RT)², B = bP/(RT) in molar units; only roots with Z > B (v > b) count.
// Joffe-Barner-Adler is not a cubic: its residual (ZBarnerAdler, the equation itself) is scanned
// on 20 000 geometric points of v − b from 1e-12·b to 1000 ideal-gas volumes and each sign
// change refined by bisection to 1e-15.
std::vector<double> RaicesCubicaZ(double c2, double c1, double c0) {
  const double p = c1 - c2 * c2 / 3, q = 2 * c2 * c2 * c2 / 27 - c2 * c1 / 3 + c0;
  const double disc = q * q / 4 + p * p * p / 27;
  std::vector<double> t;
  if (disc > 0) {
    t.push_back(std::cbrt(-q / 2 + std::sqrt(disc)) + std::cbrt(-q / 2 - std::sqrt(disc)));
  } else {
    const double r = 2 * std::sqrt(-p / 3);
    const double phi = std::acos(std::clamp(3 * q / (p * r), -1.0, 1.0));
    for (int k = 0; k < 3; ++k) t.push_back(r * std::cos((phi - 2 * M_PI * k) / 3));
  }
  std::vector<double> z;
  for (double x : t) {
    double zk = x - c2 / 3;
    for (int i = 0; i < 2; ++i) {
      const double f = ((zk + c2) * zk + c1) * zk + c0, d = (3 * zk + 2 * c2) * zk + c1;
      if (d != 0) zk -= f / d;
    }
    z.push_back(zk);
  }
  return z;
}

std::vector<double> DensidadesRaiz(int16_t metodo, double T, double P, double Tc, double Pc,
                                   double w, double M) {
  constexpr double R = 0.08314;
  const double RT = R * T, Tr = T / Tc;
  std::vector<double> z;
  double B = 0;
  auto alfa = [&](double m) { return std::pow(1 + m * (1 - std::sqrt(Tr)), 2); };
  if (metodo == kEcuacionVanDerWaals) {
    const double a = 27 * R * R * Tc * Tc / (64 * Pc), b = R * Tc / (8 * Pc);
    const double A = a * P / (RT * RT);
    B = b * P / RT;
    z = RaicesCubicaZ(-(1 + B), A, -A * B);
  } else if (metodo == kEcuacionRedlichKwong || metodo == kEcuacionRedlichKwongSoave) {
    const double a = metodo == kEcuacionRedlichKwong
                         ? 0.42748 * R * R * std::pow(Tc, 2.5) / Pc / std::sqrt(T)
                         : 0.42748 * R * R * Tc * Tc / Pc * alfa(0.48 + 1.574 * w - 0.176 * w * w);
    const double A = a * P / (RT * RT);
    B = 0.08664 * R * Tc / Pc * P / RT;
    z = RaicesCubicaZ(-1, A - B - B * B, -A * B);
  } else if (metodo == kEcuacionPengRobinson) {
    const double a = 0.45724 * R * R * Tc * Tc / Pc * alfa(0.37464 + 1.54226 * w - 0.26992 * w * w);
    const double A = a * P / (RT * RT);
    B = 0.0778 * R * Tc / Pc * P / RT;
    z = RaicesCubicaZ(-(1 - B), A - 3 * B * B - 2 * B, -(A * B - B * B - B * B * B));
  } else {  // Joffe-Barner-Adler: scan and bisection in v (m³/kg)
    const double RM = R / M, b = *CovolumenEcuacionEstado(metodo, RM, Tc, Pc, w);
    auto g = [&](double v) { return *ZBarnerAdler(T, RM, Tc, Pc, v, w) * RM * T / (P * v) - 1; };
    std::vector<double> rho;
    const double uMin = 1e-12 * b, uMax = 1000 * RM * T / P;
    const double k = std::pow(uMax / uMin, 1.0 / 20000);
    for (double u = uMin; u < uMax; u *= k) {
      double lo = b + u, hi = b + u * k, glo = g(lo);
      if ((glo > 0) == (g(hi) > 0)) continue;
      while (hi - lo > 1e-15 * hi) {
        const double mid = (lo + hi) / 2, gm = g(mid);
        ((gm > 0) == (glo > 0) ? lo : hi) = mid;
      }
      rho.push_back(1 / lo);
    }
    return rho;
  }
  std::vector<double> rho;
  for (double zk : z)
    if (zk > B) rho.push_back(P * M / (zk * RT));
  return rho;
}

// Relative distance of a density to the nearest independent root (infinity without one).
double DistanciaARaiz(double densidad, const std::vector<double>& raices) {
  double d = INFINITY;
  for (double rho : raices) d = std::min(d, std::fabs(densidad - rho) / rho);
  return d;
}

class DensidadGasTest : public ::testing::Test {
 protected:
  ResultadoDensidadGas Metano(int16_t metodo, double T = 300, double P = 50) {
    return CalcularDensidadGasPuro(T, P, kTcMetano, kPcMetano, kWMetano, kMMetano, metodo, config,
                                   avisos);
  }
  // The one notice of a failed call: its text, with the error title.
  std::string UnicoAviso() const {
    if (avisos.avisos.size() != 1) return "avisos: " + std::to_string(avisos.avisos.size());
    EXPECT_EQ(avisos.avisos[0].titulo, "Error...");
    return avisos.avisos[0].texto;
  }
  AjustesIteracion config;  // defaults: 1000 iterations, 0.001, 10 steps, central differences
  NotificadorRegistro avisos;
};

TEST(EcuacionesEstado, LosMetodosSiguenLaFilaDelCatalogo) {
  const auto fila = EntradasPropiedades(kFilaEcuacionEstado);
  ASSERT_EQ(fila.size(), 6u);
  EXPECT_EQ(fila[kEcuacionIdeal], "Ideal");
  EXPECT_EQ(fila[kEcuacionVanDerWaals], "Van der Waals");
  EXPECT_EQ(fila[kEcuacionRedlichKwong], "Redlich-Kwong");
  EXPECT_EQ(fila[kEcuacionRedlichKwongSoave], "Redlich-Kwong-Soave");
  EXPECT_EQ(fila[kEcuacionPengRobinson], "Peng-Robinson");
  EXPECT_EQ(fila[kEcuacionJoffeBarnerAdler], "Joffe-Barner-Adler");
}

TEST(EcuacionesEstado, SelectorDelResiduo) {
  const double RM = 0.08314 / kMMetano;
  // Ideal gas: Z = Pv/(R_M T), so the residual vanishes at every volume.
  for (double v : {0.01, 0.1, 3.0})
    EXPECT_NEAR(
        *ResiduoEcuacionEstado(kEcuacionIdeal, 300, 50, RM, kTcMetano, kPcMetano, kWMetano, v), 0,
        1e-15);
  // No equation for an index outside the row, nor for Joffe-Barner-Adler with ω < 0.
  EXPECT_FALSE(ResiduoEcuacionEstado(6, 300, 50, RM, kTcMetano, kPcMetano, kWMetano, 0.1));
  EXPECT_FALSE(ResiduoEcuacionEstado(kEcuacionJoffeBarnerAdler, 300, 50, RM, kTcMetano, kPcMetano,
                                     -0.2, 0.1));
  // At the co-volume the repulsive term has its pole: nothing rather than infinity.
  const double b =
      *CovolumenEcuacionEstado(kEcuacionPengRobinson, RM, kTcMetano, kPcMetano, kWMetano);
  EXPECT_FALSE(
      ResiduoEcuacionEstado(kEcuacionPengRobinson, 300, 50, RM, kTcMetano, kPcMetano, kWMetano, b));
}

// Worked example: methane at 300 K and 50 bar with the default settings. The digits printed
// there (35.67 kg/m³, Z 0.902, ideal 32.16) set the tolerances: half a unit of the last digit.
TEST_F(DensidadGasTest, EjemploMetanoPengRobinsonEIdeal) {
  const auto pr = Metano(kEcuacionPengRobinson);
  ASSERT_TRUE(pr.Exito);
  EXPECT_NEAR(pr.Densidad, 35.67, 0.005);
  EXPECT_NEAR(pr.Z, 0.902, 0.0005);
  EXPECT_NEAR(pr.VolumenMolar, kMMetano / pr.Densidad, 1e-12);

  const auto ideal = Metano(kEcuacionIdeal);
  ASSERT_TRUE(ideal.Exito);
  EXPECT_NEAR(ideal.Densidad, 32.16, 0.005);
  EXPECT_NEAR(ideal.Z, 1.0, 1e-12);
  EXPECT_TRUE(avisos.avisos.empty());
}

// One update does not meet the tolerance: the iteration breaks off at its limit and the root
// is bracketed instead, the same root to the iteration's tolerance.
TEST_F(DensidadGasTest, IteracionCortadaPasaALaRaizAcotada) {
  config.MaxIteraciones = 2;
  const auto dos = Metano(kEcuacionPengRobinson);
  config.MaxIteraciones = 1;
  const auto una = Metano(kEcuacionPengRobinson);
  ASSERT_TRUE(dos.Exito && una.Exito);
  EXPECT_NEAR(una.Densidad, dos.Densidad, 1e-3 * dos.Densidad);
  EXPECT_TRUE(avisos.avisos.empty());
}

// Published (verifies): Smith, Van Ness & Abbott, Introduction to Chemical Engineering
// Thermodynamics, 7th ed. (2005), Example 3.9: saturated n-butane vapour at 350 K and
// 9.4573 bar (Tc 425.1 K, Pc 37.96 bar, ω 0.200), molar volumes 2,667 (vdW), 2,555 (RK),
// 2,520 (SRK) and 2,486 (PR) cm³/mol, i.e. Z = PV/RT with R = 83.14.
// Tolerance 0.5 %: the book prints four digits; the default tolerance of the volume solver
// (0.1 %) is inside it, and the four equations differ from each other by more than 1 %.
TEST_F(DensidadGasTest, ButanoSaturadoSmithVanNessAbbott) {
  struct Caso {
    int16_t metodo;
    double volumenCm3;
  };
  const Caso casos[] = {{kEcuacionIdeal, 83.14 * 350 / 9.4573},
                        {kEcuacionVanDerWaals, 2667},
                        {kEcuacionRedlichKwong, 2555},
                        {kEcuacionRedlichKwongSoave, 2520},
                        {kEcuacionPengRobinson, 2486}};
  for (const auto& c : casos) {
    const auto r =
        CalcularDensidadGasPuro(350, 9.4573, 425.1, 37.96, 0.200, 58.123, c.metodo, config, avisos);
    const double zPublicado = 9.4573 * c.volumenCm3 / (83.14 * 350);
    ASSERT_TRUE(r.Exito) << "method " << c.metodo;
    EXPECT_NEAR(r.Z, zPublicado, 0.005 * zPublicado) << "method " << c.metodo;
    EXPECT_NEAR(r.VolumenMolar * 1000, c.volumenCm3, 0.005 * c.volumenCm3) << c.metodo;
  }
}

// Published (verifies): the same book's chapter-3 problem on saturated propane vapour
// (Tc 369.8 K, Pc 42.48 bar, ω 0.152), Redlich/Kwong solution: 1,499.2 cm³/mol at 40 °C and
// 13.71 bar, 1,174.1 cm³/mol at 50 °C and 17.16 bar. Same 0.5 % tolerance.
TEST_F(DensidadGasTest, PropanoSaturadoRedlichKwong) {
  struct Caso {
    double T, P, volumenCm3;
  };
  const Caso casos[] = {{313.15, 13.71, 1499.2}, {323.15, 17.16, 1174.1}};
  for (const auto& c : casos) {
    const auto r = CalcularDensidadGasPuro(c.T, c.P, 369.8, 42.48, 0.152, 44.097,
                                           kEcuacionRedlichKwong, config, avisos);
    ASSERT_TRUE(r.Exito) << c.T;
    EXPECT_NEAR(r.VolumenMolar * 1000, c.volumenCm3, 0.005 * c.volumenCm3) << c.T;
  }
}

// Joffe-Barner-Adler keeps the critical point for every ω (f_d(1) = f_e(1) = 1): on the
// critical isotherm at the pressure Pc there is a volume where P = Pc and ∂P/∂v = 0.
// Checked by the sign of the residual slope around the inflection (no other published value
// of this equation was available to check against).
TEST(EcuacionesEstado, BarnerAdlerConservaElPuntoCritico) {
  for (double w : {0.0, 0.011, 0.2, 0.5}) {
    const double R = 0.08314, Tc = 300, Pc = 40;
    // Scan Z(v)·RTc/v, the pressure, for its flattest point on the critical isotherm.
    double pMejor = 0, pendienteMin = 1e300;
    for (double v = 0.07; v < 1.5; v *= 1.0005) {
      const double h = v * 1e-5;
      const auto z0 = ZBarnerAdler(Tc, R, Tc, Pc, v - h, w);
      const auto z1 = ZBarnerAdler(Tc, R, Tc, Pc, v + h, w);
      ASSERT_TRUE(z0 && z1);
      const double p0 = *z0 * R * Tc / (v - h), p1 = *z1 * R * Tc / (v + h);
      const double pendiente = std::fabs((p1 - p0) / (2 * h));
      if (pendiente < pendienteMin) pendienteMin = pendiente, pMejor = (p0 + p1) / 2;
    }
    // Scan resolution 0.05 % in v: the flat point's pressure is within 0.1 % of Pc.
    EXPECT_NEAR(pMejor, Pc, 0.001 * Pc) << "omega " << w;
  }
}

// Joffe-Barner-Adler as a usable equation of state. Methane at 300 K and 50 bar: Z 0.913, as
// the cubic equations give it (0.90–0.92), within 1 %. Saturated n-butane vapour at 350 K and
// 9.4573 bar: measured 2,482 cm³/mol (Smith, Van Ness & Abbott, 7th ed., Example 3.9) within
// 2 %, the spread of the other equations around it.
TEST_F(DensidadGasTest, JoffeBarnerAdlerMetanoYButano) {
  const auto metano = Metano(kEcuacionJoffeBarnerAdler);
  ASSERT_TRUE(metano.Exito);
  EXPECT_NEAR(metano.Z, 0.913, 0.01 * 0.913);
  const auto butano = CalcularDensidadGasPuro(350, 9.4573, 425.1, 37.96, 0.200, 58.123,
                                              kEcuacionJoffeBarnerAdler, config, avisos);
  ASSERT_TRUE(butano.Exito);
  EXPECT_NEAR(butano.VolumenMolar * 1000, 2482, 0.02 * 2482);
  EXPECT_TRUE(avisos.avisos.empty());
}

// Its second virial coefficient B = lim (Z − 1)·v against the Tsonopoulos (1974) correlation,
// AIChE J. 20, 263, at the same constants: n-butane at 300 K −713.7 cm³/mol, methane at 150 K
// −182.9 cm³/mol. Within 3 %, the correlation's own scatter around measured values.
TEST(EcuacionesEstado, BarnerAdlerSegundoCoeficienteVirial) {
  struct Caso {
    const char* sustancia;
    double T, Tc, Pc, w, B;  // K, K, bar, −, cm³/mol
  };
  const Caso casos[] = {{"n-butane", 300, 425.1, 37.96, 0.200, -713.7},
                        {"methane", 150, kTcMetano, kPcMetano, kWMetano, -182.9}};
  for (const auto& c : casos) {
    const double v = 1e4;  // m³/kmol: the third virial term adds < 1e-5 relative
    const auto z = ZBarnerAdler(c.T, 0.08314, c.Tc, c.Pc, v, c.w);
    ASSERT_TRUE(z.has_value()) << c.sustancia;
    const double B = (*z - 1) * v * 1000;  // cm³/mol
    EXPECT_NEAR(B, c.B, 0.03 * std::fabs(c.B)) << c.sustancia;
  }
}

TEST_F(DensidadGasTest, MaxIteracionesCeroFallaConTodoMetodo) {
  config.MaxIteraciones = 0;
  for (int16_t m = 0; m < NumeroEcuaciones(); ++m) {
    avisos.avisos.clear();
    const auto r = Metano(m);
    EXPECT_FALSE(r.Exito) << m;
    EXPECT_EQ(r.Densidad, 0) << m;
    EXPECT_EQ(UnicoAviso(), "Error en el procedimiento de cálculo.\rImposible lograr convergencia")
        << m;
  }
}

TEST_F(DensidadGasTest, IdealUnaPasadaConCualquierAjuste) {
  // A zero tolerance still converges: the change after the one pass is exactly 0, and the
  // test is inclusive.
  config.ToleranciaMaxima = 0;
  config.MaxIteraciones = 1;
  for (int16_t tipo : {0, 1, 2, 7}) {
    for (int16_t pasos : {0, 1, 2, 10}) {
      config.TipoDiferencia = tipo;
      config.NumeroPasos = pasos;
      const auto r = Metano(kEcuacionIdeal);
      ASSERT_TRUE(r.Exito) << tipo << " " << pasos;
      EXPECT_NEAR(r.Densidad, 50 * kMMetano / (0.08314 * 300), 1e-9);
    }
  }
  EXPECT_TRUE(avisos.avisos.empty());
}

TEST_F(DensidadGasTest, LosTresEsquemasDeDerivadaDanLaMismaRaiz) {
  config.ToleranciaMaxima = 1e-10;
  std::vector<double> densidades;
  for (int16_t tipo : {kProgresivas, kRegresivas, kCentradas}) {
    config.TipoDiferencia = tipo;
    const auto r = Metano(kEcuacionPengRobinson);
    ASSERT_TRUE(r.Exito) << tipo;
    densidades.push_back(r.Densidad);
  }
  EXPECT_NEAR(densidades[0], densidades[2], 1e-8);
  EXPECT_NEAR(densidades[1], densidades[2], 1e-8);
}

// Settings that form no derivative, or step to a zero volume, fail with the notice rather than
// dividing by zero; those that step to a zero volume (backward or central differences with one
// or two steps) name themselves as its cause, with what to choose instead. Forward differences
// with one or two steps take their points above the volume and converge.
TEST_F(DensidadGasTest, AjustesSinDerivadaFallanConAviso) {
  struct Caso {
    int16_t tipo, pasos;
    const char* causa;  // nullptr: no cause named; "": no failure
  };
  const Caso casos[] = {
      {7, 10, nullptr},
      {kCentradas, 0, nullptr},
      {kCentradas, 2,
       "Con \"Número de Pasos\" 2 y diferencias \"Centradas\", la derivada numérica toma puntos en "
       "cero o por debajo (x − 2h ≤ 0): elija 3 pasos o más, o diferencias \"Progresivas\""},
      {kRegresivas, 1,
       "Con \"Número de Pasos\" 1 y diferencias \"Regresivas\", la derivada numérica toma puntos "
       "en cero o por debajo (x − 2h ≤ 0): elija 3 pasos o más, o diferencias \"Progresivas\""},
      {kProgresivas, 1, ""},
      {kProgresivas, 2, ""}};
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.tipo << " " << c.pasos);
    avisos.avisos.clear();
    config.TipoDiferencia = c.tipo;
    config.NumeroPasos = c.pasos;
    const auto r = Metano(kEcuacionPengRobinson);
    if (c.causa && !*c.causa) {
      EXPECT_TRUE(r.Exito);
      EXPECT_TRUE(avisos.avisos.empty());
      continue;
    }
    EXPECT_FALSE(r.Exito);
    EXPECT_EQ(r.Densidad, 0);
    EXPECT_EQ(UnicoAviso(), std::string("Error en el procedimiento de cálculo.\rImposible lograr "
                                        "convergencia") +
                                (c.causa ? std::string("\r") + c.causa : std::string()));
  }
}

TEST_F(DensidadGasTest, JoffeBarnerAdlerConFactorAcentricoNegativo) {
  // Hydrogen (ω = −0.216): a quantum gas.
  const auto r = CalcularDensidadGasPuro(300, 50, 33.19, 13.13, -0.216, 2.016,
                                         kEcuacionJoffeBarnerAdler, config, avisos);
  EXPECT_FALSE(r.Exito);
  EXPECT_EQ(r.Densidad, 0);
  EXPECT_EQ(UnicoAviso(),
            "Error en el procedimiento de cálculo.\rLa ecuación de estado de Joffe-Barner-Adler\r"
            "no es aplicable para sustancias con efectos cuánticos");
  // The other equations accept a negative ω.
  avisos.avisos.clear();
  EXPECT_TRUE(CalcularDensidadGasPuro(300, 50, 33.19, 13.13, -0.216, 2.016, kEcuacionPengRobinson,
                                      config, avisos)
                  .Exito);
}

TEST_F(DensidadGasTest, MetodoFueraDeLaFilaDaCeroSinAviso) {
  for (int16_t m : {-1, 6, 100}) {
    const auto r = Metano(m);
    EXPECT_FALSE(r.Exito);
    EXPECT_EQ(r.Densidad, 0);
  }
  EXPECT_TRUE(avisos.avisos.empty());
}

// Missing data arrive as 0: each gives the failure value with one notice, never NaN or inf.
TEST_F(DensidadGasTest, DatosAusentesDanFalloConAviso) {
  struct Caso {
    double T, P, Tc, Pc, M;
    int16_t metodo;
  };
  const Caso casos[] = {
      {0, 50, kTcMetano, kPcMetano, kMMetano, kEcuacionPengRobinson},
      {300, 0, kTcMetano, kPcMetano, kMMetano, kEcuacionPengRobinson},
      {300, 50, kTcMetano, kPcMetano, 0, kEcuacionIdeal},
      {300, 50, 0, kPcMetano, kMMetano, kEcuacionVanDerWaals},
      {300, 50, kTcMetano, 0, kMMetano, kEcuacionRedlichKwongSoave},
      {300, 50, 0, 0, kMMetano, kEcuacionJoffeBarnerAdler},
      {300, NAN, kTcMetano, kPcMetano, kMMetano, kEcuacionRedlichKwong},
  };
  for (const auto& c : casos) {
    avisos.avisos.clear();
    const auto r =
        CalcularDensidadGasPuro(c.T, c.P, c.Tc, c.Pc, kWMetano, c.M, c.metodo, config, avisos);
    EXPECT_FALSE(r.Exito) << c.T << " " << c.P << " " << c.Tc << " " << c.Pc << " " << c.M;
    EXPECT_EQ(r.Densidad, 0);
    EXPECT_EQ(UnicoAviso(),
              "Error en el procedimiento de cálculo.\rParámetros insuficientes o desconocidos");
  }
}

// Across gas, supercritical and liquid-like states every call ends with a physical root
// (positive density, volume above the co-volume) or the failure value and one notice.
TEST_F(DensidadGasTest, BarridoDeEstadosTerminaEnRaizFisicaOFallo) {
  for (int16_t m = 0; m < NumeroEcuaciones(); ++m) {
    for (double T : {150.0, 190.6, 250.0, 400.0, 1000.0}) {
      for (double P : {0.01, 1.0, 46.0, 200.0, 1000.0}) {
        avisos.avisos.clear();
        const auto r = Metano(m, T, P);
        ASSERT_TRUE(std::isfinite(r.Densidad) && std::isfinite(r.Z));
        if (r.Exito) {
          const double b =
              *CovolumenEcuacionEstado(m, 0.08314 / kMMetano, kTcMetano, kPcMetano, kWMetano);
          EXPECT_GT(1 / r.Densidad, b) << m << " " << T << " " << P;
          EXPECT_GT(r.Z, 0);
          EXPECT_TRUE(avisos.avisos.empty());
        } else {
          EXPECT_EQ(r.Densidad, 0);
          EXPECT_EQ(avisos.avisos.size(), 1u) << m << " " << T << " " << P;
        }
      }
    }
  }
}

// Near the critical point, where the pressure hardly changes with the volume, the volume
// iteration's steps cycle without meeting the stop test: water with Peng-Robinson at 614.7 K
// and 211.8 bar, and air at 130 K and 37 bar, with the database's constants as a stream
// estimate takes them (water Tc 647.096 K, Vc 0.05595 m³/kmol, Zc 0.2294, ω 0.3443, M 18.0153;
// air 132.45 K, 0.09147 m³/kmol, 0.313, 0, 28.96). With the largest limit the iteration ran on to
// it (0.6 and 0.5 s for 10⁶ updates, some twenty minutes at 2147483647). It breaks off within
// the watch's bound now, whatever the tolerance, and hands over to the bracketed root: the same
// root, to the last bit, as the default limit gives, and a root of the equation.
TEST_F(DensidadGasTest, CercaDelPuntoCriticoTerminaConElMayorLimite) {
  struct Caso {
    const char* nombre;
    double T, P, Tc, Vc, Zc, w, M;
  };
  const Caso casos[] = {{"agua", 614.7, 211.8, 647.096, 0.05595, 0.2294, 0.3443, 18.0153},
                        {"aire", 130, 37, 132.45, 0.09147, 0.313, 0, 28.96}};
  for (const auto& c : casos) {
    for (double tolerancia : {1e-3, 1e-12}) {
      SCOPED_TRACE(::testing::Message() << c.nombre << ", tolerance " << tolerancia);
      auto densidad = [&](int32_t limite) {
        config.ToleranciaMaxima = tolerancia;
        config.MaxIteraciones = limite;
        const std::vector<double> y{1}, Tc{c.Tc}, Vc{c.Vc}, Zc{c.Zc}, w{c.w}, M{c.M};
        return CalcularDensidadGasMezcla(c.T, c.P, Tc, Tc, Vc, Zc, w, M, y, kEcuacionPengRobinson,
                                         config, avisos);
      };
      const auto porDefecto = densidad(1000);
      const auto r = densidad(std::numeric_limits<int32_t>::max());
      ASSERT_TRUE(r.Exito && porDefecto.Exito);
      EXPECT_TRUE(avisos.avisos.empty());
      EXPECT_LE(r.Actualizaciones, VigiaIteracion::kActualizacionesMaximas);
      EXPECT_EQ(r.Densidad, porDefecto.Densidad);
      const double Pc = 0.08314 * c.Zc * c.Tc / c.Vc;
      EXPECT_LT(DistanciaARaiz(r.Densidad,
                               DensidadesRaiz(kEcuacionPengRobinson, c.T, c.P, c.Tc, Pc, c.w, c.M)),
                1e-9);
    }
  }
}

// The volume iteration goes on from a step that lands on a negative volume or below the
// co-volume, as Newton's iteration does, and often comes back near a root above the co-volume.
// Example (van der Waals): T 357.18 K, P 7.525 bar, Tc 748.26 K, Pc 31.516 bar, ω 0.282,
// M 151.29: the iteration stops after 116 updates at 511.20 kg/m³ (v 0.2960 m³/kmol, b 0.2467),
// 0.18 % from the root 510.26 kg/m³, where the equation gives 7.8 bar. The other rows are
// states of each equation whose iteration passes through a negative volume, with the density
// where the iteration, default settings, stops (computed independently in double precision).
// Reported is the root near that stop: an independent root to 1e-9, and within ten times the
// iteration's tolerance (1 %) of where it stopped.
TEST_F(DensidadGasTest, LaIteracionSigueTrasUnPasoAVolumenNegativo) {
  struct Caso {
    int16_t metodo;
    double T, P, Tc, Pc, w, M, densidad;
  };
  const Caso casos[] = {
      {kEcuacionVanDerWaals, 357.18, 7.525, 748.26, 31.516, 0.282, 151.29, 511.19710733577506},
      {kEcuacionVanDerWaals, 246.9, 83.73, 286.1, 29.01, 0.589, 175.8, 1201.084998223407},
      {kEcuacionVanDerWaals, 484.2, 137.0, 610.0, 55.54, 0.573, 32.61, 206.61357669643692},
      {kEcuacionRedlichKwong, 486.5, 97.94, 501.9, 40.11, 0.56, 27.45, 168.28717950984694},
      {kEcuacionRedlichKwong, 286.3, 169.2, 378.4, 59.59, 0.465, 91.53, 1444.199117798804},
      {kEcuacionRedlichKwongSoave, 361.1, 144.2, 376.1, 56.86, 0.443, 167.4, 2027.5591998769269},
      {kEcuacionRedlichKwongSoave, 672.7, 183.3, 762.5, 67.46, 0.116, 131.4, 1032.9289648358592},
      {kEcuacionPengRobinson, 213.9, 22.03, 223.3, 17.39, 0.571, 190.5, 1201.3315788259465},
      {kEcuacionPengRobinson, 525.2, 78.21, 543.5, 66.82, 0.339, 137.1, 1269.1741501086044},
      // Here the iteration stopped at 1590.56 kg/m³, no root: the only root is reported.
      {kEcuacionJoffeBarnerAdler, 148.1, 102.0, 153.0, 34.99, 0.247, 42.19, 900.79},
  };
  for (const auto& c : casos) {
    avisos.avisos.clear();
    const auto r =
        CalcularDensidadGasPuro(c.T, c.P, c.Tc, c.Pc, c.w, c.M, c.metodo, config, avisos);
    ASSERT_TRUE(r.Exito) << c.metodo << " " << c.T << " " << c.P;
    const auto raices = DensidadesRaiz(c.metodo, c.T, c.P, c.Tc, c.Pc, c.w, c.M);
    EXPECT_LT(DistanciaARaiz(r.Densidad, raices), 1e-9) << c.metodo << " " << c.T;
    EXPECT_NEAR(r.Densidad, c.densidad, 1e-2 * c.densidad) << c.metodo << " " << c.T;
    const double zRho = c.P * c.M / (0.08314 * c.T);
    EXPECT_NEAR(r.Z * r.Densidad, zRho, 1e-9 * zRho);
    EXPECT_TRUE(avisos.avisos.empty());
  }
  // The example's root: 510.26 kg/m³, v 0.2965 m³/kmol.
  const auto r = CalcularDensidadGasPuro(357.18, 7.525, 748.26, 31.516, 0.282, 151.29,
                                         kEcuacionVanDerWaals, config, avisos);
  EXPECT_NEAR(r.Densidad, 510.26, 0.005);
}

// Just below the critical point the equations have three close roots, and the iteration can
// settle on the middle one, where the pressure rises with volume: no state of any phase. The
// vapour root above it is reported instead. Rows (database data: propane, n-butane, hydrogen
// sulphide): the iteration's middle root was 163.03, 170.76 and 260.2 kg/m³. Checked against
// the closed-form cubic's smallest density (largest volume) to 1e-9: both are machine-precision
// roots.
TEST_F(DensidadGasTest, CercaDelPuntoCriticoNoQuedaEnLaRaizInestable) {
  struct Caso {
    int16_t metodo, tipo;
    double T, P, Tc, Pc, w, M;
  };
  const Caso casos[] = {
      {kEcuacionPengRobinson, kRegresivas, 366.1317, 39.68852667, 369.83, 41.9245, 0.1521, 44.0956},
      {kEcuacionPengRobinson, kRegresivas, 421.5773333, 35.71529867, 425.12, 37.4636, 0.201,
       58.1222},
      {kEcuacionRedlichKwongSoave, kProgresivas, 371.2345, 86.454484, 373.1, 88.8231, 0.1005,
       34.0809},
  };
  for (const auto& c : casos) {
    avisos.avisos.clear();
    AjustesIteracion ajustes;
    ajustes.TipoDiferencia = c.tipo;
    const auto r =
        CalcularDensidadGasPuro(c.T, c.P, c.Tc, c.Pc, c.w, c.M, c.metodo, ajustes, avisos);
    ASSERT_TRUE(r.Exito) << c.metodo << " " << c.T;
    const auto raices = DensidadesRaiz(c.metodo, c.T, c.P, c.Tc, c.Pc, c.w, c.M);
    ASSERT_EQ(raices.size(), 3u) << c.metodo << " " << c.T;
    const double vapor = *std::min_element(raices.begin(), raices.end());
    EXPECT_NEAR(r.Densidad, vapor, 1e-9 * vapor) << c.metodo << " " << c.T;
    EXPECT_TRUE(avisos.avisos.empty());
  }
}

// Example (Redlich-Kwong): T 366.01 K, P 24.461 bar, Tc 363.33 K, Pc 11.407 bar, ω 0.459,
// M 263.72. The iteration's steps shrink near the co-volume (b = 0.2294 m³/kmol) far from any
// root, where the equation gives 302 bar at 920 kg/m³. The equation's only root is 572.69 kg/m³
// (Z 0.37017); the closed-form cubic gives it independently. Tolerance 1e-9: both are roots
// solved to machine precision.
TEST_F(DensidadGasTest, RedlichKwongCercaDelCovolumenDaLaRaiz) {
  const auto r = CalcularDensidadGasPuro(366.01, 24.461, 363.33, 11.407, 0.459, 263.72,
                                         kEcuacionRedlichKwong, config, avisos);
  ASSERT_TRUE(r.Exito);
  const auto raices =
      DensidadesRaiz(kEcuacionRedlichKwong, 366.01, 24.461, 363.33, 11.407, 0.459, 263.72);
  ASSERT_EQ(raices.size(), 1u);
  EXPECT_NEAR(r.Densidad, raices[0], 1e-9 * raices[0]);
  EXPECT_NEAR(r.Densidad, 572.69, 0.005);
  EXPECT_NEAR(r.Z, 0.37017, 0.000005);
  EXPECT_TRUE(avisos.avisos.empty());
}

// States near the pole and in liquid-like regions, 20 per equation: n-butane (Tc 425.1 K,
// Pc 37.96 bar, ω 0.200, M 58.123) at Tr 0.55 to 0.99 and P from 1.5 to 100 times Pc, where a
// gas stream typed at these conditions would condense. Every state ends at an independent root
// (closed-form cubic, or scan and bisection for Joffe-Barner-Adler; see DensidadesRaiz) to 1e-6
// relative, with no notice; where the equation has no root above the co-volume (only
// Joffe-Barner-Adler can) the call fails with the notice instead.
TEST_F(DensidadGasTest, EstadosCercaDelPoloTerminanEnUnaRaiz) {
  for (int16_t m = kEcuacionVanDerWaals; m < NumeroEcuaciones(); ++m) {
    for (double Tr : {0.55, 0.7, 0.85, 0.95, 0.99}) {
      for (double Pr : {1.5, 5.0, 20.0, 100.0}) {
        const double T = Tr * 425.1, P = Pr * 37.96;
        SCOPED_TRACE(testing::Message() << "entry " << m << ", " << T << " K, " << P << " bar");
        avisos.avisos.clear();
        const auto r =
            CalcularDensidadGasPuro(T, P, 425.1, 37.96, 0.200, 58.123, m, config, avisos);
        const auto raices = DensidadesRaiz(m, T, P, 425.1, 37.96, 0.200, 58.123);
        if (raices.empty()) {
          EXPECT_FALSE(r.Exito);
          EXPECT_EQ(UnicoAviso(),
                    "Error en el procedimiento de cálculo.\rImposible lograr convergencia");
          continue;
        }
        ASSERT_TRUE(r.Exito);
        EXPECT_LT(DistanciaARaiz(r.Densidad, raices), 1e-6);
        EXPECT_TRUE(avisos.avisos.empty());
      }
    }
  }
}

// Joffe-Barner-Adler at T 446.75 K, P 15.611 bar (Tc 616.07 K, Pc 39.586 bar, ω 0.4228,
// M 51.508) and at 569.9 K, 123.8 bar (765.1 K, 48.92 bar, 0.212, 60.89): its pressure stays
// below P at every volume above the co-volume (it falls to −∞ at the pole; in the second state
// it never exceeds 11 bar), so there is no density. The scan of DensidadesRaiz finds no root
// either. The iteration used to stop in the second state at 608.96 kg/m³ and report it.
TEST_F(DensidadGasTest, SinRaizSobreElCovolumenFallaConAviso) {
  struct Caso {
    double T, P, Tc, Pc, w, M;
  };
  const Caso casos[] = {{446.75, 15.611, 616.07, 39.586, 0.4228, 51.508},
                        {569.9, 123.8, 765.1, 48.92, 0.212, 60.89}};
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.T << " K, " << c.P << " bar");
    avisos.avisos.clear();
    ASSERT_TRUE(DensidadesRaiz(kEcuacionJoffeBarnerAdler, c.T, c.P, c.Tc, c.Pc, c.w, c.M).empty());
    const auto r = CalcularDensidadGasPuro(c.T, c.P, c.Tc, c.Pc, c.w, c.M,
                                           kEcuacionJoffeBarnerAdler, config, avisos);
    EXPECT_FALSE(r.Exito);
    EXPECT_EQ(r.Densidad, 0);
    EXPECT_EQ(UnicoAviso(), "Error en el procedimiento de cálculo.\rImposible lograr convergencia");
  }
}

// Mixtures: components of methane and ethane as the driver hands them over.
class DensidadMezclaTest : public DensidadGasTest {
 protected:
  ResultadoDensidadGas Mezcla(const std::vector<double>& y, int16_t metodo) {
    return CalcularDensidadGasMezcla(300, 50, tc, pc, vc, zc, w, m, y, metodo, config, avisos);
  }
  std::vector<double> tc{190.6, 305.3}, pc{46.0, 48.7}, vc{0.0986, 0.1455}, zc{0.286, 0.279},
      w{0.011, 0.099}, m{16.043, 30.070};
};

TEST_F(DensidadMezclaTest, UnComponenteEsElGasPuroConPresionPseudocritica) {
  const double pcm = 0.08314 * zc[0] * tc[0] / vc[0];
  for (int16_t metodo = 0; metodo < NumeroEcuaciones(); ++metodo) {
    const auto mezcla = Mezcla({1, 0}, metodo);
    const auto puro =
        CalcularDensidadGasPuro(300, 50, tc[0], pcm, w[0], m[0], metodo, config, avisos);
    ASSERT_TRUE(mezcla.Exito && puro.Exito) << metodo;
    EXPECT_DOUBLE_EQ(mezcla.Densidad, puro.Densidad) << metodo;
    EXPECT_DOUBLE_EQ(mezcla.Z, puro.Z) << metodo;
  }
}

// A mixture is solved as its pseudo-pure gas, so its density is a root of the equation with the
// pseudo-critical constants: methane/ethane 0.3/0.7 at 200 K and 150 bar, liquid-like
// (Tr 0.77, Pr 3.1), for each cubic, checked against the closed-form root.
TEST_F(DensidadMezclaTest, MezclaLiquidaEsRaizDelPseudoPuro) {
  const std::vector<double> y{0.3, 0.7};
  double tcm = 0, vcm = 0, zcm = 0, wm = 0, mm = 0;
  for (int i = 0; i < 2; ++i) {
    tcm += y[i] * tc[i], vcm += y[i] * vc[i], zcm += y[i] * zc[i], wm += y[i] * w[i];
    mm += y[i] * m[i];
  }
  const double pcm = 0.08314 * zcm * tcm / vcm;
  for (int16_t metodo = kEcuacionVanDerWaals; metodo <= kEcuacionPengRobinson; ++metodo) {
    const auto r =
        CalcularDensidadGasMezcla(200, 150, tc, pc, vc, zc, w, m, y, metodo, config, avisos);
    ASSERT_TRUE(r.Exito) << metodo;
    EXPECT_LT(DistanciaARaiz(r.Densidad, DensidadesRaiz(metodo, 200, 150, tcm, pcm, wm, mm)), 1e-6)
        << metodo;
  }
  EXPECT_TRUE(avisos.avisos.empty());
}

TEST_F(DensidadMezclaTest, LaPresionCriticaDeLosComponentesNoSeLee) {
  const auto antes = Mezcla({0.7, 0.3}, kEcuacionPengRobinson);
  pc = {1e9, -5};
  const auto despues = Mezcla({0.7, 0.3}, kEcuacionPengRobinson);
  EXPECT_EQ(antes.Densidad, despues.Densidad);
}

TEST_F(DensidadMezclaTest, FraccionesSinNormalizarSeUsanComoVienen) {
  // y = 0.5 for the only component halves every mixed constant.
  const auto r = Mezcla({0.5, 0}, kEcuacionIdeal);
  ASSERT_TRUE(r.Exito);
  EXPECT_NEAR(r.Densidad, 50 * 0.5 * m[0] / (0.08314 * 300), 1e-9);
}

// A component absent from the stream (y = 0) whose data are missing must not fail the
// mixture nor change it: an absorber's gas that lists a solvent with no critical data.
TEST_F(DensidadMezclaTest, ComponenteAusenteSinDatosNoParticipa) {
  const auto sin = Mezcla({0.7, 0.3}, kEcuacionPengRobinson);
  tc.push_back(0), pc.push_back(0), vc.push_back(0), zc.push_back(0), w.push_back(0),
      m.push_back(0);
  const auto con = Mezcla({0.7, 0.3, 0}, kEcuacionPengRobinson);
  ASSERT_TRUE(sin.Exito && con.Exito);
  EXPECT_EQ(sin.Densidad, con.Densidad);
  EXPECT_TRUE(avisos.avisos.empty());
}

TEST_F(DensidadMezclaTest, ComponentePresenteSinDatosFallaConAviso) {
  vc[1] = 0;  // no critical volume: the pseudo-critical pressure would be silently wrong
  const auto r = Mezcla({0.7, 0.3}, kEcuacionPengRobinson);
  EXPECT_FALSE(r.Exito);
  EXPECT_EQ(r.Densidad, 0);
  EXPECT_EQ(UnicoAviso(),
            "Error en el procedimiento de cálculo.\rParámetros insuficientes o desconocidos");
}

TEST_F(DensidadMezclaTest, GasIdealNoNecesitaDatosCriticos) {
  tc = {0, 0}, vc = {0, 0}, zc = {0, 0};
  const auto r = Mezcla({0.7, 0.3}, kEcuacionIdeal);
  ASSERT_TRUE(r.Exito);
  EXPECT_NEAR(r.Densidad, 50 * (0.7 * m[0] + 0.3 * m[1]) / (0.08314 * 300), 1e-9);
}

TEST_F(DensidadMezclaTest, ComposicionesImposiblesFallanConAviso) {
  const std::vector<std::vector<double>> composiciones = {{0, 0}, {-0.1, 1.1}, {}, {0.5, 0.3, 0.2}};
  for (const auto& y : composiciones) {
    avisos.avisos.clear();
    const auto r = Mezcla(y, kEcuacionPengRobinson);
    EXPECT_FALSE(r.Exito) << y.size();
    EXPECT_EQ(r.Densidad, 0);
    EXPECT_EQ(UnicoAviso(),
              "Error en el procedimiento de cálculo.\rParámetros insuficientes o desconocidos");
  }
}

TEST_F(DensidadMezclaTest, NoConvergenciaPasaAlLlamador) {
  config.MaxIteraciones = 0;
  const auto r = Mezcla({0.7, 0.3}, kEcuacionRedlichKwong);
  EXPECT_FALSE(r.Exito);
  EXPECT_EQ(UnicoAviso(), "Error en el procedimiento de cálculo.\rImposible lograr convergencia");
}

// At extreme states the ideal-gas volume or the density does not fit a double: a pressure
// near the largest double, a temperature of 5e-324 K or of 1e308 K used to give inf or NaN,
// some with success. Each fails with the out-of-range notice and density 0.
TEST_F(DensidadGasTest, EstadosExtremosFallanConAviso) {
  struct Caso {
    double T, P;
    int16_t metodo;
  };
  const Caso casos[] = {{12.2, 1.7976931348623157e308, kEcuacionIdeal},
                        {4.9406564584124654e-324, 0.29, kEcuacionIdeal},
                        {1e308, 0.00365, kEcuacionRedlichKwong}};
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.T << " K " << c.P << " bar, entry " << c.metodo);
    avisos.avisos.clear();
    const ResultadoDensidadGas r = Metano(c.metodo, c.T, c.P);
    EXPECT_FALSE(r.Exito);
    EXPECT_EQ(r.Densidad, 0);
    EXPECT_EQ(avisos.avisos.size(), 1u);
  }
}

}  // namespace
}  // namespace velumbra
