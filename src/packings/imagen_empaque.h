#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "database/archivo_sin_mayusculas.h"

namespace velumbra {

// Packing pictures live in Support/img below the program's folder, named by the packing's
// ImageID; a packing without one shows the default picture.
inline constexpr const char* kImagenDefecto = "A0045.jpg";
inline constexpr std::array<const char*, 4> kExtensionesImagen{".gif", ".jpeg", ".jpg", ".bmp"};

std::filesystem::path CarpetaImagenes(const std::string& rutaAplicacion);

// The picture of an ImageID: the first of ImageID + ".gif", ".jpeg", ".jpg", ".bmp" that
// exists in the folder (names matched without regard to case). Nothing when none does, or
// when the ImageID is empty or would leave the folder (a path separator, "." or "..").
std::optional<std::filesystem::path> BuscarImagenEmpaque(const std::filesystem::path& carpeta,
                                                         const std::string& imageId);

// The message when no picture file of an ImageID is found, lines joined with "\n".
std::string MensajeImagenNoEncontrada(const std::string& imageId,
                                      const std::string& rutaAplicacion);

}  // namespace velumbra
