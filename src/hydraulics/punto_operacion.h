#pragma once

#include <limits>
#include <string>

#include "model/datos_empaque.h"

namespace velumbra {

// The water and air reference properties some entries compare the fluids with; 0 for one not
// obtained (no liquid or gas temperature), −1 and −2 a water routine's failure.
struct ValoresReferencia {
  double rhoW = 0, muW = 0, sigmaW = 0;  // water at the liquid temperature: kg/m³, Pa·s, N/m
  double rhoAire = 0, muAire = 0;        // air at the gas temperature: kg/m³, Pa·s
};

// The holdup of a point at which none was worked out: an entry that reads it without declaring
// that it works with the holdup then gets no value rather than a silent number.
inline constexpr double kSinRetencion = std::numeric_limits<double>::quiet_NaN();

// One operating point of the column: everything a hydraulic dispatcher computes with, built by
// the run for each trial (a design or capacity search builds one per trial cross-section) and
// handed to every dispatcher, so that no correlation reads the case. SI units.
struct PuntoOperacion {
  double QG = 0, QL = 0;      // volumetric flows of the design end, m³/s
  double WG = 0, WL = 0;      // mass flows, kg/s
  double uG = 0, uL = 0;      // superficial velocities over A, m/s
  double G = 0, L = 0;        // mass fluxes over A, kg/(s·m²)
  double P = 0;               // operating pressure, bar
  double rhoG = 0, rhoL = 0;  // densities, kg/m³
  double muG = 0, muL = 0;    // viscosities, Pa·s
  double sigmaL = 0;          // liquid surface tension, N/m
  ValoresReferencia ref;      // water at the liquid's temperature, air at the gas's
  double A = 0;               // cross-section, m²
  double D = 0;               // column diameter, m
  // The liquid holdup at this point (m³/m³), for the entries that work with it.
  double retencion = 0;
  // Why retencion is the failure value, as the holdup's own line says it, where the caller
  // knows: an entry that needed the holdup names it.
  std::string motivoRetencion;
  // The gas velocity at flooding at this point (m/s), for the minimum wetting rate; 0 where none
  // was obtained.
  double uInundacion = 0;
  // The packing record the entries read their values from; never null when a dispatcher runs.
  const DatosEmpaque* empaque = nullptr;
};

}  // namespace velumbra
