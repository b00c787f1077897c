#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/caso_nuevo_en_archivo.h"
#include "app/contexto_aplicacion.h"
#include "frame/comandos_proyecto.h"
#include "frame/frm_browser.h"
#include "frame/frm_descrip.h"
#include "frame/frm_main.h"
#include "project/proyecto.h"
#include "simulation/catalogo_correlaciones.h"
#include "simulation/ui/barra_caso.h"
#include "simulation/ui/arbol_caso.h"
#include "simulation/ui/vista_caso.h"
#include "widgets/dialogos_guion.h"
#include "widgets/notificador_qt.h"
#include "widgets/tecleo_unicode.h"

namespace velumbra {
namespace {

constexpr const char* kUnProyecto = "Sólo es posible tener un proyecto abierto al tiempo";
constexpr const char* kGuardarCambios = "Desea guardar los cambios realizados";
constexpr const char* kNoReconocido = "Formato de Archivo no reconocido.\rPuede que el archivo";
constexpr const char* k1149 = "No se reconoce el formato de número";
constexpr const char* kPaginaDeCodigos = "no puede guardar algunos caracteres de estos campos";

class ComandosProyectoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.isValid());
    InicializarContexto(contexto, almacen, InicializarCorrelaciones);
    marco = std::make_unique<frmMain>(contexto, almacen, QStringLiteral("/opt/velumbra"));
    marco->setAttribute(Qt::WA_DontShowOnScreen);
    marco->show();
  }
  void TearDown() override {
    // Leave without the case window's question.
    if (frmDocument* v = marco->VentanaCaso()) {
      DialogosGuion guion;
      guion.Caja(kGuardarCambios, QMessageBox::No);
      v->close();
    }
  }

  QString Ruta(const QString& nombre) const { return carpeta.filePath(nombre); }
  void Orden(const char* nombre) { marco->Accion(QString::fromLatin1(nombre))->trigger(); }

  // A project file holding a case described as `proyecto`.
  QString ArchivoDeCaso(const QString& nombre, const std::string& proyecto) {
    const QString ruta = Ruta(nombre);
    prueba::EscribirCasoNuevo(ruta.toStdString(), almacen,
                              [&](ModeloCaso& c, TablasUnidades& u) {
                                c.DescProyecto = proyecto;
                                u.UnidadActual[kCatPresion] = 2;
                              });
    return ruta;
  }
  static std::string Leido(const QString& ruta) {
    const LecturaProyecto l = LeerProyecto(ruta.toStdString());
    return l.estado == EstadoLectura::kCorrecto ? l.registro.DescProyecto : "(ilegible)";
  }
  int VentanasAbiertas() const {
    int n = 0;
    for (auto* v : marco->AreaDocumentos()->subWindowList()) n += v->isVisible() ? 1 : 0;
    return n;
  }

  QTemporaryDir carpeta;
  // The reader's boxes go through the script, as in the program.
  NotificadorQt notificador;
  ContextoAplicacion contexto{notificador};
  AlmacenMemoria almacen;
  std::unique_ptr<frmMain> marco;
};

TEST_F(ComandosProyectoTest, NuevoAbreSinTitulo1EnLaRanura1) {
  contexto.caso.DescProyecto = "de un caso anterior";
  contexto.caso.TipoProyecto = 1;
  Orden("mnuFileNew");
  frmDocument* v = marco->VentanaCaso();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->windowTitle(), "Sin Titulo:1");
  EXPECT_EQ(v->property("tag").toString(), "1");
  EXPECT_EQ(v->mdiArea(), marco->AreaDocumentos());
  EXPECT_TRUE(contexto.proyecto.CasoNuevo);
  EXPECT_FALSE(contexto.proyecto.ProyectoConNombre);
  // A new case starts afresh, of two components, keeping the chosen project type.
  EXPECT_EQ(contexto.caso.DescProyecto, "");
  EXPECT_EQ(contexto.caso.NumComponentes, 2);
  EXPECT_EQ(contexto.caso.TipoProyecto, 1);
}

