#include <gtest/gtest.h>
#include <unistd.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <utility>
#include <vector>

#include "app/configuracion.h"
#include "app/contexto_aplicacion.h"
#include "frame/almacen_qsettings.h"
#include "frame/camino_usuario.h"
#include "frame/frm_main.h"
#include "frame/frm_options.h"
#include "local_c.h"
#include "model/ajustes_iteracion.h"
#include "simulation/catalogo_correlaciones.h"
#include "widgets/caja_numero.h"
#include "widgets/dialogos_guion.h"
#include "widgets/faltas_accesibles.h"
#include "widgets/orden_tab.h"
#include "widgets/solo_teclas.h"
#include "widgets/textos_recortados.h"

namespace velumbra {
namespace {

// The catalogue rows the dialog has a list for: 1 to 6 and 10 to 20.
std::vector<int> FilasConLista() {
  std::vector<int> filas;
  for (int fila = 1; fila <= kNumFilasCatalogo; ++fila)
    if (fila <= kFilaCapacidadMaxima || fila >= kFilaEcuacionEstado) filas.push_back(fila);
  return filas;
}

class FrmOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    almacen = std::make_unique<AlmacenQSettings>(dir.filePath("velumbra.ini"));
    InicializarContexto(contexto, *almacen, InicializarCorrelaciones);
  }
  void TearDown() override {
    if (dialogo) delete dialogo.data();
    QLocale::setDefault(QLocale::c());
  }
  frmOptions* Abrir(AperturaOpciones apertura = AperturaOpciones::Herramientas) {
    dialogo = MostrarOpciones(contexto, *almacen, nullptr, apertura);
    dialogo->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialogo));
    return dialogo;
  }
  QTabWidget* Pestanas() { return dialogo->findChild<QTabWidget*>("tbsOptions"); }
  QPushButton* Boton(const char* nombre) { return dialogo->findChild<QPushButton*>(nombre); }
  // Types `texto` into a box and leaves it with Tab.
  void Escribir(frmOptions::Caja cual, const QString& texto) {
    CajaNumero* caja = dialogo->CajaAjuste(cual);
    caja->setFocus();
    caja->clear();
    QTest::keyClicks(caja, texto);
    QTest::keyClick(caja, Qt::Key_Tab);
    QCoreApplication::processEvents();
  }
  QString Guardado(const char* clave) {
    return QSettings(dir.filePath("velumbra.ini"), QSettings::IniFormat)
        .value(QStringLiteral("Settings/") + clave)
        .toString();
  }

  QTemporaryDir dir;
  NotificadorRegistro notificador;
  ContextoAplicacion contexto{notificador};
  std::unique_ptr<AlmacenQSettings> almacen;
  QPointer<frmOptions> dialogo;
};

