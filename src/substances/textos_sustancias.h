#pragma once

#include <string>

#include "database/error_base_datos.h"

namespace velumbra {

// The help page of the substance windows.
inline constexpr const char* kPaginaAyudaSustancias = "sustancias";

// Texts of the substance windows' message boxes. Lines are joined by "\n".

// An engine failure in a substance window: "Error: ", the number, a blank and the engine's
// description.
inline std::string TextoErrorSustancias(const ErrorBaseDatos& error) {
  return "Error: " + std::to_string(error.numero) + " " + error.descripcion;
}

// Substance selection window: OK with no substance, with one, and the parameter link with
// an empty selection.
inline constexpr const char* kTextoSinComponentes =
    "No se han seleccionado componentes de la base de datos,\n"
    "Para incluir nuevos compuestos haga click en Incluir nueva Sustancia.\n"
    "Si desea Realizar la simulación sin seleccionar ningún\n"
    "componente presione aceptar.\n";
inline constexpr const char* kTextoUnComponente =
    "Sólo se ha seleccionado un componente de la base de datos.\n"
    "Si desea realizar el cálculo con sustancias hipotéticas presione Si.\n"
    "Si prefiere seleccionar las sustancias presione No.\n"
    "  Recuerde que se requiere escoger al menos dos sustancias.\n";
inline constexpr const char* kTextoSeleccionVacia =
    "No se ha seleccionado ningún componente de la base de datos";
// F5 while swapping tables is not allowed.
inline constexpr const char* kTextoIntercambioDesactivado =
    "La opción Intercambiar entre base de datos se encuentra desactivada\n"
    "Activela desde el Administrador de Bases de Datos";
// The substances go into the case, which needs its window.
inline constexpr const char* kTextoSinCasoAbierto =
    "No hay un caso abierto. Cree o abra un caso antes de asignar sus sustancias.";

// Phase assignment dialog.
inline constexpr const char* kTextoSinFaseInicio =
    "Para las siguientes sustancias no se ha indicado fase:";
inline constexpr const char* kTextoSinFaseFin = "¿Desea eliminar las sustancias de la selección?";
inline constexpr const char* kTituloSinFase = "Sustancias no seleccionadas";
inline constexpr const char* kTextoNingunaFase =
    "Debe quedar al menos un componente con fase asignada.";

}  // namespace velumbra
