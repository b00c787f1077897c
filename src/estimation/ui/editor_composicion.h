#pragma once

#include <QStyledItemDelegate>

class QTableWidget;

namespace velumbra {

// The in-place editor of the composition column: a box with the number key filter. A typed
// character starts it with that character, a double-click with the cell's text; Enter commits,
// Esc abandons, Up and Down commit and move one row. A committed number is written back with
// 15 digits; other text is kept as typed after message 1149 with the field (the column and the
// substance) and the form the locale expects (TextoFormatoNoReconocido); the composition step
// names the row again when it reads it.
class EditorComposicion : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit EditorComposicion(QTableWidget& tabla);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& opcion,
                        const QModelIndex& indice) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* modelo,
                    const QModelIndex& indice) const override;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QTableWidget& tabla_;
};

}  // namespace velumbra
