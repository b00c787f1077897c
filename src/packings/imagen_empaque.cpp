#include "packings/imagen_empaque.h"

namespace velumbra {

std::filesystem::path CarpetaImagenes(const std::string& rutaAplicacion) {
  return std::filesystem::path(rutaAplicacion) / "Support" / "img";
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
