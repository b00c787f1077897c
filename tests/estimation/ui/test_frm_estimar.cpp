#include <QAction>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QRadioButton>
#include <QStackedWidget>
#include <cmath>

#include "estimation/ui/panel_densidad.h"
#include "estimation/ui/panel_difusividad.h"
#include "estimation/ui/panel_viscosidad.h"
#include "estimation/ui/ventana_estimar_prueba.h"
#include "simulation/catalogo_correlaciones.h"
#include "substances/ui/frm_filtros.h"
#include "widgets/dialogos_guion.h"
#include "widgets/faltas_accesibles.h"
#include "widgets/orden_tab.h"

namespace velumbra {
namespace {

// Substances for the component panel: molecular weights 20, 80 and 50, one without a formula,
// one without a molecular weight, and a user substance under a CompID the shipped table also
// uses.
constexpr const char* kFilas = R"sql(
INSERT INTO PhysProp (CompID, Nombre, Formula, MoleW, Tc, Pc, Vc, Zc, AcentricF) VALUES
  (1, 'Ligero', 'L2', 20, 300, 40, 100, 0.29, 0.1),
  (2, 'Pesado', 'P8', 80, 500, 30, 300, 0.27, 0.3),
  (3, 'Medio', 'M5', 50, 400, 35, 200, 0.28, 0.2),
  (4, 'Sin fórmula', NULL, 40, 400, 35, 200, 0.28, 0.2),
  (5, 'Sin peso', 'S', NULL, 400, 35, 200, 0.28, 0.2);
INSERT INTO UserPhysProp (CompID, Nombre, Formula, MoleW) VALUES (1, 'De usuario', 'U6', 60);
)sql";

constexpr double kR = 0.08314;  // bar·m³/(kmol·K), as the estimates use it

class FrmEstimar : public prueba::VentanaEstimar {
 protected:
  void Abrir() {
    base_ = std::make_unique<prueba::BasePrueba>(kFilas);
    // The window's context holds its own connection to the fixture's file.
    base_->Cerrar();
    auto apertura = AbrirBaseDatos(base_->ruta());
    ASSERT_EQ(apertura.resultado, ResultadoApertura::kAbierta);
    AbrirVentana(std::move(apertura.base));
  }
  void TearDown() override {
    VentanaEstimar::TearDown();
    base_.reset();
  }
  // The components of the grid as the next estimate loads them: the mole fractions.
  std::vector<double> Fracciones() {
    const ComponentesCargados carga = v->Componentes().Cargar();
    EXPECT_EQ(carga.fin, ComponentesCargados::Fin::kCargados);
    return carga.x;
  }
  // Ideal-gas density of the density panel at 300 K and 1 bar: M of the mixture / (R·T).
  double DensidadIdeal() {
    Escribir(TemperaturaGeneral(), "300");
    Escribir(PresionGeneral(), "1");
    ClicNodo(frmEstimar::kRelacionesPVT);
    v->Densidad().MetodoEcuacionEstado()->setCurrentIndex(0);  // "Ideal"
    Resultados(v->Densidad());
    return v->Densidad().Resultado().DensidadEst.valor;
  }
  std::unique_ptr<prueba::BasePrueba> base_;
};

// Each owner has its own window on its own context: a second main window (with a context and
// a database of its own) never receives the first one's window, while that one stays open.
TEST_F(FrmEstimar, CadaPropietarioConSuVentanaYSuContexto) {
  Abrir();
  prueba::BasePrueba otraBase(
      "INSERT INTO PhysProp (CompID, Nombre, Formula, MoleW) VALUES (7, 'Otra', 'O2', 30);");
  otraBase.Cerrar();
  NotificadorRegistro otroNotificador;
  ContextoAplicacion otro{otroNotificador};
  AlmacenMemoria almacen;
  InicializarContexto(otro, almacen, InicializarCorrelaciones);
  otro.baseDatos = AbrirBaseDatos(otraBase.ruta()).base;
  QWidget propietario;

  QPointer<frmEstimar> suya = MostrarVentanaEstimar(otro, &propietario);
  ASSERT_NE(suya, nullptr);
  EXPECT_NE(suya, v);
  EXPECT_EQ(suya->parentWidget(), &propietario);
  auto* lista = suya->findChild<QTreeWidget*>(QStringLiteral("ListView1"));
  ASSERT_EQ(lista->topLevelItemCount(), 1);
  EXPECT_EQ(lista->topLevelItem(0)->text(0), "Otra");
  EXPECT_EQ(Control<QTreeWidget>("ListView1")->topLevelItemCount(), 5);

  EXPECT_EQ(MostrarVentanaEstimar(contexto, nullptr), v);
  EXPECT_EQ(MostrarVentanaEstimar(otro, &propietario), suya);
  suya->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(suya.isNull());
}

TEST_F(FrmEstimar, AlAbrir) {
  contexto.unidades.UnidadActual[kCatTemperatura] = 3;  // °C
  contexto.unidades.UnidadActual[kCatPresion] = 2;
  contexto.unidades.UnidadActual[kCatViscosidad] = 1;   // cP
  contexto.unidades.UnidadActual[kCatDifusividad] = 2;  // cm²/s
  contexto.configuracion.CorrelacionDefecto[kFilaEcuacionEstado] = 4;
  contexto.configuracion.CorrelacionDefecto[kFilaViscosidadLiquido] = 1;
  contexto.configuracion.CorrelacionDefecto[kFilaTensionSuperficial] = 2;
  Abrir();
  EXPECT_EQ(v->windowTitle(), "Estimación y Ajuste de Propiedades");
  // Every control named for a screen reader, no two alike among siblings.
  EXPECT_EQ(TextoFaltasNombresAccesibles(v), "");
  EXPECT_EQ(PanelVisible(), v->Panel(frmEstimar::kPropiedades));
  EXPECT_EQ(Arbol()->currentItem(), v->NodoArbol(frmEstimar::kPropiedades));
  EXPECT_TRUE(v->NodoArbol(frmEstimar::kPropiedades)->isExpanded());
  EXPECT_FALSE(v->NodoArbol(frmEstimar::kTransporte)->isExpanded());

  // Every unit list on the current unit of its category, every method list on its default.
  const PanelDensidad& d = v->Densidad();
  const PanelViscosidad& vi = v->Viscosidad();
  const PanelDifusividad& di = v->Difusividad();
  const PanelTension& t = v->Tension();
  std::vector<std::pair<QComboBox*, int>> listas = {
      {v->TemperaturaGeneral().Combo(), kCatTemperatura},
      {v->PresionGeneral().Combo(), kCatPresion},
      {d.UnidadVolumenMolar(), kCatVolumenMolar},
      {d.UnidadDensidad(), kCatDensidad},
      {vi.UnidadViscosidad(), kCatViscosidad},
      {di.UnidadDifusividad(), kCatDifusividad},
      {t.UnidadTension(), kCatTension}};
  for (const PanelPropiedad* p : Propiedades()) {
    listas.push_back({UnidadTemperatura(*p), kCatTemperatura});
    listas.push_back({UnidadPresion(*p), kCatPresion});
  }
  for (auto [lista, categoria] : listas) {
    EXPECT_EQ(lista->currentIndex(), contexto.unidades.UnidadActual[categoria]) << Nombre(*lista);
    EXPECT_EQ(lista->count(), NumeroUnidades(contexto.unidades, categoria)) << Nombre(*lista);
  }
  const std::pair<QComboBox*, int> metodos[] = {
      {d.MetodoEcuacionEstado(), kFilaEcuacionEstado},
      {d.MetodoLiquido(), kFilaDensidadLiquido},
      {di.MetodoGas(), kFilaDifusividadGas},
      {di.MetodoLiquido(), kFilaDifusividadLiquido},
      {di.MetodoGasMezcla(), kFilaDifusividadGasMezcla},
      {di.MetodoLiquidoMezcla(), kFilaDifusividadLiquidoMezcla},
      {vi.MetodoGas(), kFilaViscosidadGas},
      {vi.MetodoLiquido(), kFilaViscosidadLiquido},
      {vi.MetodoGasMezcla(), kFilaViscosidadGasMezcla},
      {vi.MetodoLiquidoMezcla(), kFilaViscosidadLiquidoMezcla},
      {t.Metodo(), kFilaTensionSuperficial}};
  for (auto [lista, fila] : metodos) {
    EXPECT_EQ(lista->currentIndex(), contexto.configuracion.CorrelacionDefecto[fila]) << fila;
    EXPECT_EQ(lista->count(), NumeroEntradas(contexto.catalogo, fila)) << fila;
  }
  for (const QRadioButton* gas : {di.OpcionGas(), vi.OpcionGas(), d.OpcionGas()})
    EXPECT_TRUE(gas->isChecked()) << Nombre(*gas);
  for (const QLineEdit* caja : {d.TextoVolumenMolar(), d.TextoDensidad(), d.TextoCompresibilidad(),
                                t.TextoTension(), vi.TextoViscosidad()})
    EXPECT_EQ(caja->text(), "0") << Nombre(*caja);

  // The component panel: every shipped substance by CompID, one empty row, mass fractions.
  QTreeWidget* lista = Control<QTreeWidget>("ListView1");
  ASSERT_EQ(lista->topLevelItemCount(), 5);
  EXPECT_EQ(lista->topLevelItem(0)->text(0), "Ligero");
  EXPECT_EQ(lista->topLevelItem(4)->text(0), "Sin peso");
  EXPECT_EQ(lista->headerItem()->text(0), "Nombre");
  EXPECT_EQ(Grilla()->rowCount(), 1);
  EXPECT_EQ(Grilla()->horizontalHeaderItem(2)->text(), "Composición");
  EXPECT_EQ(Base()->currentText(), "Fracción Másica");

  // A second opening shows the same window; closing and opening again starts empty.
  Agregar("Ligero");
  EXPECT_EQ(MostrarVentanaEstimar(contexto, nullptr), v);
  EXPECT_EQ(Celda(0, 0), "Ligero");
  Cerrar();
  v = MostrarVentanaEstimar(contexto, nullptr);
  EXPECT_EQ(Celda(0, 0), "");
  EXPECT_TRUE(v->Componentes().Componentes().empty());
}

// The general temperature and pressure go to the four property panels when left; a panel's
// own box keeps to itself.
TEST_F(FrmEstimar, CondicionesGeneralesACadaPanel) {
  Abrir();
  Escribir(TemperaturaGeneral(), "300");
  Escribir(PresionGeneral(), "1.5");
  for (const PanelPropiedad* p : Propiedades()) {
    EXPECT_EQ(Temperatura(*p)->text(), "300") << Nombre(*p);
    EXPECT_EQ(Presion(*p)->text(), "1.5") << Nombre(*p);
  }
  Escribir(Temperatura(v->Densidad()), "310");
  EXPECT_EQ(TemperaturaGeneral()->text(), "300");
  for (const PanelPropiedad* p : Propiedades()) {
    if (p != &v->Densidad()) {
      EXPECT_EQ(Temperatura(*p)->text(), "300") << Nombre(*p);
    }
  }
}

// A unit list says in which unit the number was typed: leaving the list, or the box while the
// list shows another unit, turns it into the current unit and the list back to it.
TEST_F(FrmEstimar, ListaDeUnidadesConvierteAlSalir) {
  Abrir();
  constexpr int kCelsius = 3;
  Escribir(Temperatura(v->Densidad()), "25");
  ElegirUnidad(UnidadTemperatura(v->Densidad()), kCelsius);
  EXPECT_EQ(Temperatura(v->Densidad())->text(), "298.15");
  EXPECT_EQ(UnidadTemperatura(v->Densidad())->currentIndex(), 0);
  ElegirUnidad(UnidadTemperatura(v->Densidad()), 0);  // already the current unit: nothing changes
  EXPECT_EQ(Temperatura(v->Densidad())->text(), "298.15");

  // A pressure in another unit: × its factor / the factor of the current unit, 7 digits.
  const int otra = 2;
  Escribir(Presion(v->Densidad()), "1");
  ElegirUnidad(UnidadPresion(v->Densidad()), otra);
  const auto& f = contexto.unidades.FactorUnidad[kCatPresion];
  EXPECT_EQ(Presion(v->Densidad())->text().toStdString(),
            FormatoGeneral(1.0 * f[otra] / f[0], Precision::Simple, '.'));
  EXPECT_EQ(UnidadPresion(v->Densidad())->currentIndex(), 0);

  // An empty box keeps the chosen unit; the number typed next is read in it.
  Temperatura(v->Difusividad())->clear();
  ElegirUnidad(UnidadTemperatura(v->Difusividad()), kCelsius);
  EXPECT_EQ(UnidadTemperatura(v->Difusividad())->currentIndex(), kCelsius);
  EXPECT_EQ(Temperatura(v->Difusividad())->text(), "");
  Escribir(Temperatura(v->Difusividad()), "25");
  EXPECT_EQ(Temperatura(v->Difusividad())->text(), "298.15");
  EXPECT_EQ(UnidadTemperatura(v->Difusividad())->currentIndex(), 0);

  // The general temperature typed in °C reaches the panels in kelvin.
  Escribir(TemperaturaGeneral(), "100");
  ElegirUnidad(v->TemperaturaGeneral().Combo(), kCelsius);
  EXPECT_EQ(TemperaturaGeneral()->text(), "373.15");
  for (const PanelPropiedad* p : Propiedades())
    EXPECT_EQ(Temperatura(*p)->text(), "373.15") << Nombre(*p);
}

TEST_F(FrmEstimar, CajasDeCondiciones) {
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  Abrir();
  struct Caso {
    const char* tecleado;
    const char* mostrado;  // nullptr: message 1149, the text kept and the focus in the box
  };
  const Caso casos[] = {
      {"1,5", "1,5"}, {"1e3", "1000"}, {"-", nullptr}, {"e", nullptr}, {"12,3456789", "12,34568"},
      {"a1b2", "12"}};  // the key filter drops the letters
  for (const Caso& c : casos) {
    DialogosGuion guion;
    if (c.mostrado == nullptr) guion.Caja("No se reconoce el formato de número");
    Escribir(Temperatura(v->Densidad()), QString::fromLatin1(c.tecleado));
    if (c.mostrado != nullptr) {
      EXPECT_EQ(Temperatura(v->Densidad())->text(), QString::fromLatin1(c.mostrado)) << c.tecleado;
    } else {
      EXPECT_EQ(Temperatura(v->Densidad())->text(), QString::fromLatin1(c.tecleado)) << c.tecleado;
      EXPECT_TRUE(Temperatura(v->Densidad())->hasFocus()) << c.tecleado;
    }
  }
  QLocale::setDefault(QLocale::c());
}

// Ctrl+V pastes into the focused box, Ctrl+C copies from it; other modifiers do nothing.
TEST_F(FrmEstimar, TeclasDelPortapapeles) {
  Abrir();
  QApplication::clipboard()->setText(QStringLiteral("42"));
  TemperaturaGeneral()->setFocus();
  QTest::keyClick(TemperaturaGeneral(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(TemperaturaGeneral()->text(), "42");
  QTest::keyClick(TemperaturaGeneral(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  QTest::keyClick(TemperaturaGeneral(), Qt::Key_V, Qt::AltModifier);
  EXPECT_EQ(TemperaturaGeneral()->text(), "42");
  TemperaturaGeneral()->selectAll();
  QApplication::clipboard()->setText(QStringLiteral("x"));
  QTest::keyClick(TemperaturaGeneral(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "42");
}

// A tree node opens its panel on the data-entry tab; a link of "de Transporte" shows the panel
// as it was left.
TEST_F(FrmEstimar, NodosYEnlaces) {
  Abrir();
  ClicNodo(frmEstimar::kViscosidad);
  EXPECT_EQ(PanelVisible(), &v->Viscosidad());
  {
    DialogosGuion guion;
    guion.Caja("No se ha seleccionado ningún compuesto");
    Resultados(v->Viscosidad());
    EXPECT_EQ(guion.mostradas.at(0).icono, QMessageBox::Warning);
  }
  EXPECT_EQ(v->Viscosidad().Pestanas().currentIndex(), 1);

  ClicNodo(frmEstimar::kTransporte);
  EXPECT_EQ(PanelVisible(), v->Panel(frmEstimar::kTransporte));
  QLabel* enlace = Control<QLabel>("lblTransporte_0");
  QTest::mouseClick(enlace, Qt::LeftButton, {}, QPoint(4, enlace->height() / 2));
  EXPECT_EQ(PanelVisible(), &v->Viscosidad());
  EXPECT_EQ(v->Viscosidad().Pestanas().currentIndex(), 1);
  EXPECT_EQ(Arbol()->currentItem(), v->NodoArbol(frmEstimar::kViscosidad));

  ClicNodo(frmEstimar::kPropiedades);
  ClicNodo(frmEstimar::kViscosidad);
  EXPECT_EQ(v->Viscosidad().Pestanas().currentIndex(), 0);
  for (auto [nodo, panel] :
       {std::pair{frmEstimar::kRelacionesPVT, v->Panel(frmEstimar::kRelacionesPVT)},
        std::pair{frmEstimar::kDifusividad, v->Panel(frmEstimar::kDifusividad)},
        std::pair{frmEstimar::kTensionSuperficial, v->Panel(frmEstimar::kTensionSuperficial)},
        std::pair{frmEstimar::kComponentes, v->Panel(frmEstimar::kComponentes)}}) {
    ClicNodo(nodo);
    EXPECT_EQ(PanelVisible(), panel) << nodo;
  }
}

TEST_F(FrmEstimar, ListaYGrillaDeComponentes) {
  Abrir();
  Agregar("Ligero");
  Agregar("Ligero");
  Agregar("Sin fórmula");
  Agregar("Pesado");
  ASSERT_EQ(Grilla()->rowCount(), 3);
  EXPECT_EQ(Celda(0, 0), "Ligero");
  EXPECT_EQ(Celda(0, 1), "L2");
  EXPECT_EQ(Celda(1, 0), "Sin fórmula");
  EXPECT_EQ(Celda(1, 1), "");
  EXPECT_EQ(Celda(2, 0), "Pesado");

  // Name and formula never become the current cell, nor can they be edited.
  Grilla()->setCurrentCell(1, 0);
  EXPECT_EQ(Grilla()->currentColumn(), 2);
  for (int c : {0, 1}) EXPECT_FALSE(Grilla()->item(0, c)->flags() & Qt::ItemIsEditable) << c;

  EscribirCelda(0, "0.25");
  QTest::mouseClick(v->Componentes().BotonBorrarLista(), Qt::LeftButton);
  for (int f = 0; f < 3; ++f)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(Celda(f, c), "") << f << "," << c;
  EXPECT_EQ(Grilla()->horizontalHeaderItem(2)->text(), "Fracción");
  EXPECT_TRUE(v->Componentes().Componentes().empty());

  // The next substances fill rows 1, 2, 3 again, then grow the grid.
  for (const char* nombre : {"Medio", "Pesado", "Ligero", "Sin peso"}) Agregar(nombre);
  ASSERT_EQ(Grilla()->rowCount(), 4);
  EXPECT_EQ(Celda(0, 0), "Medio");
  EXPECT_EQ(Celda(2, 0), "Ligero");
  EXPECT_EQ(Celda(3, 0), "Sin peso");
}

// The composition step behind a tree click: its questions, what a Yes writes, the mole
// fractions the next estimate takes.
TEST_F(FrmEstimar, Composicion) {
  struct Caso {
    const char* nombre;
    BaseComposicion base;
    std::vector<QString> tecleado;  // empty: the cell is left empty
    const char* pregunta;           // nullptr: none
    std::vector<QString> celdas;    // after the click
    std::vector<double> x;
  };
  const char* defecto = "No se ha indicado la composición";
  const char* normalizar = "no se encuentra normalizada";
  const Caso casos[] = {
      {"empty", kFraccionMolar, {"", ""}, defecto, {"0.5", "0.5"}, {0.5, 0.5}},
      {"empty per cent", kPorcentajeMasico, {"", ""}, defecto, {"50", "50"}, {0.8, 0.2}},
      {"molar", kFraccionMolar, {"0.2", "0.8"}, nullptr, {"0.2", "0.8"}, {0.2, 0.8}},
      {"molar per cent", kPorcentajeMolar, {"20", "80"}, nullptr, {"20", "80"}, {0.2, 0.8}},
      {"mass", kFraccionMasica, {"0.5", "0.5"}, nullptr, {"0.5", "0.5"}, {0.8, 0.2}},
      {"0.3 and 0.3", kFraccionMolar, {"0.3", "0.3"}, normalizar, {"0.5", "0.5"}, {0.5, 0.5}},
  };
  Abrir();
  Agregar("Ligero");  // M 20
  Agregar("Pesado");  // M 80
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Base()->setCurrentIndex(c.base);
    for (int f = 0; f < 2; ++f) {
      if (c.tecleado[f].isEmpty()) {
        Grilla()->item(f, 2)->setText({});
      } else {
        EscribirCelda(f, c.tecleado[f]);
      }
    }
    {
      DialogosGuion guion;
      if (c.pregunta != nullptr) guion.Caja(c.pregunta, QMessageBox::Yes);
      ClicNodo(frmEstimar::kRelacionesPVT);
      if (c.pregunta != nullptr) {
        EXPECT_EQ(guion.mostradas.at(0).icono, QMessageBox::Question);
      }
    }
    EXPECT_EQ(PanelVisible(), &v->Densidad());
    EXPECT_EQ(Celda(0, 2), c.celdas[0]);
    EXPECT_EQ(Celda(1, 2), c.celdas[1]);
    const std::vector<double> x = Fracciones();
    ASSERT_EQ(x.size(), 2u);
    EXPECT_NEAR(x[0], c.x[0], 1e-12);
    EXPECT_NEAR(x[1], c.x[1], 1e-12);
    ClicNodo(frmEstimar::kComponentes);
  }

  // No keeps the panel and the node, and the cells as typed.
  EscribirCelda(0, "0.3");
  {
    DialogosGuion guion;
    guion.Caja(normalizar, QMessageBox::No);
    ClicNodo(frmEstimar::kViscosidad);
  }
  EXPECT_EQ(PanelVisible(), v->Panel(frmEstimar::kComponentes));
  EXPECT_EQ(Arbol()->currentItem(), v->NodoArbol(frmEstimar::kComponentes));
  EXPECT_EQ(Celda(0, 2), "0.3");
}

// The default composition of three asks once: the cells written with 15 digits then count as
// normalised at every later click.
TEST_F(FrmEstimar, TresComponentesPorDefectoPreguntanUnaVez) {
  Abrir();
  for (const char* nombre : {"Ligero", "Pesado", "Medio"}) Agregar(nombre);
  Base()->setCurrentIndex(kFraccionMolar);
  {
    DialogosGuion guion;
    guion.Caja("No se ha indicado la composición", QMessageBox::Yes);
    ClicNodo(frmEstimar::kRelacionesPVT);
  }
  EXPECT_EQ(Celda(0, 2), "0.333333333333333");
  for (auto nodo : {frmEstimar::kViscosidad, frmEstimar::kComponentes, frmEstimar::kComponentes})
    ClicNodo(nodo);  // no box
  EXPECT_EQ(PanelVisible(), v->Panel(frmEstimar::kComponentes));
}

// A cell that is not a number, or is negative, and a mass basis without a molecular weight stop
// the step with a message that says where.
TEST_F(FrmEstimar, CeldasQueNoSirven) {
  Abrir();
  Agregar("Ligero");
  Agregar("Sin peso");
  Base()->setCurrentIndex(kFraccionMolar);
  {
    DialogosGuion guion;
    guion.Caja("No se reconoce el formato de número");
    EscribirCelda(1, "1e");
  }
  EXPECT_EQ(Celda(1, 2), "1e");
  struct Caso {
    const char* celda;
    BaseComposicion base;
    const char* mensaje;
  };
  const Caso casos[] = {
      {"1e", kFraccionMolar, "fila 2 (Sin peso) no es un número"},
      {"-0.5", kFraccionMolar, "fila 2 (Sin peso) es negativa"},
      {"0.5", kFraccionMasica, "El compuesto Sin peso no tiene peso molecular"},
  };
  EscribirCelda(0, "0.5");
  for (const Caso& c : casos) {
    Grilla()->item(1, 2)->setText(QString::fromLatin1(c.celda));
    Base()->setCurrentIndex(c.base);
    DialogosGuion guion;
    guion.Caja(c.mensaje);
    ClicNodo(frmEstimar::kRelacionesPVT);
    EXPECT_EQ(PanelVisible(), v->Panel(frmEstimar::kComponentes)) << c.celda;
  }
}

// Text that is no number in a composition cell: message 1149, then the field (the column and
// the substance of the row) and the form this locale expects, under a decimal comma and a
// decimal point alike; the text is kept as typed, and the form the message gives is a number.
TEST_F(FrmEstimar, CeldaQueNoEsNumeroDiceCampoYForma) {
  const QString k1149 = QStringLiteral(
      "No se reconoce el formato de número. Verifique en la configuración regional del sistema "
      "los formatos validos.\n");
  struct Caso {
    QLocale local;
    const char* tecleado;
    const char* forma;
  };
  const Caso casos[] = {{QLocale(QLocale::Spanish, QLocale::Spain), "0.3", "0,3"},
                        {QLocale(QLocale::English, QLocale::UnitedStates), "0,3", "0.3"}};
  const QLocale anterior;
  Abrir();
  Agregar("Ligero");
  Agregar("Pesado");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.local.name().toStdString());
    QLocale::setDefault(c.local);
    {
      DialogosGuion guion;
      guion.Caja(k1149);
      EscribirCelda(1, QString::fromLatin1(c.tecleado));
      ASSERT_EQ(guion.mostradas.size(), 1u);
      EXPECT_EQ(guion.mostradas[0].texto.toStdString(),
                (k1149 + QStringLiteral("Campo \"Composición de Pesado\": escriba ") +
                 QString::fromLatin1(c.forma) +
                 QStringLiteral(" según la configuración regional del sistema."))
                    .toStdString());
    }
    EXPECT_EQ(Celda(1, 2), c.tecleado);
    EscribirCelda(1, QString::fromLatin1(c.forma));
    EXPECT_EQ(Celda(1, 2), c.forma);
  }
  QLocale::setDefault(anterior);
}

// The editor of the composition column: a typed character replaces the cell, a double-click
// edits it, Esc abandons, Up and Down commit and move.
TEST_F(FrmEstimar, EditorDeComposicion) {
  Abrir();
  Agregar("Ligero");
  Agregar("Pesado");
  EscribirCelda(0, "0.25");
  EXPECT_EQ(Celda(0, 2), "0.25");
  EscribirCelda(0, "7");
  EXPECT_EQ(Celda(0, 2), "7");

  QTableWidget* g = Grilla();
  const QPoint celda = g->visualRect(g->model()->index(0, 2)).center();
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, celda);
  QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, celda);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), "7");
  QTest::keyClicks(editor, "5e-1");
  QTest::keyClick(editor, Qt::Key_Escape);
  EXPECT_EQ(Celda(0, 2), "7");

  // Up on the first row commits and stays; Down commits and moves.
  g->setCurrentCell(0, 2);
  QTest::keyClick(g, '1');
  editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_Up);
  EXPECT_EQ(Celda(0, 2), "1");
  EXPECT_EQ(g->currentRow(), 0);
  QTest::keyClick(g, '2');
  editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, "x.5");  // the key filter drops the x
  QTest::keyClick(editor, Qt::Key_Down);
  EXPECT_EQ(Celda(0, 2), "2.5");
  EXPECT_EQ(g->currentRow(), 1);
}

