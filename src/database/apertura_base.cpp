#include "database/apertura_base.h"

#include "database/base_datos.h"

namespace velumbra {

ConexionInicio ConectarBaseDatos(const FuncionAbrirBase& abrir, const std::string& rutaAplicacion) {
  using Estado = ResultadoAbrirBase::Estado;
  const std::string ruta = RutaBaseDatos(rutaAplicacion).string();
  ConexionInicio conexion;
  ResultadoAbrirBase resultado;
  do {
    ++conexion.intentos;
    resultado =
        abrir ? abrir(ruta) : ResultadoAbrirBase{Estado::Error, "sin motor de base de datos"};
  } while (resultado.estado == Estado::NoEncontrada && conexion.intentos < kIntentosApertura);
  conexion.estado = resultado.estado;

  switch (resultado.estado) {
    case Estado::Abierta:
      break;
    case Estado::NoEncontrada:
      conexion.mensaje =
          "Imposible conectarse a base de datos\n"
          "Verifique que el archivo Deziz97.mdb se encuentra en\n"
          "la ubicación: " +
          rutaAplicacion + "/Support";
      break;
    case Estado::EnUso:
      conexion.mensaje =
          "La base de datos está abierta en otra instancia de Velumbra o en otro programa.\n"
          "Cierre la otra instancia y vuelva a iniciar Velumbra.\n" +
          ruta;
      break;
    case Estado::Error:
      conexion.mensaje = "No se puede abrir la base de datos\n" + ruta;
      if (!resultado.detalle.empty()) conexion.mensaje += "\n" + resultado.detalle;
      break;
  }
  return conexion;
}

}  // namespace velumbra