TEST_F(FrmOptionsTest, PrimeraAperturaYTeclasDePestana) {
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  Abrir();
  EXPECT_EQ(dialogo->windowTitle(), "Opciones");
  // Every control named for a screen reader, no two alike among siblings.
  EXPECT_EQ(TextoFaltasNombresAccesibles(dialogo), "");
  EXPECT_EQ(dialogo->CajaAjuste(frmOptions::kCajaTolerancia)->text(), "0,1");
  EXPECT_EQ(dialogo->CajaAjuste(frmOptions::kCajaPasos)->text(), "10");
  EXPECT_EQ(dialogo->CajaAjuste(frmOptions::kCajaIteraciones)->text(), "1000");
  EXPECT_TRUE(dialogo->OpcionDiferencia(kCentradas)->isChecked());
  // Every list on its first entry but the holdup list, on Billet, and the maximum-capacity
  // list, on Kister-Gill.
  for (int fila : FilasConLista()) {
    EXPECT_EQ(dialogo->ListaCorrelacion(fila)->currentIndex(),
              fila == kFilaRetencion         ? kRetencionPorDefecto
              : fila == kFilaCapacidadMaxima ? kCapacidadPorDefecto
                                             : 0)
        << fila;
    EXPECT_GT(dialogo->ListaCorrelacion(fila)->count(), 0) << fila;
  }
  EXPECT_EQ(dialogo->ListaCorrelacion(kFilaCaidaPresion)->itemText(0).toStdString(),
            std::string(EntradasCatalogo(kFilaCaidaPresion)[0]));
  EXPECT_EQ(Pestanas()->currentIndex(), 0);
  QTest::keyClick(dialogo->CajaAjuste(frmOptions::kCajaTolerancia), Qt::Key_Tab,
                  Qt::ControlModifier);
  EXPECT_EQ(Pestanas()->currentIndex(), 1);
  Pestanas()->setCurrentIndex(2);
  QTest::keyClick(dialogo->focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(Pestanas()->currentIndex(), 0);
  QTest::keyClick(dialogo->focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Pestanas()->currentIndex(), 2);
}

// The caption, OK and Cancel in the interface's language; "A&plicar" is a fixed text of the
// dialog in both, with its own access key beside "&Aceptar". No caption of any tab is cut in
// either language.
TEST_F(FrmOptionsTest, BotonesEnElIdiomaDeLaInterfaz) {
  struct Caso {
    QLocale::Language idioma;
    const char *titulo, *aceptar, *cancelar, *aplicar;
  };
  for (const Caso& c : {Caso{QLocale::Spanish, "Opciones", "&Aceptar", "&Cancelar", "A&plicar"},
                        Caso{QLocale::English, "Options", "&Ok", "&Cancel", "A&plicar"}}) {
    QLocale::setDefault(QLocale(c.idioma));
    Abrir();
    EXPECT_EQ(dialogo->windowTitle(), c.titulo);
    EXPECT_EQ(Boton("cmdOK")->text(), c.aceptar);
    EXPECT_EQ(Boton("cmdCancel")->text(), c.cancelar);
    EXPECT_EQ(Boton("cmdApply")->text(), c.aplicar) << c.titulo;
    for (int pestana = 0; pestana < Pestanas()->count(); ++pestana) {
      Pestanas()->setCurrentIndex(pestana);
      EXPECT_EQ(TextosRecortados(*dialogo).join("; ").toStdString(), "")
          << c.titulo << " " << pestana;
    }
    delete dialogo.data();
  }
}

// "Propiedades Físicas" on one grid: in each column of frames the lists start and end at one x
// and the labels start at one x; every frame as tall as its rows (no list left mid-box); the
// lists reached by Tab in their old order. Measured on the laid-out widgets, in pixels.
TEST_F(FrmOptionsTest, PropiedadesFisicasEnUnaRejilla) {
  Abrir(AperturaOpciones::Propiedades);
  dialogo->adjustSize();
  QCoreApplication::processEvents();
  const auto x = [this](const QWidget* w) { return w->mapTo(dialogo, QPoint(0, 0)).x(); };
  const auto lista = [this](int fila) { return dialogo->ListaCorrelacion(fila); };
  // A list's label is named after it.
  const auto etiqueta = [this, lista](int fila) {
    return dialogo->findChild<QLabel*>(QStringLiteral("lbl") + lista(fila)->objectName());
  };
  const std::vector<std::vector<int>> columnas = {
      {kFilaEcuacionEstado, kFilaDensidadLiquido, kFilaTensionSuperficial},
      {kFilaDifusividadGas, kFilaDifusividadLiquido, kFilaDifusividadGasMezcla,
       kFilaDifusividadLiquidoMezcla, kFilaViscosidadGas, kFilaViscosidadLiquido,
       kFilaViscosidadGasMezcla, kFilaViscosidadLiquidoMezcla}};
  for (const std::vector<int>& columna : columnas) {
    QComboBox* primera = lista(columna[0]);
    for (int fila : columna) {
      ASSERT_TRUE(lista(fila)->isVisible()) << fila;
      EXPECT_EQ(x(lista(fila)), x(primera)) << fila;
      EXPECT_EQ(lista(fila)->width(), primera->width()) << fila;
      if (QLabel* e = etiqueta(fila)) {
        EXPECT_EQ(x(e), x(etiqueta(columna[0]))) << fila;
        EXPECT_LT(x(e) + e->width(), x(lista(fila))) << fila;
      }
    }
  }
  EXPECT_GT(x(lista(kFilaDifusividadGas)),
            x(lista(kFilaEcuacionEstado)) + lista(kFilaEcuacionEstado)->width());
  // Each frame: the same margin above its first list and below its last, the same row pitch.
  const auto margenes = [this, lista](const char* marco, int primera, int ultima) {
    auto* caja = dialogo->findChild<QGroupBox*>(marco);
    const QRect a = lista(primera)->geometry();
    const QRect b = lista(ultima)->geometry();
    return std::pair(a.top(), caja->height() - b.bottom());
  };
  const auto referencia =
      margenes("FrameDifusividad", kFilaDifusividadGas, kFilaDifusividadLiquidoMezcla);
  EXPECT_EQ(margenes("FrameEstado", kFilaEcuacionEstado, kFilaDensidadLiquido), referencia);
  EXPECT_EQ(margenes("FrameTension", kFilaTensionSuperficial, kFilaTensionSuperficial), referencia);
  EXPECT_EQ(margenes("FrameViscosidad", kFilaViscosidadGas, kFilaViscosidadLiquidoMezcla),
            referencia);
  const int paso = lista(kFilaDifusividadLiquido)->y() - lista(kFilaDifusividadGas)->y();
  EXPECT_EQ(lista(kFilaDensidadLiquido)->y() - lista(kFilaEcuacionEstado)->y(), paso);
  EXPECT_EQ(lista(kFilaViscosidadLiquido)->y() - lista(kFilaViscosidadGas)->y(), paso);
  // The frames of a column one under the other, top to top.
  const auto y = [this](const char* marco) {
    return dialogo->findChild<QWidget*>(marco)->mapTo(dialogo, QPoint(0, 0)).y();
  };
  EXPECT_EQ(y("FrameEstado"), y("FrameDifusividad"));
  EXPECT_LT(y("FrameEstado"), y("FrameTension"));
  EXPECT_LT(y("FrameDifusividad"), y("FrameViscosidad"));

  // Tab through the lists of every row, in the rows they show.
  std::vector<int> orden;
  for (QWidget* w = lista(kFilaEcuacionEstado); orden.size() < 11; w = w->nextInFocusChain())
    for (int fila : FilasConLista())
      if (w == lista(fila)) orden.push_back(fila);
  EXPECT_EQ(orden, (std::vector<int>{kFilaEcuacionEstado, kFilaDensidadLiquido, kFilaDifusividadGas,
                                     kFilaDifusividadLiquido, kFilaDifusividadGasMezcla,
                                     kFilaDifusividadLiquidoMezcla, kFilaTensionSuperficial,
                                     kFilaViscosidadGas, kFilaViscosidadLiquido,
                                     kFilaViscosidadGasMezcla, kFilaViscosidadLiquidoMezcla}));
  EXPECT_EQ(TextoFaltasNombresAccesibles(dialogo), "");
  camino::Capturas().Tomar(QStringLiteral("opciones-propiedades"), dialogo, nullptr);
}

// "Error Máximo (%):" in percent, on a Spanish and on an English desktop, walked by the keys:
// a first run shows 0.1 (the relative 0.001 the iterations take); 0.1 typed and OK keep that
// 0.001 in the iterations and in "MaxError"; 0.7 typed and applied keep 0.007 (not the
// 0.006999999999999999 of 0.7 / 100) and the dialog opened again shows 0.7; a store written
// as a fraction by an earlier run (0.005) shows as 0.5 and OK keeps it exactly. The refusal
// of a finer tolerance names its bound in percent, 1E-10 (a relative 1e-12); that bound
// itself is taken.
TEST_F(FrmOptionsTest, ErrorMaximoEnPorcentaje) {
  using namespace teclas;
  struct Escritorio {
    const char* local;
    QLocale idioma;
    const char *primera, *septima, *decima;
  };
  const Escritorio escritorios[] = {
      {"es_ES.UTF-8", QLocale(QLocale::Spanish, QLocale::Spain), "0,1", "0,7", "0,5"},
      {"en_US.UTF-8", QLocale(QLocale::English, QLocale::UnitedStates), "0.1", "0.7", "0.5"}};
  for (const Escritorio& e : escritorios) {
    SCOPED_TRACE(e.local);
    prueba::LocalC local(e.local);
    ASSERT_TRUE(local.Activo()) << local.Falta();
    QLocale::setDefault(e.idioma);
    QSettings(dir.filePath("velumbra.ini"), QSettings::IniFormat).remove("Settings");
    InicializarContexto(contexto, *almacen, InicializarCorrelaciones);
    CajaNumero* error = Abrir()->CajaAjuste(frmOptions::kCajaTolerancia);
    EXPECT_EQ(error->text(), e.primera);
    ASSERT_TRUE(error->hasFocus());
    Tecla(Qt::Key_A, Qt::ControlModifier);
    Teclear(QString::fromLatin1(e.primera));
    TabHasta(Boton("cmdOK"));
    Tecla(Qt::Key_Return);
    EXPECT_EQ(contexto.configuracion.ToleranciaMaxima, 0.001);
    EXPECT_EQ(Guardado("MaxError"), "0.001");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    error = Abrir()->CajaAjuste(frmOptions::kCajaTolerancia);
    Tecla(Qt::Key_A, Qt::ControlModifier);
    Teclear(QString::fromLatin1(e.septima));
    TabHasta(Boton("cmdApply"));
    Tecla(Qt::Key_Return);
    Tecla(Qt::Key_Escape);
    EXPECT_EQ(contexto.configuracion.ToleranciaMaxima, 0.007);
    EXPECT_EQ(Guardado("MaxError"), "0.007");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Abrir()->CajaAjuste(frmOptions::kCajaTolerancia)->text(), e.septima);
    Tecla(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Kept by an earlier run as the fraction it always was.
    QSettings(dir.filePath("velumbra.ini"), QSettings::IniFormat)
        .setValue("Settings/MaxError", "0.005");
    InicializarContexto(contexto, *almacen, InicializarCorrelaciones);
    EXPECT_EQ(Abrir()->CajaAjuste(frmOptions::kCajaTolerancia)->text(), e.decima);
    TabHasta(Boton("cmdOK"));
    Tecla(Qt::Key_Return);
    EXPECT_EQ(contexto.configuracion.ToleranciaMaxima, 0.005);
    EXPECT_EQ(Guardado("MaxError"), "0.005");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The finest tolerance, in the same unit as its box.
    error = Abrir()->CajaAjuste(frmOptions::kCajaTolerancia);
    Tecla(Qt::Key_A, Qt::ControlModifier);
    Teclear("9e-11");
    TabHasta(Boton("cmdOK"));
    {
      DialogosGuion guion;
      guion.Caja(QString::fromUtf8(
          "no distinguen un cambio relativo menor que 1E-10 % del redondeo de sus números: "
          "indique en \"Error Máximo (%):\" un número igual o mayor que 1E-10."));
      Tecla(Qt::Key_Return);
    }
    EXPECT_EQ(contexto.configuracion.ToleranciaMaxima, 0.005);
    ASSERT_TRUE(error->hasFocus());
    Tecla(Qt::Key_A, Qt::ControlModifier);
    Teclear("1e-10");
    TabHasta(Boton("cmdOK"));
    Tecla(Qt::Key_Return);
    EXPECT_EQ(contexto.configuracion.ToleranciaMaxima, kToleranciaMinima);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(FrmOptionsTest, CajasNumericasYRedondeoDeEnteros) {
  Abrir();
  CajaNumero* iteraciones = dialogo->CajaAjuste(frmOptions::kCajaIteraciones);
  iteraciones->setFocus();
  iteraciones->clear();
  QTest::keyClicks(iteraciones, "x");
  EXPECT_EQ(iteraciones->text(), "");
  QTest::keyClicks(iteraciones, "1e");
  {
    DialogosGuion guion;
    guion.Caja("No se reconoce el formato de número");
    QTest::keyClick(iteraciones, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_TRUE(iteraciones->hasFocus());
  }
  Escribir(frmOptions::kCajaIteraciones, "123456789");
  EXPECT_EQ(iteraciones->text(), "1.234568E+08");
  Escribir(frmOptions::kCajaPasos, "2.5");
  Boton("cmdApply")->click();
  EXPECT_EQ(contexto.configuracion.MaxIteraciones, 123456789);
  EXPECT_EQ(Guardado("MaxItera"), "123456789");
  EXPECT_EQ(contexto.configuracion.NumeroPasos, 2);
  Escribir(frmOptions::kCajaPasos, "3.5");
  Boton("cmdOK")->click();
  EXPECT_EQ(contexto.configuracion.NumeroPasos, 4);
  EXPECT_EQ(Guardado("NumPasos"), "4");
}

// A step divisor of 0, a negative limit, an empty box or a tolerance finer than the
// iterations resolve would reach every iteration: refused with a message naming the field
// (or the finest tolerance), the focus on it, nothing stored.
TEST_F(FrmOptionsTest, ValoresQueNoSirvenNoSeGuardan) {
  struct Caso {
    frmOptions::Caja caja;
    const char* texto;
    const char* campo;
  };
  constexpr auto kPasos = frmOptions::kCajaPasos, kIteraciones = frmOptions::kCajaIteraciones,
                 kTolerancia = frmOptions::kCajaTolerancia;
  const Caso casos[] = {{kPasos, "0", "Número de Pasos:"},
                        {kPasos, "40000", "Número de Pasos:"},
                        {kIteraciones, "-1", "Límite de Iteraciones:"},
                        {kIteraciones, "0", "Límite de Iteraciones:"},
                        {kIteraciones, "3e9", "Límite de Iteraciones:"},
                        {kTolerancia, "", "Error Máximo (%):"},
                        {kTolerancia, "0", "Error Máximo (%):"},
                        {kTolerancia, "-0.5", "Error Máximo (%):"},
                        // Finer than the iterations resolve (a relative 1e-12, 1e-10 %): they
                        // would stop there anyway.
                        {kTolerancia, "9.9e-11", "1E-10"},
                        {kTolerancia, "1e-20", "1E-10"}};
  for (const Caso& c : casos) {
    Abrir();
    Escribir(c.caja, c.texto);
    DialogosGuion guion;
    guion.Caja(c.campo);
    Boton("cmdOK")->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialogo->isVisible()) << c.texto;
    EXPECT_TRUE(dialogo->CajaAjuste(c.caja)->hasFocus()) << c.texto;
    EXPECT_EQ(contexto.configuracion.NumeroPasos, 10) << c.texto;
    EXPECT_EQ(contexto.configuracion.MaxIteraciones, 1000) << c.texto;
    EXPECT_EQ(contexto.configuracion.ToleranciaMaxima, 0.001) << c.texto;
    EXPECT_EQ(Guardado("NumPasos"), "") << c.texto;
    delete dialogo.data();
  }
}

// A settings store that cannot be written: OK says so in one box naming the file and why,
// and the options still hold for this run; the file is left as it was. Opened again and
// cancelled, nothing more is said. (A file marked read-only binds no superuser: that case
// runs only as a user.)
TEST_F(FrmOptionsTest, AlmacenQueNoSePuedeEscribirLoDiceAlAceptar) {
  struct Caso {
    const char* nombre;
    bool carpeta;  // a folder where the file should be, else a file marked read-only
    const char* motivo;
  };
  const Caso casos[] = {{"carpeta.ini", true, "la ruta es una carpeta"},
                        {"fijo.ini", false, "permiso denegado"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const QString ruta = dir.filePath(QString::fromLatin1(c.nombre));
    if (c.carpeta) {
      ASSERT_TRUE(QDir().mkpath(ruta));
    } else {
      if (::geteuid() == 0) continue;
      QSettings(ruta, QSettings::IniFormat).setValue("Settings/NumPasos", "10");
      ASSERT_TRUE(QFile::setPermissions(ruta, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    }
    AlmacenQSettings fijo(ruta);
    ContextoAplicacion propio(notificador);
    InicializarContexto(propio, fijo, InicializarCorrelaciones);
    dialogo = MostrarOpciones(propio, fijo, nullptr, AperturaOpciones::Herramientas);
    dialogo->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialogo));
    Escribir(frmOptions::kCajaPasos, "7");
    {
      DialogosGuion guion;
      guion.Caja(QStringLiteral("no se pudieron guardar para la próxima vez"));
      Boton("cmdOK")->click();
      ASSERT_EQ(guion.mostradas.size(), 1u);
      EXPECT_TRUE(guion.mostradas[0].texto.contains(ruta + QStringLiteral(": ") + c.motivo))
          << guion.mostradas[0].texto.toStdString();
      EXPECT_EQ(guion.mostradas[0].icono, QMessageBox::Warning);
    }
    EXPECT_EQ(propio.configuracion.NumeroPasos, 7);
    EXPECT_FALSE(dialogo->isVisible());
    if (!c.carpeta) {
      EXPECT_EQ(QSettings(ruta, QSettings::IniFormat).value("Settings/NumPasos").toString(),
                "10");
    }
    delete dialogo.data();
    dialogo = MostrarOpciones(propio, fijo, nullptr, AperturaOpciones::Herramientas);
    Boton("cmdCancel")->click();
    delete dialogo.data();
  }
}

// A Spanish desktop (the C library's locale too): OK without changes keeps 0.001 and the
// iteration limit as they were; the store keeps the point.
TEST_F(FrmOptionsTest, PuntoDecimalEnElAlmacenBajoComaDecimal) {
  prueba::LocalC local(prueba::kLocalEspanol);
  ASSERT_TRUE(local.Activo()) << local.Falta();
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  Abrir();
  Boton("cmdOK")->click();
  EXPECT_EQ(contexto.configuracion.ToleranciaMaxima, 0.001);
  EXPECT_EQ(Guardado("MaxError"), "0.001");
  EXPECT_EQ(Guardado("MaxItera"), "1000");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // closed on OK
  Abrir();
  Escribir(frmOptions::kCajaIteraciones, "123456789");
  Escribir(frmOptions::kCajaTolerancia, "0,25");
  Boton("cmdOK")->click();
  EXPECT_EQ(Guardado("MaxItera"), "123456789");
  EXPECT_EQ(Guardado("MaxError"), "0.0025");
  QSettings(dir.filePath("velumbra.ini"), QSettings::IniFormat)
      .setValue("Settings/MaxError", "0,001");
  ContextoAplicacion otro(notificador);
  InicializarContexto(otro, *almacen, InicializarCorrelaciones);
  EXPECT_EQ(otro.configuracion.ToleranciaMaxima, 0.001);
}

TEST_F(FrmOptionsTest, AplicarCancelarEsquemaYCorrelaciones) {
  {
    QSettings crudo(dir.filePath("velumbra.ini"), QSettings::IniFormat);
    crudo.setValue("Settings/Correlacion7", "3");
    crudo.setValue("Settings/Correlacion8", "-2");
  }
  InicializarContexto(contexto, *almacen, InicializarCorrelaciones);
  contexto.caso.CorrelacionCaso[kFilaCaidaPresion] = 0;
  Abrir();
  dialogo->OpcionDiferencia(kRegresivas)->click();
  dialogo->ListaCorrelacion(kFilaCaidaPresion)->setCurrentIndex(2);
  Boton("cmdApply")->click();
  Escribir(frmOptions::kCajaPasos, "7");
  Boton("cmdCancel")->click();
  EXPECT_EQ(contexto.configuracion.TipoDiferencia, 1);
  EXPECT_EQ(contexto.configuracion.NumeroPasos, 10);
  EXPECT_EQ(Guardado("Diferenc"), "1");
  EXPECT_EQ(Guardado("Correlacion1"), "2");
  EXPECT_EQ(Guardado("Correlacion7"), "3");
  EXPECT_EQ(Guardado("Correlacion8"), "-2");
  EXPECT_EQ(contexto.configuracion.CorrelacionDefecto[kFilaCaidaPresion], 2);
  EXPECT_EQ(contexto.caso.CorrelacionCaso[kFilaCaidaPresion], 0);
  // Reopened after a restart: the backward scheme selected.
  ContextoAplicacion reiniciado(notificador);
  InicializarContexto(reiniciado, *almacen, InicializarCorrelaciones);
  dialogo = MostrarOpciones(reiniciado, *almacen, nullptr, AperturaOpciones::Herramientas);
  EXPECT_TRUE(dialogo->OpcionDiferencia(kRegresivas)->isChecked());
  EXPECT_EQ(dialogo->ListaCorrelacion(kFilaCaidaPresion)->currentIndex(), 2);
}

TEST_F(FrmOptionsTest, UnaSolaInstanciaYAperturaEnPropiedades) {
  frmMain principal(contexto, *almacen, dir.path());
  principal.show();
  principal.Accion("mnuOptions")->trigger();
  ASSERT_EQ(principal.findChildren<frmOptions*>().size(), 1);
  dialogo = principal.findChild<frmOptions*>();
  EXPECT_FALSE(dialogo->isModal());
  Escribir(frmOptions::kCajaPasos, "5");
  // The case window's "&Opciones": the same dialog, on "Propiedades Físicas".
  EXPECT_EQ(MostrarOpciones(contexto, *almacen, &principal, AperturaOpciones::Propiedades),
            dialogo);
  EXPECT_EQ(Pestanas()->currentIndex(), 1);
  // View > "&Opciones..." while it is open: still one dialog, brought forward as it was.
  principal.Accion("mnuViewOptions")->trigger();
  EXPECT_EQ(principal.findChildren<frmOptions*>().size(), 1);
  EXPECT_FALSE(dialogo->isModal());
  EXPECT_EQ(dialogo->CajaAjuste(frmOptions::kCajaPasos)->text(), "5");
  delete dialogo.data();
  principal.Accion("mnuViewOptions")->trigger();
  ASSERT_EQ(principal.findChildren<frmOptions*>().size(), 1);
  dialogo = principal.findChild<frmOptions*>();
  EXPECT_TRUE(dialogo->isModal());
  EXPECT_EQ(Pestanas()->currentIndex(), 0);
}

// Tab goes through each tab page's controls as they read (the physical properties' frames row
// by row: state and diffusivity, then surface tension and the others), then the buttons. The
// difference scheme is one stop, on its chosen option.
TEST_F(FrmOptionsTest, OrdenDeTabulacion) {
  Abrir();
  const QStringList paginas[] = {
      {"tbsOptions", "Text1_0", "Text1_1", "Text1_2", "Option1_2"},
      {"tbsOptions", "Combo1_0", "Combo1_1", "Combo1_2", "Combo1_3", "Combo1_4", "Combo1_5",
       "Combo1_10", "Combo1_6", "Combo1_7", "Combo1_8", "Combo1_9"},
      {"tbsOptions", "Combo1_11", "Combo1_12", "Combo1_13", "Combo1_14", "Combo1_15", "Combo1_16"}};
  ASSERT_EQ(Pestanas()->count(), 3);
  for (int pagina = 0; pagina < 3; ++pagina) {
    SCOPED_TRACE(pagina);
    Pestanas()->setCurrentIndex(pagina);
    ComprobarOrdenTab(dialogo, paginas[pagina] + QStringList{"cmdOK", "cmdCancel", "cmdApply"});
  }
}

// A keyboard user from opening to a stored setting: Tab to the steps, type, an arrow in the
// difference scheme, Ctrl+Tab to the physical properties and Down on a list, then Tab to
// "Aceptar" and Return. Every key goes to the focused control.
TEST_F(FrmOptionsTest, ConLasTeclasSolas) {
  using namespace teclas;
  Abrir();
  TabHasta(dialogo->CajaAjuste(frmOptions::kCajaPasos));
  Tecla(Qt::Key_A, Qt::ControlModifier);
  Teclear("7");
  // Tab enters the scheme frame on the chosen option; an arrow moves the choice.
  TabHasta(dialogo->OpcionDiferencia(kCentradas));
  Tecla(Qt::Key_Up);
  EXPECT_TRUE(dialogo->OpcionDiferencia(kRegresivas)->isChecked());
  Tecla(Qt::Key_Tab, Qt::ControlModifier);
  ASSERT_EQ(Pestanas()->currentIndex(), 1);
  TabHasta(dialogo->ListaCorrelacion(kFilaEcuacionEstado));
  Tecla(Qt::Key_Down);
  TabHasta(Boton("cmdOK"));
  Tecla(Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_FALSE(dialogo && dialogo->isVisible());
  EXPECT_EQ(Guardado("NumPasos"), "7");
  EXPECT_EQ(Guardado("Diferenc"), "1");
  EXPECT_EQ(contexto.configuracion.NumeroPasos, 7);
  EXPECT_EQ(contexto.configuracion.CorrelacionDefecto[kFilaEcuacionEstado], 1);
}

}  // namespace
}  // namespace velumbra
