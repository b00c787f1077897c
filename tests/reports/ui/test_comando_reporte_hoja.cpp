// The spreadsheet report command as the user meets it: the notice, the save dialog, the
// workbook, and the box that says where it went or what failed.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "app/contexto_aplicacion.h"
#include "frame/almacen_qsettings.h"
#include "frame/frm_browser.h"
#include "frame/frm_descrip.h"
#include "frame/frm_main.h"
#include "model/notificador.h"
#include "model/texto_numero.h"
#include "reports/caso_reporte.h"
#include "reports/libro_prueba.h"
#include "reports/reporte_hoja.h"
#include "reports/ui/comando_reporte_hoja.h"
#include "reports/ui/impresion_reporte.h"
#include "reports/ui/salida_programa.h"
#include "simulation/catalogo_correlaciones.h"
#include "simulation/ui/barra_caso.h"
#include "simulation/ui/frm_document.h"
#include "simulation/ui/vista_caso.h"
#include "widgets/dialogos_guion.h"
#include "widgets/escritorio.h"
#include "widgets/xdg_open_falso.h"

namespace velumbra {
namespace {

const QString kAviso = QString::fromUtf8(kAvisoReporteHoja.data(), kAvisoReporteHoja.size());
const QString kSinCaso = QString::fromUtf8(kSinCasoReporteHoja.data(), kSinCasoReporteHoja.size());
// The correlation lists of an open case window.
const IndicesCorrelacion kListas{0, 0, 0, 0, 0, 0};

struct ComandoReporteHojaTest : ::testing::Test {
  NotificadorRegistro notificador;
  ContextoAplicacion contexto{notificador};
  QTemporaryDir carpeta;
  // The status line of a command run without the frame.
  QString lineaEstado;
  const std::function<void(const QString&)> estado = [this](const QString& t) { lineaEstado = t; };

