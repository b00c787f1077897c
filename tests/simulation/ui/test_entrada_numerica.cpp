#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "local_c.h"
#include "model/texto_numero.h"
#include "simulation/catalogo_correlaciones.h"
#include "simulation/lectura_caso.h"
#include "simulation/simulacion.h"
#include "simulation/ui/arbol_caso.h"
#include "simulation/ui/entrada_ventana.h"
#include "simulation/ui/pagina_diseno.h"
#include "simulation/ui/paneles_corriente.h"
#include "simulation/ui/vista_caso.h"
#include "widgets/caja_numero.h"
#include "widgets/caja_pendiente.h"
#include "widgets/dialogos_guion.h"
#include "widgets/notificador_qt.h"
#include "widgets/tecleo_unicode.h"

namespace velumbra {
namespace {

constexpr const char* k1149 = "No se reconoce el formato de número";
constexpr const char* kEstimacion = "La estimación de propiedades está activada.";

// A new case window over a context of its own (units all SI: K, Bar, …), active, so that the
// focus moves as the user moves it. Runs stop at the design data (mode 0): the streams are
// read by then.
struct EntradaNumericaTest : ::testing::Test {
  NotificadorQt notificador;
  ContextoAplicacion contexto{notificador};
  std::unique_ptr<VistaCaso> vista;
  QLocale localeAnterior;

  void SetUp() override {
    InicializarUnidades(contexto.unidades);
    InicializarFactores(contexto.unidades);
    contexto.unidades.UnidadActual.fill(0);
    InicializarCorrelaciones(contexto.catalogo);
    contexto.caso.NumComponentes = 2;
    for (auto& c : contexto.caso.Composicion) c.assign(2, 0.0);
    vista = std::make_unique<VistaCaso>(contexto);
    vista->CargarCasoNuevo();
    vista->resize(1000, 650);
    vista->show();
    vista->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(vista.get()));
  }
  void TearDown() override { QLocale::setDefault(localeAnterior); }

