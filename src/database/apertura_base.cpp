#include "database/apertura_base.h"

#include "database/base_datos.h"

namespace velumbra {

std::string MensajeBaseSoloLectura(const std::string& ruta) {
  return "La base de datos es de solo lectura:\n" + ruta +
         "\nVelumbra funcionará sin poder guardar empaques ni sustancias en ella.";
}

ConexionInicio ConectarBaseDatos(const FuncionAbrirBase& abrir, const std::string& rutaAplicacion) {
  using Estado = ResultadoAbrirBase::Estado;
  std::string ruta;
  ConexionInicio conexion;
  ResultadoAbrirBase resultado;
  do {
    ++conexion.intentos;
    ruta = RutaBaseDatos(rutaAplicacion).string();
    resultado = abrir ? abrir(ruta)
                      : ResultadoAbrirBase{Estado::Error, kErrMotor, "sin motor de base de datos"};
  } while (resultado.estado == Estado::NoEncontrada && conexion.intentos < kIntentosApertura);
  conexion.estado = resultado.estado;
  conexion.ruta = ruta;
  conexion.soloLectura = resultado.estado == Estado::Abierta && resultado.soloLectura;

  switch (resultado.estado) {
    case Estado::Abierta:
      break;
    case Estado::NoEncontrada:
      conexion.numero = kErrArchivoNoEncontrado;
      conexion.mensaje = std::string(
                             "Imposible conectarse a base de datos\n"
                             "Verifique que el archivo ") +
                         kArchivoBaseDatos +
                         " se encuentra en\n"
                         "la ubicación: " +
                         rutaAplicacion + "/" + kCarpetaSoporte;
      break;
    case Estado::EnUso:
      conexion.numero = kErrArchivoEnUso;
      conexion.mensaje =
          "La base de datos está abierta en otra instancia de Velumbra o en otro programa.\n"
          "Cierre la otra instancia y vuelva a iniciar Velumbra.\n" +
          ruta;
      break;
    case Estado::Error:
      conexion.numero = resultado.numero != 0 ? resultado.numero : kErrMotor;
      conexion.mensaje = "No se puede abrir la base de datos\n" + ruta;
      if (!resultado.detalle.empty()) conexion.mensaje += "\n" + resultado.detalle;
      break;
  }
  return conexion;
}

}  // namespace velumbra
