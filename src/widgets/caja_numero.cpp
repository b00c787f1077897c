#include "widgets/caja_numero.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QTimer>
#include <cmath>
#include <limits>

#include "widgets/caja_pendiente.h"
#include "widgets/cargar_textos_recurso.h"
#include "widgets/dialogos.h"
#include "widgets/nombres_accesibles.h"
#include "widgets/validador_numero.h"

namespace velumbra {

char SeparadorDecimal() {
  const QString punto = QLocale().decimalPoint();
  return punto.size() == 1 && punto.at(0).unicode() < 128 ? punto.at(0).toLatin1() : '.';
}

QString NombreCampo(const QWidget* control) {
  if (!control->accessibleName().isEmpty()) return control->accessibleName();
  for (const QLabel* l : control->window()->findChildren<QLabel*>())
    if (l->buddy() == control) return Rotulo(*l);
  return {};
}

QString TextoFormatoNoReconocido(const QString& texto, const QString& campo) {
  const char separador = SeparadorDecimal();
  const std::optional<std::string> escrito = EscritoConSeparador(texto.toStdString(), separador);
  // The user's own number where it can be rewritten; the number never last before the full
  // stop, where its own separator could be taken for it.
  const QString forma =
      escrito ? QString::fromStdString(*escrito)
              : QStringLiteral("los números como 1234") + QLatin1Char(separador) + u'5';
  const QString linea =
      campo.isEmpty()
          ? QStringLiteral("Escriba %1 según la configuración regional del sistema.").arg(forma)
          : QStringLiteral("Campo \"%1\": escriba %2 según la configuración regional del sistema.")
                .arg(campo, forma);
  return TextoRecursoQt(1149) + QLatin1Char('\n') + linea;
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
  const QLocale local;
  const QString separador = QString(QLatin1Char(SeparadorDecimal()));
  if (local.zeroDigit() == QLatin1Char('0') && local.decimalPoint() == separador) {
    MostrarValor(valor, local.toString(valor, 'f', decimales));
    return;
  }
  // Digits or a mark the boxes do not take (١٬٢٣٤٫٥ under ar_EG): ASCII digits, no groups, and
  // the separator the reader takes, as every other number shown.
  MostrarValor(valor,
               QLocale::c().toString(valor, 'f', decimales).replace(QLatin1Char('.'), separador));
}

bool CajaNumero::Comprobar() {
  if (text().isEmpty()) return true;
  if (aceptaGuion_ && text().trimmed() == QStringLiteral("-")) return true;
  if (SoloMuestraRetenido()) return true;
  // The text shown for a kept value stands for it, also where the reader takes no such text.
  std::optional<double> v = Valor();
  if (!v) v = ValorCompleto();
  if (v) {
    if (const std::optional<QString> fuera = FueraDeRango(*v)) {
      Rechazar(*fuera);
      return false;
    }
    // The rounded text stands for the value as typed (or as given, when left untouched).
    const std::optional<double> completo = ValorCompleto();
    EstablecerValor(*v);
    completo_ = completo;
    Q_EMIT Comprobada();
    return true;
  }
  Rechazar(TextoFormatoNoReconocido(text(), NombreCampo(this)));
  return false;
}

std::optional<QString> CajaNumero::FueraDeRango(double valor, const QString& unidad) const {
  constexpr double kMayor = std::numeric_limits<float>::max();
  constexpr double kMenor = std::numeric_limits<float>::min();
  const Precision rango = RangoCaja();
  const bool simple = rango == Precision::Simple;
  if (std::isfinite(valor) && (!simple || CabeEnSimple(valor))) return std::nullopt;
  const char separador = SeparadorDecimal();
  const double menor = simple ? kMenor : std::numeric_limits<double>::min();
  const double mayor = simple ? kMayor : std::numeric_limits<double>::max();
  const QString nombre = NombreCampo(this);
  return QStringLiteral(
             "El valor %1%2está fuera del rango que admite el campo: su magnitud debe "
             "estar entre %3 y %4, o ser 0.")
      .arg(nombre.isEmpty() ? QString() : QStringLiteral("de \"%1\" ").arg(nombre),
           unidad.isEmpty() ? QString() : QStringLiteral("en %1 ").arg(unidad),
           QString::fromStdString(FormatoGeneral(menor, rango, separador)),
           QString::fromStdString(FormatoGeneral(mayor, rango, separador)));
}

void CajaNumero::Rechazar(const QString& mensaje) {
  avisando_ = true;
  Informar(window(), mensaje, QStringLiteral("Velumbra"), QMessageBox::Warning);
  avisando_ = false;
  // Queued: the focus is still on its way to the next control.
  QTimer::singleShot(0, this, [this] {
    if (!isVisible()) MostrarPestanas(*this);
    setFocus(Qt::OtherFocusReason);
  });
}

// A "-" the user has just typed is a minus sign on its way to a number, not the mark.
bool CajaNumero::SoloMarca() const {
  return aceptaGuion_ && !isModified() && text().trimmed() == QStringLiteral("-");
}

void CajaNumero::SeleccionarMarca() {
  if (SoloMarca() && selectedText() != text()) selectAll();
}

// The mark is selected however the box is entered: a click puts the cursor after it, where the
// first digit would turn it into a minus sign.
void CajaNumero::focusInEvent(QFocusEvent* evento) {
  QLineEdit::focusInEvent(evento);
  SeleccionarMarca();
}

void CajaNumero::mousePressEvent(QMouseEvent* evento) {
  QLineEdit::mousePressEvent(evento);
  if (evento->button() == Qt::LeftButton) SeleccionarMarca();
}

// Also once the cursor was moved off the selection: the first character typed, or a paste,
// takes the mark's place.
void CajaNumero::keyPressEvent(QKeyEvent* evento) {
  if (!isReadOnly() && SoloMarca() &&
      ((!evento->text().isEmpty() && evento->text().at(0).isPrint()) ||
       evento->matches(QKeySequence::Paste)))
    selectAll();
  QLineEdit::keyPressEvent(evento);
}

void CajaNumero::focusOutEvent(QFocusEvent* evento) {
  QLineEdit::focusOutEvent(evento);
  // A "-" left alone is the mark again.
  if (text().trimmed() == QStringLiteral("-")) setModified(false);
  const Qt::FocusReason razon = evento->reason();
  if (avisando_ || razon == Qt::ActiveWindowFocusReason || razon == Qt::PopupFocusReason) return;
  ComprobarAlSalir();
}

bool CajaNumero::ComprobarAlSalir() {
  if (omitirSoloLectura_ && isReadOnly()) return true;
  if (!AntesDeComprobar()) return text().isEmpty();
  return Comprobar();
}

}  // namespace velumbra
