#include "estimation/constantes_viscosidad.h"

#include "estimation/textos_estimacion.h"

namespace velumbra {

void RevisarConstantesViscosidad(const DatosEstimacion& d, int i,
                                 std::vector<std::string>& avisos) {
  constexpr const char* kPropiedad = "su viscosidad como líquido";
  if (!(d.p.LVB[i] > 0)) avisos.push_back(TextoFaltaDato(d.NombreAviso(i), "LVB", kPropiedad));
  if (!(d.p.LVC[i] > 0)) avisos.push_back(TextoFaltaDato(d.NombreAviso(i), "LVC", kPropiedad));
}

}  // namespace velumbra
