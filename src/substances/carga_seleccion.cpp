#include "substances/carga_seleccion.h"

#include "substances/textos_sustancias.h"

namespace velumbra {

CargaSeleccion CargarSeleccion(const ListaSustancias& lista, BaseDatos& base) {
  CargaSeleccion carga;
  std::size_t fallida = 0;
  const EstadoBaseDatos error =
      CargarComponentes(lista.Referencias(), carga.componentes.Componentes,
                        carga.componentes.Registros, base, &fallida);
  if (!error) {
    carga.correcta = true;
    return carga;
  }
  carga.componentes = {};
  const ItemSustancia& item = lista.Items().at(fallida);
  const std::string nombre = "\"" + item.Nombre + "\"";
  if (error->numero == kErrSinRegistroActual) {
    carga.mensaje = "No se encontró la sustancia " + nombre + " (CompID " +
                    std::to_string(item.CompID) + ") en la tabla " + NombreTabla(item.tabla) + ".";
  } else {
    carga.mensaje =
        TextoErrorSustancias(*error) + "\nNo se pudo cargar la sustancia " + nombre + ".";
  }
  return carga;
}

}  // namespace velumbra
