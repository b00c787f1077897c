#include "widgets/validador_numero.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "widgets/caja_numero.h"

namespace velumbra {

ValidadorNumero::ValidadorNumero(QObject* parent) : QValidator(parent) {
  if (auto* linea = qobject_cast<QLineEdit*>(parent)) linea->installEventFilter(this);
}

bool ValidadorNumero::CaracterAdmitido(QChar c) {
  return QStringLiteral("123456.7890, eE-+").contains(c);
}

QString ValidadorNumero::TextoCaracterRechazado(QChar c) {
  return QStringLiteral(
             "\"%1\" no se admite en un número: solo cifras, punto, coma, espacio, "
             "e, E, + y -.")
      .arg(c);
}

namespace {

// A note under the box, inside its window (a tool tip would close with the key's release):
// it goes with the next change of the box's text, when the box is left, or after a few
// seconds.
class AvisoTeclado : public QLabel {
 public:
  explicit AvisoTeclado(QWidget* ventana) : QLabel(ventana) {
    setObjectName(QStringLiteral("lblAvisoTeclado"));
    setAccessibleName(QStringLiteral("Aviso de teclado"));
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setMargin(2);
  }

  void Mostrar(QWidget* caja, const QString& texto) {
    if (caja_ != caja) {
      if (caja_) {
        caja_->removeEventFilter(this);
        caja_->disconnect(this);
      }
      caja_ = caja;
      caja->installEventFilter(this);
      if (auto* linea = qobject_cast<QLineEdit*>(caja))
        connect(linea, &QLineEdit::textChanged, this, &QWidget::hide);
    }
    setText(texto);
    adjustSize();
    move(caja->mapTo(window(), QPoint(0, caja->height())));
    show();
    raise();
    QTimer::singleShot(5000, this, [this, texto] {
      if (text() == texto) hide();
    });
  }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (objeto == caja_ && evento->type() == QEvent::FocusOut) hide();
    return false;
  }

 private:
  QPointer<QWidget> caja_;
};

void Avisar(QWidget* caja, const QString& texto) {
  QWidget* ventana = caja->window();
  auto* aviso = ventana->findChild<AvisoTeclado*>(QStringLiteral("lblAvisoTeclado"),
                                                  Qt::FindDirectChildrenOnly);
  if (aviso == nullptr) aviso = new AvisoTeclado(ventana);
  aviso->Mostrar(caja, texto);
}

}  // namespace

QValidator::State ValidadorNumero::validate(QString& texto, int&) const {
  auto* caja = qobject_cast<QWidget*>(parent());
  for (const QChar c : texto) {
    if (CaracterAdmitido(c)) continue;
    // Told where the user types, once the box has put back what it held (which changes its
    // text, and would close the note at once).
    if (caja && caja->isVisible()) {
      QApplication::beep();
      QTimer::singleShot(0, caja,
                         [caja, aviso = TextoCaracterRechazado(c)] { Avisar(caja, aviso); });
    }
    return Invalid;
  }
  // Acceptable even when malformed, so that leaving the box runs its own check and message.
  return Acceptable;
}

bool ValidadorNumero::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() != QEvent::KeyPress) return false;
  const auto* tecla = static_cast<QKeyEvent*>(evento);
  if (!(tecla->modifiers() & Qt::KeypadModifier) ||
      (tecla->key() != Qt::Key_Period && tecla->key() != Qt::Key_Comma))
    return false;
  auto* linea = qobject_cast<QLineEdit*>(objeto);
  if (!linea || linea->isReadOnly()) return false;
  linea->insert(QString(QLatin1Char(SeparadorDecimal())));
  return true;
}

}  // namespace velumbra