  QLineEdit* Caja(const char* familia, int k) {
    auto* c = vista->findChild<QLineEdit*>(QStringLiteral("%1_%2").arg(familia).arg(k));
    EXPECT_NE(c, nullptr) << familia << k;
    return c;
  }
  QComboBox* Lista(const char* familia, int k) {
    auto* c = vista->findChild<QComboBox*>(QStringLiteral("%1_%2").arg(familia).arg(k));
    EXPECT_NE(c, nullptr) << familia << k;
    return c;
  }
  QLineEdit* Dato(int q, int s) {
    vista->ElegirCorriente(s);
    return Caja("txtDatoCorr", q * 4 + s);
  }
  // Types into the box and leaves it with Tab, as the user does.
  static void Escribir(QLineEdit* caja, const QString& texto) {
    caja->setFocus();
    caja->clear();
    QTest::keyClicks(caja, texto);
    Salir(caja);
  }
  static void Salir(QWidget* w) {
    w->setFocus();
    QTest::keyClick(w, Qt::Key_Tab);
    QApplication::processEvents();  // a focus given back is queued
  }
  // A unit picked from the list, which is then left.
  static void Elegir(QComboBox* lista, int unidad) {
    lista->setFocus();
    lista->setCurrentIndex(unidad);
    Salir(lista);
  }
  // A run that stops at the design data, after reading the streams.
  void Correr() {
    DialogosGuion guion;
    guion.Caja(kTextoSinDatosDiseno);
    vista->EjecutarCaso();
  }
};

// The filter keeps out every other character, typed or pasted, and says so under the box at
// once: "1/2" does not become "12" without a word. The note goes with the next key taken.
TEST_F(EntradaNumericaTest, FiltroDeTeclasTecleadoYPegado) {
  const auto aviso = [this]() -> QString {
    auto* l = vista->window()->findChild<QLabel*>(QStringLiteral("lblAvisoTeclado"));
    return l && l->isVisible() ? l->text() : QString();
  };
  for (int k = 0; k < 2; ++k) {
    if (k == 1) vista->ElegirNodo(kNodoDiseno);
    QLineEdit* caja = k == 0 ? Dato(kDatoPresion, 0) : Caja("TxtDis", 1);
    caja->setFocus();
    QTest::keyClicks(caja, "1/");
    QApplication::processEvents();
    EXPECT_EQ(caja->text(), "1");
    EXPECT_EQ(aviso(), QString::fromUtf8("\"/\" no se admite en un número: solo cifras, punto, "
                                         "coma, espacio, e, E, + y -."));
    QTest::keyClicks(caja, "2");
    EXPECT_EQ(caja->text(), "12");
    EXPECT_EQ(aviso(), QString());
    caja->clear();
    QTest::keyClicks(caja, "1a/;b2,x. eE-+Z");
    QApplication::processEvents();
    EXPECT_TRUE(aviso().startsWith(QStringLiteral("\"Z\""))) << aviso().toStdString();
    QTest::keyClicks(caja, "9");
    EXPECT_EQ(caja->text(), "12,. eE-+9");
    caja->clear();
    QTest::keyClicks(caja, "7");
    QApplication::clipboard()->setText(QStringLiteral("3/4"));
    caja->paste();
    QApplication::processEvents();
    EXPECT_EQ(caja->text(), "7");
    EXPECT_TRUE(aviso().startsWith(QStringLiteral("\"/\""))) << aviso().toStdString();
    caja->clear();
  }
}

// Leaving a box: the number in the general form of a 32-bit float; text that is no number
// gets 1149 once with the focus given back and the text kept; an empty box passes.
TEST_F(EntradaNumericaTest, AlSalirLaFormaGeneral) {
  QLineEdit* caja = Dato(kDatoFlujo, 0);
  Escribir(caja, "1e3");
  EXPECT_EQ(caja->text(), "1000");
  Escribir(caja, "3.14159265");
  EXPECT_EQ(caja->text(), "3.141593");
  {
    DialogosGuion guion;
    guion.Caja(k1149);
    Escribir(caja, "e");
  }
  EXPECT_EQ(caja->text(), "e");
  EXPECT_TRUE(caja->hasFocus());
  Escribir(caja, "");  // no box
  EXPECT_FALSE(caja->hasFocus());
}

// Typed text → shown text → what a run reads, in a stream box (the flow of "Fondo 1") and a
// design box (the diameter), both 32-bit. A number the box cannot hold (beyond ±3.402823E+38,
// or so small that it would read 0) is refused with a message naming the box, the text kept
// and the focus given back, as text that is no number is; never erased or turned into 0.
// More than seven digits are rounded and the box shows what is kept: that is what runs.
TEST_F(EntradaNumericaTest, TecleadoMostradoYLeido) {
  struct Caso {
    const char* tecleado;
    const char* mostrado;
    const char* mensaje;  // nullptr: accepted
    double leido;         // what a run reads, the flow box only
  };
  const Caso casos[] = {
      {"1e3", "1000", nullptr, 1000},
      {"3.14159265", "3.141593", nullptr, 3.141593},
      {"12345678901", "1.234568E+10", nullptr, 1.234568e10},
      {"1e40", "1e40", "está fuera del rango que admite el campo", 0},
      {"1e-50", "1e-50", "está fuera del rango que admite el campo", 0},
      {"1e400", "1e400", k1149, 0},
  };
  const std::pair<QLineEdit*, const char*> cajas[] = {{Dato(kDatoFlujo, 0), "\"Flujo\""},
                                                      {Caja("TxtDis", 1), "\"Diámetro\""}};
  for (const auto& [caja, nombre] : cajas) {
    if (caja == Caja("TxtDis", 1)) vista->ElegirNodo(kNodoDiseno);
    for (const Caso& c : casos) {
      {
        DialogosGuion guion;
        if (c.mensaje) guion.Caja(QString::fromUtf8(c.mensaje));
        Escribir(caja, QString::fromLatin1(c.tecleado));
        if (c.mensaje && c.mensaje != std::string(k1149)) {
          EXPECT_TRUE(guion.mostradas.at(0).texto.contains(QString::fromUtf8(nombre)))
              << guion.mostradas.at(0).texto.toStdString();
        }
      }
      EXPECT_EQ(caja->text(), c.mostrado) << c.tecleado;
      EXPECT_EQ(caja->hasFocus(), c.mensaje != nullptr) << c.tecleado;
      if (c.mensaje || caja != Dato(kDatoFlujo, 0)) continue;
      Correr();
      EXPECT_DOUBLE_EQ(contexto.caso.FlujoMolarCorriente[0], c.leido) << c.tecleado;
    }
    Escribir(caja, "");
  }
}

// Under a decimal comma the box takes "1,5" and the run reads 1.5 bar; "1.5" is no number.
TEST_F(EntradaNumericaTest, ComaDecimalDelUsuario) {
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  QLineEdit* caja = Dato(kDatoPresion, 0);
  Escribir(caja, "1,5");
  EXPECT_EQ(caja->text(), "1,5");
  Correr();
  EXPECT_DOUBLE_EQ(contexto.caso.PresionCorriente[0], 1.5);
  DialogosGuion guion;
  guion.Caja(k1149);
  Escribir(caja, "1.5");
}

// The README's pressure typed in the other locale's form, in es_ES and en_US: message 1149 as
// it stands, then on a line of its own the box's label and the number as this locale writes
// it, which the box then takes and the run reads.
TEST_F(EntradaNumericaTest, FormatoNoReconocidoNombraLaCajaYLaForma) {
  struct Caso {
    QLocale local;
    const char* tecleado;
    const char* forma;
    int corriente;  // each locale its own box: a box takes back the text of the value it holds
  };
  const Caso casos[] = {
      {QLocale(QLocale::Spanish, QLocale::Spain), "1.01325", "1,01325", 0},
      {QLocale(QLocale::English, QLocale::UnitedStates), "1,01325", "1.01325", 1}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tecleado);
    QLocale::setDefault(c.local);
    QLineEdit* caja = Dato(kDatoPresion, c.corriente);
    caja->setFocus();
    caja->clear();
    QTest::keyClicks(caja, QString::fromLatin1(c.tecleado));
    {
      DialogosGuion guion;
      guion.Caja(k1149);
      Salir(caja);
      ASSERT_EQ(guion.mostradas.size(), 1u);
      EXPECT_EQ(guion.mostradas[0].texto.toStdString(),
                QStringLiteral("No se reconoce el formato de número. Verifique en la "
                               "configuración regional del sistema los formatos validos.\n"
                               "Campo \"Presión\": escriba %1 según la configuración regional "
                               "del sistema.")
                    .arg(QString::fromLatin1(c.forma))
                    .toStdString());
    }
    EXPECT_TRUE(caja->hasFocus());
    EXPECT_EQ(caja->text(), c.tecleado);
    Escribir(caja, QString::fromLatin1(c.forma));
    EXPECT_EQ(caja->text(), c.forma);
    Correr();
    EXPECT_DOUBLE_EQ(contexto.caso.PresionCorriente[c.corriente], 1.01325);
    // Written in this locale's form, which the next locale's run would not read.
    Escribir(caja, "");
  }
}

