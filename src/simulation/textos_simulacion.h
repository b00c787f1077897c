#pragma once

#include <string>

namespace velumbra {

// The stream names every file of a run quotes, and the texts of the run's own stages (the
// design end, the finish). Each other text of a run sits beside the code that words it: the
// reading's in lectura_caso.h, the estimation's in propiedades_componentes.h, the reference
// properties' in referencias.h, the designs' in disenos_corrida.h, the maximum operating
// capacity's in capacidad_corrida.h, the checks' in revisiones_corrida.h, and the search
// limit's box in diseno.h.

// Stream names as the case window labels them ("Fondo 1" gas at the bottom …).
inline constexpr const char* kNombreCorriente[] = {"Fondo 1", "Fondo 2", "Cima 1", "Cima 2"};

// "Falta <dato> de la corriente <nombre>" for a value the design end needs and lacks.
inline std::string TextoFaltaDato(const std::string& dato, int corriente) {
  return "Falta " + dato + " de la corriente " + kNombreCorriente[corriente];
}

inline constexpr const char* kTextoPresionInconsistente =
    "Datos inconsistentes, verifique la presión de las corrientes";
inline constexpr const char* kTextoSinDiametro =
    "No se ha determinado el diámetro de la columna: elija un criterio y un método de diseño";
inline constexpr const char* kTextoLiquidoExtremo =
    "El flujo de líquido en el extremo de diseño es menor que en el otro extremo de la columna";

}  // namespace velumbra
