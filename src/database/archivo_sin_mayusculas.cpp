#include "database/archivo_sin_mayusculas.h"

#include <system_error>

#include "database/minusculas.h"

namespace velumbra {

std::optional<std::filesystem::path> BuscarArchivoSinMayusculas(
    const std::filesystem::path& carpeta, const std::string& nombre) {
  std::error_code ec;
  const auto exacto = carpeta / nombre;
  if (std::filesystem::is_regular_file(exacto, ec)) return exacto;
  // Of several spellings, the first in name order, so every search picks the same file.
  const std::string buscado = Minusculas(nombre);
  std::optional<std::filesystem::path> encontrado;
  for (std::filesystem::directory_iterator it(carpeta, ec), fin; !ec && it != fin;
       it.increment(ec)) {
    const std::filesystem::path ruta = it->path();
    if (Minusculas(ruta.filename().string()) != buscado) continue;
    std::error_code ecArchivo;
    if (!std::filesystem::is_regular_file(ruta, ecArchivo)) continue;
    if (!encontrado || ruta.filename() < encontrado->filename()) encontrado = ruta;
  }
  return encontrado;
}

}  // namespace velumbra
