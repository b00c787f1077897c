#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <memory>
#include <string>

#include "app/contexto_aplicacion.h"
#include "database/base_prueba.h"
#include "estimation/ui/frm_estimar.h"
#include "frame/comandos_proyecto.h"
#include "frame/frm_descrip.h"
#include "frame/frm_main.h"
#include "frame/frm_unidad.h"
#include "packings/filas_explorador.h"
#include "packings/ui/frm_empaques.h"
#include "packings/ui/frm_prop_empaque.h"
#include "simulation/catalogo_correlaciones.h"
#include "simulation/ui/barra_caso.h"
#include "simulation/ui/frm_document.h"
#include "simulation/ui/vista_caso.h"
#include "substances/ui/frm_fases.h"
#include "substances/ui/frm_sustancias.h"
#include "widgets/dialogos_guion.h"
#include "widgets/fecha_caso.h"
#include "widgets/instancia_unica.h"
#include "widgets/orden_tab.h"

namespace velumbra {
namespace {

constexpr const char* kSalir = "Desea salir de Velumbra";
constexpr const char* kGuardarCambios = "Desea guardar los cambios realizados";
constexpr const char* kPista = "Cambie la descripción del Proyecto en esta ventana";

// The description and units dialogs, alone and as the first two steps of a new case.
class CasoNuevoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InicializarContexto(contexto, almacen, InicializarCorrelaciones);
    marco = std::make_unique<frmMain>(contexto, almacen, QStringLiteral("/opt/velumbra"));
    marco->show();
    ASSERT_TRUE(EsperarActiva(marco.get()));
  }
  void TearDown() override {
    DialogosGuion guion;
    if (marco->VentanaCaso() != nullptr) guion.Caja(kGuardarCambios, QMessageBox::No);
    marco->close();
  }

  template <typename T>
  static T* Control(QWidget* ventana, const char* nombre) {
    T* c = ventana->findChild<T*>(QString::fromLatin1(nombre));
    EXPECT_NE(c, nullptr) << nombre;
    return c;
  }
  static void Pulsar(QWidget* ventana, const char* boton) {
    QTest::mouseClick(Control<QPushButton>(ventana, boton), Qt::LeftButton);
  }
  // Until the widgets know which window is active (the window system tells them after it has
  // activated the window).
  static bool EsperarActiva(QWidget* ventana) {
    return QTest::qWaitFor([ventana] { return QApplication::activeWindow() == ventana; });
  }
  // Lets a closed dialog go.
  static void Procesar() {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }
  // A new case, as the main window's New command starts it: case window and description.
  frmDescrip* EmpezarCasoNuevo() {
    marco->Accion("mnuFileNew")->trigger();
    EXPECT_TRUE(contexto.proyecto.CasoNuevo);
    return marco->Descripcion();
  }

  NotificadorRegistro notificador;
  ContextoAplicacion contexto{notificador};
  AlmacenMemoria almacen;
  std::unique_ptr<frmMain> marco;
};

TEST_F(CasoNuevoTest, DescripcionMuestraLosTextosSinRellenoYGuardaAlAceptar) {
  // As a project file gives them back: padded to their widths.
  contexto.caso.DescProyecto = "Absorción" + std::string(41, ' ');
  contexto.caso.DescCaso = "Caso base" + std::string(11, ' ');
  contexto.caso.DescUsuario = std::string(50, ' ');
  contexto.caso.DescFecha = "2026-03-14" + std::string(10, ' ');
  contexto.caso.DescTexto = "Línea 1\nLínea 2" + std::string(385, ' ');
  marco->Accion("mnuViewDescription")->trigger();
  frmDescrip* d = marco->Descripcion();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->windowTitle(), "Descripción de la Simulación");
  auto* caso = d->TextoCaso();
  EXPECT_EQ(d->TextoProyecto()->text(), "Absorción");
  EXPECT_EQ(caso->text(), "Caso base");
  EXPECT_EQ(d->TextoUsuario()->text(), "");
  EXPECT_EQ(Control<QDateEdit>(d, "DTPicker1")->date(), QDate(2026, 3, 14));
  EXPECT_EQ(Control<QPlainTextEdit>(d, "RichTextBox1")->toPlainText(), "Línea 1\nLínea 2");

  // A loaded case name has room again; the 21st character is refused.
  caso->setFocus();
  caso->end(false);
  QTest::keyClicks(caso, " y otro mas largo");
  EXPECT_EQ(caso->text(), "Caso base y otro mas");
  auto* descripcion = Control<QPlainTextEdit>(d, "RichTextBox1");
  descripcion->setPlainText(QString(398, QLatin1Char('x')));
  descripcion->moveCursor(QTextCursor::End);
  QTest::keyClicks(descripcion, "yz123");
  EXPECT_EQ(descripcion->toPlainText().size(), 400);

  Pulsar(d, "cmdOK");
  Procesar();
  EXPECT_EQ(marco->Descripcion(), nullptr);
  EXPECT_EQ(contexto.caso.DescProyecto, "Absorción");
  EXPECT_EQ(contexto.caso.DescCaso, "Caso base y otro mas");
  EXPECT_EQ(contexto.caso.DescFecha, "14/03/2026");
  EXPECT_EQ(contexto.caso.DescTexto, std::string(398, 'x') + "yz");
  EXPECT_EQ(marco->Unidades(), nullptr);  // outside the sequence OK opens nothing
}

