#include <gtest/gtest.h>

#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "database/base_prueba.h"
#include "database/nombre_tipo.h"
#include "packings/arbol_empaques.h"
#include "packings/filas_explorador.h"
#include "packings/imagen_empaque.h"
#include "packings/lista_empaques.h"
#include "packings/tablas_empaques.h"

namespace velumbra {
namespace {

using prueba::BasePrueba;

// The tree as indented lines: two spaces per level below the roots.
void Dibujar(const NodoEmpaques& nodo, int nivel, std::vector<std::string>& lineas) {
  lineas.push_back(std::string(2 * nivel, ' ') + nodo.texto);
  for (const NodoEmpaques& hijo : nodo.hijos) Dibujar(hijo, nivel + 1, lineas);
}

std::vector<std::string> Dibujo(BaseDatos& base, FamiliaEmpaques familia) {
  auto arbol = GenerarArbolEmpaques(base, familia);
  EXPECT_TRUE(arbol.ok()) << (arbol.ok() ? "" : arbol.error().descripcion);
  std::vector<std::string> lineas;
  if (arbol)
    for (const NodoEmpaques& raiz : arbol.valor().raices) Dibujar(raiz, 0, lineas);
  return lineas;
}

// Materials by name (Aluminio has structured packings only, Cerámica none), vendors by name
// (Sulzer only for structured packings, Zeta nowhere), generations by number (Segunda is 1),
// each type once per item, the type no table names as "Tipo 77".
TEST(ArbolEmpaques, FamiliaEntregada) {
  BasePrueba bd(prueba::kFilasExplorador);
  const std::vector<std::string> esperado = {
      "Empaques al Azar",
      "  Material",
      "    Metal",
      "      Anillos Pall",
      "      Tipo 77",
      "    Plástico",
      "      Anillos Pall",
      "      Sillas Intalox",
      "  Proveedor",
      "    Koch",
      "      Anillos Pall",
      "      Sillas Intalox",
      "    Norton",
      "      Anillos Pall",
      "      Tipo 77",
      "  Generación",
      "    Segunda",
      "      Anillos Pall",
      "      Sillas Intalox",
      "      Tipo 77",
      "    Primera",
      "      Anillos Pall",
      "Empaques Estructurados",
      "  Material",
      "    Aluminio",
      "      Mellapak",
      "  Proveedor",
      "    Sulzer",
      "      Mellapak",
      "  Generación",
      "    Segunda",
      "      Mellapak",
  };
  EXPECT_EQ(Dibujo(bd.base(), FamiliaEmpaques::Entregada), esperado);
}

// The user tables, with the user type named from UserTypes and the lookups shared.
TEST(ArbolEmpaques, FamiliaDeUsuario) {
  BasePrueba bd(prueba::kFilasExplorador);
  const std::vector<std::string> esperado = {
      "Empaques al Azar",
      "  Material",
      "    Plástico",
      "      Mi anillo",
      "  Proveedor",
      "    Norton",
      "      Mi anillo",
      "  Generación",
      "    Segunda",
      "      Mi anillo",
      "Empaques Estructurados",
      "  Material",
      "    Metal",
      "      Mellapak",
      "  Proveedor",
      "    Sulzer",
      "      Mellapak",
      "  Generación",
      "    Segunda",
      "      Mellapak",
  };
  EXPECT_EQ(Dibujo(bd.base(), FamiliaEmpaques::Usuario), esperado);
}

TEST(ArbolEmpaques, NodosLlevanSuClaseGrupoEIds) {
  BasePrueba bd(prueba::kFilasExplorador);
  auto arbol = GenerarArbolEmpaques(bd.base(), FamiliaEmpaques::Entregada);
  ASSERT_TRUE(arbol);
  const NodoEmpaques& norton = arbol.valor().raices[0].hijos[1].hijos[1];
  EXPECT_EQ(norton.clase, ClaseNodo::Elemento);
  EXPECT_EQ(norton.grupo, GrupoEmpaques::Proveedor);
  EXPECT_EQ(norton.id, 1);
  const NodoEmpaques& tipo77 = norton.hijos[1];
  EXPECT_EQ(tipo77.clase, ClaseNodo::Tipo);
  EXPECT_EQ(tipo77.empaque, kEmpaqueAleatorio);
  EXPECT_EQ(tipo77.id, 77);
  EXPECT_EQ(tipo77.idElemento, 1);
  EXPECT_EQ(arbol.valor().raices[1].empaque, kEmpaqueEstructurado);
  EXPECT_EQ(arbol.valor().raices[1].hijos[0].clase, ClaseNodo::Grupo);
}

// The first type is taken in the order the groups are filled: random materials, structured
// materials, then random vendors.
TEST(ArbolEmpaques, PrimerNodoTipo) {
  BasePrueba bd(prueba::kFilasExplorador);
  auto entregada = GenerarArbolEmpaques(bd.base(), FamiliaEmpaques::Entregada);
  ASSERT_TRUE(entregada);
  const NodoEmpaques* primero = PrimerNodoTipo(entregada.valor());
  ASSERT_NE(primero, nullptr);
  EXPECT_EQ(primero->texto, "Anillos Pall");
  EXPECT_EQ(primero->grupo, GrupoEmpaques::Material);
  EXPECT_EQ(primero->idElemento, 2);  // Metal

  // No user random packing left, but its vendor link still is.
  ASSERT_FALSE(bd.base().Ejecutar("delete from UserRandom"));
  auto usuario = GenerarArbolEmpaques(bd.base(), FamiliaEmpaques::Usuario);
  ASSERT_TRUE(usuario);
  primero = PrimerNodoTipo(usuario.valor());
  ASSERT_NE(primero, nullptr);
  EXPECT_EQ(primero->empaque, kEmpaqueEstructurado);
  EXPECT_EQ(primero->grupo, GrupoEmpaques::Material);

  ASSERT_FALSE(bd.base().Ejecutar("delete from UserStructured"));
  ASSERT_FALSE(bd.base().Ejecutar("delete from UserVendorsType"));
  usuario = GenerarArbolEmpaques(bd.base(), FamiliaEmpaques::Usuario);
  ASSERT_TRUE(usuario);
  EXPECT_EQ(PrimerNodoTipo(usuario.valor()), nullptr);
  // Only the two roots and their three groups each.
  ASSERT_EQ(usuario.valor().raices.size(), 2u);
  for (const NodoEmpaques& raiz : usuario.valor().raices) {
    ASSERT_EQ(raiz.hijos.size(), 3u);
    for (const NodoEmpaques& grupo : raiz.hijos) EXPECT_TRUE(grupo.hijos.empty()) << grupo.texto;
  }
}

struct FilaEsperada {
  std::vector<std::string> celdas;
  int codigo;
};

struct CasoLista {
  const char* que;
  ConsultaListaEmpaques consulta;
  std::vector<std::string> titulos;
  std::vector<FilaEsperada> filas;
};

std::vector<std::string> TitulosAleatorio(const char* segunda) {
  return {"Nombre", segunda, "Tamaño Nominal", "Area Interfacial", "Porosidad"};
}
std::vector<std::string> TitulosEstructurado(const char* segunda) {
  return {"Nombre", segunda, "Area Interfacial", "Porosidad"};
}

constexpr auto kAzar = kEmpaqueAleatorio;
constexpr auto kEstr = kEmpaqueEstructurado;
constexpr auto kEnt = FamiliaEmpaques::Entregada;
using G = GrupoEmpaques;

// Every variant of the list; a vendor or material without its row, a null name or a null
// figure leave their cells empty.
TEST(ListaEmpaques, Variantes) {
  BasePrueba bd(prueba::kFilasExplorador);
  const CasoLista casos[] = {
      {"random by material: one row per vendor link, by name",
       {kAzar, G::Material, 2, 1, kEnt},
       TitulosAleatorio("Proveedor"),
       {{{"Pall 25 metal", "Norton", "1 in", "223.5", "0.954"}, 1},
        {{"Pall 25 metal", "Koch", "1 in", "223.5", "0.954"}, 1},
        {{"Pall 50 metal", "Norton", "", "", "0.96"}, 2},
        {{"Pall 50 metal", "", "", "", "0.96"}, 2},
        {{"Raschig 7", "Norton", "0.5 in", "300", "0.7"}, 7}}},
      {"random by material: a null vendor link",
       {kAzar, G::Material, 1, 3, kEnt},
       TitulosAleatorio("Proveedor"),
       {{{"Intalox plástico", "Koch", "2 in", "108", "0.93"}, 3},
        {{"Intalox plástico", "", "2 in", "108", "0.93"}, 3}}},
      {"random by material: a packing without links is listed once, with no vendor",
       {kAzar, G::Material, 1, 1, kEnt},
       TitulosAleatorio("Proveedor"),
       {{{"", "", "", "310", "0.71"}, 8}, {{"Sin vínculo", "", "", "150", "0.9"}, 4}}},
      {"random by vendor: only the links to that vendor, by key",
       {kAzar, G::Proveedor, 1, 1, kEnt},
       TitulosAleatorio("Material"),
       {{{"Pall 25 metal", "Metal", "1 in", "223.5", "0.954"}, 1},
        {{"Pall 50 metal", "Metal", "", "", "0.96"}, 2},
        {{"Raschig 7", "Metal", "0.5 in", "300", "0.7"}, 7}}},
      {"random by generation: by MaterialID, then name; every packing once",
       {kAzar, G::Generacion, 2, 1, kEnt},
       TitulosAleatorio("Material"),
       {{{"", "Plástico", "", "310", "0.71"}, 8},
        {{"Pall 50 metal", "Metal", "", "", "0.96"}, 2},
        {{"Raschig 7", "Metal", "0.5 in", "300", "0.7"}, 7},
        {{"Material perdido", "", "", "200", "0.95"}, 6}}},
      {"structured by material: the packing's own vendor",
       {kEstr, G::Material, 4, 2, kEnt},
       TitulosEstructurado("Proveedor"),
       {{{"Mellapak 250Y", "Sulzer", "250", "0.98"}, 1007},
        {{"Mellapak 500Y", "Sulzer", "500", ""}, 1008}}},
      {"structured by vendor",
       {kEstr, G::Proveedor, 3, 2, kEnt},
       TitulosEstructurado("Material"),
       {{{"Mellapak 250Y", "Aluminio", "250", "0.98"}, 1007},
        {{"Mellapak 500Y", "Aluminio", "500", ""}, 1008}}},
      {"structured by generation",
       {kEstr, G::Generacion, 1, 2, kEnt},
       TitulosEstructurado("Material"),
       {{{"Mellapak 250Y", "Aluminio", "250", "0.98"}, 1007},
        {{"Mellapak 500Y", "Aluminio", "500", ""}, 1008}}},
      {"user family: user tables, shared lookups",
       {kAzar, G::Material, 1, 10001, FamiliaEmpaques::Usuario},
       TitulosAleatorio("Proveedor"),
       {{{"Anillo de usuario", "Norton", "", "120", "0.9"}, 1}}},
      {"user structured",
       {kEstr, G::Proveedor, 3, 2, FamiliaEmpaques::Usuario},
       TitulosEstructurado("Material"),
       {{{"Estructurado de usuario", "Metal", "125", "0.97"}, 1007}}},
  };
  for (const CasoLista& c : casos) {
    SCOPED_TRACE(c.que);
    auto lista = LlenarListaEmpaques(bd.base(), c.consulta, '.');
    ASSERT_TRUE(lista) << lista.error().descripcion;
    std::vector<std::string> titulos;
    for (const auto& col : lista.valor().columnas) titulos.push_back(col.titulo);
    EXPECT_EQ(titulos, c.titulos);
    ASSERT_EQ(lista.valor().filas.size(), c.filas.size());
    for (std::size_t i = 0; i < c.filas.size(); ++i) {
      EXPECT_EQ(lista.valor().filas[i].celdas, c.filas[i].celdas) << "row " << i;
      EXPECT_EQ(lista.valor().filas[i].codigo, c.filas[i].codigo) << "row " << i;
      EXPECT_EQ(lista.valor().filas[i].familia, c.consulta.familia) << "row " << i;
    }
  }
}

// The columns take 29/30 of the list; the last one is left-aligned, those between centred.
TEST(ListaEmpaques, AnchosYAlineacion) {
  BasePrueba bd(prueba::kFilasExplorador);
  for (int16_t empaque : {kAzar, kEstr}) {
    auto lista = LlenarListaEmpaques(bd.base(), {empaque, G::Material, 2, 1, kEnt}, '.');
    ASSERT_TRUE(lista);
    const auto& cols = lista.valor().columnas;
    double suma = 0;
    for (const auto& col : cols) suma += col.fraccionAncho;
    EXPECT_NEAR(suma, 29.0 / 30.0, 1e-12);
    EXPECT_NEAR(cols[0].fraccionAncho * 900, 270, 1e-9);
    EXPECT_NEAR(cols[1].fraccionAncho * 900, empaque == kAzar ? 150 : 200, 1e-9);
    EXPECT_EQ(cols.front().alineacion, AlineacionColumna::Izquierda);
    EXPECT_EQ(cols.back().alineacion, AlineacionColumna::Izquierda);
    for (std::size_t i = 1; i + 1 < cols.size(); ++i)
      EXPECT_EQ(cols[i].alineacion, AlineacionColumna::Centro);
  }
}

TEST(ListaEmpaques, SeparadorDecimalDelUsuario) {
  BasePrueba bd(prueba::kFilasExplorador);
  auto lista = LlenarListaEmpaques(bd.base(), {kAzar, G::Proveedor, 1, 1, kEnt}, ',');
  ASSERT_TRUE(lista);
  EXPECT_EQ(lista.valor().filas[0].celdas[3], "223,5");
  EXPECT_EQ(lista.valor().filas[0].celdas[4], "0,954");
}

// A database error goes back to the caller instead of ending anything.
TEST(ListaEmpaques, ErrorDelMotorSeDevuelve) {
  BasePrueba bd(prueba::kFilasExplorador);
  ASSERT_FALSE(bd.base().Ejecutar("drop table VendorsType"));
  auto lista = LlenarListaEmpaques(bd.base(), {kAzar, G::Material, 2, 1, kEnt}, '.');
  ASSERT_FALSE(lista);
  EXPECT_NE(lista.error().descripcion.find("VendorsType"), std::string::npos);
  EXPECT_FALSE(GenerarArbolEmpaques(bd.base(), kEnt));
}

// A packing without its own picture takes the one a packing of its kind and type carries,
// shipped first; a type no packing pictures leaves the default (null).
TEST(ImagenDeTipo, LaPropiaLuegoLaDeSuTipo) {
  BasePrueba bd(prueba::kFilasExplorador);
  ASSERT_FALSE(bd.base().Ejecutar(
      "insert into UserRandom (RandomID, Name, TypeID, ImageID) values (2, 'Pall propio', 1, "
      "'MIO'), (3, 'Intalox de usuario', 3, NULL)"));
  ASSERT_FALSE(bd.base().Ejecutar("update UserRandom set ImageID = 'U3' where RandomID = 1"));
  struct Caso {
    const char* que;
    int16_t tipo;
    Variante imagen, typeId, esperada;
  } casos[] = {
      {"own picture kept", kAzar, Variante("X50"), Variante(int16_t{1}), Variante("X50")},
      {"shipped packing of the type, lowest key", kAzar, Variante::Null(), Variante(int16_t{1}),
       Variante("P12")},
      {"empty text counts as none", kAzar, Variante(""), Variante(int16_t{1}), Variante("P12")},
      {"structured: the structured table", kEstr, Variante::Null(), Variante(int16_t{2}),
       Variante("B0007")},
      {"no shipped picture: a user packing's", kAzar, Variante::Null(), Variante(int16_t{10001}),
       Variante("U3")},
      {"a type no packing pictures", kAzar, Variante::Null(), Variante(int16_t{3}),
       Variante::Null()},
      {"no type", kAzar, Variante::Null(), Variante::Null(), Variante::Null()},
  };
  for (const Caso& c : casos) {
    auto imagen = ImagenEmpaque(bd.base(), c.tipo, c.imagen, c.typeId);
    ASSERT_TRUE(imagen) << c.que;
    EXPECT_EQ(imagen.valor(), c.esperada) << c.que;
  }
}

// The tree and the record loader name types through one lookup: Types, then UserTypes.
TEST(NombreTipoEmpaque, TypesLuegoUserTypes) {
  BasePrueba bd(prueba::kFilasExplorador);
  auto pall = NombreTipoEmpaque(bd.base(), Variante(int16_t{1}));
  ASSERT_TRUE(pall && pall.valor());
  EXPECT_EQ(*pall.valor(), Variante("Anillos Pall"));
  auto usuario = NombreTipoEmpaque(bd.base(), Variante(int16_t{10001}));
  ASSERT_TRUE(usuario && usuario.valor());
  EXPECT_EQ(*usuario.valor(), Variante("Mi anillo"));
  auto perdido = NombreTipoEmpaque(bd.base(), Variante(int16_t{77}));
  ASSERT_TRUE(perdido);
  EXPECT_FALSE(perdido.valor().has_value());

  DatosEmpaque r;
  ASSERT_FALSE(CargarEmpaquePorCodigo(bd.base(), 1, FamiliaEmpaques::Usuario, r));
  EXPECT_EQ(r[kEmpTipoNombre], Variante("Mi anillo"));
}

// A code names a packing of the family given, whatever the switches say; a failed load
// leaves the record as it was.
TEST(CargarEmpaquePorCodigo, FamiliaDada) {
  BasePrueba bd(prueba::kFilasExplorador);
  DatosEmpaque r;
  ASSERT_FALSE(CargarEmpaquePorCodigo(bd.base(), 1, FamiliaEmpaques::Entregada, r));
  EXPECT_EQ(r[kEmpNombre], Variante("Pall 25 metal"));
  EXPECT_EQ(r[kEmpTamano], Variante(0.025));
  ASSERT_FALSE(CargarEmpaquePorCodigo(bd.base(), 1007, FamiliaEmpaques::Usuario, r));
  EXPECT_EQ(r[kEmpNombre], Variante("Estructurado de usuario"));
  EXPECT_EQ(r[kEmpTipo], Variante(int16_t{2}));

  const DatosEmpaque antes = r;
  for (int codigo : {1000, 5, 2, 1008}) {
    SCOPED_TRACE(codigo);
    // 1000 names nothing; 5 has a type no table names; 2 is only shipped; nor is 1008 a user one.
    const FamiliaEmpaques familia =
        codigo == 5 ? FamiliaEmpaques::Entregada : FamiliaEmpaques::Usuario;
    auto error = CargarEmpaquePorCodigo(bd.base(), codigo, familia, r);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->numero, kErrSinRegistroActual);
    EXPECT_EQ(r, antes);
  }
}

class ImagenEmpaque : public ::testing::Test {
 protected:
  void SetUp() override { carpeta = prueba::CarpetaTemporal(); }
  void TearDown() override { std::filesystem::remove_all(carpeta); }
  void Crear(const std::string& nombre) { std::ofstream(carpeta / nombre) << "x"; }
  std::filesystem::path carpeta;
};

TEST_F(ImagenEmpaque, ExtensionesEnOrdenSinMayusculas) {
  EXPECT_FALSE(BuscarImagenEmpaque(carpeta, "P12"));
  Crear("p12.JPG");
  EXPECT_EQ(BuscarImagenEmpaque(carpeta, "P12"), carpeta / "p12.JPG");
  Crear("P12.bmp");
  EXPECT_EQ(BuscarImagenEmpaque(carpeta, "P12"), carpeta / "p12.JPG");  // .jpg before .bmp
  Crear("P12.Gif");
  EXPECT_EQ(BuscarImagenEmpaque(carpeta, "P12"), carpeta / "P12.Gif");
  Crear("P13.jpeg");
  Crear("P13.jpg");
  EXPECT_EQ(BuscarImagenEmpaque(carpeta, "p13"), carpeta / "P13.jpeg");
}

// A name from the database never reaches outside the picture folder.
TEST_F(ImagenEmpaque, NombresQueSalenDeLaCarpetaNoSeBuscan) {
  std::filesystem::create_directories(carpeta / "img");
  Crear("fuera.gif");
  for (const char* nombre : {"../fuera", "..", ".", "", "sub/fuera", "..\\fuera"})
    EXPECT_FALSE(BuscarImagenEmpaque(carpeta / "img", nombre)) << nombre;
}

TEST_F(ImagenEmpaque, MensajeNombraElArchivoYLaCarpeta) {
  EXPECT_EQ(MensajeImagenNoEncontrada("P12", "/opt/velumbra"),
            "No se puede localizar la imagen.\nVerifique que el archivo: P12 se encuentra en\n"
            "la ubicación: /opt/velumbra/Support/img");
}

}  // namespace
}  // namespace velumbra
