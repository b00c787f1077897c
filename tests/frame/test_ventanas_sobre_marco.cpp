#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>
#include <filesystem>
#include <functional>
#include <memory>

#include "frame/camino_usuario.h"
#include "widgets/dialogos_guion.h"

namespace velumbra {
namespace {

namespace fs = std::filesystem;
using camino::Programa;

// The whole program on a copy of its folder, its main window smaller than the screen and away
// from its middle, so that a window centred over it is not merely centred on the screen.
class VentanasSobreMarco : public ::testing::Test {
 public:
  frmMain* Marco() const { return programa->Marco(); }
  ContextoAplicacion& Contexto() const { return programa->contexto; }

  // A menu item of the main window, chosen.
  void Menu(const char* nombre) const {
    QAction* item = Marco()->Accion(QString::fromLatin1(nombre));
    ASSERT_NE(item, nullptr) << nombre;
    ASSERT_TRUE(item->isEnabled()) << nombre;
    item->trigger();
  }
  // The top-level window of class `clase` on screen, if any.
  static QWidget* Visible(const char* clase) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->metaObject()->className() == "velumbra::" + QByteArray(clase))
        return w;
    return nullptr;
  }
  // The window of class `clase`, once it is on screen and in front.
  static QWidget* EnFrente(const char* clase) {
    QWidget* ventana = nullptr;
    for (int i = 0; i < 100 && (ventana = Visible(clase)) == nullptr; ++i) QTest::qWait(20);
    EXPECT_NE(ventana, nullptr) << clase;
    if (ventana == nullptr) return nullptr;
    EXPECT_TRUE(QTest::qWaitForWindowExposed(ventana)) << clase;
    EXPECT_TRUE(QTest::qWaitForWindowActive(ventana)) << clase;
    // Under a window manager the size and the frame arrive after the window shows.
    (void)QTest::qWaitFor([&] { return ventana->width() > 1 && ventana->height() > 1; }, 1000);
    (void)QTest::qWaitFor(
        [&] {
          const QWidget* foco = QApplication::focusWidget();
          return foco != nullptr && foco->window() == ventana;
        },
        1000);
    return ventana;
  }
  // A link of `ventana`'s options panel, reached and pressed with the keys.
  static void PulsarEnlace(QWidget* ventana, const char* nombre) {
    ASSERT_NE(ventana, nullptr);
    auto* enlace = camino::Control<QLabel>(ventana, QString::fromLatin1(nombre));
    ASSERT_NE(enlace, nullptr);
    enlace->setFocus(Qt::TabFocusReason);
    QTest::keyClick(enlace, Qt::Key_Return);
  }
  // `ventana` belongs to `propietario` for the window system: above it, minimised with it. X11
  // window managers keep a window above the one its WM_TRANSIENT_FOR names, which Qt writes
  // for dialog and tool windows only.
  static void DePropietario(const QWidget* ventana, const QWidget* propietario) {
    ASSERT_NE(ventana->windowHandle(), nullptr);
    EXPECT_EQ(ventana->windowHandle()->transientParent(), propietario->windowHandle());
    EXPECT_TRUE(ventana->windowType() == Qt::Dialog || ventana->windowType() == Qt::Tool)
        << ventana->objectName().toStdString() << ": window type " << ventana->windowType();
  }
  // The control with the keyboard focus, by its name.
  static std::string Foco() {
    const QWidget* foco = QApplication::focusWidget();
    return foco != nullptr ? foco->objectName().toStdString() : "(none)";
  }
  // The user clicks on the main window's empty document area.
  void ClicEnMarco() const {
    QTest::mouseClick(Marco()->AreaDocumentos()->viewport(), Qt::LeftButton);
    Marco()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Marco()));
  }

 protected:
  void SetUp() override {
    const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
    if (pantalla.width() < 1024 || pantalla.height() < 768)
      GTEST_SKIP() << "a 1024 x 768 screen (ctest gives one to the offscreen platform)";
    ASSERT_TRUE(temporal_.isValid());
    const fs::path raiz = temporal_.path().toStdString();
    fs::create_directories(raiz / "programa");
    fs::copy(fs::path(VELUMBRA_CARPETA_PROGRAMA) / "Support", raiz / "programa" / "Support",
             fs::copy_options::recursive);
    programa = std::make_unique<Programa>((raiz / "programa").string(),
                                          QString::fromStdString((raiz / "velumbra.ini").string()));
    ASSERT_NE(Marco(), nullptr);
    programa->bienvenida.reset();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect lugar(area.left() + area.width() / 5, area.top() + area.height() / 8,
                      area.width() * 7 / 10, area.height() * 3 / 4);
    Marco()->setGeometry(lugar);
    Marco()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Marco()));
    // A window manager moves the window when it gets to it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Marco()->geometry() == lugar; }, 2000));
  }
  void TearDown() override { programa.reset(); }

  std::unique_ptr<Programa> programa;
  camino::Capturas capturas;  // when VELUMBRA_CAPTURAS names a folder

 private:
  QTemporaryDir temporal_;
};

