#pragma once

namespace velumbra {

// Lets screen readers read the drawn report page: the results panel is announced as a document
// whose children are its rows, each a text ("Caída de Presión/Altura, Bar/m, 0,003147659").
// Installed once, by the first panel built.
void InstalarAccesibilidadPanelReporte();

}  // namespace velumbra