  void SetUp() override {
    prueba::CasoReporte r;
    r.LlenarCorrida();
    contexto.caso = r.caso;
    contexto.unidades = r.unidades;
    contexto.caso.DescCaso = "Torre: 1/2";
    contexto.RutaAplicacion = VELUMBRA_CARPETA_PROGRAMA;
    contexto.configuracion.ClaveLibro = "clave de la prueba";
    InicializarCorrelaciones(contexto.catalogo);
    ASSERT_TRUE(carpeta.isValid());
  }
  // The context as the program starts it (units, catalogue and settings from the store), in
  // the shipped folder with a workbook key, for the tests that run the frame.
  void IniciarComoElPrograma(AlmacenMemoria& almacen) {
    InicializarContexto(contexto, almacen, InicializarCorrelaciones);
    contexto.RutaAplicacion = VELUMBRA_CARPETA_PROGRAMA;
    contexto.configuracion.ClaveLibro = "clave de la prueba";
  }
  QString Ruta(const QString& nombre) const { return carpeta.filePath(nombre); }
  QStringList Archivos() const {
    return QDir(carpeta.path())
        .entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
  }
  std::map<std::string, prueba::CeldaLeida> Celdas(const QString& archivo) {
    return prueba::CeldasPrimeraHoja(archivo.toStdString());
  }
};

// Notice (no icon), save dialog proposing the case's name, the workbook written and opened
// with the desktop's program; where no program opens it, a box says where it is.
TEST_F(ComandoReporteHojaTest, NotaGuardarYAbrir) {
  const QString libro = Ruta("reporte.xlsx");
  {
    DialogosGuion guion;
    guion.Caja(kAviso).Archivo(libro).Apertura(true);
    IndicesCorrelacion listas{5, 5, 12, 0, 0, 1};
    ComandoReporteHoja(nullptr, contexto, listas, estado);

    ASSERT_EQ(guion.mostradas.size(), 1u);
    EXPECT_EQ(guion.mostradas[0].texto, kAviso);
    EXPECT_EQ(guion.mostradas[0].botones, QMessageBox::Ok);
    EXPECT_EQ(guion.mostradas[0].icono, QMessageBox::NoIcon);
    ASSERT_EQ(guion.elecciones.size(), 1u);
    EXPECT_EQ(guion.elecciones[0].modo, EleccionArchivo::Modo::Guardar);
    EXPECT_EQ(guion.elecciones[0].ruta, "Torre_ 1_2.xlsx");
    EXPECT_EQ(guion.elecciones[0].sufijo, "xlsx");
    EXPECT_TRUE(guion.elecciones[0].filtro.contains("*.xlsx"));
    // Opened once it is complete, under its own name.
    EXPECT_EQ(guion.abiertos, std::vector<QString>{libro});
  }
  EXPECT_EQ(Archivos(), QStringList{"reporte.xlsx"});
  const auto celdas = Celdas(libro);
  EXPECT_EQ(LeerNumeroRegional(celdas.at("E30").valor, '.'), 0.5);
  EXPECT_EQ(celdas.at("G2").valor, "/Torre: 1/2");
  EXPECT_EQ(celdas.at("I59").valor, contexto.catalogo.NombreCorrelacion[3][12]);

  const QString otro = Ruta("otro.xlsx");
  DialogosGuion guion;
  guion.Caja(kAviso).Archivo(otro).Apertura(false).Caja("No hay un programa para abrir el reporte");
  ComandoReporteHoja(nullptr, contexto, kListas, estado);
  ASSERT_EQ(guion.mostradas.size(), 2u);
  EXPECT_TRUE(guion.mostradas[1].texto.contains(otro)) << guion.mostradas[1].texto.toStdString();
  EXPECT_EQ(guion.abiertos, std::vector<QString>{otro});
  EXPECT_TRUE(QFile::exists(otro));
}

// A text longer than a cell holds is cut, and the user is told which cell, before the
// workbook opens.
TEST_F(ComandoReporteHojaTest, TextoRecortadoConAviso) {
  contexto.caso.DescUsuario = std::string(40000, 'u');
  const QString libro = Ruta("largo.xlsx");
  DialogosGuion guion;
  guion.Caja(kAviso).Archivo(libro).Caja("El texto de la celda G4 pasa de 32767").Apertura(true);
  ComandoReporteHoja(nullptr, contexto, kListas, estado);
  ASSERT_EQ(guion.mostradas.size(), 2u);
  EXPECT_EQ(guion.mostradas[1].icono, QMessageBox::Warning);
  EXPECT_EQ(Celdas(libro).at("G4").valor, std::string(32767, 'u'));
}

// Each failure names the file and what failed, and leaves no file; a cancelled dialog ends
// the command with nothing written and nothing more said.
TEST_F(ComandoReporteHojaTest, FallosYCancelacion) {
  {
    DialogosGuion guion;
    guion.Caja(kAviso).Archivo("");
    ComandoReporteHoja(nullptr, contexto, kListas, estado);
  }
  EXPECT_TRUE(Archivos().isEmpty());

  QTemporaryDir sinPlantilla;
  contexto.RutaAplicacion = sinPlantilla.path().toStdString();
  {
    DialogosGuion guion;
    guion.Caja(kAviso).Archivo(Ruta("a.xlsx")).Caja("No se encuentra la plantilla del reporte.");
    ComandoReporteHoja(nullptr, contexto, kListas, estado);
    ASSERT_EQ(guion.mostradas.size(), 2u);
    EXPECT_TRUE(guion.mostradas[1].texto.contains("Salida.xltx"));
    EXPECT_EQ(guion.mostradas[1].icono, QMessageBox::Critical);
  }
  EXPECT_TRUE(Archivos().isEmpty());

  contexto.RutaAplicacion = VELUMBRA_CARPETA_PROGRAMA;
  QFile bloqueo(Ruta("archivo"));
  ASSERT_TRUE(bloqueo.open(QIODevice::WriteOnly));
  bloqueo.close();
  {
    DialogosGuion guion;
    guion.Caja(kAviso).Archivo(Ruta("archivo/b.xlsx")).Caja("No se pudo escribir el reporte.");
    ComandoReporteHoja(nullptr, contexto, kListas, estado);
    ASSERT_EQ(guion.mostradas.size(), 2u);
    EXPECT_TRUE(guion.mostradas[1].texto.contains("archivo/b.xlsx"));
  }
  EXPECT_EQ(Archivos(), QStringList{"archivo"});
  // Nothing written, nothing named on the status line.
  EXPECT_TRUE(lineaEstado.isEmpty()) << lineaEstado.toStdString();
}

// The file the user picks in the save dialog is written as a project file is: a link is
// followed and stays a link, the file's mode is kept, a read-only file is refused with the
// reason and keeps its bytes; nothing is left beside it.
TEST_F(ComandoReporteHojaTest, ArchivoElegidoComoElDelProyecto) {
  namespace fs = std::filesystem;
  const fs::path c = carpeta.path().toStdString();
  const auto viejo = [](const fs::path& ruta, fs::perms modo) {
    std::ofstream(ruta) << "informe viejo";
    fs::permissions(ruta, modo);
  };
  const auto modo = [](const fs::path& ruta) { return fs::status(ruta).permissions(); };
  fs::create_directory(c / "real");
  viejo(c / "real" / "libro.xlsx", fs::perms(0640));
  fs::create_symlink(c / "real" / "libro.xlsx", c / "enlace.xlsx");
  viejo(c / "privado.xlsx", fs::perms(0600));
  viejo(c / "fijo.xlsx", fs::perms(0444));

  for (const char* nombre : {"enlace.xlsx", "privado.xlsx"}) {
    DialogosGuion guion;
    guion.Caja(kAviso).Archivo(Ruta(nombre)).Apertura(true);
    ComandoReporteHoja(nullptr, contexto, kListas, estado);
  }
  EXPECT_TRUE(fs::is_symlink(c / "enlace.xlsx"));
  EXPECT_EQ(modo(c / "real" / "libro.xlsx"), fs::perms(0640));
  EXPECT_EQ(Celdas(Ruta("enlace.xlsx")).at("G2").valor, "/Torre: 1/2");
  EXPECT_EQ(modo(c / "privado.xlsx"), fs::perms(0600));
  EXPECT_EQ(Celdas(Ruta("privado.xlsx")).at("G2").valor, "/Torre: 1/2");
  {
    DialogosGuion guion;
    guion.Caja(kAviso).Archivo(Ruta("fijo.xlsx")).Caja("No se pudo escribir el reporte.");
    ComandoReporteHoja(nullptr, contexto, kListas, estado);
    ASSERT_EQ(guion.mostradas.size(), 2u);
    EXPECT_TRUE(guion.mostradas[1].texto.contains(Ruta("fijo.xlsx")));
    EXPECT_TRUE(guion.mostradas[1].texto.contains("el archivo es de solo lectura"))
        << guion.mostradas[1].texto.toStdString();
  }
  std::ifstream fijo(c / "fijo.xlsx");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(fijo), {}), "informe viejo");
  EXPECT_EQ(Archivos(), (QStringList{"enlace.xlsx", "fijo.xlsx", "privado.xlsx", "real"}));
}