// Where a window opens: centred over its owner, or at the place its Part gives it.
enum class Lugar { kCentrada, kPropio };

struct VentanaDelMarco {
  const char* clase;
  // How the user opens it, from the main window with nothing else open.
  std::function<void(VentanasSobreMarco&)> abrir;
  // The window it belongs to (kept above it by the window system): the main window when
  // empty, no owner for "-".
  const char* propietario;
  const char* primerCampo;  // its first field in reading order, focused when it opens
  Lugar lugar;
  bool modal;
};

void PrintTo(const VentanaDelMarco& v, std::ostream* os) {
  *os << v.clase << (*v.propietario != '\0' ? " of " : "") << v.propietario;
}

// The substance bank with the first `n` substances of the database chosen.
QWidget* BancoConSustancias(VentanasSobreMarco& p, int n) {
  p.Menu("mnuToolsPropFisicas");
  QWidget* banco = VentanasSobreMarco::EnFrente("frmSustancias");
  if (banco == nullptr) return nullptr;
  auto* base = camino::Control<QTreeWidget>(banco, QStringLiteral("ListView2"));
  EXPECT_GE(base->topLevelItemCount(), n);
  for (int i = 0; i < n && i < base->topLevelItemCount(); ++i) {
    camino::ClicFila(base, base->topLevelItem(i));
    camino::Clic(camino::Control<QPushButton>(banco, QStringLiteral("Command3")));
  }
  return banco;
}

const VentanaDelMarco kVentanas[] = {
    {"frmEmpaques", [](auto& p) { p.Menu("mnuViewExplorador"); }, "", "tvwDBP", Lugar::kPropio,
     false},
    {"frmPropEmpaque", [](auto& p) { p.Menu("mnuToolsPropEmpaque"); }, "", "Combo1",
     Lugar::kPropio, false},
    {"frmNvoEmpaque",
     [](auto& p) {
       p.Menu("mnuViewExplorador");
       VentanasSobreMarco::PulsarEnlace(VentanasSobreMarco::EnFrente("frmEmpaques"), "Label2_1");
     },
     "", "Text4_0", Lugar::kCentrada, false},
    {"frmSustancias", [](auto& p) { p.Menu("mnuToolsPropFisicas"); }, "", "ListView2",
     Lugar::kPropio, false},
    {"frmFiltros",
     [](auto& p) {
       p.Menu("mnuToolsPropFisicas");
       VentanasSobreMarco::PulsarEnlace(VentanasSobreMarco::EnFrente("frmSustancias"), "Label2_0");
     },
     "frmSustancias", "Text1", Lugar::kPropio, false},
    {"frmNvoComp",
     [](auto& p) {
       p.Menu("mnuToolsPropFisicas");
       VentanasSobreMarco::PulsarEnlace(VentanasSobreMarco::EnFrente("frmSustancias"), "Label2_2");
     },
     "frmSustancias", "Text1_0", Lugar::kCentrada, true},
    {"frmFisicoQ",
     [](auto& p) {
       VentanasSobreMarco::PulsarEnlace(BancoConSustancias(p, 1), "Label2_1");
     },
     "frmSustancias", "Combo1", Lugar::kCentrada, true},
    {"frmEstimar", [](auto& p) { p.Menu("mnuToolEstimar"); }, "", "Text1_9", Lugar::kCentrada,
     false},
    {"frmFiltros",
     [](auto& p) {
       p.Menu("mnuToolEstimar");
       QWidget* estimar = VentanasSobreMarco::EnFrente("frmEstimar");
       ASSERT_NE(estimar, nullptr);
       camino::Control<QPushButton>(estimar, QStringLiteral("cmdFiltros"))->click();
     },
     "frmEstimar", "Text1", Lugar::kPropio, false},
    {"frmDescrip", [](auto& p) { p.Menu("mnuViewDescription"); }, "", "Text1", Lugar::kCentrada,
     false},
    {"frmUnidad", [](auto& p) { p.Menu("mnuViewUnits"); }, "", "Combo1", Lugar::kCentrada, false},
    {"frmOptions", [](auto& p) { p.Menu("mnuOptions"); }, "", "Text1_0", Lugar::kCentrada, false},
    {"frmDataBase", [](auto& p) { p.Menu("mnuToolDataW"); }, "", "Check1", Lugar::kCentrada,
     false},
    {"frmAyuda", [](auto& p) { p.Menu("mnuHelpContents"); }, "", "brwAyuda", Lugar::kCentrada,
     false},
    {"frmBrowser", [](auto& p) { p.Marco()->MostrarNavegador(); }, "-", "cboAddress",
     Lugar::kCentrada, false},
};