// A substance added through the filter window after the last tree click takes part in the
// next estimate, which loads the grid anew.
TEST_F(FrmEstimar, AgregadoDespuesDelUltimoClicEntraEnLaEstimacion) {
  Abrir();
  Agregar("Ligero");
  Base()->setCurrentIndex(kFraccionMolar);
  {
    DialogosGuion guion;
    guion.Caja("No se ha indicado la composición", QMessageBox::Yes);
    ClicNodo(frmEstimar::kRelacionesPVT);
  }
  // "Ver Filtros", then the substance found, handed over twice: listed once.
  VerComponentes();
  QTest::mouseClick(Control<QPushButton>("cmdFiltros"), Qt::LeftButton);
  auto* filtros = v->findChild<frmFiltros*>();
  ASSERT_NE(filtros, nullptr);
  EXPECT_TRUE(filtros->isWindow());
  QTest::keyClicks(filtros->TextoNombre(), "Pesado");
  QListWidget* encontradas = filtros->findChild<QListWidget*>("ListView1");
  ASSERT_EQ(encontradas->count(), 1);
  QTest::mouseClick(encontradas->viewport(), Qt::LeftButton, {},
                    encontradas->visualItemRect(encontradas->item(0)).center());
  for (int vez = 0; vez < 2; ++vez) QTest::mouseClick(filtros->BotonAdicionar(), Qt::LeftButton);
  EXPECT_EQ(Celda(1, 0), "Pesado");
  EXPECT_EQ(Celda(1, 1), "P8");
  EXPECT_EQ(Celda(2, 0), "");
  ASSERT_EQ(v->Componentes().Componentes().size(), 2u);
  filtros->close();
  v->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(v));
  Grilla()->item(0, 2)->setText({});
  double rho = 0;
  {
    DialogosGuion guion;
    guion.Caja("No se ha indicado la composición", QMessageBox::Yes);
    rho = DensidadIdeal();
  }
  EXPECT_NEAR(rho, 50.0 / (kR * 300), 1e-9);  // (20 + 80)/2 kg/kmol

  // A No computes nothing and returns to the data.
  Grilla()->item(0, 2)->setText(QStringLiteral("0.1"));
  {
    DialogosGuion guion;
    guion.Caja("no se encuentra normalizada", QMessageBox::No);
    ClicPestana(v->Densidad(), 0);
    Resultados(v->Densidad());
  }
  EXPECT_EQ(v->Densidad().Pestanas().currentIndex(), 0);
  EXPECT_NEAR(v->Densidad().Resultado().DensidadEst.valor, 50.0 / (kR * 300), 1e-9);
}

