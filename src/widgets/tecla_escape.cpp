#include "widgets/tecla_escape.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

namespace velumbra {

namespace {

class Escape : public QObject {
 public:
  Escape(QWidget& ventana, QAbstractButton* cancelar)
      : QObject(&ventana), ventana_(ventana), cancelar_(cancelar) {}

 protected:
  // Key presses reach the window's filters after its controls let them pass, before the
  // window's own handling (a dialog's Esc, which skips the Cancel button's question).
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() != QEvent::KeyPress) return false;
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tecla->key() != Qt::Key_Escape ||
        (tecla->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
      return false;
    if (cancelar_ == nullptr) {
      ventana_.close();
    } else if (cancelar_->isEnabled()) {
      cancelar_->click();
    }
    return true;
  }

 private:
  QWidget& ventana_;
  QAbstractButton* cancelar_;  // a control of the window, gone only with it
};

}  // namespace

void CancelarConEscape(QWidget& ventana, QAbstractButton* cancelar) {
  ventana.installEventFilter(new Escape(ventana, cancelar));
}

}  // namespace velumbra
