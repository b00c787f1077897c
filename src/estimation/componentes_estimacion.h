#pragma once

// The substances of the estimation window's composition grid and their loading into the
// window's own component table.

#include <cstdint>
#include <vector>

#include "database/base_datos.h"
#include "model/componentes.h"

namespace velumbra {

// A substance of the grid: its CompID and the table it was listed from (the same number may
// name different substances in the two tables).
struct ComponenteEstimar {
  int32_t compId = 0;
  bool tablaOriginal = true;  // PhysProp (true) or UserPhysProp (false)
  bool operator==(const ComponenteEstimar&) const = default;
};

// Loads the components, in grid order, into rows 0 … n − 1 of `tabla` (resized to n rows),
// each from the table it was listed from, with the conversions of CargarComponentes. On an
// error (a substance no longer found, an engine error) `tabla` is left as it was.
EstadoBaseDatos CargarComponentesEstimar(const std::vector<ComponenteEstimar>& componentes,
                                         BaseDatos& base, PropComponentes& tabla);

}  // namespace velumbra