// A box refused as the user clicks another stream's tab or node (a number in the other
// locale's form, "298.15" under a decimal comma, "298,15" under a point; a negative pressure)
// keeps its stream on screen: after the message, that stream's tab and node again and the
// focus back in the box, the text kept as typed. The button comes up over the message, so the
// tree sees only the press.
TEST_F(EntradaNumericaTest, RechazoAlCambiarDeCorrienteLaDejaEnPantalla) {
  struct Caso {
    QLocale local;
    int dato;
    const char* tecleado;
    const char* mensaje;
  };
  const Caso casos[] = {
      {QLocale(QLocale::Spanish, QLocale::Spain), kDatoTemperatura, "298.15", k1149},
      {QLocale(QLocale::English, QLocale::UnitedStates), kDatoTemperatura, "298,15", k1149},
      {QLocale(QLocale::Spanish, QLocale::Spain), kDatoPresion, "-1", "no puede ser negativo"}};
  ArbolCaso* arbol = vista->Arbol();
  QTabWidget* pestanas = vista->Corrientes()->Pestanas();
  for (const Caso& c : casos) {
    QLocale::setDefault(c.local);
    SCOPED_TRACE(c.tecleado);
    QLineEdit* caja = Dato(c.dato, 0);
    arbol->Nodo(kNodoCorrientes)->setExpanded(true);
    caja->setFocus();
    QTest::keyClicks(caja, QString::fromLatin1(c.tecleado));
    const auto enPantalla = [&] {
      EXPECT_EQ(pestanas->currentIndex(), 0);
      EXPECT_EQ(ArbolCaso::Indice(arbol->currentItem()), kNodoFondo1);
      EXPECT_TRUE(caja->isVisible());
      EXPECT_TRUE(caja->hasFocus());
      EXPECT_EQ(caja->text(), c.tecleado);
    };
    {
      DialogosGuion guion;
      guion.Caja(QString::fromUtf8(c.mensaje));
      QTabBar* barra = pestanas->tabBar();
      QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(1).center());
      QApplication::processEvents();
    }
    enPantalla();
    {
      DialogosGuion guion;
      guion.Caja(QString::fromUtf8(c.mensaje));
      const QRect cima1 = arbol->visualItemRect(arbol->Nodo(kNodoFondo1 + 2));
      QTest::mousePress(arbol->viewport(), Qt::LeftButton, {}, cima1.center());
      QApplication::processEvents();
    }
    QTest::mouseRelease(caja, Qt::LeftButton);
    enPantalla();
    EXPECT_EQ(vista->PaginaMostrada(), kPagCorrientes);
    Escribir(caja, "");
  }
}