TEST_F(CasoNuevoTest, FechaVaciaOIlegibleMuestraHoy) {
  for (const char* fecha : {"", "el martes", "31/02/2026", "14/03/2026"}) {
    contexto.caso.DescFecha = fecha;
    marco->MostrarDescripcion();
    frmDescrip* d = marco->Descripcion();
    const QDate esperada =
        std::string(fecha) == "14/03/2026" ? QDate(2026, 3, 14) : QDate::currentDate();
    EXPECT_EQ(Control<QDateEdit>(d, "DTPicker1")->date(), esperada) << fecha;
    Pulsar(d, "cmdCancel");  // outside the sequence: closes, stores nothing
    Procesar();
    EXPECT_EQ(contexto.caso.DescFecha, fecha);
  }
}

// The date shows in the user's short date form (day and month in the user's order, the year
// in four digits); the project file keeps its fixed form whatever the user's settings.
TEST_F(CasoNuevoTest, FechaEnLaFormaCortaDelUsuario) {
  contexto.caso.DescFecha = "15/12/2026";
  marco->MostrarDescripcion();
  frmDescrip* d = marco->Descripcion();
  auto* fecha = Control<QDateEdit>(d, "DTPicker1");
  EXPECT_EQ(fecha->date(), QDate(2026, 12, 15));
  const QString usuario = QLocale::system().name();
  if (usuario == QLatin1String("en_US")) {
    EXPECT_EQ(fecha->text(), "12/15/2026");
  } else if (usuario == QLatin1String("es_ES")) {
    EXPECT_EQ(fecha->text(), "15/12/2026");
  }
  EXPECT_TRUE(fecha->text().contains(QLatin1String("2026"))) << fecha->text().toStdString();
  EXPECT_EQ(QLocale::system().toDate(fecha->text(), fecha->displayFormat()), QDate(2026, 12, 15));

  fecha->setDate(QDate(2027, 1, 2));
  Pulsar(d, "cmdOK");
  Procesar();
  EXPECT_EQ(contexto.caso.DescFecha, "02/01/2027");
}

// A stored date whose day could be a month (1 to 12, each with another month) keeps its day
// and its month whatever the user's order: the dialog opened on it shows that date, Return
// stores it unchanged, and the PDF's heading and the workbook's date cell
// (FechaCasoMostrada) give that date as the dialog writes dates.
TEST_F(CasoNuevoTest, FechaConDiaQuePodriaSerMesConservaSuLugar) {
  const auto iso = [](const QDate& f) { return f.toString(Qt::ISODate).toStdString(); };
  for (int dia = 1; dia <= 12; ++dia) {
    const QDate esperada(2026, 13 - dia, dia);
    const std::string guardada = esperada.toString(QStringLiteral("dd/MM/yyyy")).toStdString();
    SCOPED_TRACE(guardada);
    contexto.caso.DescFecha = guardada;
    marco->Accion("mnuViewDescription")->trigger();
    frmDescrip* d = marco->Descripcion();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(EsperarActiva(d));
    auto* fecha = Control<QDateEdit>(d, "DTPicker1");
    EXPECT_EQ(iso(fecha->date()), iso(esperada));
    const std::string reporte = FechaCasoMostrada(guardada);
    EXPECT_EQ(reporte, fecha->text().toStdString());
    EXPECT_EQ(iso(QLocale().toDate(QString::fromStdString(reporte), fecha->displayFormat())),
              iso(esperada));
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    QTest::keyClick(foco, Qt::Key_Return);
    Procesar();
    ASSERT_EQ(marco->Descripcion(), nullptr);
    EXPECT_EQ(contexto.caso.DescFecha, guardada);
  }
}

