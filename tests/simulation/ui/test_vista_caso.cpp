#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QLocale>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>

#include "local_c.h"
#include "model/texto_numero.h"
#include "reports/paginas_reporte.h"
#include "reports/ui/impresion_reporte.h"
#include "reports/ui/panel_reporte.h"
#include "reports/ui/salida_programa.h"
#include "simulation/caso_referencia.h"
#include "simulation/catalogo_correlaciones.h"
#include "simulation/lectura_caso.h"
#include "simulation/textos_simulacion.h"
#include "simulation/ui/arbol_caso.h"
#include "simulation/ui/esquema_corrientes.h"
#include "simulation/ui/grafico_inundacion.h"
#include "simulation/ui/pagina_correlaciones.h"
#include "simulation/ui/pagina_diseno.h"
#include "simulation/ui/pagina_resultados.h"
#include "simulation/ui/vista_caso.h"
#include "widgets/ayuda.h"
#include "widgets/caja_numero.h"
#include "widgets/dialogos_guion.h"
#include "widgets/notificador_qt.h"
#include "widgets/orden_tab.h"
#include "widgets/solo_teclas.h"

namespace velumbra {
namespace {

const prueba::CasoReferencia& Referencia() { return prueba::ReferenciaEntregada(); }

// A new case window over the reference case's packing, in internal units, its boxes as the
// user sees them; the driver's boxes go through the scripted dialogs.
struct VistaCasoTest : ::testing::Test {
  NotificadorQt notificador;
  ContextoAplicacion contexto{notificador};
  std::unique_ptr<VistaCaso> vista;
  QString estado;

  void SetUp() override {
    prueba::PrepararContexto(contexto, Referencia(), false);
    InicializarCorrelaciones(contexto.catalogo);
    for (auto& c : contexto.caso.Composicion) c.assign(2, 0.0);
    vista = std::make_unique<VistaCaso>(contexto);
    vista->CargarCasoNuevo();
    QObject::connect(vista.get(), &VistaCaso::EstadoResultados,
                     [this](const QString& t) { estado = t; });
    vista->resize(1000, 650);
    vista->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(vista.get()));
  }
  void TearDown() override { RestablecerAyuda(); }

  template <typename T>
  T* Control(const QString& nombre) {
    T* c = vista->findChild<T*>(nombre);
    EXPECT_NE(c, nullptr) << nombre.toStdString();
    return c;
  }
  QLineEdit* Caja(const char* familia, int k) {
    return Control<QLineEdit>(QStringLiteral("%1_%2").arg(familia).arg(k));
  }
  QComboBox* Lista(const char* familia, int k) {
    return Control<QComboBox>(QStringLiteral("%1_%2").arg(familia).arg(k));
  }
  // Types the text and leaves the box with Enter.
  void Escribir(QLineEdit* caja, const QString& texto) {
    caja->clear();
    QTest::keyClicks(caja, texto);
    QTest::keyClick(caja, Qt::Key_Return);
  }
  void ClicNodo(int n) {
    ArbolCaso* arbol = vista->Arbol();
    QTreeWidgetItem* nodo = arbol->Nodo(n);
    ASSERT_NE(nodo, nullptr) << n;
    QTest::mouseClick(arbol->viewport(), Qt::LeftButton, {}, arbol->visualItemRect(nodo).center());
  }
  int NodoActual() { return ArbolCaso::Indice(vista->Arbol()->currentItem()); }

  // A number as a user of the default locale types it.
  static QString Numero(const std::string& texto) {
    return QString::fromStdString(texto).replace(QLatin1Char('.'), QLatin1Char(SeparadorDecimal()));
  }

  // The reference case typed into the controls: volumetric flows, 298.15 K, 1.01325 bar, air
  // and water properties, a 0.5 m column 3 m high, the reference correlations.
  void EscribirReferencia() {
    const EntradaCaso e = prueba::EntradaReferencia(false);
    for (int s = 0; s < kNumCorrientes; ++s) {
      ClicNodo(kNodoFondo1 + s);
      Lista("cmbFB", s)->setCurrentIndex(e.cmbFB[s]);
      for (int q = 0; q < kNumDatosCorriente; ++q)
        Escribir(Caja("txtDatoCorr", q * 4 + s), Numero(e.Dato(q, s)));
    }
    Escribir(Caja("TxtDis", 1), Numero("0.5"));
    Escribir(Caja("TxtDis", 2), Numero("3"));
    for (int k = 0; k < kNumListasCorrelacion; ++k)
      Lista("CmbCorrelacion", k)->setCurrentIndex(e.CmbCorrelacion[k]);
  }

