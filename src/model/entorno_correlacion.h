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

// Why a correlation gave no value, where it can tell. A design search reads it to know on which
// side of the cross-section it seeks a failed trial lies (LadoDeFallo).
enum class CausaFallo : uint8_t {
  kNinguna,
  // The operating line of the liquid load misses the chart's flooding line at every gas
  // velocity: the liquid alone floods the column.
  kLiquidoSobreLinea,
  // The flow parameter lies past the last one the correlation's chart shows. In a column being
  // sized the flow parameter does not depend on the area, and where Kister y Gill records it
  // (its curves crossing below 1 inH2O/ft) a larger area makes it no better: it shows no side.
  kParametroFlujo,
  // The point lies above the highest curve of the correlation's chart (past the pole of a fit
  // whose pressure drop grows without bound towards flooding).
  kSobreCurvaMayor,
  // The pressure drop passes ten times the flood pressure drop of the packing: past flooding.
  kSobreCaidaMaxima,
  // The point lies below the lowest curve of the correlation's chart.
  kBajoCurvaMenor,
  // A value the correlation needs is missing (a packing value, a reference property, the
  // network's weights) or the entry has no correlation: no load gives a result.
  kDatoFaltante,
};

// The side of a design's cross-section that a failure's cause shows: a load too high (the area
// too small), a load too low (the area too large), or none.
enum class LadoFallo : uint8_t { kNinguno, kAreaPequena, kAreaGrande };
inline LadoFallo LadoDeFallo(CausaFallo causa) {
  switch (causa) {
    case CausaFallo::kLiquidoSobreLinea:
    case CausaFallo::kSobreCurvaMayor:
    case CausaFallo::kSobreCaidaMaxima:
      return LadoFallo::kAreaPequena;
    case CausaFallo::kBajoCurvaMenor:
      return LadoFallo::kAreaGrande;
    default:
      return LadoFallo::kNinguno;
  }
}
// Whether the cause is that the column floods at that load.
inline bool FalloPorInundacion(CausaFallo causa) {
  return causa == CausaFallo::kLiquidoSobreLinea || causa == CausaFallo::kSobreCaidaMaxima;
}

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

// Records causa where the caller asks for it (EntornoCorrelacion::causaFallo).
inline void AnotarCausa(const EntornoCorrelacion& entorno, CausaFallo causa) {
  if (entorno.causaFallo) *entorno.causaFallo = causa;
}

}  // namespace velumbra
