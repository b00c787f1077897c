#include "model/formato_general.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace velumbra {

namespace {

std::string FormatoGeneral(double valor, int digitos, char separador) {
  if (valor == 0) return "0";  // also −0
  if (std::isnan(valor)) return "NaN";
  if (std::isinf(valor)) return valor > 0 ? "Inf" : "-Inf";
  char texto[64];
  std::snprintf(texto, sizeof texto, "%.*g", digitos, valor);
  std::string s(texto);
  // C writes "1.5e-05"; the general format writes "1.5E-05".
  if (auto e = s.find('e'); e != std::string::npos) s[e] = 'E';
  if (auto p = s.find('.'); p != std::string::npos) s[p] = separador;
  return s;
}

}  // namespace

std::string FormatoGeneralSimple(double valor, char separadorDecimal) {
  // The float's nearest decimal of 7 digits: 0.01f is 0.0099999998, written "0.01".
  return FormatoGeneral(static_cast<float>(valor), 7, separadorDecimal);
}

std::string FormatoGeneralDoble(double valor, char separadorDecimal) {
  return FormatoGeneral(valor, 15, separadorDecimal);
}

}  // namespace velumbra
