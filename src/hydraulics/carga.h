#pragma once

#include "model/entorno_correlacion.h"

namespace velumbra {

// Gas velocity at the loading point (m/s) by the chosen entry of the loading row. WL, WG:
// mass flows, kg/s, over the case's AreaTransversal; packing from the case's record.
// Missing packing parameter: notice (or box) and −1; an index without an entry: 0. A
// loading velocity ≤ 0 while both streams flow: −1 with kAvisoFueraDeIntervalo.
double CalcularCarga(const EntornoCorrelacion& entorno, double WL, double WG, double rhoL,
                     double rhoG, double muL, double muG, int indice);

// Billet, R.; Schultes, M. (1999), Trans IChemE 77 A, 498–504, eqs. 22–25: loading from the
// resistance coefficient ψ_s with C_S and the holdup at loading h_S; g = 9.806. −1 where the
// arithmetic has no value or the holdup at loading reaches the void fraction.
double CargaBilletSchultes(double WL, double WG, double uL, double rhoL, double rhoG, double muL,
                           double muG, double CS, double porosidad, double a);

// √F_G + √F_L = 0.547 (Miyahara et al.), F = u (ρ a μL^0.2/(g ρL ε³))^½; g = 9.806. −1 when
// the liquid load alone passes the line (√F_L > 0.547).
double CargaC0547(double uL, double a, double porosidad, double rhoL, double rhoG, double muL);

}  // namespace velumbra
