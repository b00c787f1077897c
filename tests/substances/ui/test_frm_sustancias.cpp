#include <gtest/gtest.h>

#include <cmath>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "substances/seleccion_sustancias.h"
#include "substances/ui/entorno_prueba.h"
#include "substances/ui/frm_fases.h"
#include "substances/ui/frm_fisico_q.h"
#include "substances/ui/frm_nvo_comp.h"
#include "substances/ui/frm_sustancias.h"
#include "substances/ui/paginas_sustancia.h"
#include "widgets/dialogos_guion.h"
#include "widgets/orden_tab.h"

namespace velumbra {
namespace {

using prueba::Clic;
using prueba::Columna;

class FrmSustanciasTest : public ::testing::Test {
 protected:
  frmSustancias* Abrir() {
    frmSustancias* v = AbrirVentanaSustancias(contexto, entorno);
    v->setAttribute(Qt::WA_DontShowOnScreen);
    v->show();
    return v;
  }
  static QTreeWidget& Base(frmSustancias* v) { return *v->findChild<QTreeWidget*>("ListView2"); }
  static QTreeWidget& Elegidas(frmSustancias* v) {
    return *v->findChild<QTreeWidget*>("ListView1");
  }
  static void Pulsar(QWidget* v, const char* boton) { Pulsar(v->findChild<QPushButton*>(boton)); }
  static void Pulsar(QPushButton* boton) { QTest::mouseClick(boton, Qt::LeftButton); }
  // Adds the database rows given, one click and "Adicionar >>" each.
  static void Elegir(frmSustancias* v, std::initializer_list<int> filas) {
    for (int fila : filas) {
      Clic(Base(v), fila);
      Pulsar(v->BotonAdicionar());
    }
  }
  // The open phase dialog (a closed one lingers until the event loop deletes it).
  frmFases* Fases() {
    for (frmFases* f : entorno.principal.findChildren<frmFases*>())
      if (f->isVisible()) return f;
    return nullptr;
  }
  // OK with two or more substances: the window hides and the dialog opens.
  frmFases* AceptarVarias(frmSustancias* v) {
    Pulsar(v, "cmdOK");
    EXPECT_FALSE(v->isVisible());
    frmFases* f = Fases();
    if (f != nullptr) f->setAttribute(Qt::WA_DontShowOnScreen);
    return f;
  }

