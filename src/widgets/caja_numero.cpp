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
  MostrarValor(valor,
               QString::fromStdString(FormatoGeneral(valor, precision_, SeparadorDecimal())));
}

std::optional<double> CajaNumero::ValorCompleto() const {
  if (completo_ && text() == textoCompleto_) return completo_;
  return Valor();
}

void CajaNumero::MostrarValor(double valor, const QString& texto) {
  setText(texto);
  completo_ = valor;
  textoCompleto_ = text();
}

void CajaNumero::MostrarFijo(double valor, int decimales) {
  MostrarValor(valor, QLocale().toString(valor, 'f', decimales));
}

bool CajaNumero::Comprobar() {
  if (text().isEmpty()) return true;
  if (aceptaGuion_ && text().trimmed() == QStringLiteral("-")) return true;
  // The text shown for a kept value stands for it, also where the reader takes no such text.
  std::optional<double> v = Valor();
  if (!v) v = ValorCompleto();
  if (v) {
    // The rounded text stands for the value as typed (or as given, when left untouched).
    const std::optional<double> completo = ValorCompleto();
    EstablecerValor(*v);
    completo_ = completo;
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
  if (avisando_ || (omitirSoloLectura_ && isReadOnly()) || razon == Qt::ActiveWindowFocusReason ||
      razon == Qt::PopupFocusReason)
    return;
  if (!AntesDeComprobar()) return;
  Comprobar();
}

}  // namespace velumbra
