#pragma once

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "model/componentes.h"
#include "properties/antoine.h"

namespace velumbra::prueba {

// A component row whose cells are Null except the name and the columns given.
inline FilaComponente Fila(const std::string& nombre,
                           std::initializer_list<std::pair<int, double>> valores) {
  FilaComponente f;
  for (auto& v : f) v = Variante::Null();
  f[kCompNombre] = nombre;
  for (auto [columna, valor] : valores) f[columna] = valor;
  return f;
}

// Antoine constants with C = 0 and A = 20 whose boiling temperature at P is Tsat:
// B = Tsat·(A − ln(P/kBarPorMmHg)).
inline void AntoineConEbullicion(FilaComponente& f, double Tsat, double P, double TMN, double TMX) {
  constexpr double A = 20;
  f[kCompAntoineA] = A;
  f[kCompAntoineB] = Tsat * (A - std::log(P / kBarPorMmHg));
  f[kCompAntoineC] = 0.0;
  f[kCompTMN] = TMN;
  f[kCompTMX] = TMX;
}

}  // namespace velumbra::prueba