  prueba::ContextoVentanas datos;
  ContextoAplicacion& contexto = datos.contexto;
  prueba::EntornoPrueba entorno;
};

TEST_F(FrmSustanciasTest, ListasYReglasDeAgregarYQuitar) {
  frmSustancias* v = Abrir();
  EXPECT_EQ(v->windowTitle(), "Banco de Compuestos");
  ASSERT_EQ(Columna(Base(v), 0), (QStringList{"Agua", "Aire", "O'Brien ácido", "50% solución",
                                              "50 solución", "a_b", "axb"}));
  EXPECT_EQ(Base(v).topLevelItem(1)->text(1), "");  // Null formula

  Elegir(v, {0, 1});
  Pulsar(v->BotonAdicionar());  // no new click: nothing
  Elegir(v, {0});         // already there: nothing, no message
  EXPECT_EQ(Columna(Elegidas(v), 0), (QStringList{"Agua", "Aire"}));
  EXPECT_EQ(Columna(Elegidas(v), 1), (QStringList{"H2O", ""}));
  EXPECT_EQ(ClaveSustancia(v->Seleccion().Lista().Items()[0]), "Clave1");

  // "<< Eliminar " after a click on the database list removes nothing.
  Clic(Base(v), 2);
  Pulsar(v->BotonEliminar());
  EXPECT_EQ(Elegidas(v).topLevelItemCount(), 2);
  Clic(Elegidas(v), 0);
  Pulsar(v->BotonEliminar());
  EXPECT_EQ(Columna(Elegidas(v), 0), (QStringList{"Aire"}));

  // A double click adds; "&Borrar Lista" empties.
  prueba::DobleClic(Base(v), 6);
  EXPECT_EQ(Columna(Elegidas(v), 0), (QStringList{"Aire", "axb"}));
  Pulsar(v->BotonBorrarLista());
  EXPECT_EQ(Elegidas(v).topLevelItemCount(), 0);

  // One window: the next opener brings the same one forward.
  EXPECT_EQ(AbrirVentanaSustancias(contexto, entorno), v);
}

// The window as designed: no minimise or maximise button, and every layout keeps it 1.6 times
// as wide as tall with its left edge 1000 twips from the screen's (67 px at 96 dpi).
TEST_F(FrmSustanciasTest, MarcoYProporcion) {
  frmSustancias* v = Abrir();
  EXPECT_FALSE(v->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(v->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(v->windowFlags() & Qt::WindowCloseButtonHint);
  const int izquierda = static_cast<int>(std::lround(1000.0 * v->logicalDpiX() / 1440.0));
  for (const QSize tamano : {QSize(500, 400), QSize(900, 600), QSize(700, 700)}) {
    v->resize(tamano);
    QApplication::processEvents();
    EXPECT_EQ(v->height(), tamano.height());
    EXPECT_EQ(v->width(), std::lround(1.6 * tamano.height())) << tamano.height();
    EXPECT_EQ(v->x(), izquierda);
  }
}

// Keys as the mouse: an arrow key chooses a row of the database list, Return adds it.
TEST_F(FrmSustanciasTest, AgregarConTeclas) {
  frmSustancias* v = Abrir();
  QTreeWidget& base = Base(v);
  base.setFocus();
  QTest::keyClick(&base, Qt::Key_Home);
  QTest::keyClick(&base, Qt::Key_Down);
  QTest::keyClick(&base, Qt::Key_Return);
  QTest::keyClick(&base, Qt::Key_Up);
  QTest::keyClick(&base, Qt::Key_Enter);
  EXPECT_EQ(Columna(Elegidas(v), 0), (QStringList{"Aire", "Agua"}));
  EXPECT_TRUE(v->isVisible());
}

TEST_F(FrmSustanciasTest, AceptarSinSustanciasOConUna) {
  DialogosGuion guion;
  frmSustancias* v = Abrir();
  const ModeloCaso antes = contexto.caso;

  guion.Caja("No se han seleccionado componentes de la base de datos,", QMessageBox::Cancel);
  Pulsar(v, "cmdOK");
  EXPECT_TRUE(v->isVisible());

  Elegir(v, {0});
  guion.Caja("Sólo se ha seleccionado un componente", QMessageBox::No);
  Pulsar(v, "cmdOK");
  EXPECT_TRUE(v->isVisible());
  EXPECT_EQ(Elegidas(v).topLevelItemCount(), 1);
  EXPECT_EQ(guion.mostradas.back().botones, QMessageBox::Yes | QMessageBox::No);

  Pulsar(v->BotonBorrarLista());
  guion.Caja("Si desea Realizar la simulación sin seleccionar ningún", QMessageBox::Ok);
  Pulsar(v, "cmdOK");
  EXPECT_TRUE(v->Cerrada());
  EXPECT_EQ(contexto.caso.NumComponentes, antes.NumComponentes);
  EXPECT_EQ(contexto.caso.ComponentesDeBase, antes.ComponentesDeBase);
  EXPECT_EQ(Fases(), nullptr);
}

TEST_F(FrmSustanciasTest, AceptarConVariasAbreLasFasesEnElOrdenDeLaSeleccion) {
  frmSustancias* v = Abrir();
  Elegir(v, {6, 0, 1});
  frmFases* f = AceptarVarias(v);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->windowTitle(), "Componentes");
  ASSERT_EQ(f->Filas(), 3);
  const char* nombres[] = {"axb", "Agua", "Aire"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(f->NombreFila(i)->text(), nombres[i]);
    EXPECT_TRUE(f->CasillaPesada(i)->isChecked());
    EXPECT_TRUE(f->CasillaLiviana(i)->isChecked());
  }
  // Nothing reaches the case before the dialog finishes.
  EXPECT_EQ(contexto.caso.NumComponentes, 0);

  // Cancel: the selection window again, its lists as they were.
  QTest::mouseClick(f->findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
  EXPECT_TRUE(v->isVisible());
  EXPECT_EQ(Columna(Elegidas(v), 0), (QStringList{"axb", "Agua", "Aire"}));
  EXPECT_EQ(contexto.caso.NumComponentes, 0);
}

TEST_F(FrmSustanciasTest, FasesMarcadasEnLaTablaDelCaso) {
  frmSustancias* v = Abrir();
  entorno.casoNuevo = true;
  Elegir(v, {0, 1, 2});
  frmFases* f = AceptarVarias(v);
  ASSERT_NE(f, nullptr);
  f->CasillaPesada(1)->setChecked(false);   // "Aire" only in the light phase
  f->CasillaLiviana(2)->setChecked(false);  // "O'Brien ácido" only in the heavy phase
  QTest::mouseClick(f->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);

  const ModeloCaso& caso = contexto.caso;
  ASSERT_EQ(caso.NumComponentes, 3);
  struct Caso {
    int fila;
    int16_t liviana, pesada;
  };
  for (const Caso& c : {Caso{0, 1, 1}, Caso{1, 1, 0}, Caso{2, 0, 1}}) {
    EXPECT_EQ(caso.Componentes[c.fila][kCompFaseLiviana], Variante(c.liviana)) << c.fila;
    EXPECT_EQ(caso.Componentes[c.fila][kCompFasePesada], Variante(c.pesada)) << c.fila;
  }
  EXPECT_TRUE(caso.ComponentesDeBase);
  EXPECT_EQ(contexto.RegistrosComponentes.size(), 3u);
  for (const auto& x : caso.Composicion) EXPECT_EQ(x.size(), 3u);
  EXPECT_EQ(entorno.grillas, 1);
  EXPECT_EQ(entorno.traida, 1);
  EXPECT_FALSE(entorno.casoNuevo);
  EXPECT_EQ(Fases(), nullptr);
  EXPECT_FALSE(v->isVisible());  // stays loaded, hidden
  EXPECT_FALSE(v->Cerrada());
}

TEST_F(FrmSustanciasTest, SustanciasSinFase) {
  DialogosGuion guion;
  frmSustancias* v = Abrir();
  Elegir(v, {0, 1, 2, 3, 4});
  frmFases* f = AceptarVarias(v);
  ASSERT_NE(f, nullptr);
  for (int fila : {1, 3}) {
    f->CasillaPesada(fila)->setChecked(false);
    f->CasillaLiviana(fila)->setChecked(false);
  }
  auto* ok = f->findChild<QPushButton*>("cmdOK");

  guion.Caja("no se ha indicado fase:\nAire\n50% solución\n¿Desea eliminar", QMessageBox::Cancel);
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_EQ(guion.mostradas.back().titulo, "Sustancias no seleccionadas");
  EXPECT_EQ(contexto.caso.NumComponentes, 0);
  EXPECT_EQ(entorno.grillas, 0);
  ASSERT_EQ(Fases(), f);

  guion.Caja("¿Desea eliminar las sustancias de la selección?", QMessageBox::Ok);
  QTest::mouseClick(ok, Qt::LeftButton);
  const ModeloCaso& caso = contexto.caso;
  ASSERT_EQ(caso.NumComponentes, 3);
  ASSERT_EQ(caso.Componentes.size(), 3u);
  const char* quedan[] = {"Agua", "O'Brien ácido", "50 solución"};
  const int ids[] = {1, 3, 5};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(caso.Componentes[i][kCompNombre], Variante(quedan[i]));
    EXPECT_EQ(caso.Componentes[i][kCompId], Variante(int32_t{ids[i]}));
  }
  EXPECT_DOUBLE_EQ(*caso.Componentes[0][kCompWilkePhi].Numero(), 2.6);  // column 38 kept
  EXPECT_EQ(entorno.grillas, 1);
}

TEST_F(FrmSustanciasTest, SinNingunaFaseNoTermina) {
  DialogosGuion guion;
  frmSustancias* v = Abrir();
  Elegir(v, {0, 1});
  frmFases* f = AceptarVarias(v);
  ASSERT_NE(f, nullptr);
  for (int fila : {0, 1}) {
    f->CasillaPesada(fila)->setChecked(false);
    f->CasillaLiviana(fila)->setChecked(false);
  }
  guion.Caja("Debe quedar al menos un componente con fase asignada.");
  QTest::mouseClick(f->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
  EXPECT_EQ(Fases(), f);
  EXPECT_EQ(contexto.caso.NumComponentes, 0);
  EXPECT_EQ(entorno.grillas, 0);
}

// Without a case window the components have nowhere to go: neither OK changes anything.
TEST_F(FrmSustanciasTest, SinVentanaDeCaso) {
  DialogosGuion guion;
  frmSustancias* v = Abrir();
  Elegir(v, {0, 1});
  entorno.casoAbierto = false;
  guion.Caja("No hay un caso abierto. Cree o abra un caso antes de asignar sus sustancias.");
  Pulsar(v, "cmdOK");
  EXPECT_TRUE(v->isVisible());
  EXPECT_EQ(Fases(), nullptr);

  // The case window closes while the dialog is open.
  entorno.casoAbierto = true;
  frmFases* f = AceptarVarias(v);
  ASSERT_NE(f, nullptr);
  entorno.casoAbierto = false;
  guion.Caja("No hay un caso abierto.");
  QTest::mouseClick(f->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
  EXPECT_EQ(Fases(), f);
  EXPECT_EQ(contexto.caso.NumComponentes, 0);
  EXPECT_EQ(entorno.grillas, 0);
}

// CompID 1 is "Agua" in PhysProp and "Sustancia de usuario" in UserPhysProp.
TEST_F(FrmSustanciasTest, F5CambiaLaTablaYCadaSustanciaSeCargaDeLaSuya) {
  frmSustancias* v = Abrir();
  Elegir(v, {0});  // Agua, PhysProp 1
  QTest::keyClick(&Elegidas(v), Qt::Key_F5);
  EXPECT_FALSE(contexto.UsarBaseOriginal[1]);
  EXPECT_FALSE(contexto.UsarBaseOriginal[2]);
  ASSERT_EQ(Columna(Base(v), 0), (QStringList{"Sustancia de usuario", "Otra de usuario"}));
  EXPECT_EQ(Columna(Elegidas(v), 0), (QStringList{"Agua"}));  // kept
  Elegir(v, {0});  // UserPhysProp 1: another substance with the same id
  QTest::keyClick(&Base(v), Qt::Key_F5);
  EXPECT_TRUE(contexto.UsarBaseOriginal[2]);
  Elegir(v, {1});  // Aire, PhysProp 2
  ASSERT_EQ(Columna(Elegidas(v), 0), (QStringList{"Agua", "Sustancia de usuario", "Aire"}));

  frmFases* f = AceptarVarias(v);
  ASSERT_NE(f, nullptr);
  QTest::mouseClick(f->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
  const ModeloCaso& caso = contexto.caso;
  ASSERT_EQ(caso.NumComponentes, 3);
  EXPECT_EQ(caso.Componentes[0][kCompFormula], Variante("H2O"));
  EXPECT_EQ(caso.Componentes[1][kCompFormula], Variante("U"));
  EXPECT_DOUBLE_EQ(*caso.Componentes[1][kCompPesoMolec].Numero(), 50.0);
  EXPECT_EQ(caso.Componentes[2][kCompNombre], Variante("Aire"));
}

TEST_F(FrmSustanciasTest, F5ProhibidoNoCambiaNada) {
  DialogosGuion guion;
  frmSustancias* v = Abrir();
  contexto.UsarBaseOriginal[0] = false;
  guion.Caja(
      "La opción Intercambiar entre base de datos se encuentra desactivada\n"
      "Activela desde el Administrador de Bases de Datos");
  QTest::keyClick(&Base(v), Qt::Key_F5);
  EXPECT_EQ(guion.mostradas.back().botones, QMessageBox::Ok | QMessageBox::Help);
  EXPECT_TRUE(contexto.UsarBaseOriginal[1]);
  EXPECT_TRUE(contexto.UsarBaseOriginal[2]);
  EXPECT_EQ(Base(v).topLevelItemCount(), 7);
  // With a modifier F5 is not the swap.
  contexto.UsarBaseOriginal[0] = true;
  QTest::keyClick(&Base(v), Qt::Key_F5, Qt::ShiftModifier);
  EXPECT_TRUE(contexto.UsarBaseOriginal[2]);
}

// A substance whose row went away since it was listed: named, and nothing changes.
TEST_F(FrmSustanciasTest, SustanciaSinFilaSeNombra) {
  DialogosGuion guion;
  frmSustancias* v = Abrir();
  QTest::keyClick(&Base(v), Qt::Key_F5);
  Elegir(v, {0, 1});
  ASSERT_FALSE(contexto.baseDatos->Ejecutar("delete from UserPhysProp where CompID = 5"));
  guion.Caja(
      "No se encontró la sustancia \"Otra de usuario\" (CompID 5) en la tabla "
      "UserPhysProp.");
  Pulsar(v, "cmdOK");
  EXPECT_TRUE(v->isVisible());
  EXPECT_EQ(Fases(), nullptr);
  EXPECT_EQ(contexto.caso.NumComponentes, 0);
}

TEST_F(FrmSustanciasTest, CancelarDuranteUnCasoNuevoPreguntaSalir) {
  DialogosGuion guion;
  entorno.casoNuevo = true;
  frmSustancias* v = Abrir();
  guion.Caja("Desea salir de Velumbra", QMessageBox::No);
  Pulsar(v, "cmdCancel");
  EXPECT_EQ(guion.mostradas.back().porDefecto, QMessageBox::No);
  EXPECT_EQ(guion.mostradas.back().icono, QMessageBox::Question);
  EXPECT_TRUE(v->isVisible());
  EXPECT_FALSE(v->Cerrada());

  entorno.casoNuevo = false;
  Pulsar(v, "cmdCancel");  // a tool window just closes
  EXPECT_TRUE(v->Cerrada());
}

TEST_F(FrmSustanciasTest, MenusEmergentes) {
  frmSustancias* v = Abrir();
  Elegir(v, {0, 1});
  auto* menu = v->findChild<QMenu*>("mnuSustancias");
  ASSERT_NE(menu, nullptr);
  QStringList textos;
  for (QAction* a : menu->actions())
    if (!a->isSeparator()) textos << a->text();
  EXPECT_EQ(textos, (QStringList{"Ver Propiedades", "Modificar propiedades", "Eliminar de la lista",
                                 "Borrar toda la lista", "Definir nueva sustancia"}));
  // "Eliminar de la lista" on the item the right click chose.
  Clic(Elegidas(v), 1, Qt::RightButton);
  QApplication::processEvents();
  menu->hide();
  menu->findChild<QAction*>("mnuEliminar")->trigger();
  EXPECT_EQ(Columna(Elegidas(v), 0), (QStringList{"Agua"}));
}

// The views of the selection: "Modificar propiedades" on the clicked item opens the parameter
// window on it, in edit mode, over a table of its own (the case is untouched); the link
// without a selection says so; "Definir nueva sustancia" opens the new substance window.
TEST_F(FrmSustanciasTest, AbreParametrosYNuevaSustancia) {
  InicializarUnidades(contexto.unidades);
  InicializarFactores(contexto.unidades);
  frmSustancias* v = Abrir();
  {
    DialogosGuion guion;
    guion.Caja("No se ha seleccionado ningún componente de la base de datos");
    Q_EMIT v->EnlaceParametros()->linkActivated(QString());
  }
  Elegir(v, {0, 1});
  const int16_t antes = contexto.caso.NumComponentes;
  Clic(Elegidas(v), 1);
  v->findChild<QMenu*>("mnuSustancias")->findChild<QAction*>("mnuModificar")->trigger();
  auto* parametros = v->findChild<frmFisicoQ*>();
  ASSERT_NE(parametros, nullptr);
  EXPECT_TRUE(parametros->isModal());
  EXPECT_EQ(parametros->Paginas()->Caja(PaginasSustancia::kCajaNombre)->text(), "Aire");
  EXPECT_EQ(parametros->findChild<QPushButton*>("cmdModificar")->text(), "&Guardar Cambios");
  parametros->close();
  EXPECT_EQ(contexto.caso.NumComponentes, antes);

  v->findChild<QMenu*>("mnuSustancias")->findChild<QAction*>("munNuevo")->trigger();
  auto* nueva = v->findChild<frmNvoComp*>();
  ASSERT_NE(nueva, nullptr);
  EXPECT_TRUE(nueva->isModal());
  nueva->close();
}

// A database that can only be read: a new substance and a change of parameters are refused
// with the reason before anything is typed; the parameters stay on view.
TEST_F(FrmSustanciasTest, BaseDeSoloLecturaLoDiceAntesDeTeclear) {
  InicializarUnidades(contexto.unidades);
  InicializarFactores(contexto.unidades);
  contexto.baseDatos.reset();
  OpcionesApertura opciones;
  opciones.soloLectura = true;
  contexto.baseDatos = AbrirBaseDatos(datos.bd.ruta(), opciones).base;
  ASSERT_NE(contexto.baseDatos, nullptr);
  frmSustancias* v = Abrir();
  const char* aviso = "La base de datos es de solo lectura: no se pueden guardar en ella";
  {
    DialogosGuion guion;
    guion.Caja(aviso);
    v->findChild<QMenu*>("mnuSustancias")->findChild<QAction*>("munNuevo")->trigger();
  }
  EXPECT_EQ(v->findChild<frmNvoComp*>(), nullptr);

  Elegir(v, {0});
  Clic(Elegidas(v), 0);
  {
    DialogosGuion guion;
    guion.Caja(aviso);
    v->findChild<QMenu*>("mnuSustancias")->findChild<QAction*>("mnuModificar")->trigger();
  }
  auto* parametros = v->findChild<frmFisicoQ*>();
  ASSERT_NE(parametros, nullptr);
  EXPECT_EQ(parametros->findChild<QPushButton*>("cmdModificar")->text(), "&Modificar");
  EXPECT_TRUE(parametros->Paginas()->Caja(PaginasSustancia::kCajaTc)->isReadOnly());
  {
    DialogosGuion guion;
    guion.Caja(aviso);
    QTest::mouseClick(parametros->findChild<QPushButton*>("cmdModificar"), Qt::LeftButton);
  }
  EXPECT_EQ(parametros->findChild<QPushButton*>("cmdModificar")->text(), "&Modificar");
  parametros->close();
}

TEST_F(FrmSustanciasTest, SeisComponentesDesplazanLasFilas) {
  frmSustancias* v = Abrir();
  Elegir(v, {0, 1, 2, 3, 4});
  frmFases* cinco = AceptarVarias(v);
  ASSERT_NE(cinco, nullptr);
  EXPECT_EQ(cinco->findChild<QScrollArea*>("Picture2")->verticalScrollBarPolicy(),
            Qt::ScrollBarAlwaysOff);
  QTest::mouseClick(cinco->findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
  Elegir(v, {5});
  frmFases* seis = AceptarVarias(v);
  ASSERT_NE(seis, nullptr);
  seis->show();
  auto* area = seis->findChild<QScrollArea*>("Picture2");
  EXPECT_EQ(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
}

// Tab goes through the bank, the selection with its buttons, the links and the buttons as they
// read; in the phase dialog, row by row (each row's heavy then light box), then the buttons.
TEST_F(FrmSustanciasTest, OrdenDeTabulacion) {
  frmSustancias* v = Abrir();
  ComprobarOrdenTab(v, {"ListView2", "ListView1", "Command1", "Command2", "Command3", "Label2_0",
                        "Label2_1", "Label2_2", "cmdOK", "cmdCancel", "cmdHelp"});
  Elegir(v, {6, 0});
  frmFases* f = AceptarVarias(v);
  ASSERT_NE(f, nullptr);
  ComprobarOrdenTab(f, {"Check1_0", "Check2_0", "Check1_1", "Check2_1", "cmdOK", "cmdCancel",
                        "cmdHelp"});
}

// The boxes have no text for the style to frame, yet the one with the keyboard focus must look
// different from its twin, or a keyboard user cannot tell which box Space will tick.
TEST_F(FrmSustanciasTest, CasillaDeFaseConElFocoSeDistingue) {
  frmSustancias* v = Abrir();
  Elegir(v, {6, 0});
  Pulsar(v, "cmdOK");
  frmFases* f = Fases();
  ASSERT_NE(f, nullptr);
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  auto* pesada = f->findChild<QCheckBox*>("Check1_0");
  auto* liviana = f->findChild<QCheckBox*>("Check2_0");
  pesada->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(QTest::qWaitFor([&] { return pesada->hasFocus(); }));
  ASSERT_EQ(pesada->isChecked(), liviana->isChecked());
  EXPECT_NE(pesada->grab().toImage(), liviana->grab().toImage());
  liviana->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(QTest::qWaitFor([&] { return liviana->hasFocus(); }));
  EXPECT_NE(pesada->grab().toImage(), liviana->grab().toImage());
}

}  // namespace
}  // namespace velumbra
