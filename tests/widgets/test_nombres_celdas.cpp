#include <gtest/gtest.h>

#include <QAccessible>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include "widgets/nombres_accesibles.h"

namespace velumbra {
namespace {

// What the accessibility interface announces for cell (fila, columna) of `tabla`.
QString Anunciado(QTableWidget& tabla, int fila, int columna) {
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&tabla);
  if (i == nullptr || i->tableInterface() == nullptr) return QStringLiteral("<no table>");
  QAccessibleInterface* celda = i->tableInterface()->cellAt(fila, columna);
  return celda != nullptr ? celda->text(QAccessible::Name) : QStringLiteral("<no cell>");
}

// A composition grid: names in the first column, the vertical header hidden. Each cell is read
// by its row and column, then its text, and keeps up as texts, rows and headers change;
// naming emits no itemChanged the window would take for an edit.
TEST(NombrarCeldas, FilaColumnaYTexto) {
  QTableWidget tabla(2, 2);
  tabla.verticalHeader()->hide();
  tabla.setHorizontalHeaderLabels({QStringLiteral("Componente"), QStringLiteral("&Fracción")});
  tabla.setItem(0, 0, new QTableWidgetItem(QStringLiteral("Aire")));
  tabla.setItem(0, 1, new QTableWidgetItem(QStringLiteral("0.5")));
  tabla.setItem(1, 0, new QTableWidgetItem(QStringLiteral("Agua")));
  NombrarCeldas(tabla);
  tabla.setItem(1, 1, new QTableWidgetItem());
  tabla.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabla));

  EXPECT_EQ(Anunciado(tabla, 0, 1), "Aire, Fracción, 0.5");
  EXPECT_EQ(Anunciado(tabla, 1, 1), "Agua, Fracción");
  EXPECT_EQ(Anunciado(tabla, 0, 0), "Aire");  // a row name reads as itself

  QSignalSpy cambios(&tabla, &QTableWidget::itemChanged);
  tabla.item(1, 1)->setText(QStringLiteral("0.5"));
  EXPECT_EQ(cambios.count(), 1);  // the edit alone
  EXPECT_EQ(Anunciado(tabla, 1, 1), "Agua, Fracción, 0.5");
  tabla.item(1, 0)->setText(QStringLiteral("Vapor"));
  EXPECT_EQ(Anunciado(tabla, 1, 1), "Vapor, Fracción, 0.5");
  tabla.setHorizontalHeaderItem(1, new QTableWidgetItem(QStringLiteral("Fracción Molar")));
  EXPECT_EQ(Anunciado(tabla, 0, 1), "Aire, Fracción Molar, 0.5");
  tabla.setRowCount(3);
  tabla.setItem(2, 0, new QTableWidgetItem(QStringLiteral("CO2")));
  tabla.setItem(2, 1, new QTableWidgetItem(QStringLiteral("0")));
  EXPECT_EQ(Anunciado(tabla, 2, 1), "CO2, Fracción Molar, 0");
}

// With its vertical header shown, a row is named by the header.
TEST(NombrarCeldas, PorElEncabezadoDeFila) {
  QTableWidget tabla(1, 1);
  tabla.setHorizontalHeaderLabels({QStringLiteral("Valor")});
  tabla.setVerticalHeaderLabels({QStringLiteral("Presión")});
  tabla.setItem(0, 0, new QTableWidgetItem(QStringLiteral("1")));
  NombrarCeldas(tabla);
  EXPECT_EQ(Anunciado(tabla, 0, 0), "Presión, Valor, 1");
}

// The field a cell is, as an editor and a message name it: the column's heading (its mnemonic
// mark dropped), "de" and the row's name; either alone where the other is empty, and nothing
// where both are.
TEST(NombreCelda, EncabezadoYFila) {
  struct Caso {
    const char* encabezado;
    const char* fila;
    const char* nombre;
  };
  const Caso casos[] = {{"&Composición", "Aire", "Composición de Aire"},
                        {"Composición", "", "Composición"},
                        {"", "Aire", "Aire"},
                        {"", "", ""}};
  for (const Caso& c : casos) {
    QTableWidget tabla(1, 2);
    tabla.setHorizontalHeaderLabels(
        {QStringLiteral("Componente"), QString::fromUtf8(c.encabezado)});
    tabla.setItem(0, 0, new QTableWidgetItem(QString::fromUtf8(c.fila)));
    EXPECT_EQ(NombreCelda(tabla.model()->index(0, 1)).toStdString(), c.nombre)
        << c.encabezado << " / " << c.fila;
  }
}

}  // namespace
}  // namespace velumbra