// Keys as the mouse: Home picks the first substance of the list, Return adds it as a double
// click does.
TEST_F(FrmEstimar, AgregarConTeclas) {
  Abrir();
  VerComponentes();
  QTreeWidget* lista = Control<QTreeWidget>("ListView1");
  ASSERT_GT(lista->topLevelItemCount(), 0);
  lista->setFocus();
  QTest::keyClick(lista, Qt::Key_Home);
  QTest::keyClick(lista, Qt::Key_Return);
  ASSERT_NE(Grilla()->item(0, 0), nullptr);
  EXPECT_EQ(Grilla()->item(0, 0)->text(), lista->topLevelItem(0)->text(0));
}

// The list holds the shipped substances whichever table the substance switch (F5, the
// database chooser) gives the substance windows; each loads from the shipped table, also
// where the user table has a substance under the same CompID.
TEST_F(FrmEstimar, ListaDeLasSustanciasEntregadasConCualquierInterruptor) {
  contexto.UsarBaseOriginal[1] = contexto.UsarBaseOriginal[2] = false;
  Abrir();
  QTreeWidget* lista = Control<QTreeWidget>("ListView1");
  QStringList nombres;
  for (int i = 0; i < lista->topLevelItemCount(); ++i) nombres << lista->topLevelItem(i)->text(0);
  EXPECT_EQ(nombres, (QStringList{"Ligero", "Pesado", "Medio", "Sin fórmula", "Sin peso"}));
  Agregar("Ligero");
  Agregar("Pesado");
  Base()->setCurrentIndex(kFraccionMasica);
  EscribirCelda(0, "0.5");
  EscribirCelda(1, "0.5");
  const ComponentesCargados carga = v->Componentes().Cargar();
  ASSERT_EQ(carga.fin, ComponentesCargados::Fin::kCargados);
  EXPECT_EQ(carga.tabla[0][kCompNombre].Texto(), "Ligero");
  EXPECT_EQ(carga.tabla[1][kCompNombre].Texto(), "Pesado");
  EXPECT_NEAR(carga.x[0], (0.5 / 20) / (0.5 / 20 + 0.5 / 80), 1e-12);
}