// Under a locale whose decimal mark is not ASCII (ar_EG, U+066B "٫"; the boxes, the reader and
// the reports write the point there) the key filter takes the mark as the separator: "0٫75"
// typed is 0.75 in the box, in the run and in the case a save writes, never 75. Digits other
// than ASCII are refused as ever, with the note naming the mark among what a number takes.
TEST_F(EntradaNumericaTest, MarcaDecimalDelLocalQueNoEsAscii) {
  prueba::LocalC local("ar_EG.UTF-8");
  ASSERT_TRUE(local.Activo()) << local.Falta();
  QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
  ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral("٫"));
  ASSERT_EQ(SeparadorDecimal(), '.');
  const auto teclear = [](QLineEdit* caja, const QString& texto) {
    caja->setFocus();
    caja->clear();
    prueba::TeclearUnicode(caja, texto);
  };
  QLineEdit* flujo = Dato(kDatoFlujo, 0);
  teclear(flujo, QStringLiteral("0٫75"));
  EXPECT_EQ(flujo->text(), "0.75");
  Salir(flujo);
  EXPECT_EQ(flujo->text(), "0.75");
  Correr();
  EXPECT_DOUBLE_EQ(contexto.caso.FlujoMolarCorriente[0], 0.75);

  vista->ElegirNodo(kNodoDiseno);
  QLineEdit* diametro = Caja("TxtDis", 1);
  teclear(diametro, QStringLiteral("0٫75"));
  Salir(diametro);
  EXPECT_EQ(diametro->text(), "0.75");
  const ModeloCaso guardado = CasoParaGuardar(
      contexto, LeerEntrada(*vista->Diseno(), *vista->Corrientes(), *vista->Correlaciones(),
                            contexto.caso));
  EXPECT_DOUBLE_EQ(guardado.DiametroColumna, 0.75);

  teclear(diametro, QStringLiteral("٠٫٥"));
  QApplication::processEvents();
  EXPECT_EQ(diametro->text(), ".");
  auto* nota = vista->window()->findChild<QLabel*>(QStringLiteral("lblAvisoTeclado"));
  ASSERT_NE(nota, nullptr);
  EXPECT_TRUE(nota->isVisible());
  EXPECT_EQ(nota->text(), QStringLiteral("\"٥\" no se admite en un número: solo cifras, punto, "
                                         "coma, ٫, espacio, e, E, + y -."));
  diametro->clear();
}

