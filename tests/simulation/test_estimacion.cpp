#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "hydraulics/contexto_prueba.h"
#include "properties/alcance_tension.h"
#include "properties/tension_superficial.h"
#include "simulation/propiedades_componentes.h"
#include "simulation/referencias.h"

namespace velumbra {
namespace {

using prueba::ContextoPrueba;

// Air reference properties at 300 K (worked example of the fits, to the printed digits).
TEST(Referencias, AireA300K) {
  EXPECT_NEAR(DensidadAire(300), 1.16566, 1e-5);
  EXPECT_NEAR(ViscosidadAire(300), 1.8478e-5, 1e-9);
}

// Water at 298.15 K: IAPWS-95 saturated liquid ρ' = 997.00 kg/m³ (Wagner & Pruß 2002,
// J. Phys. Chem. Ref. Data 31, 387, saturation table; IF97 agrees within 1e-5), μ = 890.0 µPa·s
// (IAPWS 2008 release, 25 °C; the saturation pressure changes it below 1e-4), σ = 71.97 mN/m
// (IAPWS R1-76 table). The surface tension is water's own, whatever method the streams use.
TEST(Referencias, AguaA298K) {
  for (int16_t metodo : {0, 1, 2}) {
    ContextoPrueba p;
    p.contexto.configuracion.CorrelacionDefecto[20] = metodo;
    const auto r = ObtenerPropiedadesReferencia(p.contexto, 298.15, 298.15);
    EXPECT_NEAR(r.rhoW, 997.00, 0.01);
    EXPECT_NEAR(r.muW, 890.0e-6, 0.5e-6);
    EXPECT_NEAR(r.sigmaW, 0.07197, 0.005e-3) << metodo;
    EXPECT_TRUE(p.SinAvisos());
  }
}

// Water outside the range of its routines (−1, −2): no failure value is used as a property;
// each posts its message and stays 0. A missing liquid or gas temperature posts its message.
TEST(Referencias, FallosDelAgua) {
  for (double TL : {250.0, 700.0}) {
    ContextoPrueba p;
    const auto r = ObtenerPropiedadesReferencia(p.contexto, TL, 300);
    EXPECT_EQ(r.rhoW, 0) << TL;
    EXPECT_EQ(r.muW, 0) << TL;
    EXPECT_EQ(r.sigmaW, 0) << TL;
    const auto m = p.Mensajes();
    EXPECT_NE(std::find(m.begin(), m.end(), TextoSinPropiedadAgua("la densidad")), m.end());
    EXPECT_NE(std::find(m.begin(), m.end(), TextoSinPropiedadAgua("la viscosidad")), m.end());
    EXPECT_NE(std::find(m.begin(), m.end(), TextoSinPropiedadAgua("la tensión superficial")),
              m.end());
    EXPECT_GT(r.rhoAire, 0);
  }
  ContextoPrueba p;
  const auto r = ObtenerPropiedadesReferencia(p.contexto, 0, 0);
  EXPECT_EQ(p.Mensajes(),
            (std::vector<std::string>{kTextoSinTemperaturaLiquido, kTextoSinTemperaturaGas}));
  EXPECT_EQ(r.rhoW + r.muW + r.sigmaW + r.rhoAire + r.muAire, 0);
}

// A component row with the data the liquid-density method (Gunn-Yamada) reads.
FilaComponente Componente(double M, double rhoRef, double T) {
  FilaComponente f;
  for (auto& v : f) v = Variante::Null();
  f[kCompPesoMolec] = M;
  f[kCompTc] = 600.0;
  f[kCompPc] = 50.0;
  f[kCompVc] = 0.2;
  f[kCompZc] = 0.25;
  f[kCompAcentrico] = 0.3;
  f[kCompEbullicion] = 350.0;
  f[kCompTRef] = T;
  f[kCompDensidadLiq] = rhoRef;
  return f;
}

// A liquid of two components with densities 1000 and 800 kg/m³ at 50/50 and molar masses 18
// and 46 kg/kmol: ρ = Σx·M / Σx·V = 32 / (0.5·0.018 + 0.5·0.0575) = 847.68 kg/m³, the density
// that agrees with the stream's molar mass and molar volume (worked example).
TEST(Estimacion, DensidadDeMezclaLiquida) {
  ContextoPrueba p;
  ModeloCaso& caso = p.contexto.caso;
  const double T = 300;
  caso.Componentes = {Componente(18, 1000, T), Componente(46, 800, T)};
  caso.NumComponentes = 2;
  caso.TemperaturaCorriente[kLiquidoFondo] = T;
  caso.PresionCorriente[kLiquidoFondo] = 1;
  caso.Composicion[kLiquidoFondo] = {0.5, 0.5};
  const auto comp = ExtraerPropiedadesComponentes(caso.Componentes, 2);
  TrabajoEstimacion t;
  EstimarPropiedadesCorriente(p.contexto, comp, t, kLiquidoFondo);
  EXPECT_NEAR(caso.DensidadCorriente[kLiquidoFondo], 32 / (0.009 + 0.02875), 1e-9);
  EXPECT_NEAR(caso.VolMolarCorriente[kLiquidoFondo], 0.03775, 1e-12);
  EXPECT_DOUBLE_EQ(caso.PesoMolecCorriente[kLiquidoFondo], 32);
}

// A liquid stream of pure water takes IAPWS water's properties whatever the settings choose:
// at 298.15 K ρ 997.00 kg/m³, μ 890.0 µPa·s, σ 71.97 mN/m (the sources of AguaA298K, same
// tolerances). The surface-tension methods gave 31 to 48 % above it, the database viscosity
// +3.6 %. At x = 0.9995 it is still water; at 0.99 the general methods estimate it.
TEST(Estimacion, AguaPuraTomaLasPropiedadesDelAgua) {
  FilaComponente agua = Componente(18.0153, 997.27, 298.15);
  agua[kCompFormula] = std::string("H2O");
  agua[kCompTc] = 647.096;
  agua[kCompPc] = 217.7547;
  agua[kCompVc] = 0.05595;
  agua[kCompZc] = 0.2294;
  agua[kCompAcentrico] = 0.3443;
  agua[kCompEbullicion] = 373.124;
  agua[kCompFusion] = 273.15;
  agua[kCompLVB] = 797.05;
  agua[kCompLVC] = 294.27;
  FilaComponente otro = Componente(46, 800, 298.15);
  otro[kCompLVB] = 686.64;
  otro[kCompLVC] = 300.88;
  for (int16_t metodo = 0; metodo < 5; ++metodo) {
    ContextoPrueba p;
    p.contexto.configuracion.CorrelacionDefecto[20] = metodo;
    ModeloCaso& caso = p.contexto.caso;
    caso.Componentes = {otro, agua};
    caso.NumComponentes = 2;
    caso.TemperaturaCorriente[kLiquidoFondo] = 298.15;
    caso.PresionCorriente[kLiquidoFondo] = 1.01325;
    const auto comp = ExtraerPropiedadesComponentes(caso.Componentes, 2);
    ASSERT_EQ(comp.agua, 1);
    TrabajoEstimacion t;
    for (double x : {1.0, 0.9995}) {
      caso.Composicion[kLiquidoFondo] = {1 - x, x};
      EstimarPropiedadesCorriente(p.contexto, comp, t, kLiquidoFondo);
      EXPECT_NEAR(caso.TensionCorriente[kLiquidoFondo], 0.07197, 0.005e-3) << metodo << " " << x;
      EXPECT_NEAR(caso.DensidadCorriente[kLiquidoFondo], 997.00, 0.01) << x;
      EXPECT_NEAR(caso.ViscosidadCorriente[kLiquidoFondo], 890.0e-6, 0.5e-6) << x;
      EXPECT_NEAR(caso.VolMolarCorriente[kLiquidoFondo],
                  caso.PesoMolecCorriente[kLiquidoFondo] / caso.DensidadCorriente[kLiquidoFondo],
                  1e-15);
    }
    caso.Composicion[kLiquidoFondo] = {0.01, 0.99};
    EstimarPropiedadesCorriente(p.contexto, comp, t, kLiquidoFondo);
    EXPECT_GT(std::fabs(caso.TensionCorriente[kLiquidoFondo] - 0.07197), 0.001) << metodo;
  }
}

// The surface-tension methods are not meant for liquids that form hydrogen bonds: a liquid
// stream estimated with such a component present gets the estimation window's warning for it,
// named with the stream and the method, and its value is the one the same row read as
// unassociated gives. The rule is the window's: Kappa > 0 or WilkePhi > 1 associates, a dipole
// without Kappa may; an absent component (x = 0), a gas stream, a failed tension and pure water
// (IAPWS, whatever its row says) give none, while water in a mixture that the general methods
// estimate does.
TEST(Estimacion, TensionFueraDelAlcanceDeLosMetodosSeAdvierte) {
  // With the constants of the liquid-viscosity equation and acentric factors that differ (the
  // mixture viscosity interpolates between them), so that only the tension speaks.
  const auto Liquido = [](double M, double rhoRef, double T) {
    FilaComponente f = Componente(M, rhoRef, T);
    f[kCompLVB] = 686.64;
    f[kCompLVC] = 300.88;
    f[kCompAcentrico] = 0.2 + M / 1000;
    return f;
  };
  auto asociado = Liquido(32, 790, 298.15);
  asociado[kCompNombre] = std::string("Asociado");
  asociado[kCompKappa] = 0.2;
  auto polar = Liquido(58, 790, 298.15);
  polar[kCompNombre] = std::string("Polar");
  polar[kCompDipolo] = 2.9;
  auto apolar = Liquido(78, 870, 298.15);
  apolar[kCompNombre] = std::string("Apolar");
  apolar[kCompKappa] = 0.0;
  apolar[kCompWilkePhi] = 1.0;
  auto sinNombre = Liquido(46, 800, 298.15);
  sinNombre[kCompWilkePhi] = 1.5;
  auto agua = Liquido(18.0153, 997.27, 298.15);
  agua[kCompNombre] = std::string("Agua");
  agua[kCompFormula] = std::string("H2O");
  agua[kCompKappa] = 0.076;
  agua[kCompTc] = 647.096;
  agua[kCompPc] = 217.7547;
  agua[kCompEbullicion] = 373.124;
  auto caliente = asociado;  // above its critical temperature: no surface tension
  caliente[kCompTc] = 290.0;

  enum class Se { kNada, kAsociado, kDesconocida };
  const struct Caso {
    const char* nombre;
    FilaComponente a, b;
    std::vector<double> x;
    int corriente;
    Se se;
    const char* nombrado;  // the component the warning names
  } casos[] = {
      {"associated", asociado, apolar, {1, 0}, kLiquidoFondo, Se::kAsociado, "Asociado"},
      {"polar without Kappa", polar, apolar, {1, 0}, kLiquidoCima, Se::kDesconocida, "Polar"},
      {"non-polar", asociado, apolar, {0, 1}, kLiquidoFondo, Se::kNada, nullptr},
      {"mixture", apolar, asociado, {0.5, 0.5}, kLiquidoCima, Se::kAsociado, "Asociado"},
      {"WilkePhi, no name", apolar, sinNombre, {0.5, 0.5}, kLiquidoFondo, Se::kAsociado,
       "componente 2"},
      {"gas stream", asociado, apolar, {1, 0}, kGasFondo, Se::kNada, nullptr},
      {"failed tension", caliente, apolar, {1, 0}, kLiquidoFondo, Se::kNada, nullptr},
      {"pure water", agua, apolar, {1, 0}, kLiquidoFondo, Se::kNada, nullptr},
      {"water in a mixture", agua, apolar, {0.99, 0.01}, kLiquidoCima, Se::kAsociado, "Agua"},
  };
  for (int16_t metodo : {kTensionEotvos, kTensionBrockBird}) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.nombre) + ", method " + std::to_string(metodo));
      auto correr = [&](const FilaComponente& a, const FilaComponente& b) {
        ContextoPrueba p;
        p.contexto.configuracion.CorrelacionDefecto[20] = metodo;
        ModeloCaso& caso = p.contexto.caso;
        caso.Componentes = {a, b};
        caso.NumComponentes = 2;
        caso.TemperaturaCorriente[c.corriente] = 298.15;
        caso.PresionCorriente[c.corriente] = 1.01325;
        caso.Composicion[c.corriente] = c.x;
        const auto comp = ExtraerPropiedadesComponentes(caso.Componentes, 2);
        TrabajoEstimacion t;
        EstimarPropiedadesCorriente(p.contexto, comp, t, c.corriente);
        return std::make_pair(caso.TensionCorriente[c.corriente], p.Mensajes());
      };
      const auto [sigma, mensajes] = correr(c.a, c.b);
      std::vector<std::string> esperados;
      const std::string metodoNombre(NombresTensionSuperficial()[metodo]);
      if (c.se == Se::kAsociado)
        esperados = {TextoTensionFueraDeAlcance(c.corriente, metodoNombre,
                                                TextoTensionLiquidoAsociado(c.nombrado))};
      if (c.se == Se::kDesconocida)
        esperados = {TextoTensionFueraDeAlcance(c.corriente, metodoNombre,
                                                TextoTensionAsociacionDesconocida(c.nombrado))};
      if (std::string(c.nombre) == "failed tension") {
        // Its density and viscosity fail as well: only the tension's message matters here.
        EXPECT_EQ(sigma, 0);
        const auto sinTension = TextoSinEstimacion("la tensión superficial", c.corriente);
        EXPECT_NE(std::find(mensajes.begin(), mensajes.end(), sinTension), mensajes.end());
        for (const auto& m : mensajes)
          EXPECT_EQ(m.find(TextoTensionLiquidoAsociado("Asociado")), std::string::npos) << m;
        continue;
      }
      EXPECT_EQ(mensajes, esperados);
      if (c.se == Se::kNada) continue;
      // The same rows read as unassociated: the same value, no warning.
      auto sinAsociar = [](FilaComponente f) {
        f[kCompKappa] = 0.0;
        f[kCompWilkePhi] = 1.0;
        return f;
      };
      const auto [sigmaSinAsociar, ninguno] = correr(sinAsociar(c.a), sinAsociar(c.b));
      EXPECT_GT(sigma, 0);
      EXPECT_EQ(sigma, sigmaSinAsociar);
      EXPECT_TRUE(ninguno.empty()) << ::testing::PrintToString(ninguno);
    }
  }
}

