#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QLineSeries>
#include <QMdiArea>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <limits>
#include <memory>

#include "app/caso_nuevo_en_archivo.h"
#include "app/contexto_aplicacion.h"
#include "frame/frm_browser.h"
#include "frame/frm_descrip.h"
#include "frame/frm_main.h"
#include "project/bytes_archivo.h"
#include "project/proyecto.h"
#include "simulation/caso_referencia.h"
#include "simulation/catalogo_correlaciones.h"
#include "simulation/composicion.h"
#include "simulation/diseno.h"
#include "simulation/textos_simulacion.h"
#include "simulation/ui/arbol_caso.h"
#include "simulation/ui/frm_document.h"
#include "simulation/ui/grafico_inundacion.h"
#include "simulation/ui/grilla_composicion.h"
#include "simulation/ui/pagina_correlaciones.h"
#include "simulation/ui/pagina_diseno.h"
#include "simulation/ui/vista_caso.h"
#include "substances/asignacion_fases.h"
#include "widgets/ayuda.h"
#include "widgets/dialogos_guion.h"
#include "widgets/notificador_qt.h"

namespace velumbra {
namespace {

constexpr const char* kGuardarCambios = "Desea guardar los cambios realizados";
constexpr const char* kNoNormalizada = "La composición indicada no se encuentra normalizada.";
constexpr const char* k1149 = "No se reconoce el formato de número";

int Unidad(const TablasUnidades& u, int categoria, const char* nombre) {
  for (int i = 0; i < NumeroUnidades(u, categoria); ++i)
    if (u.NombreUnidad[categoria][i] == nombre) return i;
  ADD_FAILURE() << nombre;
  return 0;
}

// A number in the 15-digit form a kept value is shown in, under the locale the test runs in.
QString Quince(double v) {
  return QString::fromStdString(FormatoGeneral(v, Precision::Doble, SeparadorDecimal()));
}

// The first byte at which two files differ; −1 where they are the same.
long PrimeraDiferencia(const prueba::Bytes& a, const prueba::Bytes& b) {
  const auto d = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  if (d.first == a.end() && d.second == b.end()) return -1;
  return static_cast<long>(d.first - a.begin());
}

// The reference case (a 0.5 m column of 25 mm metal Pall rings rating air and water; internal
// units) as a file holds it: every value a save derives (the flows on the other bases, the
// cross-section) as a save derives it, so that the file saves back byte for byte. Components
// typed in, their fractions as mole fractions.
void CasoReferencia(ModeloCaso& c, TablasUnidades& u) {
  u.UnidadActual.fill(0);
  const EntradaCaso e = prueba::EntradaReferencia(false);
  c.Empaque = prueba::ReferenciaEntregada().empaque;
  for (int s = 0; s < kNumCorrientes; ++s) {
    const auto numero = [&](int q) { return LeerNumeroRegional(e.Dato(q, s), '.').value_or(0); };
    c.BaseFlujo[s] = kFlujoVolumetrico;
    c.FlujoVolCorriente[s] = numero(kDatoFlujo);
    c.TemperaturaCorriente[s] = numero(kDatoTemperatura);
    c.PresionCorriente[s] = numero(kDatoPresion);
    c.DensidadCorriente[s] = numero(kDatoDensidad);
    c.ViscosidadCorriente[s] = numero(kDatoViscosidad);
    c.TensionCorriente[s] = numero(kDatoTension);
    c.PesoMolecCorriente[s] = numero(kDatoPesoMolecular);
    c.FlujoMasicoCorriente[s] = c.FlujoVolCorriente[s] * c.DensidadCorriente[s];
    c.FlujoMolarCorriente[s] = c.FlujoMasicoCorriente[s] / c.PesoMolecCorriente[s];
    c.BaseComposicion[s] = kFraccionMolar;
    c.Composicion[s] = e.Composicion[s];
  }
  c.DiametroColumna = 0.5;
  c.AreaTransversal = (1.0 / 4.0 * kPiGeometria) * 0.5 * 0.5;
  c.AlturaEmpaque = 3;
  for (int k = 0; k < kNumListasCorrelacion; ++k)
    c.CorrelacionCaso[k + 1] = static_cast<int16_t>(e.CmbCorrelacion[k]);
}

FilaComponente Componente(const char* nombre, double M, bool liviana = true, bool pesada = true) {
  FilaComponente f;
  f[kCompNombre] = std::string(nombre);
  f[kCompPesoMolec] = M;
  f[kCompFaseLiviana] = liviana;
  f[kCompFasePesada] = pesada;
  return f;
}

// The case window inside the main window, opened by File > New or by File > Open of a file
// written by the test.
class CasoGuardadoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.isValid());
    InicializarContexto(contexto, almacen, InicializarCorrelaciones);
    marco = std::make_unique<frmMain>(contexto, almacen, carpeta.path());
    marco->resize(1100, 760);
    marco->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(marco.get()));
  }
  void TearDown() override {
    if (frmDocument* v = marco->VentanaCaso()) {
      DialogosGuion guion;
      guion.Caja(kGuardarCambios, QMessageBox::No);
      v->CerrarPor(MotivoCierre::kPrograma);
    }
    QLocale::setDefault(QLocale::c());
    RestablecerAyuda();
  }

  // A new case of its own, changed by `preparar`, written to `nombre` with its units.
  template <typename F>
  QString Archivo(const char* nombre, F preparar) {
    const QString ruta = carpeta.filePath(QString::fromLatin1(nombre));
    prueba::EscribirCasoNuevo(ruta.toStdString(), almacen, preparar);
    return ruta;
  }
  frmDocument* Abrir(const QString& ruta) {
    DialogosGuion guion;
    guion.Archivo(ruta);
    marco->Accion(QStringLiteral("mnuFileOpen"))->trigger();
    return marco->VentanaCaso();
  }
  // Opens `ruta` with the one message on values its boxes cannot hold (whose text `aviso`
  // holds; none for an empty `aviso`), and closes the description the case brings.
  frmDocument* AbrirConAviso(const QString& ruta, const QString& aviso,
                             QString* mostrado = nullptr) {
    {
      DialogosGuion guion;
      guion.Archivo(ruta);
      if (!aviso.isEmpty()) guion.Caja(aviso);
      marco->Accion(QStringLiteral("mnuFileOpen"))->trigger();
      if (mostrado != nullptr && !guion.mostradas.empty()) *mostrado = guion.mostradas[0].texto;
    }
    if (frmDescrip* d = marco->Descripcion(); d != nullptr && d->isVisible()) d->close();
    return marco->VentanaCaso();
  }
  frmDocument* Nuevo() {
    marco->Accion(QStringLiteral("mnuFileNew"))->trigger();
    return marco->VentanaCaso();
  }
  // A new case of these components from the database, its grids prepared, the main window
  // active so that the focus moves as the user moves it.
  frmDocument* NuevoCon(std::vector<FilaComponente> componentes) {
    frmDocument* v = Nuevo();
    if (v == nullptr) return nullptr;
    marco->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(marco.get()));
    ModeloCaso& caso = contexto.caso;
    caso.NumComponentes = static_cast<int16_t>(componentes.size());
    caso.ComponentesDeBase = true;
    caso.Componentes = std::move(componentes);
    v->Vista()->PrepararGrillasComposicion();
    return v;
  }
  template <typename T>
  T* Control(frmDocument* v, const QString& nombre) {
    T* c = v->findChild<T*>(nombre);
    EXPECT_NE(c, nullptr) << nombre.toStdString();
    return c;
  }
  QString Caja(frmDocument* v, const char* familia, int k) {
    return Control<QLineEdit>(v, QStringLiteral("%1_%2").arg(familia).arg(k))->text();
  }
  QTableWidget* Grilla(frmDocument* v, int s) {
    return Control<QTableWidget>(v, QStringLiteral("FGProp_%1").arg(s));
  }
  static QString Celda(QTableWidget* g, int fila, int columna = 1) {
    const QTableWidgetItem* c = g->item(fila, columna);
    return c ? c->text() : QString();
  }
  // File > Save to `ruta`, the name asked for.
  void GuardarEn(const QString& ruta) {
    DialogosGuion guion;
    guion.Archivo(ruta);
    marco->Accion(QStringLiteral("mnuFileSave"))->trigger();
    contexto.proyecto.ProyectoConNombre = false;  // asked again next time
  }
  // Closed without saving, and gone.
  void Cerrar(frmDocument* v) {
    {
      DialogosGuion guion;
      guion.Caja(kGuardarCambios, QMessageBox::No);
      v->CerrarPor(MotivoCierre::kPrograma);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // A run from the tree's results node; gives the status line.
  std::string Correr(frmDocument* v) {
    v->Vista()->ElegirNodo(kNodoResultados);
    return marco->PanelResultados()->text().trimmed().toStdString();
  }
  bool Listado(const std::string& mensaje) const {
    const std::vector<std::string> m = contexto.mensajes.Mensajes();
    return std::find(m.begin(), m.end(), mensaje) != m.end();
  }
  static void Escribir(QTableWidget* g, int fila, const QString& texto) {
    if (g->item(fila, 1) == nullptr) g->setItem(fila, 1, new QTableWidgetItem);
    g->item(fila, 1)->setText(texto);
  }
  // The focus into the grid and out to the stream's flow box, as the user moves it.
  void DejarGrilla(frmDocument* v, int s) {
    v->Vista()->ElegirCorriente(s);
    QTableWidget* g = Grilla(v, s);
    g->setFocus();
    ASSERT_TRUE(g->hasFocus());
    Control<QLineEdit>(v, QStringLiteral("txtDatoCorr_%1").arg(s))->setFocus();
  }

  QTemporaryDir carpeta;
  NotificadorQt notificador;
  ContextoAplicacion contexto{notificador};
  AlmacenMemoria almacen;
  std::unique_ptr<frmMain> marco;
};

// The grids follow the components: exactly one row per component (the heading apart), the
// names, "0" where a component cannot be in the stream's phase; a smaller set shrinks them.
TEST_F(CasoGuardadoTest, GrillasSegunLosComponentes) {
  frmDocument* v = Nuevo();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(Celda(Grilla(v, 0), 1, 0), "Componente 2");
  ModeloCaso& caso = contexto.caso;
  caso.NumComponentes = 3;
  caso.ComponentesDeBase = true;
  caso.Componentes = {Componente("Agua", 18.015, false, true), Componente("Aire", 28.96),
                      Componente("Etanol", 46.07)};
  v->Vista()->PrepararGrillasComposicion();
  for (int s = 0; s < kNumCorrientes; ++s) {
    QTableWidget* g = Grilla(v, s);
    ASSERT_EQ(g->rowCount() + 1, 4) << s;
    EXPECT_EQ(Celda(g, 0, 0), "Agua");
    EXPECT_EQ(Celda(g, 2, 0), "Etanol");
    // Water has no light phase: "0" on the gas streams 0 and 2 only.
    EXPECT_EQ(Celda(g, 0), s % 2 == 0 ? "0" : "") << s;
    EXPECT_EQ(Celda(g, 1), "") << s;
    EXPECT_EQ(caso.Composicion[s], (std::vector<double>{0, 0, 0}));
  }
  caso.NumComponentes = 1;
  caso.Componentes.resize(1);
  v->Vista()->PrepararGrillasComposicion();
  EXPECT_EQ(Grilla(v, 1)->rowCount() + 1, 2);
  EXPECT_EQ(Celda(Grilla(v, 1), 0, 0), "Agua");
}

// The unit lists follow the configured units: with feet every pressure-drop entry is per foot
// and the pressure unit stays chosen; a mass-flow stream lists mass-flow units.
TEST_F(CasoGuardadoTest, ListasDeUnidades) {
  frmDocument* v = Nuevo();
  ASSERT_NE(v, nullptr);
  TablasUnidades& u = contexto.unidades;
  u.UnidadActual[kCatLongitud] = static_cast<int16_t>(Unidad(u, kCatLongitud, "feet"));
  u.UnidadActual[kCatPresion] = static_cast<int16_t>(Unidad(u, kCatPresion, "Pa"));
  Control<QComboBox>(v, "cmbFB_1")->setCurrentIndex(kFlujoMasico);
  marco->Accion(QStringLiteral("mnuViewRefresh"))->trigger();
  auto* dis = Control<QComboBox>(v, "CmbDis_0");
  ASSERT_GT(dis->count(), 5);
  for (int i = 0; i < dis->count(); ++i) EXPECT_TRUE(dis->itemText(i).endsWith("/feet")) << i;
  EXPECT_EQ(dis->currentText(), "Pa/feet");
  EXPECT_EQ(Control<QComboBox>(v, "CmbDis_1")->currentText(), "feet");
  EXPECT_EQ(Control<QComboBox>(v, "cmbCorr_8")->currentText(), "Pa");
  EXPECT_EQ(Control<QComboBox>(v, "cmbCorr_1")->currentText(), "kg/s");
}

// Leaving a grid stores its composition as mole fractions: mass percent 30/70 converts without
// a question; mole fractions 1/1/1 are offered for normalisation (Yes rescales and stores
// 0.3333333, No stores the values as shown); mole percent 20/30 with Yes gives 40/60; empty
// cells change nothing; a mass basis lacking a molecular weight names the component and
// clears the stream's composition. Moving into the grid's own editor is not leaving it.
TEST_F(CasoGuardadoTest, ComposicionAlDejarLaGrilla) {
  frmDocument* v = NuevoCon({Componente("Agua", 18), Componente("Etanol", 46)});
  ASSERT_NE(v, nullptr);
  ModeloCaso& caso = contexto.caso;
  const int s = kLiquidoFondo;
  QTableWidget* g = Grilla(v, s);
  auto* base = Control<QComboBox>(v, "cmbBase_1");

  {
    DialogosGuion guion;  // nothing typed: nothing asked, nothing stored
    DejarGrilla(v, s);
  }
  EXPECT_EQ(caso.Composicion[s], (std::vector<double>{0, 0}));

  base->setCurrentIndex(kPorcentajeMasico);
  Escribir(g, 0, "30");
  Escribir(g, 1, "70");
  {
    DialogosGuion guion;
    DejarGrilla(v, s);
  }
  EXPECT_NEAR(caso.Composicion[s][0], 0.5227273, 5e-8);
  EXPECT_NEAR(caso.Composicion[s][1], 0.4772727, 5e-8);

  // The cell editor opened and left for the grid: no check on the way.
  {
    DialogosGuion guion;
    v->Vista()->ElegirCorriente(s);
    g->setFocus();
    g->setCurrentCell(0, 1);
    g->editItem(g->item(0, 1));
    QApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), g);
    EXPECT_TRUE(g->isAncestorOf(QApplication::focusWidget()));
    g->setFocus();
  }

  caso.NumComponentes = 3;
  caso.Componentes.push_back(Componente("Aire", 29));
  v->Vista()->PrepararGrillasComposicion();
  base->setCurrentIndex(kFraccionMolar);
  for (const auto respuesta : {QMessageBox::No, QMessageBox::Yes}) {
    for (int i = 0; i < 3; ++i) Escribir(g, i, "1");
    DialogosGuion guion;
    guion.Caja(kNoNormalizada, respuesta);
    DejarGrilla(v, s);
    EXPECT_EQ(guion.mostradas.at(0).botones, QMessageBox::Yes | QMessageBox::No);
    // Yes stores the cells as rewritten, seven digits.
    const double esperado = respuesta == QMessageBox::Yes ? 0.3333333 : 1;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Celda(g, i), respuesta == QMessageBox::Yes ? "0.3333333" : "1");
      EXPECT_DOUBLE_EQ(caso.Composicion[s][i], esperado) << i;
    }
  }

  caso.NumComponentes = 2;
  caso.Componentes.resize(2);
  v->Vista()->PrepararGrillasComposicion();
  base->setCurrentIndex(kPorcentajeMolar);
  Escribir(g, 0, "20");
  Escribir(g, 1, "30");
  {
    DialogosGuion guion;
    guion.Caja(kNoNormalizada, QMessageBox::Yes);
    DejarGrilla(v, s);
  }
  EXPECT_EQ(Celda(g, 0), "40");
  EXPECT_EQ(Celda(g, 1), "60");
  EXPECT_DOUBLE_EQ(caso.Composicion[s][0], 0.4);
  EXPECT_DOUBLE_EQ(caso.Composicion[s][1], 0.6);

  caso.Componentes[1][kCompPesoMolec] = Variante::Null();
  base->setCurrentIndex(kFraccionMasica);
  Escribir(g, 0, "0.5");
  Escribir(g, 1, "0.5");
  {
    DialogosGuion guion;
    guion.Caja("Falta el peso molecular de Etanol");
    DejarGrilla(v, s);
  }
  EXPECT_EQ(caso.Composicion[s], (std::vector<double>{0, 0}));
}

