#pragma once

#include <QValidator>

namespace velumbra {

// The key filter of every numeric box: only the characters of "123456.7890, eE-+" get in,
// and the locale's own decimal mark, read as the separator the boxes write (SeparadorDecimal),
// typed or pasted (a paste holding any other character is refused whole). A refused
// character is told at once beside the box (TextoCaracterRechazado), so "1/2" never becomes
// "12" without a word. Order and count are not checked here: leaving the box checks the
// number (LeerNumeroRegional). The keypad's decimal key types the locale's decimal separator
// in the box the validator belongs to, whatever the keyboard layout sends for it.
class ValidadorNumero : public QValidator {
 public:
  explicit ValidadorNumero(QObject* parent);
  State validate(QString& texto, int& posicion) const override;
  static bool CaracterAdmitido(QChar c);
  // What the notice beside the box says of a refused character, in the interface's language.
  static QString TextoCaracterRechazado(QChar c);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
};

}  // namespace velumbra
