#include "simulation/ui/caja_dato_caso.h"

#include <QTimer>

#include "widgets/dialogos.h"

namespace velumbra {

bool CajaDatoCaso::AntesDeComprobar() {
  if (text().isEmpty()) return true;
  if (pregunta_ && !pregunta_()) return false;
  if (!rechazo_) return true;
  const std::optional<double> v = Valor();
  if (!v) return true;  // the number check reports it
  const std::optional<QString> mensaje = rechazo_(*v);
  if (!mensaje) return true;
  Informar(window(), *mensaje, QStringLiteral("Velumbra"), QMessageBox::Warning);
  // Queued: the focus is still on its way to the next control.
  QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
  return false;
}

}  // namespace velumbra
