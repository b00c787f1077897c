#pragma once

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "model/ascii.h"
#include "model/texto_numero.h"

namespace velumbra {

// Texts the run shows in message boxes or appends to the message list.
inline constexpr const char* kTextoSinDatosDiseno =
    "No se han especificado los suficientes datos para iniciar la simulación.\r"
    "Es necesario indicar las dimensiones de la columna o especificar un criterio de diseño";
inline constexpr const char* kTextoCriterioInvalido =
    "El criterio de diseño especificado es invalido, verifique el valor entrado:";
inline constexpr const char* kTextoDiametroInvalido =
    "El diámetro indicado es invalido, verifique el valor entrado: ";
inline constexpr const char* kTextoPresionInconsistente =
    "Datos inconsistentes, verifique la presión de las corrientes";
inline constexpr const char* kTextoSinTemperaturaLiquido =
    "No se ha indicado la temperatura de la corriente líquida, este valor es necesario para "
    "determinar las propiedades del agua.";
inline constexpr const char* kTextoSinTemperaturaGas =
    "No se ha indicado la temperatura de la corriente de gas, valor necesario para estimar "
    "algunas propiedades.";
inline constexpr const char* kTextoSinInundacion =
    "No se puede determinar la velocidad de inundación";
inline constexpr const char* kTextoMaximoIteraciones =
    "Se ha completado el máximo número de iteraciones\rImposible lograr convergencia";
inline constexpr const char* kTextoDisenoSinConvergencia =
    "El diseño no converge: no hay resultados para el diámetro buscado";
inline constexpr const char* kTextoCapacidadSinConvergencia =
    "No se puede determinar la capacidad máxima de operación";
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
inline constexpr const char* kTextoSinDiametro =
    "No se ha determinado el diámetro de la columna: elija un criterio y un método de diseño";
inline constexpr const char* kTextoLiquidoExtremo =
    "El flujo de líquido en el extremo de diseño es menor que en el otro extremo de la columna";

// Why the capacity entry by a fraction of the flooding velocity gives no capacity either: no
// flooding velocity at the rated column or at any cross-section its design tried.
inline constexpr const char* kTextoSinInundacionDeLaQueTomarla =
    "no hay velocidad de inundación de la que tomarla";
// Or its own design, by the fraction fraccion of the flooding velocity, does not reach it at any
// cross-section: the nearest it comes is cerca (in percent).
inline std::string TextoOtraNoAlcanza(double fraccion, const std::string& cerca) {
  return "su propio diseño no llega al " + FormatoGeneral(100 * fraccion, Precision::Simple, '.') +
         " % de la velocidad de inundación en ninguna sección de columna (lo más cerca que llega "
         "es el " +
         cerca + " %)";
}

// A pressure-drop entry that gives the capacity by the flood pressure drop below the flooding
// velocity, and that capacity as the results page shows it.
struct CaidaQueAlcanza {
  std::string nombre, capacidad;
};

// What a user can choose where the capacity by the flood pressure drop has no value: the
// pressure-drop entries that give a capacity below the flooding velocity on this packing at
// these flows (inundacion, as the results page shows it, where there is one to name), and the
// capacity entry by a fraction of the flooding velocity (otra, fraccion; none when empty), which
// gives no capacity either where otraSinCapacidad says why (the advice says so instead of
// offering it): kTextoSinInundacionDeLaQueTomarla, or TextoOtraNoAlcanza.
inline std::string TextoCaidasQueAlcanzan(const std::vector<CaidaQueAlcanza>& alcanzan,
                                          const std::string& otra, double fraccion,
                                          const std::string& inundacion = {},
                                          const std::string& otraSinCapacidad = {}) {
  // Quoted as the list shows them: "Kister y Gill" is one name.
  std::string lista;
  for (std::size_t i = 0; i < alcanzan.size(); ++i)
    lista += (i == 0                     ? ""
              : i + 1 == alcanzan.size() ? " y "
                                         : ", ") +
             ("\"" + alcanzan[i].nombre + "\" (" + alcanzan[i].capacidad + ")");
  const std::string porInundacion =
      otra.empty() ? std::string()
                   : "la capacidad máxima de " + otra + " (" +
                         FormatoGeneral(100 * fraccion, Precision::Simple, '.') +
                         " % de la velocidad de inundación)";
  const std::string bajo = "una capacidad máxima por debajo de la velocidad de inundación" +
                           (inundacion.empty() ? std::string() : " (" + inundacion + ")");
  if (!porInundacion.empty() && !otraSinCapacidad.empty()) {
    // Nothing by a fraction of flooding to offer: its reason is listed under its own name.
    const std::string sin =
        "no se puede determinar " + porInundacion + ": " + otraSinCapacidad + ".";
    if (!alcanzan.empty()) return "Con este empaque dan " + bajo + ": " + lista + "; " + sin;
    return "Ninguna otra correlación de caída de presión da con este empaque " + bajo + ", y " +
           sin;
  }
  if (!alcanzan.empty())
    return "Con este empaque dan " + bajo + ": " + lista +
           (porInundacion.empty() ? "." : "; o elija " + porInundacion + ".");
  return "Ninguna otra correlación de caída de presión da con este empaque " + bajo +
         (porInundacion.empty() ? std::string(".") : ": elija " + porInundacion + ".");
}

// The capacity entry (capacidad) by the chosen pressure-drop correlation (caida) has no value
// because that correlation gives none at any gas load tried, or lacks a value it needs: the
// trial's own notices (motivos) say why.
inline std::string TextoCapacidadSinCaida(std::string_view capacidad, std::string_view caida,
                                          const std::vector<std::string>& motivos, bool sinDato) {
  std::string r = "No se puede determinar la capacidad máxima de operación (" +
                  std::string(capacidad) + " con " + std::string(caida) + "): ";
  if (!sinDato)
    r += std::string(caida) + " no da caída de presión a ninguna carga de gas probada: ";
  for (std::size_t i = 0; i < motivos.size(); ++i) r += (i ? " " : "") + motivos[i];
  return r;
}

// The capacity entry by a fraction of the flooding velocity (fraccion) where the run has no
// flooding velocity.
inline std::string TextoCapacidadSinInundacion(double fraccion) {
  return std::string(kTextoCapacidadSinConvergencia) + ": es el " +
         FormatoGeneral(100 * fraccion, Precision::Simple, '.') +
         " % de la velocidad de inundación, que no se pudo determinar";
}

// The chosen pressure-drop correlation (caida) does not reach the flood pressure drop of the
// packing (caidaInundacion, with its units) at any gas load a column carries, or only past
// flooding: the capacity entry (capacidad) gives no value.
inline std::string TextoCapacidadFueraDeAlcance(std::string_view capacidad, std::string_view caida,
                                                const std::string& caidaInundacion) {
  return "No se puede determinar la capacidad máxima de operación (" + std::string(capacidad) +
         " con " + std::string(caida) + "): " + std::string(caida) +
         " no alcanza la caída de presión de inundación de este empaque, " + caidaInundacion +
         ", a ninguna carga de gas que una columna empacada admita.";
}

// The chosen pressure-drop correlation (caida) would reach the flood pressure drop of the packing
// (caidaInundacion, with its units) inside a band of gas velocities (desde, hasta, as the results
// page shows them) where it gives no pressure drop: the capacity entry (capacidad) gives no value.
inline std::string TextoCapacidadEnBanda(std::string_view capacidad, std::string_view caida,
                                         const std::string& caidaInundacion,
                                         const std::string& desde, const std::string& hasta) {
  return "No se puede determinar la capacidad máxima de operación (" + std::string(capacidad) +
         " con " + std::string(caida) + "): " + std::string(caida) +
         " no da caída de presión entre una velocidad del gas de " + desde + " y una de " + hasta +
         ", donde alcanzaría la caída de presión de inundación de este empaque, " +
         caidaInundacion + ".";
}

// The chosen pressure-drop correlation (caida) reaches the flood pressure drop of the packing
// (caidaInundacion, with its units) only off its chart or range (its chart ends at tope, with
// its unit, where known): the capacity entry (capacidad) gives no value.
inline std::string TextoCapacidadFueraDelGrafico(std::string_view capacidad, std::string_view caida,
                                                 const std::string& caidaInundacion,
                                                 const std::string& tope) {
  return "No se puede determinar la capacidad máxima de operación (" + std::string(capacidad) +
         " con " + std::string(caida) + "): " + std::string(caida) +
         " alcanza la caída de presión de inundación de este empaque, " + caidaInundacion +
         ", sólo fuera de su gráfico o de su intervalo de aplicación" +
         (tope.empty() ? std::string() : " (su gráfico llega hasta " + tope + ")") + ".";
}

// The chosen pressure-drop correlation (caida) reaches the flood pressure drop of the packing
// only at the gas velocity gas, above 1.5 times the median flooding velocity of the flooding
// correlations (inundacion): the capacity entry gives no value. Velocities as the results page
// shows them.
inline std::string TextoCapacidadSobreInundacionDeLaFila(std::string_view capacidad,
                                                         std::string_view caida,
                                                         const std::string& caidaInundacion,
                                                         const std::string& gas,
                                                         const std::string& inundacion) {
  return "No se puede determinar la capacidad máxima de operación (" + std::string(capacidad) +
         " con " + std::string(caida) + "): " + std::string(caida) +
         " alcanza la caída de presión de inundación de este empaque, " + caidaInundacion +
         ", sólo a " + gas +
         ", más de una vez y media la mediana de las velocidades de inundación de las "
         "correlaciones de inundación (" +
         inundacion + "), donde no se midieron caídas de presión.";
}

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

// A design by a maximum pressure drop (caida, with its unit) above ten times the flood pressure
// drop of the packing (caidaInundacion, with its units): no bed carries it.
inline std::string TextoCaidaMaximaInundada(const std::string& caida,
                                            const std::string& caidaInundacion) {
  return "La caída máxima de presión indicada, " + caida +
         ", pasa de diez veces la caída de presión de inundación de este empaque, " +
         caidaInundacion +
         ": ningún lecho empacado da una caída de presión tan alta, y a ella la columna se "
         "inunda. Indique una caída de presión menor";
}

// Why a design search sized no column, each said under the design's name.
// The pressure drop sought (objetivo) lies beyond what the chosen correlation gives at any
// cross-section: the nearest it comes (cerca) at the gas velocity gas. Values as the results
// page shows them.
inline std::string TextoCaidaFueraDeAlcance(const std::string& objetivo, const std::string& cerca,
                                            const std::string& gas) {
  return "La correlación de caída de presión elegida no alcanza la caída máxima de presión "
         "indicada, " +
         objetivo + ", en ninguna sección de columna: lo más cerca que llega es " + cerca +
         ", a una velocidad del gas de " + gas;
}
// The pressure drop sought lies past flooding: the chosen correlation gives at most cerca, at
// the gas velocity gas, before the load at which the column floods.
inline std::string TextoCaidaMasAllaDeInundacion(const std::string& objetivo,
                                                 const std::string& cerca, const std::string& gas) {
  return "A la caída máxima de presión indicada, " + objetivo +
         ", la columna se inunda: la correlación de caída de presión elegida no la alcanza "
         "antes de la inundación; lo más cerca que llega es " +
         cerca + ", a una velocidad del gas de " + gas;
}
// The fraction of the flooding velocity sought (objetivo, in percent) lies beyond what the
// chosen flooding correlation gives at any cross-section: the nearest (cerca, in percent) at the
// gas velocity gas.
inline std::string TextoFraccionFueraDeAlcance(const std::string& objetivo,
                                               const std::string& cerca, const std::string& gas) {
  return "La correlación de inundación elegida no da el " + objetivo +
         " % de la velocidad de inundación en ninguna sección de columna: lo más cerca que "
         "llega es el " +
         cerca + " %, a una velocidad del gas de " + gas;
}
// Every cross-section tried floods, down to the slowest gas tried (gas), at the largest diameter
// tried (diametro); each with its unit, as the results page shows them.
inline std::string TextoDisenoInundadoEnTodas(const std::string& gas, const std::string& diametro) {
  return "La columna se inunda en todas las secciones probadas, hasta una velocidad del gas de " +
         gas + " (un diámetro de " + diametro + ")";
}
// The fraction of the flooding velocity sought (objetivo, in percent) is not reached: the column
// floods below the diameter diametroInundado, and above it the highest fraction the flooding
// correlation gives is cerca (in percent), at the diameter diametro and the gas velocity gas.
inline std::string TextoFraccionBajoInundacion(const std::string& objetivo,
                                               const std::string& diametroInundado,
                                               const std::string& cerca,
                                               const std::string& diametro,
                                               const std::string& gas) {
  return "La correlación de inundación elegida no da el " + objetivo +
         " % de la velocidad de inundación en ninguna sección de columna: con un diámetro de " +
         diametroInundado +
         " o menor la columna se inunda, y por encima lo más cerca que llega es el " + cerca +
         " %, con un diámetro de " + diametro + " (velocidad del gas " + gas + ")";
}
// The target (objetivo, the pressure drop or the percentage of flooding sought, with its unit)
// lies in a band of diameters (desde, hasta) where the design's correlation gives no value:
// below it, at the diameter diametroMenor, the correlation gives valorMenor, above the target
// (comoMenor: whether that column floods); above it, at diametroMayor, valorMayor, below the
// target (comoMayor). Values as the results page shows them.
inline std::string TextoDisenoEnBanda(const std::string& objetivo, const std::string& desde,
                                      const std::string& hasta, const std::string& diametroMenor,
                                      const std::string& valorMenor, const std::string& comoMenor,
                                      const std::string& diametroMayor,
                                      const std::string& valorMayor, const std::string& comoMayor) {
  return "El criterio indicado, " + objetivo +
         ", cae donde la correlación de diseño no da resultado: entre un diámetro de " + desde +
         " y uno de " + hasta + ". Con " + diametroMenor + " da " + valorMenor + " (" + comoMenor +
         "), y con " + diametroMayor + " da " + valorMayor + " (" + comoMayor + ")";
}
// No cross-section tried gave the design's correlation a value; the notices that follow say why.
inline constexpr const char* kTextoDisenoSinResultado =
    "La correlación de diseño no da resultado en ninguna de las secciones de columna probadas";

// Stream names as the case window labels them ("Fondo 1" gas at the bottom …).
inline constexpr const char* kNombreCorriente[] = {"Fondo 1", "Fondo 2", "Cima 1", "Cima 2"};

// "Falta <dato> de la corriente <nombre>" for a value the design end needs and lacks.
inline std::string TextoFaltaDato(const std::string& dato, int corriente) {
  return "Falta " + dato + " de la corriente " + kNombreCorriente[corriente];
}
// "Valor negativo de <dato> en la corriente <nombre>".
inline std::string TextoValorNegativo(const std::string& dato, int corriente) {
  return "Valor negativo de " + dato + " en la corriente " + kNombreCorriente[corriente];
}
// "Valor demasiado grande de <dato> en la corriente <nombre>": a typed value that does not
// fit a double once in internal units, or a value the run derives from it that does not.
inline std::string TextoValorDesbordado(const std::string& dato, int corriente) {
  return "Valor demasiado grande de " + dato + " en la corriente " + kNombreCorriente[corriente];
}
// "<Dato> de la corriente <nombre> no es un número: <texto>" for a box whose text the run
// cannot read.
inline std::string TextoNoNumero(const std::string& dato, int corriente, const std::string& texto) {
  std::string d = dato;
  if (!d.empty()) d[0] = MayusculaAscii(d[0]);
  return d + " de la corriente " + kNombreCorriente[corriente] + " no es un número: " + texto;
}
// The same for a design box ("el criterio de diseño", "el diámetro", "la altura del empaque").
inline std::string TextoNoNumeroDiseno(const std::string& dato, const std::string& texto) {
  std::string d = dato;
  if (!d.empty()) d[0] = MayusculaAscii(d[0]);
  return d + " no es un número: " + texto;
}
// A design whose column has an area or a diameter beyond the largest double.
inline constexpr const char* kTextoDiametroDesbordado =
    "Valor demasiado grande del diámetro calculado: revise los flujos y el criterio de diseño";
inline constexpr const char* kTextoAlturaDesbordada =
    "Valor demasiado grande de la altura del empaque";
// "No se puede estimar <dato> de la corriente <nombre>".
inline std::string TextoSinEstimacion(const std::string& dato, int corriente) {
  return "No se puede estimar " + dato + " de la corriente " + kNombreCorriente[corriente];
}
// A stream whose estimation is asked for without composition, pressure or temperature.
inline std::string TextoSinDatosEstimacion(int corriente) {
  return std::string("Faltan la composición, la presión o la temperatura de la corriente ") +
         kNombreCorriente[corriente] + " para estimar sus propiedades";
}
// A stream asks for its properties to be estimated while the case has no substance from the
// database (after "No se ha seleccionado ningún componente de la base de datos").
inline std::string TextoEstimacionSinComponentes(int corriente) {
  return std::string("Sin componentes no se pueden estimar las propiedades de la corriente ") +
         kNombreCorriente[corriente];
}
// A liquid stream's surface tension estimated by a method that one of its components lies
// outside: the stream and the method, then the estimation window's warning for the component.
inline std::string TextoTensionFueraDeAlcance(int corriente, std::string_view metodo,
                                              const std::string& advertencia) {
  return std::string("La tensión superficial de la corriente ") + kNombreCorriente[corriente] +
         " se estima por " + std::string(metodo) + ". " + advertencia;
}
// "No se puede determinar <dato> del agua a la temperatura de la corriente líquida".
inline std::string TextoSinPropiedadAgua(const std::string& dato) {
  return "No se puede determinar " + dato + " del agua a la temperatura de la corriente líquida";
}

}  // namespace velumbra