// The Antoine range holds at both its ends. Water with the shipped database's constants
// (Poling et al. 2001, App. A: A = 18.39935, B = 3885.698, C = −42.98, 273.2–473.2 K) in a
// liquid of two components, at exactly each end: the saturation pressure of IAPWS-IF97
// (Eq. 30, evaluated as published: it gives the release's check values at 300, 500 and
// 600 K), 1.556299 MPa at 473.2 K and 613.437 Pa at 273.2 K. Tolerance 0.6 %: over its range
// the fit departs from IF97 by up to 0.51 % (at 273.2 K; +0.24 % at 473.2 K).
TEST(Estimacion, PresionVaporEnLosExtremosDeAntoine) {
  FilaComponente agua = Componente(18.0153, 997.27, 298.15);
  agua[kCompAntoineA] = 18.39935;
  agua[kCompAntoineB] = 3885.698;
  agua[kCompAntoineC] = -42.98;
  agua[kCompTMN] = 273.2;
  agua[kCompTMX] = 473.2;
  struct Caso {
    double T, presion;  // K, bar
  };
  for (const Caso c : {Caso{473.2, 15.56299}, Caso{273.2, 6.13437e-3}}) {
    ContextoPrueba p;
    ModeloCaso& caso = p.contexto.caso;
    caso.Componentes = {Componente(46, 800, 298.15), agua};
    caso.NumComponentes = 2;
    caso.TemperaturaCorriente[kLiquidoFondo] = c.T;
    caso.PresionCorriente[kLiquidoFondo] = 20;
    caso.Composicion[kLiquidoFondo] = {0.5, 0.5};
    const auto comp = ExtraerPropiedadesComponentes(caso.Componentes, 2);
    TrabajoEstimacion t;
    EstimarPropiedadesCorriente(p.contexto, comp, t, kLiquidoFondo);
    ASSERT_EQ(t.Pv.size(), 2u);
    EXPECT_NEAR(t.Pv[1], c.presion, 0.006 * c.presion) << c.T;
  }
}