// A unit picked from a list converts the box into the configured unit when the list is left,
// and the list returns to it; over an empty box the pick stays until a number is typed and
// the box is left.
TEST_F(EntradaNumericaTest, UnidadElegidaConvierteAlSalir) {
  QLineEdit* presion = Dato(kDatoPresion, 0);
  QComboBox* unidadPresion = Lista("cmbCorr", 8);
  ASSERT_EQ(unidadPresion->currentText(), "Bar");
  Escribir(presion, "1");
  Elegir(unidadPresion, 2);  // Pa
  EXPECT_EQ(presion->text(), "1E-05");
  EXPECT_EQ(unidadPresion->currentText(), "Bar");

  QLineEdit* temperatura = Dato(kDatoTemperatura, 0);
  QComboBox* unidadTemperatura = Lista("cmbCorr", 4);
  Escribir(temperatura, "25");
  Elegir(unidadTemperatura, 3);  // °C
  EXPECT_EQ(temperatura->text(), "298.15");
  EXPECT_EQ(unidadTemperatura->currentIndex(), 0);

  QLineEdit* otra = Dato(kDatoTemperatura, 1);
  QComboBox* unidadOtra = Lista("cmbCorr", 5);
  Elegir(unidadOtra, 3);
  EXPECT_EQ(unidadOtra->currentText(), "°C");
  Escribir(otra, "25");
  EXPECT_EQ(otra->text(), "298.15");
  EXPECT_EQ(unidadOtra->currentText(), "K");
  // The molecular weight has no unit; a flow converts in the units of its basis.
  QLineEdit* flujo = Dato(kDatoFlujo, 0);
  Lista("cmbFB", 0)->setCurrentIndex(kFlujoMasico);
  EXPECT_EQ(Lista("cmbCorr", 0)->count(), NumeroUnidades(contexto.unidades, kCatFlujoMasico));
  EXPECT_EQ(Lista("cmbCorr", 0)->currentIndex(), 0);
  Escribir(flujo, "3600");
  Elegir(Lista("cmbCorr", 0), 1);
  const double kgH = contexto.unidades.FactorUnidad[kCatFlujoMasico][1];
  EXPECT_EQ(flujo->text().toStdString(), FormatoGeneral(3600.0 * kgH, Precision::Simple, '.'));
}

// A change of the configured units converts every filled box: 1 bar and 298.15 K become
// 14.50377 psi and 77 °F, and a run reads the same values as before to 7 digits.
TEST_F(EntradaNumericaTest, CambioDeSistemaConvierteLasCajas) {
  Escribir(Dato(kDatoPresion, 0), "1");
  Escribir(Dato(kDatoTemperatura, 0), "298.15");
  Escribir(Dato(kDatoDensidad, 0), "1.2");
  vista->ElegirNodo(kNodoDiseno);
  Escribir(Caja("TxtDis", 2), "3");
  Correr();
  const ModeloCaso antes = contexto.caso;
  Escribir(Caja("TxtDis", 0), "0.01");

  contexto.unidades.UnidadActual.fill(1);  // "Inglés"
  vista->LlenarCombosUnidades();
  EXPECT_EQ(Caja("txtDatoCorr", 8)->text(), "14.50377");
  EXPECT_EQ(Caja("txtDatoCorr", 4)->text(), "77");
  EXPECT_EQ(Lista("cmbCorr", 8)->currentText(), "psi");
  EXPECT_EQ(Lista("cmbCorr", 4)->currentText(), "°F");
  EXPECT_EQ(Lista("CmbDis", 2)->currentIndex(), 1);
  // The criterion in psi per foot, the height in feet.
  const double criterio = *LeerNumeroRegional(Caja("TxtDis", 0)->text().toStdString(), '.') *
                          contexto.unidades.FactorUnidad[kCatPresion][1] /
                          contexto.unidades.FactorUnidad[kCatLongitud][1];
  const double altura = *LeerNumeroRegional(Caja("TxtDis", 2)->text().toStdString(), '.') *
                        contexto.unidades.FactorUnidad[kCatLongitud][1];
  vista->ElegirNodo(kNodoDiseno);
  Escribir(Caja("TxtDis", 0), "");
  Correr();
  auto igual7 = [](double a, double b) { return std::fabs(a - b) <= 5e-7 * std::fabs(b); };
  EXPECT_PRED2(igual7, contexto.caso.PresionCorriente[0], antes.PresionCorriente[0]);
  EXPECT_PRED2(igual7, contexto.caso.TemperaturaCorriente[0], antes.TemperaturaCorriente[0]);
  EXPECT_PRED2(igual7, contexto.caso.DensidadCorriente[0], antes.DensidadCorriente[0]);
  EXPECT_PRED2(igual7, criterio, 0.01);
  EXPECT_PRED2(igual7, altura, 3.0);
}

