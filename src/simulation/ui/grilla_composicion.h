#pragma once

#include <QObject>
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
// stored in the case as mole fractions.
class GrillaComposicion : public QObject {
  Q_OBJECT

 public:
  GrillaComposicion(ContextoAplicacion& contexto, PanelCorriente& panel);

  // The check on leaving the grid: a sum of 0 changes nothing; a sum other than the basis's
  // asks whether to normalise (Yes rescales the cells, No keeps them as shown); the values
  // as the cells then stand go to the case as mole fractions. On a mass basis a component
  // without its molecular weight is named in a message and the stream's composition cleared.
  void Validar();

  // The case's stored mole fractions written into the cells in the basis the list shows, or
  // in mole fractions (the list switched to "Fracción Molar") when a molecular weight is
  // missing. Zeros leave their cells as they are.
  void Mostrar();

  // The value cells as numbers: an empty cell is 0, a regional number is read as such, any
  // other text by its leading number.
  std::vector<double> Valores() const;

 private:
  void FocoCambiado(QWidget* antes, QWidget* ahora);
  bool Dentro(const QWidget* w) const;

  ContextoAplicacion& contexto_;
  PanelCorriente& panel_;
  QTableWidget* grilla_;
};

}  // namespace velumbra
