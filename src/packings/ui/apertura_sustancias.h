#pragma once

#include <functional>

namespace velumbra {

// The substance window, the step after the packing in the new-case sequence. The module
// that builds it installs its opener at start-up; until one is installed nothing opens
// there, and the packing commands that do nothing but lead there stay disabled.
using AperturaVentana = std::function<void()>;

void InstalarAperturaSustancias(AperturaVentana apertura);
bool HayAperturaSustancias();
// Opens the substance window when one is installed.
void AbrirSustancias();

}  // namespace velumbra
