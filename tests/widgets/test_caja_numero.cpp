#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "widgets/caja_numero.h"
#include "widgets/dialogos_guion.h"
#include "widgets/escritorio_espanol.h"

namespace velumbra {
namespace {

// Two boxes in a shown window, so Tab moves the focus from the first to the second.
struct Ventana {
  Ventana() {
    auto* capas = new QVBoxLayout(&ventana);
    capas->addWidget(caja);
    capas->addWidget(otra);
    ventana.show();
    ventana.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&ventana));
    caja->setFocus();
  }
  void Escribir(const QString& texto) {
    caja->clear();
    QTest::keyClicks(caja, texto);
  }
  void Salir() {
    QTest::keyClick(caja, Qt::Key_Tab);
    QCoreApplication::processEvents();
  }
  QWidget ventana;
  CajaNumero* caja = new CajaNumero(&ventana);
  QLineEdit* otra = new QLineEdit(&ventana);
};

TEST(CajaNumero, AlSalirEscribeElNumeroEnFormaGeneral) {
  struct Caso {
    const char* tecleado;
    Precision precision;
    const char* mostrado;
  };
  const Caso casos[] = {{"1e3", Precision::Simple, "1000"},
                        {"3.14159265", Precision::Simple, "3.141593"},
                        {"3.14159265", Precision::Doble, "3.14159265"},
                        {"123456789", Precision::Simple, "1.234568E+08"},
                        {"", Precision::Simple, ""}};
  Ventana v;
  for (const Caso& c : casos) {
    v.caja->EstablecerPrecision(c.precision);
    v.caja->setFocus();
    v.Escribir(c.tecleado);
    v.Salir();
    EXPECT_EQ(v.caja->text(), c.mostrado) << c.tecleado;
    EXPECT_TRUE(v.otra->hasFocus()) << c.tecleado;
  }
}

// The text shows the rounded form; the box keeps the value whole until the user changes it.
TEST(CajaNumero, GuardaElValorCompletoTrasElTextoRedondeado) {
  Ventana v;
  v.Escribir("1.23456789");
  v.Salir();
  EXPECT_EQ(v.caja->text(), "1.234568");
  EXPECT_EQ(v.caja->ValorCompleto(), 1.23456789);
  EXPECT_EQ(v.caja->Valor(), 1.234568);

  // A value given with a short text, tabbed through: rewritten, still whole.
  v.caja->EstablecerPrecision(Precision::Doble);
  const double t = 647.3 - 273.15;  // 374.15000000000003
  v.caja->MostrarValor(t, "374.150");
  v.caja->setFocus();
  v.Salir();
  EXPECT_EQ(v.caja->text(), "374.15");
  EXPECT_EQ(v.caja->ValorCompleto(), t);

  // Typed over: the new number.
  v.caja->setFocus();
  v.Escribir("2.5");
  EXPECT_EQ(v.caja->ValorCompleto(), 2.5);
  v.Escribir("");
  EXPECT_EQ(v.caja->ValorCompleto(), std::nullopt);
}

TEST(CajaNumero, TextoQueNoEsNumeroAvisaUnaVezYGuardaElFoco) {
  Ventana v;
  v.Escribir("1e");
  DialogosGuion guion;
  guion.Caja("No se reconoce el formato de número");
  v.Salir();
  EXPECT_EQ(v.caja->text(), "1e");
  EXPECT_TRUE(v.caja->hasFocus());
  EXPECT_EQ(guion.mostradas.at(0).icono, QMessageBox::Warning);
  EXPECT_EQ(guion.mostradas.at(0).titulo, "Velumbra");
}