TEST_F(CasoNuevoTest, LineaDeEstadoMientrasLaDescripcionEstaActiva) {
  marco->MostrarDescripcion();
  frmDescrip* d = marco->Descripcion();
  ASSERT_TRUE(EsperarActiva(d));
  EXPECT_EQ(marco->TextoEstado(), kPista);
  marco->activateWindow();
  ASSERT_TRUE(EsperarActiva(marco.get()));
  EXPECT_EQ(marco->TextoEstado(), frmMain::TextoListo());
  d->activateWindow();
  ASSERT_TRUE(EsperarActiva(d));
  EXPECT_EQ(marco->TextoEstado(), kPista);
  d->close();
  Procesar();
  EXPECT_EQ(marco->TextoEstado(), frmMain::TextoListo());
}

TEST_F(CasoNuevoTest, SecuenciaDescripcionUnidades) {
  contexto.unidades.UnidadActual.fill(1);
  contexto.unidades.UnidadActual[kCatPresion] = 2;
  frmDescrip* d = EmpezarCasoNuevo();
  ASSERT_NE(d, nullptr);
  QTest::keyClicks(d->TextoProyecto(), "Torre T-101");
  Pulsar(d, "cmdOK");
  frmUnidad* u = marco->Unidades();
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(contexto.proyecto.PasoCasoNuevo, kPasoNinguno);  // back at 0 once the step closed
  EXPECT_EQ(contexto.caso.DescProyecto, "Torre T-101");
  ASSERT_TRUE(EsperarActiva(u));
  EXPECT_EQ(QApplication::activeWindow(), u);
  Procesar();
  EXPECT_EQ(marco->Descripcion(), nullptr);

  // Within the sequence every list starts at its first unit.
  EXPECT_EQ(u->windowTitle(), "Sistema de Unidades");
  for (int q = 0; q < kNumCategorias; ++q) {
    EXPECT_EQ(u->Lista(q)->currentIndex(), 0) << q;
    EXPECT_EQ(u->Lista(q)->count(), NumeroUnidades(contexto.unidades, q)) << q;
  }
  EXPECT_EQ(u->ListaSistemas()->currentIndex(), -1);
  // The packing explorer, the third step, on a database of one packing.
  prueba::BasePrueba bd(prueba::kFilasSinUsuario);
  bd.Cerrar();
  contexto.baseDatos = AbrirBaseDatos(bd.ruta()).base;
  u->Lista(kCatTemperatura)->setCurrentIndex(3);
  Pulsar(u, "cmdOK");
  Procesar();
  EXPECT_EQ(marco->findChildren<frmEmpaques*>().size(), 1);
  frmEmpaques* explorador = marco->ExploradorEmpaques();
  ASSERT_NE(explorador, nullptr);
  EXPECT_TRUE(EsperarActiva(explorador));
  EXPECT_EQ(marco->Unidades(), nullptr);
  EXPECT_EQ(contexto.unidades.UnidadActual[kCatTemperatura], 3);
  EXPECT_EQ(contexto.unidades.UnidadActual[kCatPresion], 0);
  EXPECT_EQ(contexto.proyecto.PasoCasoNuevo, kPasoNinguno);
  explorador->close();
}

TEST_F(CasoNuevoTest, CancelarEnLaSecuenciaPreguntaSiSalir) {
  frmDescrip* d = EmpezarCasoNuevo();
  QTest::keyClicks(d->TextoProyecto(), "a medias");
  {
    DialogosGuion guion;
    guion.Caja(kSalir, QMessageBox::No);
    Pulsar(d, "cmdCancel");
    EXPECT_EQ(guion.mostradas.at(0).porDefecto, QMessageBox::No);
    EXPECT_EQ(guion.mostradas.at(0).botones, QMessageBox::Yes | QMessageBox::No);
  }
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(d->TextoProyecto()->text(), "a medias");
  {
    DialogosGuion guion;  // Escape is Cancel
    guion.Caja(kSalir, QMessageBox::No);
    QTest::keyClick(d, Qt::Key_Escape);
  }
  EXPECT_TRUE(d->isVisible());

  Pulsar(d, "cmdOK");
  frmUnidad* u = marco->Unidades();
  {
    DialogosGuion guion;
    guion.Caja(kSalir, QMessageBox::No);
    Pulsar(u, "cmdCancel");
  }
  EXPECT_TRUE(u->isVisible());
  // Yes closes the frame, whose case window asks first.
  DialogosGuion guion;
  guion.Caja(kSalir, QMessageBox::Yes).Caja(kGuardarCambios, QMessageBox::No);
  Pulsar(u, "cmdCancel");
  Procesar();
  EXPECT_FALSE(marco->isVisible());
  EXPECT_EQ(marco->Unidades(), nullptr);
}