// "Estimar" ticked: a property box left with text asks; No empties it without 1149, Yes keeps
// the value and the next leave asks again. Boxes outside density, viscosity and surface
// tension never ask.
TEST_F(EntradaNumericaTest, PreguntaDeEstimacion) {
  vista->ElegirCorriente(1);
  vista->findChild<QCheckBox*>(QStringLiteral("chkEstimar_1"))->setChecked(true);
  QLineEdit* densidad = Dato(kDatoDensidad, 1);
  {
    DialogosGuion guion;
    guion.Caja(kEstimacion, QMessageBox::No);
    Escribir(densidad, "998");
    EXPECT_EQ(guion.mostradas.at(0).porDefecto, QMessageBox::Yes);
    EXPECT_EQ(guion.mostradas.at(0).icono, QMessageBox::Information);
  }
  EXPECT_EQ(densidad->text(), "");
  {
    DialogosGuion guion;
    guion.Caja(kEstimacion, QMessageBox::Yes).Caja(kEstimacion, QMessageBox::Yes);
    Escribir(densidad, "998");
    EXPECT_EQ(densidad->text(), "998");
    Salir(densidad);
  }
  for (int q : {kDatoFlujo, kDatoTemperatura, kDatoPresion, kDatoPesoMolecular})
    Escribir(Dato(q, 1), "5");  // no box expected
  vista->findChild<QCheckBox*>(QStringLiteral("chkEstimar_1"))->setChecked(false);
  Escribir(densidad, "997");
}

// Checked for a save while the focus is still in the box, the window's own rules come first,
// as on leaving it: a negative pressure is refused with the text kept; No to the estimation
// question empties the box, which passes.
TEST_F(EntradaNumericaTest, AntesDeGuardarLasReglasDeLaVentana) {
  QLineEdit* presion = Dato(kDatoPresion, 0);
  presion->setFocus();
  QTest::keyClicks(presion, "-1");
  {
    DialogosGuion guion;
    guion.Caja("El valor no puede ser negativo.");
    EXPECT_FALSE(ComprobarCajaConFoco(*vista));
  }
  EXPECT_EQ(presion->text(), "-1");
  presion->clear();
  vista->findChild<QCheckBox*>(QStringLiteral("chkEstimar_0"))->setChecked(true);
  QLineEdit* densidad = Dato(kDatoDensidad, 0);
  densidad->setFocus();
  QTest::keyClicks(densidad, "998");
  {
    DialogosGuion guion;
    guion.Caja(kEstimacion, QMessageBox::No);
    EXPECT_TRUE(ComprobarCajaConFoco(*vista));
  }
  EXPECT_EQ(densidad->text(), "");
}