// A present component whose liquid density fails (above its critical temperature) gives the
// stream no density: 0 and a message, never a partial sum. An absent one (x = 0) cannot fail it.
TEST(Estimacion, DensidadFallidaNoSeUsa) {
  ContextoPrueba p;
  ModeloCaso& caso = p.contexto.caso;
  const double T = 300;
  auto supercritico = Componente(28, 800, T);
  supercritico[kCompTc] = 126.0;
  caso.Componentes = {Componente(18, 1000, T), supercritico};
  caso.NumComponentes = 2;
  caso.TemperaturaCorriente[kLiquidoCima] = T;
  caso.PresionCorriente[kLiquidoCima] = 1;
  const auto comp = ExtraerPropiedadesComponentes(caso.Componentes, 2);

  caso.Composicion[kLiquidoCima] = {1.0, 0.0};
  TrabajoEstimacion t;
  EstimarPropiedadesCorriente(p.contexto, comp, t, kLiquidoCima);
  EXPECT_NEAR(caso.DensidadCorriente[kLiquidoCima], 1000, 1e-9);

  caso.Composicion[kLiquidoCima] = {0.9, 0.1};
  EstimarPropiedadesCorriente(p.contexto, comp, t, kLiquidoCima);
  EXPECT_EQ(caso.DensidadCorriente[kLiquidoCima], 0);
  const auto m = p.Mensajes();
  EXPECT_NE(std::find(m.begin(), m.end(), TextoSinEstimacion("la densidad", kLiquidoCima)),
            m.end());
}