// The components change under typed compositions, as the substance window and the phase
// dialog change them (air taken away, nitrogen added, water now in both phases): each value
// stays with its component, not with its row, so water keeps its 1 in the bottom liquid and
// nitrogen starts empty; what the grids show is what a run reads. Choosing the same set again
// in a new case keeps the cells and the case holds them at the run as well.
TEST_F(CasoGuardadoTest, ValoresSiguenASusComponentes) {
  frmDocument* v =
      NuevoCon({Componente("Aire", 28.96, true, false), Componente("Agua", 18.015, false, true)});
  ASSERT_NE(v, nullptr);
  ModeloCaso& caso = contexto.caso;
  Escribir(Grilla(v, kGasFondo), 0, "1");
  Escribir(Grilla(v, kLiquidoFondo), 1, "1");
  {
    DialogosGuion guion;
    DejarGrilla(v, kGasFondo);
    DejarGrilla(v, kLiquidoFondo);
  }
  ASSERT_EQ(caso.Composicion[kLiquidoFondo], (std::vector<double>{0, 1}));

  auto adoptar = [&](std::vector<FilaComponente> filas) {
    ComponentesPendientes p;
    p.Componentes = std::move(filas);
    AdoptarComponentes(caso, contexto.RegistrosComponentes, std::move(p));
    v->Vista()->PrepararGrillasComposicion();
  };
  adoptar({Componente("Agua", 18.015), Componente("Nitrógeno", 28.013)});
  for (int s : {kGasFondo, kLiquidoFondo}) {
    QTableWidget* g = Grilla(v, s);
    ASSERT_EQ(g->rowCount(), 2) << s;
    EXPECT_EQ(Celda(g, 0, 0), "Agua");
    EXPECT_EQ(Celda(g, 0), s == kLiquidoFondo ? "1" : "0") << s;
    EXPECT_EQ(Celda(g, 1), "") << s;
  }
  {
    DialogosGuion guion;
    v->Vista()->ConfirmarComposiciones();
  }
  EXPECT_EQ(caso.Composicion[kLiquidoFondo], (std::vector<double>{1, 0}));
  EXPECT_EQ(caso.Composicion[kGasFondo], (std::vector<double>{0, 0}));

  adoptar({Componente("Agua", 18.015), Componente("Nitrógeno", 28.013)});
  EXPECT_EQ(Celda(Grilla(v, kLiquidoFondo), 0), "1");
  {
    DialogosGuion guion;
    v->Vista()->ConfirmarComposiciones();
  }
  EXPECT_EQ(caso.Composicion[kLiquidoFondo], (std::vector<double>{1, 0}));
}

