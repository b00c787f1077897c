#pragma once

class QLabel;
class QModelIndex;
class QString;
class QTableWidget;
class QWidget;

namespace velumbra {

// A label's caption as a control's name: without its mnemonic "&", its blanks collapsed and
// a closing ":" ("&Presión:" gives "Presión").
QString Rotulo(const QLabel& etiqueta);

// Names the input controls of `ventana` by the labels the layouts set beside them, as a screen
// reader needs them: a label without a buddy, followed in its form row or grid row by an input
// control that has no name, becomes that control's buddy (the reader announces the label's
// caption, and a mnemonic in it moves there); an unnamed control right after a label's buddy in
// a grid row (the unit list beside a value box) is named by the caption and "unidad". Controls
// already named keep their names.
void NombrarPorEtiquetas(QWidget& ventana);

// Names each cell of a table of inputs for a screen reader by its row and its column, then its
// text ("Agua, Fracción Másica, 0.5"), where Qt's cells give their text alone. The row is named by
// the vertical header when it shows, otherwise by the row's first cell; cells of that first
// column are row names themselves and keep their text. Names follow the texts, headers and rows
// as they change; setting a name changes no cell the window's code watches (no itemChanged).
void NombrarCeldas(QTableWidget& tabla);

// A cell of a grid whose rows are named by their first cell, as a message names it: its
// column's heading, "de" and that name ("Composición de Aire"); either part alone where the
// other is empty.
QString NombreCelda(const QModelIndex& indice);

}  // namespace velumbra
