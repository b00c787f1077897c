#pragma once

#include <string>
#include <vector>

#include "database/recordset.h"
#include "model/modelo_caso.h"
#include "substances/carga_seleccion.h"

namespace velumbra {

// The phases a component is present in, as the dialog's two boxes say.
struct MarcaFases {
  bool liviana = true;  // "Fase Liviana": the gas streams 0 and 2
  bool pesada = true;   // "Fase Pesada": the liquid streams 1 and 3
};

// Writes the marks into the phase columns of the pending components, one mark per row:
// column 2 (FaseLiviana) and 3 (FasePesada) 1 when ticked and 0 when clear, and column 4
// (SinFase) 0 for a component with neither. Returns the rows with neither, in row order.
std::vector<int> MarcarFases(ComponentesPendientes& pendientes,
                             const std::vector<MarcaFases>& marcas);

// The question that lists the components without a phase, each name on its own line.
std::string PreguntaSinFase(const ComponentesPendientes& pendientes, const std::vector<int>& filas);

// Drops the given rows (and their recordsets); the others keep their order and all columns.
void QuitarFilas(ComponentesPendientes& pendientes, const std::vector<int>& filas);

// Makes the pending components the case's: its component table, count and recordsets change
// together, and the components are marked as coming from the database. When the list of
// components differs from the case's (another count, or a row with another CompID, name or
// formula) every stream's composition is reset to zeros for the new components, also for a
// case read from a file; otherwise the composition stays.
void AdoptarComponentes(ModeloCaso& caso, std::vector<Recordset>& registrosCaso,
                        ComponentesPendientes pendientes);

}  // namespace velumbra
