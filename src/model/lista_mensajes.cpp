#include "model/lista_mensajes.h"

#include <set>

namespace velumbra {

void ListaMensajes::AgregarMensaje(const std::string& texto, TipoMensaje tipo) {
  if (texto.empty()) return;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].empty()) {
      slots[i] = texto;
      tipos[i] = tipo;
      return;
    }
  }
}

void ListaMensajes::LimpiarCorrida() {
  for (auto& slot : slots) slot.clear();
  tipos.fill(TipoMensaje::kAviso);
}

void ListaMensajes::QuitarRepetidos() {
  std::set<std::string> vistos;
  std::size_t destino = 0;
  std::size_t i = 0;
  for (; i < slots.size() && !slots[i].empty(); ++i)
    if (vistos.insert(slots[i]).second) {
      tipos[destino] = tipos[i];
      slots[destino++] = slots[i];
    }
  for (std::size_t k = destino; k < i; ++k) {
    slots[k].clear();
    tipos[k] = TipoMensaje::kAviso;
  }
}

void ListaMensajes::QuitarTipo(TipoMensaje tipo, std::size_t desde) {
  std::size_t destino = desde;
  std::size_t i = desde;
  for (; i < slots.size() && !slots[i].empty(); ++i)
    if (tipos[i] != tipo) {
      tipos[destino] = tipos[i];
      slots[destino++] = slots[i];
    }
  for (std::size_t k = destino; k < i; ++k) {
    slots[k].clear();
    tipos[k] = TipoMensaje::kAviso;
  }
}

bool ListaMensajes::HayTipo(TipoMensaje tipo, std::size_t desde) const {
  for (std::size_t i = desde; i < slots.size() && !slots[i].empty(); ++i)
    if (tipos[i] == tipo) return true;
  return false;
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
