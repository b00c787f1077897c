#include <gtest/gtest.h>

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <cmath>
#include <memory>

#include "app/configuracion.h"
#include "app/contexto_aplicacion.h"
#include "app/textos_recurso.h"
#include "frame/almacen_qsettings.h"
#include "frame/frm_about.h"
#include "frame/frm_database.h"
#include "frame/frm_main.h"
#include "widgets/colocacion.h"
#include "widgets/dialogos_guion.h"
#include "widgets/iconos.h"
#include "widgets/solo_teclas.h"
#include "widgets/textos_recortados.h"

namespace velumbra {
namespace {

class FrmMainTest : public ::testing::Test {
 protected:
  void SetUp() override { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }
  void TearDown() override { QLocale::setDefault(QLocale::c()); }

  std::unique_ptr<frmMain> Abrir() {
    auto v = std::make_unique<frmMain>(contexto, almacen, QStringLiteral("/opt/velumbra"));
    v->setAttribute(Qt::WA_DontShowOnScreen);
    return v;
  }
  // Pixels for a length in twips on the window's screen (1440 twips to the inch).
  static int Px(const QWidget& v, double twips) {
    return static_cast<int>(std::lround(twips * v.screen()->logicalDotsPerInchX() / 1440.0));
  }
  static QString Recurso(int n, Idioma idioma = Idioma::Espanol) {
    const auto t = TextoRecurso(n, idioma);
    return t ? QString::fromUtf8(t->data(), static_cast<qsizetype>(t->size())) : QString();
  }

