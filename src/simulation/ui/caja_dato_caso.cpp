#include "simulation/ui/caja_dato_caso.h"

#include <cmath>

#include "model/texto_numero.h"

namespace velumbra {

CajaDatoCaso::CajaDatoCaso(QWidget* parent) : CajaNumero(parent) {
  // The user's own value from the first key on, whatever the box showed.
  connect(this, &QLineEdit::textEdited, this, [this] { retenido_.reset(); });
}

QString CajaDatoCaso::Retener(double valor, double mostrado, const QString& unidadCaso) {
  const char separador = SeparadorDecimal();
  // A −0 keeps the text the window gives a 0 (none, or "0"): only its sign is the file's.
  if (valor != 0 && std::isfinite(mostrado)) {
    MostrarValor(mostrado,
                 QString::fromStdString(FormatoGeneral(mostrado, Precision::Doble, separador)));
  } else if (valor != 0) {
    setText(QString::fromStdString(FormatoGeneral(valor, Precision::Doble, separador)) +
            QLatin1Char(' ') + unidadCaso);
  }
  retenido_ = valor;
  textoRetenido_ = text();
  return text();
}

std::optional<double> CajaDatoCaso::Retenido() const {
  if (retenido_ && text() == textoRetenido_) return retenido_;
  return std::nullopt;
}

bool CajaDatoCaso::AntesDeComprobar() {
  if (alDejar_) alDejar_();
  if (text().isEmpty()) return true;
  if (pregunta_ && !pregunta_()) return false;
  // A kept value is the case's, not typed: nothing to refuse.
  if (!rechazo_ || Retenido()) return true;
  const std::optional<double> v = Valor();
  if (!v) return true;  // the number check reports it
  const std::optional<QString> mensaje = rechazo_(*v);
  if (!mensaje) return true;
  Rechazar(*mensaje);
  return false;
}

}  // namespace velumbra
