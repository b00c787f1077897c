#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace velumbra {

// The file of a name in a folder: the exact name, else the first entry (by name) that
// matches it without regard to case, folded as Minusculas folds (ASCII and the Latin-1
// letters, never by the C library's locale, so a Turkish desktop finds "DEZIZ97.MDB" as any
// other does). Only regular files count. Nothing when there is none.
std::optional<std::filesystem::path> BuscarArchivoSinMayusculas(
    const std::filesystem::path& carpeta, const std::string& nombre);

}  // namespace velumbra
