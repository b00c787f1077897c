#include "widgets/ayuda.h"

#include "widgets/dialogos.h"

namespace velumbra {

namespace {

struct EstadoAyuda {
  ManejadorAyuda manejador;
  bool resultados = false;
};

EstadoAyuda& Estado() {
  static EstadoAyuda estado;
  return estado;
}

}  // namespace

void InstalarAyuda(ManejadorAyuda manejador) { Estado().manejador = std::move(manejador); }

void MostrarPaginaAyuda(QWidget* propietario, const QString& pagina) {
  const EstadoAyuda& e = Estado();
  if (!e.manejador) {
    Informar(propietario, QStringLiteral("Ayuda en construcción"), QStringLiteral("Velumbra"));
    return;
  }
  e.manejador(propietario, pagina.isEmpty() ? kPaginaContenido : pagina);
}

void MostrarAyuda(QWidget* propietario, const QString& pagina) {
  MostrarPaginaAyuda(propietario, Estado().resultados ? kPaginaResultados : pagina);
}

void ApuntarAyudaAResultados() { Estado().resultados = true; }
bool AyudaEnResultados() { return Estado().resultados; }
void RestablecerAyuda() { Estado().resultados = false; }

}  // namespace velumbra
