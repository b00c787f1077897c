#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "database/base_prueba.h"
#include "estimation/componentes_estimacion.h"
#include "estimation/composicion_estimacion.h"

namespace velumbra {
namespace {

EntradaComposicion Entrada(std::vector<std::string> celdas, BaseComposicion base,
                           std::vector<std::optional<double>> pesos = {}) {
  EntradaComposicion e;
  e.base = base;
  if (pesos.empty()) pesos.assign(celdas.size(), 50.0);
  e.pesosMoleculares = std::move(pesos);
  for (std::size_t i = 0; i < celdas.size(); ++i) e.nombres.push_back("S" + std::to_string(i + 1));
  e.celdas = std::move(celdas);
  return e;
}

// Worked examples: what each basis turns the cells into, and when the step asks.
TEST(CalcularComposicion, FraccionesMolaresPorBase) {
  struct Caso {
    const char* nombre;
    std::vector<std::string> celdas;
    BaseComposicion base;
    std::vector<std::optional<double>> pesos;
    std::vector<double> x;
  };
  const Caso casos[] = {
      {"molar fraction", {"0.2", "0.8"}, kFraccionMolar, {}, {0.2, 0.8}},
      {"molar per cent", {"20", "80"}, kPorcentajeMolar, {}, {0.2, 0.8}},
      // 0.5/20 : 0.5/80 = 4 : 1
      {"mass fraction", {"0.5", "0.5"}, kFraccionMasica, {20.0, 80.0}, {0.8, 0.2}},
      {"mass per cent", {"50", "50"}, kPorcentajeMasico, {20.0, 80.0}, {0.8, 0.2}},
      // An empty cell beside cells that add up exactly reads 0 and asks nothing.
      {"empty cell reads 0", {"60", "", "40"}, kPorcentajeMolar, {}, {0.6, 0, 0.4}},
      {"one substance", {"1"}, kFraccionMasica, {}, {1.0}},
      // The default composition of three, written back with 15 digits, is normalised.
      {"three thirds",
       {"0.333333333333333", "0.333333333333333", "0.333333333333333"},
       kFraccionMolar,
       {},
       {1.0 / 3, 1.0 / 3, 1.0 / 3}},
      {"seven sevenths",
       std::vector<std::string>(7, "0.142857142857143"),
       kFraccionMolar,
       {},
       std::vector<double>(7, 1.0 / 7)},
      {"percent thirds",
       std::vector<std::string>(3, "33.3333333333333"),
       kPorcentajeMasico,
       {},
       std::vector<double>(3, 1.0 / 3)},
  };
  for (const Caso& c : casos) {
    const ResultadoComposicion r = CalcularComposicion(Entrada(c.celdas, c.base, c.pesos));
    ASSERT_EQ(r.paso, PasoComposicion::kFracciones) << c.nombre << ": " << r.mensaje;
    ASSERT_EQ(r.x.size(), c.x.size()) << c.nombre;
    for (std::size_t i = 0; i < c.x.size(); ++i) EXPECT_NEAR(r.x[i], c.x[i], 1e-12) << c.nombre;
  }
}

TEST(CalcularComposicion, PreguntasYPropuestas) {
  struct Caso {
    const char* nombre;
    std::vector<std::string> celdas;
    BaseComposicion base;
    PasoComposicion paso;
    std::vector<double> propuestas;
  };
  const Caso casos[] = {
      {"empty fractions",
       {"", ""},
       kFraccionMasica,
       PasoComposicion::kPreguntarDefecto,
       {0.5, 0.5}},
      {"empty per cent", {"", ""}, kPorcentajeMolar, PasoComposicion::kPreguntarDefecto, {50, 50}},
      {"zeros and blanks",
       {"0", " ", "0.0e0"},
       kFraccionMolar,
       PasoComposicion::kPreguntarDefecto,
       {1.0 / 3, 1.0 / 3, 1.0 / 3}},
      {"0.3 and 0.3",
       {"0.3", "0.3"},
       kFraccionMolar,
       PasoComposicion::kPreguntarNormalizar,
       {0.5, 0.5}},
      {"fractions under a percent basis",
       {"0.2", "0.8"},
       kPorcentajeMasico,
       PasoComposicion::kPreguntarNormalizar,
       {20, 80}},
      {"off by 1e-8",
       {"0.5", "0.50000001"},
       kFraccionMolar,
       PasoComposicion::kPreguntarNormalizar,
       {0.5 / 1.00000001, 0.50000001 / 1.00000001}},
  };
  for (const Caso& c : casos) {
    const ResultadoComposicion r = CalcularComposicion(Entrada(c.celdas, c.base));
    ASSERT_EQ(r.paso, c.paso) << c.nombre << ": " << r.mensaje;
    ASSERT_EQ(r.propuestas.size(), c.propuestas.size()) << c.nombre;
    for (std::size_t i = 0; i < c.propuestas.size(); ++i)
      EXPECT_NEAR(r.propuestas[i], c.propuestas[i], 1e-12) << c.nombre;
  }
}

// Writing the proposals back and reading them again asks nothing more, for any count.
TEST(CalcularComposicion, LasPropuestasEscritasNoVuelvenAPreguntar) {
  for (BaseComposicion base : {kFraccionMolar, kPorcentajeMasico}) {
    for (int nc = 1; nc <= 12; ++nc) {
      for (const char* inicial : {"", "0.37"}) {
        std::vector<std::string> celdas(nc, inicial);
        const ResultadoComposicion pregunta = CalcularComposicion(Entrada(celdas, base));
        ASSERT_NE(pregunta.paso, PasoComposicion::kError);
        if (pregunta.paso == PasoComposicion::kFracciones) continue;
        for (int i = 0; i < nc; ++i) celdas[i] = TextoCeldaComposicion(pregunta.propuestas[i], '.');
        const ResultadoComposicion r = CalcularComposicion(Entrada(celdas, base));
        EXPECT_EQ(r.paso, PasoComposicion::kFracciones)
            << nc << " components, basis " << base << ", cells " << celdas[0];
      }
    }
  }
  EXPECT_EQ(TextoCeldaComposicion(1.0 / 3, ','), "0,333333333333333");
  EXPECT_EQ(TextoCeldaComposicion(50, '.'), "50");
}

// A cell that is not a number is not read by its leading digits, a negative one is refused,
// and a mass basis needs every molecular weight; each message names the row or substance.
TEST(CalcularComposicion, CeldasYPesosQueNoSirven) {
  struct Caso {
    const char* nombre;
    std::vector<std::string> celdas;
    BaseComposicion base;
    std::vector<std::optional<double>> pesos;
    const char* fragmento;
  };
  const Caso casos[] = {
      {"leading number", {"0.5", "1e"}, kFraccionMolar, {}, "fila 2 (S2) no es un número"},
      {"minus alone", {"-", "1"}, kFraccionMolar, {}, "fila 1 (S1) no es un número"},
      {"wrong separator", {"0,5", "0.5"}, kFraccionMolar, {}, "fila 1 (S1) no es un número"},
      {"negative", {"1.5", "-0.5"}, kFraccionMolar, {}, "fila 2 (S2) es negativa"},
      {"no molecular weight",
       {"0.5", "0.5"},
       kFraccionMasica,
       {20.0, std::nullopt},
       "El compuesto S2 no tiene peso molecular"},
      {"zero molecular weight",
       {"", ""},
       kPorcentajeMasico,
       {0.0, 20.0},
       "El compuesto S1 no tiene peso molecular"},
  };
  for (const Caso& c : casos) {
    const ResultadoComposicion r = CalcularComposicion(Entrada(c.celdas, c.base, c.pesos));
    ASSERT_EQ(r.paso, PasoComposicion::kError) << c.nombre;
    EXPECT_NE(r.mensaje.find(c.fragmento), std::string::npos) << c.nombre << ": " << r.mensaje;
  }
  // Molar bases read no molecular weight.
  EXPECT_EQ(CalcularComposicion(Entrada({"0.5", "0.5"}, kFraccionMolar, {std::nullopt, 0.0})).paso,
            PasoComposicion::kFracciones);
}

// Each component loads from the table it was listed from, whatever the switch says.
TEST(CargarComponentesEstimar, CadaUnoDeSuTabla) {
  prueba::BasePrueba base(prueba::kFilasSustancias);
  PropComponentes tabla;
  ASSERT_FALSE(CargarComponentesEstimar({{1, true}, {1, false}, {3, true}}, base.base(), tabla));
  ASSERT_EQ(tabla.size(), 3u);
  EXPECT_EQ(tabla[0][kCompNombre].Texto(), "Agua");
  EXPECT_EQ(tabla[1][kCompNombre].Texto(), "Sustancia de usuario");
  EXPECT_EQ(tabla[2][kCompNombre].Texto(), "O'Brien ácido");
  EXPECT_DOUBLE_EQ(*tabla[0][kCompPc].Numero(), 1.01325);

  // A substance not found leaves the table as it was.
  const auto error = CargarComponentesEstimar({{1, true}, {99, false}}, base.base(), tabla);
  ASSERT_TRUE(error);
  EXPECT_EQ(tabla.size(), 3u);
}

}  // namespace
}  // namespace velumbra
