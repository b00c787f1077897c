#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

namespace velumbra {

// Roles of a value cell besides its text: the whole number behind the text (which may show
// it rounded) and the text it was shown as; the number stands while the text does. An opened
// case's value that the cell cannot show also keeps, while that text stands, the case's own
// value (a mole fraction) until the user types in the cell.
inline constexpr int kRolValorCelda = Qt::UserRole + 1;
inline constexpr int kRolTextoCelda = Qt::UserRole + 2;
inline constexpr int kRolRetenidoCelda = Qt::UserRole + 3;

// The in-place editor of the composition grids' cells: a number box over the cell (key
// filter "123456.7890, eE-+", Enter not typed), opened by a double click with the cell's text
// and the caret at its end, or by a key typed on the grid, which replaces the text. Enter
// commits, Esc discards without a check, Up and Down commit and move one row within the data
// rows. A committed text that is a number is written in its general form with 15 significant
// digits, the number kept whole; other text shows message 1149 with the field (the column and
// the component, and the stream) and the form the locale expects (TextoFormatoNoReconocido),
// and the editor stays open; when it is closed all the same (another cell chosen) the cell
// keeps its value and the message says so. An editor closed with nothing typed leaves the cell
// as it was. Column 0 (the component names) is not edited.
class EditorCelda : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // Commits and closes the editor open in `vista`, if any, as leaving the cell would.
  static void Confirmar(QAbstractItemView* vista);
  // The stream whose grid this is, as the window names it: the field a cell is names it after
  // the component ("Composición de Aire en la corriente Fondo 1").
  void EstablecerCorriente(const QString& corriente) { corriente_ = corriente; }
  // The field the cell at `indice` is, as the editor and the messages name it.
  QString Campo(const QModelIndex& indice) const;

  QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem& opcion,
                        const QModelIndex& indice) const override;
  void setEditorData(QWidget* editor, const QModelIndex& indice) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* modelo,
                    const QModelIndex& indice) const override;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // The editor's text is empty or a number; otherwise 1149 is shown and the editor kept.
  bool Aceptable(QWidget* editor) const;
  void Mover(QWidget* editor, int filas);

  QString corriente_;
};

}  // namespace velumbra
