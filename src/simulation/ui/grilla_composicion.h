#pragma once

#include <QObject>
#include <QStringList>
#include <optional>
#include <vector>

#include "app/contexto_aplicacion.h"

class QComboBox;
class QTableWidget;
class QWidget;

namespace velumbra {

class PanelCorriente;

// The composition grid of one stream panel and what keeps it and the case in step: when the
// focus leaves the grid (not when it moves into the grid's own cell editor) the values are
// read in the basis the list shows, offered for normalisation when they do not add up, and
// stored in the case as mole fractions. Each cell keeps its number whole behind the text that
// shows it, so what the grid shows is what is stored, run and saved. A stored fraction the
// cell cannot show in 7 digits (beyond a 32-bit float's range, 0 or not finite in the basis
// shown) is shown in 15 and kept as the case holds it, as the case window's boxes keep theirs
// (CajaDatoCaso::Retener), and a −0 behind the cell's own text: a run and a save read it until
// the user types in that cell or chooses another basis.
class GrillaComposicion : public QObject {
  Q_OBJECT

 public:
  GrillaComposicion(ContextoAplicacion& contexto, PanelCorriente& panel);

  // The check on leaving the grid: a sum other than the basis's asks whether to normalise
  // (Yes rescales the cells, No keeps them as shown); the values as the cells then stand go
  // to the case as mole fractions (all cells empty or 0: a composition of zeros). On a mass
  // basis a component without its molecular weight is named in a message and the stream's
  // composition cleared.
  void Validar();

  // Before a run or a save reads the case: an open cell edit is committed, and cells changed
  // since the last check are checked now, so the case holds what the grid shows.
  void Confirmar();

  // The case's stored mole fractions written into the cells in the basis the list shows, or
  // in mole fractions (the list switched to "Fracción Molar") when a molecular weight is
  // missing; a composition of zeros switches nothing. Zeros leave their cells as they are.
  // Gives a line for each value kept because its cell cannot show it: the field (the column,
  // the component and the stream), the text and the basis.
  QStringList Mostrar();

  // The cells show a composition the case does not hold (the components changed under
  // them): the next check, on leaving the grid or before a run or a save, takes the cells.
  void MarcarPendiente() { pendiente_ = true; }

  // The value cells as numbers: the number behind a cell's text while that text stands,
  // else the text read as a regional number; an empty cell, or text that is none, is 0.
  std::vector<double> Valores() const;
  // The mole fraction each cell of `grilla` keeps as the case holds it, while the cell shows
  // it; nothing for a cell read from its text.
  static std::vector<std::optional<double>> Retenidas(const QTableWidget& grilla);

 private:
  void FocoCambiado(QWidget* antes, QWidget* ahora);
  bool Dentro(const QWidget* w) const;
  // Writes a value cell: `texto` shown, `valor` whole behind it, nothing kept.
  void PonerCelda(int fila, double valor, const QString& texto);

  ContextoAplicacion& contexto_;
  PanelCorriente& panel_;
  QTableWidget* grilla_;
  // Cells changed by the user since the case last took the grid's values.
  bool pendiente_ = false;
  bool escribiendo_ = false;
};

}  // namespace velumbra