// Typed text → shown cell → stored composition, through the cell editor on "Fondo 1" (mass
// fraction; Aire 29, Agua 18 kg/kmol). A text the editor refuses never reaches the cell, by
// Down, by another cell chosen or by Enter: the cell keeps its value. What the grid shows is
// what the case keeps, and what a save takes without the grid being left first.
TEST_F(CasoGuardadoTest, GrillaMuestraLoQueSeGuarda) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  frmDocument* v = NuevoCon({Componente("Aire", 29), Componente("Agua", 18)});
  ASSERT_NE(v, nullptr);
  ModeloCaso& caso = contexto.caso;
  const int s = kGasFondo;
  QTableWidget* g = Grilla(v, s);
  v->Vista()->ElegirCorriente(s);
  const auto editor = [g]() -> QLineEdit* {
    for (QLineEdit* e : g->findChildren<QLineEdit*>(QStringLiteral("txtEdit")))
      if (e->isVisible()) return e;
    return nullptr;
  };
  // Types into a cell as the user does (the first key opens the editor) and ends with `tecla`.
  const auto teclear = [&](int fila, const char* texto, Qt::Key tecla) {
    g->setFocus();
    g->setCurrentCell(fila, 1);
    QTest::keyClick(g->viewport(), texto[0]);
    QApplication::processEvents();
    ASSERT_NE(editor(), nullptr) << texto;
    QTest::keyClicks(editor(), QString::fromLatin1(texto + 1));
    QTest::keyClick(editor(), tecla);
    QApplication::processEvents();
  };
  const auto fracciones = [&](std::vector<double> w) {
    return AFraccionMolar(w, kFraccionMasica, {29.0, 18.0}).x;
  };

  // "0,3" is no number here: refused by Down, and again when another cell is chosen.
  {
    DialogosGuion guion;
    guion.Caja(k1149);
    teclear(0, "0,3", Qt::Key_Down);
    EXPECT_NE(editor(), nullptr);
    guion.Caja(k1149);
    const QRect agua = g->visualItemRect(g->item(1, 1));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, agua.center());
    QApplication::processEvents();
  }
  EXPECT_EQ(Celda(g, 0), "");
  teclear(1, "0.7", Qt::Key_Return);
  EXPECT_EQ(Celda(g, 1), "0.7");
  {
    DialogosGuion guion;
    guion.Caja(kNoNormalizada, QMessageBox::Yes);
    DejarGrilla(v, s);
  }
  EXPECT_EQ(Celda(g, 0), "0");
  EXPECT_EQ(Celda(g, 1), "1");
  EXPECT_EQ(caso.Composicion[s], fracciones({0, 1}));

  // 0.5 / 0.5 kept; then "0,25" and "1e400" (beyond a double) are refused by Enter and let go
  // with Esc: the cell still shows 0.5.
  teclear(0, "0.5", Qt::Key_Return);
  teclear(1, "0.5", Qt::Key_Return);
  DejarGrilla(v, s);
  EXPECT_EQ(caso.Composicion[s], fracciones({0.5, 0.5}));
  for (const char* rechazado : {"0,25", "1e400"}) {
    DialogosGuion guion;
    guion.Caja(k1149);
    teclear(0, rechazado, Qt::Key_Return);
    ASSERT_NE(editor(), nullptr);
    QTest::keyClick(editor(), Qt::Key_Escape);
    EXPECT_EQ(Celda(g, 0), "0.5") << rechazado;
  }
  // Cells emptied and saved without leaving the grid: the save takes what the grid shows, a
  // composition of zeros, not the 0.5 / 0.5 the grid no longer shows.
  teclear(0, "0", Qt::Key_Return);
  teclear(1, "0", Qt::Key_Return);
  EXPECT_EQ(Celda(g, 0), "0");
  const QString ruta = carpeta.filePath(QStringLiteral("grilla.vmb"));
  {
    DialogosGuion guion;
    guion.Archivo(ruta);
    marco->Accion(QStringLiteral("mnuFileSave"))->trigger();
  }
  EXPECT_EQ(caso.Composicion[s], (std::vector<double>{0, 0}));
  LecturaProyecto l = LeerProyecto(ruta.toStdString());
  ASSERT_EQ(l.estado, EstadoLectura::kCorrecto);
  EXPECT_EQ(l.registro.Composicion[s][0], 0);
  EXPECT_EQ(l.registro.Composicion[s][1], 0);

  // 0.25 / 0.75 typed and saved at once: saved as shown, with no question (the sum is 1).
  teclear(0, "0.25", Qt::Key_Return);
  teclear(1, "0.75", Qt::Key_Return);
  marco->Accion(QStringLiteral("mnuFileSave"))->trigger();
  l = LeerProyecto(ruta.toStdString());
  const std::vector<double> x = fracciones({0.25, 0.75});
  EXPECT_DOUBLE_EQ(l.registro.Composicion[s][0], x[0]);
  EXPECT_DOUBLE_EQ(l.registro.Composicion[s][1], x[1]);
}

// Text that is no number in a composition cell of "Fondo 1": message 1149, then the field (the
// column, the component and the stream) and the form this locale expects, under a decimal comma
// and a decimal point alike, whether Enter or another cell ends the edit; the form the message
// gives is what the cell then takes.
TEST_F(CasoGuardadoTest, CeldaQueNoEsNumeroDiceCampoYForma) {
  const QString k1149full = QStringLiteral(
      "No se reconoce el formato de número. Verifique en la configuración regional del sistema "
      "los formatos validos.\n");
  struct Caso {
    QLocale local;
    const char* tecleado;
    const char* forma;
  };
  const Caso casos[] = {{QLocale(QLocale::Spanish, QLocale::Spain), "0.3", "0,3"},
                        {QLocale(QLocale::English, QLocale::UnitedStates), "0,3", "0.3"}};
  frmDocument* v = NuevoCon({Componente("Aire", 29), Componente("Agua", 18)});
  ASSERT_NE(v, nullptr);
  QTableWidget* g = Grilla(v, kGasFondo);
  v->Vista()->ElegirCorriente(kGasFondo);
  const auto editor = [g]() -> QLineEdit* {
    for (QLineEdit* e : g->findChildren<QLineEdit*>(QStringLiteral("txtEdit")))
      if (e->isVisible()) return e;
    return nullptr;
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.local.name().toStdString());
    QLocale::setDefault(c.local);
    const QString mensaje = k1149full +
                            QStringLiteral(
                                "Campo \"Composición de Aire en la corriente Fondo 1\": "
                                "escriba ") +
                            QString::fromLatin1(c.forma) +
                            QStringLiteral(" según la configuración regional del sistema.");
    g->setFocus();
    g->setCurrentCell(0, 1);
    QTest::keyClicks(g->viewport(), QString::fromLatin1(c.tecleado).left(1));
    QApplication::processEvents();
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->accessibleName(), "Composición de Aire en la corriente Fondo 1");
    QTest::keyClicks(editor(), QString::fromLatin1(c.tecleado + 1));
    {
      DialogosGuion guion;
      guion.Caja(mensaje).Caja(mensaje);
      QTest::keyClick(editor(), Qt::Key_Return);
      ASSERT_NE(editor(), nullptr);
      const QRect agua = g->visualItemRect(g->item(1, 1));
      QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, agua.center());
      QApplication::processEvents();
      for (const auto& mostrada : guion.mostradas)
        EXPECT_EQ(mostrada.texto.toStdString(), mensaje.toStdString());
    }
    EXPECT_EQ(Celda(g, 0), "");
    g->setCurrentCell(0, 1);
    QTest::keyClicks(g->viewport(), QString::fromLatin1(c.forma).left(1));
    QApplication::processEvents();
    ASSERT_NE(editor(), nullptr);
    QTest::keyClicks(editor(), QString::fromLatin1(c.forma + 1));
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(Celda(g, 0), c.forma);
    Escribir(g, 0, QString());
  }
}