// A user substance handed over under its table (as a substance window's item carries it)
// loads from the user table, even under a CompID the shipped table also uses.
TEST_F(FrmEstimar, CadaComponenteDeLaTablaQueLoTrae) {
  Abrir();
  ASSERT_TRUE(
      v->Componentes().Agregar({1, false}, QStringLiteral("De usuario"), QStringLiteral("U6")));
  Agregar("Ligero");
  Base()->setCurrentIndex(kFraccionMasica);
  EscribirCelda(0, "0.5");
  EscribirCelda(1, "0.5");
  const ComponentesCargados carga = v->Componentes().Cargar();
  ASSERT_EQ(carga.fin, ComponentesCargados::Fin::kCargados);
  EXPECT_EQ(carga.tabla[0][kCompNombre].Texto(), "De usuario");
  EXPECT_EQ(carga.tabla[1][kCompNombre].Texto(), "Ligero");
  EXPECT_NEAR(carga.x[0], (0.5 / 60) / (0.5 / 60 + 0.5 / 20), 1e-12);
}

// Two gases without diffusion volumes by Fuller-Schettler-Giddings: the model's failure shows
// "Error" in every unit, never −1 divided by a factor.
TEST_F(FrmEstimar, DifusividadFallidaEnCadaUnidad) {
  Abrir();
  Agregar("Ligero");
  Agregar("Pesado");
  Base()->setCurrentIndex(kFraccionMolar);
  EscribirCelda(0, "0.5");
  EscribirCelda(1, "0.5");
  Escribir(TemperaturaGeneral(), "300");
  Escribir(PresionGeneral(), "1");
  ClicNodo(frmEstimar::kDifusividad);
  PanelDifusividad& p = v->Difusividad();
  p.MetodoGas()->setCurrentIndex(1);  // "Fuller-Schettler-Giddings"
  Resultados(p);
  for (int u = 0; u < p.UnidadDifusividad()->count(); ++u) {
    ElegirUnidad(p.UnidadDifusividad(), u);
    EXPECT_EQ(p.TextoDifusividad()->text(), "Error") << u;
  }
}


// Tab goes from the tree through the page shown as it reads, and back to the tree: the general
// conditions; the transport page's three links; a property's tabs, phase, conditions and
// methods.
TEST_F(FrmEstimar, OrdenDeTabulacion) {
  Abrir();
  ComprobarOrdenTab(v, {"TreeView1", "Text1_9", "Combo2_9", "Text1_11", "Combo2_11"});
  ClicNodo(frmEstimar::kTransporte);
  ComprobarOrdenTab(v, {"TreeView1", "lblTransporte_0", "lblTransporte_1", "lblTransporte_2"});
  ClicNodo(frmEstimar::kViscosidad);
  ComprobarOrdenTab(v, {"TreeView1", "TabStrip2", "Option2_0", "Text1_13", "Combo2_13", "Text1_14",
                        "Combo2_14", "Combo1_6", "Combo1_7", "Combo1_8", "Combo1_9"});
}

}  // namespace
}  // namespace velumbra