  NotificadorRegistro notificador;
  ContextoAplicacion contexto{notificador};
  AlmacenMemoria almacen;
};

struct ItemMenu {
  const char* nombre;
  int numero;  // 0: a fixed text
  const char* fijo;
};

// Every item of the menu bar with the resource number of its caption.
constexpr ItemMenu kMenus[] = {
    {"mnuFile", 1000, ""},
    {"mnuFileNew", 1001, ""},
    {"mnuFileOpen", 1002, ""},
    {"mnuFileClose", 1003, ""},
    {"mnuFileSave", 1004, ""},
    {"mnuFileSaveAs", 1005, ""},
    {"mnuFileProperties", 1007, ""},
    {"mnuFilePageSetup", 1008, ""},
    {"mnuFilePrint", 1010, ""},
    {"mnuFileExit", 1012, ""},
    {"mnuEdit", 1013, ""},
    {"mnuEditUndo", 1014, ""},
    {"mnuEditCopy", 1015, ""},
    {"mnuEditPaste", 1016, ""},
    {"mnuView", 1017, ""},
    {"mnuViewToolbar", 1018, ""},
    {"mnuViewStatusBar", 1019, ""},
    {"mnuViewRefresh", 1020, ""},
    {"mnuViewOptions", 1021, ""},
    {"mnuViewUnits", 1160, ""},
    {"mnuViewDescription", 1159, ""},
    {"mnuViewExplorador", 0, "Explorador de empaques"},
    {"mnuTools", 1023, ""},
    {"mnuToolsPropEmpaque", 1062, ""},
    {"mnuToolsPropFisicas", 1067, ""},
    {"mnuToolEstimar", 1068, ""},
    {"mnuToolIliuta", 0, "Modelo de Iliuta-Larachi"},
    {"mnuOptions", 1021, ""},
    {"mnuToolDataW", 1157, ""},
    {"mnuToolDataCActivo", 1158, ""},
    {"mnuWindow", 1028, ""},
    {"mnuWindowCascade", 1029, ""},
    {"mnuWindowTileHorizontal", 1030, ""},
    {"mnuWindowTileVertical", 1031, ""},
    {"mnuHelp", 1024, ""},
    {"mnuTutor", 1033, ""},
    {"mnuHelpContents", 1025, ""},
    {"mnuHelpSearchForHelpOn", 1026, ""},
    {"mnuHelpAbout", 1027, ""},
};

TEST_F(FrmMainTest, MenusYBarraConTextosDeLaTablaDeRecursos) {
  auto v = Abrir();
  EXPECT_EQ(v->windowTitle(), "Velumbra");
  for (const ItemMenu& item : kMenus) {
    QAction* a = v->Accion(item.nombre);
    ASSERT_NE(a, nullptr) << item.nombre;
    EXPECT_EQ(a->text(), item.numero ? Recurso(item.numero) : QString::fromUtf8(item.fijo))
        << item.nombre;
  }
  struct Boton {
    const char* clave;
    int numero;
  };
  const Boton botones[] = {{"Nuevo", 1034},         {"Abrir", 1035},
                           {"Guardar", 1036},       {"Imprimir", 1037},
                           {"Copiar", 1039},        {"Pegar", 1040},
                           {"Propiedades", 1041},   {"Sustancias", 1042},
                           {"Administrador", 1157}, {"Ayuda ¿Qué es esto?", 1043}};
  ASSERT_EQ(v->tbToolBar()->actions().size(), 14);  // ten buttons, four separators
  for (const Boton& b : botones) {
    QAction* a = v->BotonBarra(QString::fromUtf8(b.clave));
    ASSERT_NE(a, nullptr) << b.clave;
    EXPECT_EQ(a->toolTip(), Recurso(b.numero)) << b.clave;
  }
}

TEST_F(FrmMainTest, InterfazInglesaConLosHuecosEnEspanol) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
  auto v = Abrir();
  EXPECT_EQ(v->Accion("mnuFile")->text(), "&File");
  EXPECT_EQ(v->Accion("mnuWindowTileHorizontal")->text(), "Mosaico &horizontal");
  EXPECT_EQ(v->BotonBarra("Nuevo")->toolTip(), "New");
  EXPECT_EQ(v->BotonBarra("Nuevo")->text(), "New");  // what a screen reader announces
  // The status line in the interface's language, at start and as other windows put it back.
  EXPECT_EQ(v->TextoEstado(), "Ready");
  EXPECT_EQ(frmMain::TextoListo(), "Ready");
}

TEST_F(FrmMainTest, AtajosYEstadoInicial) {
  auto v = Abrir();
  struct Atajo {
    const char* nombre;
    QKeySequence tecla;
  };
  const Atajo atajos[] = {
      {"mnuFileNew", QKeySequence(Qt::CTRL | Qt::Key_N)},
      {"mnuFileOpen", QKeySequence(Qt::CTRL | Qt::Key_O)},
      {"mnuFileSave", QKeySequence(Qt::CTRL | Qt::Key_G)},
      {"mnuFileSaveAs", QKeySequence(Qt::Key_F12)},
      {"mnuFilePrint", QKeySequence(Qt::CTRL | Qt::Key_P)},
      {"mnuEditCopy", QKeySequence(Qt::CTRL | Qt::Key_C)},
      {"mnuEditPaste", QKeySequence(Qt::CTRL | Qt::Key_V)},
      {"mnuToolDataCActivo", QKeySequence(Qt::Key_F5)},
      {"mnuHelpSearchForHelpOn", QKeySequence(Qt::CTRL | Qt::Key_F1)},
      {"mnuFileExit", QKeySequence()},
  };
  for (const Atajo& a : atajos) EXPECT_EQ(v->Accion(a.nombre)->shortcut(), a.tecla) << a.nombre;
  for (const char* tildado : {"mnuViewToolbar", "mnuViewStatusBar", "mnuToolDataCActivo"})
    EXPECT_TRUE(v->Accion(tildado)->isChecked()) << tildado;

  // The Iliuta-Larachi workbook needs a spreadsheet application the program does not drive.
  EXPECT_FALSE(v->Accion("mnuToolIliuta")->isEnabled());
  for (const char* activo :
       {"mnuFileNew", "mnuFileOpen", "mnuFileClose", "mnuFileSave", "mnuFileSaveAs",
        "mnuViewRefresh", "mnuFileExit", "mnuEditCopy", "mnuViewToolbar", "mnuHelpAbout",
        "mnuToolDataCActivo", "mnuWindowCascade", "mnuFilePageSetup", "mnuFilePrint",
        "mnuViewExplorador", "mnuToolsPropEmpaque", "mnuToolsPropFisicas", "mnuToolEstimar"})
    EXPECT_TRUE(v->Accion(activo)->isEnabled()) << activo;
  for (const char* boton : {"Nuevo", "Abrir", "Guardar", "Imprimir", "Copiar", "Administrador",
                            "Propiedades", "Sustancias"})
    EXPECT_TRUE(v->BotonBarra(boton)->isEnabled()) << boton;
}

TEST_F(FrmMainTest, LineaDeEstadoListo) {
  auto v = Abrir();
  v->show();
  EXPECT_EQ(v->TextoEstado(), "Listo");
  EXPECT_TRUE(v->PanelResultados()->text().isEmpty());
  // A window's hint and its "Listo" when it closes.
  v->EstablecerEstado("Generando Nodos - Espere Por Favor");
  v->EstablecerEstado("Listo");
  EXPECT_EQ(v->TextoEstado(), "Listo");
}

// First start: centred on the primary screen at 80 % of it, at least 1024 x 700 where it
// allows (the offscreen screen is smaller: then the whole of it).
TEST_F(FrmMainTest, ColocacionPorDefectoConAlmacenVacio) {
  auto v = Abrir();
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const QSize esperado =
      QSize(std::max(area.width() * 4 / 5, 1024), std::max(area.height() * 4 / 5, 700))
          .boundedTo(area.size());
  EXPECT_EQ(v->size(), esperado);
  EXPECT_LE(std::abs(QRect(v->pos(), v->size()).center().x() - area.center().x()), 1);
  EXPECT_LE(std::abs(QRect(v->pos(), v->size()).center().y() - area.center().y()), 1);
  EXPECT_GT(v->width(), Px(*v, 6500));
}

TEST_F(FrmMainTest, ColocacionGuardadaYRestaurada) {
  GuardarColocacion({1500, 3000, 9000, 6000}, almacen);
  auto v = Abrir();
  EXPECT_EQ(v->pos(), QPoint(Px(*v, 1500), Px(*v, 3000)));
  EXPECT_EQ(v->size(), QSize(Px(*v, 9000), Px(*v, 6000)));

  v->show();
  v->move(40, 60);
  v->resize(500, 300);
  const QRect movida(v->pos(), v->size());
  ASSERT_TRUE(v->close());

  auto otra = Abrir();
  EXPECT_EQ(QRect(otra->pos(), otra->size()), movida);
  const ColocacionVentana c = LeerColocacion(almacen);
  const double twipsPorPixel = 1440.0 / v->screen()->logicalDotsPerInchX();
  EXPECT_NEAR(c.MainWidth, 500 * twipsPorPixel, 1e-3);
}

// The whole way, as between two runs: the user's settings file, written by one store and
// read back by a new one (Spanish number format in force).
TEST_F(FrmMainTest, ColocacionEntreDosEjecucionesEnElArchivoDeAjustes) {
  QTemporaryDir dir;
  const QString ini = dir.filePath("velumbra.ini");
  QRect antes;
  {
    AlmacenQSettings ajustes(ini);
    frmMain v(contexto, ajustes, "/opt/velumbra");
    v.setAttribute(Qt::WA_DontShowOnScreen);
    v.show();
    v.move(33, 47);
    v.resize(611, 377);
    antes = QRect(v.pos(), v.size());
    ASSERT_TRUE(v.close());
  }
  AlmacenQSettings ajustes(ini);
  frmMain v(contexto, ajustes, "/opt/velumbra");
  EXPECT_EQ(QRect(v.pos(), v.size()), antes);
}

TEST_F(FrmMainTest, MinimizadaNoGuardaLaColocacion) {
  GuardarColocacion({1500, 3000, 9000, 6000}, almacen);
  auto v = Abrir();
  v->show();
  v->resize(500, 300);
  v->showMinimized();
  ASSERT_TRUE(v->isMinimized());
  ASSERT_TRUE(v->close());
  const ColocacionVentana c = LeerColocacion(almacen);
  EXPECT_EQ(c.MainWidth, 9000);
  EXPECT_EQ(c.MainHeight, 6000);
}

TEST_F(FrmMainTest, ColocacionAbsurdaNoRompeLaVentana) {
  GuardarColocacion({-3e38f, 3e38f, 3e38f, -5}, almacen);
  auto v = Abrir();
  v->show();
  EXPECT_GE(v->width(), 1);
  EXPECT_GE(v->height(), 1);
  EXPECT_LE(std::abs(v->x()), 16000);
  EXPECT_LE(std::abs(v->y()), 16000);
}

// A stored placement that leaves no window on any screen (far off it, with no size) gives way
// to the first start's; one merely too small grows to the window's smallest size, whole on the
// screen.
TEST_F(FrmMainTest, ColocacionSinVentanaEnPantallaEsLaDelPrimerInicio) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const ColocacionVentana fuera[] = {{-1e30f, 1e30f, 0, -5},
                                     {-1e30f, 1e30f, 9000, 6000},
                                     {1500, 3000, 0, 6000},
                                     {1500, 3000, 9000, -5}};
  for (const ColocacionVentana& c : fuera) {
    GuardarColocacion(c, almacen);
    auto v = Abrir();
    v->show();
    EXPECT_EQ(QRect(v->pos(), v->size()), ColocacionPrimerInicio(area))
        << c.MainLeft << " " << c.MainTop << " " << c.MainWidth << " " << c.MainHeight;
  }
  // At the screen's bottom right, a pixel wide: grown to its smallest size, still whole.
  const double tpp = 1440.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchX();
  GuardarColocacion({static_cast<float>((area.right() - 2) * tpp),
                     static_cast<float>((area.bottom() - 2) * tpp), 15, 15},
                    almacen);
  auto diminuta = Abrir();
  diminuta->show();
  EXPECT_TRUE(area.contains(QRect(diminuta->pos(), diminuta->size())))
      << diminuta->x() << "," << diminuta->y() << " " << diminuta->width() << "x"
      << diminuta->height();
}