  // A text of the drawn results page, on the row labelled `etiqueta`: column 1 is its unit
  // text (x 1600 or 2600), 2 on its values (x from 2300) left to right (page 1: stream k in
  // column 2 + k).
  QString Celda(const QString& etiqueta, int columna = 2) {
    const auto& elementos = vista->Resultados()->Panel()->Elementos();
    const std::string buscada = etiqueta.toStdString();
    for (const ElementoPagina& e : elementos) {
      if (e.tipo != ElementoPagina::Tipo::kTexto || e.texto != buscada) continue;
      std::vector<const ElementoPagina*> celdas;
      for (const ElementoPagina& o : elementos) {
        const bool enFila = o.tipo == ElementoPagina::Tipo::kTexto && o.y1 == e.y1;
        const bool unidad = o.x1 == 1600 || o.x1 == 2600;
        if (enFila && (columna == 1 ? unidad : o.x1 >= 2300 && !unidad)) celdas.push_back(&o);
      }
      std::sort(celdas.begin(), celdas.end(),
                [](const ElementoPagina* a, const ElementoPagina* b) { return a->x1 < b->x1; });
      const std::size_t i = columna == 1 ? 0 : static_cast<std::size_t>(columna - 2);
      if (i >= celdas.size()) break;
      return QString::fromStdString(celdas[i]->texto);
    }
    ADD_FAILURE() << "no cell " << columna << " in row " << buscada;
    return {};
  }
  bool Dibujado(const char* texto) {
    for (const ElementoPagina& e : vista->Resultados()->Panel()->Elementos())
      if (e.texto == texto) return true;
    return false;
  }
  QStringList Listados() {
    QStringList l;
    auto* lista = Control<QListWidget>("lblErrores");
    for (int i = 0; i < lista->count(); ++i) l << lista->item(i)->text();
    return l;
  }
  int NodosErrores() {
    int n = 0;
    for (QTreeWidgetItemIterator it(vista->Arbol()); *it; ++it)
      if ((*it)->text(0) == "Listado de Errores") ++n;
    return n;
  }
};

// A new case: only "Diseño" expanded and the design page in view; boxes empty, molar flow and mass
// fraction on every stream, each row's default correlation, the placeholder components.
TEST_F(VistaCasoTest, CasoNuevo) {
  EXPECT_TRUE(vista->Arbol()->Nodo(kNodoDiseno)->isExpanded());
  EXPECT_FALSE(vista->Arbol()->Nodo(kNodoCorrientes)->isExpanded());
  EXPECT_EQ(vista->Arbol()->NumeroNodos(), 8);
  EXPECT_EQ(vista->PaginaMostrada(), kPagDiseno);
  EXPECT_TRUE(Control<QWidget>("picBox_0")->isVisible());
  for (auto* caja : vista->findChildren<QLineEdit*>(QRegularExpression("^(txtDatoCorr|TxtDis)_")))
    EXPECT_TRUE(caja->text().isEmpty()) << caja->objectName().toStdString();
  EXPECT_EQ(vista->findChildren<QLineEdit*>(QRegularExpression("^txtDatoCorr_\\d+$")).size(), 28);
  for (int s = 0; s < kNumCorrientes; ++s) {
    EXPECT_EQ(Lista("cmbFB", s)->currentText(), "Flujo Molar");
    EXPECT_EQ(Lista("cmbBase", s)->currentText(), "Fracción Másica");
    EXPECT_EQ(Lista("cmbCorr", s)->currentText(), "kmol/s");
    EXPECT_EQ(Lista("cmbCorr", 24 + s)->count(), 0);
    EXPECT_FALSE(Control<QCheckBox>(QStringLiteral("chkEstimar_%1").arg(s))->isChecked());
    auto* grilla = Control<QTableWidget>(QStringLiteral("FGProp_%1").arg(s));
    EXPECT_EQ(grilla->item(0, 0)->text(), "Componente 1");
    EXPECT_EQ(grilla->item(1, 0)->text(), "Componente 2");
  }
  for (int k = 0; k < kNumListasCorrelacion; ++k)
    EXPECT_EQ(Lista("CmbCorrelacion", k)->currentIndex(),
              contexto.configuracion.CorrelacionDefecto[k + 1]);
  QComboBox* dis = Lista("CmbDis", 0);
  EXPECT_EQ(dis->itemText(0), "Bar/m");
  EXPECT_EQ(dis->itemText(2), "Pa/m");
  EXPECT_EQ(dis->currentIndex(), 0);
  EXPECT_EQ(Lista("CmbDis", 1)->currentText(), "m");
  EXPECT_TRUE(Control<QRadioButton>("optDiseno_0")->isChecked());
  // The default flooding entry, Sherwood et al, is drawn.
  EXPECT_EQ(vista->Correlaciones()->Grafico()->Serie()->count(), 38);
}

// Tree, sketch and stream tabs lead to the same stream panels.
TEST_F(VistaCasoTest, Navegacion) {
  // "Corrientes" opens folded: the user unfolds it first.
  vista->Arbol()->Nodo(kNodoCorrientes)->setExpanded(true);
  ClicNodo(6);  // "Fondo 2"
  EXPECT_EQ(vista->PaginaMostrada(), kPagCorrientes);
  auto* pestanas = Control<QTabWidget>("TabStrip1");
  EXPECT_EQ(pestanas->currentIndex(), 1);
  EXPECT_TRUE(Control<QWidget>("picBox_5")->isVisible());
  EXPECT_FALSE(Control<QWidget>("picBox_4")->isVisible());
  EXPECT_FALSE(Control<QWidget>("picBox_0")->isVisible());

  ClicNodo(kNodoCorrientes);
  EXPECT_EQ(vista->PaginaMostrada(), kPagEsquema);
  QTest::mouseClick(Control<QLabel>("LblCorr1_2"), Qt::LeftButton);  // "Cima 1"
  EXPECT_EQ(vista->PaginaMostrada(), kPagCorrientes);
  EXPECT_EQ(pestanas->currentIndex(), 2);
  EXPECT_EQ(NodoActual(), 7);
  // By keys: Tab reaches a stream's name, Return opens it.
  ClicNodo(kNodoCorrientes);
  auto* fondo2 = Control<QLabel>("LblCorr1_1");
  Control<QLabel>("LblCorr1_0")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_TRUE(fondo2->hasFocus());
  QTest::keyClick(fondo2, Qt::Key_Return);
  EXPECT_EQ(vista->PaginaMostrada(), kPagCorrientes);
  EXPECT_EQ(pestanas->currentIndex(), 1);
  EXPECT_EQ(NodoActual(), 6);

  QTabBar* barra = pestanas->tabBar();
  QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(3).center());
  EXPECT_EQ(pestanas->currentIndex(), 3);
  EXPECT_EQ(barra->tabText(3), "Cima 2");
  EXPECT_TRUE(Control<QWidget>("picBox_7")->isVisible());
  EXPECT_EQ(NodoActual(), 8);
  // An arrow key on the tabs picks the stream as a click does, the tree following.
  barra->setFocus();
  QTest::keyClick(barra, Qt::Key_Left);
  EXPECT_EQ(pestanas->currentIndex(), 2);
  EXPECT_EQ(NodoActual(), 7);