// The close box ends the sequence there: no question, nothing stored, no next window.
TEST_F(CasoNuevoTest, CerrarConLaCajaNoPreguntaNiSigue) {
  frmDescrip* d = EmpezarCasoNuevo();
  QTest::keyClicks(d->TextoProyecto(), "sin guardar");
  d->close();
  Procesar();
  EXPECT_EQ(marco->Descripcion(), nullptr);
  EXPECT_EQ(marco->Unidades(), nullptr);
  EXPECT_EQ(contexto.caso.DescProyecto, "");
  EXPECT_TRUE(contexto.proyecto.CasoNuevo);

  marco->MostrarUnidades();
  frmUnidad* u = marco->Unidades();
  u->Lista(kCatPresion)->setCurrentIndex(4);
  u->close();
  Procesar();
  EXPECT_EQ(marco->Unidades(), nullptr);
  EXPECT_EQ(contexto.unidades.UnidadActual[kCatPresion], 0);
}

// A new case closed before its sequence ends takes the sequence's windows with it, at any
// step, by File > Close as by the case window's close box; the sequence ends, so the substance
// window opened afterwards from the Tools menu leaves on Cancel without offering to quit, and
// the next new case starts from its description. Close answered Cancel keeps everything.
TEST_F(CasoNuevoTest, CerrarElCasoCierraLasVentanasDeSuSecuencia) {
  // One packing of each kind (no pictures) and the substances of the window tests.
  prueba::BasePrueba bd(std::string(prueba::kFilasSinUsuario) + prueba::kFilasSustancias + R"sql(
INSERT INTO Structured (StructID2, Name, TypeID, ClassID, MaterialID, GenerationID, VendorID,
  BedArea, VoidFraction) VALUES (1, 'Estructurado 1', 1, 1, 1, 1, 1, 250, 0.98);
)sql");
  bd.Cerrar();
  contexto.baseDatos = AbrirBaseDatos(bd.ruta()).base;
  ASSERT_NE(contexto.baseDatos, nullptr);

  enum Paso { kDescripcion, kUnidades, kExplorador, kPropiedades, kSustancias, kFases };
  const auto abierta = [this](Paso paso) -> QWidget* {
    switch (paso) {
      case kDescripcion: return marco->Descripcion();
      case kUnidades: return marco->Unidades();
      case kExplorador: return marco->ExploradorEmpaques();
      case kPropiedades: return InstanciaAbierta<frmPropEmpaque>(marco.get());
      case kSustancias: return InstanciaAbierta<frmSustancias>(marco.get());
      case kFases: return InstanciaAbierta<frmFases>(marco.get());
    }
    return nullptr;
  };
  // From the description to `hasta`, as a user goes: OK, OK, Aceptar (or a double click on the
  // packing, for its properties), two substances and OK.
  const auto caminar = [&](Paso hasta) {
    frmDescrip* d = EmpezarCasoNuevo();
    ASSERT_NE(d, nullptr);
    if (hasta == kDescripcion) return;
    Pulsar(d, "cmdOK");
    if (hasta == kUnidades) return;
    Pulsar(marco->Unidades(), "cmdOK");
    Procesar();
    if (hasta == kExplorador) return;
    frmEmpaques* explorador = marco->ExploradorEmpaques();
    ASSERT_NE(explorador, nullptr);
    auto* lista = Control<QTreeWidget>(explorador, "ListView1");
    ASSERT_EQ(lista->topLevelItemCount(), 1);
    if (hasta == kPropiedades) {
      const QPoint fila = lista->visualItemRect(lista->topLevelItem(0)).center();
      QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, fila);
      QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, fila);
      return;
    }
    Pulsar(explorador, "cmdOK");
    frmSustancias* banco = InstanciaAbierta<frmSustancias>(marco.get());
    ASSERT_NE(banco, nullptr);
    auto* base = Control<QTreeWidget>(banco, "ListView2");
    for (int i : {0, 1}) {
      const QPoint fila = base->visualItemRect(base->topLevelItem(i)).center();
      QTest::mouseClick(base->viewport(), Qt::LeftButton, {}, fila);
      QTest::mouseDClick(base->viewport(), Qt::LeftButton, {}, fila);
    }
    ASSERT_EQ(Control<QTreeWidget>(banco, "ListView1")->topLevelItemCount(), 2);
    if (hasta == kSustancias) return;
    Pulsar(banco, "cmdOK");
  };

  const struct {
    Paso paso;
    bool cajaDeCierre;  // the case window's close box, else File > Close
  } casos[] = {{kDescripcion, false}, {kUnidades, false}, {kExplorador, false},
               {kPropiedades, false}, {kSustancias, false}, {kFases, false},
               {kSustancias, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << "step " << c.paso << (c.cajaDeCierre ? ", close box" : ""));
    caminar(c.paso);
    if (HasFatalFailure()) return;
    Procesar();
    ASSERT_NE(abierta(c.paso), nullptr);
    if (c.paso == kSustancias && !c.cajaDeCierre) {
      DialogosGuion guion;
      guion.Caja(kGuardarCambios, QMessageBox::Cancel);
      marco->Accion("mnuFileClose")->trigger();
      Procesar();
      EXPECT_NE(marco->VentanaCaso(), nullptr);
      EXPECT_NE(abierta(kSustancias), nullptr);
      EXPECT_TRUE(contexto.proyecto.CasoNuevo);
    }
    {
      DialogosGuion guion;
      guion.Caja(kGuardarCambios, QMessageBox::No);
      if (c.cajaDeCierre)
        marco->VentanaCaso()->close();
      else
        marco->Accion("mnuFileClose")->trigger();
    }
    Procesar();
    EXPECT_EQ(marco->VentanaCaso(), nullptr);
    for (Paso p : {kDescripcion, kUnidades, kExplorador, kPropiedades, kSustancias, kFases})
      EXPECT_EQ(abierta(p), nullptr) << "step " << p << " still open";
    EXPECT_FALSE(contexto.proyecto.CasoNuevo);
    EXPECT_EQ(contexto.proyecto.PasoCasoNuevo, kPasoNinguno);

    // Opened again as a tool: Cancel just closes it.
    {
      DialogosGuion guion;
      marco->Accion("mnuToolsPropFisicas")->trigger();
      frmSustancias* banco = InstanciaAbierta<frmSustancias>(marco.get());
      ASSERT_NE(banco, nullptr);
      EXPECT_EQ(Control<QTreeWidget>(banco, "ListView1")->topLevelItemCount(), 0);
      Pulsar(banco, "cmdCancel");
      Procesar();
      EXPECT_EQ(abierta(kSustancias), nullptr);
    }
  }
  // The next new case starts from its description. Outside the sequence (the case toolbar's
  // "Sustancias" ends it) the substance window works on the case too, and goes with it; a
  // window that does not, the estimation window, stays.
  EXPECT_NE(EmpezarCasoNuevo(), nullptr);
  EXPECT_EQ(abierta(kSustancias), nullptr);
  marco->VentanaCaso()->Vista()->Barra()->Boton(QStringLiteral("Sustancias"))->trigger();
  EXPECT_FALSE(contexto.proyecto.CasoNuevo);
  ASSERT_NE(abierta(kSustancias), nullptr);
  const QPointer<QWidget> estimar = marco->MostrarVentanaEstimacion();
  ASSERT_NE(estimar, nullptr);
  {
    DialogosGuion guion;
    guion.Caja(kGuardarCambios, QMessageBox::No);
    marco->Accion("mnuFileClose")->trigger();
  }
  Procesar();
  EXPECT_EQ(abierta(kSustancias), nullptr);
  EXPECT_EQ(abierta(kDescripcion), nullptr);
  ASSERT_FALSE(estimar.isNull());
  EXPECT_TRUE(estimar->isVisible());
  estimar->close();
}