// The frame's "I&mprimir..." (by its menu and by Ctrl+P) and its toolbar's "Imprimir" as a
// user meets them from the start: with no case window each says that a case must be open and
// writes nothing; with one each writes the report with the case window's correlation names, as
// its own "Reportes" button does; once the case is closed, Ctrl+P writes nothing again (the model
// still holds the closed case); a new case is reported again. Each report is a file of its own.
TEST_F(ComandoReporteHojaTest, SoloConUnCasoAbierto) {
  AlmacenMemoria almacen;
  IniciarComoElPrograma(almacen);
  frmMain marco(contexto, almacen, QStringLiteral(VELUMBRA_CARPETA_PROGRAMA));
  marco.show();
  marco.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&marco));
  const auto ctrlP = [&] { QTest::keyClick(&marco, Qt::Key_P, Qt::ControlModifier); };
  const auto sinCaso = [&](const std::function<void()>& orden) {
    DialogosGuion guion;
    guion.Caja(kSinCaso);
    orden();
    EXPECT_TRUE(guion.elecciones.empty());
  };
  const auto informe = [&](const QString& nombre, const std::function<void()>& orden) {
    DialogosGuion guion;
    guion.Caja(kAviso).Archivo(Ruta(nombre)).Apertura(true);
    orden();
  };
  sinCaso([&] { marco.Accion("mnuFilePrint")->trigger(); });
  sinCaso([&] { marco.BotonBarra("Imprimir")->trigger(); });
  sinCaso(ctrlP);
  EXPECT_TRUE(Archivos().isEmpty());
  for (QAction* a : {marco.Accion("mnuFilePrint"), marco.BotonBarra("Imprimir")})
    EXPECT_TRUE(a->isEnabled());

  marco.Accion("mnuFileNew")->trigger();
  frmDocument* caso = marco.VentanaCaso();
  ASSERT_NE(caso, nullptr);
  contexto.proyecto.CasoNuevo = false;
  marco.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&marco));
  informe("uno.xlsx", ctrlP);
  informe("dos.xlsx", [&] { marco.BotonBarra("Imprimir")->trigger(); });
  informe("tres.xlsx", [&] { caso->Vista()->Barra()->Boton("Reportes")->trigger(); });
  EXPECT_EQ(Archivos(), (QStringList{"dos.xlsx", "tres.xlsx", "uno.xlsx"}));
  const IndicesCorrelacion listas = caso->ListasCorrelacion();
  for (const char* libro : {"uno.xlsx", "dos.xlsx", "tres.xlsx"}) {
    const auto celdas = Celdas(Ruta(libro));
    EXPECT_FALSE(celdas.at("D57").valor.empty());
    for (int k = 0; k < 6; ++k) {
      const std::string d = "I" + std::to_string(57 + k);
      ASSERT_GE(listas[k], 0);
      EXPECT_EQ(celdas.at(d).valor, contexto.catalogo.NombreCorrelacion[k + 1][listas[k]])
          << libro << " " << d;
      EXPECT_FALSE(celdas.at(d).valor.empty()) << d;
    }
  }

  {
    DialogosGuion guion;
    guion.Caja("Desea guardar los cambios realizados", QMessageBox::No);
    marco.Accion("mnuFileClose")->trigger();
  }
  ASSERT_EQ(marco.VentanaCaso(), nullptr);
  marco.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&marco));
  sinCaso(ctrlP);
  EXPECT_EQ(Archivos().size(), 3);

  marco.Accion("mnuFileNew")->trigger();
  ASSERT_NE(marco.VentanaCaso(), nullptr);
  contexto.proyecto.CasoNuevo = false;
  marco.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&marco));
  informe("cuatro.xlsx", ctrlP);
  EXPECT_EQ(Archivos().size(), 4);
  DialogosGuion guion;
  guion.Caja("Desea guardar los cambios realizados", QMessageBox::No);
  marco.VentanaCaso()->close();
}

