#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "database/base_prueba.h"
#include "filas_propiedades.h"
#include "packings/copia_empaque.h"
#include "packings/tablas_empaques.h"

namespace velumbra {
namespace {

// The shipped "Pall 25 metal" (RandomID 1: 25 mm, 0.6 mm, 76 1/ft, vendors 1 and 4) and
// "Mellapak 250Y" (StructID2 1: Size 0.1, Thickness 0.0002, C5 0.06, range 2–9, vendor 3) of
// the properties fixture, copied as the window would after a few boxes were changed.
class CopiaUsuario : public ::testing::Test {
 protected:
  void SetUp() override {
    InicializarUnidades(unidades);
    InicializarFactores(unidades);
    ASSERT_FALSE(base.base().Ejecutar(
        "update Random set RefID = '#12#31', Size1En = '1 in', Notes = 'nota', ImageID = 'P25' "
        "where RandomID = 1"));
  }

  // The record of a shipped packing and the boxes the display filled for it.
  void Mostrar(int codigo) {
    ASSERT_FALSE(CargarEmpaquePorCodigo(base.base(), codigo, FamiliaEmpaques::Entregada, mostrado));
    mostradas = CajasDe(MostrarPropiedades(mostrado, unidades, '.'));
    actuales = mostradas;
  }
  static void Escribir(ValorCaja& caja, const std::string& texto, std::optional<double> valor) {
    caja = {texto, valor};
  }
  EmpaqueUsuario Copia(FamiliaEmpaques familia = FamiliaEmpaques::Entregada) {
    auto copia =
        ArmarCopiaUsuario(base.base(), mostrado, familia, mostradas, actuales, unidades, '.');
    EXPECT_TRUE(copia && copia.valor());
    return copia && copia.valor() ? *copia.valor() : EmpaqueUsuario{};
  }
  // One field of the row the insert stored.
  Variante Campo(const std::string& sql, const char* campo) {
    auto rs = base.base().AbrirRecordset(sql);
    EXPECT_TRUE(rs && !rs.valor().Fin()) << sql;
    if (!rs || rs.valor().Fin()) return {};
    return rs.valor().Campo(campo).valor();
  }
  double Numero(const std::string& sql, const char* campo) {
    return Campo(sql, campo).Numero().value_or(std::nan(""));
  }