  ClicNodo(kNodoCorrelaciones);
  EXPECT_TRUE(Control<QWidget>("MSChFl")->isVisible());
  ClicNodo(kNodoDiseno);
  EXPECT_EQ(vista->PaginaMostrada(), kPagDiseno);
}

// Keys alone: the tree's arrows open a stream, Tab moves inside the composition grid and
// Ctrl+Tab / Ctrl+Shift+Tab leave it; F6 brings the keyboard back to the tree from any page.
TEST_F(VistaCasoTest, TeclasEntreArbolYGrilla) {
  vista->activateWindow();
  ArbolCaso* arbol = vista->Arbol();
  arbol->setFocus();
  arbol->setCurrentItem(arbol->Nodo(kNodoCorrientes));
  QTest::keyClick(arbol, Qt::Key_Right);  // unfolds "Corrientes"
  QTest::keyClick(arbol, Qt::Key_Down);   // "Fondo 1"
  ASSERT_EQ(vista->PaginaMostrada(), kPagCorrientes);
  auto* grilla = Control<QTableWidget>("FGProp_0");
  ASSERT_TRUE(grilla->isVisible());
  grilla->setFocus(Qt::TabFocusReason);
  // Reached by Tab, on the first composition cell, not on a substance's name.
  EXPECT_EQ(grilla->currentRow(), 0);
  EXPECT_EQ(grilla->currentColumn(), 1);
  QTest::keyClick(grilla, Qt::Key_Tab);
  EXPECT_TRUE(grilla->hasFocus());  // Tab edits inside
  QTest::keyClick(grilla, Qt::Key_Tab, Qt::ControlModifier);
  QWidget* despues = QApplication::focusWidget();
  ASSERT_NE(despues, nullptr);
  EXPECT_FALSE(despues == grilla || grilla->isAncestorOf(despues));
  EXPECT_EQ(Control<QTabWidget>("TabStrip1")->currentIndex(), 0);  // not the next stream
  grilla->setFocus(Qt::TabFocusReason);
  QTest::keyClick(grilla, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(grilla->hasFocus());
  EXPECT_NE(QApplication::focusWidget(), despues);
  // From a cell's open editor too, each way: the editor closes and the typed number is kept
  // (the grid's check on leaving asks to normalise it, and is told no).
  for (const auto& [tecla, mod, texto] :
       {std::tuple{Qt::Key_Tab, Qt::KeyboardModifiers(Qt::ControlModifier), "0.5"},
        std::tuple{Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "0.25"}}) {
    SCOPED_TRACE(texto);
    grilla->setFocus(Qt::TabFocusReason);
    grilla->setCurrentCell(0, 1);
    QTest::keyClick(grilla, texto[0]);  // a key typed opens the editor
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(grilla->isAncestorOf(editor));
    QTest::keyClicks(editor, QString::fromLatin1(texto + 1));
    DialogosGuion guion;
    guion.Caja("no se encuentra normalizada", QMessageBox::No);
    QTest::keyClick(editor, tecla, mod);
    QWidget* fuera = QApplication::focusWidget();
    ASSERT_NE(fuera, nullptr);
    EXPECT_FALSE(fuera == grilla || grilla->isAncestorOf(fuera));
    EXPECT_EQ(grilla->item(0, 1)->text(), QString::fromLatin1(texto));
    for (auto* abierto : grilla->findChildren<QLineEdit*>(QStringLiteral("txtEdit")))
      EXPECT_FALSE(abierto->isVisible());
  }
  EXPECT_EQ(Control<QTabWidget>("TabStrip1")->currentIndex(), 0);

  for (int nodo : {kNodoFondo1, kNodoDiseno, kNodoCorrelaciones}) {
    ClicNodo(nodo);
    QWidget* pagina =
        vista->findChild<QStackedWidget*>(QStringLiteral("paginasCaso"))->currentWidget();
    QWidget* control = nullptr;
    for (QWidget* w : pagina->findChildren<QWidget*>())
      if (control == nullptr && (w->focusPolicy() & Qt::TabFocus) && w->isVisible()) control = w;
    ASSERT_NE(control, nullptr) << nodo;
    control->setFocus(Qt::TabFocusReason);
    ASSERT_FALSE(arbol->hasFocus());
    QTest::keyClick(control, Qt::Key_F6);
    EXPECT_TRUE(arbol->hasFocus()) << nodo;
  }
}

// The toolbar's seven buttons by key, with their tool tips; only those whose windows exist
// are enabled.
TEST_F(VistaCasoTest, BarraDeHerramientas) {
  struct Boton {
    const char* clave;
    const char* ayuda;
    bool activo;
  };
  const Boton botones[] = {
      {"tarlo", "", true},
      {"Proyecto", "Permite cambiar la descripción del proyecto actual", true},
      {"Unidades", "Define el sistema de unidades", true},
      {"Empaques", "Selecciona o cambia el empaque", true},
      {"Sustancias", "Agrega o elimina componentes para la simulación", true},
      {"Simulacion", "Permite realizar la estimación de propiedades físicas", true},
      {"Reportes", "Genera un reporte de la simulación realizada", true},
  };
  auto* barra = Control<QToolBar>("Toolbar1");
  ASSERT_EQ(barra->actions().size(), 7);
  for (int i = 0; i < 7; ++i) {
    QAction* a = barra->actions()[i];
    EXPECT_EQ(a->objectName(), botones[i].clave);
    if (*botones[i].ayuda) {
      EXPECT_EQ(a->toolTip(), QString::fromUtf8(botones[i].ayuda));
    }
    EXPECT_EQ(a->isEnabled(), botones[i].activo) << botones[i].clave;
  }
}

// The sketch's arrowheads: gas in and out pointing right, liquid in and out pointing down.
TEST_F(VistaCasoTest, FlechasDelEsquema) {
  ClicNodo(kNodoCorrientes);
  const auto puntas = vista->Esquema()->PuntasFlecha();
  for (int i = 0; i < 4; ++i) {
    const QPointF punta = puntas[i][0];
    const QPointF base = (puntas[i][1] + puntas[i][2]) / 2;
    if (i < 2)
      EXPECT_GT(punta.x(), base.x()) << i;
    else
      EXPECT_GT(punta.y(), base.y()) << i;
  }
}

// The reference case typed in runs and shows its results; notices give the errors node
// once, with exactly those notices, each line of a notice on a line of its own; a clean run
// removes it.
TEST_F(VistaCasoTest, CorridaDelCasoDeReferencia) {
  EscribirReferencia();
  ClicNodo(kNodoResultados);
  EXPECT_EQ(vista->PaginaMostrada(), kPagResultados);
  EXPECT_EQ(estado, "Resultados disponibles ") << Listados().join("|").toStdString();
  EXPECT_EQ(NodosErrores(), 0);
  EXPECT_EQ(Control<QTabBar>("TabStrip2")->currentIndex(), 0);
  EXPECT_EQ(Celda("Densidad Másica", 3), "997.05");
  EXPECT_DOUBLE_EQ(contexto.caso.DiametroCalculo, 0.5);
  EXPECT_GT(contexto.caso.ResCaidaPresion, 0);
  EXPECT_TRUE(AyudaEnResultados());

  vista->Resultados()->ImprimirReporte(kPaginaHidraulica);
  const std::string dp =
      FormatoGeneral(static_cast<float>(contexto.caso.ResCaidaPresion), Precision::Simple, '.');
  EXPECT_EQ(Celda("Caída de Presión/Altura").toStdString(), dp);
  EXPECT_EQ(Celda("Caída de Presión/Altura", 1), "Bar/m");

  // Piché et al flooding on a packing without its sphericity: a notice naming the flooding
  // velocity and the entry, with where the sphericity can come from, and "Error".
  Lista("CmbCorrelacion", kListaInundacion)->setCurrentIndex(15);
  for (int vez = 0; vez < 2; ++vez) {
    ClicNodo(kNodoResultados);
    vista->Resultados()->ImprimirReporte(kPaginaHidraulica);
    EXPECT_EQ(estado, "Resultados con errores ");
    EXPECT_EQ(NodosErrores(), 1);
    QStringList esperados;
    for (const auto& m : contexto.mensajes.Mensajes())
      esperados << QString::fromStdString(m).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    EXPECT_EQ(Listados(), esperados);
    ASSERT_FALSE(esperados.isEmpty());
    EXPECT_EQ(esperados[0], QString::fromUtf8("Velocidad de inundación (Piché et al): Esfericidad "
                                              "desconocida\nElija otra correlación que no "
                                              "necesite este dato, o indíquelo en la ventana "
                                              "Propiedades de Empaque"));
    EXPECT_EQ(Celda("Velocidad de Inundación"), "Error");
  }
  EXPECT_EQ(vista->Arbol()->Nodo(kNodoErrores)->parent(), vista->Arbol()->Nodo(kNodoDiseno));
  ClicNodo(kNodoErrores);
  EXPECT_EQ(vista->PaginaMostrada(), kPagErrores);

  Lista("CmbCorrelacion", kListaInundacion)->setCurrentIndex(prueba::kReferenciaInundacion);
  ClicNodo(kNodoResultados);
  EXPECT_EQ(estado, "Resultados disponibles ");
  EXPECT_EQ(NodosErrores(), 0);
  EXPECT_EQ(vista->Arbol()->NumeroNodos(), 8);
}

// The run draws page 1 on the results panel; the tabs draw pages 2 and 3; the page is drawn
// again from its items when the window is covered and shown again; the panel's PDF export
// holds the three pages with the run's values.
TEST_F(VistaCasoTest, PaginasDelReporteDibujadas) {
  EscribirReferencia();
  ClicNodo(kNodoResultados);
  PanelReporte* panel = vista->Resultados()->Panel();
  EXPECT_EQ(panel->objectName(), "picBoxRes");
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->Elementos(), PaginaDelCaso(1, contexto));
  EXPECT_TRUE(Dibujado("ENTRADAS"));
  EXPECT_EQ(Celda("Densidad Másica", 3), "997.05");
  const QImage pagina1 = panel->grab().toImage();
  int oscuros = 0;
  for (int y = 0; y < pagina1.height(); ++y)
    for (int x = 0; x < pagina1.width(); ++x) oscuros += qGray(pagina1.pixel(x, y)) < 128;
  EXPECT_GT(oscuros, 2000);  // frame lines and some 130 texts

  QTabBar* pestanas = Control<QTabBar>("TabStrip2");
  QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(1).center());
  EXPECT_TRUE(Dibujado("Cuerpo de Relleno"));
  EXPECT_EQ(Celda("Diámetro"), "0.5");
  QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(2).center());
  EXPECT_TRUE(Dibujado("Factores de Diseño"));
  const std::string dp =
      FormatoGeneral(static_cast<float>(contexto.caso.ResCaidaPresion), Precision::Simple, '.');
  EXPECT_EQ(Celda("Caída de Presión/Altura").toStdString(), dp);
  // An arrow key on the tabs shows the page as a click does.
  pestanas->setFocus();
  QTest::keyClick(pestanas, Qt::Key_Left);
  EXPECT_EQ(pestanas->currentIndex(), 1);
  EXPECT_FALSE(Dibujado("Factores de Diseño"));
  EXPECT_EQ(Celda("Diámetro"), "0.5");
  // Pictures of the three pages for a look when asked: VELUMBRA_CAPTURAS=<folder>.
  if (const char* capturas = std::getenv("VELUMBRA_CAPTURAS")) {
    for (int p = 0; p < 3; ++p) {
      QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(p).center());
      vista->grab().save(QDir(capturas).filePath(QStringLiteral("pagina%1.png").arg(p + 1)));
    }
  }
  vista->Resultados()->ImprimirReporte(4);
  EXPECT_TRUE(panel->Elementos().empty());

  QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(0).center());
  {
    QWidget tapa;
    tapa.setGeometry(vista->geometry());
    tapa.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tapa));
    tapa.raise();
  }
  vista->hide();
  vista->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(vista.get()));
  EXPECT_EQ(panel->grab().toImage(), pagina1);

  QTemporaryDir carpeta;
  const QString pdf = carpeta.filePath("corrida.pdf");
  {
    DialogosGuion guion;
    guion.Archivo(pdf);
    panel->AccionPdf()->trigger();
  }
  ASSERT_EQ(prueba::PaginasPdf(pdf), 3);
  EXPECT_TRUE(prueba::TextoPdf(pdf, 1).contains("997.05"));
  EXPECT_TRUE(prueba::TextoPdf(pdf, 2).contains("Cuerpo de Relleno"));
  const QString p3 = prueba::TextoPdf(pdf, 3);
  EXPECT_TRUE(p3.contains(QString::fromUtf8("Factores de Diseño")));
  EXPECT_TRUE(p3.contains(QString::fromStdString(dp))) << p3.toStdString();
}