class CadaVentana : public VentanasSobreMarco,
                    public ::testing::WithParamInterface<VentanaDelMarco> {};

// Each window the main window leads to: kept above its owner by the window system, opened
// over or beside the main window and whole on the screen, with the focus in its first field;
// Esc closes it (through its Cancel button where it has one); the menu opens it again, in
// front, after a click on the main window.
TEST_P(CadaVentana, SobreSuPropietarioConFocoYEsc) {
  const VentanaDelMarco& v = GetParam();
  ASSERT_NO_FATAL_FAILURE(v.abrir(*this));
  QPointer<QWidget> ventana = EnFrente(v.clase);
  ASSERT_NE(ventana, nullptr);

  const QString propio = QString::fromLatin1(v.propietario);
  QWidget* propietario = propio.isEmpty() || propio == "-" ? Marco() : Visible(v.propietario);
  ASSERT_NE(propietario, nullptr);
  if (propio != "-") DePropietario(ventana, propietario);

  capturas.Tomar(QString::fromLatin1(v.clase), ventana, Marco());
  const QRect area = ventana->screen()->availableGeometry();
  const QRect marco = ventana->frameGeometry();
  EXPECT_TRUE(area.contains(marco)) << marco.x() << "," << marco.y() << " " << marco.width()
                                    << "x" << marco.height();
  EXPECT_TRUE(marco.intersects(Marco()->frameGeometry()));
  if (v.lugar == Lugar::kCentrada) {
    // Centred over the owner, along each direction in which the screen's edge left room, to
    // within a title bar: Qt centres a dialog's inside, and a frame not yet drawn is guessed.
    const QPoint desvio = marco.center() - propietario->frameGeometry().center();
    SCOPED_TRACE(::testing::Message() << "window " << marco.x() << "," << marco.y() << " "
                                      << marco.width() << "x" << marco.height() << ", owner "
                                      << propietario->frameGeometry().x() << ","
                                      << propietario->frameGeometry().y() << " "
                                      << propietario->frameGeometry().width() << "x"
                                      << propietario->frameGeometry().height());
    const int holgura = ventana->style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2;
    if (marco.left() > area.left() && marco.right() < area.right()) {
      EXPECT_LE(std::abs(desvio.x()), holgura);
    }
    if (marco.top() > area.top() && marco.bottom() < area.bottom()) {
      EXPECT_LE(std::abs(desvio.y()), holgura);
    }
  }

  const std::string primerCampo = v.primerCampo;
  (void)QTest::qWaitFor([&] { return Foco() == primerCampo; }, 1000);
  EXPECT_EQ(Foco(), primerCampo);
  if (QApplication::focusWidget() != nullptr) {
    EXPECT_EQ(QApplication::focusWidget()->window(), ventana.data());
  }

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ventana.isNull() || !ventana->isVisible(); }, 1000));

  // Again, after a click on the main window.
  if (!v.modal) ClicEnMarco();
  ASSERT_NO_FATAL_FAILURE(v.abrir(*this));
  ventana = EnFrente(v.clase);
  ASSERT_NE(ventana, nullptr);
  (void)QTest::qWaitFor([&] { return Foco() == primerCampo; }, 1000);
  EXPECT_EQ(Foco(), primerCampo);
}

