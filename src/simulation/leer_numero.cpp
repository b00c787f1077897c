#include "simulation/leer_numero.h"

#include <cmath>
#include <cstdio>

namespace velumbra {

std::string FormatoNumeroMensaje(double valor) {
  if (!std::isfinite(valor)) return " 0";
  std::string signo = valor < 0 ? "-" : " ";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15G", std::fabs(valor));
  std::string cuerpo = buf;
  if (cuerpo.size() > 1 && cuerpo[0] == '0' && cuerpo[1] == '.') cuerpo.erase(0, 1);
  return signo + cuerpo;
}

}  // namespace velumbra
