#include <gtest/gtest.h>

#include "database/base_prueba.h"
#include "substances/tablas_sustancias.h"

namespace velumbra {
namespace {

using prueba::BasePrueba;

std::vector<int32_t> Ids(Recordset rs) {
  std::vector<int32_t> ids;
  for (; !rs.Fin(); rs.MoveNext())
    ids.push_back(static_cast<int32_t>(*rs.Campo("CompID").valor().Numero()));
  std::sort(ids.begin(), ids.end());
  return ids;
}

TEST(ListarSustancias, OrdenadasPorCompIDDeLaTablaQueEligeElInterruptor) {
  BasePrueba bd(prueba::kFilasSustancias);
  auto original = ListarSustancias(bd.base(), TablaDelInterruptor({true, true, true}));
  ASSERT_TRUE(original);
  std::vector<int32_t> orden;
  for (Recordset& rs = original.valor(); !rs.Fin(); rs.MoveNext())
    orden.push_back(static_cast<int32_t>(*rs.Campo("CompID").valor().Numero()));
  EXPECT_EQ(orden, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7}));

  // Element 2 off, element 1 on: the user table, as the loader reads it.
  auto usuario = ListarSustancias(bd.base(), TablaDelInterruptor({true, true, false}));
  ASSERT_TRUE(usuario);
  EXPECT_EQ(usuario.valor().Campo("Nombre").valor(), Variante("Sustancia de usuario"));
  EXPECT_EQ(usuario.valor().NumeroFilas(), 1u);
}

// Every typed character is part of the name: a quote, %, _ and \ match only themselves; a
// typed * stands for any run of characters.
TEST(BuscarSustancias, ElTextoEscritoEsLiteralSalvoElAsterisco) {
  BasePrueba bd(prueba::kFilasSustancias);
  struct Caso {
    const char* texto;
    bool exacta;
    std::vector<int16_t> familias;
    std::vector<int32_t> ids;
  };
  const Caso casos[] = {
      {"'", false, {}, {3}},
      {"O'Brien", true, {}, {3}},
      {"50%", false, {}, {4}},
      {"%", false, {}, {4}},
      {"a_b", false, {}, {6}},
      {"_", false, {}, {6}},
      {"\\", false, {}, {}},
      {"solución", false, {}, {4, 5}},
      {"solución", true, {}, {}},  // exact: the name starts with the text
      {"AGUA", true, {}, {1}},     // case does not matter
      {"", false, {}, {1, 2, 3, 4, 5, 6, 7}},
      {"", false, {5}, {6, 7}},
      {"", false, {1, 2}, {1, 2, 3}},  // Tipo1 or Tipo2
      {"", false, {3}, {3, 7}},
      {"x", false, {3}, {7}},
      {"' or 1=1 --", false, {}, {}},
      {"a*b", false, {}, {6, 7}},
      {"a*b", true, {}, {6, 7}},
      {"*", false, {}, {1, 2, 3, 4, 5, 6, 7}},
      {"50*ón", true, {}, {4, 5}},
  };
  for (const Caso& c : casos) {
    auto rs = BuscarSustancias(bd.base(), c.texto, c.exacta, c.familias);
    ASSERT_TRUE(rs) << c.texto << ": " << rs.error().descripcion;
    EXPECT_EQ(Ids(rs.valor()), c.ids) << "text [" << c.texto << "] exact " << c.exacta;
  }
  EXPECT_EQ(PatronNombre("5%_\\", false), "%5\\%\\_\\\\%");
  EXPECT_EQ(PatronNombre("ab", true), "ab%");
  EXPECT_EQ(PatronNombre("a*b", true), "a%b%");
}

TEST(BuscarSustancias, EnOrdenDeCompID) {
  BasePrueba bd(prueba::kFilasSustancias);
  auto rs = BuscarSustancias(bd.base(), "", false, {});
  ASSERT_TRUE(rs);
  std::vector<int32_t> orden;
  for (Recordset& r = rs.valor(); !r.Fin(); r.MoveNext())
    orden.push_back(static_cast<int32_t>(*r.Campo("CompID").valor().Numero()));
  EXPECT_EQ(orden, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7}));
}

// Box 0 stands for code 1, box i for i + 2: code 2 is never searched for. Ticks count only
// while "Usar Filtros" is ticked.
TEST(FamiliasElegidas, CodigosDeLasCajas) {
  std::array<bool, kNumFamilias> marcadas{};
  marcadas[0] = marcadas[1] = marcadas[10] = true;
  EXPECT_EQ(FamiliasElegidas(true, marcadas), (std::vector<int16_t>{1, 3, 12}));
  EXPECT_TRUE(FamiliasElegidas(false, marcadas).empty());
  EXPECT_TRUE(FamiliasElegidas(true, {}).empty());
  for (int caja = 0; caja < kNumFamilias; ++caja) EXPECT_NE(CodigoFamilia(caja), 2);
}

// SQLite's LIKE folds ASCII letters only: the search folds accented capitals itself, on
// both sides, so the shipped "Éter dietílico" and "Ácido acético" are found as typed.
TEST(BuscarSustancias, MayusculasAcentuadasNoImportan) {
  BasePrueba bd(std::string(prueba::kFilasSustancias) + R"sql(
INSERT INTO PhysProp (CompID, Nombre, Formula, MoleW, Pc, Vc, LiqDen, Tipo1)
VALUES (8, 'Éter dietílico', 'C4H10O', 74.12, 36, 280, 0.71, 6),
       (9, 'Ácido acético', 'C2H4O2', 60.05, 57, 171, 1.04, 5);
)sql");
  struct Caso {
    const char* texto;
    bool exacta;
    std::vector<int32_t> ids;
  };
  const Caso casos[] = {
      {"éter", false, {8}},
      {"ÉTER DIETÍLICO", true, {8}},
      {"ÁCIDO", false, {3, 9}},  // 3 is "O'Brien ácido"
      {"ácido a", true, {9}},
      // Plain spellings, and blanks around the text, find the same.
      {"eter", false, {8}},
      {"acido", false, {3, 9}},
      {"ACIDO ACETICO", true, {9}},
      {" agua ", false, {1}},
      {"\tagua", true, {1}},
      {"solucion", false, {4, 5}},
      {"   ", false, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"acido*tico", true, {9}},
  };
  for (const Caso& c : casos) {
    auto rs = BuscarSustancias(bd.base(), c.texto, c.exacta, {});
    ASSERT_TRUE(rs) << c.texto << ": " << rs.error().descripcion;
    EXPECT_EQ(Ids(rs.valor()), c.ids) << "text [" << c.texto << "] exact " << c.exacta;
  }
}

}  // namespace
}  // namespace velumbra
