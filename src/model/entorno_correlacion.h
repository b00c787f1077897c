#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "model/ajustes_iteracion.h"
#include "model/lista_mensajes.h"
#include "model/notificador.h"

namespace velumbra {

// Why a correlation gave no value, where it can tell.
enum class CausaFallo : uint8_t {
  kNinguna,
  // The operating line of the liquid load misses the chart's flooding line at every gas
  // velocity: the liquid alone floods the column.
  kLiquidoSobreLinea,
  // The flow parameter lies past the last one the correlation's chart shows.
  kParametroFlujo,
};

// How notices write numbers for the user: the decimal separator of the user's format, and a
// pressure drop per packed height given in bar/m as the results page shows it (the number in
// the chosen unit, then the unit). Without it: a point, and bar/m.
struct FormatoAvisos {
  char separador = '.';
  std::function<std::string(double barPorMetro)> caidaPresion;
};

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
  // How its notices write numbers; none: a point and bar/m.
  const FormatoAvisos* formato = nullptr;
  // Where a correlation that fails records why, where it can tell and the caller asks (a run
  // records why its flooding velocity is missing); none by default.
  CausaFallo* causaFallo = nullptr;
};

}  // namespace velumbra
