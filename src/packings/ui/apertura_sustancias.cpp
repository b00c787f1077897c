#include "packings/ui/apertura_sustancias.h"

namespace velumbra {

namespace {

AperturaVentana& Apertura() {
  static AperturaVentana apertura;
  return apertura;
}

}  // namespace

void InstalarAperturaSustancias(AperturaVentana apertura) { Apertura() = std::move(apertura); }

bool HayAperturaSustancias() { return static_cast<bool>(Apertura()); }

void AbrirSustancias() {
  if (Apertura()) Apertura()();
}

}  // namespace velumbra
