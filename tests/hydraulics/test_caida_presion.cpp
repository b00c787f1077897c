#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "contexto_prueba.h"
#include "entradas_hidraulicas.h"
#include "hydraulics/caida_inundacion.h"
#include "hydraulics/caida_presion_billet.h"
#include "hydraulics/caida_presion_eckert.h"
#include "hydraulics/caida_presion_kister_gill.h"
#include "hydraulics/caida_presion_robbins.h"
#include "hydraulics/calcular_caida_presion.h"
#include "hydraulics/fila_caida_presion.h"
#include "hydraulics/punto_prueba.h"
#include "hydraulics/stichlmair.h"
#include "model/avisos_correlacion.h"
#include "model/unidades.h"

namespace velumbra {
namespace {

using prueba::ContextoPrueba;
using prueba::EmpaqueEjemplo;

// A notice of the pressure-drop entry indice as the dispatcher lists or shows it, and that of
// a missing packing value.
std::string Aviso(int indice, std::string_view aviso) {
  return prueba::AvisoDe(kResultadoCaidaPresion, NombresCaidaPresion()[indice], aviso);
}
std::string Falta(int indice, std::string_view aviso) {
  return prueba::FaltaDe(kResultadoCaidaPresion, NombresCaidaPresion()[indice], aviso);
}

constexpr double kBarMPorPulgadaPie = 0.0024884 / 0.3048;

struct CasoValor {
  const char* fuente;
  std::function<double(ContextoAplicacion&)> calcular;
  double esperado;
  double tolerancia;  // relative
};

// Worked examples, air and water. Tolerances: half a unit in the last printed digit.
TEST(CaidaPresion, ValoresDeEjemplo) {
  const CasoValor casos[] = {
      {"Prahl, Fp 100, u_G 1, u_L 0.005",
       [](auto&) { return CaidaPresionPrahl(0.005, 1.0, 1000, 1.2, 1000, 0.001, 100); }, 0.003880,
       1.3e-4},
      {"Prahl, same case, 0.4752 inches of water per foot",
       [](auto&) {
         return CaidaPresionPrahl(0.005, 1.0, 1000, 1.2, 1000, 0.001, 100) / kBarMPorPulgadaPie;
       },
       0.4752, 1.1e-4},
      // Read between the chart's curves of 0.25 and 0.5 in H2O/ft: 0.462177 in H2O/ft,
      // 0.00377323 bar/m (worked in a separate script from the published coefficients; the
      // fit's own root, 0.461, lies 0.2 % lower). Tolerance: the sixth digit worked.
      {"Eckert, same case (0.0037732 bar/m)",
       [](auto& c) {
         return CaidaPresionEckert(EntornoDe(c), 0.005, 1.0, 1000, 1.2, 1000, 0.001, 100);
       },
       0.0037732, 1e-5},
      {"Robbins, G 1.2, L 5, Fp 100, P 1 bar",
       [](auto&) { return CaidaPresionRobbins(100, 1.2, 5, 1.2, 1000, 0.001, 1.0, 1.0); }, 0.004116,
       1.3e-4},
      // Worked from the published form: rho_G' 0.0749136 lb/ft3, 10^(0.3 rho_G') 1.053111,
      // G_f 2084.94, L_f 8239.86, A 0.536903, p 0.567321 inches of water per foot.
      // Tolerance: half a unit in the fifth digit worked.
      {"Robbins, same case at P 1.5 bar, 0.56732 inches of water per foot",
       [](auto&) {
         return CaidaPresionRobbins(100, 1.2, 5, 1.2, 1000, 0.001, 1.5, 1.0) / kBarMPorPulgadaPie;
       },
       0.56732, 1e-5},
      // The example of the Python library fluids (packed_tower.Robbins, L 12.2, G 2.03
      // kg/(s·m²), ρG 1.1853, Fpd 24 1/ft): 619.662 Pa over 2 m. Its factors against ours
      // (737.338 against 737.326 lb/(h·ft²) per kg/(s·m²), √0.075 against 986/3600, 817.221
      // against 816.404 Pa/m per inch of water per foot) account for the 8.3e-4, hence 1e-3.
      {"Robbins, the fluids example, 619.662 Pa over 2 m",
       [](auto&) { return CaidaPresionRobbins(24, 2.03, 12.2, 1.1853, 1000, 0.001, 1, 1); },
       619.662e-5 / 2, 1e-3},
      {"Strigle, Fp 100, u_G 1, u_L 0.005",
       [](auto&) { return CaidaPresionStrigle(0.005, 1.0, 1000, 1.2, 1000, 0.001, 100); },
       0.0038987, 1.3e-5},
      // With the wetting factor exp(13300/a^1.5 Fr_L^0.5) = 1.1120 of the published form
      // (0.000545 with exp(Re_L/200) = 1.1331).
      {"Billet-Schultes, C_h 0, C_P 0.3, D 1 m",
       [](auto& c) {
         return CaidaPresionBilletSchultes(EntornoDe(c), 1.0, 0.005, 1.2, 1000, 1.8e-5, 0.001, 200,
                                           0.95, 1.0, 0.0, 0.3);
       },
       0.00053494, 1e-5},
      // With the published liquid-load factor 1/(1 − C5 Fr_L^0.5)^5 (Bravo, Rocha, Fair
      // 1986): Fr_L 1.4171e-4, u_Ge 2.23297, Re_G 2679.56, ξ 0.205595 → 70.413 Pa/m.
      {"Bravo-Rocha-Fair, u_G 1.5, S 0.018, θ 45°, C5 0.5",
       [](auto&) {
         return CaidaPresionBravo(1.5, 0.005, 1.8e-5, 1.2, 0.018, 0.95, 0.7853981635, 0.5);
       },
       7.0413e-4, 7.1e-6},
  };
  for (const auto& caso : casos) {
    ContextoPrueba p;
    const double v = caso.calcular(p.contexto);
    EXPECT_NEAR(v, caso.esperado, caso.tolerancia * caso.esperado) << caso.fuente;
    EXPECT_TRUE(p.SinAvisos()) << caso.fuente;
  }
}

TEST(CaidaPresion, ResiduoEckertDelEjemplo) {
  const double a = 0.005 * std::sqrt(1000 / 1.2);
  const double b = (1 / 32.2) * (1.2 / 1000) * (1000.0 / 1000) * 100;
  // Worked example: −0.159 at 0.3 and +0.029 at 0.5 inches of water per foot.
  EXPECT_NEAR(FuncionEckert(kCoeficientesEckert, a, b, 0.3, 1.0), -0.159, 0.0005);
  EXPECT_NEAR(FuncionEckert(kCoeficientesEckert, a, b, 0.5, 1.0), 0.029, 0.0005);
}

// Eckert's chart is read without iteration: the solver settings do not enter, and without
// liquid (no flow parameter to read at) it fails with its notice in the list, no box.
TEST(CaidaPresion, EckertNoIteraYSinLiquidoFalla) {
  ContextoPrueba p;
  p.contexto.configuracion.MaxIteraciones = 1;
  EXPECT_NEAR(CaidaPresionEckert(EntornoDe(p.contexto), 0.005, 1.0, 1000, 1.2, 1000, 0.001, 100),
              0.0037732, 1e-5 * 0.0037732);
  ContextoPrueba q;
  EXPECT_EQ(CaidaPresionEckert(EntornoDe(q.contexto), 0.0, 1.0, 1000, 1.2, 1000, 0.001, 100), -1.0);
  EXPECT_EQ(q.Mensajes(), std::vector<std::string>{kErrorProcedimiento});
  EXPECT_TRUE(q.Cajas().empty());
}

// Where the fitted family folds (from X ≈ 0.52) its roots jumped: ceramic Raschig rings 25 mm
// (Fp 179), air and water, 0.0441 kg/s of gas on a 0.5 m column, from 0.515 to 1.521 in H2O/ft
// as the water went from 4.966 to 4.976 kg/s (X 3.88); plastic Pall rings 25 mm (Fp 55), a
// hydrocarbon at 2 bar (ρL 600, ρG 6.2, μL 0.2 mPa·s), 0.213 kg/s of gas, from 0.624 to 1.341
// at 4.11 kg/s of liquid (X 1.96). Read between the chart's curves, both points lie between
// those of 0.5 and 1.0 in H2O/ft: 0.558539 and 0.819408 (worked in a separate script from the
// published coefficients; tolerance 1e-5, the digits worked), on the chart. Stepped by 0.2 %
// of either load, 50 steps each way, the pressure drop rises at every step and by less than
// 2 % (no step of the sweep's 5 %).
TEST(CaidaPresion, EckertContinuoDondeElAjusteSePliega) {
  const double A = 3.141592654 / 4 * 0.25;
  struct Caso {
    const char* nombre;
    double WL, WG, Fp, rhoL, rhoG, muL, esperado;  // esperado in H2O/ft
  };
  const Caso casos[] = {
      {"Raschig 25 cerámica, aire-agua", 4.966, 0.0441, 179, 997.05, 1.1839, 8.9e-4, 0.558539},
      {"Pall 25 plástico, hidrocarburo", 4.11, 0.213, 55, 600, 6.2, 2.0e-4, 0.819408},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto caida = [&](double WL, double WG, std::vector<std::string>* avisos = nullptr) {
      ContextoPrueba p;
      const double dp = CaidaPresionEckert(EntornoDe(p.contexto), WL / (c.rhoL * A),
                                           WG / (c.rhoG * A), c.rhoL, c.rhoG, 997.05, c.muL, c.Fp);
      if (avisos) *avisos = p.Mensajes();
      return dp / kBarMPorPulgadaPie;
    };
    std::vector<std::string> avisos;
    EXPECT_NEAR(caida(c.WL, c.WG, &avisos), c.esperado, 1e-5 * c.esperado);
    EXPECT_TRUE(avisos.empty());
    for (int gas = 0; gas < 2; ++gas) {
      double anterior = 0;
      for (int i = -50; i <= 50; ++i) {
        const double f = std::pow(1.002, i);
        const double dp = gas ? caida(c.WL, c.WG * f) : caida(c.WL * f, c.WG);
        if (i > -50) {
          EXPECT_GT(dp, anterior) << (gas ? "gas" : "líquido") << " paso " << i;
          EXPECT_LT(dp, 1.02 * anterior) << (gas ? "gas" : "líquido") << " paso " << i;
        }
        anterior = dp;
      }
    }
  }
}

// Without liquid the chart fits still give the dry bed's drop: Prahl's and Strigle's fits of
// the generalized pressure-drop chart and Robbins' correlation (an independent fit of measured
// dry and irrigated drops) agree for air at 1.2 kg/m³, Fp 100 1/ft, u_G 0.5 and 1 m/s (they
// give 0.062, 0.067, 0.073 and 0.274, 0.258, 0.290 inches of water per foot). Tolerance 20 %
// of their mean: the spread of three independent fits; a wrong unit or constant (3.28 ft/m,
// 62.4 lb/ft³, 32.2 ft/s²) moves one by a factor. The dry drop lies below the irrigated one.
TEST(CaidaPresion, SinLiquidoLosAjustesConcuerdan) {
  for (double ug : {0.5, 1.0}) {
    const double prahl = CaidaPresionPrahl(0, ug, 1000, 1.2, 1000, 0.001, 100);
    const double strigle = CaidaPresionStrigle(0, ug, 1000, 1.2, 1000, 0.001, 100);
    const double robbins = CaidaPresionRobbins(100, ug * 1.2, 0, 1.2, 1000, 0.001, 1.0, 1.0);
    const double media = (prahl + strigle + robbins) / 3;
    for (double dp : {prahl, strigle, robbins}) EXPECT_NEAR(dp, media, 0.2 * media) << ug;
    EXPECT_LT(prahl, CaidaPresionPrahl(0.005, ug, 1000, 1.2, 1000, 0.001, 100));
    EXPECT_LT(strigle, CaidaPresionStrigle(0.005, ug, 1000, 1.2, 1000, 0.001, 100));
  }
  // Past the chart Prahl's rational fit turns negative; it is returned as computed.
  EXPECT_LT(CaidaPresionPrahl(0.005, 5.0, 1000, 1.2, 1000, 0.001, 100), 0);
}

// Kister and Gill's curves and Strigle's surface are two fits of one chart, the generalized
// pressure-drop chart with the capacity parameter C_S Fp^0.5 ν^0.05 (ν in centistokes). Where
// the chart has its curves (0.5 to 1 in H2O/ft here) they agree within 15 %, the two fits'
// spread (−10 % to +9 % at these points: air-water on Fp 100 and 56, and a hydrocarbon at 2 bar,
// ρL 600, ρG 6.2, μL 0.2 mPa·s, on Fp 56). With ν taken as μ over the density in lb/ft³ the
// Kister-Gill drops lay 37 to 56 % below Strigle's.
TEST(CaidaPresion, KisterGillYStrigleAjustanElMismoGrafico) {
  struct Punto {
    double uL, uG, rhoL, rhoG, muL, Fp;
  };
  const Punto puntos[] = {{0.005, 1.0, 1000, 1.2, 0.001, 100},
                          {0.0102, 1.5, 997, 1.184, 0.00089, 56},
                          {0.01, 0.5, 600, 6.2, 0.0002, 56},
                          {0.02, 0.4, 600, 6.2, 0.0002, 56}};
  for (const auto& c : puntos) {
    ContextoPrueba p;
    const double kg =
        CaidaPresionKisterGill(EntornoDe(p.contexto), c.uL, c.uG, c.rhoL, c.rhoG, 998, c.muL, c.Fp);
    const double strigle = CaidaPresionStrigle(c.uL, c.uG, c.rhoL, c.rhoG, 998, c.muL, c.Fp);
    EXPECT_NEAR(kg, strigle, 0.15 * strigle) << c.uG << " " << c.rhoL;
    EXPECT_TRUE(p.SinAvisos());
  }
}

// Past the flow parameters its curves span (3): air and water, Fp 56, u_G 0.03 and u_L 0.004
// m/s (X 3.85), where neither the Newton nor the bracketed search finds the pressure drop, the
// failure notice says that the flow parameter lies past the chart. Within them, far past
// flooding (u_G 2.5, u_L 0.042 m/s: X 0.49), it fails too, and gives no cause: none is known.
TEST(CaidaPresion, KisterGillFallaPasadoElGraficoYDiceLaCausa) {
  ContextoPrueba p;
  EXPECT_EQ(CaidaPresionKisterGill(EntornoDe(p.contexto), 0.004, 0.03, 1000, 1.2, 1000, 0.001, 56),
            -1.0);
  EXPECT_EQ(p.Mensajes(), std::vector<std::string>{AvisoNoConvergencia(kCausaParametroFlujo)});
  EXPECT_TRUE(p.Cajas().empty());
  ContextoPrueba q;
  EXPECT_EQ(CaidaPresionKisterGill(EntornoDe(q.contexto), 0.042, 2.5, 1000, 1.2, 1000, 0.001, 56),
            -1.0);
  EXPECT_EQ(q.Mensajes(), std::vector<std::string>{kAvisoNoConvergencia});
}

// At a fixed gas load the pressure drop rises with the liquid load. Below about 0.4 in H2O/ft
// at low flow parameters the fitted Kister-Gill curves rise with the flow parameter, unlike
// the chart's, and the pressure drop found fell as the liquid grew (25 mm metal Pall rings,
// Fp 56, air-water on a 0.5 m column at 0.43 m/s: 0.00097 bar/m at 0.05 kg/s of liquid, 0.00027
// at 2 kg/s). There the point lies off the region the fit holds: −1 with the off-chart notice,
// as at 8 kg/s (X 2.8), where the fit's pressure drop would fall as the gas load grows;
// wherever it gives a value, the value rises with the liquid load.
TEST(CaidaPresion, KisterGillNoBajaConLaCargaDeLiquido) {
  const double A = 3.14159265358979 / 4 * 0.25, uG = 0.43;
  double anterior = 0;
  int valores = 0;
  for (double mL : {0.05, 0.1, 0.2, 0.5, 1.0, 2.0, 4.0, 8.0, 16.0}) {
    ContextoPrueba p;
    const double uL = mL / (997.05 * A);
    const double dp =
        CaidaPresionKisterGill(EntornoDe(p.contexto), uL, uG, 997.05, 1.1839, 997.05, 8.9e-4, 56);
    if (dp == -1) {
      EXPECT_EQ(p.Mensajes(), std::vector<std::string>{kAvisoFueraDelGrafico}) << mL;
      continue;
    }
    ++valores;
    EXPECT_GT(dp, anterior) << mL;
    anterior = dp;
  }
  EXPECT_GE(valores, 3);
  ContextoPrueba p;
  EXPECT_EQ(CaidaPresionKisterGill(EntornoDe(p.contexto), 0.05 / (997.05 * A), uG, 997.05, 1.1839,
                                   997.05, 8.9e-4, 56),
            -1.0);
}

// Robbins (1991) as Kister (1992, eqs. 8.13–8.15) gives it, worked in a separate script
// (986·Fs as eq. 8.14a writes it; the exact 737.338 lb/(h·ft²) per kg/(s·m²) against the
// program's 0.09290304/0.000126 = 737.326: 2e-5 on L_f, hence 1e-4). Air and water, G 1.2,
// L 5 kg/(s·m²): below a dry packing factor of 15 the liquid factor takes (20/Fpd)^0.5
// (eq. 8.15b) at any pressure, and the published form jumps there, from 0.053060 to 0.056655
// inches of water per foot; above the atmosphere the gas factor takes 10^(0.3 ρG')
// (eq. 8.14b), +12.5 % here.
TEST(CaidaPresion, RobbinsFormasPublicadas) {
  auto robbins = [](double fp, double P, double L) {
    return CaidaPresionRobbins(fp, 1.2, L, 1.2, 1000, 0.001, P, kPresionAtmosferica) /
           kBarMPorPulgadaPie;
  };
  struct Caso {
    const char* fuente;
    double fp, P, esperado;  // inches of water per foot
  };
  const Caso casos[] = {
      {"Fpd 15, eq. 8.15a", 15, 1.0, 0.0530597},
      {"Fpd 14.99, eq. 8.15b", 14.99, 1.0, 0.0566554},
      {"Fpd 14.99 at 1.5 bar, eqs. 8.14b and 8.15b", 14.99, 1.5, 0.0628347},
      {"Fpd 100 at 1.5 bar, eq. 8.14b", 100, 1.5, 0.567349},
  };
  for (const auto& c : casos)
    EXPECT_NEAR(robbins(c.fp, c.P, 5), c.esperado, 1e-4 * c.esperado) << c.fuente;
  // At and below the atmosphere nothing depends on the pressure: 1 bar, 0 (no pressure
  // given), 1.01325 bar and 1 atm read in another unit (rounding above it) give one value.
  for (double P : {0.0, 1.0, 1.01325, 101325.0 * 1e-5, 1.01325 * (1 + 1e-12)})
    EXPECT_EQ(robbins(53, P, 5), robbins(53, 0.5, 5)) << P;
  // Above it, dry, the drop takes the square of the correction, (10^(0.3·0.0749136))².
  EXPECT_NEAR(robbins(100, 1.0133, 0) / robbins(100, 1.0, 0), 1.109043, 1e-6);
  // The pressure no longer chooses the liquid factor: no jump at a dry factor of 61 at any
  // pressure (the drop moves by (61.5/61)^(1 or a little more)).
  for (double P : {1.0, 1.5}) {
    const double razon = robbins(61.5, P, 5) / robbins(61, P, 5);
    EXPECT_GT(razon, 61.5 / 61) << P;
    EXPECT_LT(razon, 1.02) << P;
  }
}

// Without liquid the channel model of Bravo, Rocha & Fair and the particle model of
// Stichlmair, Bravo & Fair (1989) are two independent fits of dry-bed drops. For metal
// Mellapak 250Y (corrugation side 17.1 mm as Fair & Bravo (1990) measured it, 45°, ε 0.97,
// a 250 m²/m³, and the Stichlmair constants 5, 3, 0.45 the packing table carries) and air (1.2 kg/m³, 1.8e-5 Pa·s) from
// F 0.55 to 3.3 Pa^½ they give 10.5 against 13.7 and 255 against 286 Pa/m. No published
// worked example of the dry form could be read here; tolerance 30 % of Stichlmair's value,
// the two fits' spread across the range (they differ by 11–23 %); a gas velocity not taken
// along the channel (u/(ε sin θ)), a swapped constant or a lost unit factor moves the drop by
// a factor two or more.
TEST(CaidaPresion, BravoSinLiquidoConcuerdaConStichlmair) {
  const double rhoG = 1.2, muG = 1.8e-5, porosidad = 0.97;
  for (double uG : {0.5, 1.0, 1.5, 2.0, 2.5, 3.0}) {
    const double bravo =
        CaidaPresionBravo(uG, 0, muG, rhoG, 0.0171, porosidad, 0.7853981634, 0.5) * 1e5;
    const auto friccion = CalcularFriccionStichlmair(uG, rhoG, muG, 250, porosidad, 5, 3, 0.45);
    const double stichlmair = CaidaPresionSecaStichlmair(friccion, uG, rhoG, porosidad);
    EXPECT_NEAR(bravo, stichlmair, 0.3 * stichlmair) << "u_G " << uG;
  }
}

TEST(CaidaPresion, BravoUnaTrazaDeLiquidoApenasCambiaLaCaida) {
  // The published factor is near 1 for small liquid loads; Fr_L^0.05 made a trace of
  // liquid raise the dry pressure drop several times.
  const double seco = CaidaPresionBravo(1.5, 0, 1.8e-5, 1.2, 0.018, 0.95, 0.7853981635, 0.5);
  const double traza = CaidaPresionBravo(1.5, 1e-5, 1.8e-5, 1.2, 0.018, 0.95, 0.7853981635, 0.5);
  EXPECT_LT(traza / seco, 1.001);
}

TEST(CaidaPresion, BravoSinValorPasadoC5RaizFrIgualA1) {
  // C5 Fr_L^0.5 ≥ 1: the liquid-load factor has no value: −1, never a positive number.
  const double S = 0.018, C5 = 0.5;
  const double uL1 = std::sqrt(S * 9.801) / C5;  // C5 Fr_L^0.5 = 1
  EXPECT_EQ(CaidaPresionBravo(1.5, uL1, 1.8e-5, 1.2, S, 0.95, 0.7853981635, C5), -1.0);
  EXPECT_EQ(CaidaPresionBravo(1.5, 2 * uL1, 1.8e-5, 1.2, S, 0.95, 0.7853981635, C5), -1.0);
}

// Billet & Schultes (1999), eqs. 23–30, with the holdup of the Billet-Schultes holdup entry
// (its h_L,S at negligible gas). Expected: the equations evaluated on their own, the holdup by
// bisection to the last bit (not this code), relative 1e-9 with the iteration run to 1e-12.
// The light hydrocarbon at a large liquid load (Re_L 1700) on metal Pall rings 50 mm (Table 2a:
// a 112.6 1/m, ε 0.951, C_P 0.763, C_h 0.784; 0.5 m column, liquid 7.5, gas 0.213 kg/s) gave
// 0.56 bar/m with the wetting factor exp(Re_L/200) = 4821 (exp(13300/a^1.5 Fr_L^0.5) = 11.04),
// some 200 times the other pressure-drop entries.
TEST(CaidaPresion, BilletSchultesFormaPublicada) {
  struct CasoBS {
    const char* caso;
    double uG, uL, rhoG, rhoL, muG, muL, a, eps, D, Ch, Cp, esperado;
  };
  const double A = 3.14159265358979 / 16;
  const CasoBS casos[] = {
      {"worked case with C_h 0.6", 1.0, 0.005, 1.2, 1000, 1.8e-5, 0.001, 200, 0.95, 1.0, 0.6, 0.3,
       0.0005161866829985053},
      {"hydrocarbon on metal Pall 50 mm", 0.213 / (6.2 * A), 7.5 / (600 * A), 6.2, 600, 7.5e-6,
       2e-4, 112.6, 0.951, 0.5, 0.784, 0.763, 0.00129114224142817},
  };
  for (const auto& c : casos) {
    ContextoPrueba p;
    p.contexto.configuracion.ToleranciaMaxima = 1e-12;
    const double v = CaidaPresionBilletSchultes(EntornoDe(p.contexto), c.uG, c.uL, c.rhoG, c.rhoL,
                                                c.muG, c.muL, c.a, c.eps, c.D, c.Ch, c.Cp);
    EXPECT_NEAR(v, c.esperado, 1e-9 * c.esperado) << c.caso;
    EXPECT_TRUE(p.SinAvisos()) << c.caso;
  }
}

// Dispatcher: the case's packing and cross-section.
class DespachoCaidaPresion : public ::testing::Test {
 protected:
  void SetUp() override {
    p.contexto.caso.Empaque = EmpaqueEjemplo();
    p.contexto.caso.AreaTransversal = 2.0;
    p.contexto.caso.DiametroCalculo = 1.0;
  }
  // u_G = 1, u_L = 0.005 m/s, air and water.
  double Calcular(int indice, double escala = 1.0) {
    const double A = p.contexto.caso.AreaTransversal;
    return prueba::CaidaPresionDelCaso(p.contexto, escala * 1.0 * 1.2 * A,
                                       escala * 0.005 * 1000 * A, escala * 1.2, escala * 1000, 1000,
                                       0.001, 1.8e-5, 1.0, indice);
  }
  // The case's packing made structured: corrugation side 18 mm at 45°, C5 0.5.
  void EmpaqueEstructurado() {
    auto& e = p.contexto.caso.Empaque;
    e[kEmpTipo] = int16_t{2};
    e[kEmpAnguloCorr] = int16_t{45};
    e[kEmpLadoCorr] = 0.018;
    e[kEmpC5] = 0.5;
  }
  ContextoPrueba p;
};

// The packing's flood pressure drop bounds its pressure drops, and where the dispatcher read the
// entry's value decides what a value above it says. On the example packing (Fp 100 1/ft: 0.119·
// 100^0.7 = 2.99 in H2O/ft, 0.0244 bar/m) Prahl's fit at u_L 0.005 m/s (X 0.072 at 2 m/s, on
// the chart) gives 9.92 in H2O/ft at u_G 2 m/s, above the flood pressure drop, and 160 at 2.15
// m/s, above ten times it (worked from its published form, (14X + 6)Y/(1 − (35X + 3)Y)), each
// without a notice of its own. Each call weighs the notices it listed itself: Eckert's off-chart
// notice for the same load, listed first in the same run, leaves Prahl's values read on its
// chart, so the column floods by Prahl (the verdict, and flooding as the cause of the value
// refused). A value read off the chart or range and refused above ten times the flood pressure
// drop says only that the correlation gives more there: its cause is a load past the chart's
// highest curve, which tells a design's search nothing of flooding.
TEST_F(DespachoCaidaPresion, CaidaSobreLaInundacionSegunSuPropiaLectura) {
  const double A = p.contexto.caso.AreaTransversal;
  auto calcular = [&](int indice, double uG, CausaFallo& causa) {
    PuntoOperacion punto = prueba::PuntoDeFlujos(p.contexto.caso, uG * 1.2 * A, 0.005 * 1000 * A,
                                                 1.2, 1000, 1.8e-5, 0.001);
    punto.ref.rhoW = 1000;
    punto.P = 1.0;
    EntornoCorrelacion e = EntornoDe(p.contexto);
    e.causaFallo = &causa;
    return CalcularCaidaPresion(e, punto, indice);
  };
  const std::string inundacion = "2.99 inH2O(60°F)/ft (0.0244 bar/m)";
  for (double uG : {2.0, 2.15}) {
    SCOPED_TRACE(uG);
    p.contexto.mensajes = {};
    CausaFallo causa = CausaFallo::kNinguna;
    calcular(kDpEckert, uG, causa);
    const std::size_t previos = p.Mensajes().size();
    ASSERT_GE(previos, 1u);
    ASSERT_EQ(p.Mensajes()[0], Aviso(kDpEckert, kAvisoFueraDelGrafico));
    causa = CausaFallo::kNinguna;
    const double dp = calcular(kDpPrahl, uG, causa);
    const auto m = p.Mensajes();
    ASSERT_EQ(m.size(), previos + 1) << ::testing::PrintToString(m);
    if (uG == 2.0) {
      EXPECT_NEAR(dp, 9.92 * kBarMPorPulgadaPie, 5e-3 * 9.92 * kBarMPorPulgadaPie);
      EXPECT_EQ(static_cast<int>(causa), static_cast<int>(CausaFallo::kNinguna));
      EXPECT_EQ(m.back().rfind("Caída de presión (Prahl): La caída de presión, 9.9", 0), 0u)
          << m.back();
      EXPECT_NE(m.back().find(", supera la caída de presión de inundación de este empaque, " +
                              inundacion +
                              ": según esta correlación, a esta carga la columna está en el "
                              "punto de inundación o más allá"),
                std::string::npos)
          << m.back();
    } else {
      EXPECT_EQ(dp, kFallo);
      EXPECT_EQ(static_cast<int>(causa), static_cast<int>(CausaFallo::kSobreCaidaMaxima));
      EXPECT_EQ(m.back(), Aviso(kDpPrahl, TextoCaidaImposible(inundacion)));
    }
  }
  // Refused above ten times the flood pressure drop (0.25 bar/m), as read.
  struct Fila {
    LecturaCaida lectura;
    CausaFallo causa;
  };
  for (const Fila& f : {Fila{LecturaCaida::kDentro, CausaFallo::kSobreCaidaMaxima},
                        Fila{LecturaCaida::kFueraDelGrafico, CausaFallo::kSobreCurvaMayor},
                        Fila{LecturaCaida::kFueraDeIntervalo, CausaFallo::kSobreCurvaMayor}}) {
    SCOPED_TRACE(static_cast<int>(f.lectura));
    p.contexto.mensajes = {};
    CausaFallo causa = CausaFallo::kNinguna;
    EntornoCorrelacion e = EntornoDe(p.contexto);
    e.causaFallo = &causa;
    EXPECT_EQ(AcotarPorCaidaInundacion(e, 0.25, p.contexto.caso.Empaque, f.lectura), kFallo);
    EXPECT_EQ(static_cast<int>(causa), static_cast<int>(f.causa));
    EXPECT_EQ(p.Mensajes(), std::vector<std::string>{TextoCaidaImposible(inundacion, f.lectura)});
  }
}

TEST_F(DespachoCaidaPresion, EntradasConLosValoresDeEjemplo) {
  EXPECT_NEAR(Calcular(kDpPrahl), 0.003880, 1.3e-4 * 0.003880);
  EXPECT_NEAR(Calcular(kDpEckert), 0.0037732, 1e-5 * 0.0037732);
  EXPECT_NEAR(Calcular(kDpStrigle), 0.0038987, 1.3e-5 * 0.0038987);
  // G = 1.2, L = 5 kg/(s·m²), P = 1 bar: the Robbins example (wet factor, no dry one).
  EXPECT_NEAR(Calcular(kDpRobbins), 0.004116, 1.3e-4 * 0.004116);
  EXPECT_TRUE(p.SinAvisos());
}

// The README's first case with Robbins: 25 mm metal Pall rings (dry factor 53 1/ft), air
// 0.25 and water 2 kg/s on a 0.5 m column at 1.01325 bar, 298.15 K (air 1.1839 kg/m³, water
// 997.05 kg/m³ and 8.9e-4 Pa·s). The atmosphere takes the atmospheric form (Kister 1992,
// eqs. 8.13, 8.14a, 8.15a), worked in a separate script: 0.379880 inches of water per foot,
// 0.00310136 bar/m; tolerance 1e-4, the unit constants' spread. At 1 bar the same.
TEST_F(DespachoCaidaPresion, RobbinsEnLaAtmosferaTomaLaFormaAtmosferica) {
  p.contexto.caso.Empaque[kEmpFactorHumedo] = 56.0;
  p.contexto.caso.Empaque[kEmpFactorSeco] = 53.0;
  p.contexto.caso.AreaTransversal = 3.141592653589793 / 4 * 0.5 * 0.5;
  auto robbins = [&](double P) {
    return prueba::CaidaPresionDelCaso(p.contexto, 0.25, 2.0, 1.1839, 997.05, 997.05, 8.9e-4,
                                       1.849e-5, P, kDpRobbins);
  };
  EXPECT_NEAR(robbins(1.01325), 0.00310136, 1e-4 * 0.00310136);
  EXPECT_EQ(robbins(1.0), robbins(1.01325));
  EXPECT_TRUE(p.SinAvisos());
}

TEST_F(DespachoCaidaPresion, BilletSchultesSinConstanteDeRetencion) {
  p.contexto.caso.Empaque[kEmpBSCL2] = Variante::Null();
  EXPECT_NEAR(Calcular(kDpBilletSchultes), 0.00053494, 1e-5 * 0.00053494);
  EXPECT_EQ(p.Mensajes(),
            std::vector<std::string>{Falta(kDpBilletSchultes, kAvisoBilletRetencion)});
}

TEST_F(DespachoCaidaPresion, IndiceSinEntradaNoLeeNada) {
  for (auto& v : p.contexto.caso.Empaque) v = Variante::Null();
  for (int i : {-1, 9, 20}) EXPECT_EQ(Calcular(i), 0.0) << i;
  EXPECT_TRUE(p.SinAvisos());
}

TEST_F(DespachoCaidaPresion, FactorDeEmpaque) {
  // Only the dry factor: entries 0 to 3 report the wet factor missing; Robbins uses it.
  p.contexto.caso.Empaque[kEmpFactorHumedo] = Variante::Null();
  p.contexto.caso.Empaque[kEmpFactorSeco] = 100.0;
  for (int i : {kDpEckert, kDpPrahl, kDpStrigle, kDpKisterGill}) {
    p.contexto.mensajes = {};
    EXPECT_EQ(Calcular(i), -1.0) << i;
    EXPECT_EQ(p.Mensajes(), std::vector<std::string>{Falta(i, "Factor de Empaque Desconocido")})
        << i;
  }
  p.contexto.mensajes = {};
  EXPECT_NEAR(Calcular(kDpRobbins), 0.004116, 1.3e-4 * 0.004116);
  // Both present: Robbins takes the dry one.
  p.contexto.caso.Empaque[kEmpFactorHumedo] = 400.0;
  EXPECT_NEAR(Calcular(kDpRobbins), 0.004116, 1.3e-4 * 0.004116);
  EXPECT_TRUE(p.SinAvisos());
  // Neither: the notice.
  p.contexto.caso.Empaque[kEmpFactorHumedo] = Variante::Null();
  p.contexto.caso.Empaque[kEmpFactorSeco] = "";
  EXPECT_EQ(Calcular(kDpRobbins), -1.0);
  EXPECT_EQ(p.Mensajes(),
            std::vector<std::string>{Falta(kDpRobbins, "Factor de Empaque Desconocido")});
}

TEST_F(DespachoCaidaPresion, AvisosDeParametrosFaltantes) {
  struct Caso {
    int indice;
    std::vector<int> nulos;
    std::string aviso;
    bool caja;
  };
  const Caso casos[] = {
      {kDpBilletSchultes, {kEmpArea, kEmpPorosidad}, "Area especifica desconocida", false},
      {kDpBilletSchultes, {kEmpPorosidad}, "Fracción libre desconocida", false},
      {kDpBilletSchultes,
       {kEmpBSCL1},
       "Factor de Billet-Schultes para la caída de presión desconocido",
       false},
      {kDpStichlmair, {kEmpStich2}, "Constantes de Stichlmair desconocidas", false},
      {kDpStichlmair, {kEmpPorosidad, kEmpArea}, "Fracción libre desconocida", true},
      {kDpStichlmair, {kEmpArea}, "Area superficial desconocidad", true},
      {kDpPiche, {kEmpArea}, "Area especifica desconocida", false},
      {kDpPiche, {kEmpPorosidad}, "Fracción libre desconocida", true},
      {kDpPiche, {kEmpEsfericidad}, "Esfericidad desconocida", true},
  };
  for (const auto& c : casos) {
    ContextoPrueba q;
    q.contexto.caso = p.contexto.caso;
    for (int r : c.nulos) q.contexto.caso.Empaque[r] = Variante::Null();
    EXPECT_EQ(prueba::CaidaPresionDelCaso(q.contexto, 2.4, 10, 1.2, 1000, 1000, 0.001, 1.8e-5, 1,
                                          c.indice),
              -1.0)
        << c.aviso;
    const std::vector<std::string> esperado{Falta(c.indice, c.aviso)};
    EXPECT_EQ(c.caja ? q.Cajas() : q.Mensajes(), esperado) << c.indice;
    EXPECT_TRUE(c.caja ? q.Mensajes().empty() : q.Cajas().empty()) << c.indice;
    if (c.caja) {
      EXPECT_EQ(q.Titulos(), std::vector<std::string>{kTituloAplicacion});
    }
  }
}

TEST_F(DespachoCaidaPresion, BravoSoloParaEmpaquesEstructurados) {
  // A random packing: the notice and no pressure drop (−1, not a 0 that would pass for one),
  // before the corrugation data are looked at.
  EXPECT_EQ(Calcular(kDpBravo), -1.0);
  EXPECT_EQ(p.Mensajes(),
            std::vector<std::string>{Aviso(kDpBravo,
                                           "Expresión de cálculo invalida. La ecuación de Bravo "
                                           "et al sólo debe emplearse con empaques "
                                           "estructurados")});
  struct Caso {
    int nula;
    const char* aviso;
  };
  for (Caso c : {Caso{kEmpAnguloCorr, "Angulo de corrugación desconocido"},
                 Caso{kEmpLadoCorr, "Lado de corrugación desconocido"},
                 Caso{kEmpPorosidad, "Fracción libre desconocida"},
                 Caso{kEmpC5, "Constante de empaque desconocida"}}) {
    SetUp();
    p.contexto.mensajes = {};
    auto& e = p.contexto.caso.Empaque;
    e[kEmpTipo] = int16_t{2};
    e[kEmpAnguloCorr] = 45.0f;
    e[kEmpLadoCorr] = 0.018;
    e[kEmpC5] = 0.5;
    e[c.nula] = Variante::Null();
    EXPECT_EQ(Calcular(kDpBravo), -1.0) << c.aviso;
    EXPECT_EQ(p.Mensajes(), std::vector<std::string>{Falta(kDpBravo, c.aviso)});
  }
}

TEST_F(DespachoCaidaPresion, BravoEstructuradoConAnguloEnGrados) {
  EmpaqueEstructurado();
  auto& e = p.contexto.caso.Empaque;
  const double A = p.contexto.caso.AreaTransversal;
  const double dp = prueba::CaidaPresionDelCaso(p.contexto, 1.5 * 1.2 * A, 0.005 * 1000 * A, 1.2,
                                                1000, 1000, 0.001, 1.8e-5, 1, kDpBravo);
  EXPECT_NEAR(dp, 7.0413e-4, 7.1e-6 * 7.0413e-4);
  // 45.1 degrees passes through a 32-bit float first (45.09999847…).
  e[kEmpAnguloCorr] = 45.1;
  const double theta = static_cast<double>(45.1f) * 3.141592654 / 180;
  EXPECT_DOUBLE_EQ(prueba::CaidaPresionDelCaso(p.contexto, 1.5 * 1.2 * A, 0.005 * 1000 * A, 1.2,
                                               1000, 1000, 0.001, 1.8e-5, 1, kDpBravo),
                   CaidaPresionBravo(1.5, 0.005, 1.8e-5, 1.2, 0.018, 0.95, theta, 0.5));
}

TEST_F(DespachoCaidaPresion, AreaTransversalCeroDaMenosUno) {
  p.contexto.caso.AreaTransversal = 0;
  EXPECT_EQ(
      prueba::CaidaPresionDelCaso(p.contexto, 1, 1, 1.2, 1000, 1000, 0.001, 1.8e-5, 1, kDpPrahl),
      -1.0);
  EXPECT_EQ(p.Mensajes(),
            std::vector<std::string>{Aviso(kDpPrahl, "Error en el procedimiento de cálculo.")});
}

TEST_F(DespachoCaidaPresion, BarridoFinitoYPositivo) {
  // Inside the charts and below flooding, every entry gives a finite positive pressure drop
  // or −1 (the Strigle surface turns negative below u_G ≈ 0.3 m/s here, off its chart).
  for (int i = kDpEckert; i <= kDpStichlmair; ++i) {
    for (double ug = 0.4; ug <= 1.6; ug += 0.2) {
      const double A = p.contexto.caso.AreaTransversal;
      const double dp = prueba::CaidaPresionDelCaso(p.contexto, ug * 1.2 * A, 0.005 * 1000 * A, 1.2,
                                                    1000, 1000, 0.001, 1.8e-5, 1, i);
      EXPECT_TRUE(std::isfinite(dp));
      EXPECT_TRUE(dp == -1.0 || dp > 0) << i << " u_G " << ug << " " << dp;
    }
  }
}

// Bravo-Rocha-Fair across its range on a structured packing (corrugation side 18 mm, 45°,
// C5 0.5): finite and positive; above the dry bed's drop and rising with the liquid load
// (the factor 1/(1 − C5 Fr_L^0.5)^5 exceeds 1); rising with the gas load (ξ·u_G² grows with
// u_G); −1 once C5 Fr_L^0.5 reaches 1, never a negative or infinite drop.
TEST_F(DespachoCaidaPresion, BravoBarridoEnEstructurado) {
  EmpaqueEstructurado();
  const double A = p.contexto.caso.AreaTransversal;
  auto bravo = [&](double ug, double ul) {
    return prueba::CaidaPresionDelCaso(p.contexto, ug * 1.2 * A, ul * 1000 * A, 1.2, 1000, 1000,
                                       0.001, 1.8e-5, 1, kDpBravo);
  };
  for (double ul : {0.001, 0.005, 0.02}) {
    double anterior = 0;
    for (double ug = 0.2; ug <= 3.0; ug += 0.2) {
      SCOPED_TRACE(testing::Message() << "u_G " << ug << ", u_L " << ul);
      const double dp = bravo(ug, ul);
      ASSERT_TRUE(std::isfinite(dp) && dp > 0);
      EXPECT_GT(dp, anterior);
      EXPECT_GT(dp, CaidaPresionBravo(ug, 0, 1.8e-5, 1.2, 0.018, 0.95, 0.7853981635, 0.5));
      EXPECT_GT(bravo(ug, 1.5 * ul), dp);
      anterior = dp;
    }
  }
  // With Fr_L = u_L²/(S g), C5 Fr_L^0.5 reaches 1 at u_L = (S g)^0.5 / C5 = 0.84 m/s here.
  for (double ul : {0.9, 2.0, 50.0}) EXPECT_EQ(bravo(1.0, ul), -1.0) << ul;
}

// The chart fits go negative below their lowest curve. In the driver tests' reference
// air–water case (25 mm metal Pall rings, Fp 56 1/ft, a 0.5 m column, water 0.002 m³/s,
// 298.15 K) Strigle gives +0.00470 bar/m at a gas flow of 0.25 m³/s but −0.000140 at 0.06
// and −0.00155 at 0.02 m³/s (ordinary turndown, u_G below about 0.3 m/s); Prahl with water
// 0.01 and gas 0.25 m³/s gives −0.0119 bar/m. The fits themselves return these numbers (the
// Eckert and Kister-Gill solvers start from them); the dispatcher never shows a pressure drop
// ≤ 0: −1 with the notice that the point lies off the chart, listed. Tolerance 4e-3: the
// figures are printed to three digits from a driver run (its water density and area come
// from the run), and agree here within 0.3 %.
TEST_F(DespachoCaidaPresion, AjustesDeGraficoFueraDeSuGraficoDanMenosUno) {
  p.contexto.caso.Empaque[kEmpFactorHumedo] = 56.0;
  const double A = 0.25 * 3.141592654 * 0.5 * 0.5;
  p.contexto.caso.AreaTransversal = A;
  const double rhoG = 1.1839, rhoL = 997.05, muL = 8.9e-4, muG = 1.849e-5;
  struct Caso {
    int indice;
    double QG, QL;
    double ajuste;  // the fit's own value, bar/m
  };
  const Caso casos[] = {
      {kDpStrigle, 0.25, 0.002, 0.00470},
      {kDpStrigle, 0.06, 0.002, -0.000140},
      {kDpStrigle, 0.02, 0.002, -0.00155},
      {kDpPrahl, 0.25, 0.01, -0.0119},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.indice << " QG " << c.QG << " QL " << c.QL);
    const double uG = c.QG / A, uL = c.QL / A;
    const double ajuste = c.indice == kDpStrigle
                              ? CaidaPresionStrigle(uL, uG, rhoL, rhoG, rhoL, muL, 56)
                              : CaidaPresionPrahl(uL, uG, rhoL, rhoG, rhoL, muL, 56);
    EXPECT_NEAR(ajuste, c.ajuste, 4e-3 * std::fabs(c.ajuste));

    p.contexto.mensajes = {};
    const double dp = prueba::CaidaPresionDelCaso(p.contexto, c.QG * rhoG, c.QL * rhoL, rhoG, rhoL,
                                                  rhoL, muL, muG, 1.01325, c.indice);
    if (c.ajuste > 0) {
      EXPECT_NEAR(dp, c.ajuste, 4e-3 * c.ajuste);
      EXPECT_TRUE(p.SinAvisos());
    } else {
      EXPECT_EQ(dp, -1.0);
      EXPECT_EQ(p.Mensajes(), std::vector<std::string>{Aviso(c.indice, kAvisoFueraDelGrafico)});
      EXPECT_EQ(p.Mensajes()[0],
                std::string(c.indice == kDpStrigle ? "Caída de presión (Strigle): "
                                                   : "Caída de presión (Prahl): ") +
                    "Error en el procedimiento de cálculo.\rEl punto de operación está fuera del "
                    "gráfico de la correlación");
    }
  }
}

// Without the water density (a liquid without temperature) the chart fits that scale the
// liquid by water have no ratio to work with: −1 with the procedure notice, not a number
// from a zero ratio (Strigle's used to be finite and positive).
TEST_F(DespachoCaidaPresion, AjustesSinDensidadDelAguaDanMenosUno) {
  for (int i : {kDpEckert, kDpPrahl, kDpStrigle, kDpKisterGill}) {
    SCOPED_TRACE(i);
    p.contexto.mensajes = {};
    const double A = p.contexto.caso.AreaTransversal;
    EXPECT_EQ(
        prueba::CaidaPresionDelCaso(p.contexto, 1.2 * A, 5 * A, 1.2, 1000, 0, 0.001, 1.8e-5, 1, i),
        -1.0);
    EXPECT_EQ(p.Mensajes(),
              std::vector<std::string>{Aviso(i, "Error en el procedimiento de cálculo.")});
  }
}

// Eckert's and Strigle's fits off the generalized chart keep their values and say so. On 25 mm
// metal Pall rings (Fp 56 1/ft), air and water at 25 °C on a 0.5 m column, with 0.5 kg/s of
// water Eckert's chart gives 1.67e-6, 1.37e-5 and 4.34e-5 bar/m at 0.009, 0.043 and 0.086 m/s
// of gas, under its lowest curve (read off the two lowest curves), where Prahl's fit gives
// 1.7e-6 to 2.4e-5 and Robbins' 1.1e-7 to 1.1e-5 (the fit's own roots stayed at 2.24e-4 to
// 2.40e-4 whatever the gas). On 50 mm metal Pall rings (Fp 27) with 9.94 kg/s of water, at
// flow parameters 17 and 13, off the chart's flow parameters, it gives 5.26e-4 and 5.64e-4
// bar/m at 0.020 and 0.026 kg/s of gas (the fit's roots fell from 0.0161 to 0.00046). Eckert's
// values: a separate script from the published coefficients, as in
// EckertContinuoDondeElAjusteSePliega. Strigle's surface falls
// from 2.8e-5 to 1.4e-6 bar/m as the water grows from 0.069 to 0.091 kg/s on 25 mm ceramic Berl
// saddles (Fp 110, 0.044 kg/s of gas: below its lowest curve), and gives 2977 bar/m at a flow
// parameter of 52 (a metal sheet packing, Fp 20: 30 kg/s of water, 0.02 of gas). Each keeps the
// fit's value (three digits: 0.5 %) with the off-chart notice; the README's first case (0.25
// kg/s of air, 2 of water, Fp 56: X 0.276) is on the chart and lists nothing.
TEST(CaidaPresion, AjustesFueraDelGraficoConservanSuValorYLoDicen) {
  const double A = 3.141592654 / 4 * 0.25, rhoL = 997.05, rhoG = 1.1839, muL = 8.9e-4;
  struct Caso {
    bool eckert;
    double WL, WG, Fp;
    double esperado;  // bar/m
    bool fuera;
  };
  const Caso casos[] = {
      {true, 0.5, 0.009 * rhoG * A, 56, 1.66738e-6, true},
      {true, 0.5, 0.043 * rhoG * A, 56, 1.37372e-5, true},
      {true, 0.5, 0.086 * rhoG * A, 56, 4.33709e-5, true},
      {true, 9.94, 0.020, 27, 5.25518e-4, true},
      {true, 9.94, 0.026, 27, 5.64412e-4, true},
      {true, 2.0, 0.25, 56, 0.00312726, false},
      {false, 0.069, 0.044, 110, 2.76e-5, true},
      {false, 0.091, 0.044, 110, 1.42e-6, true},
      {false, 30, 0.02, 20, 2977, true},
      {false, 2.0, 0.25, 56, 0.00276, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << (c.eckert ? "Eckert" : "Strigle") << " Fp " << c.Fp << " WL "
                                    << c.WL << " WG " << c.WG);
    ContextoPrueba p;
    const double uL = c.WL / (rhoL * A), uG = c.WG / (rhoG * A);
    const double dp =
        c.eckert ? CaidaPresionEckert(EntornoDe(p.contexto), uL, uG, rhoL, rhoG, rhoL, muL, c.Fp)
                 : CaidaPresionStrigle(EntornoDe(p.contexto), uL, uG, rhoL, rhoG, rhoL, muL, c.Fp);
    EXPECT_NEAR(dp, c.esperado, 5e-3 * c.esperado);
    EXPECT_EQ(p.Mensajes(), c.fuera ? std::vector<std::string>{kAvisoFueraDelGrafico}
                                    : std::vector<std::string>{});
    EXPECT_TRUE(p.Cajas().empty());
  }
}

// Eckert's chart holds a point between two of its curves that the fit tells apart, at flow
// parameters 0.01 to 5, where both curves fall with the flow parameter and the pressure drop
// rises at least as the gas velocity. Just inside and just outside the lowest and the highest
// curve (X 0.1) and each flow parameter bound: on the chart, then off it. At X 3 the fit draws
// the curve of 1.5 in H2O/ft below that of 1.0: between 0.5 and 1.0 the point is on the chart,
// just above 1.0 it is off. At X 0.0105 the curve of 0.25 in H2O/ft rises with the flow
// parameter (the pressure drop would fall as the liquid grows); between 0.5 and 1.0 there it is
// on. At X 4.5 between 0.05 and 0.1, and at X 5 between 0.25 and 0.5, the curves fall so
// steeply that the pressure drop would rise more slowly than the gas velocity: off; at X 1
// between 0.05 and 0.1 it is on. Those points' capacity terms lie at the pair's geometric mean
// (or 0.01 % past a curve), where the two curves' slopes weigh alike. Off it the slope of the
// nearer curve weighs more: at X 2.8 between 0.05 and 0.1 the lower curve falls less steeply
// (slope −1.014 against −1.101), so the pressure drop rises with the gas as u_G^1.029 a fifth of
// the way up (on) and as u_G^0.977 three quarters up (off); at X 1.9 a sixth of the way from
// 0.25 to 0.5 it rises as u_G^1.012 (on). At X 0.0105 a sixth of the way from 0.25 to 0.5 the
// lower curve rises with the flow parameter: off, though the upper one falls. The expected
// pressure drops were worked in a separate script from the published coefficients by the
// reading rule above (six digits: tolerance 1e-5); the gas exponents lie 1 % or more from 1, so
// no rounding decides a row.
TEST(CaidaPresion, GraficoDeEckert) {
  struct Punto {
    double X, Y, caida;  // caida in H2O/ft
    bool en;
  };
  const Punto puntos[] = {
      {0.1, 0.00451143, 0.0500033, true},   {0.1, 0.00451053, 0.0499967, false},
      {0.1, 0.0865829, 1.49971, true},      {0.1, 0.0866003, 1.50029, false},
      {0.01, 0.0867428, 0.707107, true},    {0.0099, 0.086797, 0.707107, false},
      {5.0, 0.001778, 0.707107, true},      {5.01, 0.00177226, 0.707107, false},
      {3.0, 0.00383483, 0.707107, true},    {3.0, 0.00421905, 1.00367, false},
      {0.0105, 0.0253658, 0.158114, false}, {0.0105, 0.0864751, 0.707107, true},
      {4.5, 0.000638488, 0.0707107, false}, {5.0, 0.00126543, 0.353553, false},
      {1.0, 0.00273476, 0.0707107, true},   {2.8, 0.0009, 0.0571795, true},
      {2.8, 0.0013, 0.0844922, false},      {1.9, 0.0038, 0.279722, true},
      {0.0105, 0.042, 0.282951, false},
  };
  for (const auto& q : puntos) {
    const auto l = LeerGraficoEckert(kCoeficientesEckert, q.X, q.Y);
    ASSERT_TRUE(l.has_value()) << q.X << " " << q.Y;
    EXPECT_NEAR(l->caida, q.caida, 1e-5 * q.caida) << q.X << " " << q.Y;
    EXPECT_EQ(l->enGrafico, q.en) << q.X << " " << q.Y;
  }
  EXPECT_FALSE(LeerGraficoEckert(kCoeficientesEckert, 0, 0.01).has_value());
  EXPECT_FALSE(LeerGraficoEckert(kCoeficientesEckert, 0.1, 0).has_value());
}

// Eckert's chart reading tells its curves apart from the second up only: over the chart's flow
// parameters (0.01 to 5) the fit draws the two lowest, 0.05 and 0.1 in H2O/ft, at least
// kSeparacionMinimaCurvas apart in log Y per decade of pressure drop (0.885 or more, least at
// X 5). A change of coefficients that draws them closer fails here. Each curve's log Y is the
// residual FuncionEckert gives against a capacity term of 1.
TEST(CaidaPresion, CurvasMasBajasDeEckertSeparadas) {
  const double b = 1 / (kPiePorMetro * kPiePorMetro);  // Y = b (3.2808 u_G)² = 1 at u_G 1 m/s
  const double decada = std::log10(kCurvasGraficoEckert[1] / kCurvasGraficoEckert[0]);
  for (int i = 0; i <= 1000; ++i) {
    const double X =
        kParametroFlujoMinimoGrafico *
        std::pow(kParametroFlujoMaximoGrafico / kParametroFlujoMinimoGrafico, i / 1000.0);
    const double baja = FuncionEckert(kCoeficientesEckert, X, b, kCurvasGraficoEckert[0], 1.0);
    const double alta = FuncionEckert(kCoeficientesEckert, X, b, kCurvasGraficoEckert[1], 1.0);
    ASSERT_GE((alta - baja) / decada, kSeparacionMinimaCurvas) << "X " << X;
  }
}

// Strigle's surface rises with the gas load at any fixed liquid load wherever EnGraficoStrigle
// holds, without a test of the gas slope of its own: every point of the chart (flow parameters
// 0.01 to 5, capacity parameters to 4) against the same liquid with 1 % more gas. The chart's
// lowest curve is what keeps the falling part out (below it the surface falls with the gas, at
// X 1.97, Y 0.005 for one). Air and water, Fp 100, ν 1 cSt (the worked example's:
// Y = 1.1372 u_G).
TEST(CaidaPresion, GraficoDeStrigleSubeConElGas) {
  const double rhoL = 1000, rhoG = 1.2, muL = 0.001, Fp = 100;
  const double YPorUG = kPiePorMetro * std::sqrt(rhoG / (rhoL - rhoG)) * std::sqrt(Fp);
  const double XPorUGSobreUL = std::sqrt(rhoL / rhoG);
  int enGrafico = 0;
  for (int i = 0; i <= 400; ++i) {
    const double X = 0.01 * std::pow(500.0, i / 400.0);
    for (int j = 1; j <= 800; ++j) {
      const double Y = 0.005 * j;
      if (!EnGraficoStrigle(X, Y)) continue;
      ++enGrafico;
      const double uG = Y / YPorUG, uL = X * uG / XPorUGSobreUL;
      const double dp = CaidaPresionStrigle(uL, uG, rhoL, rhoG, rhoL, muL, Fp);
      const double masGas = CaidaPresionStrigle(uL, 1.01 * uG, rhoL, rhoG, rhoL, muL, Fp);
      ASSERT_GT(masGas, dp) << "X " << X << ", Y " << Y;
    }
  }
  EXPECT_GT(enGrafico, 0);
}

}  // namespace
}  // namespace velumbra
