#include <gtest/gtest.h>

#include <regex>

#include "hydraulics/contexto_prueba.h"
#include "simulation/caso_referencia.h"
#include "simulation/simulacion.h"

namespace velumbra {
namespace {

const prueba::CasoReferencia& Referencia() {
  static const auto caso = [] {
    std::string error;
    auto c = prueba::CargarCasoReferencia(VELUMBRA_BASE_ENTREGADA, error);
    EXPECT_TRUE(c) << error;
    return c.value_or(prueba::CasoReferencia{});
  }();
  return caso;
}

// The README's first case with the first-run correlations. Strigle-Rukovena's capacity (the
// gas velocity at which Eckert's pressure drop reaches 0.119·Fp^0.7 in H2O/ft) comes out at
// 3.05 m/s, Sherwood's flooding velocity at 1.84 m/s (issue 55's figures, three digits: 0.5 %
// holds them): the run says that the two disagree, and keeps both. Kister-Gill's capacity,
// 0.95 times the flooding velocity, agrees, and nothing is listed.
TEST(PrimerCaso, CapacidadSobreInundacionConLasCorrelacionesDelPrimerInicio) {
  prueba::ContextoPrueba p;
  prueba::PrepararContexto(p.contexto, Referencia(), true);
  ModeloCaso& caso = p.contexto.caso;
  EntradaCaso in = prueba::EntradaPrimerCaso();
  ASSERT_EQ(in.CmbCorrelacion[kListaCapacidadMaxima], 0);

  ASSERT_TRUE(EjecutarSimulacion(p.contexto, in).Completa());
  EXPECT_NEAR(caso.ResCapMaxima, 3.05, 0.005 * 3.05);
  EXPECT_NEAR(caso.ResVelInundacion, 1.84, 0.005 * 1.84);
  ASSERT_EQ(p.Mensajes().size(), 1u) << ::testing::PrintToString(p.Mensajes());
  EXPECT_TRUE(std::regex_match(
      p.Mensajes()[0],
      std::regex("La capacidad máxima de operación \\(3\\.05[0-9]* m/s\\) es mayor que la "
                 "velocidad de inundación \\(1\\.84[0-9]* m/s\\): las correlaciones elegidas "
                 "para la capacidad máxima y para la inundación no concuerdan")))
      << p.Mensajes()[0];

  in.CmbCorrelacion[kListaCapacidadMaxima] = 1;
  ASSERT_TRUE(EjecutarSimulacion(p.contexto, in).Completa());
  EXPECT_NEAR(caso.ResCapMaxima, 0.95 * 1.84, 0.005 * 0.95 * 1.84);
  EXPECT_TRUE(p.Mensajes().empty()) << ::testing::PrintToString(p.Mensajes());
}

}  // namespace
}  // namespace velumbra
