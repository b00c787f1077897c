#pragma once

#include <string>
#include <vector>

#include "model/modelo_caso.h"
#include "model/unidades.h"

namespace velumbra {

// Pages of the results summary, as the results tabs name them.
enum PaginaResumen : int {
  kPaginaCorrientes = 1,  // "Corrientes de Proceso"
  kPaginaLecho = 2,       // "Lecho Empacado"
  kPaginaHidraulica = 3,  // "Hidráulica"
};

// One line of a results page: its label, the unit its values are shown in ("" for none) and
// its values (four on the streams page, one per stream; one elsewhere).
struct FilaResultado {
  std::string etiqueta;
  std::string unidad;
  std::vector<std::string> valores;
};

// The values a run left in the case, page by page, as plain rows, by the value rules of the
// report pages: in the configured units, "Error" for a value of −1 (a quantity that could
// not be computed, stream values included), "-" for 0 (not computed), otherwise the general
// 7-digit form with `separador` as the decimal separator. Any other page is empty.
std::vector<FilaResultado> FilasResultados(int pagina, const ModeloCaso& caso,
                                           const TablasUnidades& unidades, char separador);

}  // namespace velumbra
