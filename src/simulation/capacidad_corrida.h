#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hydraulics/fila_capacidad_maxima.h"
#include "model/texto_numero.h"
#include "simulation/capacidad_maxima.h"
#include "simulation/contexto_corrida.h"

namespace velumbra {

// A pressure-drop entry that gives the capacity by the flood pressure drop below the flooding
// velocity, and that capacity as the results page shows it.
struct CaidaQueAlcanza {
  std::string nombre, capacidad;
};

// The maximum operating capacity as a run asks for it: the entry chosen, the flood pressure drop
// it reads, its search by the pressure drop, and, where it has no value, the line that says why
// and what the user can choose instead (the other pressure-drop entries that reach it, or the
// entry by a fraction of the flooding velocity). The capacity of the rated column is worked out
// here; a design by the capacity (DisenosCorrida) asks for its search and its refusal.
class CapacidadCorrida {
 public:
  explicit CapacidadCorrida(const ContextoCorrida& corrida)
      : corrida_(corrida), caso_(corrida.caso), extremo_(corrida.extremo) {}

  // The capacity entry chosen (none: a list without a method).
  const EntradaCapacidad* Entrada() const;
  // The capacity of the rated column, at its results (ResCapMaxima): by the flood pressure drop
  // at the column's liquid load, or a fraction of its flooding velocity; −1 with its line where
  // it has no value.
  void DeLaColumnaEvaluada();
  // The flooding pressure drop of the packing (ResCaidaInundacion, in H2O/ft), the one the
  // pressure-drop row is bounded by, and its value in bar/m; nothing, with its message and −1,
  // when the packing lacks what it needs.
  std::optional<double> CaidaInundacion(const EntradaCapacidad& capacidad);
  // The search for the capacity by the chosen pressure-drop entry, to the flood pressure drop
  // objetivo (bar/m), named with both its entries.
  CapacidadPorCaida BuscarCapacidad(double objetivo, Ensayo ensayo);
  // Why a capacity by the pressure drop at flooding has no value.
  void SinCapacidad(const CapacidadPorCaida& r, const EntradaCapacidad& capacidad, Ensayo ensayo);

 private:
  // The search for the capacity by pressure-drop entry `indice` on the run's environment e.
  CapacidadPorCaida BuscarCapacidadCon(const EntornoCorrelacion& e, double objetivo, int indice,
                                       Ensayo ensayo);
  std::vector<CaidaQueAlcanza> CaidasQueAlcanzan(double objetivo, Ensayo ensayo);
  // Why the design by the capacity entry by a fraction of the flooding velocity, asked apart (its
  // notices and boxes held), sizes no column of this case, as the capacity's advice says it:
  // empty where it sizes one.
  std::string DisenaPorInundacion(const EntradaCapacidad& capacidad);

  const ContextoCorrida& corrida_;
  ModeloCaso& caso_;
  const ExtremoDiseno& extremo_;
  // The median flooding velocity of the flooding row in the rated column, once worked out.
  std::optional<std::optional<double>> medianaColumna_;
};

// The capacity's texts.
inline constexpr const char* kTextoCapacidadSinConvergencia =
    "No se puede determinar la capacidad máxima de operación";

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

}  // namespace velumbra
