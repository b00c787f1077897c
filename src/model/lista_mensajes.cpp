#include "model/lista_mensajes.h"

#include <set>

namespace velumbra {

void ListaMensajes::AgregarMensaje(const std::string& texto) {
  for (auto& slot : slots) {
    if (slot.empty()) {
      slot = texto;
      return;
    }
  }
}

void ListaMensajes::LimpiarCorrida() {
  for (auto& slot : slots) slot.clear();
}

void ListaMensajes::QuitarRepetidos() {
  std::set<std::string> vistos;
  std::size_t destino = 0;
  std::size_t i = 0;
  for (; i < slots.size() && !slots[i].empty(); ++i)
    if (vistos.insert(slots[i]).second) slots[destino++] = slots[i];
  for (std::size_t k = destino; k < i; ++k) slots[k].clear();
}

std::vector<std::string> ListaMensajes::Mensajes() const {
  std::vector<std::string> mensajes;
  for (const auto& slot : slots) {
    if (slot.empty()) break;
    mensajes.push_back(slot);
  }
  return mensajes;
}

std::size_t ListaMensajes::Cantidad() const {
  std::size_t n = 0;
  while (n < slots.size() && !slots[n].empty()) ++n;
  return n;
}

}  // namespace velumbra
