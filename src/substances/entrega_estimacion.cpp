#include "substances/entrega_estimacion.h"

#include <algorithm>

namespace velumbra {

std::optional<LugarEnGrilla> LugarEncontrada(const std::vector<int16_t>& ids, int16_t id, int filas,
                                             const std::function<bool(int fila)>& nombreVacio) {
  if (ids.size() > 1 && std::find(ids.begin() + 1, ids.end(), id) != ids.end()) return {};
  const int n = ids.empty() ? 0 : static_cast<int>(ids.size()) - 1;
  if (n >= 1 && n < filas && nombreVacio(n)) return LugarEnGrilla{n, false};
  return LugarEnGrilla{filas, true};
}

}  // namespace velumbra
