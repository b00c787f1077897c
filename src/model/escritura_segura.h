#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace velumbra {

struct ResultadoEscritura {
  enum class Estado {
    kCorrecto,
    kSoloLectura,   // the file exists and is marked read-only: it is left as it is
    kNoEsArchivo,   // the path names a pipe, a device or the like
    kErrorSistema,  // the system refused; `codigo` says why
  };
  Estado estado = Estado::kCorrecto;
  int codigo = 0;  // the errno of kErrorSistema

  bool Correcto() const { return estado == Estado::kCorrecto; }
  // Why the file was not written, in words for the user; empty when it was.
  std::string Motivo() const;
};

// Replaces the contents of the file at `ruta` as a careful desktop program does (the project
// file and the spreadsheet report are both written so), so that a
// failure at any point leaves the old contents whole:
// - a symbolic link is followed to the file it names, which is written (the link stays);
// - the new bytes go to a temporary file in that file's folder, reach the disk, take the old
//   file's permissions, owner and group and then replace it in one rename; a new file gets
//   the permissions the umask allows. The temporary file has no name until the moment of the
//   rename (a hidden, unique one then, which names the writing process), so a program killed
//   while writing leaves nothing beside the target; one killed in the instant between naming
//   and renaming leaves that file, which the next write of the target removes;
// - where the folder allows no new file but the file itself may be written, where the file
//   has other hard links that must keep seeing it, and where a copy could not keep its owner
//   or group (a file of another user's that this one may write), the file is written in
//   place, its old bytes kept in memory and put back should the write fail;
// - a file marked read-only is not replaced.
ResultadoEscritura EscribirArchivoSeguro(const std::filesystem::path& ruta,
                                         const std::vector<uint8_t>& bytes);

}  // namespace velumbra
