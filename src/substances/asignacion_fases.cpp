#include "substances/asignacion_fases.h"

#include <algorithm>
#include <cstdint>

#include "substances/textos_sustancias.h"

namespace velumbra {

namespace {

Variante Marca(bool marcada) { return Variante(static_cast<int16_t>(marcada ? 1 : 0)); }

bool MismosComponentes(const PropComponentes& a, const PropComponentes& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (int columna : {kCompId, kCompNombre, kCompFormula})
      if (!(a[i][columna] == b[i][columna])) return false;
  }
  return true;
}

}  // namespace

std::vector<int> MarcarFases(ComponentesPendientes& pendientes,
                             const std::vector<MarcaFases>& marcas) {
  std::vector<int> sinFase;
  const std::size_t n = std::min(marcas.size(), pendientes.Componentes.size());
  for (std::size_t i = 0; i < n; ++i) {
    FilaComponente& fila = pendientes.Componentes[i];
    if (!marcas[i].liviana && !marcas[i].pesada) {
      fila[kCompSinFase] = Marca(false);
      sinFase.push_back(static_cast<int>(i));
    }
    fila[kCompFaseLiviana] = Marca(marcas[i].liviana);
    fila[kCompFasePesada] = Marca(marcas[i].pesada);
  }
  return sinFase;
}

std::string PreguntaSinFase(const ComponentesPendientes& pendientes,
                            const std::vector<int>& filas) {
  std::string texto = kTextoSinFaseInicio;
  for (int fila : filas)
    texto += "\n" + pendientes.Componentes.at(static_cast<std::size_t>(fila))[kCompNombre].Texto();
  texto += "\n";
  texto += kTextoSinFaseFin;
  return texto;
}

void QuitarFilas(ComponentesPendientes& pendientes, const std::vector<int>& filas) {
  ComponentesPendientes quedan;
  for (std::size_t i = 0; i < pendientes.Componentes.size(); ++i) {
    if (std::find(filas.begin(), filas.end(), static_cast<int>(i)) != filas.end()) continue;
    quedan.Componentes.push_back(std::move(pendientes.Componentes[i]));
    if (i < pendientes.Registros.size())
      quedan.Registros.push_back(std::move(pendientes.Registros[i]));
  }
  pendientes = std::move(quedan);
}

void AdoptarComponentes(ModeloCaso& caso, std::vector<Recordset>& registrosCaso,
                        ComponentesPendientes pendientes) {
  const bool cambiaron = !MismosComponentes(caso.Componentes, pendientes.Componentes);
  const std::size_t n = pendientes.Componentes.size();
  caso.Componentes = std::move(pendientes.Componentes);
  caso.NumComponentes = static_cast<int16_t>(n);
  caso.ComponentesDeBase = true;
  registrosCaso = std::move(pendientes.Registros);
  for (auto& fracciones : caso.Composicion) {
    if (cambiaron)
      fracciones.assign(n, 0.0);
    else
      fracciones.resize(n, 0.0);
  }
}

}  // namespace velumbra
