#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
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

}  // namespace
}  // namespace velumbra
