#include <gtest/gtest.h>

#include "database/base_prueba.h"
#include "substances/parametros_sustancia.h"
#include "substances/tablas_sustancias.h"

namespace velumbra {
namespace {

using prueba::BasePrueba;

TablasUnidades Unidades() {
  TablasUnidades u;
  InicializarUnidades(u);
  InicializarFactores(u);
  return u;
}

// Unit list i stands beside box i + 3 (lists 0 to 12) or i + 6 (13, 14); the categories
// follow the boxes.
TEST(ParametrosSustancia, ListasYCajas) {
  struct Caso {
    int lista, caja, categoria;
  };
  const Caso casos[] = {
      {0, 3, kCatTemperatura}, {1, 4, kCatPresion},       {2, 5, kCatVolumenMolar},
      {6, 9, kCatTemperatura}, {9, 12, kCatDensidad},     {10, 13, kCatEnergia},
      {12, 15, kCatEnergia},   {13, 19, kCatTemperatura}, {14, 20, kCatTemperatura}};
  for (const Caso& c : casos) {
    EXPECT_EQ(CajaDeLista(c.lista), c.caja) << c.lista;
    EXPECT_EQ(ListaDeCaja(c.caja), c.lista) << c.caja;
    EXPECT_EQ(CategoriaDeCaja(c.caja), c.categoria) << c.caja;
  }
  for (int caja : {0, 1, 2, 6, 7, 8, 16, 25, 30}) EXPECT_EQ(ListaDeCaja(caja), -1) << caja;
  // The energy-of-formation box holds StdEF, the heat-of-formation box StdHF.
  EXPECT_STREQ(kCajasSustancia[13].columna, "StdEF");
  EXPECT_STREQ(kCajasSustancia[14].columna, "StdHF");
  EXPECT_STREQ(kCajasSustancia[25].columna, "LVB");
  EXPECT_STREQ(kCajasSustancia[26].columna, "LVC");
}

// Conversions on leaving a list and for display. Expected values from the unit definitions
// (0 °C = 273.15 K, 1 atm = 1.01325 bar); tolerance 1e-9 relative, since the stored factors
// are 32-bit floats only where noted.
TEST(ParametrosSustancia, Conversiones) {
  TablasUnidades u = Unidades();
  EXPECT_DOUBLE_EQ(ConvertirDeLista(u, kCatTemperatura, 3, 100), 373.15);  // °C typed, K
  EXPECT_DOUBLE_EQ(ConvertirDeLista(u, kCatTemperatura, 0, 1.5), 1.5);
  EXPECT_EQ(FormatoTresDecimales(373.15, '.'), "373.150");
  EXPECT_EQ(FormatoTresDecimales(1.5, ','), "1,500");
  EXPECT_EQ(FormatoTresDecimales(12345.6789, '.'), "12345.679");  // no group separator
  EXPECT_EQ(FormatoTresDecimales(-0.0, '.'), "0.000");

  u.UnidadActual[kCatTemperatura] = 3;  // °C
  u.UnidadActual[kCatPresion] = 0;      // bar
  EXPECT_EQ(FormatoTresDecimales(MostradoDeCaja(u, 3, 647.3), '.'), "374.150");
  // 217.6 atm loads as 220.48320 bar.
  EXPECT_EQ(FormatoTresDecimales(MostradoDeCaja(u, 4, 217.6 * 1.01325), '.'), "220.483");
  EXPECT_DOUBLE_EQ(InternoDeCaja(u, 3, 25), 298.15);
  EXPECT_DOUBLE_EQ(MostradoDeCaja(u, 7, 0.344), 0.344);  // dimensionless
}

// With bar, m³/kmol, kg/m³ and °C chosen: Pc 1.01325 bar, Vc 0.1 m³/kmol, LiqDen 998 kg/m³ and
// Tc 25 °C are stored as 1 atm, 100 cm³/mol, 0.998 g/cm³ and 298.15 K (the definitions).
TEST(AgregarSustanciaUsuario, UnidadesAlmacenadasYNulos) {
  BasePrueba bd(prueba::kFilasSustancias);
  TablasUnidades u = Unidades();
  u.UnidadActual[kCatTemperatura] = 3;
  DatosSustancia datos;
  datos.Nombre = "Nueva";
  datos.Formula = "N";
  datos.valores[4] = 1.01325;
  datos.valores[5] = 0.1;
  datos.valores[12] = 998;
  datos.valores[3] = 25;
  datos.valores[2] = 1.23456789;
  auto id = AgregarSustanciaUsuario(bd.base(), datos, u);
  ASSERT_TRUE(id) << id.error().descripcion;
  EXPECT_GT(id.valor(), 1);
  auto rs = AbrirSustancia(bd.base(), TablaSustancia::Usuario, id.valor());
  ASSERT_TRUE(rs);
  Recordset& fila = rs.valor();
  EXPECT_DOUBLE_EQ(*fila.Campo("Pc").valor().Numero(), 1.0);
  EXPECT_DOUBLE_EQ(*fila.Campo("Vc").valor().Numero(), 100.0);
  EXPECT_DOUBLE_EQ(*fila.Campo("LiqDen").valor().Numero(), 0.998);
  EXPECT_DOUBLE_EQ(*fila.Campo("Tc").valor().Numero(), 298.15);
  EXPECT_EQ(fila.Campo("MoleW").valor(), Variante(1.23456789));  // stored whole
  EXPECT_EQ(fila.Campo("Formula").valor(), Variante("N"));
  for (const char* nulo : {"Zc", "BoilingP", "LVB", "VHD", "Kappa", "WilkePhi"})
    EXPECT_TRUE(fila.Campo(nulo).valor().EsNulo()) << nulo;
}

// Temperatures are judged in kelvin whatever the chosen unit (0 °C = 273.15 K, 0 °F =
// 255.372 K, 0 °R = 0 K, −460 °F below 0 K); the single-precision window holds nothing beyond
// ±3.4028235e38; a value whose stored unit overflows (1e306 m³/kmol is 1e309 cm³/mol) is refused in
// both.
TEST(RevisarSustancia, EnKelvinYEnElRangoDeLaVentana) {
  struct Caso {
    int16_t unidadT;
    int caja;
    double valor;
    Precision precision;
    int rechazada;  // the box refused; -1 none
  };
  const Caso casos[] = {
      {3, 3, -300, Precision::Simple, 3},    {3, 3, -200, Precision::Simple, -1},
      {1, 10, -460, Precision::Doble, 10},   {1, 10, -400, Precision::Doble, -1},
      {2, 9, 0, Precision::Doble, 9},        {0, 4, 1.7e308, Precision::Simple, 4},
      {0, 4, 1.7e308, Precision::Doble, -1}, {0, 4, 3.4e38, Precision::Simple, -1},
      {0, 5, 1e306, Precision::Doble, 5},    {0, 17, -1e30, Precision::Simple, -1},
  };
  for (const Caso& c : casos) {
    TablasUnidades u = Unidades();
    u.UnidadActual[kCatTemperatura] = c.unidadT;
    DatosSustancia datos;
    datos.valores[static_cast<std::size_t>(c.caja)] = c.valor;
    const auto r = RevisarSustancia(datos, u, c.precision);
    EXPECT_EQ(r ? r->caja : -1, c.rechazada) << c.caja << " " << c.valor;
  }
  // Refused by the writer as well, with nothing stored.
  BasePrueba bd(prueba::kFilasSustancias);
  DatosSustancia datos;
  datos.Nombre = "Imposible";
  datos.valores[2] = -18;
  auto id = AgregarSustanciaUsuario(bd.base(), datos, Unidades());
  ASSERT_FALSE(id);
  EXPECT_EQ(id.error().numero, kErrSustanciaRechazada);
  EXPECT_NE(id.error().descripcion.find("\"Peso Molecular\""), std::string::npos);
  auto filas = bd.base().AbrirRecordset("select * from UserPhysProp where Nombre = 'Imposible'");
  EXPECT_TRUE(filas.valor().Fin());
}

TEST(AgregarSustanciaUsuario, CopiaLasColumnasSinCaja) {
  BasePrueba bd(prueba::kFilasSustancias);
  TablasUnidades u = Unidades();
  FilaComponente extras;
  extras[kCompKappa] = Variante(0.076);
  extras[kCompQ] = Variante(0.0);
  extras[kCompVFuller] = Variante(13.1);
  extras[kCompWilkePhi] = Variante::Null();
  DatosSustancia datos;
  datos.Nombre = "Copia";
  auto id = AgregarSustanciaUsuario(bd.base(), datos, u, &extras);
  ASSERT_TRUE(id);
  auto rs = AbrirSustancia(bd.base(), TablaSustancia::Usuario, id.valor());
  EXPECT_EQ(rs.valor().Campo("Kappa").valor(), Variante(0.076));
  EXPECT_EQ(rs.valor().Campo("VFueller").valor(), Variante(13.1));
  EXPECT_TRUE(rs.valor().Campo("WilkePhi").valor().EsNulo());
  EXPECT_TRUE(rs.valor().Campo("MoleW").valor().EsNulo());
}

}  // namespace
}  // namespace velumbra