INSTANTIATE_TEST_SUITE_P(VentanasSobreMarco, CadaVentana, ::testing::ValuesIn(kVentanas));

// The explorer and the estimation window open side by side; a click on the main window leaves
// both above it, and their menu items bring the same windows forward again.
TEST_F(VentanasSobreMarco, UnClicEnElMarcoNoEntierraLasHerramientas) {
  Menu("mnuViewExplorador");
  QPointer<QWidget> explorador = EnFrente("frmEmpaques");
  Menu("mnuToolEstimar");
  QPointer<QWidget> estimar = EnFrente("frmEstimar");
  ASSERT_TRUE(explorador && estimar);
  ClicEnMarco();
  for (QWidget* herramienta : {explorador.data(), estimar.data()}) {
    EXPECT_TRUE(herramienta->isVisible());
    DePropietario(herramienta, Marco());
  }
  Menu("mnuViewExplorador");
  EXPECT_EQ(EnFrente("frmEmpaques"), explorador.data());
  ClicEnMarco();
  Menu("mnuToolEstimar");
  EXPECT_EQ(EnFrente("frmEstimar"), estimar.data());
  // Minimised and chosen again: back as it was.
  estimar->showMinimized();
  Menu("mnuToolEstimar");
  EXPECT_EQ(EnFrente("frmEstimar"), estimar.data());
  EXPECT_FALSE(estimar->isMinimized());
}

// While a new case is being set up, Esc asks what the Cancel buttons ask: No keeps the window.
TEST_F(VentanasSobreMarco, EscDuranteElCasoNuevoPreguntaComoCancelar) {
  Contexto().proyecto.CasoNuevo = true;
  for (const char* clase : {"frmEmpaques", "frmSustancias"}) {
    Menu(clase == QByteArray("frmEmpaques") ? "mnuViewExplorador" : "mnuToolsPropFisicas");
    QPointer<QWidget> ventana = EnFrente(clase);
    ASSERT_NE(ventana, nullptr);
    {
      DialogosGuion guion;
      guion.Caja(QStringLiteral("Desea salir de Velumbra"), QMessageBox::No);
      ASSERT_NE(QApplication::focusWidget(), nullptr) << clase;
      EXPECT_EQ(QApplication::focusWidget()->window(), ventana.data()) << clase;
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }
    EXPECT_TRUE(ventana && ventana->isVisible()) << clase;
    EXPECT_TRUE(Marco()->isVisible());
  }
}

// Esc in the phase dialog is its Cancel: the substance bank comes back with its selection.
TEST_F(VentanasSobreMarco, EscEnLasFasesVuelveAlBanco) {
  // A new case (its description dialog left open): the phases go to its window.
  Menu("mnuFileNew");
  ASSERT_NE(Marco()->VentanaCaso(), nullptr);
  QWidget* banco = BancoConSustancias(*this, 2);
  ASSERT_NE(banco, nullptr);
  camino::Clic(camino::Control<QPushButton>(banco, QStringLiteral("cmdOK")));
  QPointer<QWidget> fases = EnFrente("frmFases");
  ASSERT_NE(fases, nullptr);
  DePropietario(fases, Marco());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return fases.isNull() || !fases->isVisible(); }, 1000));
  EXPECT_EQ(EnFrente("frmSustancias"), banco);
  EXPECT_EQ(camino::Control<QTreeWidget>(banco, QStringLiteral("ListView1"))->topLevelItemCount(),
            2);
}

// The start dialog opens with the focus on the project types, its first field.
TEST_F(VentanasSobreMarco, InicioConFocoEnLosTipos) {
  frmInicio inicio(Contexto(), *Marco());
  inicio.open();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&inicio));
  (void)QTest::qWaitFor([] { return Foco() == "ListView1"; }, 1000);
  EXPECT_EQ(Foco(), "ListView1");
  DePropietario(&inicio, Marco());
}

}  // namespace
}  // namespace velumbra
