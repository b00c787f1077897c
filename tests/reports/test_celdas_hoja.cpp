#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "caso_reporte.h"
#include "reports/celdas_hoja.h"
#include "simulation/catalogo_correlaciones.h"

namespace velumbra {
namespace {

class CeldasHoja : public ::testing::Test, protected prueba::CasoReporte {
 protected:
  CeldasHoja() {
    InicializarCorrelaciones(catalogo);
    defecto.fill(0);
  }
  // The written cells by address; a cell written twice fails.
  std::map<std::string, ValorReporte> Celdas(std::optional<IndicesCorrelacion> listas = {},
                                             char sep = '.') {
    const auto lista = CeldasReporteHoja({caso, unidades, catalogo, defecto, listas, sep, fecha});
    std::map<std::string, ValorReporte> m;
    for (const auto& c : lista)
      EXPECT_TRUE(m.emplace(DireccionCelda(c.fila, c.columna), c.valor).second)
          << DireccionCelda(c.fila, c.columna);
    return m;
  }
  static ValorReporte T(const char* t) { return ValorReporte::Texto(t); }
  Catalogo catalogo;
  std::array<int16_t, kNumFilasCatalogo + 1> defecto{};
  std::string fecha;  // the case's date as the user reads it
};

// The addresses of the map.
std::set<std::string> Mapa(bool conListas) {
  std::set<std::string> s = {"G2",  "G4",  "G6",  "G31", "E42", "D43", "E43", "E50",
                             "I42", "J42", "J43", "J44", "I32", "I33", "I36"};
  for (int f : {15, 16, 17, 18, 19, 21, 22, 24, 25}) s.insert("D" + std::to_string(f));
  for (int f : {15, 16, 17, 18, 19, 20, 21, 22, 24, 25})
    for (const char* c : {"E", "F", "G", "H"}) s.insert(c + std::to_string(f));
  for (int f : {30, 31, 32, 33, 36, 37})
    s.insert("D" + std::to_string(f)), s.insert("E" + std::to_string(f));
  for (int f = 32; f <= 37; ++f) s.insert("J" + std::to_string(f));
  for (int f = 46; f <= 49; ++f)
    s.insert("D" + std::to_string(f)), s.insert("E" + std::to_string(f));
  for (int f = 57; f <= 63; ++f) s.insert("D" + std::to_string(f));
  if (conListas)
    for (int f = 57; f <= 62; ++f) s.insert("I" + std::to_string(f));
  return s;
}

TEST(DireccionCelda, LetrasDeColumna) {
  EXPECT_EQ(DireccionCelda(15, 5), "E15");
  EXPECT_EQ(DireccionCelda(1, 26), "Z1");
  EXPECT_EQ(DireccionCelda(3, 27), "AA3");
  EXPECT_EQ(DireccionCelda(63, 10), "J63");
}

TEST_F(CeldasHoja, NingunaCeldaFueraDelMapa) {
  LlenarCorrida();
  for (bool listas : {false, true}) {
    std::set<std::string> escritas;
    for (const auto& [d, v] :
         Celdas(listas ? std::optional(IndicesCorrelacion{0, 0, 0, 0, 0, 0}) : std::nullopt))
      escritas.insert(d);
    EXPECT_EQ(escritas, Mapa(listas));
  }
}

TEST_F(CeldasHoja, CasoSinCorrida) {
  unidades.UnidadActual[kCatPresion] = 1;  // psi
  const auto m = Celdas();
  for (int f : {15, 16, 17, 18, 19, 20, 21, 22, 24, 25})
    for (const char* c : {"E", "F", "G", "H"})
      EXPECT_EQ(m.at(c + std::to_string(f)), T("-")) << c << f;
  for (const char* d : {"E30", "E31", "E32", "E33", "E36", "E37", "J42", "J43", "J44", "E42", "E43",
                        "E46", "E47", "E48", "E49", "E50"})
    EXPECT_EQ(m.at(d), T("-")) << d;
  EXPECT_EQ(m.at("D15"), T("K"));
  EXPECT_EQ(m.at("D16"), T("psi"));
  EXPECT_EQ(m.at("D43"), T("psi/m"));
  EXPECT_EQ(m.at("I42"), T("psi/m"));
  EXPECT_EQ(m.at("G2"), T("/"));
  EXPECT_EQ(m.at("G4"), T(""));
  // The packing record never set: empty texts.
  EXPECT_EQ(m.at("G31"), T(""));
  EXPECT_EQ(m.at("J32"), T(""));
}

TEST_F(CeldasHoja, ValoresYUnidades) {
  LlenarCorrida();
  caso.DescProyecto = "Absorbedor";
  caso.DescCaso = "Caso 1";
  caso.DescUsuario = "Ana";
  caso.DescFecha = "14/12/2026";
  fecha = "12/14/2026";  // as an en_US user reads it: the cell's, not the project file's
  unidades.UnidadActual[kCatTemperatura] = 3;  // °C
  auto m = Celdas({}, ',');
  EXPECT_EQ(m.at("D15"), T("°C"));
  EXPECT_EQ(m.at("E15"), ValorReporte::Numero(static_cast<float>(300 - 273.15)));
  EXPECT_EQ(m.at("E15").Numero(), 26.85f);
  EXPECT_EQ(m.at("F16"), ValorReporte::Numero(1.01325f));  // stream 1 in column F
  EXPECT_EQ(m.at("H20"), ValorReporte::Numero(18.015f));   // molecular weight, no unit
  EXPECT_EQ(m.at("J43"), T("80,00%"));
  EXPECT_EQ(m.at("J44"), T("-"));
  EXPECT_EQ(m.at("G2"), T("Absorbedor/Caso 1"));
  EXPECT_EQ(m.at("G4"), T("Ana"));
  EXPECT_EQ(m.at("G6"), T("12/14/2026"));
  EXPECT_EQ(m.at("E42"), T("Precarga"));
  EXPECT_EQ(m.at("E33"), T("-"));  // the dry weight is never computed
  EXPECT_EQ(m.at("E37"), T("-"));  // nor the total area

  // 1 bar/m with psi and feet: 0.3048 / 0.068947576 = 4.420750 psi/ft.
  caso.CaidaPresionMax = 1;
  caso.ResCaidaPresion = 1;
  unidades.UnidadActual[kCatPresion] = 1;
  unidades.UnidadActual[kCatLongitud] = 1;
  m = Celdas();
  for (const char* d : {"J42", "E43"}) {
    ASSERT_TRUE(m.at(d).EsNumero()) << d;
    EXPECT_NEAR(m.at(d).Numero(), 4.42075, 1e-5) << d;  // single precision
  }
  EXPECT_EQ(m.at("I42"), T("psi/feet"));
  EXPECT_EQ(m.at("D30"), T("feet"));
}

TEST_F(CeldasHoja, EmpaqueEnSusUnidadesInternas) {
  caso.Empaque[kEmpNombre] = Variante::Null();
  caso.Empaque[kEmpTamano] = Variante(0.025f);
  caso.Empaque[kEmpArea] = Variante(223.5);
  caso.Empaque[kEmpCantidad] = Variante("");
  for (int16_t longitud : {0, 1, 2, 6}) {
    unidades.UnidadActual[kCatLongitud] = longitud;
    const auto m = Celdas();
    EXPECT_EQ(m.at("J32"), T("0.025")) << longitud;
    EXPECT_EQ(m.at("I32"), T("m")) << longitud;
  }
  const auto m = Celdas();
  EXPECT_EQ(m.at("G31"), T("-"));
  EXPECT_EQ(m.at("I33"), T("1/m"));
  EXPECT_EQ(m.at("J33"), T("223.5"));
  EXPECT_EQ(m.at("I36"), T("kg/m³"));
  EXPECT_EQ(m.at("J37"), T(""));
}

TEST_F(CeldasHoja, FallosEnSuCelda) {
  LlenarCorrida();
  caso.ResVelInundacion = -1;
  caso.DensidadCorriente[kGasCima] = -1;
  caso.DiametroCalculo = -1;
  const auto m = Celdas();
  EXPECT_EQ(m.at("E46"), T("Error"));
  EXPECT_EQ(m.at("E42"), T("Error"));  // not "Inundación"
  EXPECT_EQ(m.at("G22"), T("Error"));
  EXPECT_EQ(m.at("E30"), T("Error"));
  // Unless the run found the liquid alone past the flooding chart's line.
  caso.InundacionPorLiquido = true;
  EXPECT_EQ(Celdas().at("E42"), T("Inundación"));
  caso.InundacionPorLiquido = false;
  // A unit whose factor is 0: its values read "Error", their unit name stays.
  unidades.FactorUnidad[kCatVelocidad][0] = 0;
  const auto n = Celdas();
  EXPECT_EQ(n.at("E47"), T("Error"));
  EXPECT_EQ(n.at("F19"), T("Error"));
  EXPECT_EQ(n.at("D47"), T("m/s"));
}

TEST_F(CeldasHoja, NombresDeMetodosYCorrelaciones) {
  // The settings' methods, one per row of the catalogue, in D57 to D63.
  defecto[kFilaEcuacionEstado] = 4;
  defecto[kFilaDensidadLiquido] = 1;
  defecto[kFilaViscosidadGas] = 1;
  defecto[kFilaViscosidadLiquido] = 1;
  defecto[kFilaViscosidadGasMezcla] = 2;
  defecto[kFilaViscosidadLiquidoMezcla] = 0;
  defecto[kFilaTensionSuperficial] = 3;
  auto m = Celdas();
  EXPECT_EQ(m.at("D57"), T("Peng-Robinson"));
  EXPECT_EQ(m.at("D58"), T("Chueh-Prausnitz-(LEP)"));
  EXPECT_EQ(m.at("D59"), T("Lucas"));
  EXPECT_EQ(m.at("D60"), T("Przezdziecki-Sridhar"));
  EXPECT_EQ(m.at("D61"), T("Lucas"));
  EXPECT_EQ(m.at("D62"), T("Teja-Rice"));
  EXPECT_EQ(m.at("D63"), T("Brock-Bird-Riedel"));
  for (int f = 57; f <= 62; ++f) EXPECT_FALSE(m.count("I" + std::to_string(f)));

  // The case window's lists: −1 and 21 leave their cell out, 20 past the last name is "".
  m = Celdas(IndicesCorrelacion{0, -1, 21, 20, 0, 0});
  EXPECT_EQ(m.at("I57"), T(catalogo.NombreCorrelacion[1][0].c_str()));
  EXPECT_FALSE(m.count("I58"));
  EXPECT_FALSE(m.count("I59"));
  EXPECT_EQ(m.at("I60"), T(""));
  EXPECT_EQ(m.at("I61"), T(catalogo.NombreCorrelacion[5][0].c_str()));
  EXPECT_FALSE(catalogo.NombreCorrelacion[5][0].empty());
}

}  // namespace
}  // namespace velumbra
