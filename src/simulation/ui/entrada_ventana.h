#pragma once

#include "model/modelo_caso.h"
#include "simulation/entrada_caso.h"

namespace velumbra {

class PaginaCorrelaciones;
class PaginaDiseno;
class PanelesCorriente;

// What a run reads of the case window: the boxes' texts as typed (and the values of an opened
// case that a box only shows, as the case holds them), the flow bases, the
// "Estimar" check boxes, the design boxes and mode, the criterion and the correlation
// choices; the composition as the case keeps it in mole fractions, and the fractions of an
// opened case that a grid's cell only shows.
EntradaCaso LeerEntrada(const PaginaDiseno& diseno, const PanelesCorriente& corrientes,
                        const PaginaCorrelaciones& correlaciones, const ModeloCaso& caso);

}  // namespace velumbra