TEST_F(ComandosProyectoTest, UnSoloProyectoAbierto) {
  Orden("mnuFileNew");
  frmDocument* v = marco->VentanaCaso();
  contexto.caso.DescProyecto = "abierto";
  {
    DialogosGuion guion;  // no file choice may be asked
    guion.Caja(kUnProyecto).Caja(kUnProyecto).Caja(kUnProyecto);
    Orden("mnuFileNew");
    Orden("mnuFileOpen");
    marco->BotonBarra("Abrir")->trigger();
    EXPECT_EQ(guion.mostradas[0].icono, QMessageBox::Warning);
  }
  EXPECT_EQ(marco->VentanaCaso(), v);
  EXPECT_EQ(v->windowTitle(), "Sin Titulo:1");
  EXPECT_EQ(VentanasAbiertas(), 1);
  EXPECT_EQ(contexto.caso.DescProyecto, "abierto");
}

TEST_F(ComandosProyectoTest, AbrirCerrarYNuevoEmpiezaUnCasoLimpio) {
  const QString archivo = ArchivoDeCaso("leido.vmb", "Absorción");
  {
    DialogosGuion guion;
    guion.Archivo(archivo);
    Orden("mnuFileOpen");
    ASSERT_EQ(guion.elecciones.size(), 1u);
    EXPECT_EQ(guion.elecciones[0].titulo, "Abrir Proyecto");
    EXPECT_EQ(guion.elecciones[0].modo, EleccionArchivo::Modo::Abrir);
    EXPECT_EQ(guion.elecciones[0].filtro, "Proyectos de Velumbra (*.vmb)");
  }
  ASSERT_NE(marco->VentanaCaso(), nullptr);
  EXPECT_EQ(marco->VentanaCaso()->windowTitle(), "leido.vmb");
  EXPECT_EQ(contexto.caso.DescProyecto.rfind("Absorción ", 0), 0u);
  EXPECT_EQ(contexto.unidades.UnidadActual[kCatPresion], 2);
  EXPECT_EQ(contexto.proyecto.RutaProyecto, archivo.toStdString());
  EXPECT_FALSE(contexto.proyecto.ProyectoConNombre);

  {
    DialogosGuion guion;
    guion.Caja(kGuardarCambios, QMessageBox::No);
    Orden("mnuFileClose");
  }
  EXPECT_EQ(marco->VentanaCaso(), nullptr);
  Orden("mnuFileNew");
  ASSERT_NE(marco->VentanaCaso(), nullptr);
  EXPECT_EQ(marco->VentanaCaso()->windowTitle(), "Sin Titulo:1");
  EXPECT_EQ(contexto.proyecto.ventanas.LimiteSuperior(), 1);  // slot 1 reused
  EXPECT_EQ(contexto.caso.DescProyecto, "");
}

TEST_F(ComandosProyectoTest, GuardarPreguntaUnaVezYGuardarComoRenombra) {
  {
    DialogosGuion guion;
    guion.Archivo(ArchivoDeCaso("leido.vmb", "uno"));
    Orden("mnuFileOpen");
  }
  frmDocument* v = marco->VentanaCaso();
  const QString primero = Ruta("primero");  // typed without the extension
  {
    DialogosGuion guion;
    guion.Archivo(primero);
    Orden("mnuFileSave");  // a file read is not a name: Save asks
    ASSERT_EQ(guion.elecciones.size(), 1u);
    EXPECT_EQ(guion.elecciones[0].titulo, "Guardar como...");
    EXPECT_EQ(guion.elecciones[0].modo, EleccionArchivo::Modo::Guardar);
    EXPECT_EQ(guion.elecciones[0].sufijo, "vmb");
  }
  EXPECT_EQ(Leido(primero + ".vmb").substr(0, 3), "uno");
  EXPECT_EQ(v->windowTitle(), "primero.vmb");
  EXPECT_TRUE(contexto.proyecto.ProyectoConNombre);

  contexto.caso.DescProyecto = "dos";
  {
    DialogosGuion guion;  // silent
    marco->BotonBarra("Guardar")->trigger();
  }
  EXPECT_EQ(Leido(primero + ".vmb").substr(0, 3), "dos");

  const QString segundo = Ruta("segundo.vmb");
  {
    DialogosGuion guion;
    guion.Archivo(segundo);
    Orden("mnuFileSaveAs");  // asks although the project has a name
    EXPECT_EQ(guion.elecciones.at(0).titulo, "Guardar como ...");
  }
  EXPECT_EQ(v->windowTitle(), "segundo.vmb");
  contexto.caso.DescProyecto = "tres";
  Orden("mnuFileSave");
  EXPECT_EQ(Leido(segundo).substr(0, 4), "tres");
  EXPECT_EQ(Leido(primero + ".vmb").substr(0, 3), "dos");
}

