#pragma once

#include <string>
#include <vector>

namespace velumbra::barrido {

// What a sweep runs: empty lists take the mode's whole set.
struct Opciones {
  std::string base;  // the shipped database
  int hilos = 6;
  int ejemplos = 5;                    // printed per kind of fault
  std::vector<int> empaques;           // packing codes
  std::vector<int> sistemas;           // indices into kSistemas
  std::vector<std::string> criterios;  // "inundacion", "caida"
  std::vector<std::string> caidas;     // pressure-drop entry names
  std::vector<int> rejillas;           // the approach sweep's grids, 1 and 2
};

}  // namespace velumbra::barrido
