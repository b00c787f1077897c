#include "estimation/ui/editor_composicion.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>

#include "model/notificador.h"
#include "model/texto_numero.h"
#include "widgets/caja_numero.h"
#include "widgets/dialogos.h"
#include "widgets/nombres_accesibles.h"
#include "widgets/validador_numero.h"

namespace velumbra {

EditorComposicion::EditorComposicion(QTableWidget& tabla)
    : QStyledItemDelegate(&tabla), tabla_(tabla) {}

QWidget* EditorComposicion::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                         const QModelIndex& indice) const {
  auto* editor = new QLineEdit(parent);
  editor->setObjectName(QStringLiteral("txtEdit"));
  // The field the editor is, for a screen reader and for the message that refuses its text.
  editor->setAccessibleName(NombreCelda(indice));
  editor->setFrame(false);
  editor->setValidator(new ValidadorNumero(editor));
  return editor;
}

void EditorComposicion::setModelData(QWidget* editor, QAbstractItemModel* modelo,
                                     const QModelIndex& indice) const {
  const QString texto = static_cast<QLineEdit*>(editor)->text();
  const std::optional<double> valor = LeerNumeroRegional(texto.toStdString(), SeparadorDecimal());
  if (valor) {
    modelo->setData(indice, QString::fromStdString(
                                FormatoGeneral(*valor, Precision::Doble, SeparadorDecimal())));
    return;
  }
  modelo->setData(indice, texto);
  if (texto.trimmed().isEmpty()) return;
  // After the editor has closed: a box shown while it commits would close it a second time.
  QTableWidget* tabla = &tabla_;
  const QString mensaje = TextoFormatoNoReconocido(texto, NombreCampo(editor));
  QTimer::singleShot(0, tabla, [tabla, mensaje] {
    Informar(tabla->window(), mensaje, QString::fromLatin1(kTituloAplicacion),
             QMessageBox::Warning);
  });
}

bool EditorComposicion::eventFilter(QObject* objeto, QEvent* evento) {
  auto* editor = qobject_cast<QLineEdit*>(objeto);
  if (editor != nullptr && evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Up || tecla == Qt::Key_Down) {
      const int fila = tabla_.currentRow();
      const int columna = tabla_.currentColumn();
      Q_EMIT commitData(editor);
      Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
      const int destino = tecla == Qt::Key_Up ? fila - 1 : fila + 1;
      if (destino >= 0 && destino < tabla_.rowCount()) tabla_.setCurrentCell(destino, columna);
      return true;
    }
  }
  return QStyledItemDelegate::eventFilter(objeto, evento);
}

}  // namespace velumbra