// After a run that posted 60 messages, one that posts 55 lists exactly those 55, each named
// as the loading velocity's.
TEST_F(VistaCasoTest, CadaCorridaListaSoloSusMensajes) {
  EscribirReferencia();
  auto avisos = [this](int n) {
    CorrelacionesHidraulicas h = DispatchersHidraulicos();
    h.Carga = [n](const EntornoCorrelacion& ctx, const PuntoOperacion&, int) {
      for (int i = 0; i < n; ++i) ctx.mensajes.AgregarMensaje("aviso " + std::to_string(i));
      // Below the case's flooding velocity: a loading point above it would be listed too.
      return 0.1;
    };
    vista->EstablecerCorrelaciones(h);
  };
  avisos(60);
  ClicNodo(kNodoResultados);
  EXPECT_EQ(Listados().size(), 60);
  avisos(55);
  ClicNodo(kNodoResultados);
  const QStringList l = Listados();
  ASSERT_EQ(l.size(), 55);
  EXPECT_EQ(l.back(), QString::fromUtf8("Velocidad de carga (Billet-Schultes): aviso 54"));
  EXPECT_EQ(NodosErrores(), 1);
}

// A run that stops shows only its own outcome: the box of a run without design data and
// "-" for every result after a good run; a run stopping at a missing liquid density lists
// the reason under the errors node.
TEST_F(VistaCasoTest, CorridaDetenida) {
  EscribirReferencia();
  ClicNodo(kNodoResultados);
  ASSERT_GT(contexto.caso.ResCaidaPresion, 0);

  Escribir(Caja("TxtDis", 1), QString());
  {
    DialogosGuion guion;
    guion.Caja("No se han especificado los suficientes datos para iniciar la simulación.");
    ClicNodo(kNodoResultados);
  }
  EXPECT_EQ(vista->PaginaMostrada(), kPagResultados);
  vista->Resultados()->ImprimirReporte(kPaginaHidraulica);
  for (const char* r :
       {"Caída de Presión/Altura", "Velocidad de Inundación", "Velocidad de Carga",
        "Cap. Máxima de Operación", "Vel. Mínima de Humedecimiento", "Retención de líquido"})
    EXPECT_EQ(Celda(QString::fromUtf8(r)), "-") << r;
  vista->Resultados()->ImprimirReporte(kPaginaLecho);
  EXPECT_EQ(Celda("Diámetro"), "-");

  Escribir(Caja("TxtDis", 1), QStringLiteral("0.5"));
  Escribir(Caja("txtDatoCorr", 12 + kLiquidoFondo), QString());
  ClicNodo(kNodoResultados);
  EXPECT_EQ(NodosErrores(), 1);
  EXPECT_TRUE(Listados().contains(QString::fromStdString(TextoFaltaDato("la densidad", 1))))
      << Listados().join("|").toStdString();
  EXPECT_NE(estado, "Resultados disponibles ");
  vista->Resultados()->ImprimirReporte(kPaginaHidraulica);
  EXPECT_EQ(Celda("Caída de Presión/Altura"), "-");
}

