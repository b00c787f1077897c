#include "app/estado_proyecto.h"

#include "app/contexto_aplicacion.h"

namespace velumbra {

namespace {

constexpr int kComponentesCasoNuevo = 2;

}  // namespace

void IniciarCasoNuevo(ContextoAplicacion& contexto) {
  ModeloCaso nuevo;
  nuevo.TipoProyecto = contexto.caso.TipoProyecto;
  nuevo.CorrelacionCaso = contexto.configuracion.CorrelacionDefecto;
  nuevo.NumComponentes = kComponentesCasoNuevo;
  nuevo.Componentes.resize(kComponentesCasoNuevo);
  for (auto& fracciones : nuevo.Composicion) fracciones.assign(kComponentesCasoNuevo, 0.0);
  contexto.caso = std::move(nuevo);
  contexto.RegistrosComponentes.clear();
}

}  // namespace velumbra
