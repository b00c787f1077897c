#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "substances/carga_seleccion.h"
#include "substances/ui/entorno_prueba.h"
#include "substances/ui/frm_fisico_q.h"
#include "substances/ui/frm_nvo_comp.h"
#include "substances/ui/paginas_sustancia.h"
#include "widgets/caja_numero.h"
#include "widgets/dialogos_guion.h"
#include "widgets/faltas_accesibles.h"
#include "widgets/orden_tab.h"
#include "widgets/solo_teclas.h"

namespace velumbra {
namespace {

using enum PaginasSustancia::CajaParametro;

// Agua: Tc 647.3 K, Pc 217.6 atm, boiling point 373.2 K; Aire: no boiling point.
const std::string kFilasParametros =
    prueba::kFilasVentanas + "UPDATE PhysProp SET Pc = 217.6 WHERE CompID = 1;";

class ParametrosTest : public ::testing::Test {
 protected:
  ParametrosTest() {
    InicializarUnidades(contexto.unidades);
    InicializarFactores(contexto.unidades);
  }
  // Shown and active, so that Tab moves the focus and the leave checks run.
  static void Mostrar(QWidget* w) {
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
  }
  static void Escribir(PaginasSustancia* p, int caja, const QString& texto) {
    QLineEdit* c = p->Caja(caja);
    p->setCurrentWidget(PaginaDe(p, c));
    c->setFocus();
    c->selectAll();
    QTest::keyClicks(c, texto);
  }
  static QWidget* PaginaDe(PaginasSustancia* p, QWidget* w) {
    for (int i = 0; i < p->count(); ++i)
      if (p->widget(i)->isAncestorOf(w)) return p->widget(i);
    return nullptr;
  }
  // Tab out of the focused control.
  static void Salir() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCoreApplication::processEvents();
  }
  // Unit list `lista` left with unit `unidad` selected.
  static void ElegirUnidad(PaginasSustancia* p, int lista, int unidad) {
    QComboBox* l = p->Lista(lista);
    p->setCurrentWidget(PaginaDe(p, l));
    l->setFocus();
    l->setCurrentIndex(unidad);
    Salir();
  }
  int FilasUsuario() {
    auto rs = contexto.baseDatos->AbrirRecordset("select * from UserPhysProp");
    return rs ? static_cast<int>(rs.valor().NumeroFilas()) : -1;
  }
  Recordset Fila(const char* tabla, int32_t id) {
    auto rs = contexto.baseDatos->AbrirRecordset(std::string("select * from ") + tabla +
                                                 " where CompID = " + std::to_string(id));
    EXPECT_TRUE(rs);
    return std::move(rs.valor());
  }
  static double Numero(Recordset& fila, const char* columna) {
    return fila.Campo(columna).valor().Numero().value_or(-1e300);
  }