TEST_F(CasoNuevoTest, UnidadesSistemasAplicarYCancelar) {
  contexto.unidades.UnidadActual[kCatPresion] = 2;
  marco->Accion("mnuViewUnits")->trigger();
  frmUnidad* u = marco->Unidades();
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(u->Lista(kCatPresion)->currentIndex(), 2);  // outside the sequence: the chosen unit
  EXPECT_EQ(u->Lista(kCatPresion)->currentText(),
            QString::fromStdString(contexto.unidades.NombreUnidad[kCatPresion][2]));

  auto* sistema = u->ListaSistemas();
  struct Eleccion {
    const char* texto;
    int posicion;
  };
  sistema->setFocus();
  for (const Eleccion& e : {Eleccion{"Inglés", 1}, Eleccion{"SI", 0}}) {
    QTest::keyClick(sistema, e.posicion == 1 ? Qt::Key_End : Qt::Key_Home);  // a pick by key
    ASSERT_EQ(sistema->currentText(), e.texto);
    for (int q = 0; q < kNumCategorias; ++q)
      EXPECT_EQ(u->Lista(q)->currentIndex(), e.posicion) << e.texto << " " << q;
  }
  EXPECT_EQ(contexto.unidades.UnidadActual[kCatPresion], 2);  // nothing stored yet
  u->Lista(kCatLongitud)->setCurrentIndex(2);
  EXPECT_EQ(u->Lista(kCatPresion)->currentIndex(), 0);

  // Apply stores with no case window open, and makes none.
  Pulsar(u, "cmdApply");
  EXPECT_EQ(contexto.unidades.UnidadActual[kCatLongitud], 2);
  EXPECT_EQ(contexto.unidades.UnidadActual[kCatPresion], 0);
  EXPECT_TRUE(u->isVisible());
  EXPECT_TRUE(marco->AreaDocumentos()->subWindowList().isEmpty());
  EXPECT_EQ(contexto.proyecto.ventanas.LimiteSuperior(), -1);

  u->Lista(kCatLongitud)->setCurrentIndex(5);
  Pulsar(u, "cmdCancel");  // outside the sequence: closes
  Procesar();
  EXPECT_EQ(marco->Unidades(), nullptr);
  EXPECT_EQ(contexto.unidades.UnidadActual[kCatLongitud], 2);

  // OK with no case window: stored, no window made.
  marco->MostrarUnidades();
  marco->Unidades()->Lista(kCatMasa)->setCurrentIndex(1);
  Pulsar(marco->Unidades(), "cmdOK");
  Procesar();
  EXPECT_EQ(contexto.unidades.UnidadActual[kCatMasa], 1);
  EXPECT_TRUE(marco->AreaDocumentos()->subWindowList().isEmpty());
}

