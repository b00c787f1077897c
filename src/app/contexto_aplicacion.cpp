#include "app/contexto_aplicacion.h"

namespace velumbra {

void InicializarContexto(ContextoAplicacion& contexto, const AlmacenConfiguracion& almacen,
                         void (*inicializarCorrelaciones)(Catalogo&)) {
  InicializarUnidades(contexto.unidades);
  InicializarFactores(contexto.unidades);
  inicializarCorrelaciones(contexto.catalogo);
  // Last: it copies the default entries into the case's choices.
  LeerConfiguracion(almacen, contexto);
}

EntornoCorrelacion EntornoDe(ContextoAplicacion& contexto) {
  return {contexto.configuracion, contexto.CarpetaRedes, contexto.mensajes, contexto.notificador};
}

}  // namespace velumbra