// Stored on screens that are gone: the window comes back inside the screen it has now.
TEST_F(FrmMainTest, ColocacionFueraDeLaPantallaVuelveDentro) {
  const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
  const double tpp = 1440.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchX();
  // Left of a second screen now removed, then larger than the screen.
  for (const QRect px : {QRect(pantalla.right() + 400, 100, 500, 300),
                         QRect(50, 40, pantalla.width() * 2, pantalla.height() * 2)}) {
    GuardarColocacion({static_cast<float>(px.x() * tpp), static_cast<float>(px.y() * tpp),
                       static_cast<float>(px.width() * tpp), static_cast<float>(px.height() * tpp)},
                      almacen);
    auto v = Abrir();
    const QRect r(v->pos(), v->size());
    EXPECT_TRUE(pantalla.contains(r))
        << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    EXPECT_GE(r.width(), std::min(px.width(), pantalla.width()) - 1);
  }
}

// Each button shows a picture of its own (no two alike), on any machine, and a disabled one
// is greyed; the menu item of the same command shows the same picture.
TEST_F(FrmMainTest, CadaBotonConSuPropioIcono) {
  auto v = Abrir();
  EXPECT_FALSE(v->windowIcon().pixmap(32).isNull());
  QList<QImage> imagenes;
  QStringList claves;
  for (QAction* a : v->tbToolBar()->actions()) {
    if (a->isSeparator()) continue;
    const QString clave = a->data().toString();
    const QImage imagen = a->icon().pixmap(24).toImage();
    ASSERT_FALSE(imagen.isNull()) << clave.toStdString();
    for (qsizetype i = 0; i < imagenes.size(); ++i)
      EXPECT_NE(imagen, imagenes[i]) << clave.toStdString() << " = " << claves[i].toStdString();
    imagenes.append(imagen);
    claves.append(clave);
    EXPECT_NE(a->icon().pixmap(24, QIcon::Disabled).toImage(), imagen) << clave.toStdString();
  }
  EXPECT_EQ(imagenes.size(), 10);
  EXPECT_EQ(v->Accion("mnuFileNew")->icon().pixmap(24).toImage(),
            v->BotonBarra("Nuevo")->icon().pixmap(24).toImage());
  EXPECT_EQ(v->Accion("mnuToolDataW")->icon().pixmap(24).toImage(),
            v->BotonBarra("Administrador")->icon().pixmap(24).toImage());
}

