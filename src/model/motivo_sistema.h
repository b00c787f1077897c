#pragma once

#include <string>

namespace velumbra {

// The system's reason for a failed file operation (an errno value), in words for the user:
// "no queda espacio libre en el disco", "permiso denegado", … An unknown code is named by
// its number with the system's own text.
std::string MotivoSistema(int codigo);

}  // namespace velumbra
