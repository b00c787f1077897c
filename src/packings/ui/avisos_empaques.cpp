#include "packings/ui/avisos_empaques.h"

#include "model/notificador.h"
#include "widgets/ayuda.h"
#include "widgets/dialogos.h"

namespace velumbra {

QString MensajeErrorEmpaque(const ErrorBaseDatos& error) {
  return QStringLiteral("Error: ") + QString::number(error.numero) +
         QString::fromStdString(error.descripcion);
}

void AvisarIntercambioDesactivado(QWidget* ventana) {
  Caja caja;
  caja.texto = QStringLiteral(
      "La opción Intercambiar entre base de datos se encuentra desactivada\n"
      "Activela desde el Administrador de Bases de Datos");
  caja.titulo = QString::fromUtf8(kTituloAplicacion);
  caja.icono = QMessageBox::Information;
  caja.botones = QMessageBox::Ok | QMessageBox::Help;
  if (DialogosActuales().Mostrar(ventana, caja) == QMessageBox::Help) MostrarAyuda(ventana);
}

}  // namespace velumbra