TEST_F(CasoNuevoTest, UnaSolaInstanciaDeCadaDialogo) {
  marco->Accion("mnuViewDescription")->trigger();
  frmDescrip* d = marco->Descripcion();
  marco->Accion("mnuFileProperties")->trigger();
  EXPECT_EQ(marco->Descripcion(), d);
  marco->Accion("mnuViewUnits")->trigger();
  frmUnidad* u = marco->Unidades();
  marco->MostrarUnidades();
  EXPECT_EQ(marco->Unidades(), u);
  int descripciones = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    descripciones += qobject_cast<frmDescrip*>(w) != nullptr && w->isVisible() ? 1 : 0;
  EXPECT_EQ(descripciones, 1);
}

// Tab goes through the description as it reads (row by row, the date's parts in turn, the text),
// then the buttons; the units by their two columns, then the buttons.
TEST_F(CasoNuevoTest, OrdenDeTabulacion) {
  frmDescrip* d = EmpezarCasoNuevo();
  ASSERT_NE(d, nullptr);
  ComprobarOrdenTab(d, {"Text1", "Text4", "Text2", "DTPicker1", "DTPicker1", "DTPicker1",
                        "RichTextBox1", "cmdHelp", "cmdOK", "cmdCancel"});
  Pulsar(d, "cmdOK");
  frmUnidad* u = marco->Unidades();
  ASSERT_NE(u, nullptr);
  QStringList unidades{"Combo1"};
  for (int q = 0; q < kNumCategorias; ++q) unidades << QStringLiteral("cmbUnidad_%1").arg(q);
  ComprobarOrdenTab(u, unidades + QStringList{"cmdHelp", "cmdApply", "cmdOK", "cmdCancel"});
}

}  // namespace
}  // namespace velumbra