TEST_F(ComandosProyectoTest, CancelarCualquierDialogoNoCambiaNada) {
  {
    DialogosGuion guion;
    guion.Archivo("");
    Orden("mnuFileOpen");
  }
  EXPECT_EQ(marco->VentanaCaso(), nullptr);

  Orden("mnuFileNew");
  frmDocument* v = marco->VentanaCaso();
  for (const char* orden : {"mnuFileSave", "mnuFileSaveAs"}) {
    DialogosGuion guion;
    guion.Archivo("");
    Orden(orden);
  }
  EXPECT_EQ(v->windowTitle(), "Sin Titulo:1");
  EXPECT_FALSE(contexto.proyecto.ProyectoConNombre);
  EXPECT_TRUE(contexto.proyecto.RutaGuardada.empty());
  EXPECT_TRUE(QDir(carpeta.path()).isEmpty());
}

TEST_F(ComandosProyectoTest, SinVentanaDeCasoGuardarYRenovarNoHacenNada) {
  Orden("mnuFileSave");
  Orden("mnuFileSaveAs");
  Orden("mnuFileClose");
  Orden("mnuViewRefresh");
  EXPECT_TRUE(marco->AreaDocumentos()->subWindowList().isEmpty());
  EXPECT_EQ(contexto.proyecto.ventanas.LimiteSuperior(), -1);  // no slot taken
}

// A file the reader cannot read opens no window and leaves the case as it was.
TEST_F(ComandosProyectoTest, ArchivoIlegibleNoAbreVentanaNiTocaElCaso) {
  const QString bueno = ArchivoDeCaso("bueno.vmb", "bueno");
  QFile fuente(bueno);
  ASSERT_TRUE(fuente.open(QIODevice::ReadOnly));
  const QByteArray bytes = fuente.readAll();
  QByteArray azar(16636, '\0');
  for (int i = 0; i < azar.size(); ++i) azar[i] = static_cast<char>((i * 7919 + 13) % 251);
  const std::pair<const char*, QByteArray> casos[] = {
      {"truncado.vmb", bytes.left(300)}, {"vacio.vmb", {}}, {"azar.vmb", azar}};

  contexto.caso.DescProyecto = "el de antes";
  contexto.unidades.UnidadActual[kCatPresion] = 5;
  for (const auto& [nombre, contenido] : casos) {
    QFile f(Ruta(nombre));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
    f.close();
    DialogosGuion guion;
    guion.Archivo(Ruta(nombre)).Caja(kNoReconocido);
    Orden("mnuFileOpen");
    EXPECT_EQ(marco->VentanaCaso(), nullptr) << nombre;
    EXPECT_TRUE(marco->AreaDocumentos()->subWindowList().isEmpty()) << nombre;
    EXPECT_EQ(contexto.caso.DescProyecto, "el de antes") << nombre;
    EXPECT_EQ(contexto.unidades.UnidadActual[kCatPresion], 5) << nombre;
    EXPECT_TRUE(contexto.proyecto.RutaProyecto.empty()) << nombre;
  }
}

