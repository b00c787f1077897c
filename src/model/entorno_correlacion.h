#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "model/ajustes_iteracion.h"
#include "model/lista_mensajes.h"
#include "model/notificador.h"

namespace velumbra {

// What a correlation reads besides its operating point, and where it reports: the solver
// settings, the folder of the network weight files, the message list ("L") and the message
// boxes ("M"). A view on the application context, built by EntornoDe
// (app/contexto_aplicacion.h); it owns nothing, and holds no case: a correlation computes with
// the operating point it is handed.
struct EntornoCorrelacion {
  const AjustesIteracion& ajustes;
  const std::filesystem::path& CarpetaRedes;
  ListaMensajes& mensajes;
  Notificador& notificador;
  // Where the iterations add up their updates and the bracketed searches their steps, when a
  // caller counts them; none by default.
  int64_t* actualizaciones = nullptr;
  // The label of the result and the entry the notices posted here concern (set by
  // AvisosRotulados, model/avisos_rotulados.h); none by default.
  std::string_view rotulo{};
};

}  // namespace velumbra
