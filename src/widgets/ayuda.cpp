#include "widgets/ayuda.h"

#include "widgets/dialogos.h"

namespace velumbra {

namespace {

ManejadorAyuda& Manejador() {
  static ManejadorAyuda manejador;
  return manejador;
}

}  // namespace

void InstalarAyuda(ManejadorAyuda manejador) { Manejador() = std::move(manejador); }

void MostrarAyuda(QWidget* propietario, const QString& pagina) {
  if (Manejador()) {
    Manejador()(propietario, pagina);
    return;
  }
  Informar(propietario, QStringLiteral("Ayuda en construcción"), QStringLiteral("Velumbra"));
}

}  // namespace velumbra