// Yes to the save question on an unnamed case, then no name: the window stays, and so does
// the frame that was closing.
TEST_F(ComandosProyectoTest, CerrarOSalirSinNombreElegidoDejaLaVentana) {
  Orden("mnuFileNew");
  frmDocument* v = marco->VentanaCaso();
  for (const char* orden : {"mnuFileClose", "mnuFileExit"}) {
    DialogosGuion guion;
    guion.Caja(kGuardarCambios, QMessageBox::Yes).Archivo("");
    Orden(orden);
    EXPECT_EQ(guion.mostradas.at(0).botones,
              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(marco->VentanaCaso(), v) << orden;
    EXPECT_TRUE(v->isVisible()) << orden;
    EXPECT_TRUE(marco->isVisible()) << orden;
  }
  {
    DialogosGuion guion;
    guion.Caja(kGuardarCambios, QMessageBox::Cancel);
    EXPECT_FALSE(marco->close());
  }
  EXPECT_TRUE(QDir(carpeta.path()).isEmpty());
  int16_t indice = 0;
  EXPECT_TRUE(contexto.proyecto.ventanas.BuscarDocumentoAbierto(indice));

  // Yes and a name: saved, then closed, and the slot is free again.
  DialogosGuion guion;
  guion.Caja(kGuardarCambios, QMessageBox::Yes).Archivo(Ruta("cerrado.vmb"));
  Orden("mnuFileClose");
  EXPECT_EQ(marco->VentanaCaso(), nullptr);
  EXPECT_TRUE(QFileInfo::exists(Ruta("cerrado.vmb")));
  EXPECT_FALSE(contexto.proyecto.ventanas.BuscarDocumentoAbierto(indice));
}

// The frame on screen and active, so that the focus, the keys and their shortcuts go where a
// user's would.
class CajaAlGuardarTest : public ComandosProyectoTest {
 protected:
  void SetUp() override {
    ComandosProyectoTest::SetUp();
    marco->hide();
    marco->setAttribute(Qt::WA_DontShowOnScreen, false);
    marco->show();
    marco->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(marco.get()));
  }
  void TearDown() override {
    ComandosProyectoTest::TearDown();
    QLocale::setDefault(localAnterior);
  }

  // The description a new or opened case brings, closed by its close box; then "Fondo 1":
  // "Corrientes" clicked, unfolded with Right, its first stream reached with Down.
  QLineEdit* TemperaturaFondo1() {
    if (frmDescrip* d = marco->Descripcion(); d != nullptr && d->isVisible()) d->close();
    EXPECT_TRUE(QTest::qWaitForWindowActive(marco.get()));
    ArbolCaso* arbol = marco->VentanaCaso()->Vista()->Arbol();
    QTest::mouseClick(arbol->viewport(), Qt::LeftButton, {},
                      arbol->visualItemRect(arbol->Nodo(kNodoCorrientes)).center());
    QTest::keyClick(arbol, Qt::Key_Right);
    QTest::keyClick(arbol, Qt::Key_Down);
    EXPECT_EQ(ArbolCaso::Indice(arbol->currentItem()), kNodoFondo1);
    return marco->VentanaCaso()->findChild<QLineEdit*>(QStringLiteral("txtDatoCorr_4"));
  }
  void GuardarConSuTecla(QWidget* foco) {
    QTest::keySequence(foco, marco->Accion(QStringLiteral("mnuFileSave"))->shortcut());
    QApplication::processEvents();
  }

  QLocale localAnterior;
};

