/*
 * Checks the cell delegate on a three-row grid with names in column 0 and fractions in column 1.
 * The fixture installs EditorCelda as the grid's delegate, shows the grid and waits until it is
 * active. Each test drives it with real mouse and key events. It finds the open editor by object
 * name and visibility, and reads committed values back from column 1. DialogosGuion scripts the
 * message box expected when Return is pressed on text that is no number.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

#include "simulation/ui/editor_celda.h"
#include "widgets/dialogos_guion.h"

namespace velumbra {
namespace {

// A composition grid of three components: names in column 0, fractions in column 1.
struct EditorCeldaTest : ::testing::Test {
  // Rows 0 to 2 are all data rows, so row 2 is the last row that Down may reach.
  QTableWidget grilla{3, 2};

  void SetUp() override {
    const char* nombres[] = {"Agua", "Aire", "Amoníaco"};
    const char* valores[] = {"0.25", "0.5", "0.25"};
    for (int f = 0; f < 3; ++f) {
      grilla.setItem(f, 0, new QTableWidgetItem(QString::fromUtf8(nombres[f])));
      grilla.setItem(f, 1, new QTableWidgetItem(QString::fromLatin1(valores[f])));
    }
    grilla.setItemDelegate(new EditorCelda(&grilla));
    // AnyKeyPressed lets a typed key open the editor with that key as its text, as the "7" case
    // checks.
    grilla.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
    grilla.resize(400, 200);
    grilla.show();
    grilla.activateWindow();
    // The window must be active, or the keystrokes from QTest would not reach the grid or its
    // editor.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grilla));
  }
  // The open editor (a closed one lingers, hidden, until its deletion).
  QLineEdit* Editor() {
    for (QLineEdit* e : grilla.findChildren<QLineEdit*>(QStringLiteral("txtEdit")))
      if (e->isVisible()) return e;
    return nullptr;
  }
  bool Editando() { return Editor() != nullptr; }
  void DobleClic(int fila, int columna) {
    const QRect r = grilla.visualItemRect(grilla.item(fila, columna));
    // The first click makes the cell current; the double click opens the editor, and processEvents
    // lets the delegate create it.
    QTest::mouseClick(grilla.viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(grilla.viewport(), Qt::LeftButton, {}, r.center());
    QApplication::processEvents();
  }
  QString Celda(int fila) { return grilla.item(fila, 1)->text(); }
};

TEST_F(EditorCeldaTest, AbrirConDobleClicOConUnaTecla) {
  DobleClic(0, 1);
  ASSERT_TRUE(Editando());
  EXPECT_EQ(Editor()->text(), "0.25");
  // Position 4 is the end of "0.25" with nothing selected, so typing appends to the value instead
  // of replacing it.
  EXPECT_EQ(Editor()->cursorPosition(), 4);
  EXPECT_FALSE(Editor()->hasSelectedText());
  QTest::keyClick(Editor(), Qt::Key_Escape);
  EXPECT_FALSE(Editando());
  EXPECT_EQ(Celda(0), "0.25");

  grilla.setCurrentCell(1, 1);
  QTest::keyClicks(grilla.viewport(), "7");
  QApplication::processEvents();
  ASSERT_TRUE(Editando());
  EXPECT_EQ(Editor()->text(), "7");
  QTest::keyClick(Editor(), Qt::Key_Return);
  EXPECT_FALSE(Editando());
  EXPECT_EQ(Celda(1), "7");

  // Edit triggers cover every column, so it is the delegate that keeps column 0 closed.
  DobleClic(1, 0);  // the names are not edited
  EXPECT_FALSE(Editando());
}

// Fifteen digits, the filter, Esc without a check, 1149 for text that is no number.
TEST_F(EditorCeldaTest, ComprobacionDeDobleFiltroYEsc) {
  DobleClic(2, 1);
  Editor()->clear();
  // The key filter drops "a" and "/", leaving only the digits and the point.
  QTest::keyClicks(Editor(), "3.14159265a/");
  EXPECT_EQ(Editor()->text(), "3.14159265");
  QTest::keyClick(Editor(), Qt::Key_Return);
  EXPECT_EQ(Celda(2), "3.14159265");

  DobleClic(2, 1);
  Editor()->clear();
  QTest::keyClicks(Editor(), "e");
  {
    // The scope ends before Editando is checked, so the scripted box must be consumed by the
    // Return inside it.
    DialogosGuion guion;
    guion.Caja("No se reconoce el formato de número");
    QTest::keyClick(Editor(), Qt::Key_Return);
  }
  EXPECT_TRUE(Editando());
  QTest::keyClick(Editor(), Qt::Key_Escape);  // no check
  EXPECT_FALSE(Editando());
  EXPECT_EQ(Celda(2), "3.14159265");
}

// Up and Down commit and move one row, never past the first or the last data row.
TEST_F(EditorCeldaTest, ArribaYAbajo) {
  DobleClic(0, 1);
  Editor()->clear();
  QTest::keyClicks(Editor(), "0.1");
  // Row 0 is the first data row, so Up commits but the current row stays 0.
  QTest::keyClick(Editor(), Qt::Key_Up);
  EXPECT_FALSE(Editando());
  EXPECT_EQ(Celda(0), "0.1");
  EXPECT_EQ(grilla.currentRow(), 0);

  // With the editor closed, a key on the viewport reopens it on the current cell.
  QTest::keyClicks(grilla.viewport(), "2");
  QTest::keyClick(Editor(), Qt::Key_Down);
  EXPECT_EQ(Celda(0), "2");
  EXPECT_EQ(grilla.currentRow(), 1);

  grilla.setCurrentCell(2, 1);
  QTest::keyClicks(grilla.viewport(), "9");
  // Row 2 is the last, so Down commits "9" and the current row stays 2.
  QTest::keyClick(Editor(), Qt::Key_Down);
  EXPECT_EQ(Celda(2), "9");
  EXPECT_EQ(grilla.currentRow(), 2);
}

}  // namespace
}  // namespace velumbra
