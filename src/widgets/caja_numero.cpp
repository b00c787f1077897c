#include "widgets/caja_numero.h"

#include <QFocusEvent>
#include <QLocale>
#include <QTimer>

#include "app/ui/cargar_textos_recurso.h"
#include "widgets/dialogos.h"
#include "widgets/validador_numero.h"

namespace velumbra {

char SeparadorDecimal() {
  const QString punto = QLocale().decimalPoint();
  return punto.size() == 1 && punto.at(0).unicode() < 128 ? punto.at(0).toLatin1() : '.';
}

CajaNumero::CajaNumero(QWidget* parent) : QLineEdit(parent) {
  setValidator(new ValidadorNumero(this));
}

std::optional<double> CajaNumero::Valor() const {
  if (valor_ && text() == textoValor_) return valor_;
  return LeerNumeroRegional(text().toStdString(), SeparadorDecimal());
}

void CajaNumero::EstablecerValor(double valor) { EstablecerValor(valor, precision_); }

void CajaNumero::EstablecerValor(double valor, Precision precision) {
  textoValor_ = QString::fromStdString(FormatoGeneral(valor, precision, SeparadorDecimal()));
  if (guardaValorCompleto_)
    valor_ = valor;
  else
    valor_.reset();
  setText(textoValor_);
}

bool CajaNumero::Comprobar() {
  if (text().isEmpty()) return true;
  if (aceptaGuion_ && text().trimmed() == QStringLiteral("-")) return true;
  // A text written for its value stays as written (its value may hold more digits).
  if (valor_ && text() == textoValor_) {
    Q_EMIT Comprobada();
    return true;
  }
  if (const std::optional<double> v = Valor()) {
    EstablecerValor(*v);
    Q_EMIT Comprobada();
    return true;
  }
  avisando_ = true;
  Informar(window(), TextoRecursoQt(1149), QStringLiteral("Velumbra"), QMessageBox::Warning);
  avisando_ = false;
  // Queued: the focus is still on its way to the next control.
  QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
  return false;
}

void CajaNumero::focusOutEvent(QFocusEvent* evento) {
  QLineEdit::focusOutEvent(evento);
  const Qt::FocusReason razon = evento->reason();
  if (avisando_ || isReadOnly() || razon == Qt::ActiveWindowFocusReason ||
      razon == Qt::PopupFocusReason)
    return;
  if (!AntesDeComprobar()) return;
  Comprobar();
}

}  // namespace velumbra