// The case window under a desktop's locale (Qt's and the C library's), numbers typed with its
// decimal separator.
class CriterioConTeclasTest : public VistaCasoTest,
                              public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    localC_ = std::make_unique<prueba::LocalC>((std::string(GetParam()) + ".UTF-8").c_str());
    ASSERT_TRUE(localC_->Activo()) << localC_->Falta();
    QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
    VistaCasoTest::SetUp();
  }
  void TearDown() override {
    VistaCasoTest::TearDown();
    QLocale::setDefault(QLocale::c());
    localC_.reset();
  }

  // F6 to the tree, then its arrows to node n, each node passed chosen as the keys choose it:
  // "Resultados" runs the case.
  void NodoConTeclas(int n) {
    ASSERT_NO_FATAL_FAILURE(teclas::Tecla(Qt::Key_F6));
    ASSERT_TRUE(vista->Arbol()->hasFocus());
    ASSERT_NO_FATAL_FAILURE(teclas::Tecla(Qt::Key_Home));
    for (int i = 0; i < 4 && NodoActual() != n; ++i)
      ASSERT_NO_FATAL_FAILURE(teclas::Tecla(Qt::Key_Down));
    ASSERT_EQ(NodoActual(), n);
  }
  // From the tree on "Diseño", Tab to the chosen criterion's option.
  void AlCriterio() {
    auto* opcion = Control<QRadioButton>(
        QStringLiteral("optDiseno_%1").arg(vista->Diseno()->CriterioDiseno()));
    ASSERT_NO_FATAL_FAILURE(NodoConTeclas(kNodoDiseno));
    ASSERT_NO_FATAL_FAILURE(teclas::TabHasta(opcion));
  }

  std::unique_ptr<prueba::LocalC> localC_;
};

