#pragma once

#include "substances/seleccion_sustancias.h"

namespace velumbra {

// The window the filter window hands found substances to (`OrigenFiltros`): the substance
// selection window ("frmSustancias") or the estimation window ("frmEstimar").
enum class OrigenFiltros { Sustancias, Estimar };

// What the filter window needs of its owner. The owner is the window the filter window is
// opened for and owned by, so it outlives every hand-over.
class DestinoFiltros {
 public:
  virtual ~DestinoFiltros() = default;
  virtual OrigenFiltros Origen() const = 0;
  // Takes one substance of the shipped table; false (and no message) when it holds it
  // already.
  virtual bool AgregarEncontrada(const ItemSustancia& item) = 0;
};

}  // namespace velumbra
