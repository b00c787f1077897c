#include "simulation/ui/editor_celda.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "model/texto_numero.h"
#include "widgets/caja_numero.h"
#include "widgets/dialogos.h"
#include "widgets/nombres_accesibles.h"
#include "widgets/validador_numero.h"

namespace velumbra {

namespace {

QAbstractItemView* Vista(QWidget* editor) {
  for (QWidget* w = editor->parentWidget(); w != nullptr; w = w->parentWidget())
    if (auto* v = qobject_cast<QAbstractItemView*>(w)) return v;
  return nullptr;
}

}  // namespace

QWidget* EditorCelda::createEditor(QWidget* padre, const QStyleOptionViewItem&,
                                   const QModelIndex& indice) const {
  if (indice.column() == 0) return nullptr;
  auto* caja = new QLineEdit(padre);
  caja->setObjectName(QStringLiteral("txtEdit"));
  // The field the editor is, for a screen reader and for the message that refuses its text.
  caja->setAccessibleName(Campo(indice));
  caja->setValidator(new ValidadorNumero(caja));
  caja->setFrame(false);
  return caja;
}

QString EditorCelda::Campo(const QModelIndex& indice) const {
  QString campo = NombreCelda(indice);
  if (!corriente_.isEmpty()) campo += QStringLiteral(" en la corriente ") + corriente_;
  return campo;
}

void EditorCelda::setEditorData(QWidget* editor, const QModelIndex& indice) const {
  auto* caja = static_cast<QLineEdit*>(editor);
  caja->setText(indice.data(Qt::EditRole).toString());
  // The view selects the whole text once the editor is open: the caret goes to the end
  // instead (a key typed on the grid has replaced the text by then).
  QTimer::singleShot(0, caja, [caja] { caja->end(false); });
}

void EditorCelda::setModelData(QWidget* editor, QAbstractItemModel* modelo,
                               const QModelIndex& indice) const {
  auto* caja = static_cast<QLineEdit*>(editor);
  // Nothing typed: the cell stays as it was, with the number (and the case's value) behind it.
  if (!caja->isModified()) return;
  const QString texto = caja->text();
  if (texto.trimmed().isEmpty()) {
    modelo->setData(indice, QString());
    modelo->setData(indice, QVariant(), kRolValorCelda);
    modelo->setData(indice, QVariant(), kRolRetenidoCelda);
    return;
  }
  const std::optional<double> v = LeerNumeroRegional(texto.toStdString(), SeparadorDecimal());
  if (!v) {
    // Closed without its check (another cell chosen): the cell keeps its value, and says so.
    Informar(editor->window(), TextoFormatoNoReconocido(texto, NombreCampo(editor)),
             QStringLiteral("Velumbra"), QMessageBox::Warning);
    return;
  }
  const QString mostrado =
      QString::fromStdString(FormatoGeneral(*v, Precision::Doble, SeparadorDecimal()));
  modelo->setData(indice, mostrado);
  modelo->setData(indice, *v, kRolValorCelda);
  modelo->setData(indice, mostrado, kRolTextoCelda);
  modelo->setData(indice, QVariant(), kRolRetenidoCelda);
}

void EditorCelda::Confirmar(QAbstractItemView* vista) {
  auto* delegado = qobject_cast<EditorCelda*>(vista->itemDelegate());
  if (delegado == nullptr) return;
  for (auto* editor : vista->findChildren<QLineEdit*>(QStringLiteral("txtEdit"))) {
    if (!editor->isVisible()) continue;
    Q_EMIT delegado->commitData(editor);
    Q_EMIT delegado->closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
}

bool EditorCelda::Aceptable(QWidget* editor) const {
  const auto* caja = static_cast<QLineEdit*>(editor);
  const QString texto = caja->text();
  if (!caja->isModified() || texto.isEmpty() ||
      LeerNumeroRegional(texto.toStdString(), SeparadorDecimal()))
    return true;
  Informar(editor->window(), TextoFormatoNoReconocido(texto, NombreCampo(editor)),
           QStringLiteral("Velumbra"), QMessageBox::Warning);
  editor->setFocus(Qt::OtherFocusReason);
  return false;
}

// Commits, then moves the grid's current cell by `filas` when it stays on a data row.
void EditorCelda::Mover(QWidget* editor, int filas) {
  QAbstractItemView* vista = Vista(editor);
  if (vista == nullptr) return;
  const QModelIndex actual = vista->currentIndex();
  Q_EMIT commitData(editor);
  Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
  const int fila = actual.row() + filas;
  if (fila >= 0 && fila < vista->model()->rowCount(actual.parent()))
    vista->setCurrentIndex(actual.sibling(fila, actual.column()));
}

bool EditorCelda::eventFilter(QObject* objeto, QEvent* evento) {
  auto* editor = qobject_cast<QWidget*>(objeto);
  if (editor == nullptr) return QStyledItemDelegate::eventFilter(objeto, evento);
  if (evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    switch (tecla) {
      case Qt::Key_Escape:
        // Discarded without a check.
        Q_EMIT closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
        return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        if (Aceptable(editor)) {
          Q_EMIT commitData(editor);
          Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
        return true;
      case Qt::Key_Up:
      case Qt::Key_Down:
        if (Aceptable(editor)) Mover(editor, tecla == Qt::Key_Up ? -1 : 1);
        return true;
      case Qt::Key_Tab:
      case Qt::Key_Backtab:
        if (!Aceptable(editor)) return true;
        break;
      default:
        break;
    }
  } else if (evento->type() == QEvent::FocusOut) {
    const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
    if (razon == Qt::ActiveWindowFocusReason || razon == Qt::PopupFocusReason) return false;
    if (!editor->isVisible()) return false;
    // Back to its own grid, which commits the editor: a refused text is told there, once.
    QAbstractItemView* vista = Vista(editor);
    QWidget* nuevo = QApplication::focusWidget();
    const bool alaGrilla = vista && nuevo && (nuevo == vista || vista->isAncestorOf(nuevo));
    if (!alaGrilla && !Aceptable(editor)) return true;
  }
  return QStyledItemDelegate::eventFilter(objeto, evento);
}

}  // namespace velumbra
