#pragma once

#include <string>

#include "simulation/contexto_corrida.h"

namespace velumbra {

// The checks on the results of a run that completed, each a line where the results, as the
// correlations gave them, say something the user must know: they change no result.
// fraccionInundacion: the fraction of the flooding velocity a design by flooding sought (0:
// none).
void RevisarResultados(const ContextoCorrida& corrida, double fraccionInundacion);

// A column that floods, said once under the flooding's name: a rated column whose gas velocity
// lies above its flooding velocity, a designed one whose gas velocity reaches it (or sized at
// flooding, fraccionInundacion 1 or more, whatever the last digits of the iteration), and one
// whose liquid load alone lies past its flooding chart's line, where no flooding velocity exists.
void RevisarInundacion(const ContextoCorrida& corrida, double fraccionInundacion);
// Results that contradict the flooding velocity of the same run. A maximum operating capacity
// or a loading velocity above it is two chosen correlations contradicting each other; both
// stay as computed: a capped value would be a number no correlation gave, and would size a
// design by it without a word. A designed column whose gas velocity reaches it floods: the
// design stands with its results, and the notice says it floods.
void RevisarContradicciones(const ContextoCorrida& corrida);
// A designed column, or a maximum operating capacity, whose gas load lies outside those the
// correlations were fitted to: the value stands as the correlation gave it, with the range
// notice.
void RevisarCargaDiseno(const ContextoCorrida& corrida);

// The checks' texts.
inline constexpr const char* kTextoDisenoFueraDeIntervalo =
    "El diámetro calculado queda fuera del intervalo de aplicación de la correlación de diseño: "
    "la carga de gas resulta menor que la de cualquier columna empacada medida";
inline constexpr const char* kTextoDisenoSobreIntervalo =
    "El diámetro calculado queda fuera del intervalo de aplicación de la correlación de diseño: "
    "la carga de gas resulta mayor que la de inundación de cualquier columna empacada medida";
inline constexpr const char* kTextoCapacidadFueraDeIntervalo =
    "La capacidad máxima de operación queda fuera del intervalo de aplicación de su "
    "correlación: la carga de gas resulta mayor que la de inundación de cualquier columna "
    "empacada medida";

// The maximum operating capacity came out above the flooding velocity of the same run: two
// chosen correlations that contradict each other. Both velocities as the results page shows
// them (number in the chosen unit, then the unit's name).
inline std::string TextoCapacidadSobreInundacion(const std::string& capacidad,
                                                 const std::string& inundacion) {
  return "La capacidad máxima de operación (" + capacidad +
         ") es mayor que la velocidad de inundación (" + inundacion +
         "): las correlaciones elegidas para la capacidad máxima y para la inundación no "
         "concuerdan";
}

// The loading velocity came out above the flooding velocity of the same run: the loading point
// lies below flooding by definition, so the two chosen correlations contradict each other.
inline std::string TextoCargaSobreInundacion(const std::string& carga,
                                             const std::string& inundacion) {
  return "La velocidad de carga (" + carga + ") es mayor que la velocidad de inundación (" +
         inundacion +
         "): las correlaciones elegidas para la carga y para la inundación no concuerdan";
}

// A sized column whose gas velocity reaches its own flooding velocity: a design that floods.
inline std::string TextoDisenoInundado(const std::string& gas, const std::string& inundacion) {
  return "La columna diseñada se inunda: la velocidad del gas (" + gas +
         ") alcanza o supera la velocidad de inundación (" + inundacion + ")";
}

// A column whose gas velocity (gas) lies above its flooding velocity (inundacion), the gas
// velocity being porcentaje of it: it floods. Velocities as the results page shows them.
inline std::string TextoColumnaInundada(const std::string& gas, const std::string& inundacion,
                                        const std::string& porcentaje) {
  return "La columna se inunda: la velocidad del gas (" + gas + ") es el " + porcentaje +
         " % de la velocidad de inundación (" + inundacion +
         "). Aumente el diámetro de la columna o elija otro empaque";
}

// A column whose liquid load (liquido, the liquid velocity as the results page shows it) lies
// past the flooding line of its flooding correlation's chart: it floods with any gas flow.
inline std::string TextoColumnaInundadaPorLiquido(const std::string& liquido) {
  return "La columna se inunda con cualquier flujo de gas: la carga de líquido (" + liquido +
         ") queda más allá de la línea de inundación del gráfico. Aumente el diámetro de la "
         "columna o elija otro empaque";
}

}  // namespace velumbra
