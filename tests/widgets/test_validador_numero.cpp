#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QTest>

#include "widgets/validador_numero.h"

namespace velumbra {
namespace {

TEST(ValidadorNumero, SoloEntranLosCaracteresDeUnNumero) {
  QLineEdit caja;
  caja.setValidator(new ValidadorNumero(&caja));
  QTest::keyClicks(&caja, "1a,5/e;E-+ 3x");
  EXPECT_EQ(caja.text(), "1,5eE-+ 3");
}

TEST(ValidadorNumero, UnPegadoConOtrosCaracteresNoEntra) {
  QLineEdit caja;
  caja.setValidator(new ValidadorNumero(&caja));
  QApplication::clipboard()->setText("12abc");
  caja.paste();
  EXPECT_EQ(caja.text(), "");
  QApplication::clipboard()->setText("1.5e3");
  caja.paste();
  EXPECT_EQ(caja.text(), "1.5e3");
}

// The note under a box whose key was refused: whole inside its window, wrapped where the window
// is narrower than its one line, above the box where the window ends below it, and in the
// interface's language (C: the program's Spanish; en_US: English).
TEST(ValidadorNumero, AvisoEnteroDentroDeSuVentanaYEnSuIdioma) {
  struct Caso {
    QLocale local;
    int ancho;       // of the window
    int cajaY;       // top of the box, 24 px high, 90 px wide, at the window's right edge
    bool unaLinea;   // the window has room for the note's one line
    const char* inicio;
  };
  const Caso casos[] = {
      {QLocale::c(), 260, 10, false, "\"x\" no se admite en un número: solo cifras"},
      {QLocale(QLocale::English, QLocale::UnitedStates), 260, 10, false,
       "\"x\" is not accepted in a number: only digits, point, comma, space, e, E, + and -."},
      {QLocale(QLocale::English, QLocale::UnitedStates), 900, 10, true, "\"x\" is not"},
      {QLocale::c(), 900, 166, true, "\"x\" no se admite"},  // at the bottom
  };
  const QLocale anterior;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ancho);
    QLocale::setDefault(c.local);
    QWidget ventana;
    ventana.resize(c.ancho, 200);
    auto* caja = new QLineEdit(&ventana);
    caja->setValidator(new ValidadorNumero(caja));
    caja->setGeometry(c.ancho - 100, c.cajaY, 90, 24);
    ventana.show();
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    caja->setFocus();
    QTest::keyClicks(caja, "1x");
    QApplication::processEvents();
    EXPECT_EQ(caja->text(), "1");
    auto* nota = ventana.findChild<QLabel*>(QStringLiteral("lblAvisoTeclado"));
    ASSERT_NE(nota, nullptr);
    ASSERT_TRUE(nota->isVisible());
    EXPECT_TRUE(nota->text().startsWith(QString::fromUtf8(c.inicio))) << nota->text().toStdString();
    const QRect donde = nota->geometry();
    EXPECT_TRUE(ventana.rect().contains(donde))
        << donde.x() << "," << donde.y() << " " << donde.width() << "x" << donde.height();
    // Every line shown whole: one line at its full size, or wrapped at the height its width needs.
    EXPECT_EQ(!nota->wordWrap(), c.unaLinea);
    if (nota->wordWrap()) {
      EXPECT_GE(donde.height(), nota->heightForWidth(donde.width()));
      EXPECT_GE(donde.height(), 2 * nota->fontMetrics().height());
    } else {
      EXPECT_GE(donde.width(), nota->sizeHint().width());
      EXPECT_GE(donde.height(), nota->sizeHint().height());
    }
    // Beside the box, never over it.
    EXPECT_FALSE(donde.intersects(caja->geometry()));
  }
  QLocale::setDefault(anterior);
}

}  // namespace
}  // namespace velumbra