// Each design criterion keeps its own value, walked with the keys: 0.004 bar/m typed for the
// pressure drop leaves the box when the arrows choose the approach to flooding, so a run then
// stops for want of a criterion value instead of sizing for 0.004 % of flooding; 70 typed for
// flooding is what the next run uses, alone; the pressure drop comes back with its criterion
// and the maximum capacity takes neither value; the run then uses 0.004 bar/m.
TEST_P(CriterioConTeclasTest, CadaCriterioConSuValor) {
  using teclas::Tecla;
  using teclas::Teclear;
  vista->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(vista.get()));
  EscribirReferencia();
  PaginaDiseno* diseno = vista->Diseno();
  QLineEdit* criterio = Caja("TxtDis", 0);
  QLineEdit* diametro = Caja("TxtDis", 1);
  QComboBox* unidad = Lista("CmbDis", 0);

  // The rating case's diameter emptied, the pressure drop typed.
  ASSERT_NO_FATAL_FAILURE(NodoConTeclas(kNodoDiseno));
  ASSERT_NO_FATAL_FAILURE(teclas::TabHasta(diametro));
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_A, Qt::ControlModifier));
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Delete));
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Tab));
  ASSERT_NO_FATAL_FAILURE(teclas::TabHasta(criterio, true));
  ASSERT_NO_FATAL_FAILURE(Teclear(Numero("0.004")));
  ASSERT_NO_FATAL_FAILURE(teclas::TabHasta(Control<QRadioButton>("optDiseno_0"), true));
  EXPECT_EQ(diseno->ModoCalculo(), kModoDiseno);
  EXPECT_EQ(unidad->currentText(), "Bar/m");

  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Down));
  ASSERT_TRUE(Control<QRadioButton>("optDiseno_1")->isChecked());
  EXPECT_EQ(diseno->CriterioDiseno(), kCriterioInundacion);
  EXPECT_EQ(criterio->text(), "");
  EXPECT_FALSE(unidad->isVisible());
  EXPECT_TRUE(diseno->Porcentaje()->isVisible());
  EXPECT_TRUE(diametro->isEnabled());
  EXPECT_EQ(diseno->ModoCalculo(), kModoNinguno);
  {
    DialogosGuion guion;
    guion.Caja(kTextoSinDatosDiseno);
    ASSERT_NO_FATAL_FAILURE(NodoConTeclas(kNodoResultados));
  }
  EXPECT_EQ(contexto.caso.AproximacionInundacion, 0);
  EXPECT_EQ(contexto.caso.CaidaPresionMax, 0);

  ASSERT_NO_FATAL_FAILURE(AlCriterio());
  ASSERT_NO_FATAL_FAILURE(teclas::TabHasta(criterio));
  ASSERT_NO_FATAL_FAILURE(Teclear(Numero("70")));
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Backtab));
  ASSERT_NO_FATAL_FAILURE(NodoConTeclas(kNodoResultados));
  EXPECT_EQ(contexto.caso.ModoCalculo, kModoDiseno);
  EXPECT_EQ(contexto.caso.CriterioDiseno, kCriterioInundacion);
  EXPECT_DOUBLE_EQ(contexto.caso.AproximacionInundacion, 0.7);
  EXPECT_EQ(contexto.caso.CaidaPresionMax, 0);
  EXPECT_EQ(contexto.caso.AproximacionMOC, 0);
  EXPECT_GT(contexto.caso.DiametroCalculo, 0.1);

  ASSERT_NO_FATAL_FAILURE(AlCriterio());
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Down));
  EXPECT_EQ(diseno->CriterioDiseno(), kCriterioCapacidadMaxima);
  EXPECT_EQ(criterio->text(), "");
  EXPECT_EQ(diseno->ModoCalculo(), kModoNinguno);
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Up));
  EXPECT_EQ(criterio->text(), "70");
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Up));
  EXPECT_EQ(diseno->CriterioDiseno(), kCriterioCaidaPresion);
  EXPECT_EQ(criterio->text(), Numero("0.004"));
  EXPECT_TRUE(unidad->isVisible());
  EXPECT_EQ(unidad->currentText(), "Bar/m");
  EXPECT_FALSE(diseno->Porcentaje()->isVisible());
  EXPECT_EQ(diseno->ModoCalculo(), kModoDiseno);
  EXPECT_FALSE(diametro->isEnabled());
  ASSERT_NO_FATAL_FAILURE(NodoConTeclas(kNodoResultados));
  EXPECT_EQ(contexto.caso.CriterioDiseno, kCriterioCaidaPresion);
  EXPECT_DOUBLE_EQ(contexto.caso.CaidaPresionMax, 0.004);
  EXPECT_EQ(contexto.caso.AproximacionInundacion, 0);
  EXPECT_GT(contexto.caso.DiametroCalculo, 0.1);
}