// A saved case comes back into the boxes in the configured units and the regional format:
// 298.15 K as "25" °C, 1.01325 bar as "1,01325", a density of 0 as an empty box but a flow of
// 0 as "0"; the criterion with its option and the mode it implies; the saved flooding entry
// with its chart; a composition in its saved basis; a rating case runs at once.
TEST_F(CasoGuardadoTest, MuestraElCasoGuardado) {
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  const QString ruta = Archivo("guardado.vmb", [](ModeloCaso& c, TablasUnidades& u) {
    u.UnidadActual[kCatTemperatura] = static_cast<int16_t>(Unidad(u, kCatTemperatura, "°C"));
    for (int s = 0; s < kNumCorrientes; ++s) {
      c.TemperaturaCorriente[s] = 298.15;
      c.PresionCorriente[s] = 1.01325;
      c.BaseFlujo[s] = kFlujoVolumetrico;
    }
    c.FlujoVolCorriente = {0.25, 0, 0.24, 0.002};
    c.DensidadCorriente = {1.1839, 997.05, 0, 997.05};
    c.CriterioDiseno = 1;
    c.AproximacionInundacion = 0.8;
    c.AproximacionMOC = 0.5;  // kept for another criterion
    c.ModoCalculo = 2;        // stale: the boxes decide
    c.CorrelacionCaso[2] = 7;
    c.CorrelacionCaso[4] = -1;
    c.ComponentesDeBase = true;
    c.Componentes = {Componente("Agua", 18), Componente("Etanol", 46)};
    c.BaseComposicion[kLiquidoFondo] = kFraccionMasica;
    c.Composicion[kLiquidoFondo] = {0.5, 0.5};
    c.BaseComposicion[kLiquidoCima] = kFraccionMolar;
    c.Composicion[kLiquidoCima] = {0.25, 0.75};
  });
  frmDocument* v = Abrir(ruta);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(Caja(v, "txtDatoCorr", 4), "25");
  EXPECT_EQ(Caja(v, "txtDatoCorr", 8), "1,01325");
  EXPECT_EQ(Caja(v, "txtDatoCorr", 14), "");
  EXPECT_EQ(Caja(v, "txtDatoCorr", 13), "997,05");
  EXPECT_EQ(Caja(v, "txtDatoCorr", 1), "0");
  EXPECT_EQ(Caja(v, "txtDatoCorr", 0), "0,25");
  EXPECT_EQ(Control<QComboBox>(v, "cmbFB_0")->currentIndex(), kFlujoVolumetrico);
  EXPECT_EQ(Control<QComboBox>(v, "cmbCorr_0")->currentText(), "m³/s");
  EXPECT_EQ(Caja(v, "TxtDis", 0), "80");
  EXPECT_TRUE(Control<QRadioButton>(v, "optDiseno_1")->isChecked());
  EXPECT_EQ(v->Vista()->Diseno()->ModoCalculo(), 1);
  EXPECT_FALSE(Control<QLineEdit>(v, "TxtDis_1")->isEnabled());
  auto* inundacion = Control<QComboBox>(v, "CmbCorrelacion_1");
  EXPECT_EQ(inundacion->currentText(), "Eckert-1970");
  EXPECT_EQ(v->Vista()->Correlaciones()->Grafico()->Serie()->count(), 21);
  EXPECT_EQ(Control<QComboBox>(v, "CmbCorrelacion_3")->currentIndex(), -1);

  // Mass fractions of x = 0.5/0.5 with M 18/46: 9/32 and 23/32; the mole-fraction stream as
  // stored.
  QTableWidget* g = Grilla(v, kLiquidoFondo);
  EXPECT_EQ(Control<QComboBox>(v, "cmbBase_1")->currentIndex(), kFraccionMasica);
  EXPECT_EQ(Celda(g, 0), "0,28125");
  EXPECT_EQ(Celda(g, 1), "0,71875");
  EXPECT_EQ(Celda(Grilla(v, kLiquidoCima), 1), "0,75");
  v->Vista()->Grilla(kLiquidoFondo)->Validar();
  EXPECT_DOUBLE_EQ(contexto.caso.Composicion[kLiquidoFondo][0], 0.5);
  EXPECT_DOUBLE_EQ(contexto.caso.Composicion[kLiquidoFondo][1], 0.5);

  // Each stored criterion value with its own criterion.
  Control<QRadioButton>(v, "optDiseno_2")->click();
  EXPECT_EQ(Caja(v, "TxtDis", 0), "50");
  Control<QRadioButton>(v, "optDiseno_0")->click();
  EXPECT_EQ(Caja(v, "TxtDis", 0), "");
  Control<QRadioButton>(v, "optDiseno_1")->click();
  EXPECT_EQ(Caja(v, "TxtDis", 0), "80");
}

// A save after the criterion is changed stores each value with its own criterion: 0.004 typed
// as a pressure drop is no 0.004 % of flooding in the file; the 70 typed for flooding then is,
// and opens again as the flooding approach.
TEST_F(CasoGuardadoTest, GuardarElCriterioElegido) {
  frmDocument* v = Nuevo();
  ASSERT_NE(v, nullptr);
  marco->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(marco.get()));
  QLineEdit* criterio = Control<QLineEdit>(v, "TxtDis_0");
  const auto escribir = [criterio](const char* texto) {
    criterio->setFocus();
    criterio->clear();
    QTest::keyClicks(criterio, QString::fromLatin1(texto));
    QTest::keyClick(criterio, Qt::Key_Tab);
  };
  const QString ruta = carpeta.filePath(QStringLiteral("criterio.vmb"));
  const auto guardar = [&] {
    DialogosGuion guion;
    if (!QFileInfo::exists(ruta)) guion.Archivo(ruta);
    marco->Accion(QStringLiteral("mnuFileSave"))->trigger();
    LecturaProyecto l = LeerProyecto(ruta.toStdString());
    EXPECT_EQ(l.estado, EstadoLectura::kCorrecto);
    return l.registro;
  };
  escribir("0.004");
  Control<QRadioButton>(v, "optDiseno_1")->click();
  RegistroProyecto r = guardar();
  EXPECT_EQ(r.CriterioDiseno, kCriterioInundacion);
  EXPECT_EQ(r.AproximacionInundacion, 0);
  EXPECT_EQ(r.CaidaPresionMax, 0);
  escribir("70");
  r = guardar();
  EXPECT_DOUBLE_EQ(r.AproximacionInundacion, 0.7);
  EXPECT_EQ(r.CaidaPresionMax, 0);
  {
    DialogosGuion guion;
    guion.Caja(kGuardarCambios, QMessageBox::No);
    v->CerrarPor(MotivoCierre::kPrograma);
  }
  v = Abrir(ruta);
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(Control<QRadioButton>(v, "optDiseno_1")->isChecked());
  EXPECT_EQ(Caja(v, "TxtDis", 0), "70");
  Control<QRadioButton>(v, "optDiseno_0")->click();
  EXPECT_EQ(Caja(v, "TxtDis", 0), "");
}

