#pragma once

#include <cstdint>
#include <string>

#include "app/ventanas_caso.h"

namespace velumbra {

struct ContextoAplicacion;

// Steps of the new-case sequence (`PasoCasoNuevo`): which window the closing dialog hands
// the focus to.
enum PasoCasoNuevo : int16_t {
  kPasoNinguno = 0,
  kPasoUnidades = 3,    // the description dialog's OK opened the units dialog
  kPasoExplorador = 4,  // the units dialog's OK opened the packing explorer
};

// The project as the frame's windows share it: whether a case is read from a file, under which
// name it is saved, and where the new-case sequence stands.
struct EstadoProyecto {
  // The case window about to open shows a case read from a project file.
  bool CasoCargado = false;
  // The project file last read; the caption of a case window opened from it.
  std::string RutaProyecto;
  // The case has a file name: Save writes to RutaGuardada without asking.
  bool ProyectoConNombre = false;
  // The path last written under a name chosen in a save dialog (the main window's tag).
  std::string RutaGuardada;
  // The new-case sequence (description, units, packing, substances, phases) is running: its
  // Cancel buttons ask whether to quit.
  bool CasoNuevo = false;
  int16_t PasoCasoNuevo = kPasoNinguno;
  // The slots of the case windows.
  VentanasCaso ventanas;
};

// What was chosen last in the start dialog (0 nothing, 1 a project type, 2 a project file)
// or in the packing and substance lists.
struct Seleccion {
  int16_t IdSeleccion = 0;
  std::string NombreSeleccion;
  std::string FormulaSeleccion;
  int16_t EstadoSeleccion = 0;
};

// The case a new case window starts from: an empty case of two components with the default
// correlation entries; the project type chosen in the start dialog stays.
void IniciarCasoNuevo(ContextoAplicacion& contexto);

}  // namespace velumbra
