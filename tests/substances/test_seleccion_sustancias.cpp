#include <gtest/gtest.h>

#include "database/base_prueba.h"
#include "substances/asignacion_fases.h"
#include "substances/carga_seleccion.h"
#include "substances/seleccion_sustancias.h"

namespace velumbra {
namespace {

using prueba::BasePrueba;

ItemSustancia Original(int32_t id, const char* nombre) {
  return {TablaSustancia::Original, id, nombre, std::nullopt};
}
ItemSustancia Usuario(int32_t id, const char* nombre) {
  return {TablaSustancia::Usuario, id, nombre, std::nullopt};
}

std::vector<std::string> Nombres(const ListaSustancias& lista) {
  std::vector<std::string> nombres;
  for (const ItemSustancia& i : lista.Items()) nombres.push_back(i.Nombre);
  return nombres;
}

TEST(ListaSustancias, UnaSustanciaUnaVezPorTablaEId) {
  ListaSustancias lista;
  EXPECT_EQ(ClaveSustancia(Original(12, "x")), "Clave12");
  EXPECT_TRUE(lista.Agregar(Original(12, "Agua")));
  EXPECT_FALSE(lista.Agregar(Original(12, "Agua")));
  // The same number in the user table is another substance.
  EXPECT_NE(ClaveSustancia(Usuario(12, "x")), "Clave12");
  EXPECT_TRUE(lista.Agregar(Usuario(12, "Mía")));
  EXPECT_EQ(Nombres(lista), (std::vector<std::string>{"Agua", "Mía"}));

  EXPECT_FALSE(lista.Eliminar(0));
  EXPECT_FALSE(lista.Eliminar(3));
  EXPECT_TRUE(lista.Eliminar(1));
  EXPECT_EQ(Nombres(lista), (std::vector<std::string>{"Mía"}));
}

// Every action acts only in the state it expects and leaves nothing pending.
TEST(SeleccionSustancias, CadaAccionPideSuClic) {
  SeleccionSustancias s;
  EXPECT_FALSE(s.AgregarElegido());  // nothing clicked yet

  s.ElegirDeBase(Original(1, "Agua"));
  EXPECT_TRUE(s.AgregarElegido());
  EXPECT_EQ(s.Estado(), EstadoSeleccion::Ninguno);
  EXPECT_FALSE(s.AgregarElegido());  // a second click on the button without a new pick
  s.ElegirDeBase(Original(1, "Agua"));
  EXPECT_FALSE(s.AgregarElegido());  // already there
  s.ElegirDeBase(Original(2, "Aire"));
  EXPECT_TRUE(s.AgregarElegido());
  EXPECT_EQ(s.Lista().Cantidad(), 2);

  // Remove after a click on the database list removes nothing.
  s.ElegirDeBase(Original(3, "X"));
  EXPECT_FALSE(s.EliminarElegido());
  EXPECT_EQ(s.Lista().Cantidad(), 2);
  EXPECT_FALSE(s.AgregarElegido());  // the remove cleared the pending pick

  s.ElegirDeSeleccion(1);
  EXPECT_FALSE(s.AgregarElegido());  // a selection item is not added
  s.ElegirDeSeleccion(1);
  EXPECT_TRUE(s.EliminarElegido());
  EXPECT_EQ(Nombres(s.Lista()), (std::vector<std::string>{"Aire"}));

  s.ElegirDeSeleccion(1);
  EXPECT_EQ(s.TomarPosicionElegida(), 1);
  EXPECT_EQ(s.TomarPosicionElegida(), std::nullopt);
  s.ElegirDeSeleccion(1);
  s.Borrar();
  EXPECT_EQ(s.Lista().Cantidad(), 0);
  EXPECT_EQ(s.Estado(), EstadoSeleccion::Ninguno);

  EXPECT_EQ(AccionDeAceptar(0), AccionAceptar::SinComponentes);
  EXPECT_EQ(AccionDeAceptar(1), AccionAceptar::UnComponente);
  EXPECT_EQ(AccionDeAceptar(2), AccionAceptar::AsignarFases);
}

// CompID 1 is "Agua" in PhysProp and "Sustancia de usuario" in UserPhysProp: each item loads
// from the table it was listed from, whatever the switch says by then.
TEST(CargarSeleccion, CadaSustanciaDeSuTabla) {
  BasePrueba bd(prueba::kFilasSustancias);
  ListaSustancias lista;
  lista.Agregar(Usuario(1, "Sustancia de usuario"));
  lista.Agregar(Original(1, "Agua"));
  lista.Agregar(Original(2, "Aire"));
  CargaSeleccion carga = CargarSeleccion(lista, bd.base());
  ASSERT_TRUE(carga.correcta) << carga.mensaje;
  ASSERT_EQ(carga.componentes.Cantidad(), 3);
  EXPECT_EQ(carga.componentes.Registros.size(), 3u);
  EXPECT_EQ(carga.componentes.Componentes[0][kCompNombre], Variante("Sustancia de usuario"));
  EXPECT_DOUBLE_EQ(*carga.componentes.Componentes[0][kCompPc].Numero(), 2 * 1.01325);
  EXPECT_EQ(carga.componentes.Componentes[1][kCompNombre], Variante("Agua"));
  EXPECT_TRUE(carga.componentes.Componentes[2][kCompFormula].EsNulo());
}

TEST(CargarSeleccion, SinSuFilaNombraLaSustanciaYNoCargaNada) {
  BasePrueba bd(prueba::kFilasSustancias);
  ListaSustancias lista;
  lista.Agregar(Original(1, "Agua"));
  lista.Agregar(Usuario(2, "Aire"));  // the user table has no 2
  CargaSeleccion carga = CargarSeleccion(lista, bd.base());
  EXPECT_FALSE(carga.correcta);
  EXPECT_EQ(carga.componentes.Cantidad(), 0);
  EXPECT_EQ(carga.mensaje,
            "No se encontró la sustancia \"Aire\" (CompID 2) en la tabla "
            "UserPhysProp.");
}

ComponentesPendientes Pendientes(std::vector<std::string> nombres) {
  ComponentesPendientes p;
  int16_t id = 1;
  for (const std::string& n : nombres) {
    FilaComponente fila;
    for (int c = 0; c < kColumnasComponente; ++c) fila[c] = Variante(100.0 * id + c);
    fila[kCompId] = Variante(int32_t{id++});
    fila[kCompNombre] = Variante(n);
    p.Componentes.push_back(fila);
    p.Registros.emplace_back();
  }
  return p;
}

TEST(MarcarFases, ColumnasDeFaseYFilasSinFase) {
  ComponentesPendientes p = Pendientes({"A", "B", "C", "D"});
  const std::vector<int> sinFase =
      MarcarFases(p, {{true, true}, {true, false}, {false, true}, {false, false}});
  EXPECT_EQ(sinFase, std::vector<int>{3});
  struct Caso {
    int fila;
    int16_t liviana, pesada;
  };
  for (const Caso& c : {Caso{0, 1, 1}, Caso{1, 1, 0}, Caso{2, 0, 1}, Caso{3, 0, 0}}) {
    EXPECT_EQ(p.Componentes[c.fila][kCompFaseLiviana], Variante(c.liviana)) << "row " << c.fila;
    EXPECT_EQ(p.Componentes[c.fila][kCompFasePesada], Variante(c.pesada)) << "row " << c.fila;
  }
  EXPECT_EQ(p.Componentes[3][kCompSinFase], Variante(int16_t{0}));
  EXPECT_EQ(p.Componentes[0][kCompSinFase],
            Variante(100.0 + static_cast<int>(kCompSinFase)));  // left as it was
}

TEST(MarcarFases, QuitarLasSinFaseConservaOrdenYColumnas) {
  ComponentesPendientes p = Pendientes({"A", "B", "C", "D", "E"});
  const ComponentesPendientes antes = p;
  const std::vector<int> sinFase =
      MarcarFases(p, {{true, true}, {false, false}, {true, true}, {false, false}, {true, true}});
  ASSERT_EQ(sinFase, (std::vector<int>{1, 3}));
  EXPECT_EQ(PreguntaSinFase(p, sinFase),
            "Para las siguientes sustancias no se ha indicado fase:\nB\nD\n"
            "¿Desea eliminar las sustancias de la selección?");
  QuitarFilas(p, sinFase);
  ASSERT_EQ(p.Cantidad(), 3);
  EXPECT_EQ(p.Registros.size(), 3u);
  for (int fila = 0; fila < 3; ++fila) {
    const FilaComponente& origen = antes.Componentes[static_cast<std::size_t>(fila * 2)];
    for (int c = 0; c < kColumnasComponente; ++c) {
      if (c == kCompFaseLiviana || c == kCompFasePesada) continue;
      EXPECT_EQ(p.Componentes[fila][c], origen[c]) << "row " << fila << " column " << c;
    }
  }
}

TEST(AdoptarComponentes, TablaCuentaYComposicionCambianJuntas) {
  ModeloCaso caso;
  std::vector<Recordset> registros;
  ComponentesPendientes ab = Pendientes({"A", "B"});
  MarcarFases(ab, {{true, true}, {true, true}});
  AdoptarComponentes(caso, registros, ab);
  EXPECT_EQ(caso.NumComponentes, 2);
  EXPECT_TRUE(caso.ComponentesDeBase);
  EXPECT_EQ(registros.size(), 2u);
  for (const auto& x : caso.Composicion) EXPECT_EQ(x, (std::vector<double>{0, 0}));

  // The same components with other phases: the typed composition stays.
  caso.Composicion[0] = {0.3, 0.7};
  ComponentesPendientes abOtraFase = ab;
  MarcarFases(abOtraFase, {{true, false}, {true, true}});
  AdoptarComponentes(caso, registros, abOtraFase);
  EXPECT_EQ(caso.Composicion[0], (std::vector<double>{0.3, 0.7}));
  EXPECT_EQ(caso.Componentes[0][kCompFasePesada], Variante(int16_t{0}));

  // Another list (also one read from a file): every stream starts again from zeros.
  AdoptarComponentes(caso, registros, Pendientes({"A", "C", "D"}));
  EXPECT_EQ(caso.NumComponentes, 3);
  for (const auto& x : caso.Composicion) EXPECT_EQ(x, (std::vector<double>{0, 0, 0}));
}

}  // namespace
}  // namespace velumbra