// Text that is no number: message 1149 as it stands, then on a line of its own the box's name
// (its accessible name, else its label as the user sees it) and the form this locale expects:
// the typed number with the locale's separator, which the box then takes, or an example where
// no such rewriting holds (a mark that may group thousands, two marks, no mark).
TEST(CajaNumero, FormatoNoReconocidoDiceCampoYForma) {
  const QString k1149 = QStringLiteral(
      "No se reconoce el formato de número. Verifique en la configuración regional del sistema "
      "los formatos validos.\n");
  const QLocale es(QLocale::Spanish, QLocale::Spain);
  const QLocale en(QLocale::English, QLocale::UnitedStates);
  struct Caso {
    QLocale local;
    bool etiqueta;       // a label "&Presión:" names the box
    const char* nombre;  // its accessible name, "" for none
    const char* tecleado;
    const char* linea;
    std::optional<double> aceptado;  // the number the rewritten form is read as
  };
  const Caso casos[] = {
      {es, true, "", "1.01325",
       "Campo \"Presión\": escriba 1,01325 según la configuración regional del sistema.", 1.01325},
      {en, true, "", "1,01325",
       "Campo \"Presión\": escriba 1.01325 según la configuración regional del sistema.", 1.01325},
      {es, true, "Presión de cima", "-2.5E-3",
       "Campo \"Presión de cima\": escriba -2,5E-3 según la configuración regional del sistema.",
       -2.5e-3},
      {es, false, "", "1.01325", "Escriba 1,01325 según la configuración regional del sistema.",
       1.01325},
      {es, true, "", "101.325",
       "Campo \"Presión\": escriba los números como 1234,5 según la configuración regional del "
       "sistema.",
       std::nullopt},
      {en, true, "", "1,013",
       "Campo \"Presión\": escriba los números como 1234.5 según la configuración regional del "
       "sistema.",
       std::nullopt},
      // A sign before a mark that may group thousands: "+1.000" may be 1000.
      {es, true, "", "+1.000",
       "Campo \"Presión\": escriba los números como 1234,5 según la configuración regional del "
       "sistema.",
       std::nullopt},
      {es, true, "", "1.234,5",
       "Campo \"Presión\": escriba los números como 1234,5 según la configuración regional del "
       "sistema.",
       std::nullopt},
      {en, false, "", "1e",
       "Escriba los números como 1234.5 según la configuración regional del sistema.",
       std::nullopt},
  };
  const QLocale anterior;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tecleado) + " " + c.local.name().toStdString());
    QLocale::setDefault(c.local);
    Ventana v;
    if (c.etiqueta) {
      auto* etiqueta = new QLabel(QStringLiteral("&Presión:"), &v.ventana);
      etiqueta->setBuddy(v.caja);
      v.ventana.layout()->addWidget(etiqueta);
    }
    v.caja->setAccessibleName(QString::fromUtf8(c.nombre));
    v.Escribir(QString::fromUtf8(c.tecleado));
    {
      DialogosGuion guion;
      guion.Caja(k1149);
      v.Salir();
      ASSERT_EQ(guion.mostradas.size(), 1u);
      EXPECT_EQ(guion.mostradas[0].texto.toStdString(), (k1149 + c.linea).toStdString());
    }
    EXPECT_TRUE(v.caja->hasFocus());
    EXPECT_EQ(v.caja->text().toStdString(), c.tecleado);
    if (!c.aceptado) continue;
    // What the line says to type is what the box takes.
    const QString linea = QString::fromUtf8(c.linea);
    const qsizetype desde = linea.indexOf(QStringLiteral("escriba "), 0, Qt::CaseInsensitive) + 8;
    v.Escribir(linea.mid(desde, linea.indexOf(QLatin1Char(' '), desde) - desde));
    v.Salir();
    EXPECT_TRUE(v.otra->hasFocus());
    EXPECT_EQ(v.caja->Valor(), c.aceptado);
  }
  QLocale::setDefault(anterior);
}

TEST(CajaNumero, LeeConElSeparadorDelLocal) {
  const QLocale anterior;
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  {
    Ventana v;
    v.Escribir("1,5");
    v.Salir();
    EXPECT_EQ(v.caja->text(), "1,5");
    EXPECT_EQ(v.caja->Valor(), 1.5);
    v.caja->setFocus();
    v.Escribir("1.5");
    DialogosGuion guion;
    guion.Caja("No se reconoce");
    v.Salir();
  }
  QLocale::setDefault(anterior);
}