// A criterion value and a diameter exclude each other; the criterion options set their
// prompt and show the unit list or "%", each criterion with its own value: 0.02 bar/m leaves
// the box with its criterion and comes back with it (in Pa/m once Pa is configured), a
// percentage stays with its own criterion, and none comes back while a diameter is given.
TEST_F(EntradaNumericaTest, CriterioYDiametro) {
  vista->ElegirNodo(kNodoDiseno);
  PaginaDiseno* diseno = vista->Diseno();
  Escribir(Caja("TxtDis", 0), "0.5");
  EXPECT_FALSE(Caja("TxtDis", 1)->isEnabled());
  EXPECT_FALSE(Lista("CmbDis", 1)->isEnabled());
  EXPECT_EQ(diseno->ModoCalculo(), 1);
  Escribir(Caja("TxtDis", 0), "");
  EXPECT_TRUE(Caja("TxtDis", 1)->isEnabled());
  EXPECT_TRUE(Lista("CmbDis", 1)->isEnabled());
  EXPECT_EQ(diseno->ModoCalculo(), 0);
  Escribir(Caja("TxtDis", 1), "0.8");
  EXPECT_FALSE(Caja("TxtDis", 0)->isEnabled());
  EXPECT_EQ(diseno->ModoCalculo(), 2);
  Escribir(Caja("TxtDis", 1), "");
  EXPECT_EQ(diseno->ModoCalculo(), 0);

  QLineEdit* criterio = Caja("TxtDis", 0);
  QComboBox* unidad = Lista("CmbDis", 0);
  const auto elegir = [this](int i) {
    vista->findChild<QRadioButton*>(QStringLiteral("optDiseno_%1").arg(i))->click();
  };
  Escribir(criterio, "0.02");
  QLabel* prompt = diseno->Indicacion();
  QLabel* porciento = diseno->Porcentaje();
  EXPECT_EQ(prompt->text(), "Indique la caída máxima de presión");
  EXPECT_FALSE(porciento->isVisible());
  elegir(1);
  EXPECT_EQ(diseno->CriterioDiseno(), 1);
  EXPECT_EQ(prompt->text(), "Indique el porcentaje de aproximación a la condición de inundación");
  EXPECT_FALSE(unidad->isVisible());
  EXPECT_FALSE(unidad->isEnabled());
  EXPECT_TRUE(porciento->isVisible());
  EXPECT_EQ(criterio->text(), "");
  EXPECT_TRUE(Caja("TxtDis", 1)->isEnabled());
  EXPECT_EQ(diseno->ModoCalculo(), 0);
  Escribir(criterio, "80");
  EXPECT_EQ(diseno->ModoCalculo(), 1);
  elegir(2);
  EXPECT_EQ(prompt->text(),
            "Indique el porcentaje de aproximación a la máxima capacidad de operación");
  EXPECT_EQ(criterio->text(), "");
  EXPECT_EQ(diseno->ModoCalculo(), 0);

  const auto& nombres = contexto.unidades.NombreUnidad[kCatPresion];
  const auto pa = std::find(nombres.begin(), nombres.end(), "Pa");
  ASSERT_NE(pa, nombres.end());
  contexto.unidades.UnidadActual[kCatPresion] = static_cast<int16_t>(pa - nombres.begin());
  vista->LlenarCombosUnidades();
  elegir(0);
  EXPECT_EQ(diseno->CriterioDiseno(), 0);
  EXPECT_EQ(prompt->text(), "Indique la caída máxima de presión");
  EXPECT_TRUE(unidad->isVisible());
  EXPECT_TRUE(unidad->isEnabled());
  EXPECT_EQ(unidad->currentText(), "Pa/m");
  EXPECT_FALSE(porciento->isVisible());
  EXPECT_EQ(criterio->text(), "2000");
  EXPECT_EQ(diseno->ModoCalculo(), 1);
  EXPECT_FALSE(Caja("TxtDis", 1)->isEnabled());
  elegir(1);
  EXPECT_EQ(criterio->text(), "80");

  Escribir(criterio, "");
  Escribir(Caja("TxtDis", 1), "0.8");
  elegir(0);
  EXPECT_EQ(criterio->text(), "");
  EXPECT_FALSE(criterio->isEnabled());
  EXPECT_FALSE(unidad->isEnabled());
  EXPECT_EQ(diseno->ModoCalculo(), 2);
  elegir(1);
  Escribir(Caja("TxtDis", 1), "");
  elegir(0);
  EXPECT_EQ(criterio->text(), "2000");
  EXPECT_EQ(diseno->ModoCalculo(), 1);
}

