#pragma once

#include <array>
#include <string>
#include <vector>

namespace velumbra {

// The calculation message list: correlations and the driver append warnings; the case
// window lists them after a run.
struct ListaMensajes {
  static constexpr int kNumeroSlots = 501;

  std::array<std::string, kNumeroSlots> slots;

  // Stores texto in the first empty slot. An empty text changes nothing. With every slot in
  // use the message is dropped, so the calculation goes on and the list keeps its first 501.
  void AgregarMensaje(const std::string& texto);
  // Empties every slot, as a run does before it starts: a run lists its own messages only,
  // however many an earlier run posted.
  void LimpiarCorrida();
  // Keeps the first of each repeated text among the listed ones, in their order (an
  // iteration posts the same notice at every step).
  void QuitarRepetidos();
  // The texts from slot 0 up to, not including, the first empty slot.
  std::vector<std::string> Mensajes() const;
  // How many those are.
  std::size_t Cantidad() const;
};

}  // namespace velumbra
