#include "widgets/aviso_solo_lectura.h"

#include "database/base_datos.h"
#include "model/notificador.h"
#include "widgets/dialogos.h"

namespace velumbra {

bool AvisarBaseSoloLectura(QWidget* ventana, const BaseDatos* base) {
  if (base == nullptr || !base->SoloLectura()) return false;
  Informar(ventana,
           QStringLiteral("La base de datos es de solo lectura: no se pueden guardar en ella "
                          "empaques ni sustancias."),
           QString::fromUtf8(kTituloAplicacion), QMessageBox::Information);
  return true;
}

}  // namespace velumbra