// A number still being typed when a save starts (the toolbar button, the menu's key, Yes to
// the close question: none of them leaves the box) is checked as leaving the box checks it.
// The other locale's decimal mark is refused with nothing written and the focus back in the
// box; 25 typed with °C picked in the unit list is saved as 298.15 K, never read as 25 K. The
// road goes on through close, cancel and open again.
TEST_F(CajaAlGuardarTest, LaCajaQueSeEscribeSeCompruebaAntesDeGuardar) {
  struct Caso {
    QLocale local;
    const char* ajeno;    // the other locale's form: no number here
    const char* mostrado; // 298.15 in the user's form
  };
  const Caso casos[] = {{QLocale(QLocale::Spanish, QLocale::Spain), "298.15", "298,15"},
                        {QLocale(QLocale::English, QLocale::UnitedStates), "298,15", "298.15"}};
  for (const Caso& c : casos) {
    QLocale::setDefault(c.local);
    SCOPED_TRACE(c.local.name().toStdString());
    const QString archivo = Ruta(c.local.name() + QStringLiteral(".vmb"));
    Orden("mnuFileNew");
    frmDocument* v = marco->VentanaCaso();
    QLineEdit* temperatura = TemperaturaFondo1();
    ASSERT_NE(temperatura, nullptr);
    QTest::mouseClick(temperatura, Qt::LeftButton);
    ASSERT_TRUE(temperatura->hasFocus());
    QTest::keyClicks(temperatura, QString::fromLatin1(c.ajeno));

    auto* barra = marco->findChild<QToolBar*>();
    ASSERT_NE(barra, nullptr);
    QWidget* botonGuardar = barra->widgetForAction(marco->BotonBarra(QStringLiteral("Guardar")));
    ASSERT_NE(botonGuardar, nullptr);
    {
      DialogosGuion guion;  // no file choice: the box comes first
      guion.Caja(k1149).Caja(k1149);
      QTest::mouseClick(botonGuardar, Qt::LeftButton);
      QApplication::processEvents();
      GuardarConSuTecla(temperatura);
    }
    {
      DialogosGuion guion;
      guion.Caja(kGuardarCambios, QMessageBox::Cancel)
          .Caja(kGuardarCambios, QMessageBox::Yes)
          .Caja(k1149);
      Orden("mnuFileClose");
      Orden("mnuFileClose");
      QApplication::processEvents();
    }
    EXPECT_EQ(marco->VentanaCaso(), v);
    EXPECT_EQ(temperatura->text(), c.ajeno);
    EXPECT_TRUE(temperatura->hasFocus());
    EXPECT_FALSE(QFileInfo::exists(archivo));

    // Emptied, °C picked in the list with the keys, 25 typed, saved with the key.
    QTest::keyClick(temperatura, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(temperatura, Qt::Key_Delete);
    auto* unidad = v->findChild<QComboBox*>(QStringLiteral("cmbCorr_4"));
    QTest::keyClick(temperatura, Qt::Key_Tab);
    ASSERT_TRUE(unidad->hasFocus());
    QTest::keyClick(unidad, Qt::Key_End);
    ASSERT_EQ(unidad->currentText(), QStringLiteral("°C"));
    QTest::keyClick(unidad, Qt::Key_Backtab);
    ASSERT_TRUE(temperatura->hasFocus());
    QTest::keyClicks(temperatura, QStringLiteral("25"));
    {
      DialogosGuion guion;
      guion.Archivo(archivo);
      GuardarConSuTecla(temperatura);
    }
    EXPECT_EQ(temperatura->text(), c.mostrado);
    EXPECT_EQ(unidad->currentText(), QStringLiteral("K"));
    const LecturaProyecto guardado = LeerProyecto(archivo.toStdString());
    ASSERT_EQ(guardado.estado, EstadoLectura::kCorrecto);
    // The file keeps 32-bit floats: 298.15 to 3e-5.
    EXPECT_NEAR(guardado.registro.TemperaturaCorriente[0], 298.15, 1e-4);

    {
      DialogosGuion guion;
      guion.Caja(kGuardarCambios, QMessageBox::No).Archivo(archivo);
      Orden("mnuFileClose");
      Orden("mnuFileOpen");
    }
    ASSERT_NE(marco->VentanaCaso(), nullptr);
    EXPECT_EQ(TemperaturaFondo1()->text(), c.mostrado);

    // A diameter typed under "Diseño" and saved with Save As's key, the box not left: the
    // rating mode that leaving it sets comes first, so the save reads the diameter.
    ArbolCaso* arbol = marco->VentanaCaso()->Vista()->Arbol();
    QTest::mouseClick(arbol->viewport(), Qt::LeftButton, {},
                      arbol->visualItemRect(arbol->Nodo(kNodoDiseno)).center());
    auto* diametro = marco->VentanaCaso()->findChild<QLineEdit*>(QStringLiteral("TxtDis_1"));
    QTest::mouseClick(diametro, Qt::LeftButton);
    QTest::keyClicks(diametro, QStringLiteral("0") + QLocale().decimalPoint() + QStringLiteral("5"));
    {
      DialogosGuion guion;
      guion.Archivo(archivo);
      QTest::keySequence(diametro, marco->Accion(QStringLiteral("mnuFileSaveAs"))->shortcut());
    }
    EXPECT_DOUBLE_EQ(LeerProyecto(archivo.toStdString()).registro.DiametroColumna, 0.5);
    DialogosGuion guion;
    guion.Caja(kGuardarCambios, QMessageBox::No);
    Orden("mnuFileClose");
  }
}

// A failed write says why, keeps the window and remembers nothing.
TEST_F(ComandosProyectoTest, GuardadoFallidoLoDiceYNoCierra) {
  Orden("mnuFileNew");
  frmDocument* v = marco->VentanaCaso();
  const QString imposible = Ruta("no/existe/caso.vmb");
  {
    DialogosGuion guion;
    guion.Archivo(imposible)
        .Caja("Puede que no se haya guardado completamente el archivo")
        .Caja("5---No se pudo escribir el archivo: no existe el archivo o la carpeta");
    Orden("mnuFileSave");
  }
  {
    DialogosGuion guion;
    guion.Archivo(imposible)
        .Caja("mientras se guardaba el archivo, reintente de nuevo")
        .Caja("No se pudo escribir el archivo: no existe el archivo o la carpeta");
    Orden("mnuFileSaveAs");
  }
  {
    DialogosGuion guion;
    // The close prompt's save says in one box that it failed, and why.
    guion.Caja(kGuardarCambios, QMessageBox::Yes)
        .Archivo(imposible)
        .Caja("Error inesperado al guardar\rNo se pudo escribir el archivo: no existe el archivo");
    Orden("mnuFileExit");
  }
  {
    // A file marked read-only is left as it is, and the box says why.
    const QString fijo = Ruta("fijo.vmb");
    QFile f(fijo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("del usuario");
    f.close();
    ASSERT_TRUE(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    DialogosGuion guion;
    guion.Archivo(fijo)
        .Caja("mientras se guardaba el archivo, reintente de nuevo")
        .Caja("5---No se pudo escribir el archivo: el archivo es de solo lectura");
    Orden("mnuFileSaveAs");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "del usuario");
  }
  EXPECT_EQ(marco->VentanaCaso(), v);
  EXPECT_TRUE(marco->isVisible());
  EXPECT_EQ(v->windowTitle(), "Sin Titulo:1");
  EXPECT_FALSE(contexto.proyecto.ProyectoConNombre);
  EXPECT_TRUE(contexto.proyecto.RutaGuardada.empty());
}

// Text the project file's one-byte code page cannot keep, typed in the description dialog:
// every save path (Save, Save As, the close prompt's save, the named project's silent Save)
// says which fields and asks first. "No", the default, goes back with nothing written and the
// window open; "Yes" writes the characters as "?". Once the texts fit, saving is silent again.
TEST_F(ComandosProyectoTest, TextoFueraDeLaPaginaDeCodigosPreguntaAntesDeGuardar) {
  const auto describir = [this](const QString& caso, const QString& usuario) {
    frmDescrip* d = marco->Descripcion();
    ASSERT_NE(d, nullptr);
    d->TextoCaso()->clear();
    d->TextoCaso()->setFocus();
    prueba::ComponerTexto(d->TextoCaso(), caso);
    d->TextoUsuario()->clear();
    d->TextoUsuario()->setFocus();
    prueba::TeclearUnicode(d->TextoUsuario(), usuario);
    QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  };
  Orden("mnuFileNew");
  describir(QStringLiteral("塔 🏭 Колонна"), QStringLiteral("İlker Iğdır"));
  ASSERT_EQ(contexto.caso.DescCaso, "塔 🏭 Колонна");
  frmDocument* v = marco->VentanaCaso();
  {
    DialogosGuion guion;  // no file choice: going back comes first
    guion.Caja(QStringLiteral("\r    Caso: 9 caracteres\r    Usuario: 3 caracteres\r"),
               QMessageBox::No);
    Orden("mnuFileSave");
    const Caja& pregunta = guion.mostradas.at(0);
    EXPECT_TRUE(pregunta.texto.contains(kPaginaDeCodigos));
    EXPECT_EQ(pregunta.botones, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(pregunta.porDefecto, QMessageBox::No);
    EXPECT_EQ(pregunta.icono, QMessageBox::Warning);
  }
  {
    DialogosGuion guion;
    guion.Caja(kPaginaDeCodigos, QMessageBox::No);
    Orden("mnuFileSaveAs");
  }
  {
    DialogosGuion guion;
    guion.Caja(kGuardarCambios, QMessageBox::Yes).Caja(kPaginaDeCodigos, QMessageBox::No);
    Orden("mnuFileClose");
  }
  EXPECT_EQ(marco->VentanaCaso(), v);
  EXPECT_TRUE(v->isVisible());
  EXPECT_TRUE(QDir(carpeta.path()).isEmpty());
  EXPECT_FALSE(contexto.proyecto.ProyectoConNombre);

  // In an English interface the question names the fields by the English captions.
  const QString torre = Ruta("torre.vmb");
  {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    DialogosGuion guion;
    guion.Caja(QStringLiteral("\r    Case: 9 characters\r    User: 3 characters\r"),
               QMessageBox::Yes)
        .Archivo(torre);
    Orden("mnuFileSaveAs");
    QLocale::setDefault(QLocale::c());
  }
  const LecturaProyecto leido = LeerProyecto(torre.toStdString());
  ASSERT_EQ(leido.estado, EstadoLectura::kCorrecto);
  EXPECT_EQ(leido.registro.DescCaso, "? ? ???????" + std::string(9, ' '));
  EXPECT_EQ(leido.registro.DescUsuario, "?lker I?d?r" + std::string(39, ' '));
  EXPECT_TRUE(contexto.proyecto.ProyectoConNombre);

  // A named project's Save asks as well; with texts the page holds, it is silent again.
  {
    DialogosGuion guion;
    guion.Caja(kPaginaDeCodigos, QMessageBox::No);
    marco->BotonBarra("Guardar")->trigger();
  }
  Orden("mnuViewDescription");
  describir(QStringLiteral("Torre 1"), QStringLiteral("Ilker Igdir"));
  {
    DialogosGuion guion;
    Orden("mnuFileSave");
  }
  EXPECT_EQ(LeerProyecto(torre.toStdString()).registro.DescUsuario.substr(0, 11), "Ilker Igdir");
}

// The web windows the case window opened are not owned by the main window, yet leaving the
// program takes them with it: Exit, or the main window's own close box, once the case is
// closed, closes them (they are gone, not merely hidden), so the program's event loop ends
// (and with it the database's hold). Leaving cancelled at the case's question keeps them. The
// same frame, shown again, ends the same way the second time.
TEST_F(ComandosProyectoTest, SalirCierraLasVentanasWebYTerminaElPrograma) {
  const auto abrirWeb = [this]() -> QPointer<frmBrowser> {
    const auto antes = QApplication::topLevelWidgets();
    marco->VentanaCaso()->Vista()->Barra()->Boton(QStringLiteral("tarlo"))->trigger();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (!antes.contains(w) && qobject_cast<frmBrowser*>(w) && w->isVisible())
        return qobject_cast<frmBrowser*>(w);
    return nullptr;
  };
  const struct {
    const char* como;
    std::function<void()> salir;
  } salidas[] = {
      {"Archivo > Salir", [this] { Orden("mnuFileExit"); }},
      {"the close box", [this] { marco->close(); }},
  };
  for (const auto& s : salidas) {
    SCOPED_TRACE(s.como);
    marco->show();
    Orden("mnuFileNew");
    ASSERT_NE(marco->VentanaCaso(), nullptr);
    // One web window closed by the user, then two more.
    QPointer<frmBrowser> cerrada = abrirWeb();
    ASSERT_NE(cerrada, nullptr);
    cerrada->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return cerrada.isNull(); }));
    const QPointer<frmBrowser> web[] = {abrirWeb(), abrirWeb()};
    ASSERT_TRUE(web[0] && web[1] && web[0] != web[1]);
    // Leaving cancelled at the case's question keeps every window.
    {
      DialogosGuion guion;
      guion.Caja(kGuardarCambios, QMessageBox::Cancel);
      s.salir();
    }
    EXPECT_TRUE(marco->isVisible() && web[0]->isVisible() && web[1]->isVisible());
    {
      DialogosGuion guion;
      guion.Caja(kGuardarCambios, QMessageBox::No);
      Orden("mnuFileClose");
    }
    ASSERT_EQ(marco->VentanaCaso(), nullptr);
    EXPECT_TRUE(web[0]->isVisible() && web[1]->isVisible());  // closing the case leaves them

    // Leaving from inside the event loop, as a user does; a loop still running after a while
    // is stopped here and counts as a program that did not end.
    bool sigue = false;
    QTimer::singleShot(0, marco.get(), s.salir);
    QTimer vigia;
    vigia.setSingleShot(true);
    QObject::connect(&vigia, &QTimer::timeout, [&sigue] {
      sigue = true;
      QApplication::quit();
    });
    vigia.start(5000);
    QApplication::exec();
    EXPECT_FALSE(sigue) << "the event loop went on after the main window closed";
    EXPECT_FALSE(marco->isVisible());
    // Gone, not hidden: a hidden window would live on, unseen, for the rest of the program.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const auto& w : web) {
      EXPECT_TRUE(w.isNull()) << "a web window outlived the main window, "
                              << (w && w->isVisible() ? "shown" : "hidden");
      delete w.data();  // so that the next round starts without it
    }
  }
}

}  // namespace
}  // namespace velumbra
