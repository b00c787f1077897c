#include "packings/imagen_empaque.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "database/minusculas.h"

namespace velumbra {

std::filesystem::path CarpetaImagenes(const std::string& rutaAplicacion) {
  return std::filesystem::path(rutaAplicacion) / "Support" / "img";
}

std::optional<std::filesystem::path> BuscarArchivoSinMayusculas(
    const std::filesystem::path& carpeta, const std::string& nombre) {
  std::error_code ec;
  const auto exacto = carpeta / nombre;
  if (std::filesystem::is_regular_file(exacto, ec)) return exacto;
  const std::string buscado = Minusculas(nombre);
  std::vector<std::filesystem::path> coincidencias;
  for (std::filesystem::directory_iterator it(carpeta, ec), fin; !ec && it != fin;
       it.increment(ec)) {
    if (Minusculas(it->path().filename().string()) == buscado &&
        std::filesystem::is_regular_file(it->path(), ec))
      coincidencias.push_back(it->path());
  }
  if (coincidencias.empty()) return std::nullopt;
  return *std::min_element(coincidencias.begin(), coincidencias.end());
}

std::optional<std::filesystem::path> BuscarImagenEmpaque(const std::filesystem::path& carpeta,
                                                         const std::string& imageId) {
  // The name comes from the database: it must not reach outside the picture folder.
  if (imageId.empty() || imageId == "." || imageId == ".." ||
      imageId.find_first_of("/\\") != std::string::npos || imageId.find('\0') != std::string::npos)
    return std::nullopt;
  for (const char* extension : kExtensionesImagen) {
    if (auto ruta = BuscarArchivoSinMayusculas(carpeta, imageId + extension)) return ruta;
  }
  return std::nullopt;
}

std::string MensajeImagenNoEncontrada(const std::string& imageId,
                                      const std::string& rutaAplicacion) {
  return "No se puede localizar la imagen.\nVerifique que el archivo: " + imageId +
         " se encuentra en\nla ubicación: " + CarpetaImagenes(rutaAplicacion).string();
}

}  // namespace velumbra
