#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/lista_mensajes.h"
#include "model/modelo_caso.h"
#include "model/unidades.h"

namespace velumbra {

// What a completed run says of the results page it leaves: every cell that reads "Error" has a
// line naming it and why. A failed result (−1) has its correlation's line already; these are the
// others, decided by the page's own rules (CeldasSinNumero, ClasificarRegimen), so that a status
// of "Resultados disponibles" never stands beside a page that cannot show a value.

// The results the flow regime compares with, as the run's lines name them ("Velocidad de carga
// (Billet-Schultes)"), and a velocity as the page shows it, with its unit.
struct RotulosRegimen {
  std::string inundacion, carga, mojado;
  std::function<std::string(double)> velocidad;
};

// One line for each cell of the pages whose value is too large or too small for it, or in a
// unit that cannot convert, with the value (separador: the decimal separator of the notices);
// then, where the flow regime reads "Error", one line saying which value it lacked to tell the
// regime, with that value's reason as the last line under its label in mensajes gives it.
std::vector<std::string> LineasPaginaResultados(const ModeloCaso& caso,
                                                const TablasUnidades& unidades, char separador,
                                                const ListaMensajes& mensajes,
                                                const RotulosRegimen& rotulos);

}  // namespace velumbra