  prueba::ContextoVentanas datos{kFilasParametros};
  ContextoAplicacion& contexto = datos.contexto;
  prueba::EntornoPrueba entorno;
};

// --- New substance window ---

TEST_F(ParametrosTest, NuevaTeclasYComprobacion) {
  frmNvoComp v(contexto, nullptr);
  Mostrar(&v);
  PaginasSustancia* p = v.Paginas();
  EXPECT_EQ(v.windowTitle(), "Nuevo Componente");
  EXPECT_EQ(TextoFaltasNombresAccesibles(&v), "");
  ASSERT_EQ(p->count(), 4);
  EXPECT_EQ(p->tabText(3), "Función(T)");

  Escribir(p, kCajaPesoMolec, "x");
  EXPECT_EQ(p->Caja(kCajaPesoMolec)->text(), "");
  Escribir(p, kCajaNombre, "x");
  EXPECT_EQ(p->Caja(kCajaNombre)->text(), "x");

  // Not a number (pasted): message 1149, the focus stays.
  {
    DialogosGuion guion;
    guion.Caja("No se reconoce el formato de número");
    p->Caja(kCajaPc)->setFocus();
    p->Caja(kCajaPc)->setText("abc");
    Salir();
    EXPECT_TRUE(p->Caja(kCajaPc)->hasFocus());
  }
  p->Caja(kCajaPc)->clear();  // an empty box passes
  Salir();

  Escribir(p, kCajaPesoMolec, "1.23456789");
  Salir();
  EXPECT_EQ(p->Caja(kCajaPesoMolec)->text(), "1.234568");
  EXPECT_EQ(p->CajaNumerica(kCajaPesoMolec)->ValorCompleto(), 1.23456789);
}

TEST_F(ParametrosTest, NuevaListasDeUnidad) {
  frmNvoComp v(contexto, nullptr);  // kelvin current
  Mostrar(&v);
  PaginasSustancia* p = v.Paginas();
  EXPECT_EQ(p->Lista(0)->currentText(), "K");
  EXPECT_EQ(p->Lista(3), nullptr);  // beside a dimensionless box: none

  Escribir(p, kCajaTc, "100");
  ElegirUnidad(p, 0, 3);  // typed in °C
  EXPECT_EQ(p->Caja(kCajaTc)->text(), "373.150");
  EXPECT_EQ(p->Lista(0)->currentIndex(), 0);

  Escribir(p, kCajaFusion, "1.5");
  ElegirUnidad(p, 6, 0);  // unchanged: three decimals
  EXPECT_EQ(p->Caja(kCajaFusion)->text(), "1.500");

  // An empty box stays empty.
  ElegirUnidad(p, 7, 3);
  EXPECT_EQ(p->Caja(kCajaEbullicion)->text(), "");
  EXPECT_EQ(p->Datos().valores[10], std::nullopt);
}

// With bar, m³/kmol, kg/m³ and °C current the typed values are stored as 1 atm,
// 100 cm³/mol, 0.998 g/cm³ and 298.15 K (1 atm = 1.01325 bar, 0 °C = 273.15 K), whole.
TEST_F(ParametrosTest, NuevaAceptarGuardaEnUnidadesAlmacenadas) {
  contexto.unidades.UnidadActual[kCatTemperatura] = 3;
  frmNvoComp v(contexto, nullptr);
  Mostrar(&v);
  PaginasSustancia* p = v.Paginas();
  Escribir(p, kCajaNombre, "Nueva");
  Escribir(p, kCajaFormula, "N2X");
  Escribir(p, kCajaPc, "1.01325");
  Escribir(p, kCajaVc, "0.1");
  Escribir(p, kCajaTc, "25");
  Escribir(p, kCajaPesoMolec, "1.23456789");
  Escribir(p, kCajaDensidadLiq, "998");
  Salir();
  ElegirUnidad(p, 6, 0);  // an empty box left in K: still empty
  QTest::mouseClick(v.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
  EXPECT_EQ(v.result(), QDialog::Accepted);
  ASSERT_TRUE(v.Guardada());

  Recordset fila = Fila("UserPhysProp", *v.Guardada());
  EXPECT_EQ(fila.Campo("Nombre").valor(), Variante("Nueva"));
  EXPECT_EQ(fila.Campo("Formula").valor(), Variante("N2X"));
  EXPECT_NEAR(Numero(fila, "Pc"), 1.0, 1e-12);
  EXPECT_NEAR(Numero(fila, "Vc"), 100.0, 1e-9);
  EXPECT_NEAR(Numero(fila, "LiqDen"), 0.998, 1e-12);
  EXPECT_NEAR(Numero(fila, "Tc"), 298.15, 1e-9);
  EXPECT_EQ(Numero(fila, "MoleW"), 1.23456789);
  for (const char* nulo : {"FreezeP", "Zc", "Kappa"})
    EXPECT_TRUE(fila.Campo(nulo).valor().EsNulo()) << nulo;
}

TEST_F(ParametrosTest, NuevaNecesitaNombre) {
  const int antes = FilasUsuario();
  {
    frmNvoComp v(contexto, nullptr);
    Mostrar(&v);
    Escribir(v.Paginas(), 2, "18");
    DialogosGuion guion;
    guion.Caja("Indique el nombre de la sustancia.");
    QTest::mouseClick(v.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(FilasUsuario(), antes);
  }
  // A name alone: a row whose numbers are all Null.
  frmNvoComp v(contexto, nullptr);
  Mostrar(&v);
  Escribir(v.Paginas(), 0, "Solo nombre");
  QTest::mouseClick(v.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
  ASSERT_TRUE(v.Guardada());
  EXPECT_EQ(FilasUsuario(), antes + 1);
  Recordset fila = Fila("UserPhysProp", *v.Guardada());
  for (const CajaSustancia& c : kCajasSustancia) {
    if (std::string_view(c.columna) != "Nombre" && std::string_view(c.columna) != "Formula") {
      EXPECT_TRUE(fila.Campo(c.columna).valor().EsNulo()) << c.columna;
    }
  }
}

// Typed text → shown text → stored value in the new-substance window, kelvin current. A value
// no substance can have, or one the window cannot hold, is refused at OK with a message that
// names the field, and the user table read back has no new row (nor half a row).
TEST_F(ParametrosTest, NuevaTecleadoMostradoGuardado) {
  struct Caso {
    const char* que;
    std::vector<std::pair<int, const char*>> tecleado;  // box and text, in order
    const char* mostrado;  // the first box's text after leaving it; nullptr: not checked
    const char* rechazo;   // fragment of the refusal; nullptr: stored
    const char* columna;   // stored column of the first box
    double guardado;
    const char* alSalir = nullptr;  // the box's own refusal when it is left
  };
  const Caso casos[] = {
      {"Tc -300 K",
       {{kCajaTc, "-300"}},
       "-300",
       "El campo \"Temperatura\" (Propiedades Críticas) debe tener un valor mayor que 0 K",
       "",
       0},
      {"peso molecular -18",
       {{kCajaPesoMolec, "-18"}},
       "-18",
       "\"Peso Molecular\" debe tener un valor mayor que 0.",
       "",
       0},
      {"peso molecular 0", {{kCajaPesoMolec, "0"}}, "0", "\"Peso Molecular\" debe tener", "", 0},
      {"Pc 0", {{kCajaPc, "0"}}, "0", "\"Presión\" (Propiedades Críticas)", "", 0},
      {"Vc -1", {{kCajaVc, "-1"}}, "-1", "\"Volumen\" (Propiedades Críticas)", "", 0},
      {"punto de ebullición 0 K", {{kCajaEbullicion, "0"}}, "0", "\"Punto de Ebullición\"", "", 0},
      {"densidad -5", {{kCajaDensidadLiq, "-5"}}, "-5", "\"Densidad\" debe tener", "", 0},
      {"TMN sobre TMX",
       {{kCajaTMN, "400"}, {kCajaTMX, "300"}},
       "400.000",  // Tab went on to its unit list, which wrote it with three decimals
       "\"T. Mínima\" (Ecuación de Antoine) debe ser menor que \"T. Máxima\"",
       "",
       0},
      {"TMN igual a TMX",
       {{kCajaTMN, "300"}, {kCajaTMX, "300"}},
       "300.000",
       "debe ser menor que",
       "",
       0},
      {"Pc más allá de 32 bits",
       {{kCajaPc, "1.7e308"}},
       "1.7e308",
       "\"Presión\" (Propiedades Críticas) tiene un valor fuera del rango",
       "",
       0,
       "El valor de \"Presión\" está fuera del rango que admite el campo"},
      {"peso molecular 18.015", {{kCajaPesoMolec, "18.015"}}, "18.015", nullptr, "MoleW", 18.015},
      {"Tc 647.3 K", {{kCajaTc, "647.3"}}, "647.3", nullptr, "Tc", 647.3},
      {"TMN bajo TMX", {{kCajaTMN, "300"}, {kCajaTMX, "400"}}, "300.000", nullptr, "TMN", 300},
      {"factor acéntrico negativo", {{kCajaAcentrico, "-0.2"}}, "-0.2", nullptr, "AcentricF", -0.2},
  };
  int n = 0;
  for (const Caso& c : casos) {
    const std::string nombre = "Prueba " + std::to_string(++n);
    const int antes = FilasUsuario();
    frmNvoComp v(contexto, nullptr);
    Mostrar(&v);
    PaginasSustancia* p = v.Paginas();
    Escribir(p, kCajaNombre, QString::fromStdString(nombre));
    {
      DialogosGuion guion;
      if (c.alSalir) guion.Caja(QString::fromUtf8(c.alSalir));
      for (const auto& [caja, texto] : c.tecleado) {
        Escribir(p, caja, QString::fromUtf8(texto));
        Salir();
      }
    }
    if (c.mostrado) {
      EXPECT_EQ(p->Caja(c.tecleado.front().first)->text(), c.mostrado) << c.que;
    }
    {
      DialogosGuion guion;
      if (c.rechazo) guion.Caja(QString::fromUtf8(c.rechazo));
      v.findChild<QPushButton*>("cmdOK")->click();
    }
    auto fila = contexto.baseDatos->AbrirRecordset("select * from UserPhysProp where Nombre = ?",
                                                   {Variante(nombre)});
    ASSERT_TRUE(fila) << c.que;
    if (c.rechazo) {
      EXPECT_TRUE(v.isVisible()) << c.que;
      EXPECT_TRUE(fila.valor().Fin()) << c.que;
      EXPECT_EQ(FilasUsuario(), antes) << c.que;
      EXPECT_TRUE(p->Caja(c.tecleado.front().first)->hasFocus()) << c.que;
      continue;
    }
    ASSERT_FALSE(fila.valor().Fin()) << c.que;
    EXPECT_EQ(FilasUsuario(), antes + 1) << c.que;
    EXPECT_EQ(Numero(fila.valor(), c.columna), c.guardado) << c.que;
  }
}

// "1e999" in Tc: message 1149 once on leaving; OK then refuses the row rather than storing it
// with Tc empty.
TEST_F(ParametrosTest, NuevaTextoSinNumeroNoSeGuarda) {
  const int antes = FilasUsuario();
  frmNvoComp v(contexto, nullptr);
  Mostrar(&v);
  PaginasSustancia* p = v.Paginas();
  Escribir(p, kCajaNombre, "Con Tc ilegible");
  Escribir(p, kCajaTc, "1e999");
  {
    DialogosGuion guion;  // once, the focus given back
    guion.Caja("No se reconoce el formato de número");
    Salir();
  }
  EXPECT_TRUE(p->Caja(kCajaTc)->hasFocus());
  DialogosGuion guion;
  guion.Caja("El campo \"Temperatura\" (Propiedades Críticas) no contiene un número válido.");
  v.findChild<QPushButton*>("cmdOK")->click();
  EXPECT_TRUE(v.isVisible());
  EXPECT_EQ(FilasUsuario(), antes);
  EXPECT_EQ(p->Caja(kCajaTc)->text(), "1e999");
}

// A name the user table already holds asks first: No stores nothing, Yes the second row.
TEST_F(ParametrosTest, NuevaNombreRepetidoPregunta) {
  const auto repetidas = [this] {
    auto rs = contexto.baseDatos->AbrirRecordset(
        "select count(*) as n from UserPhysProp where Nombre = 'Otra de usuario'");
    return static_cast<int>(*rs.valor().Campo("n").valor().Numero());
  };
  frmNvoComp v(contexto, nullptr);
  Mostrar(&v);
  Escribir(v.Paginas(), 0, "Otra de usuario");
  Escribir(v.Paginas(), 2, "60");
  {
    DialogosGuion guion;
    guion.Caja("Ya existe una sustancia de usuario llamada \"Otra de usuario\".", QMessageBox::No);
    v.findChild<QPushButton*>("cmdOK")->click();
    EXPECT_EQ(guion.mostradas.at(0).porDefecto, QMessageBox::No);
  }
  EXPECT_TRUE(v.isVisible());
  EXPECT_EQ(repetidas(), 1);
  {
    DialogosGuion guion;
    guion.Caja("¿Desea guardar otra con el mismo nombre?", QMessageBox::Yes);
    v.findChild<QPushButton*>("cmdOK")->click();
  }
  EXPECT_EQ(v.result(), QDialog::Accepted);
  EXPECT_EQ(repetidas(), 2);
}

// Each equation picture hands the focus to its first box.
TEST_F(ParametrosTest, NuevaEcuacionesPasanElFoco) {
  frmNvoComp v(contexto, nullptr);
  Mostrar(&v);
  PaginasSustancia* p = v.Paginas();
  const std::pair<const char*, int> casos[] = {{"Equation1", kCajaAntoineA},
                                               {"Equation2", kCajaHarlacherA},
                                               {"Equation3", kCajaVHA},
                                               {"Equation4", kCajaLVB}};
  for (const auto& [nombre, caja] : casos) {
    auto* ecuacion = p->findChild<QLabel*>(nombre);
    p->setCurrentWidget(PaginaDe(p, ecuacion));
    ecuacion->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(p->Caja(caja)->hasFocus()) << nombre;
  }
}

// --- Parameter window ---

class FisicoQTest : public ParametrosTest {
 protected:
  ComponentesPendientes Cargar() {
    ListaSustancias lista;
    lista.Agregar({TablaSustancia::Original, 1, "Agua", "H2O"});
    lista.Agregar({TablaSustancia::Original, 2, "Aire", std::nullopt});
    CargaSeleccion carga = CargarSeleccion(lista, *contexto.baseDatos);
    EXPECT_TRUE(carga.correcta) << carga.mensaje;
    return std::move(carga.componentes);
  }
};

TEST_F(FisicoQTest, MuestraEnLasUnidadesElegidas) {
  contexto.unidades.UnidadActual[kCatTemperatura] = 3;  // °C
  contexto.unidades.UnidadActual[kCatPresion] = 0;      // bar
  frmFisicoQ v(contexto, Cargar(), 1, nullptr);
  Mostrar(&v);
  PaginasSustancia* p = v.Paginas();
  EXPECT_EQ(v.windowTitle(), "Parámetros Físico-químicos");
  EXPECT_EQ(p->Caja(kCajaNombre)->text(), "Agua");
  EXPECT_EQ(p->Caja(kCajaTc)->text(), "374.150");
  EXPECT_EQ(p->Caja(kCajaPc)->text(), "220.483");
  EXPECT_EQ(p->Caja(kCajaStdEF)->text(), "-228.600");
  EXPECT_EQ(p->Caja(kCajaStdHF)->text(), "-241.800");
  EXPECT_EQ(p->Leyenda(0)->text(), "°C");
  EXPECT_EQ(p->Leyenda(10)->text(), "kJ");
  EXPECT_FALSE(p->Lista(0)->isVisible());
  EXPECT_TRUE(p->Leyenda(0)->isVisible());
  EXPECT_TRUE(p->Caja(kCajaTc)->isReadOnly());

  // Another substance replaces every box; a missing value leaves its box empty.
  auto* elegir = v.ListaSustancias();
  elegir->setCurrentIndex(1);
  Q_EMIT elegir->activated(1);
  EXPECT_EQ(p->Caja(kCajaNombre)->text(), "Aire");
  EXPECT_EQ(p->Caja(kCajaFormula)->text(), "");
  EXPECT_EQ(p->Caja(kCajaTc)->text(), "");
  EXPECT_EQ(p->Caja(kCajaEbullicion)->text(), "");

  // A position past the list starts on the first substance.
  frmFisicoQ otra(contexto, Cargar(), 5, nullptr);
  EXPECT_EQ(otra.ListaSustancias()->currentIndex(), 0);
  EXPECT_EQ(otra.Paginas()->Caja(kCajaNombre)->text(), "Agua");
  frmFisicoQ segunda(contexto, Cargar(), 2, nullptr);
  EXPECT_EQ(segunda.Paginas()->Caja(kCajaNombre)->text(), "Aire");
}

// Read only: keys change nothing, tabbing through rewrites in the shortest form, OK asks
// nothing and stores nothing.
TEST_F(FisicoQTest, SoloLecturaNoCambiaNada) {
  contexto.unidades.UnidadActual[kCatTemperatura] = 3;
  const int antes = FilasUsuario();
  frmFisicoQ v(contexto, Cargar(), 1, nullptr);
  Mostrar(&v);
  PaginasSustancia* p = v.Paginas();
  p->Caja(kCajaTc)->setFocus();
  QTest::keyClicks(p->Caja(kCajaTc), "5");
  EXPECT_EQ(p->Caja(kCajaTc)->text(), "374.150");
  EXPECT_FALSE(v.ParametrosCambiados());
  Salir();
  EXPECT_EQ(p->Caja(kCajaTc)->text(), "374.15");
  QTest::mouseClick(v.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
  EXPECT_EQ(v.result(), QDialog::Accepted);
  EXPECT_EQ(FilasUsuario(), antes);
}

// An edit saved with OK becomes a new user row in stored units; the shipped row and the
// case stay as they were. 250 bar = 246.7308 atm; 374.15 °C back to 647.3 K.
TEST_F(FisicoQTest, EdicionGuardadaComoSustanciaDeUsuario) {
  contexto.unidades.UnidadActual[kCatTemperatura] = 3;
  const int16_t componentesCaso = contexto.caso.NumComponentes;
  const int antes = FilasUsuario();
  frmFisicoQ v(contexto, Cargar(), 1, nullptr);
  v.cmdModificar_Click();  // as the modify entry opens it
  Mostrar(&v);
  PaginasSustancia* p = v.Paginas();
  auto* modificar = v.findChild<QPushButton*>("cmdModificar");
  EXPECT_EQ(modificar->text(), "&Guardar Cambios");
  EXPECT_TRUE(p->Lista(1)->isVisible());
  EXPECT_FALSE(p->Leyenda(1)->isVisible());

  Escribir(p, kCajaPc, "250");
  Salir();
  EXPECT_TRUE(v.ParametrosCambiados());
  // Back to read only: the typed value stays (Tab went on to its unit list, which rewrote
  // it with three decimals when the button took the focus).
  QTest::mouseClick(modificar, Qt::LeftButton);
  EXPECT_EQ(modificar->text(), "&Modificar");
  EXPECT_EQ(p->Caja(kCajaPc)->text(), "250.000");
  EXPECT_TRUE(p->Caja(kCajaPc)->isReadOnly());

  DialogosGuion guion;
  guion.Caja("Se han cambiado uno o más parámetros.", QMessageBox::Ok)
      .Caja("Los cambios se guardaron como una nueva sustancia de usuario.");
  QTest::mouseClick(v.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
  EXPECT_EQ(guion.mostradas.at(0).titulo, "Guardar Cambios...");
  EXPECT_EQ(guion.mostradas.at(0).botones, QMessageBox::Ok | QMessageBox::Cancel);
  ASSERT_TRUE(v.Guardada());
  EXPECT_EQ(FilasUsuario(), antes + 1);

  Recordset nueva = Fila("UserPhysProp", *v.Guardada());
  EXPECT_EQ(nueva.Campo("Nombre").valor(), Variante("Agua"));
  EXPECT_NEAR(Numero(nueva, "Pc"), 250 / 1.01325, 1e-9);
  EXPECT_NEAR(Numero(nueva, "Tc"), 647.3, 1e-9);
  EXPECT_NEAR(Numero(nueva, "Vc"), 100, 1e-9);
  EXPECT_NEAR(Numero(nueva, "Kappa"), 0.076, 1e-12);  // no box: copied
  EXPECT_NEAR(Numero(nueva, "VFueller"), 13.1, 1e-12);
  Recordset entregada = Fila("PhysProp", 1);
  EXPECT_EQ(Numero(entregada, "Pc"), 217.6);
  EXPECT_EQ(contexto.caso.NumComponentes, componentesCaso);
}

// By the keys alone, every key to the focused control: the substance chosen by an arrow,
// "&Modificar" by Return, a critical pressure typed, "Aceptar" by Return with both boxes
// answered; the edit is stored as a user substance (250 bar = 246.7308 atm).
TEST_F(FisicoQTest, ConLasTeclasSolas) {
  using namespace teclas;
  frmFisicoQ v(contexto, Cargar(), 2, nullptr);
  Mostrar(&v);
  PaginasSustancia* p = v.Paginas();
  TabHasta(v.ListaSustancias());
  Tecla(Qt::Key_Up);
  EXPECT_EQ(p->Caja(kCajaNombre)->text(), "Agua");
  TabHasta(v.findChild<QPushButton*>("cmdModificar"));
  Tecla(Qt::Key_Return);
  TabHasta(p->Caja(kCajaPc));
  Tecla(Qt::Key_A, Qt::ControlModifier);
  Teclear("250");
  TabHasta(v.findChild<QPushButton*>("cmdOK"));
  DialogosGuion guion;
  guion.Caja("Se han cambiado uno o más parámetros.", QMessageBox::Ok)
      .Caja("Los cambios se guardaron como una nueva sustancia de usuario.");
  Tecla(Qt::Key_Return);
  ASSERT_TRUE(v.Guardada());
  Recordset nueva = Fila("UserPhysProp", *v.Guardada());
  EXPECT_EQ(nueva.Campo("Nombre").valor(), Variante("Agua"));
  EXPECT_NEAR(Numero(nueva, "Pc"), 250 / 1.01325, 1e-9);
}

// An edit to a value no substance can have is refused when it would be stored: the window
// stays open on the box and no row is written.
TEST_F(FisicoQTest, EdicionImposibleNoSeGuarda) {
  const int antes = FilasUsuario();
  frmFisicoQ v(contexto, Cargar(), 1, nullptr);
  v.cmdModificar_Click();
  Mostrar(&v);
  Escribir(v.Paginas(), 3, "-300");
  Salir();
  DialogosGuion guion;
  guion.Caja("Desea guardar estos cambios en la base de datos", QMessageBox::Ok)
      .Caja("\"Temperatura\" (Propiedades Críticas) debe tener un valor mayor que 0 K");
  v.findChild<QPushButton*>("cmdOK")->click();
  EXPECT_TRUE(v.isVisible());
  EXPECT_FALSE(v.Guardada());
  EXPECT_EQ(FilasUsuario(), antes);
}

TEST_F(FisicoQTest, CambiosNoGuardadosAlCancelarLaPregunta) {
  const int antes = FilasUsuario();
  frmFisicoQ v(contexto, Cargar(), 1, nullptr);
  v.cmdModificar_Click();
  Mostrar(&v);
  Escribir(v.Paginas(), 2, "20");
  DialogosGuion guion;
  guion.Caja("Desea guardar estos cambios en la base de datos", QMessageBox::Cancel);
  QTest::mouseClick(v.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
  EXPECT_EQ(v.result(), QDialog::Accepted);
  EXPECT_FALSE(v.Guardada());
  EXPECT_EQ(FilasUsuario(), antes);
}

// Tab goes through the first page's boxes as they read, then the buttons.
TEST_F(ParametrosTest, OrdenDeTabulacion) {
  frmNvoComp v(contexto, nullptr);
  Mostrar(&v);
  ComprobarOrdenTab(&v, {"TabStrip1", "Text1_0", "Text1_1", "Text1_2", "Text1_3", "Combo2_0",
                         "Text1_4", "Combo2_1", "Text1_5", "Combo2_2", "Text1_6", "Text1_7",
                         "Text1_8", "cmdOK", "cmdCancel", "cmdHelp"});
}

}  // namespace
}  // namespace velumbra