// A case window that refuses to close, as after Cancel in its save question.
class VentanaQueRehusa : public QWidget {
 protected:
  void closeEvent(QCloseEvent* e) override { e->ignore(); }
};

TEST_F(FrmMainTest, UnaVentanaHijaQueRehusaCancelaElCierre) {
  auto v = Abrir();
  v->show();
  v->AreaDocumentos()->addSubWindow(new VentanaQueRehusa)->show();
  v->resize(321, 222);
  EXPECT_FALSE(v->close());
  EXPECT_TRUE(v->isVisible());
  EXPECT_EQ(LeerColocacion(almacen).MainWidth, ColocacionVentana{}.MainWidth);  // not saved
}

TEST_F(FrmMainTest, F5IntercambiaLasBasesSoloSiEstaPermitido) {
  auto v = Abrir();
  QAction* f5 = v->Accion("mnuToolDataCActivo");
  f5->trigger();
  EXPECT_EQ(contexto.UsarBaseOriginal, (std::array<bool, 3>{true, false, false}));
  f5->trigger();
  EXPECT_EQ(contexto.UsarBaseOriginal, (std::array<bool, 3>{true, true, true}));
  EXPECT_TRUE(f5->isChecked());  // choosing the item does not move its mark
  EXPECT_TRUE(notificador.avisos.empty());

  // Not allowed: a box with OK and Help; its Help button opens the help (no help window
  // installed here: its notice).
  v->PermitirIntercambio(false);
  DialogosGuion guion;
  guion.Caja("La opción Intercambiar entre base de datos se encuentra desactivada\n"
             "Activela desde el Administrador de Bases de Datos")
      .Caja("La opción Intercambiar", QMessageBox::Help)
      .Caja("Ayuda en construcción");
  f5->trigger();
  f5->trigger();
  EXPECT_FALSE(f5->isChecked());
  EXPECT_EQ(contexto.UsarBaseOriginal, (std::array<bool, 3>{true, true, true}));
  ASSERT_EQ(guion.mostradas.size(), 3u);
  EXPECT_EQ(guion.mostradas[0].botones, QMessageBox::Ok | QMessageBox::Help);
  EXPECT_EQ(guion.mostradas[0].titulo, "Velumbra");
}