  prueba::BasePrueba base{prueba::kFilasPropiedades};
  TablasUnidades unidades;
  DatosEmpaque mostrado;
  CajasEmpaque mostradas, actuales;
};

// One box changed: that field takes it, every other field is the source's as loaded (sizes
// back to mm by the insert, the words and picture kept), named "U-", reference 47 added,
// notes of its own, the source's type and both vendor links.
TEST_F(CopiaUsuario, AleatoriaCopiaTodoYLaCajaCambiada) {
  Mostrar(1);
  Escribir(actuales.geometria[2], "30", 30.0);
  const EmpaqueUsuario copia = Copia();
  EXPECT_EQ(copia.registro[kEmpNombre], Variante("U-Pall 25 metal"));
  EXPECT_EQ(copia.registro[kEmpReferencias], Variante("#12#31#47"));
  EXPECT_FALSE(copia.tipoNuevo);
  EXPECT_EQ(copia.proveedores, (std::vector<int32_t>{1, 4}));
  for (int s = 0; s < kRanurasEmpaque; ++s) {
    if (s == kEmpNombre || s == kEmpReferencias || s == kEmpArea || s == kEmpNotas) continue;
    EXPECT_EQ(copia.registro[s], mostrado[s]) << "slot " << s;
  }

  auto hecho = InsertarEmpaqueUsuario(base.base(), copia);
  ASSERT_TRUE(hecho) << hecho.error().descripcion;
  const std::string fila =
      "select * from UserRandom where RandomID = " + std::to_string(hecho.valor().id);
  EXPECT_EQ(Campo(fila, "Name"), Variante("U-Pall 25 metal"));
  EXPECT_DOUBLE_EQ(Numero(fila, "BedArea"), 30);
  EXPECT_DOUBLE_EQ(Numero(fila, "Size1IS"), 25);
  EXPECT_DOUBLE_EQ(Numero(fila, "Size2IS"), 0.6);
  EXPECT_DOUBLE_EQ(Numero(fila, "Quantity"), 53900);
  EXPECT_DOUBLE_EQ(Numero(fila, "WetPF"), 76);
  EXPECT_DOUBLE_EQ(Numero(fila, "DryPF"), 0);  // a stored 0 stays 0
  EXPECT_DOUBLE_EQ(Numero(fila, "TypeID"), 1);
  EXPECT_DOUBLE_EQ(Numero(fila, "MaterialID"), 1);
  EXPECT_EQ(Campo(fila, "Size1En"), Variante("1 in"));
  // The source's notes tell where its data came from; the copy's say what it is.
  EXPECT_EQ(Campo(fila, "Notes"),
            Variante("Copia de usuario del empaque \"Pall 25 metal\"; los valores cambiados "
                     "los escribió el usuario."));
  EXPECT_EQ(Campo(fila, "ImageID"), Variante("P25"));
  EXPECT_EQ(Campo(fila, "RefID"), Variante("#12#31#47"));
  const std::string vinculos =
      "select group_concat(VendorID) as v from (select VendorID from "
      "UserVendorsType where PackingID = " +
      std::to_string(hecho.valor().id) + " order by VendorID)";
  EXPECT_EQ(Campo(vinculos, "v"), Variante("1,4"));
}

// Boxes are read back from the current units with every digit they hold: 100 per m in
// "Factor GDPC" is 30.48 per ft (1 ft = 0.3048 m), 0.0254 m is 25.4 mm, a size typed in km
// is not rounded away, "Cantidad" per ft³ back to per m³ (1 ft³ = 0.028316846 m³). The unit
// factors are held to 7 digits, hence the relative tolerance of 1e-6.
TEST_F(CopiaUsuario, LeeLasCajasDesdeLasUnidadesActuales) {
  Mostrar(1);
  Escribir(actuales.parametros[0], "100", 100.0);
  Escribir(actuales.geometria[0], "0.025", 0.0254);  // the text rounded, the value whole
  EmpaqueUsuario copia = Copia();
  EXPECT_NEAR(*copia.registro[kEmpFactorHumedo].Numero(), 30.48, 30.48 * 1e-6);
  EXPECT_NEAR(*copia.registro[kEmpTamano].Numero(), 0.0254, 0.0254 * 1e-6);

  unidades.UnidadActual[kCatLongitud] = 4;  // km
  unidades.UnidadActual[kCatVolumen] = 1;   // ft³
  Mostrar(1);
  Escribir(actuales.geometria[0], "2.54E-05", 0.0000254);
  Escribir(actuales.geometria[6], "1000", 1000.0);
  copia = Copia();
  EXPECT_NEAR(*copia.registro[kEmpTamano].Numero(), 0.0254, 0.0254 * 1e-6);
  EXPECT_NEAR(*copia.registro[kEmpCantidad].Numero(), 1000 / 0.028316846, 35314.67 * 1e-6);
  auto hecho = InsertarEmpaqueUsuario(base.base(), copia);
  ASSERT_TRUE(hecho);
  EXPECT_NEAR(
      Numero("select Size1IS from UserRandom where RandomID = " + std::to_string(hecho.valor().id),
             "Size1IS"),
      25.4, 25.4 * 1e-6);
}

// A structured copy keeps what no box shows (Size, Thickness, C5, the flooding range) and
// its vendor; the Bravo boxes show C5 and the range, and an emptied box or "-" stores null.
TEST_F(CopiaUsuario, EstructuradaConservaLoQueNoSeMuestra) {
  Mostrar(CodificarEmpaque(kEmpaqueEstructurado, 1));
  EXPECT_EQ(mostradas.parametros[7].texto, "0.06");
  EXPECT_EQ(mostradas.parametros[9].texto, "9");
  Escribir(actuales.geometria[11], "260", 260.0);
  Escribir(actuales.parametros[12], "-", std::nullopt);  // Stich1 5 → null
  Escribir(actuales.geometria[15], "", std::nullopt);    // CrimpHeight → null
  const EmpaqueUsuario copia = Copia();
  EXPECT_EQ(copia.proveedores, (std::vector<int32_t>{3}));
  auto hecho = InsertarEmpaqueUsuario(base.base(), copia);
  ASSERT_TRUE(hecho) << hecho.error().descripcion;
  const std::string fila =
      "select * from UserStructured where StructID2 = " + std::to_string(hecho.valor().id);
  EXPECT_EQ(Campo(fila, "Name"), Variante("U-Mellapak 250Y"));
  EXPECT_DOUBLE_EQ(Numero(fila, "BedArea"), 260);
  EXPECT_DOUBLE_EQ(Numero(fila, "Size"), 0.1);
  EXPECT_DOUBLE_EQ(Numero(fila, "Thickness"), 0.0002);
  EXPECT_DOUBLE_EQ(Numero(fila, "C5"), 0.06);
  EXPECT_DOUBLE_EQ(Numero(fila, "RangFmin"), 2);
  EXPECT_DOUBLE_EQ(Numero(fila, "RangFmax"), 9);
  EXPECT_DOUBLE_EQ(Numero(fila, "VendorID"), 3);
  EXPECT_DOUBLE_EQ(Numero(fila, "Stich2"), 2.5);
  EXPECT_TRUE(Campo(fila, "Stich1").EsNulo());
  EXPECT_TRUE(Campo(fila, "CrimpHeight").EsNulo());
  EXPECT_EQ(Campo(fila, "RefID"), Variante("#47#47"));
}

// The material box names a Material row exactly, or the shown material stays.
TEST_F(CopiaUsuario, MaterialPorSuNombreExacto) {
  Mostrar(1);
  const std::pair<const char*, int> casos[] = {
      {"Plástico", 2}, {"metal", 1}, {"Plástico ", 1}, {"Vidrio", 1}, {"Metal", 1}};
  for (const auto& [texto, id] : casos) {
    Escribir(actuales.geometria[1], texto, std::nullopt);
    EXPECT_EQ(*Copia().registro[kEmpMaterialId].Numero(), id) << texto;
  }
}

// Vendors come from the source row in the family it was read from: none for a case read from
// a file; a user packing's own links, not the shipped packing of the same key.
TEST_F(CopiaUsuario, ProveedoresDeLaFamiliaDeOrigen) {
  Mostrar(1);
  EXPECT_TRUE(Copia(FamiliaEmpaques::Desconocida).proveedores.empty());
  ASSERT_FALSE(base.base().Ejecutar(
      "insert into UserVendorsType (PackingID, TypeID, VendorID) values (1, 1, 2)"));
  ASSERT_FALSE(CargarEmpaquePorCodigo(base.base(), 1, FamiliaEmpaques::Usuario, mostrado));
  mostradas = actuales = CajasDe(MostrarPropiedades(mostrado, unidades, '.'));
  const EmpaqueUsuario copia = Copia(FamiliaEmpaques::Usuario);
  EXPECT_EQ(copia.proveedores, (std::vector<int32_t>{2}));
  EXPECT_EQ(copia.registro[kEmpNombre], Variante("U-Anillo de usuario"));
  EXPECT_EQ(copia.registro[kEmpReferencias], Variante("#47"));  // no list of its own
}

// A changed diameter or thickness brings its size text along, in mm as the explorer lists
// them: 2 inch is 50.8 mm exactly (1 inch = 25.4 mm), and with 64-bit unit factors it is
// stored as the double nearest 50.8; 38 typed in mm is 38. An emptied diameter has no text.
TEST_F(CopiaUsuario, TamanoNominalDeLaCopia) {
  struct Caso {
    int16_t unidad;  // length
    int caja;        // 0 diameter, 4 thickness
    std::optional<double> tecleado;
    const char* columna;
    std::optional<double> mm;
    Variante texto1, texto2;  // Size1En, Size2En
  };
  const Caso casos[] = {
      {3, 0, 2.0, "Size1IS", 50.8, Variante("50.8 mm"), Variante::Null()},
      {6, 0, 38.0, "Size1IS", 38.0, Variante("38 mm"), Variante::Null()},
      {6, 4, 0.8, "Size2IS", 0.8, Variante("1 in"), Variante("0.8 mm")},
      {6, 0, std::nullopt, "Size1IS", std::nullopt, Variante::Null(), Variante::Null()},
  };
  for (const Caso& c : casos) {
    unidades.UnidadActual[kCatLongitud] = c.unidad;
    Mostrar(1);
    Escribir(actuales.geometria[static_cast<std::size_t>(c.caja)], "x", c.tecleado);
    auto hecho = InsertarEmpaqueUsuario(base.base(), Copia());
    ASSERT_TRUE(hecho) << hecho.error().descripcion;
    const std::string fila =
        "select * from UserRandom where RandomID = " + std::to_string(hecho.valor().id);
    EXPECT_EQ(Campo(fila, c.columna).Numero(), c.mm) << c.columna << " " << c.unidad;
    EXPECT_EQ(Campo(fila, "Size1En"), c.texto1) << c.unidad;
    EXPECT_EQ(Campo(fila, "Size2En"), c.texto2) << c.unidad;
  }
}

// A changed value no packing can have stops the copy and names its caption; a value no box
// changed is the source's and is not judged.
TEST_F(CopiaUsuario, ValorImposibleCambiado) {
  Mostrar(1);
  struct Caso {
    int caja;
    double valor;
    const char* mensaje;
  };
  const Caso casos[] = {
      {5, -300, "El campo \"Densidad\" debe tener un valor mayor que 0."},
      {3, 1.2, "El campo \"Fracción Vacía\" debe tener un valor mayor que 0 y menor que 1."},
      {0, 0, "El campo \"Diámetro Nominal\" debe tener un valor mayor que 0."},
      {6, -1, "El campo \"Cantidad\" debe tener un valor mayor que 0."},
  };
  for (const Caso& c : casos) {
    actuales = mostradas;
    Escribir(actuales.geometria[static_cast<std::size_t>(c.caja)], "x", c.valor);
    const auto falta = RevisarCajas(mostrado, mostradas, actuales);
    ASSERT_TRUE(falta) << c.caja;
    EXPECT_FALSE(falta->parametro);
    EXPECT_EQ(falta->caja, c.caja);
    EXPECT_EQ(falta->mensaje, c.mensaje);
  }
  // The source's own values pass as they are, whatever they are.
  mostrado[kEmpDensidad] = Variante(-1.0);
  mostradas = CajasDe(MostrarPropiedades(mostrado, unidades, '.'));
  actuales = mostradas;
  EXPECT_FALSE(RevisarCajas(mostrado, mostradas, actuales));
}

// Text that is no number in a box that feeds the copy names that box's caption; "-" passes in
// a parameter box only, and a box of the other kind or one that stores nothing is not read.
TEST_F(CopiaUsuario, CajaQueNoEsNumero) {
  Mostrar(1);
  EXPECT_FALSE(RevisarCajas(mostrado, mostradas, actuales));
  Escribir(actuales.parametros[2], "-", std::nullopt);
  Escribir(actuales.parametros[6], "1e", std::nullopt);  // not stored
  Escribir(actuales.geometria[11], "1e", std::nullopt);  // the structured page
  EXPECT_FALSE(RevisarCajas(mostrado, mostradas, actuales));
  Escribir(actuales.parametros[3], "1e", std::nullopt);
  auto falta = RevisarCajas(mostrado, mostradas, actuales);
  ASSERT_TRUE(falta);
  EXPECT_TRUE(falta->parametro);
  EXPECT_EQ(falta->caja, 3);
  EXPECT_EQ(falta->mensaje, "El campo \"Punto de Carga\" no contiene un número válido.");
  Escribir(actuales.geometria[2], "-", std::nullopt);
  falta = RevisarCajas(mostrado, mostradas, actuales);
  ASSERT_TRUE(falta);
  EXPECT_FALSE(falta->parametro);
  EXPECT_EQ(falta->caja, 2);
  EXPECT_EQ(falta->mensaje, "El campo \"Area interfacial\" no contiene un número válido.");

  // No packing on show: nothing to copy.
  mostrado = DatosEmpaque{};
  auto nada = ArmarCopiaUsuario(base.base(), mostrado, FamiliaEmpaques::Entregada, mostradas,
                                actuales, unidades, '.');
  ASSERT_TRUE(nada);
  EXPECT_FALSE(nada.valor());
}

}  // namespace
}  // namespace velumbra
