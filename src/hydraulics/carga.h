#pragma once

#include "hydraulics/punto_operacion.h"
#include "model/entorno_correlacion.h"

namespace velumbra {

// Gas velocity at the loading point (m/s) by the chosen entry of the loading row at the
// operating point: its flows, liquid velocity and flux, fluids, diameter and packing. Missing
// packing parameter: notice (or box) and −1; an index without an entry: 0. A loading velocity
// ≤ 0 while both streams flow: −1 with kAvisoFueraDeIntervalo. One whose F-factor lies outside
// the loads at which packed beds were measured (kFactorFMinimo … kFactorFInundacionMaximo)
// stands with kAvisoFueraDeIntervalo. Its notices name the loading velocity and the entry
// (AvisosRotulados).
double CalcularCarga(const EntornoCorrelacion& entorno, const PuntoOperacion& punto, int indice);

// Billet, R.; Schultes, M. (1999), Trans IChemE 77 A, 498–504, the loading point (also
// Billet, R. (1995), Packed Towers, VCH):
//   u_G,S = (g/ψ_S)^½ [ε/a^⅙ − a^½ (12 μL uL/(g ρL))^⅓] (12 μL uL/(g ρL))^⅙ (ρL/ρG)^½,
// the bracket being (ε − h_S)/a^⅙ with h_S = (12 μL uL a²/(g ρL))^⅓ the holdup at loading, and
// the resistance ψ_S = g/C_S² · (X (μL/μG)^0.4)^(−2 n_S), X = (WL/WG)(ρG/ρL)^½: n_S = −0.326
// for X ≤ 0.4, else −0.723 with C_S taken as 0.695 C_S (μL/μG)^0.1588; g = 9.806 m/s².
//   WL, WG: liquid and gas mass flows, kg/s; uL: superficial liquid velocity, m/s; rhoL, rhoG:
//   densities, kg/m³; muL, muG: viscosities, Pa·s; CS: the packing's loading constant C_S
//   (dimensionless); porosidad: void fraction ε; a: specific area, 1/m.
// Returns m/s; −1 where the holdup at loading reaches the void fraction (no loading point) or
// the arithmetic has no value. Worked example: Carga.BilletSchultesContinuaEnX04 (25 mm metal
// Pall rings, air and water at X = 0.4: 1.0899835 m/s below it, 1.0899007 above, the equations
// evaluated independently); the branches in Carga.BilletSchultesExponenteSegunX.
double CargaBilletSchultes(double WL, double WG, double uL, double rhoL, double rhoG, double muL,
                           double muG, double CS, double porosidad, double a);

// The loading line of the "Miyahara et al" entry, √F_G + √F_L = 0.547, with
// F = u (ρ a μL^0.2/(g ρL ε³))^½ for the gas (u_G, ρG) and the liquid (u_L, ρL), μL in Pa·s;
// g = 9.806 m/s². No published form could be read here: it is the program's, kept as it stands.
//   uL: superficial liquid velocity, m/s; a: specific area, 1/m; porosidad: void fraction ε;
//   rhoL, rhoG: densities, kg/m³; muL: liquid viscosity, Pa·s.
// Returns the gas velocity at loading, m/s; −1 when the liquid load alone passes the line
// (√F_L > 0.547) or the arithmetic has no value. No worked value at hand:
// Carga.C0547SinLiquidoYPasadaLaLinea holds it on its line.
double CargaC0547(double uL, double a, double porosidad, double rhoL, double rhoG, double muL);

}  // namespace velumbra
