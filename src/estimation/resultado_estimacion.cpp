#include "estimation/resultado_estimacion.h"

#include <cmath>

#include "model/formato_general.h"

namespace velumbra {

ValorEstimado ValorDeModelo(double resultado) {
  if (std::isfinite(resultado) && resultado > 0) return ValorEstimado::Valor(resultado);
  return ValorEstimado::Error();
}

std::string TextoEstimado(const ValorEstimado& v, double factor, char separadorDecimal) {
  switch (v.estado) {
    case EstadoValor::kNoCalculado:
      return "-";
    case EstadoValor::kError:
      return "Error";
    case EstadoValor::kValor:
      break;
  }
  const double mostrado = v.valor / factor;
  if (v.precisionDoble) {
    if (!std::isfinite(mostrado)) return "Error";
    return FormatoGeneralDoble(mostrado, separadorDecimal);
  }
  if (!std::isfinite(static_cast<float>(mostrado))) return "Error";
  return FormatoGeneralSimple(mostrado, separadorDecimal);
}

}  // namespace velumbra
