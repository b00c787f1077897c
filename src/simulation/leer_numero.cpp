#include "simulation/leer_numero.h"

#include <cmath>

#include "model/texto_numero.h"

namespace velumbra {

std::string FormatoNumeroMensaje(double valor) {
  if (!std::isfinite(valor)) return " 0";
  std::string signo = valor < 0 ? "-" : " ";
  std::string cuerpo = FormatoGeneral(std::fabs(valor), Precision::Doble, '.');
  if (cuerpo.size() > 1 && cuerpo[0] == '0' && cuerpo[1] == '.') cuerpo.erase(0, 1);
  return signo + cuerpo;
}

}  // namespace velumbra