// What the user is told once the report is written, as they meet it from the frame: the status
// line names the report in every case; where no program takes it, a box names its full path
// (in the interface's language). The web window's "Abrir en el navegador del sistema" with no
// browser on the desktop: a box names the address.
TEST_F(ComandoReporteHojaTest, EntregaAlEscritorioDichaAlUsuario) {
  AlmacenMemoria almacen;
  IniciarComoElPrograma(almacen);
  contexto.configuracion.DireccionInicio = "https://example.org/velumbra";
  frmMain marco(contexto, almacen, QStringLiteral(VELUMBRA_CARPETA_PROGRAMA));
  marco.show();
  marco.Accion("mnuFileNew")->trigger();
  frmDocument* caso = marco.VentanaCaso();
  ASSERT_NE(caso, nullptr);
  contexto.proyecto.CasoNuevo = false;
  marco.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&marco));
  const auto ctrlP = [&] { QTest::keyClick(&marco, Qt::Key_P, Qt::ControlModifier); };
  const auto reportes = [&] { caso->Vista()->Barra()->Boton("Reportes")->trigger(); };

  struct Caso {
    const char* archivo;
    std::function<void()> orden;
    bool abre;
    const char* idioma;
    const char* caja;  // the box's wording; none when a program takes the report
  };
  const Caso casos[] = {
      {"sin programa.xlsx", ctrlP, false, "es_ES", "No hay un programa para abrir el reporte"},
      {"con programa.xlsx", ctrlP, true, "es_ES", nullptr},
      {"desde el caso.xlsx", reportes, false, "es_ES", "No hay un programa"},
      {"in English.xlsx", ctrlP, false, "en_US", "There is no program to open the report"},
  };
  struct IdiomaDeLasPruebas {
    ~IdiomaDeLasPruebas() { QLocale::setDefault(QLocale::c()); }
  } restaurar;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.archivo);
    QLocale::setDefault(QLocale(QString::fromLatin1(c.idioma)));
    const QString libro = QDir::toNativeSeparators(Ruta(QString::fromUtf8(c.archivo)));
    {
      DialogosGuion guion;
      guion.Caja(kAviso).Archivo(libro).Apertura(c.abre);
      if (c.caja != nullptr) guion.Caja(QString::fromUtf8(c.caja));
      c.orden();
      EXPECT_EQ(guion.abiertos, std::vector<QString>{libro});
      if (c.caja != nullptr) {
        ASSERT_EQ(guion.mostradas.size(), 2u);
        EXPECT_TRUE(guion.mostradas[1].texto.contains(libro))
            << guion.mostradas[1].texto.toStdString();
      }
    }
    EXPECT_TRUE(QFile::exists(libro));
    EXPECT_TRUE(marco.TextoEstado().contains(libro)) << marco.TextoEstado().toStdString();
  }

  // The case window's "Navegador Web" opens the web window at the start address.
  const auto antes = QApplication::topLevelWidgets();
  caso->Vista()->Barra()->Boton("tarlo")->trigger();
  frmBrowser* web = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (!antes.contains(w) && qobject_cast<frmBrowser*>(w)) web = qobject_cast<frmBrowser*>(w);
  ASSERT_NE(web, nullptr);
  ASSERT_TRUE(web->cmdAbrirFuera()->isVisibleTo(web));
  frmBrowser::EstablecerAbridor([](const QUrl&, const std::function<void()>&) { return false; });
  {
    DialogosGuion guion;
    guion.Caja("https://example.org/velumbra");
    web->cmdAbrirFuera()->click();
  }
  frmBrowser::EstablecerAbridor([](const QUrl&, const std::function<void()>&) { return true; });
  {
    DialogosGuion guion;  // taken: nothing to say
    web->cmdAbrirFuera()->click();
  }
  frmBrowser::EstablecerAbridor({});
  web->close();

  DialogosGuion guion;
  guion.Caja("Desea guardar los cambios realizados", QMessageBox::No);
  marco.VentanaCaso()->close();
}

