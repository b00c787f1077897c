#pragma once

#include <functional>
#include <string>

namespace velumbra {

// What opening the database file reported.
struct ResultadoAbrirBase {
  enum class Estado {
    Abierta,       // open, exclusively, for the whole run
    NoEncontrada,  // the file is not there
    EnUso,         // another instance or program holds it
    Error,         // any other failure
  };
  Estado estado = Estado::Error;
  int numero = 0;       // the engine's error number (3024 for a missing file), 0 when open
  std::string detalle;  // the engine's own words, when it gives any
  bool soloLectura = false;  // open, but the file can only be read
};

// Opens the database file at `ruta` exclusively. Start-up takes it as an argument, so the
// engine stays outside the window layer and a test can stand in for it.
using FuncionAbrirBase = std::function<ResultadoAbrirBase(const std::string& ruta)>;

// A missing file is tried this many times in all, at once, before start-up gives up: a
// removable drive or a network share may answer late.
inline constexpr int kIntentosApertura = 5;

struct ConexionInicio {
  ResultadoAbrirBase::Estado estado = ResultadoAbrirBase::Estado::Error;
  int intentos = 0;
  // When the database could not be opened: the error's number and its description, the
  // text for the user.
  int numero = 0;
  std::string mensaje;
  // When open: the file's path, and whether it can only be read.
  std::string ruta;
  bool soloLectura = false;
};

// What start-up says when the database can only be read, before the program goes on.
std::string MensajeBaseSoloLectura(const std::string& ruta);

// Opens the database as start-up does: a missing file is retried, with no pause, up to
// kIntentosApertura attempts, the file looked for afresh each time (RutaBaseDatos); a file
// held by another instance, or any other failure, ends at once. On failure `numero` and
// `mensaje` say why.
ConexionInicio ConectarBaseDatos(const FuncionAbrirBase& abrir, const std::string& rutaAplicacion);

}  // namespace velumbra
