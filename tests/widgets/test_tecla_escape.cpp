#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include "widgets/tecla_escape.h"

namespace velumbra {
namespace {

// A window with a box, a table and a Cancel button that counts its presses (and asks nothing
// here: what the button does is the window's).
struct Ventana {
  explicit Ventana(QWidget* ventana) : w(ventana) {
    auto* capas = new QVBoxLayout(w);
    caja = new QLineEdit(w);
    tabla = new QTableWidget(2, 2, w);
    cancelar = new QPushButton(QStringLiteral("&Cancelar"), w);
    for (QWidget* c : {static_cast<QWidget*>(caja), static_cast<QWidget*>(tabla),
                       static_cast<QWidget*>(cancelar)})
      capas->addWidget(c);
    QObject::connect(cancelar, &QPushButton::clicked, [this] { ++pulsado; });
  }
  void Mostrar() {
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  }
  QPointer<QWidget> w;
  QLineEdit* caja;
  QTableWidget* tabla;
  QPushButton* cancelar;
  int pulsado = 0;
};

TEST(CancelarConEscape, PulsaCancelarSinCerrarPorSuCuenta) {
  for (const bool dialogo : {false, true}) {
    Ventana v(dialogo ? new QDialog : new QWidget);
    CancelarConEscape(*v.w, v.cancelar);
    ASSERT_NO_FATAL_FAILURE(v.Mostrar());
    v.caja->setFocus();
    QTest::keyClick(v.caja, Qt::Key_Escape);
    EXPECT_EQ(v.pulsado, 1) << dialogo;
    // The button decides: a dialog's own Esc (which closes it without the button) is not run.
    EXPECT_TRUE(v.w->isVisible()) << dialogo;
    QTest::keyClick(v.caja, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_EQ(v.pulsado, 1) << dialogo;
    v.cancelar->setEnabled(false);
    QTest::keyClick(v.caja, Qt::Key_Escape);
    EXPECT_EQ(v.pulsado, 1) << dialogo;
    EXPECT_TRUE(v.w->isVisible()) << dialogo;
    delete v.w;
  }
}

// A cell being edited takes the first Esc (the edit is dropped); the next one reaches the
// window, which has no Cancel button and closes.
TEST(CancelarConEscape, SinCancelarCierraDespuesDeLaCelda) {
  Ventana v(new QWidget);
  v.w->setAttribute(Qt::WA_DeleteOnClose);
  CancelarConEscape(*v.w);
  ASSERT_NO_FATAL_FAILURE(v.Mostrar());
  v.tabla->setFocus();
  v.tabla->setItem(0, 0, new QTableWidgetItem(QStringLiteral("1")));
  v.tabla->setCurrentCell(0, 0);
  v.tabla->editItem(v.tabla->item(0, 0));
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(editor, nullptr);
  ASSERT_NE(editor, v.tabla);
  QTest::keyClicks(editor, QStringLiteral("9"));
  QTest::keyClick(editor, Qt::Key_Escape);
  ASSERT_FALSE(v.w.isNull());
  EXPECT_TRUE(v.w->isVisible());
  EXPECT_EQ(v.tabla->item(0, 0)->text(), QStringLiteral("1"));
  EXPECT_EQ(v.pulsado, 0);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return v.w.isNull(); }, 1000));
}

}  // namespace
}  // namespace velumbra
