#include "widgets/teclas_lista.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>

namespace velumbra {

namespace {

class TeclasLista : public QObject {
 public:
  TeclasLista(QAbstractItemView& vista, std::function<void(const QModelIndex&)> alActivar)
      : QObject(&vista), vista_(vista), alActivar_(std::move(alActivar)) {}

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (objeto != &vista_ || evento->type() != QEvent::KeyPress) return false;
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    const QModelIndex actual = vista_.currentIndex();
    if (!actual.isValid()) return false;
    switch (tecla->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_Left:
      case Qt::Key_Right:
      case Qt::Key_Home:
      case Qt::Key_End:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
        if (vista_.selectionModel() != nullptr &&
            vista_.selectionMode() != QAbstractItemView::NoSelection &&
            !vista_.selectionModel()->isSelected(actual))
          vista_.selectionModel()->select(actual, QItemSelectionModel::ClearAndSelect |
                                                      QItemSelectionModel::Rows);
        return false;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        if (!alActivar_) return false;
        alActivar_(actual);
        return true;
      default:
        return false;
    }
  }

 private:
  QAbstractItemView& vista_;
  std::function<void(const QModelIndex&)> alActivar_;
};

}  // namespace

void ActuarConTeclas(QAbstractItemView& vista, std::function<void(const QModelIndex&)> alActivar) {
  vista.installEventFilter(new TeclasLista(vista, std::move(alActivar)));
}

}  // namespace velumbra
