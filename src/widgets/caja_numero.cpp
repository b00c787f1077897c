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
  return LeerNumeroRegional(text().toStdString(), SeparadorDecimal());
}

void CajaNumero::EstablecerValor(double valor) {
  setText(QString::fromStdString(FormatoGeneral(valor, precision_, SeparadorDecimal())));
}

bool CajaNumero::Comprobar() {
  if (text().isEmpty()) return true;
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
  if (avisando_ || razon == Qt::ActiveWindowFocusReason || razon == Qt::PopupFocusReason) return;
  if (!AntesDeComprobar()) return;
  Comprobar();
}

}  // namespace velumbra