// The pressure-drop criterion in the configured units: 0.01 bar/m is 1000 Pa/m and 304.8
// Pa/ft; a rating case (a diameter, no criterion value) gets mode 2.
TEST_F(CasoGuardadoTest, CriterioEnUnidadesYCasoDeEvaluacion) {
  for (const char* longitud : {"m", "feet"}) {
    const QString ruta = Archivo("caida.vmb", [&](ModeloCaso& c, TablasUnidades& u) {
      u.UnidadActual[kCatPresion] = static_cast<int16_t>(Unidad(u, kCatPresion, "Pa"));
      u.UnidadActual[kCatLongitud] = static_cast<int16_t>(Unidad(u, kCatLongitud, longitud));
      c.CriterioDiseno = 0;
      c.CaidaPresionMax = 0.01;
    });
    frmDocument* v = Abrir(ruta);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Caja(v, "TxtDis", 0), std::string(longitud) == "m" ? "1000" : "304.8");
    EXPECT_EQ(Control<QComboBox>(v, "CmbDis_0")->currentText(), QStringLiteral("Pa/") + longitud);
    EXPECT_EQ(v->Vista()->Diseno()->ModoCalculo(), 1);
    DialogosGuion guion;
    guion.Caja(kGuardarCambios, QMessageBox::No);
    v->CerrarPor(MotivoCierre::kPrograma);
  }

  const QString ruta = Archivo("evaluacion.vmb", [](ModeloCaso& c, TablasUnidades&) {
    c.ModoCalculo = 1;
    c.DiametroColumna = 0.5;
    c.AlturaEmpaque = 3;
  });
  frmDocument* v = Abrir(ruta);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(Caja(v, "TxtDis", 1), "0.5");
  EXPECT_EQ(Caja(v, "TxtDis", 2), "3");
  EXPECT_EQ(Caja(v, "TxtDis", 0), "");
  EXPECT_EQ(v->Vista()->Diseno()->ModoCalculo(), 2);
  EXPECT_FALSE(Control<QLineEdit>(v, "TxtDis_0")->isEnabled());
}

// A save writes what the window holds now: a pressure edited after a run comes back, and a
// case never run saves what is typed.
TEST_F(CasoGuardadoTest, GuardarLeeLaVentana) {
  frmDocument* v = Nuevo();
  ASSERT_NE(v, nullptr);
  auto escribir = [&](const char* nombre, const char* texto) {
    Control<QLineEdit>(v, QString::fromLatin1(nombre))->setText(QString::fromLatin1(texto));
  };
  escribir("txtDatoCorr_8", "1.5");
  escribir("TxtDis_2", "4");
  const QString ruta = carpeta.filePath(QStringLiteral("leido.vmb"));
  {
    DialogosGuion guion;
    guion.Archivo(ruta);
    marco->Accion(QStringLiteral("mnuFileSave"))->trigger();
  }
  LecturaProyecto l = LeerProyecto(ruta.toStdString());
  ASSERT_EQ(l.estado, EstadoLectura::kCorrecto);
  EXPECT_DOUBLE_EQ(l.registro.PresionCorriente[0], 1.5);
  EXPECT_DOUBLE_EQ(l.registro.AlturaEmpaque, 4);

  // A run, then an edit: the edit is saved, the run's model stays as it was.
  {
    DialogosGuion guion;
    guion.Caja("No se han especificado los suficientes datos");
    v->Vista()->ElegirNodo(kNodoResultados);
  }
  escribir("txtDatoCorr_8", "2.5");
  marco->Accion(QStringLiteral("mnuFileSave"))->trigger();
  l = LeerProyecto(ruta.toStdString());
  EXPECT_DOUBLE_EQ(l.registro.PresionCorriente[0], 2.5);
  EXPECT_DOUBLE_EQ(contexto.caso.PresionCorriente[0], 1.5);
}

