// A column past flooding as a user rates it: every pressure-drop entry held to its packing's
// flood pressure drop, one line under the flooding's name that says the column floods, and the
// regime row that reads "Inundación".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "hydraulics/contexto_prueba.h"
#include "hydraulics/entradas_hidraulicas.h"
#include "hydraulics/fila_caida_presion.h"
#include "model/avisos_correlacion.h"
#include "model/texto_numero.h"
#include "reports/reglas_valor.h"
#include "simulation/caso_referencia.h"
#include "simulation/simulacion.h"

namespace velumbra {
namespace {

constexpr int32_t kIdMetano = 15, kIdHeptano = 21;

struct Columna {
  const char* nombre;
  int empaque;
  std::vector<int32_t> ids;  // the liquid's, then the gas's
  const char *liquido, *gas, *presion;  // kg/s at both ends, bar
  // What floods it: the liquid load alone past Sherwood's chart line, or the gas past the
  // flooding velocity.
  bool porLiquido;
};

// The cases users met with pressure drops no bed carries and a regime row that read "Error":
// Robbins gave 18 162 bar/m on the Berl saddles, 34 659 bar/m with the heptane, 1.7e23 bar/m on
// the Raschig rings, without a notice. The README's column at 0.60 kg/s of air runs at 140 % of
// its flooding velocity.
const Columna kColumnas[] = {
    {"Berl 25 ceramic, 10 kg/s of water", prueba::kCodigoBerl25Ceramica,
     {prueba::kIdAgua, prueba::kIdAire}, "10", "0.25", "1.01325", true},
    {"Pall 50 metal, 15 kg/s of n-heptane under methane at 2 bar", 41, {kIdHeptano, kIdMetano},
     "15", "0.25", "2", true},
    {"Raschig 25 ceramic, 20 kg/s of water, 1 kg/s of air", 60,
     {prueba::kIdAgua, prueba::kIdAire}, "20", "1", "1.01325", true},
    {"README column, 0.60 kg/s of air", prueba::kCodigoPall25Metal,
     {prueba::kIdAgua, prueba::kIdAire}, "2", "0.60", "1.01325", false},
};

bool Empieza(const std::string& texto, const std::string& inicio) {
  return texto.rfind(inicio, 0) == 0;
}

// The column c rated with the first-run correlations, the pressure-drop entry caida and the
// holdup entry retencion (the first run's unless given), on the context p, which it prepares;
// false (with the failure) where the packing or its run fails.
::testing::AssertionResult Correr(prueba::ContextoPrueba& p, const Columna& c, int caida,
                                  std::optional<int> retencion = {}) {
  std::string error;
  const auto referencia =
      prueba::CargarCasoReferencia(VELUMBRA_BASE_ENTREGADA, error, c.empaque, c.ids);
  if (!referencia) return ::testing::AssertionFailure() << error;
  prueba::PrepararContexto(p.contexto, *referencia, true);
  EntradaCaso in = prueba::EntradaPrimerCaso();
  for (int i = 0; i < kNumCorrientes; ++i) {
    const bool gas = i == kGasFondo || i == kGasCima;
    in.Dato(kDatoFlujo, i) = gas ? c.gas : c.liquido;
    in.Dato(kDatoPresion, i) = c.presion;
  }
  in.CmbCorrelacion[kListaCaidaPresion] = static_cast<int16_t>(caida);
  if (retencion) in.CmbCorrelacion[kListaRetencion] = static_cast<int16_t>(*retencion);
  if (!EjecutarSimulacion(p.contexto, in).Completa())
    return ::testing::AssertionFailure() << ::testing::PrintToString(p.Mensajes());
  return ::testing::AssertionSuccess();
}

TEST(ColumnaInundada, CadaCaidaDePresionYLaInundacionLoDicen) {
  for (const Columna& c : kColumnas) {
    for (int caida = 0; caida < static_cast<int>(NombresCaidaPresion().size()); ++caida) {
      const std::string nombre(NombresCaidaPresion()[caida]);
      SCOPED_TRACE(std::string(c.nombre) + ", " + nombre);
      prueba::ContextoPrueba p;
      ASSERT_TRUE(Correr(p, c, caida));
      const ModeloCaso& caso = p.contexto.caso;
      // The flood pressure drop 0.119·Fp^0.7 in H2O/ft, in bar/m.
      const double Fp = *ParametroEmpaque(caso.Empaque, kEmpFactorHumedo);
      const double tope = 0.119 * std::pow(Fp, 0.7) * 0.0024884 / 0.3048;
      const auto m = p.Mensajes();
      auto lineas = [&](const std::string& inicio) {
        return std::count_if(m.begin(), m.end(),
                             [&](const std::string& t) { return Empieza(t, inicio); });
      };
      const std::string rotulo = "Caída de presión (" + nombre + "): ";
      const double dp = caso.ResCaidaPresion;
      if (dp > 0) {
        EXPECT_LE(dp, 10 * tope) << ::testing::PrintToString(m);
        EXPECT_EQ(lineas(rotulo + "La caída de presión, "), dp > tope ? 1 : 0)
            << dp << " bar/m against " << tope << ::testing::PrintToString(m);
      } else {
        EXPECT_EQ(dp, -1);
        EXPECT_GE(lineas(rotulo), 1) << ::testing::PrintToString(m);
      }
      EXPECT_EQ(lineas("Velocidad de inundación (Sherwood et al): La columna se inunda"), 1)
          << ::testing::PrintToString(m);
      EXPECT_EQ(caso.InundacionPorLiquido, c.porLiquido);
      EXPECT_EQ(caso.ResVelInundacion == -1, c.porLiquido);
      EXPECT_EQ(RegimenFlujo(caso), "Inundación");
    }
  }
}

// A pressure drop that needs the holdup, where the holdup failed, says why in the holdup's own
// words: the last line the holdup listed (on the Berl saddles with 10 kg/s of water the first
// run's holdup, Billet's, misses a packing constant; Mersmann-Deixler's is outside its range).
TEST(ColumnaInundada, CaidaSinRetencionDiceElMotivoDeLaRetencion) {
  for (const std::optional<int> retencion : {std::optional<int>{}, std::optional<int>{0}}) {
    SCOPED_TRACE(retencion.value_or(-1));
    prueba::ContextoPrueba p;
    ASSERT_TRUE(Correr(p, kColumnas[0], kDpStichlmair, retencion));
    EXPECT_EQ(p.contexto.caso.ResRetencion, -1);
    EXPECT_EQ(p.contexto.caso.ResCaidaPresion, -1);
    const auto m = p.Mensajes();
    const auto motivo = std::find_if(m.rbegin(), m.rend(), [](const std::string& t) {
      return Empieza(t, "Retención de líquido (");
    });
    ASSERT_NE(motivo, m.rend()) << ::testing::PrintToString(m);
    EXPECT_EQ(std::count(m.begin(), m.end(),
                         "Caída de presión (Stichlmair-Fair): Error en el cálculo de la retención "
                         "de líquido\r" +
                             *motivo),
              1)
        << ::testing::PrintToString(m);
  }
}

// The line names what floods the column: the gas velocity as a share of the flooding velocity,
// or the liquid load past the chart's line; and what to change.
TEST(ColumnaInundada, LaLineaDiceCuantoYQueCambiar) {
  for (const Columna& c : {kColumnas[0], kColumnas[3]}) {
    SCOPED_TRACE(c.nombre);
    prueba::ContextoPrueba p;
    ASSERT_TRUE(Correr(p, c, kDpEckert));
    const ModeloCaso& caso = p.contexto.caso;
    const auto m = p.Mensajes();
    const auto linea = std::find_if(m.begin(), m.end(), [](const std::string& t) {
      return Empieza(t, "Velocidad de inundación (Sherwood et al): La columna se inunda");
    });
    ASSERT_NE(linea, m.end()) << ::testing::PrintToString(m);
    EXPECT_NE(linea->find("Aumente el diámetro de la columna o elija otro empaque"),
              std::string::npos)
        << *linea;
    const double uG = caso.VelocidadCorriente[kGasFondo], uL = caso.VelocidadCorriente[kLiquidoFondo];
    if (c.porLiquido) {
      EXPECT_NE(linea->find("con cualquier flujo de gas: la carga de líquido (" +
                            FormatoGeneral(uL, Precision::Simple, '.') + " m/s)"),
                std::string::npos)
          << *linea;
    } else {
      // Sherwood's flooding velocity, 1.84 m/s as in the README's case (the run's, to 0.5 %),
      // and the gas at 0.60 kg/s of air over the 0.5 m column, 2.58 m/s: 140.2 %.
      EXPECT_NEAR(caso.ResVelInundacion, 1.84, 0.005 * 1.84);
      const double porcentaje = std::round(1000 * uG / caso.ResVelInundacion) / 10;
      EXPECT_NEAR(porcentaje, 140.2, 0.05);
      EXPECT_NE(linea->find("la velocidad del gas (" + FormatoGeneral(uG, Precision::Simple, '.') +
                            " m/s) es el " + FormatoGeneral(porcentaje, Precision::Simple, '.') +
                            " % de la velocidad de inundación"),
                std::string::npos)
          << *linea;
    }
  }
}

// Below flooding nothing of it: the README's first case rated and sized by each criterion as it
// stands, each run after one in the same case whose liquid alone flooded the column (a run that
// does not work the flooding velocity out at its column, as a design by flooding, must not take
// the earlier run's verdict for its own).
TEST(ColumnaInundada, BajoLaInundacionNadaDeEllo) {
  for (const prueba::ModoCorrida& m : prueba::kModosCorrida) {
    SCOPED_TRACE(m.nombre);
    prueba::ContextoPrueba p;
    ASSERT_TRUE(Correr(p, kColumnas[0], kDpEckert));
    const std::string porLiquido =
        "Velocidad de inundación (Sherwood et al): La columna se inunda con cualquier flujo de gas";
    auto dichas = [&] {
      const auto t = p.Mensajes();
      return std::count_if(t.begin(), t.end(),
                           [&](const auto& l) { return Empieza(l, porLiquido); });
    };
    ASSERT_EQ(dichas(), 1) << ::testing::PrintToString(p.Mensajes());
    ASSERT_TRUE(p.contexto.caso.InundacionPorLiquido);
    ASSERT_EQ(RegimenFlujo(p.contexto.caso), "Inundación");

    prueba::PrepararContexto(p.contexto, prueba::ReferenciaEntregada(), true);
    EntradaCaso in = prueba::EntradaPrimerCaso();
    in.ModoCalculo = m.modo;
    in.CriterioDiseno = m.criterio;
    if (m.modo == 1) in.TxtDis[kDisCriterio] = m.valor;
    ASSERT_TRUE(EjecutarSimulacion(p.contexto, in).Completa());
    EXPECT_EQ(dichas(), 0) << ::testing::PrintToString(p.Mensajes());
    EXPECT_TRUE(p.Mensajes().empty()) << ::testing::PrintToString(p.Mensajes());
    EXPECT_FALSE(p.contexto.caso.InundacionPorLiquido);
    EXPECT_NE(RegimenFlujo(p.contexto.caso), "Inundación");
  }
}

}  // namespace
}  // namespace velumbra
