#include "widgets/ayuda.h"

#include "widgets/dialogos.h"

namespace velumbra {

namespace {

ManejadorAyuda& Manejador() {
  static ManejadorAyuda manejador;
  return manejador;
}

QString& Pagina() {
  static QString pagina;
  return pagina;
}

}  // namespace

void EstablecerPaginaAyuda(const QString& pagina) { Pagina() = pagina; }
QString PaginaAyuda() { return Pagina(); }

void InstalarAyuda(ManejadorAyuda manejador) { Manejador() = std::move(manejador); }

void MostrarAyuda(QWidget* propietario, const QString& pagina) {
  if (Manejador()) {
    Manejador()(propietario, pagina.isEmpty() ? Pagina() : pagina);
    return;
  }
  Informar(propietario, QStringLiteral("Ayuda en construcción"), QStringLiteral("Velumbra"));
}

}  // namespace velumbra
