#include <gtest/gtest.h>

#include <cmath>

#include "properties/agua.h"
#include "properties/iapws_if97.h"
#include "properties/viscosidad_agua_1985.h"

namespace velumbra {
namespace {

// Expected values are published (IAPWS-IF97 verification tables, IAPWS 1985 viscosity) unless a
// case says otherwise. The tolerance is absolute: half a unit in the last digit the source
// prints, so a case passes exactly when the result rounds to the printed value.
struct Caso {
  const char* fuente;
  double entrada;
  double esperado;
  double tolerancia;
};

void Comprobar(const Caso& c, double obtenido) {
  EXPECT_NEAR(obtenido, c.esperado, c.tolerancia) << c.fuente << ", entrada " << c.entrada;
}

TEST(PresionSaturacionAgua, ValoresDeVerificacionIf97) {
  // IF97 Table 35, p_s in MPa ×10 = bar.
  const Caso casos[] = {
      {"IF97 Table 35", 300.0, 0.0353658941, 5e-11},
      {"IF97 Table 35", 500.0, 26.3889776, 5e-8},
      {"IF97 Table 35", 600.0, 123.443146, 5e-7},
  };
  for (const auto& c : casos) Comprobar(c, PresionSaturacionAgua(c.entrada));
}

TEST(TemperaturaSaturacionAgua, ValoresDeVerificacionIf97) {
  const Caso casos[] = {
      {"IF97 Table 36", 1.0, 372.755919, 5e-7},
      {"IF97 Table 36", 10.0, 453.035632, 5e-7},
      {"IF97 Table 36", 100.0, 584.149488, 5e-7},
  };
  for (const auto& c : casos) Comprobar(c, TemperaturaSaturacionAgua(c.entrada));
}

TEST(SaturacionAgua, LimitesDelIntervaloYFueraDeEl) {
  EXPECT_GT(PresionSaturacionAgua(273.15), 0.0);
  EXPECT_NEAR(PresionSaturacionAgua(647.096), 220.64, 220.64 * 1e-6);  // the critical point
  EXPECT_EQ(PresionSaturacionAgua(273.14), -1.0);
  EXPECT_EQ(PresionSaturacionAgua(647.1), -1.0);
  EXPECT_EQ(PresionSaturacionAgua(std::nan("")), -1.0);
  EXPECT_GT(TemperaturaSaturacionAgua(0.00611213), 273.14);
  EXPECT_NEAR(TemperaturaSaturacionAgua(220.64), 647.096, 647.096 * 1e-6);
  EXPECT_EQ(TemperaturaSaturacionAgua(0.00611212), -1.0);
  EXPECT_EQ(TemperaturaSaturacionAgua(220.65), -1.0);
  EXPECT_EQ(TemperaturaSaturacionAgua(std::nan("")), -1.0);
}

TEST(SaturacionAgua, LasDosEcuacionesSonInversas) {
  // Eq. 30 and eq. 31 are exact inverses of the same quadratic; a sweep across region 4 finds
  // a wrong coefficient that a single point might miss.
  for (double T = 273.16; T < 647.0; T += 7.3) {
    const double p = PresionSaturacionAgua(T);
    EXPECT_NEAR(TemperaturaSaturacionAgua(p), T, 1e-7) << T;
  }
}

TEST(VolumenEspecificoRegion1, ValoresDeVerificacionIf97) {
  struct CasoTP {
    double T, P, v;
  };
  // IF97 Table 5 (p = 3, 80, 3 MPa).
  const CasoTP casos[] = {
      {300.0, 30.0, 0.00100215168},
      {300.0, 800.0, 0.000971180894},
      {500.0, 30.0, 0.00120241800},
  };
  for (const auto& c : casos)
    EXPECT_NEAR(VolumenEspecificoRegion1(c.T, c.P), c.v, c.v * 5e-9)
        << c.T << " K " << c.P << " bar";
}

TEST(DensidadRegion3, InvierteLosValoresDeVerificacionIf97) {
  struct CasoTP {
    double T, P, rho;
    double tol_rel;
  };
  // IF97 Table 33 gives p at (T, ρ) to nine digits; inverting it, the density carries the
  // pressure's rounding times (p/ρ)/(dp/dρ), largest near the critical point (650 K, 200 kg/m³).
  const CasoTP casos[] = {
      {650.0, 255.837018, 500.0, 1e-7},
      {650.0, 222.930643, 200.0, 1e-6},
      {750.0, 783.095639, 500.0, 1e-7},
  };
  for (const auto& c : casos)
    EXPECT_NEAR(DensidadRegion3(c.T, c.P), c.rho, c.rho * c.tol_rel) << c.T << " K " << c.P;
}

TEST(DensidadRegion3, SinEstadoPosibleDaMenosDos) {
  EXPECT_EQ(DensidadRegion3(0.0, 200.0), -2.0);
  EXPECT_EQ(DensidadRegion3(std::nan(""), 200.0), -2.0);
  EXPECT_EQ(DensidadRegion3(650.0, std::nan("")), -2.0);
}

TEST(DensidadAguaSaturada, ValoresYCambioDeRegion) {
  // "Worked example" values (IF97 saturated liquid, printed to two decimals). Across the region
  // switch at 623.15 K the two equations agree within their published consistency.
  const Caso casos[] = {
      {"worked example", 300.0, 996.51, 0.005},
      {"worked example", 373.15, 958.35, 0.005},
      {"worked example, region 1", 623.15, 574.69, 0.005},
      {"worked example, region 3", 623.16, 574.63, 0.005},
      {"worked example, critical point", 647.096, 322.18, 0.005},
  };
  for (const auto& c : casos) Comprobar(c, DensidadAguaSaturada(c.entrada));
  EXPECT_EQ(DensidadAguaSaturada(273.14), -1.0);
  EXPECT_EQ(DensidadAguaSaturada(647.1), -1.0);
}

TEST(ViscosidadAguaSaturada, Formulacion1985) {
  // IAPWS 1985 values of the liquid near 1 bar, printed to five digits (at 300 K the saturation
  // pressure is 0.035 bar, at 373.15 K 1.014 bar; the viscosity moves by 2e-5 relative).
  const Caso casos[] = {
      {"IAPWS 1985", 300.0, 8.5384e-4, 0.00005e-4},
      {"IAPWS 1985", 373.15, 2.8175e-4, 0.00005e-4},
  };
  for (const auto& c : casos) Comprobar(c, ViscosidadAguaSaturada(c.entrada));
  EXPECT_EQ(ViscosidadAguaSaturada(273.14), -1.0);
  EXPECT_EQ(ViscosidadAguaSaturada(700.0), -1.0);
}

TEST(ViscosidadAdimAgua, TablaDeLaFormulacion1985) {
  // Dilute-gas limit of the 1985 formulation: at T̄ = 1 and ρ̄ → 0 the residual factor
  // exp(ρ̄·S) tends to 1 and μ/μ* = 1 / (1 + 0.978197 + 0.579829 − 0.202354).
  const double mu0_critico = 1.0 / (1.0 + 0.978197 + 0.579829 - 0.202354);
  EXPECT_NEAR(ViscosidadAdimAgua(1.0, 1e-12), mu0_critico, 1e-10);
  EXPECT_EQ(ViscosidadAdimAgua(0.0, 1.0), -1.0);
  EXPECT_EQ(ViscosidadAdimAgua(1.0, -1.0), -1.0);
}

TEST(TensionSuperficialAgua, IapwsR1_76) {
  // IAPWS R1-76 (2014) table: 71.97 mN/m at 25 °C (0.071972 from its equation), 58.91 mN/m at
  // 100 °C; zero at the critical point. Tolerances: half a unit of the printed digit.
  const Caso casos[] = {
      {"IAPWS R1-76", 298.15, 0.071972, 0.5e-6},
      {"IAPWS R1-76 table", 373.15, 0.05891, 0.005e-3},
      {"IAPWS R1-76, critical point", 647.096, 0.0, 1e-15},
  };
  for (const auto& c : casos) Comprobar(c, TensionSuperficialAgua(c.entrada));
  EXPECT_EQ(TensionSuperficialAgua(273.14), -1.0);
  EXPECT_EQ(TensionSuperficialAgua(647.1), -1.0);
  EXPECT_EQ(TensionSuperficialAgua(std::nan("")), -1.0);
}

TEST(DensidadAguaSaturada, BarridoFinitoYMonotono) {
  // Saturated-liquid density falls monotonically with temperature up to the critical point,
  // and so does the viscosity; every value is finite.
  double rho_ant = 1e9, mu_ant = 1e9;
  for (double T = 273.16; T <= 647.0; T += 1.37) {
    const double rho = DensidadAguaSaturada(T);
    const double mu = ViscosidadAguaSaturada(T);
    ASSERT_TRUE(std::isfinite(rho) && std::isfinite(mu)) << T;
    if (T > 278.0) {  // above the density maximum near 4 °C
      EXPECT_LT(rho, rho_ant) << T;
    }
    EXPECT_LT(mu, mu_ant) << T;
    rho_ant = rho;
    mu_ant = mu;
  }
}

}  // namespace
}  // namespace velumbra