// A pressure drop kept for its criterion while another is chosen: Pa configured, 2000 Pa/m
// (0.02 bar/m) typed, then the approach to flooding chosen.
struct CriterioGuardadoTest : EntradaNumericaTest {
  void SetUp() override {
    EntradaNumericaTest::SetUp();
    if (HasFatalFailure()) return;
    criterio = Caja("TxtDis", 0);
    diametro = Caja("TxtDis", 1);
    ASSERT_NO_FATAL_FAILURE(Configurar(kCatPresion, "Pa"));
    vista->ElegirNodo(kNodoDiseno);
    Escribir(criterio, "2000");
    ElegirCriterio(1);
    ASSERT_EQ(criterio->text().toStdString(), "");
  }
  void Configurar(int categoria, const char* nombre) {
    const auto& nombres = contexto.unidades.NombreUnidad[categoria];
    const auto u = std::find(nombres.begin(), nombres.end(), nombre);
    ASSERT_NE(u, nombres.end()) << nombre;
    contexto.unidades.UnidadActual[categoria] = static_cast<int16_t>(u - nombres.begin());
    vista->LlenarCombosUnidades();
  }
  void ElegirCriterio(int i) {
    vista->findChild<QRadioButton*>(QStringLiteral("optDiseno_%1").arg(i))->click();
  }

  QLineEdit* criterio = nullptr;
  QLineEdit* diametro = nullptr;
};

// A value the user deleted stays deleted: once it came back with its criterion and was then
// emptied for a diameter, choosing the criterion again without the diameter brings nothing.
TEST_F(CriterioGuardadoTest, ElValorBorradoNoVuelve) {
  PaginaDiseno* diseno = vista->Diseno();
  ElegirCriterio(0);
  ASSERT_EQ(criterio->text().toStdString(), "2000");
  Escribir(criterio, "");
  Escribir(diametro, "0.5");
  ElegirCriterio(1);
  Escribir(diametro, "");
  ElegirCriterio(0);
  EXPECT_EQ(criterio->text().toStdString(), "");
  EXPECT_EQ(diseno->ModoCalculo(), kModoNinguno);
  EXPECT_TRUE(diametro->isEnabled());
}

// The kept pressure drop follows a change of the length unit, not only of the pressure unit:
// 0.02 bar/m is 2000 Pa/m, and 2000 Pa/m × 0.3048 m/ft = 609.6 Pa/ft.
TEST_F(CriterioGuardadoTest, SigueAlCambioDeUnidadDeLongitud) {
  ASSERT_NO_FATAL_FAILURE(Configurar(kCatLongitud, "feet"));
  ElegirCriterio(0);
  EXPECT_EQ(Lista("CmbDis", 0)->currentText().toStdString(), "Pa/feet");
  EXPECT_EQ(criterio->text().toStdString(), "609.6");
  EXPECT_EQ(vista->Diseno()->ModoCalculo(), kModoDiseno);
}

// Negative values are refused on leaving, the focus kept; a temperature only below 0 K.
TEST_F(EntradaNumericaTest, ValoresNegativos) {
  QLineEdit* presion = Dato(kDatoPresion, 0);
  {
    DialogosGuion guion;
    guion.Caja("El valor no puede ser negativo.");
    Escribir(presion, "-1");
  }
  EXPECT_TRUE(presion->hasFocus());
  EXPECT_EQ(presion->text(), "-1");
  Escribir(presion, "1");

  QLineEdit* temperatura = Dato(kDatoTemperatura, 0);
  Elegir(Lista("cmbCorr", 4), 3);  // °C over the empty box
  Escribir(temperatura, "-10");
  EXPECT_EQ(temperatura->text(), "263.15");
  Escribir(temperatura, "");
  Elegir(Lista("cmbCorr", 4), 3);
  {
    DialogosGuion guion;
    guion.Caja("La temperatura no puede ser inferior al cero absoluto.");
    Escribir(temperatura, "-300");
  }
  EXPECT_TRUE(temperatura->hasFocus());
  Escribir(temperatura, "");
  vista->ElegirNodo(kNodoDiseno);
  DialogosGuion guion;
  guion.Caja("El valor no puede ser negativo.");
  Escribir(Caja("TxtDis", 2), "-3");
}

}  // namespace
}  // namespace velumbra
