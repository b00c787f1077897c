#include <gtest/gtest.h>

#include "simulation/resumen_resultados.h"

namespace velumbra {
namespace {

struct ResumenResultados : ::testing::Test {
  ModeloCaso caso;
  TablasUnidades u;
  void SetUp() override {
    InicializarUnidades(u);
    InicializarFactores(u);
  }
  const FilaResultado& Fila(int pagina, const std::string& etiqueta) {
    filas_ = FilasResultados(pagina, caso, u, ',');
    for (const auto& f : filas_)
      if (f.etiqueta == etiqueta) return f;
    ADD_FAILURE() << "No row " << etiqueta;
    static const FilaResultado vacia;
    return vacia;
  }

 private:
  std::vector<FilaResultado> filas_;
};

// A case never run shows "-" everywhere; −1 is "Error" on every page, streams included.
TEST_F(ResumenResultados, VacioYError) {
  for (int pagina : {kPaginaCorrientes, kPaginaLecho, kPaginaHidraulica})
    for (const auto& f : FilasResultados(pagina, caso, u, '.'))
      for (const auto& v : f.valores)
        if (f.etiqueta != "Empaque") EXPECT_EQ(v, "-") << f.etiqueta;
  caso.DensidadCorriente[1] = -1;
  caso.DiametroCalculo = -1;
  caso.ResVelInundacion = -1;
  EXPECT_EQ(Fila(kPaginaCorrientes, "Densidad Másica").valores,
            (std::vector<std::string>{"-", "Error", "-", "-"}));
  EXPECT_EQ(Fila(kPaginaLecho, "Diámetro").valores[0], "Error");
  EXPECT_EQ(Fila(kPaginaHidraulica, "Velocidad de Inundación").valores[0], "Error");
  EXPECT_TRUE(FilasResultados(4, caso, u, '.').empty());
}

// Values in the configured units (worked examples of the drawn report: 300 K shows 26.85 with
// degrees Celsius; a pressure per length converts both parts, "Bar/m" in internal units).
TEST_F(ResumenResultados, UnidadesConfiguradas) {
  caso.TemperaturaCorriente = {300, 0, 0, 0};
  caso.ResCaidaPresion = 0.01;  // bar/m
  caso.AproximacionInundacion = 0.8;
  EXPECT_EQ(Fila(kPaginaHidraulica, "Caída de Presión/Altura").unidad, "Bar/m");
  EXPECT_EQ(Fila(kPaginaHidraulica, "Caída de Presión/Altura").valores[0], "0,01");
  EXPECT_EQ(Fila(kPaginaHidraulica, "Aproximación a la Inundación").valores[0], "80,00%");
  u.UnidadActual[kCatTemperatura] = 3;  // °C
  u.UnidadActual[kCatPresion] = 7;      // kPa
  u.UnidadActual[kCatLongitud] = 1;     // feet
  const auto& t = Fila(kPaginaCorrientes, "Temperatura");
  EXPECT_EQ(t.unidad, "°C");
  EXPECT_EQ(t.valores[0], "26,85");
  const auto& dp = Fila(kPaginaHidraulica, "Caída de Presión/Altura");
  EXPECT_EQ(dp.unidad, "kPa/feet");
  EXPECT_EQ(dp.valores[0], "0,3048");  // 1 kPa/m × 0.3048 m/ft
}

}  // namespace
}  // namespace velumbra