// A gas whose equation of state cannot be solved (no critical data) keeps density 0 with a
// message; the failure value never becomes the stream's density.
TEST(Estimacion, GasSinDatos) {
  ContextoPrueba p;
  p.contexto.configuracion.CorrelacionDefecto[10] = 4;  // Peng-Robinson
  ModeloCaso& caso = p.contexto.caso;
  FilaComponente vacio;
  for (auto& v : vacio) v = Variante::Null();
  vacio[kCompPesoMolec] = 28.0;
  caso.Componentes = {vacio};
  caso.NumComponentes = 1;
  caso.TemperaturaCorriente[kGasFondo] = 300;
  caso.PresionCorriente[kGasFondo] = 1;
  caso.Composicion[kGasFondo] = {1.0};
  const auto comp = ExtraerPropiedadesComponentes(caso.Componentes, 1);
  TrabajoEstimacion t;
  EstimarPropiedadesCorriente(p.contexto, comp, t, kGasFondo);
  EXPECT_EQ(caso.DensidadCorriente[kGasFondo], 0);
  EXPECT_EQ(caso.ViscosidadCorriente[kGasFondo], 0);
  const auto m = p.Mensajes();
  EXPECT_NE(std::find(m.begin(), m.end(), TextoSinEstimacion("la densidad", kGasFondo)), m.end());
  EXPECT_NE(std::find(m.begin(), m.end(), TextoSinEstimacion("la viscosidad", kGasFondo)), m.end());
}

}  // namespace
}  // namespace velumbra
