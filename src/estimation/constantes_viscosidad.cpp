#include "estimation/constantes_viscosidad.h"

#include "estimation/textos_estimacion.h"

namespace velumbra {

namespace {

constexpr const char* kPropiedad = "su viscosidad como líquido";

}  // namespace

void RevisarConstantesViscosidad(const DatosEstimacion& d, int i,
                                 std::vector<std::string>& avisos) {
  if (!(d.p.LVB[i] > 0)) avisos.push_back(TextoFaltaDato(d.NombreAviso(i), "LVB", kPropiedad));
  if (!(d.p.LVC[i] > 0)) avisos.push_back(TextoFaltaDato(d.NombreAviso(i), "LVC", kPropiedad));
}

void RevisarLiquidoBajoCritico(const DatosEstimacion& d, int i, double T,
                               std::vector<std::string>& avisos) {
  if (d.p.Tc[i] > 0 && T >= d.p.Tc[i])
    avisos.push_back(TextoSobreTemperaturaCritica(d.NombreAviso(i), kPropiedad));
}

}  // namespace velumbra
