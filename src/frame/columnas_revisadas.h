#pragma once

#include "database/columna_leida.h"

namespace velumbra {

// The columns start-up asks the database file for before it opens it for the run: those the
// packing loader (packings, their lookups) and the substance loader read by name, so a file
// without one is refused at start-up and not at the first load.
ColumnasLeidas ColumnasRevisadas();

}  // namespace velumbra
