#pragma once

#include <optional>
#include <string>

#include "database/base_datos.h"

namespace velumbra {

// The tables the program reads; a database without one of them is not the program's.
inline constexpr const char* kTablasEsperadas[] = {
    "Types",           "UserTypes",  "Material",       "Clases",     "Generations",
    "Vendors",         "References", "Random",         "UserRandom", "VendorsType",
    "UserVendorsType", "Structured", "UserStructured", "PhysProp",   "UserPhysProp"};

// Checks an open database as start-up does before it trusts it: the engine's quick integrity
// check (every page readable and well formed) and the expected tables. Nothing when the file
// passes; otherwise the reason, in the engine's words where it gives them.
std::optional<std::string> RevisarBaseDatos(BaseDatos& base);

}  // namespace velumbra