// A Spanish desktop: the C library's locale too takes the comma (a window program runs in the
// user's). The box reads "0,75" as 0.75 and writes 0.75 as "0,75"; the keypad's decimal key
// types the comma whatever the layout sends, and the point under a point locale.
TEST(CajaNumero, EscritorioEspanol) {
  prueba::EscritorioEspanol escritorio;
  ASSERT_TRUE(escritorio.Activo()) << escritorio.Falta();
  {
    Ventana v;
    v.Escribir("0,75");
    EXPECT_EQ(v.caja->Valor(), 0.75);
    v.Salir();
    EXPECT_EQ(v.caja->text(), "0,75");
    v.caja->EstablecerValor(298.15);
    EXPECT_EQ(v.caja->text(), "298,15");
    v.caja->setFocus();
    v.caja->clear();
    QTest::keyClick(v.caja, Qt::Key_0, Qt::KeypadModifier);
    QTest::keyClick(v.caja, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClick(v.caja, Qt::Key_Comma, Qt::KeypadModifier);
    QTest::keyClick(v.caja, Qt::Key_5, Qt::KeypadModifier);
    EXPECT_EQ(v.caja->text(), "0,,5");
    v.caja->clear();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTest::keyClick(v.caja, Qt::Key_Comma, Qt::KeypadModifier);
    QTest::keyClick(v.caja, Qt::Key_5);
    EXPECT_EQ(v.caja->text(), ".5");
    v.Salir();
    EXPECT_EQ(v.caja->Valor(), 0.5);
    // The message of a text that is not a number sends the user to this system's settings.
    v.caja->setFocus();
    v.Escribir("1,5");
    DialogosGuion guion;
    guion.Caja(
        "No se reconoce el formato de número. Verifique en la configuración regional del "
        "sistema los formatos validos.");
    v.Salir();
  }
}

// A box holding only "-", the mark of a missing value, takes the first key in its place however
// the user enters it: 2,083 typed after a click stays 2,083 (not -2,083, a negative value read
// as the one typed). A leading minus the user means still gets in, and a box without the mark
// keeps what it holds.
TEST(CajaNumero, LaMarcaDeValorFaltanteLaReemplazaLaPrimeraTecla) {
  prueba::EscritorioEspanol escritorio;
  ASSERT_TRUE(escritorio.Activo()) << escritorio.Falta();
  struct Caso {
    const char* entrada;
    std::function<void(Ventana&)> entrar;
    const char* tecleado;
    const char* esperado;
  };
  const auto clic = [](CajaNumero* c, int x) {
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(x, c->height() / 2));
  };
  const auto alFinal = [&](Ventana& v) { clic(v.caja, v.caja->width() - 4); };
  const Caso casos[] = {
      {"clic al final", alFinal, "2,083", "2,083"},
      {"clic al principio", [&](Ventana& v) { clic(v.caja, 2); }, "2,083", "2,083"},
      // Tab from the other box goes round to the first.
      {"Tab", [](Ventana& v) { QTest::keyClick(v.otra, Qt::Key_Tab); }, "15", "15"},
      {"foco dado por la ventana", [](Ventana& v) { v.caja->setFocus(); }, "0,5", "0,5"},
      {"clic y Fin",
       [&](Ventana& v) {
         alFinal(v);
         QTest::keyClick(v.caja, Qt::Key_End);
       },
       "7", "7"},
      {"un signo menos querido", alFinal, "-3", "-3"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.entrada);
    Ventana v;
    v.caja->AceptarGuion(true);
    v.caja->setText("-");
    // The focus starts on the other box, so entering is the user's step.
    v.otra->setFocus();
    c.entrar(v);
    ASSERT_TRUE(v.caja->hasFocus());
    QTest::keyClicks(v.caja, QString::fromUtf8(c.tecleado));
    EXPECT_EQ(v.caja->text(), QString::fromUtf8(c.esperado));
    v.Salir();
    EXPECT_EQ(v.caja->Valor(), LeerNumeroRegional(c.esperado, ','));
  }
  // The keypad's decimal key and a paste take the mark's place too.
  {
    Ventana v;
    v.caja->AceptarGuion(true);
    v.caja->setText("-");
    v.otra->setFocus();
    alFinal(v);
    QTest::keyClick(v.caja, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClick(v.caja, Qt::Key_5);
    EXPECT_EQ(v.caja->text(), ",5");
    v.Salir();
    QGuiApplication::clipboard()->setText(QStringLiteral("12,5"));
    v.caja->setText("-");
    alFinal(v);
    QTest::keyClick(v.caja, Qt::Key_End);
    QTest::keySequence(v.caja, QKeySequence::Paste);
    EXPECT_EQ(v.caja->text(), "12,5");
    v.Salir();
  }
  // Without the mark a click and a key add to the text; a box that does not take the mark
  // leaves a "-" as it is.
  {
    Ventana v;
    v.caja->AceptarGuion(true);
    v.caja->setText("2");
    v.otra->setFocus();
    alFinal(v);
    QTest::keyClick(v.caja, Qt::Key_5);
    EXPECT_EQ(v.caja->text(), "25");
    v.caja->AceptarGuion(false);
    v.caja->setText("-");
    alFinal(v);
    QTest::keyClick(v.caja, Qt::Key_5);
    EXPECT_EQ(v.caja->text(), "-5");
    v.Salir();
  }
}

// A value shown with fixed decimals in the locale's form (digit groups included) is kept
// whole, and its own text passes the leave check although the reader takes no groups; a
// grouped text the user types is still refused. Under a locale whose digits and mark the boxes
// do not write (ar_EG: "٥٠٬٠٠٠٫٠") the text is the boxes' own, ASCII digits and the point, and
// showing it raises no note of a refused key.
TEST(CajaNumero, TextoFijoConGruposDelLocal) {
  struct Caso {
    QLocale local;
    const char* mostrado;
    const char* salido;  // after leaving the box untouched; nullptr: not looked at
  };
  const Caso casos[] = {{QLocale(QLocale::Spanish, QLocale::Spain), "50.000,0", "50000,04"},
                        {QLocale(QLocale::Arabic, QLocale::Egypt), "50000.0", nullptr}};
  const QLocale anterior;
  for (const Caso& c : casos) {
    QLocale::setDefault(c.local);
    Ventana v;
    v.caja->MostrarFijo(50000.04, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(v.caja->text(), c.mostrado);
    EXPECT_EQ(v.caja->ValorCompleto(), 50000.04);
    EXPECT_EQ(v.ventana.findChild<QWidget*>(QStringLiteral("lblAvisoTeclado")), nullptr);
    v.caja->setFocus();
    v.Salir();
    if (c.salido) {
      EXPECT_EQ(v.caja->text(), c.salido);
    }
    EXPECT_EQ(v.caja->ValorCompleto(), 50000.04);
    if (c.local.language() != QLocale::Spanish) continue;
    v.caja->setFocus();
    v.Escribir("60.000,0");
    DialogosGuion guion;
    guion.Caja("No se reconoce");
    v.Salir();
  }
  QLocale::setDefault(anterior);
}

}  // namespace
}  // namespace velumbra
