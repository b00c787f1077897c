#pragma once

#include <optional>
#include <string>

#include "database/base_datos.h"
#include "database/columna_leida.h"

namespace velumbra {

// The tables the program reads; a database without one of them is not the program's.
inline constexpr const char* kTablasEsperadas[] = {
    "Types",           "UserTypes",  "Material",       "Clases",     "Generations",
    "Vendors",         "References", "Random",         "UserRandom", "VendorsType",
    "UserVendorsType", "Structured", "UserStructured", "PhysProp",   "UserPhysProp"};

// Checks an open database as start-up does before it trusts it: the engine's quick integrity
// check (every page readable and well formed), the expected tables and `columnas`, the columns
// the record loaders read by name (start-up hands their lists). Reads only. Nothing when the
// file passes; otherwise a Spanish sentence that says what failed, followed by the engine's
// own words where it gives them.
std::optional<std::string> RevisarBaseDatos(BaseDatos& base, const ColumnasLeidas& columnas);

}  // namespace velumbra
