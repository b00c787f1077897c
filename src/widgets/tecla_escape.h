#pragma once

class QAbstractButton;
class QWidget;

namespace velumbra {

// Esc in `ventana` presses its Cancel button `cancelar` (so the user meets the question that
// button asks, if any), or closes the window when it has none (null). Only an Esc that no
// control of the window took for itself reaches it: an unfolded list or a cell being edited
// keeps its own. Installed once, when the window is built.
void CancelarConEscape(QWidget& ventana, QAbstractButton* cancelar = nullptr);

}  // namespace velumbra
