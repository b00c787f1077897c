#include <gtest/gtest.h>

#include "database/base_prueba.h"
#include "filas_propiedades.h"
#include "packings/propiedades_empaque.h"
#include "packings/tablas_empaques.h"

namespace velumbra {
namespace {

TablasUnidades Unidades() {
  TablasUnidades t;
  InicializarUnidades(t);
  InicializarFactores(t);
  return t;
}

DatosEmpaque Aleatorio() {
  DatosEmpaque e;
  e[kEmpTipo] = Variante(int16_t{1});
  e[kEmpId] = Variante(int32_t{1});
  e[kEmpNombre] = Variante("Pall 25 metal");
  e[kEmpClaseId] = Variante(int16_t{1});
  e[kEmpTamano] = Variante(0.025);
  e[kEmpMaterial] = Variante("Metal");
  e[kEmpArea] = Variante(223.5);
  e[kEmpPorosidad] = Variante(0.954);
  e[kEmpTamano2] = Variante(0.0);  // a stored 0
  e[kEmpDensidad] = Variante(393.0);
  e[kEmpCantidad] = Variante(1000.0);
  e[kEmpEsfericidad] = Variante::Null();
  e[kEmpFactorHumedo] = Variante(76.0);
  e[kEmpFactorSeco] = Variante(0.0);
  e[kEmpBSCF1] = Variante(2.627);
  e[kEmpBSCF2] = Variante(2.725);
  e[kEmpBSCL1] = Variante::Null();
  e[kEmpReferencias] = Variante("#12#47");
  return e;
}

// Display forms in the current units. Expected texts from published factors (1 ft³ =
// 0.028316846 m³, 1 ft = 0.3048 m, 1 lb/ft³ = 16.018463 kg/m³), 7 significant digits.
TEST(MostrarPropiedades, FormasEnLasUnidadesActuales) {
  TablasUnidades u = Unidades();
  auto p = MostrarPropiedades(Aleatorio(), u, '.');
  EXPECT_EQ(p.nombre, "Pall 25 metal");
  EXPECT_EQ(p.tipo, 1);
  EXPECT_EQ(p.geometria[0].texto, "0.025");
  EXPECT_EQ(p.geometria[1].texto, "Metal");
  EXPECT_EQ(p.geometria[2].texto, "223.5");
  EXPECT_EQ(p.geometria[3].texto, "0.954");
  EXPECT_EQ(p.geometria[4].texto, "0");  // a stored 0 is shown
  EXPECT_EQ(p.geometria[6].texto, "1000");
  EXPECT_EQ(p.geometria[7].texto, "");           // Null
  EXPECT_EQ(p.parametros[0].texto, "249.3438");  // 76 1/ft in 1/m
  EXPECT_EQ(p.parametros[1].texto, "0");
  EXPECT_EQ(p.parametros[2].texto, "2.725");  // BSCF2 in "Punto de Inundación"
  EXPECT_EQ(p.parametros[3].texto, "2.627");
  EXPECT_EQ(p.parametros[4].texto, "-");   // Null
  EXPECT_EQ(p.parametros[12].texto, "-");  // never set
  EXPECT_EQ(p.referencias, (std::vector<std::string>{"12", "47"}));
  for (int i = 10; i < kCajasGeometria; ++i) EXPECT_EQ(p.geometria[i].texto, "") << i;

  u.UnidadActual[kCatVolumen] = 1;      // ft³
  u.UnidadActual[kCatLongitudInv] = 1;  // 1/ft
  u.UnidadActual[kCatLongitud] = 3;     // inch
  u.UnidadActual[kCatDensidad] = 1;     // pound/ft³
  p = MostrarPropiedades(Aleatorio(), u, ',');
  EXPECT_EQ(p.geometria[6].texto, "28,31685");
  EXPECT_EQ(p.parametros[0].texto, "76");
  EXPECT_EQ(p.geometria[0].texto, "0,984252");
  EXPECT_EQ(p.geometria[5].texto, "24,53419");
  ASSERT_TRUE(p.geometria[0].valor);
  EXPECT_NEAR(*p.geometria[0].valor, 0.025 / 0.0254, 1e-6);  // the full value, not the text
}

// The frame is decided by slot 0 alone: a structured packing of class 1 is structured.
TEST(MostrarPropiedades, TipoPorLaRanuraCero) {
  DatosEmpaque e;
  e[kEmpTipo] = Variante(int16_t{2});
  e[kEmpClaseId] = Variante(int16_t{1});
  e[kEmpTamano] = Variante(0.1);  // Size: not shown
  e[kEmpMaterial] = Variante("Metal");
  e[kEmpAnguloCorr] = Variante(45.0f);
  e[kEmpAlturaCresta] = Variante(0.0119);
  auto p = MostrarPropiedades(e, Unidades(), '.');
  EXPECT_EQ(p.tipo, 2);
  EXPECT_EQ(p.geometria[0].texto, "");
  EXPECT_EQ(p.geometria[10].texto, "Metal");
  EXPECT_EQ(p.geometria[14].texto, "45");
  EXPECT_EQ(p.geometria[15].texto, "0.0119");

  e[kEmpTipo] = Variante::Null();
  p = MostrarPropiedades(e, Unidades(), '.');
  EXPECT_EQ(p.tipo, 0);
  for (const auto& c : p.geometria) EXPECT_EQ(c.texto, "");
}

TEST(CodigosReferencia, GruposDeDosTrasCadaSigno) {
  const std::pair<const char*, std::vector<std::string>> casos[] = {
      {"#12#47", {"12", "47"}},
      {"#12#4", {"12", "4"}},
      {"#12#", {"12"}},
      {"#12#31#47", {"12", "31", "47"}},
      {"#", {}},
      {"", {}},
      {"#3", {"3"}},
  };
  for (const auto& [texto, codigos] : casos) EXPECT_EQ(CodigosReferencia(texto), codigos) << texto;
}

class PropiedadesBase : public ::testing::Test {
 protected:
  prueba::BasePrueba base{prueba::kFilasPropiedades};
};

// Citations in order; an unknown code, or one that is no number, shows as itself.
TEST_F(PropiedadesBase, TextosDeReferencias) {
  auto t = TextosReferencias(base.base(), {"12", "4", "99", "x"});
  ASSERT_TRUE(t);
  ASSERT_EQ(t.valor().size(), 4u);
  EXPECT_EQ(t.valor()[0].rfind("Billet, R.", 0), 0u);
  EXPECT_EQ(t.valor()[1], "Cita cuatro.");
  EXPECT_EQ(t.valor()[2], "99");
  EXPECT_EQ(t.valor()[3], "x");
}

// Random packings reach their vendors through the links of their family, structured ones
// through their own VendorID, whatever their class; vendors of the same short name keep
// their own keys and fields.
TEST_F(PropiedadesBase, Proveedores) {
  DatosEmpaque e;
  e[kEmpTipo] = Variante(int16_t{1});
  e[kEmpId] = Variante(int32_t{1});
  auto p = ProveedoresDeEmpaque(base.base(), e, FamiliaEmpaques::Entregada);
  ASSERT_TRUE(p);
  ASSERT_EQ(p.valor().size(), 2u);
  EXPECT_EQ(p.valor()[0].id, 1);
  EXPECT_EQ(p.valor()[1].id, 4);
  EXPECT_EQ(p.valor()[1].corto, "Norton");
  EXPECT_EQ(p.valor()[1].nombre, "Norton Segunda");
  EXPECT_EQ(p.valor()[0].fax, "");

  auto usuario = ProveedoresDeEmpaque(base.base(), e, FamiliaEmpaques::Usuario);
  ASSERT_TRUE(usuario);
  EXPECT_TRUE(usuario.valor().empty());

  e[kEmpTipo] = Variante(int16_t{2});
  e[kEmpClaseId] = Variante(int16_t{1});
  p = ProveedoresDeEmpaque(base.base(), e, FamiliaEmpaques::Entregada);
  ASSERT_TRUE(p);
  ASSERT_EQ(p.valor().size(), 1u);
  EXPECT_EQ(p.valor()[0].corto, "Sulzer");

  e[kEmpId] = Variante();
  p = ProveedoresDeEmpaque(base.base(), e, FamiliaEmpaques::Entregada);
  ASSERT_TRUE(p);
  EXPECT_TRUE(p.valor().empty());
}

// Sections and names by key; each entry carries its key, kind and family. An empty table is
// an empty section.
TEST_F(PropiedadesBase, ListaPorClave) {
  ASSERT_FALSE(base.base().Ejecutar("delete from Random where RandomID = 2"));
  auto l = ListaPropiedadesEmpaques(base.base(), FamiliaEmpaques::Entregada);
  ASSERT_TRUE(l);
  std::vector<std::string> textos;
  for (const auto& e : l.valor()) textos.push_back(e.texto);
  EXPECT_EQ(textos,
            (std::vector<std::string>{"-Aleatorios-", "Pall 25 metal", "Pall 15 plástico",
                                      "-Estructurados-", "Mellapak 250Y", "Mellapak 500Y"}));
  EXPECT_EQ(l.valor()[2].id, 3);
  EXPECT_EQ(l.valor()[2].tipo, 1);
  EXPECT_EQ(l.valor()[5].id, 2);
  EXPECT_EQ(l.valor()[5].tipo, 2);
  EXPECT_EQ(l.valor()[0].tipo, 0);

  auto u = ListaPropiedadesEmpaques(base.base(), FamiliaEmpaques::Usuario);
  ASSERT_TRUE(u);
  ASSERT_EQ(u.valor().size(), 3u);
  EXPECT_EQ(u.valor()[1].familia, FamiliaEmpaques::Usuario);
  EXPECT_EQ(u.valor()[2].texto, "-Estructurados-");
}

}  // namespace
}  // namespace velumbra
