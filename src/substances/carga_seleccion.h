#pragma once

#include <string>
#include <vector>

#include "database/base_datos.h"
#include "model/componentes.h"
#include "substances/seleccion_sustancias.h"

namespace velumbra {

// The components of a selection, loaded from the database but not (yet) the case's: the
// phase dialog works on them, the parameter window shows them. Row i is the selection's
// item i; Registros[i] the recordset it was read from.
struct ComponentesPendientes {
  PropComponentes Componentes;
  std::vector<Recordset> Registros;

  int Cantidad() const { return static_cast<int>(Componentes.size()); }
};

struct CargaSeleccion {
  bool correcta = false;
  ComponentesPendientes componentes;  // when correcta
  std::string mensaje;                // otherwise: what failed, naming the substance
};

// Loads every substance of the list, each from the table it was listed from, in list order
// (columns and units of CargarComponentes). A substance without its row, or any engine
// error, loads nothing and says which substance failed.
CargaSeleccion CargarSeleccion(const ListaSustancias& lista, BaseDatos& base);

}  // namespace velumbra
