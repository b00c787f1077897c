#pragma once

#include <vector>

namespace velumbra {

// A column a loader reads by name: start-up checks that the database has each one, so a
// missing column is refused then and not at the first load.
struct ColumnaLeida {
  const char* tabla;
  const char* columna;
};
using ColumnasLeidas = std::vector<ColumnaLeida>;

}  // namespace velumbra
