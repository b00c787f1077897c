#pragma once

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "simulation/capacidad_corrida.h"
#include "simulation/contexto_corrida.h"
#include "simulation/diseno.h"
#include "simulation/simulacion.h"

namespace velumbra {

// How a design of a run ends: the column it sized, or why it sized none.
struct ColumnaDisenada {
  // kCompleta with the column it sized (area > 0), or with none (area 0) where the design has no
  // method to size it by; any other state says why it sized none, its line listed.
  EstadoSimulacion estado = EstadoSimulacion::kCompleta;
  double area = 0;  // m²
  // A design by a fraction of the flooding velocity: the flooding velocity at area (m/s), and
  // that fraction (at 1 or more the column is sized at flooding whatever the last digits of the
  // iteration).
  std::optional<double> inundacion = std::nullopt;
  double fraccionInundacion = 0;
};

// An area that fits a double, and so does its diameter.
inline bool AreaFinita(double A) {
  return A > 0 && std::isfinite(A) && std::isfinite(DiametroDeArea(A));
}
// A design stands only where it converged on such an area.
inline bool Disenada(const ResultadoDiseno& r) { return r.Convergido() && AreaFinita(r.area); }

// The three designs as a run calls them, by the design page's criterion: each runs its search
// with the notices of the area it ends on, and where it sizes no column lists one line under the
// design's name that says why, and ends in the state that names the reason. The design by the
// maximum operating capacity asks the capacity (CapacidadCorrida) for its search and its refusal.
class DisenosCorrida {
 public:
  DisenosCorrida(const ContextoCorrida& corrida, CapacidadCorrida& capacidad)
      : corrida_(corrida), caso_(corrida.caso), extremo_(corrida.extremo), capacidad_(capacidad) {}

  // By the maximum pressure drop (CaidaPresionMax).
  ColumnaDisenada PorCaidaPresion();
  // By the approach to flooding (AproximacionInundacion).
  ColumnaDisenada PorInundacion();
  // By the maximum operating capacity (its entry, at AproximacionMOC of it); the capacity found
  // goes to ResCapMaxima.
  ColumnaDisenada PorCapacidad();

 private:
  ResultadoDiseno DisenoCaidaPresion(double objetivo);
  // The design by flooding: a design's by its criterion, or, given the capacity entry, the
  // maximum operating capacity's.
  ResultadoDiseno DisenoInundacion(double fraccion, const EntradaCapacidad* capacidad = nullptr);
  // The name of that design: by its criterion, or the maximum operating capacity's.
  std::string RotuloDisenoInundacion(const EntradaCapacidad* capacidad) const;
  // How a design search names its notices: by the search while it runs (its trials', its own,
  // its boxes); when it converges without a box, what it lists is what its final area gives, and
  // describes the result found there, by whose label it is then listed.
  struct RotulosBusqueda {
    std::string busqueda, resultado;
  };
  // A design search with the notices and boxes of the area it ends on only, or of the trial
  // that says why it found none (ConAvisosDelAreaFinal). It runs on an environment that names
  // its notices (RotulosBusqueda), which it hands to the trial and to the search.
  using BusquedaRotulada =
      std::function<ResultadoDiseno(const EntornoCorrelacion&, const EnsayoArea& ensayo)>;
  ResultadoDiseno ConAvisosDelFinal(const RotulosBusqueda& rotulos, const EnsayoDiseno& ensayo,
                                    const BusquedaRotulada& buscar);
  // The column a search sized, or, where it sized none, its end (SinColumna). porCaida: a design
  // by a pressure drop objetivo (bar/m); else by the fraction objetivo of the flooding velocity.
  ColumnaDisenada Columna(const ResultadoDiseno& r, const std::string& rotulo, bool porCaida,
                          double objetivo);
  // An approach of a few subnormal percent, or a gas flow near the largest double, asks for a
  // column whose diameter no number holds: the data are what to revise.
  ColumnaDisenada Desbordada();
  // Why a design search sized no column: one line under the design's name (rotulo), and the
  // state that names the reason.
  EstadoSimulacion SinColumna(const ResultadoDiseno& r, const std::string& rotulo, bool porCaida,
                              double objetivo);
  // Whether the column of cross-section A floods, by the chosen flooding entry asked apart, as a
  // line about a design's band says it.
  std::string InundacionDeLaColumna(double A);

  const ContextoCorrida& corrida_;
  ModeloCaso& caso_;
  const ExtremoDiseno& extremo_;
  CapacidadCorrida& capacidad_;
};

// The designs' texts, each said under the design's name but the diameter's overflow, which the
// data cause.
inline constexpr const char* kTextoSinInundacion =
    "No se puede determinar la velocidad de inundación";
inline constexpr const char* kTextoDisenoSinConvergencia =
    "El diseño no converge: no hay resultados para el diámetro buscado";
// A design whose column has an area or a diameter beyond the largest double.
inline constexpr const char* kTextoDiametroDesbordado =
    "Valor demasiado grande del diámetro calculado: revise los flujos y el criterio de diseño";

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

}  // namespace velumbra
