#include "widgets/apariencia_caja.h"

#include <QLineEdit>
#include <QPalette>
#include <QStyle>

namespace velumbra {

void AparienciaCaja(QLineEdit* caja, bool editable) {
  caja->setReadOnly(!editable);
  caja->setFrame(editable);
  QPalette paleta = caja->palette();
  const QPalette sistema = caja->style()->standardPalette();
  paleta.setColor(QPalette::Base, sistema.color(editable ? QPalette::Base : QPalette::Button));
  caja->setPalette(paleta);
}

}  // namespace velumbra
