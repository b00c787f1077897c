#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace velumbra {

// What a listed message is, where a caller has to tell it from the rest without reading its
// text (a text may be labelled, or reworded, on the way).
enum class TipoMensaje : uint8_t {
  kAviso,  // a notice, a reason, a box's text: every message but the kinds below
  // A pressure drop above the flood pressure drop of its packing: the correlation's verdict
  // that the column floods at that load. A search for the gas load at which the pressure drop
  // reaches exactly that value asks for it, and takes no notice of it.
  kCaidaSobreInundacion,
  // A hydraulic correlation's value read off the chart it fits (kAvisoFueraDelGrafico), or
  // outside the range it was fitted to (kAvisoFueraDeIntervalo): a dispatcher tells from the
  // kind, not the text, how far its entry's value holds (AvisarFuera).
  kFueraDelGrafico,
  kFueraDeIntervalo,
};

// The calculation message list: correlations and the driver append warnings; the case
// window lists them after a run.
struct ListaMensajes {
  static constexpr int kNumeroSlots = 501;

  std::array<std::string, kNumeroSlots> slots;
  // The kind of the message in the slot of the same index.
  std::array<TipoMensaje, kNumeroSlots> tipos{};

  // Stores texto, of the kind tipo, in the first empty slot. An empty text changes nothing.
  // With every slot in use the message is dropped, so the calculation goes on and the list
  // keeps its first 501.
  void AgregarMensaje(const std::string& texto, TipoMensaje tipo = TipoMensaje::kAviso);
  // Empties every slot, as a run does before it starts: a run lists its own messages only,
  // however many an earlier run posted.
  void LimpiarCorrida();
  // Keeps the first of each repeated text among the listed ones, in their order (an
  // iteration posts the same notice at every step).
  void QuitarRepetidos();
  // Takes the messages of the kind tipo out of the list from slot desde on; the others keep
  // their order.
  void QuitarTipo(TipoMensaje tipo, std::size_t desde = 0);
  // Whether a message of the kind tipo is listed from slot desde on.
  bool HayTipo(TipoMensaje tipo, std::size_t desde = 0) const;
  // The texts from slot 0 up to, not including, the first empty slot.
  std::vector<std::string> Mensajes() const;
  // How many those are.
  std::size_t Cantidad() const;
};

}  // namespace velumbra
