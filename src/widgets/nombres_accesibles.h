#pragma once

class QWidget;

namespace velumbra {

// Names the input controls of `ventana` by the labels the layouts set beside them, as a screen
// reader needs them: a label without a buddy, followed in its form row or grid row by an input
// control that has no name, becomes that control's buddy (the reader announces the label's
// caption, and a mnemonic in it moves there); an unnamed control right after a label's buddy in
// a grid row (the unit list beside a value box) is named by the caption and "unidad". Controls
// already named keep their names.
void NombrarPorEtiquetas(QWidget& ventana);

}  // namespace velumbra
