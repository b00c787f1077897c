#pragma once

#include <functional>

#include "hydraulics/punto_operacion.h"
#include "model/entorno_correlacion.h"
#include "simulation/referencias.h"

namespace velumbra {

// The design end of a run: flows and properties of its gas and liquid, the pressure and the
// reference properties.
struct ExtremoDiseno {
  double QG = 0, QL = 0;  // m³/s
  double P = 0;           // bar
  double rhoG = 0, rhoL = 0, muG = 0, muL = 0, sigmaL = 0;
  ValoresReferencia ref;

  double mG() const { return QG * rhoG; }
  double mL() const { return QL * rhoL; }
};

// The operating point of the design end e over the cross-section A (m²) with diameter D (m),
// packed with empaque (which must outlive the point); retencion: the holdup the pressure-drop
// entries that work with it read there.
PuntoOperacion PuntoDeOperacion(const ExtremoDiseno& e, const DatosEmpaque& empaque, double A,
                                double D, double retencion);

// The hydraulic dispatchers as the run calls them, each at an operating point with the entry of
// its catalogue row. A test replaces one with a function of its own; an empty one is not called
// and its result is not computed.
struct CorrelacionesHidraulicas {
  // ΔP per packed height, bar/m.
  std::function<double(const EntornoCorrelacion&, const PuntoOperacion&, int indice)> CaidaPresion;
  // Gas velocity at flooding, m/s; indiceRetencion: the holdup entry.
  std::function<double(const EntornoCorrelacion&, const PuntoOperacion&, int indice,
                       int indiceRetencion)>
      Inundacion;
  // Liquid holdup, m³/m³.
  std::function<double(const EntornoCorrelacion&, const PuntoOperacion&, int indice)> Retencion;
  // Gas velocity at the loading point, m/s.
  std::function<double(const EntornoCorrelacion&, const PuntoOperacion&, int indice)> Carga;
  // Minimum liquid velocity for wetting, m/s, given the flooding velocity uFl.
  std::function<double(const EntornoCorrelacion&, const PuntoOperacion&, double uFl, int indice)>
      MojadoMinimo;
};

// The program's own dispatchers.
CorrelacionesHidraulicas DispatchersHidraulicos();

}  // namespace velumbra
