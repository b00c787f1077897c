#include "estimation/resultado_estimacion.h"

#include <cmath>

#include "model/texto_numero.h"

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
  const std::string texto = FormatoGeneral(
      v.valor / factor, v.precisionDoble ? Precision::Doble : Precision::Simple, separadorDecimal);
  return texto.empty() ? "Error" : texto;  // beyond the precision's range
}

}  // namespace velumbra
