#include "model/motivo_sistema.h"

#include <cerrno>
#include <cstring>

namespace velumbra {

std::string MotivoSistema(int codigo) {
  switch (codigo) {
    case ENOSPC:
      return "no queda espacio libre en el disco";
#ifdef EDQUOT
    case EDQUOT:
      return "se ha superado la cuota de disco";
#endif
    case EACCES:
    case EPERM:
      return "permiso denegado";
    case EROFS:
      return "el sistema de archivos es de solo lectura";
    case ENOENT:
      return "no existe el archivo o la carpeta";
    case EISDIR:
      return "la ruta es una carpeta";
    case ENOTDIR:
      return "una parte de la ruta no es una carpeta";
    case ENAMETOOLONG:
      return "el nombre del archivo es demasiado largo";
    case ELOOP:
      return "demasiados enlaces simbólicos en la ruta";
    case EIO:
      return "error de entrada/salida en el dispositivo";
    case EFBIG:
      return "el archivo supera el tamaño máximo permitido";
#ifdef ETXTBSY
    case ETXTBSY:
#endif
    case EBUSY:
      return "el archivo está en uso";
    case EMFILE:
    case ENFILE:
      return "hay demasiados archivos abiertos";
    case ENXIO:
    case ENODEV:
      return "el dispositivo no está disponible";
    default:
      return "error del sistema " + std::to_string(codigo) + " (" + std::strerror(codigo) + ")";
  }
}

}  // namespace velumbra