// The toolbar's "Administrador" opens the database chooser, as Herramientas > "Administrar
// base de datos" does.
TEST_F(FrmMainTest, BotonAdministradorAbreElSelectorDeBases) {
  auto v = Abrir();
  QAction* boton = v->BotonBarra(QStringLiteral("Administrador"));
  ASSERT_TRUE(boton->isEnabled());
  boton->trigger();
  auto* selector = v->findChild<frmDataBase*>();
  ASSERT_NE(selector, nullptr);
  EXPECT_TRUE(selector->isVisible());
  selector->close();
}

TEST_F(FrmMainTest, BarrasSeOcultanYVuelvenConSuMarca) {
  auto v = Abrir();
  v->show();
  QAction* verBarra = v->Accion("mnuViewToolbar");
  verBarra->trigger();
  EXPECT_FALSE(verBarra->isChecked());
  EXPECT_TRUE(v->tbToolBar()->isHidden());
  verBarra->trigger();
  EXPECT_TRUE(verBarra->isChecked());
  EXPECT_FALSE(v->tbToolBar()->isHidden());
  v->Accion("mnuViewStatusBar")->trigger();
  EXPECT_TRUE(v->findChild<QWidget*>("sbStatusBar")->isHidden());
}

TEST_F(FrmMainTest, AyudaSinArchivoYEdicionSinVentanaDeCaso) {
  auto v = Abrir();
  v->Accion("mnuEditCopy")->trigger();
  v->Accion("mnuEditPaste")->trigger();
  EXPECT_TRUE(notificador.avisos.empty());  // nothing to copy from: silent

  // With no help window installed.
  DialogosGuion guion;
  guion.Caja("Ayuda en construcción");
  v->Accion("mnuHelpContents")->trigger();
  EXPECT_EQ(guion.mostradas.at(0).titulo, "Velumbra");
}

TEST(FrmAbout, TitulosDeLaTablaDeRecursos) {
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  frmAbout acercaDe;
  QLocale::setDefault(QLocale::c());
  EXPECT_EQ(acercaDe.windowTitle(), "Acerca de Velumbra");
  EXPECT_TRUE(acercaDe.findChild<QLabel*>("lblVersion")->text().startsWith("Versión "));
  EXPECT_EQ(acercaDe.findChild<QPushButton*>("cmdOK")->text(), "&Aceptar");
  // Its two pictures are the program's own: the splash window's column and the window icon.
  const QImage columna = DibujoColumna(QSize(96, 96), acercaDe.devicePixelRatioF()).toImage();
  EXPECT_EQ(acercaDe.findChild<QLabel*>("picIcon")->pixmap().toImage(), columna);
  EXPECT_EQ(acercaDe.findChild<QLabel*>("picLogo")->pixmap().toImage(),
            IconoPrograma().pixmap(32, 32).toImage());
}

TEST(FrmAbout, EnIngles) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  frmAbout acercaDe;
  QLocale::setDefault(QLocale::c());
  EXPECT_EQ(acercaDe.windowTitle(), "About Velumbra");
  EXPECT_EQ(acercaDe.findChild<QPushButton*>("cmdOK")->text(), "&Ok");
  // The version line is a fixed text of the window, not one of its localised ones.
  EXPECT_TRUE(acercaDe.findChild<QLabel*>("lblVersion")->text().startsWith("Versión "));
  acercaDe.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&acercaDe));
  EXPECT_EQ(TextosRecortados(acercaDe).join("; ").toStdString(), "");
}

// Its one result by the keys alone: Return, to the control the box gives the focus, closes it.
TEST(FrmAbout, ConLasTeclasSolas) {
  frmAbout acercaDe;
  acercaDe.show();
  acercaDe.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&acercaDe));
  teclas::Tecla(Qt::Key_Return);
  EXPECT_FALSE(acercaDe.isVisible());
  EXPECT_EQ(acercaDe.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace velumbra
