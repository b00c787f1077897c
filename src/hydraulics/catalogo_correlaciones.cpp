#include "hydraulics/catalogo_correlaciones.h"

#include <cstddef>
#include <string>

#include "hydraulics/fila_caida_presion.h"
#include "hydraulics/fila_capacidad_maxima.h"
#include "hydraulics/fila_carga.h"
#include "hydraulics/fila_inundacion.h"
#include "hydraulics/fila_mojado_minimo.h"
#include "hydraulics/fila_retencion.h"

namespace velumbra {

std::span<const std::string_view> EntradasCatalogo(int fila) {
  switch (fila) {
    case kFilaCaidaPresion:
      return NombresCaidaPresion();
    case kFilaInundacion:
      return NombresInundacion();
    case kFilaRetencion:
      return NombresRetencion();
    case kFilaCarga:
      return NombresCarga();
    case kFilaMojadoMinimo:
      return NombresMojadoMinimo();
    case kFilaCapacidadMaxima:
      return NombresCapacidadMaxima();
    default:
      return EntradasPropiedades(fila);
  }
}

void InicializarCorrelaciones(Catalogo& catalogo) {
  for (int fila = 1; fila <= kNumFilasCatalogo; ++fila) {
    const auto entradas = EntradasCatalogo(fila);
    for (std::size_t i = 0; i < entradas.size(); ++i)
      catalogo.NombreCorrelacion[fila][i] = std::string(entradas[i]);
  }
}

}  // namespace velumbra
