#include "widgets/validador_numero.h"

namespace velumbra {

bool ValidadorNumero::CaracterAdmitido(QChar c) {
  return QStringLiteral("123456.7890, eE-+").contains(c);
}

QValidator::State ValidadorNumero::validate(QString& texto, int&) const {
  for (const QChar c : texto)
    if (!CaracterAdmitido(c)) return Invalid;
  // Acceptable even when malformed, so that leaving the box runs its own check and message.
  return Acceptable;
}

}  // namespace velumbra