// A case file whose gas flow lies beyond what its box holds (the largest double, 1.8e308 kg/s,
// past the 32-bit range of the stream boxes, and past a double again once its 15 digits are
// read back), opened, run, saved and opened again with the keys. The opening says so
// once, naming the field and the value; the box shows the value and lets the focus through; a
// run reads the file's flow as the core reads such a flow (its velocity does not fit a double:
// "revise los datos", not "Falta el flujo"); each save writes it back bit for bit. Closing asks:
// Cancel keeps the window and the value, No closes it, and the next opening says so again. Once
// the user types in the box, the typed value is what is run and saved.
TEST_F(CasoGuardadoTest, ValorQueSuCajaNoPuedeTener) {
  constexpr double kMayor = std::numeric_limits<double>::max();
  const QString ruta = Archivo("grande.vmb", [](ModeloCaso& c, TablasUnidades&) {
    c.BaseFlujo[kGasFondo] = kFlujoMasico;
    c.FlujoMasicoCorriente[kGasFondo] = kMayor;
    c.DensidadCorriente[kGasFondo] = 1.2;
    c.PesoMolecCorriente[kGasFondo] = 29;
    c.DiametroColumna = 0.5;
    c.AlturaEmpaque = 3;
  });
  // In the form of the locale the test runs under: "1,79769313486232E+308" or with a point.
  const QString grande =
      QString::fromStdString(FormatoGeneral(kMayor, Precision::Doble, SeparadorDecimal()));
  const QString aviso = QStringLiteral("El archivo guarda valores que su campo no puede mostrar");
  const QString linea =
      QStringLiteral("\nFlujo de la corriente Fondo 1: ") + grande + QStringLiteral(" kg/s");
  marco->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(marco.get()));
  const auto teclas = [&](const char* accion) {
    QWidget* foco = QApplication::focusWidget();
    QTest::keySequence(foco ? foco : marco.get(),
                       marco->Accion(QString::fromLatin1(accion))->shortcut());
    QApplication::processEvents();
  };
  const auto abrir = [&](bool avisa) -> frmDocument* {
    DialogosGuion guion;
    guion.Archivo(ruta);
    if (avisa) guion.Caja(aviso + QStringLiteral(" (fuera de su rango"));
    teclas("mnuFileOpen");
    if (avisa && !guion.mostradas.empty()) {
      EXPECT_TRUE(guion.mostradas.back().texto.endsWith(linea))
          << guion.mostradas.back().texto.toStdString();
      EXPECT_EQ(guion.mostradas.back().texto.count(QLatin1Char('\n')), 1);
      EXPECT_EQ(guion.mostradas.back().icono, QMessageBox::Warning);
    }
    // The description the case brings, closed by its close box.
    if (frmDescrip* d = marco->Descripcion(); d != nullptr && d->isVisible()) d->close();
    EXPECT_TRUE(QTest::qWaitForWindowActive(marco.get()));
    return marco->VentanaCaso();
  };
  const auto guardado = [&] {
    {
      DialogosGuion guion;  // a file opened is saved under a name the user gives once
      if (!contexto.proyecto.ProyectoConNombre) guion.Archivo(ruta);
      teclas("mnuFileSave");
    }
    const LecturaProyecto l = LeerProyecto(ruta.toStdString());
    EXPECT_EQ(l.estado, EstadoLectura::kCorrecto);
    return l.registro.FlujoMasicoCorriente[kGasFondo];
  };
  // "Resultados", the tree's last node, from the tree (F6).
  const auto correr = [&](frmDocument* v) {
    v->Vista()->Arbol()->setFocus();
    QTest::keyClick(v->Vista()->Arbol(), Qt::Key_F6);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QApplication::processEvents();
    EXPECT_EQ(v->Vista()->PaginaMostrada(), kPagResultados);
    return marco->PanelResultados()->text().trimmed().toStdString();
  };

  frmDocument* v = abrir(true);
  ASSERT_NE(v, nullptr);
  auto* flujo = Control<QLineEdit>(v, "txtDatoCorr_0");
  EXPECT_EQ(flujo->text(), grande);
  EXPECT_EQ(Control<QComboBox>(v, "cmbCorr_0")->currentText(), "kg/s");
  // Through the box and out again, as the user tabs: nothing to say.
  v->Vista()->ElegirCorriente(kGasFondo);
  QTest::mouseClick(flujo, Qt::LeftButton);
  ASSERT_TRUE(flujo->hasFocus());
  QTest::keyClick(flujo, Qt::Key_Tab);
  EXPECT_FALSE(flujo->hasFocus());
  EXPECT_EQ(flujo->text(), grande);

  EXPECT_EQ(correr(v), "Sin resultados: revise los datos");
  const std::vector<std::string> mensajes = contexto.mensajes.Mensajes();
  EXPECT_NE(std::find(mensajes.begin(), mensajes.end(),
                      "Valor demasiado grande de la velocidad en la corriente Fondo 1"),
            mensajes.end());
  for (const std::string& m : mensajes) EXPECT_EQ(m.find("Falta"), std::string::npos) << m;
  EXPECT_EQ(contexto.caso.FlujoMasicoCorriente[kGasFondo], kMayor);
  EXPECT_EQ(guardado(), kMayor);

  {
    DialogosGuion guion;
    guion.Caja(kGuardarCambios, QMessageBox::Cancel);
    EXPECT_FALSE(v->close());
  }
  ASSERT_EQ(marco->VentanaCaso(), v);
  EXPECT_EQ(guardado(), kMayor);
  {
    DialogosGuion guion;
    guion.Caja(kGuardarCambios, QMessageBox::No);
    EXPECT_TRUE(v->close());
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  v = abrir(true);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(guardado(), kMayor);

  // Typed over: the user's value from then on.
  flujo = Control<QLineEdit>(v, "txtDatoCorr_0");
  v->Vista()->ElegirCorriente(kGasFondo);
  QTest::mouseClick(flujo, Qt::LeftButton);
  QTest::keyClick(flujo, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(flujo, QStringLiteral("2"));
  QTest::keyClick(flujo, Qt::Key_Tab);
  EXPECT_EQ(flujo->text(), "2");
  // The run now goes past the flows, to what this case lacks.
  correr(v);
  for (const std::string& m : contexto.mensajes.Mensajes())
    EXPECT_EQ(m.find("demasiado grande"), std::string::npos) << m;
  EXPECT_EQ(contexto.caso.FlujoMasicoCorriente[kGasFondo], 2);
  EXPECT_EQ(guardado(), 2);
  {
    DialogosGuion guion;
    guion.Caja(kGuardarCambios, QMessageBox::No);
    EXPECT_TRUE(v->close());
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  v = abrir(false);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(Caja(v, "txtDatoCorr", 0), "2");
}

// Every box a case file fills keeps a value it cannot hold: beyond its range, non-zero but
// shown as 0 (a density of 1e-50), below the smallest 32-bit number, or not finite in the unit
// shown (1e308 kg/s is past the largest double in lb/s: the box shows it in kg/s). The one
// message names each field with its value, and nothing else; a save writes each value back as
// the file held it, also after the configured units change; a value the box holds saves as
// before.
TEST_F(CasoGuardadoTest, CadaCajaConservaElValorQueNoPuedeTener) {
  struct Caso {
    const char* caja;  // the box
    const char* campo;
    double valor;
    const char* mostrado;  // the number shown, point as separator; nullptr: the file's, in kg/s
    double RegistroProyecto::*diseno;  // a design field; else a stream field
    PorCorriente RegistroProyecto::*corriente;
    int s;
  };
  const Caso casos[] = {
      {"txtDatoCorr_8", "Presión de la corriente Fondo 1", 1e39, "1E+39", nullptr,
       &RegistroProyecto::PresionCorriente, kGasFondo},
      {"txtDatoCorr_4", "Temperatura de la corriente Fondo 1", 1e-50, "1E-50", nullptr,
       &RegistroProyecto::TemperaturaCorriente, kGasFondo},
      {"txtDatoCorr_12", "Densidad de la corriente Fondo 1", 1e-50, "1E-50", nullptr,
       &RegistroProyecto::DensidadCorriente, kGasFondo},
      {"txtDatoCorr_16", "Viscosidad de la corriente Fondo 1", 3e-39, "3E-39", nullptr,
       &RegistroProyecto::ViscosidadCorriente, kGasFondo},
      {"txtDatoCorr_20", "Tensión Superficial de la corriente Fondo 1", 5e38, "5E+38", nullptr,
       &RegistroProyecto::TensionCorriente, kGasFondo},
      {"txtDatoCorr_24", "Peso molecular de la corriente Fondo 1", 1e300, "1E+300", nullptr,
       &RegistroProyecto::PesoMolecCorriente, kGasFondo},
      {"txtDatoCorr_0", "Flujo de la corriente Fondo 1", 1e-300, "1E-300", nullptr,
       &RegistroProyecto::FlujoMolarCorriente, kGasFondo},
      {"txtDatoCorr_2", "Flujo de la corriente Cima 1", 1e308, nullptr, nullptr,
       &RegistroProyecto::FlujoMasicoCorriente, kGasCima},
      {"TxtDis_1", "Diámetro", 1e-45, "1E-45", &RegistroProyecto::DiametroColumna, nullptr, 0},
      {"TxtDis_2", "Altura", 4e38, "4E+38", &RegistroProyecto::AlturaEmpaque, nullptr, 0},
  };
  const QString ruta = Archivo("rangos.vmb", [&](ModeloCaso& c, TablasUnidades& u) {
    u.UnidadActual[kCatFlujoMasico] = static_cast<int16_t>(Unidad(u, kCatFlujoMasico, "lb/s"));
    c.BaseFlujo[kGasCima] = kFlujoMasico;
    c.PresionCorriente[kLiquidoFondo] = 1.5;  // one the box holds
    c.PresionCorriente[kGasFondo] = 1e39;
    c.TemperaturaCorriente[kGasFondo] = 1e-50;
    c.DensidadCorriente[kGasFondo] = 1e-50;
    c.ViscosidadCorriente[kGasFondo] = 3e-39;
    c.TensionCorriente[kGasFondo] = 5e38;
    c.PesoMolecCorriente[kGasFondo] = 1e300;
    c.FlujoMolarCorriente[kGasFondo] = 1e-300;
    c.FlujoMasicoCorriente[kGasCima] = 1e308;
    c.DiametroColumna = 1e-45;
    c.AlturaEmpaque = 4e38;
  });
  const auto numero = [](const char* texto) {
    return QString::fromLatin1(texto).replace(QLatin1Char('.'), QLatin1Char(SeparadorDecimal()));
  };
  const QString grande = numero("1E+308") + QStringLiteral(" kg/s");
  QString aviso;
  frmDocument* v = AbrirConAviso(
      ruta, QStringLiteral("El archivo guarda valores que su campo no puede mostrar"), &aviso);
  ASSERT_NE(v, nullptr);
  {
    QStringList lineas = aviso.split(QLatin1Char('\n'));
    lineas.removeFirst();
    QStringList esperadas;
    for (const Caso& c : casos) {
      auto* caja = Control<QLineEdit>(v, QString::fromLatin1(c.caja));
      const QString texto = c.mostrado ? numero(c.mostrado) : grande;
      EXPECT_EQ(caja->text(), texto) << c.caja;
      // The unit beside the box, where it has one and the number is in it.
      QString unidad;
      if (auto* lista = v->findChild<QComboBox*>(
              QString::fromLatin1(c.caja)
                  .replace(QStringLiteral("txtDatoCorr"), QStringLiteral("cmbCorr"))
                  .replace(QStringLiteral("TxtDis"), QStringLiteral("CmbDis"))))
        unidad = lista->currentText();
      esperadas << QString::fromUtf8(c.campo) + QStringLiteral(": ") + texto +
                       (c.mostrado && !unidad.isEmpty() ? QLatin1Char(' ') + unidad : QString());
    }
    lineas.sort();
    esperadas.sort();
    EXPECT_EQ(lineas, esperadas);
  }
  EXPECT_EQ(Caja(v, "txtDatoCorr", 9), numero("1.5"));
  EXPECT_EQ(v->Vista()->Diseno()->ModoCalculo(), kModoEvaluacion);

  const QString copia = carpeta.filePath(QStringLiteral("rangos-guardado.vmb"));
  const auto guardar = [&] {
    DialogosGuion guion;
    guion.Archivo(copia);
    marco->Accion(QStringLiteral("mnuFileSave"))->trigger();
    contexto.proyecto.ProyectoConNombre = false;  // asked again next time
    LecturaProyecto l = LeerProyecto(copia.toStdString());
    EXPECT_EQ(l.estado, EstadoLectura::kCorrecto);
    return l.registro;
  };
  const auto comprobar = [&](const RegistroProyecto& r) {
    for (const Caso& c : casos)
      EXPECT_EQ(c.diseno ? r.*c.diseno : (r.*c.corriente)[c.s], c.valor) << c.caja;
    EXPECT_EQ(r.PresionCorriente[kLiquidoFondo], 1.5);
  };
  comprobar(guardar());
  // Back to kg/s: the flow of Cima 1 now shows in the box's unit, and is still the file's.
  TablasUnidades& u = contexto.unidades;
  u.UnidadActual[kCatFlujoMasico] = static_cast<int16_t>(Unidad(u, kCatFlujoMasico, "kg/s"));
  marco->Accion(QStringLiteral("mnuViewRefresh"))->trigger();
  EXPECT_EQ(Caja(v, "txtDatoCorr", 2), numero("1E+308"));
  EXPECT_EQ(Control<QComboBox>(v, "cmbCorr_2")->currentText(), "kg/s");
  comprobar(guardar());
}

// The chosen criterion's value kept as the case holds it, judged as the box shows it, a
// percentage: an approach to flooding of 1e-50 is 1e-48 %, below what the box holds, and 1e37 is
// 1e39 %, above it; each is named with its criterion, decides the mode, saves as the fraction the
// file held, and comes back when its criterion is chosen again. 5e-40 is 5e-38 %, which the box
// holds: it opens without a word.
TEST_F(CasoGuardadoTest, CriterioQueSuCajaNoPuedeTener) {
  struct Fila {
    double fraccion;
    const char* texto;  // the box's
    bool avisa;
  };
  for (const Fila& f :
       {Fila{1e-50, "1E-48", true}, Fila{1e37, "1E+39", true}, Fila{5e-40, "5E-38", false}}) {
    SCOPED_TRACE(f.texto);
    const QString ruta = Archivo("criterio-minimo.vmb", [&](ModeloCaso& c, TablasUnidades&) {
      c.CriterioDiseno = kCriterioInundacion;
      c.AproximacionInundacion = f.fraccion;
    });
    const QString texto = QString::fromLatin1(f.texto);
    frmDocument* v = AbrirConAviso(
        ruta, f.avisa ? QStringLiteral("\nCriterio de diseño \"Aproximación a la Inundación\": ") +
                            texto + QStringLiteral(" %")
                      : QString());
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Caja(v, "TxtDis", 0), texto);
    EXPECT_EQ(v->Vista()->Diseno()->ModoCalculo(), kModoDiseno);
    if (f.avisa) {
      Control<QRadioButton>(v, "optDiseno_2")->click();
      EXPECT_EQ(Caja(v, "TxtDis", 0), "");
      Control<QRadioButton>(v, "optDiseno_1")->click();
      EXPECT_EQ(Caja(v, "TxtDis", 0), texto);
      {
        DialogosGuion guion;
        guion.Archivo(ruta);
        marco->Accion(QStringLiteral("mnuFileSave"))->trigger();
      }
      const LecturaProyecto l = LeerProyecto(ruta.toStdString());
      ASSERT_EQ(l.estado, EstadoLectura::kCorrecto);
      EXPECT_EQ(l.registro.CriterioDiseno, kCriterioInundacion);
      EXPECT_EQ(l.registro.AproximacionInundacion, f.fraccion);
    }
    Cerrar(v);
  }
}

// A flow kept on its basis is let go when the basis changes: the box's number stays and is read
// on the new basis, in its unit. 1e-300 kmol/s, below what the box holds, read as a mass flow in
// lb/s is 1e-300 × 0.4536 kg/s (the unit table's pound), and so it saves; the molar flow the
// file held is gone.
TEST_F(CasoGuardadoTest, OtraBaseDeFlujoSueltaElFlujoRetenido) {
  const QString ruta = Archivo("flujo-base.vmb", [](ModeloCaso& c, TablasUnidades& u) {
    u.UnidadActual[kCatFlujoMasico] = static_cast<int16_t>(Unidad(u, kCatFlujoMasico, "lb/s"));
    c.FlujoMolarCorriente[kGasFondo] = 1e-300;
  });
  frmDocument* v = AbrirConAviso(ruta, QStringLiteral("\nFlujo de la corriente Fondo 1: 1E-300"));
  ASSERT_NE(v, nullptr);
  Control<QComboBox>(v, "cmbFB_0")->setCurrentIndex(kFlujoMasico);
  EXPECT_EQ(Caja(v, "txtDatoCorr", 0), "1E-300");
  EXPECT_EQ(Control<QComboBox>(v, "cmbCorr_0")->currentText(), "lb/s");
  GuardarEn(ruta);
  const LecturaProyecto l = LeerProyecto(ruta.toStdString());
  ASSERT_EQ(l.estado, EstadoLectura::kCorrecto);
  EXPECT_EQ(l.registro.BaseFlujo[kGasFondo], kFlujoMasico);
  // One product of doubles: a rounding or two.
  EXPECT_NEAR(l.registro.FlujoMasicoCorriente[kGasFondo] / 4.536e-301, 1, 1e-15);
  EXPECT_EQ(l.registro.FlujoMolarCorriente[kGasFondo], 0);
}

// A file's values saved back bit for bit through open, run and save, and again once the saved
// file is opened: a negative packed height, which the run refuses and the save keeps; negative
// heights its box only shows, named when the case opens; 4e38 m with lengths shown in feet,
// past the box there, never converted again as if typed; −0 in every box a file fills, which
// opens without a word.
TEST_F(CasoGuardadoTest, ElArchivoSeGuardaBitABit) {
  constexpr double kMayor = std::numeric_limits<double>::max();
  constexpr const char* kSinDatosDiseno = "No se han especificado los suficientes datos";
  const std::string kAlturaNegativa = "Valor negativo de la altura del empaque";
  const auto numero = [](const char* texto) {
    return QString::fromLatin1(texto).replace(QLatin1Char('.'), QLatin1Char(SeparadorDecimal()));
  };
  const auto altura = [](double H) {
    return [H](ModeloCaso& c, TablasUnidades& u) {
      CasoReferencia(c, u);
      c.AlturaEmpaque = H;
    };
  };
  struct Fila {
    const char* nombre;
    std::function<void(ModeloCaso&, TablasUnidades&)> preparar;
    QString aviso;        // the opening message's line for the height; empty: no message
    const char* caja;     // the run's box, if any
    std::string listado;  // a line the run lists, if any
  };
  const Fila filas[] = {
      {"altura-2.vmb", altura(-2), {}, nullptr, kAlturaNegativa},
      {"altura-minima.vmb", altura(-1e-320), QStringLiteral("\nAltura: ") + Quince(-1e-320) + " m",
       nullptr, kAlturaNegativa},
      {"altura-mayor.vmb", altura(-kMayor), QStringLiteral("\nAltura: ") + Quince(-kMayor) + " m",
       nullptr, kAlturaNegativa},
      {"altura-pies.vmb",
       [](ModeloCaso& c, TablasUnidades& u) {
         u.UnidadActual[kCatLongitud] = static_cast<int16_t>(Unidad(u, kCatLongitud, "feet"));
         c.AlturaEmpaque = 4e38;
       },
       QStringLiteral("\nAltura: ") + numero("1.31233595800525E+39") + " feet",
       kSinDatosDiseno,
       {}},
      {"cero-negativo.vmb",
       [](ModeloCaso& c, TablasUnidades&) {
         for (PorCorriente* campo :
              {&c.PresionCorriente, &c.TemperaturaCorriente, &c.DensidadCorriente,
               &c.ViscosidadCorriente, &c.TensionCorriente, &c.PesoMolecCorriente,
               &c.FlujoMolarCorriente})
           campo->fill(-0.0);
         // The flows on the other bases are derived: the mass flow as −0 × −0.
         c.DiametroColumna = c.AlturaEmpaque = c.CaidaPresionMax = -0.0;
       },
       {},
       kSinDatosDiseno,
       {}},
  };
  for (const Fila& f : filas) {
    SCOPED_TRACE(f.nombre);
    const QString ruta = Archivo(f.nombre, f.preparar);
    const prueba::Bytes original = prueba::LeerBytes(ruta.toStdString());
    frmDocument* v = AbrirConAviso(ruta, f.aviso);
    ASSERT_NE(v, nullptr);
    {
      DialogosGuion guion;
      if (f.caja) guion.Caja(f.caja);
      Correr(v);
    }
    if (!f.listado.empty()) {
      EXPECT_TRUE(Listado(f.listado));
    }
    const QString copia = carpeta.filePath(QStringLiteral("copia-") + f.nombre);
    GuardarEn(copia);
    EXPECT_EQ(PrimeraDiferencia(prueba::LeerBytes(copia.toStdString()), original), -1);
    Cerrar(v);
    v = AbrirConAviso(copia, f.aviso);
    ASSERT_NE(v, nullptr);
    const QString otra = carpeta.filePath(QStringLiteral("otra-") + f.nombre);
    GuardarEn(otra);
    EXPECT_EQ(PrimeraDiferencia(prueba::LeerBytes(otra.toStdString()), original), -1);
    Cerrar(v);
  }
}

// Mole fractions the grids' cells cannot show in their 7 digits, in the reference case: the
// largest double and its negative, 1e39 (past a 32-bit float), 1e-320 and 5e-324 (below it), and
// the largest double on a percent basis (past a double there). One message names each with its
// component, stream and value; each cell shows it in 15 digits (the last as the mole fraction it
// is) and keeps it; a −0 keeps its sign without a word. The run refuses the negative fraction; a
// save writes the file back byte for byte, also once it is opened again and its cells opened and
// left with nothing typed and its grids left. Typed over, a cell saves what is typed, and the
// others what the file held; on another basis, a grid's numbers are read in that basis.
TEST_F(CasoGuardadoTest, CeldasConservanLaFraccionQueNoPuedenMostrar) {
  constexpr double kMayor = std::numeric_limits<double>::max();
  const auto preparar = [&](double primera) {
    return [=](ModeloCaso& c, TablasUnidades& u) {
      CasoReferencia(c, u);
      c.Composicion[kGasFondo] = {primera, 1e-320};
      c.Composicion[kLiquidoFondo] = {-kMayor, 5e-324};
      c.Composicion[kGasCima] = {1e39, -0.0};
      c.BaseComposicion[kLiquidoCima] = kPorcentajeMolar;
      c.Composicion[kLiquidoCima] = {kMayor, 0.5};
    };
  };
  const QString ruta = Archivo("fracciones.vmb", preparar(kMayor));
  const prueba::Bytes original = prueba::LeerBytes(ruta.toStdString());
  const QString molar = QStringLiteral(" (Fracción Molar)");
  const QString mayorMolar = Quince(kMayor) + QStringLiteral(" (fracción molar)");
  const auto campo = [](int componente, int s) {
    return QStringLiteral("Composición de Componente %1 en la corriente %2: ")
        .arg(componente)
        .arg(QString::fromUtf8(kNombreCorriente[s]));
  };
  QStringList esperadas = {campo(1, kGasFondo) + Quince(kMayor) + molar,
                           campo(2, kGasFondo) + Quince(1e-320) + molar,
                           campo(1, kLiquidoFondo) + Quince(-kMayor) + molar,
                           campo(2, kLiquidoFondo) + Quince(5e-324) + molar,
                           campo(1, kGasCima) + QStringLiteral("1E+39") + molar,
                           campo(1, kLiquidoCima) + mayorMolar};
  esperadas.sort();
  const auto abrir = [&](const QString& r) {
    QString aviso;
    frmDocument* v = AbrirConAviso(
        r, QStringLiteral("El archivo guarda valores que su campo no puede mostrar"), &aviso);
    QStringList lineas = aviso.split(QLatin1Char('\n'));
    if (!lineas.isEmpty()) lineas.removeFirst();
    lineas.sort();
    EXPECT_EQ(lineas, esperadas);
    return v;
  };

  frmDocument* v = abrir(ruta);
  ASSERT_NE(v, nullptr);
  const QString celdas[kNumCorrientes][2] = {{Quince(kMayor), Quince(1e-320)},
                                             {Quince(-kMayor), Quince(5e-324)},
                                             {QStringLiteral("1E+39"), QString()},
                                             {mayorMolar, QStringLiteral("50")}};
  for (int s = 0; s < kNumCorrientes; ++s)
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Celda(Grilla(v, s), i), celdas[s][i]) << s << i;
  EXPECT_EQ(Correr(v), "Sin resultados: revise los datos");
  EXPECT_TRUE(Listado("Valor negativo de una fracción molar en la corriente Fondo 2"));
  const QString copia = carpeta.filePath(QStringLiteral("fracciones-copia.vmb"));
  GuardarEn(copia);
  EXPECT_EQ(PrimeraDiferencia(prueba::LeerBytes(copia.toStdString()), original), -1);
  Cerrar(v);

  v = abrir(copia);
  ASSERT_NE(v, nullptr);
  marco->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(marco.get()));
  QApplication::processEvents();
  const auto editor = [](QTableWidget* g) -> QLineEdit* {
    for (QLineEdit* e : g->findChildren<QLineEdit*>(QStringLiteral("txtEdit")))
      if (e->isVisible()) return e;
    return nullptr;
  };
  // Each kept cell's editor opened and closed with nothing typed, then the grid left: the
  // composition does not add up, and is kept as it stands.
  for (int s = 0; s < kNumCorrientes; ++s) {
    QTableWidget* g = Grilla(v, s);
    v->Vista()->ElegirCorriente(s);
    g->setFocus();
    g->setCurrentCell(0, 1);
    QTest::keyClick(g, Qt::Key_F2);
    QApplication::processEvents();
    ASSERT_NE(editor(g), nullptr) << s;
    EXPECT_EQ(editor(g)->text(), celdas[s][0]);
    QTest::keyClick(editor(g), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(editor(g), nullptr) << s;
    DialogosGuion guion;
    guion.Caja(kNoNormalizada, QMessageBox::No);
    Control<QLineEdit>(v, QStringLiteral("txtDatoCorr_%1").arg(s))->setFocus();
  }
  for (int s = 0; s < kNumCorrientes; ++s)
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Celda(Grilla(v, s), i), celdas[s][i]) << s << i;
  const QString otra = carpeta.filePath(QStringLiteral("fracciones-otra.vmb"));
  GuardarEn(otra);
  EXPECT_EQ(PrimeraDiferencia(prueba::LeerBytes(otra.toStdString()), original), -1);

  // Typed over: 0.25 from then on; the save checks the grid left unchecked.
  QTableWidget* g = Grilla(v, kGasFondo);
  v->Vista()->ElegirCorriente(kGasFondo);
  g->setFocus();
  g->setCurrentCell(0, 1);
  const QString tecleado = QStringLiteral("0") + QLatin1Char(SeparadorDecimal()) + "25";
  QTest::keyClick(g->viewport(), tecleado[0].toLatin1());
  QApplication::processEvents();
  ASSERT_NE(editor(g), nullptr);
  QTest::keyClicks(editor(g), tecleado.mid(1));
  QTest::keyClick(editor(g), Qt::Key_Return);
  EXPECT_EQ(Celda(g, 0), tecleado);
  {
    DialogosGuion guion;
    guion.Caja(kNoNormalizada, QMessageBox::No).Archivo(otra);
    marco->Accion(QStringLiteral("mnuFileSave"))->trigger();
  }
  const QString esperado = Archivo("fracciones-esperado.vmb", preparar(0.25));
  EXPECT_EQ(PrimeraDiferencia(prueba::LeerBytes(otra.toStdString()),
                              prueba::LeerBytes(esperado.toStdString())),
            -1);

  // Another basis lets the kept fractions go: the cell's 1E+39 is read as a percentage.
  Control<QComboBox>(v, "cmbBase_2")->setCurrentIndex(kPorcentajeMolar);
  {
    DialogosGuion guion;  // to the same file
    guion.Caja(kNoNormalizada, QMessageBox::No);
    marco->Accion(QStringLiteral("mnuFileSave"))->trigger();
  }
  const LecturaProyecto l = LeerProyecto(otra.toStdString());
  ASSERT_EQ(l.estado, EstadoLectura::kCorrecto);
  EXPECT_EQ(l.registro.BaseComposicion[kGasCima], kPorcentajeMolar);
  EXPECT_DOUBLE_EQ(l.registro.Composicion[kGasCima][0], 1e37);
  EXPECT_EQ(l.registro.Composicion[kGasCima][1], 0);

  // Closed from the grid, which is left on the way.
  DialogosGuion guion;
  guion.Caja(kGuardarCambios, QMessageBox::No).Caja(kNoNormalizada, QMessageBox::No);
  v->CerrarPor(MotivoCierre::kPrograma);
}

