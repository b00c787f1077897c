#include <gtest/gtest.h>

#include "database/base_prueba.h"
#include "packings/nuevo_empaque.h"
#include "packings/tablas_empaques.h"

namespace velumbra {
namespace {

TablasUnidades Unidades() {
  TablasUnidades t;
  InicializarUnidades(t);
  InicializarFactores(t);
  return t;
}

EntradasNuevoEmpaque Entradas(int16_t tipo) {
  EntradasNuevoEmpaque e;
  e.nombre = "Nuevo";
  e.tipo = tipo;
  e.ClassID = 2;
  e.GenerationID = 1;
  e.MaterialID = 4;
  e.VendorID = 5;
  const bool aleatorio = tipo == kEmpaqueAleatorio;
  e.geometria[aleatorio ? 1 : 11] = 200.0;
  e.geometria[aleatorio ? 2 : 12] = 0.9;
  return e;
}

// The packing factors are typed in the current inverse-length unit and held in 1/ft
// (1 ft = 0.3048 m, 1 inch = 0.0254 m, exact). The unit factors are 32-bit: 1e-6 relative.
TEST(ArmarNuevoEmpaque, FactoresDeEmpaqueEnUnoSobrePie) {
  struct Caso {
    int16_t unidad;  // of category 13
    double tecleado, esperado;
  };
  const Caso casos[] = {
      {0, 100.0, 30.48},  // 1/m
      {1, 76.0, 76.0},    // 1/ft
      {2, 1.0, 12.0},     // 1/inch
      {3, 1.0, 30.48},    // 1/cm
  };
  for (const Caso& c : casos) {
    TablasUnidades u = Unidades();
    u.UnidadActual[kCatLongitudInv] = c.unidad;
    EntradasNuevoEmpaque e = Entradas(kEmpaqueAleatorio);
    e.parametros[0] = c.tecleado;
    e.parametros[1] = c.tecleado;
    const EmpaqueUsuario r = ArmarNuevoEmpaque(e, u, '.');
    EXPECT_NEAR(*r.registro[kEmpFactorHumedo].Numero(), c.esperado, c.esperado * 1e-6) << c.unidad;
    EXPECT_NEAR(*r.registro[kEmpFactorSeco].Numero(), c.esperado, c.esperado * 1e-6) << c.unidad;
  }
}

// Each kind takes its own boxes; "Punto de Carga" (3) is BSCF1 and "Punto de Inundación" (2)
// BSCF2; the Bravo et al. constants are for structured packings.
TEST(ArmarNuevoEmpaque, CajasDeCadaTipo) {
  const TablasUnidades u = Unidades();
  EntradasNuevoEmpaque e = Entradas(kEmpaqueAleatorio);
  e.geometria[0] = 0.025;
  e.geometria[5] = 50000.0;
  e.geometria[15] = 0.01;  // structured box, not read for a random packing
  e.parametros[2] = 2.7;
  e.parametros[3] = 2.6;
  e.parametros[7] = 0.06;
  EmpaqueUsuario r = ArmarNuevoEmpaque(e, u, '.');
  EXPECT_EQ(r.registro[kEmpTipo], Variante(int16_t{1}));
  EXPECT_EQ(r.registro[kEmpTamano], Variante(0.025));
  EXPECT_EQ(r.registro[kEmpCantidad], Variante(50000.0));
  EXPECT_EQ(r.registro[kEmpLadoCorr], Variante("25 mm"));  // Size1En, as the explorer lists it
  EXPECT_EQ(r.registro[kEmpArea], Variante(200.0));
  EXPECT_EQ(r.registro[kEmpBSCF1], Variante(2.6));
  EXPECT_EQ(r.registro[kEmpBSCF2], Variante(2.7));
  EXPECT_TRUE(r.registro[kEmpC5].EsVacio());
  EXPECT_TRUE(r.registro[kEmpAlturaCresta].EsVacio());
  EXPECT_FALSE(r.Dequiv);
  EXPECT_EQ(r.registro[kEmpReferencias], Variante("#47"));
  EXPECT_EQ(r.registro[kEmpMaterialId], Variante(int32_t{4}));
  EXPECT_EQ(r.tipoNuevo, std::optional<std::string>("Nuevo"));
  EXPECT_EQ(r.proveedores, std::vector<int32_t>{5});

  e = Entradas(kEmpaqueEstructurado);
  e.GenerationID = 0;  // an empty list
  e.geometria[15] = 0.025;
  e.parametros[6] = 0.6;
  e.parametros[7] = 0.06;
  e.parametros[8] = 1.0;
  e.parametros[11] = 9.0;
  e.proveedorNuevo = ProveedorNuevo{"Raschig", "", "", "", "", "", ""};
  r = ArmarNuevoEmpaque(e, u, '.');
  EXPECT_EQ(r.registro[kEmpTipo], Variante(int16_t{2}));
  EXPECT_EQ(r.registro[kEmpAlturaCresta], Variante(0.025));
  EXPECT_TRUE(r.registro[kEmpGeneracionId].EsNulo());
  EXPECT_EQ(r.registro[kEmpArea], Variante(200.0));
  EXPECT_EQ(r.registro[kEmpC5], Variante(0.06));
  EXPECT_EQ(r.registro[kEmpRangFmin], Variante(1.0));
  EXPECT_EQ(r.Dequiv, std::optional<double>(0.6));
  EXPECT_EQ(r.RangCmax, std::optional<double>(9.0));
  EXPECT_FALSE(r.RangCmin);
  EXPECT_TRUE(r.proveedores.empty());
  ASSERT_TRUE(r.proveedorNuevo);
  EXPECT_EQ(r.proveedorNuevo->corto, "Raschig");
}

// A missing name or required box, and a value no packing can have, name their field; the
// window goes to the box.
TEST(RevisarNuevoEmpaque, NombraElCampo) {
  using Campo = FaltaNuevoEmpaque::Campo;
  struct Caso {
    const char* que;
    void (*cambiar)(EntradasNuevoEmpaque&);
    std::optional<Campo> campo;
    int caja;
    const char* fragmento;
  };
  const Caso casos[] = {
      {"completo", [](EntradasNuevoEmpaque&) {}, std::nullopt, -1, ""},
      {"sin nombre", [](EntradasNuevoEmpaque& e) { e.nombre = " "; }, Campo::Nombre, -1,
       "\"Nombre\""},
      {"sin área", [](EntradasNuevoEmpaque& e) { e.geometria[1].reset(); }, Campo::Geometria, 1,
       "\"Area interfacial\""},
      {"sin porosidad", [](EntradasNuevoEmpaque& e) { e.geometria[2].reset(); }, Campo::Geometria,
       2, "\"Fracción Vacía\""},
      {"porosidad 1", [](EntradasNuevoEmpaque& e) { e.geometria[2] = 1.0; }, Campo::Geometria, 2,
       "\"Fracción Vacía\" debe tener un valor mayor que 0 y menor que 1"},
      {"porosidad 0", [](EntradasNuevoEmpaque& e) { e.geometria[2] = 0.0; }, Campo::Geometria, 2,
       "mayor que 0 y menor que 1"},
      {"área negativa", [](EntradasNuevoEmpaque& e) { e.geometria[1] = -200.0; }, Campo::Geometria,
       1, "\"Area interfacial\" debe tener un valor mayor que 0."},
      {"diámetro 0", [](EntradasNuevoEmpaque& e) { e.geometria[0] = 0.0; }, Campo::Geometria, 0,
       "\"Diámetro Nominal\" debe tener un valor mayor que 0."},
      {"espesor negativo", [](EntradasNuevoEmpaque& e) { e.geometria[3] = -0.001; },
       Campo::Geometria, 3, "\"Espesor\""},
      {"densidad -300", [](EntradasNuevoEmpaque& e) { e.geometria[4] = -300.0; }, Campo::Geometria,
       4, "\"Densidad\" debe tener un valor mayor que 0."},
      {"cantidad negativa", [](EntradasNuevoEmpaque& e) { e.geometria[5] = -1.0; },
       Campo::Geometria, 5, "\"Cantidad\""},
      {"esfericidad negativa: no se juzga", [](EntradasNuevoEmpaque& e) { e.geometria[6] = -1.0; },
       std::nullopt, -1, ""},
      {"densidad del otro tipo: no se lee", [](EntradasNuevoEmpaque& e) { e.geometria[13] = -1.0; },
       std::nullopt, -1, ""},
      {"área del otro tipo",
       [](EntradasNuevoEmpaque& e) {
         e.tipo = kEmpaqueEstructurado;
         e.geometria[12] = 0.95;
       },
       Campo::Geometria, 11, "\"Area interfacial\""},
      {"altura de rizo 0",
       [](EntradasNuevoEmpaque& e) {
         e.tipo = kEmpaqueEstructurado;
         e.geometria[11] = 250.0;
         e.geometria[12] = 0.95;
         e.geometria[15] = 0.0;
       },
       Campo::Geometria, 15, "\"Altura de Rizo\""},
      {"factor de empaque negativo", [](EntradasNuevoEmpaque& e) { e.parametros[0] = -2.083; },
       Campo::Parametro, 0, "\"Factor GDPC\" debe tener un valor mayor que 0."},
      {"constante de Stichlmair 0", [](EntradasNuevoEmpaque& e) { e.parametros[14] = 0.0; },
       Campo::Parametro, 14, "\"Constante 3\""},
      {"constante de Bravo de un empaque al azar: no se guarda",
       [](EntradasNuevoEmpaque& e) { e.parametros[7] = -1.0; }, std::nullopt, -1, ""},
      {"constante de Bravo de un estructurado",
       [](EntradasNuevoEmpaque& e) {
         e.tipo = kEmpaqueEstructurado;
         e.geometria[11] = 250.0;
         e.geometria[12] = 0.95;
         e.parametros[11] = -9.0;
       },
       Campo::Parametro, 11, "\"Máxima Carga\""},
      {"proveedor sin nombre corto",
       [](EntradasNuevoEmpaque& e) { e.proveedorNuevo = ProveedorNuevo{}; }, Campo::NombreCorto, -1,
       "\"Nombre Corto\""},
  };
  for (const Caso& c : casos) {
    EntradasNuevoEmpaque e = Entradas(kEmpaqueAleatorio);
    c.cambiar(e);
    const auto falta = RevisarNuevoEmpaque(e);
    ASSERT_EQ(falta.has_value(), c.campo.has_value()) << c.que;
    if (!falta) continue;
    EXPECT_EQ(falta->campo, *c.campo) << c.que;
    EXPECT_EQ(falta->caja, c.caja) << c.que;
    EXPECT_NE(falta->mensaje.find(c.fragmento), std::string::npos)
        << c.que << ": " << falta->mensaje;
  }
}

// Lists in key order with their keys, gaps kept; a vendor by key, a null field empty.
TEST(LeerLista, ClavesConHuecos) {
  prueba::BasePrueba bd(R"sql(
INSERT INTO Material (MaterialID, Material) VALUES (4, 'Cerámica'), (1, 'Metal'), (2, NULL);
INSERT INTO Vendors (VendorID, Vendor, email) VALUES (1, 'Norton', 'n@x'), (5, 'Sulzer', NULL);
)sql");
  auto m = LeerLista(bd.base(), ListaBusqueda::Materiales);
  ASSERT_TRUE(m.ok());
  ASSERT_EQ(m.valor().size(), 3u);
  EXPECT_EQ(m.valor()[0].id, 1);
  EXPECT_EQ(m.valor()[1].texto, "");
  EXPECT_EQ(m.valor()[2].id, 4);
  EXPECT_EQ(m.valor()[2].texto, "Cerámica");
  auto v = LeerLista(bd.base(), ListaBusqueda::Proveedores);
  ASSERT_TRUE(v.ok());
  EXPECT_EQ(v.valor().back().id, 5);

  auto p = LeerProveedor(bd.base(), 5);
  ASSERT_TRUE(p.ok() && p.valor());
  EXPECT_EQ(p.valor()->corto, "Sulzer");
  EXPECT_EQ(p.valor()->correo, "");
  p = LeerProveedor(bd.base(), 3);
  ASSERT_TRUE(p.ok());
  EXPECT_FALSE(p.valor());
}

}  // namespace
}  // namespace velumbra