// The desktop that says only after the wait that no program takes the file (xdg-open with no
// program for the kind can take seconds to fail): the box still comes, with the report's path
// or the web address, in the interface's language. Owned by the window that asked, or, once
// that window is closed (or hidden), by the main window (the case window) or by none (the web
// window). A late success says nothing.
TEST_F(ComandoReporteHojaTest, EntregaQueFallaTardeDichaAlUsuario) {
  AlmacenMemoria almacen;
  IniciarComoElPrograma(almacen);
  contexto.configuracion.DireccionInicio = "https://example.org/velumbra";
  frmMain marco(contexto, almacen, QStringLiteral(VELUMBRA_CARPETA_PROGRAMA));
  marco.show();
  const auto abrirCaso = [&] {
    marco.Accion("mnuFileNew")->trigger();
    ASSERT_NE(marco.VentanaCaso(), nullptr);
    contexto.proyecto.CasoNuevo = false;
    marco.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&marco));
  };
  constexpr int kEsperaMs = 100;
  frmBrowser::EstablecerAbridor([](const QUrl& u, std::function<void()> siFallaLuego) {
    return EntregarAlEscritorio(u, std::move(siFallaLuego), kEsperaMs);
  });
  struct IdiomaDeLasPruebas {
    ~IdiomaDeLasPruebas() {
      QLocale::setDefault(QLocale::c());
      frmBrowser::EstablecerAbridor({});
    }
  } restaurar;

  const struct {
    const char* idioma;
    const char* sinPrograma;
    const char* sinNavegador;
  } idiomas[] = {
      {"es_ES", "No hay un programa para abrir el reporte",
       "No hay un navegador en el sistema para abrir la dirección"},
      {"en_US", "There is no program to open the report",
       "There is no browser on this system to open the address"},
  };
  for (const auto& i : idiomas) {
    SCOPED_TRACE(i.idioma);
    QLocale::setDefault(QLocale(QString::fromLatin1(i.idioma)));
    abrirCaso();
    if (HasFatalFailure()) return;
    const QString sinPrograma = QString::fromUtf8(i.sinPrograma);

    // The frame's Ctrl+P: the status line names the report at once, the box comes later.
    {
      const QString libro =
          QDir::toNativeSeparators(Ruta(QStringLiteral("tarde %1.xlsx").arg(i.idioma)));
      prueba::XdgOpenFalso xdg(prueba::XdgOpenFalso::HastaSeguir("exit 3"));
      DialogosGuion guion;
      guion.Caja(kAviso).Archivo(libro).AperturaPorXdgOpen(kEsperaMs).Caja(sinPrograma);
      QTest::keyClick(&marco, Qt::Key_P, Qt::ControlModifier);
      EXPECT_EQ(guion.mostradas.size(), 1u);
      EXPECT_TRUE(marco.TextoEstado().contains(libro)) << marco.TextoEstado().toStdString();
      xdg.Seguir();
      ASSERT_TRUE(QTest::qWaitFor([&] { return guion.mostradas.size() == 2u; }, 10000));
      EXPECT_TRUE(guion.mostradas[1].texto.contains(libro))
          << guion.mostradas[1].texto.toStdString();
      EXPECT_EQ(guion.propietarios[1], &marco);
    }

    // The web window's "Abrir en el navegador del sistema": late failure, late success, and a
    // late failure once the window is closed.
    const auto antes = QApplication::topLevelWidgets();
    marco.VentanaCaso()->Vista()->Barra()->Boton("tarlo")->trigger();
    QPointer<frmBrowser> web;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (!antes.contains(w) && qobject_cast<frmBrowser*>(w)) web = qobject_cast<frmBrowser*>(w);
    ASSERT_NE(web, nullptr);
    const QString sinNavegador = QString::fromUtf8(i.sinNavegador);
    // Open, hidden (then shown again), closed: the web window is its own main window, so
    // hidden or gone it owns no box, and none is owned by a window the user cannot see.
    enum class Mientras { kAbierta, kOculta, kCerrada };
    for (const Mientras mientras : {Mientras::kAbierta, Mientras::kOculta, Mientras::kCerrada}) {
      SCOPED_TRACE(mientras == Mientras::kAbierta  ? "open"
                   : mientras == Mientras::kOculta ? "hidden meanwhile"
                                                   : "closed meanwhile");
      prueba::XdgOpenFalso xdg(prueba::XdgOpenFalso::HastaSeguir("exit 3"));
      DialogosGuion guion;
      guion.Caja(sinNavegador);
      QWidget* dueno = web;
      web->cmdAbrirFuera()->click();
      EXPECT_TRUE(guion.mostradas.empty());
      if (mientras == Mientras::kOculta) web->hide();
      if (mientras == Mientras::kCerrada) {
        web->close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return web.isNull(); }));
      }
      xdg.Seguir();
      ASSERT_TRUE(QTest::qWaitFor([&] { return guion.mostradas.size() == 1u; }, 10000));
      EXPECT_TRUE(guion.mostradas[0].texto.contains("https://example.org/velumbra"))
          << guion.mostradas[0].texto.toStdString();
      EXPECT_EQ(guion.propietarios[0], mientras == Mientras::kAbierta ? dueno : nullptr);
      if (mientras == Mientras::kOculta) {
        web->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(web));
      }
      if (mientras == Mientras::kAbierta) {
        prueba::XdgOpenFalso bien(prueba::XdgOpenFalso::HastaSeguir("exit 0"));
        DialogosGuion nada;
        web->cmdAbrirFuera()->click();
        bien.Seguir();
        EXPECT_TRUE(QTest::qWaitFor([&] { return AbridoresRetenidos() == 0; }, 10000));
        QApplication::processEvents();
      }
    }

    // The case window's "Reportes", the case closed before the desktop answers: the box
    // belongs to the main window.
    {
      const QString libro =
          QDir::toNativeSeparators(Ruta(QStringLiteral("cerrado %1.xlsx").arg(i.idioma)));
      prueba::XdgOpenFalso xdg(prueba::XdgOpenFalso::HastaSeguir("exit 3"));
      DialogosGuion guion;
      guion.Caja(kAviso).Archivo(libro).AperturaPorXdgOpen(kEsperaMs);
      guion.Caja("Desea guardar los cambios realizados", QMessageBox::No).Caja(sinPrograma);
      marco.VentanaCaso()->Vista()->Barra()->Boton("Reportes")->trigger();
      marco.Accion("mnuFileClose")->trigger();
      ASSERT_EQ(marco.VentanaCaso(), nullptr);
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      xdg.Seguir();
      ASSERT_TRUE(QTest::qWaitFor([&] { return guion.mostradas.size() == 3u; }, 10000));
      EXPECT_TRUE(guion.mostradas[2].texto.contains(libro))
          << guion.mostradas[2].texto.toStdString();
      EXPECT_EQ(guion.propietarios[2], &marco);
    }
  }
}