INSTANTIATE_TEST_SUITE_P(Locales, CriterioConTeclasTest, ::testing::Values("en_US", "es_ES"),
                         [](const auto& info) { return std::string(info.param); });

// From the tree, Tab goes through each page's controls as they read and back to the tree.
TEST_F(VistaCasoTest, OrdenDeTabulacion) {
  vista->activateWindow();
  vista->Arbol()->Nodo(kNodoCorrientes)->setExpanded(true);
  const std::pair<int, QStringList> paginas[] = {
      {kNodoDiseno,
       {"optDiseno_0", "TxtDis_0", "CmbDis_0", "TxtDis_1", "CmbDis_1", "TxtDis_2", "CmbDis_2"}},
      // The stream sketch: the streams' names, as the tree lists them.
      {kNodoCorrientes, {"LblCorr1_0", "LblCorr1_1", "LblCorr1_2", "LblCorr1_3"}},
      // The stream tabs, flow and its basis, conditions, properties, the composition grid (left
      // with Ctrl+Tab), its basis and "Opciones".
      {kNodoFondo1,
       {"TabStrip1", "txtDatoCorr_0", "cmbCorr_0", "cmbFB_0", "txtDatoCorr_4", "cmbCorr_4",
        "txtDatoCorr_8", "cmbCorr_8", "txtDatoCorr_12", "cmbCorr_12", "txtDatoCorr_16",
        "cmbCorr_16", "txtDatoCorr_20", "cmbCorr_20", "txtDatoCorr_24", "chkEstimar_0", "FGProp_0",
        "cmbBase_0", "cmdEstimar_0"}},
      {kNodoCorrelaciones,
       {"CmbCorrelacion_0", "CmbCorrelacion_1", "CmbCorrelacion_2", "CmbCorrelacion_3",
        "CmbCorrelacion_4", "CmbCorrelacion_5", "MSChFl"}}};
  for (const auto& [nodo, controles] : paginas) {
    SCOPED_TRACE(nodo);
    ClicNodo(nodo);
    ComprobarOrdenTab(vista.get(), QStringList{"TreeView1"} + controles);
  }
}

}  // namespace
}  // namespace velumbra
