#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/modelo_caso.h"
#include "model/unidades.h"
#include "project/registro_proyecto.h"

namespace velumbra {

struct ContextoAplicacion;

// What the reader's caller shows when a file was read but is not a project file (OK button,
// application title).
inline constexpr const char* kMensajeArchivoNoReconocido =
    "Formato de Archivo no reconocido.\rPuede que el archivo este dañado";
// The first line when the file could not be read at all; the path and the system's reason
// follow on the second.
inline constexpr const char* kMensajeArchivoIlegible = "No se puede leer el archivo.";

using UnidadesCaso = std::array<int16_t, kNumCategorias>;

// The record of a case: the model, the chosen units, and the case window's per-stream flow
// basis, composition basis and estimate switch, which the window copies into
// caso.BaseFlujo, caso.BaseComposicion and caso.EstimarCorriente before a save.
RegistroProyecto ConstruirRegistro(const ModeloCaso& caso, const UnidadesCaso& unidades);

// Puts a read record into the case: project type, descriptions (as stored, blank-padded),
// geometry and design inputs, streams, composition and component table resized to the
// stored count, the per-stream switches, units, packing record, ComponentesDeBase and
// CorrelacionCaso. ModoCalculo, the run's geometry and results keep their values.
void AplicarRegistro(const RegistroProyecto& registro, ModeloCaso& caso, UnidadesCaso& unidades);

enum class EstadoGuardado {
  kCorrecto,
  kDemasiadosComponentes,
  kSinComponentes,
  kRegistroExcedido,
  kCampoInvalido,   // a field the reader would refuse: an index off its list, a float not finite
  kErrorEscritura,  // the folder or the file cannot be written; the target is untouched
};

struct ResultadoGuardado {
  EstadoGuardado estado = EstadoGuardado::kCorrecto;
  std::string campo;   // the field that kCampoInvalido names, e.g. "BaseFlujo(2)"
  std::string motivo;  // why kErrorEscritura: "permiso denegado", "el archivo es de solo lectura"
  // The text fields whose characters outside the code page were written as "?" (kCorrecto).
  std::vector<CaracteresSustituidos> sustituidos;
};

// Writes the case to the path. The record is built and checked first, so a case the format
// cannot hold, or one its reader would refuse, writes nothing; the file is then written as
// EscribirArchivoSeguro does, so the target holds either its old content or the whole new
// one, keeps its permissions and links, and a read-only file is not replaced. Text the code
// page cannot hold is written as "?" and listed in the result: callers ask first
// (TextosSustituidos).
ResultadoGuardado GuardarProyecto(const std::filesystem::path& ruta, const ModeloCaso& caso,
                                  const UnidadesCaso& unidades);

// What GuardarProyecto would write as "?": the text fields holding characters the file's code
// page lacks, with how many. Empty when every text fits, or when the case cannot be saved at
// all (the save then says why).
std::vector<CaracteresSustituidos> TextosSustituidos(const ModeloCaso& caso,
                                                     const UnidadesCaso& unidades);

// A short description of a failed save, naming the field where there is one, for the box
// the save commands show.
std::string DescripcionEstado(const ResultadoGuardado& resultado);

enum class EstadoLectura {
  kCorrecto,
  kNoSeAbre,       // the path cannot be opened or read (see motivo)
  kArchivoDanado,  // the bytes are not a valid record (see detalle)
};

struct LecturaProyecto {
  EstadoLectura estado = EstadoLectura::kCorrecto;
  EstadoDecodificacion detalle = EstadoDecodificacion::kCorrecto;
  RegistroProyecto registro;  // complete only when correct
  std::string motivo;         // why kNoSeAbre: "permiso denegado", "la ruta es una carpeta", …
};

// Reads record 1 of a project file. Changes nothing outside what it returns. Only a regular
// file is read: a folder, a named pipe or a device gives kNoSeAbre at once.
LecturaProyecto LeerProyecto(const std::filesystem::path& ruta);

// Opens a project file into the application's case: reads it whole, and only when it is a
// valid record replaces the case and the chosen units with it, records the path in
// RutaProyecto and ends any new-case sequence. Otherwise the case, the units and the project
// state stay as they were, the notifier shows kMensajeArchivoIlegible with the path and the
// reason when the file could not be read, kMensajeArchivoNoReconocido when it was read but
// holds no project, and the result is false, so the caller opens no case window.
bool AbrirProyecto(ContextoAplicacion& contexto, const std::filesystem::path& ruta);

}  // namespace velumbra