// The case's date as the user reads it in the description dialog, in the user's short date
// form: changed there by the keys (Down on the first section, the month in en_US, the day in
// es_ES), OK by Return; the PDF's heading and the workbook's date cell then read it as the
// dialog showed it, while the case keeps it in the project file's fixed day/month/year.
TEST_F(ComandoReporteHojaTest, FechaComoLaMuestraLaDescripcion) {
  AlmacenMemoria almacen;
  IniciarComoElPrograma(almacen);
  frmMain marco(contexto, almacen, QStringLiteral(VELUMBRA_CARPETA_PROGRAMA));
  marco.show();
  marco.Accion("mnuFileNew")->trigger();
  ASSERT_NE(marco.VentanaCaso(), nullptr);
  contexto.proyecto.CasoNuevo = false;
  marco.Descripcion()->close();
  QCoreApplication::processEvents();
  contexto.caso.DescFecha = "15/12/2026";

  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    SCOPED_TRACE(vuelta);
    marco.Accion("mnuViewDescription")->trigger();
    frmDescrip* d = marco.Descripcion();
    ASSERT_NE(d, nullptr);
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    auto* fecha = d->findChild<QDateEdit*>(QStringLiteral("DTPicker1"));
    if (vuelta == 1) {
      // Down on the first section of the date.
      fecha->setFocus(Qt::TabFocusReason);
      QTest::keyClick(fecha, Qt::Key_Down);
    }
    const QString mostrada = fecha->text();
    const QString usuario = QLocale::system().name();
    if (usuario == QLatin1String("en_US")) {
      EXPECT_EQ(mostrada, vuelta == 0 ? "12/15/2026" : "11/15/2026");
    } else if (usuario == QLatin1String("es_ES")) {
      EXPECT_EQ(mostrada, vuelta == 0 ? "15/12/2026" : "14/12/2026");
    }
    QTest::keyClick(fecha, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(marco.Descripcion(), nullptr);
    if (usuario == QLatin1String("en_US")) {
      EXPECT_EQ(contexto.caso.DescFecha, vuelta == 0 ? "15/12/2026" : "15/11/2026");
    } else if (usuario == QLatin1String("es_ES")) {
      EXPECT_EQ(contexto.caso.DescFecha, vuelta == 0 ? "15/12/2026" : "14/12/2026");
    }

    const QString pdf = Ruta(QStringLiteral("reporte %1.pdf").arg(vuelta));
    {
      DialogosGuion guion;
      guion.Archivo(pdf);
      ExportarReportePdf(nullptr, PaginasDelCaso(contexto), "Reporte.pdf");
    }
    for (int pagina = 1; pagina <= 3; ++pagina) {
      const QString texto = prueba::TextoPdf(pdf, pagina);
      EXPECT_TRUE(texto.contains(QStringLiteral("Fecha: ") + mostrada + QLatin1Char('\n')) ||
                  texto.contains(QStringLiteral("Fecha: ") + mostrada + QLatin1Char(' ')))
          << pagina << "\n"
          << texto.toStdString();
    }
    const QString libro = Ruta(QStringLiteral("reporte %1.xlsx").arg(vuelta));
    {
      DialogosGuion guion;
      guion.Caja(kAviso).Archivo(libro).Apertura(true);
      marco.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&marco));
      QTest::keyClick(&marco, Qt::Key_P, Qt::ControlModifier);
    }
    EXPECT_EQ(Celdas(libro).at("G6").valor, mostrada.toStdString());
  }
  DialogosGuion guion;
  guion.Caja("Desea guardar los cambios realizados", QMessageBox::No);
  marco.VentanaCaso()->close();
}

}  // namespace
}  // namespace velumbra
