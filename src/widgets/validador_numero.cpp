#include "widgets/validador_numero.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "widgets/caja_numero.h"

namespace velumbra {

ValidadorNumero::ValidadorNumero(QObject* parent) : QValidator(parent) {
  if (auto* linea = qobject_cast<QLineEdit*>(parent)) linea->installEventFilter(this);
}

bool ValidadorNumero::CaracterAdmitido(QChar c) {
  return QStringLiteral("123456.7890, eE-+").contains(c);
}

QValidator::State ValidadorNumero::validate(QString& texto, int&) const {
  for (const QChar c : texto)
    if (!CaracterAdmitido(c)) return Invalid;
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
