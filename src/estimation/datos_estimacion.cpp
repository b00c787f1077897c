#include "estimation/datos_estimacion.h"

#include <cmath>

#include "estimation/textos_estimacion.h"
#include "properties/volumen_ebullicion.h"

namespace velumbra {

namespace {

std::vector<double> Columna(const PropComponentes& tabla, int columna) {
  std::vector<double> v(tabla.size(), 0.0);
  for (std::size_t i = 0; i < tabla.size(); ++i) {
    const auto n = tabla[i][columna].Numero();
    if (n && std::isfinite(*n)) v[i] = *n;
  }
  return v;
}

}  // namespace

std::string DatosEstimacion::NombreAviso(int i) const {
  if (i < static_cast<int>(nombres.size()) && !nombres[i].empty()) return nombres[i];
  return "componente " + std::to_string(i + 1);
}

DatosEstimacion ExtraerDatosEstimacion(const EntradaEstimacion& entrada) {
  const auto& tabla = entrada.componentes;
  const int n = static_cast<int>(tabla.size());
  DatosEstimacion d;
  d.p = ExtraerPropiedadesComponentes(tabla, n);
  d.x.assign(n, 0.0);
  for (int i = 0; i < n && i < static_cast<int>(entrada.x.size()); ++i)
    if (std::isfinite(entrada.x[i])) d.x[i] = entrada.x[i];
  d.HVBPN = Columna(tabla, kCompHVBPN);
  d.Sv = Columna(tabla, kCompVFuller);
  d.phi = Columna(tabla, kCompWilkePhi);
  d.Vb.resize(n);
  for (int i = 0; i < n; ++i) d.Vb[i] = VolumenEbullicionTynCalus(d.p.Vc[i]);
  for (const FilaComponente& fila : tabla) d.nombres.push_back(fila[kCompNombre].Texto());
  return d;
}

std::optional<FalloCondiciones> RevisarCondiciones(const EntradaEstimacion& entrada,
                                                   bool conPresion) {
  const auto& T = entrada.T;
  const auto& P = entrada.P;
  if (!T || !P || !std::isfinite(*T) || !std::isfinite(*P))
    return FalloCondiciones{EstadoEstimacion::kSinCondiciones, {}};
  FalloCondiciones fallo{EstadoEstimacion::kDetenida, {}};
  if (!(*T > 0)) fallo.avisos.push_back(kTextoTemperaturaNoPositiva);
  if (conPresion && !(*P > 0)) fallo.avisos.push_back(kTextoPresionNoPositiva);
  if (!fallo.avisos.empty()) return fallo;
  return std::nullopt;
}

}  // namespace velumbra