// The close prompt: Cancel keeps everything; No closes the other windows but the main one;
// File > Close closes only the case; a failed save says "Error inesperado al guardar" and
// keeps the window.
TEST_F(CasoGuardadoTest, CerrarLaVentanaDeCaso) {
  frmDocument* v = Nuevo();
  ASSERT_NE(v, nullptr);
  frmBrowser* navegador = AbrirNavegador(QString(), carpeta.path());
  {
    DialogosGuion guion;
    guion.Caja(kGuardarCambios, QMessageBox::Cancel);
    EXPECT_FALSE(v->close());
  }
  EXPECT_TRUE(navegador->isVisible());
  {
    DialogosGuion guion;
    guion.Caja(kGuardarCambios, QMessageBox::Yes)
        .Archivo(carpeta.filePath(QStringLiteral("no/existe/caso.vmb")))
        .Caja("Error inesperado al guardar");
    EXPECT_FALSE(v->close());
  }
  EXPECT_EQ(marco->VentanaCaso(), v);
  {
    DialogosGuion guion;
    guion.Caja(kGuardarCambios, QMessageBox::No);
    EXPECT_TRUE(v->close());
  }
  EXPECT_FALSE(navegador->isVisible());
  EXPECT_TRUE(marco->isVisible());
  delete navegador;

  v = Nuevo();
  ASSERT_NE(v, nullptr);
  navegador = AbrirNavegador(QString(), carpeta.path());
  {
    DialogosGuion guion;
    guion.Caja(kGuardarCambios, QMessageBox::No);
    marco->Accion(QStringLiteral("mnuFileClose"))->trigger();
  }
  EXPECT_TRUE(navegador->isVisible());
  delete navegador;
}

}  // namespace
}  // namespace velumbra
