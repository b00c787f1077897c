#pragma once

#include "hydraulics/punto_operacion.h"
#include "model/entorno_correlacion.h"

namespace velumbra {

// Why Schmidt's minimum wetting rate has no value: it corrects the rate by the gas load
// relative to flooding, so it needs a flooding velocity, and its correction has no value once
// the gas runs past flooding (uG ≥ about 1.038 uFl).
inline constexpr const char* kAvisoMojadoSinInundacion =
    "No se puede determinar la velocidad mínima de humedecimiento sin la velocidad de inundación";
inline constexpr const char* kAvisoMojadoGasSobreInundacion =
    "No se puede determinar la velocidad mínima de humedecimiento: la velocidad del gas sobrepasa "
    "la velocidad de inundación";

// Minimum wetting rate as a superficial liquid velocity (m/s) by the chosen entry of the
// wetting row at the operating point (its gas velocity, liquid properties and packing). uFl:
// the flooding velocity. Missing specific area: notice and −1; no flooding velocity (uFl ≤ 0)
// or a gas load past Schmidt's correction: its notice, naming the wetting rate, and −1; an
// index without an entry: 0. Its notices name the wetting rate and the entry
// (AvisosRotulados).
double CalcularMojadoMinimo(const EntornoCorrelacion& entorno, const PuntoOperacion& punto,
                            double uFl, int indice);

// Schmidt, R. (1979), IChemE Symp. Ser. 56, 3.1/1: minimum wetting rate in m³/(m²·h)
// 0.3182 N^(2/9) (1 − cos 10°)^(2/3) / ((1 − 0.9 (uG/uFl)^2.8)^½ a^½), N = 1633.6 ρL σL³/μL⁴,
// returned divided by 3600, in m/s (about 7e−4 m/s, 1 gpm/ft², for water on metal rings).
//   rhoL: liquid density, kg/m³; sigmaL: surface tension, N/m; muL: liquid viscosity, Pa·s;
//   a: specific area, 1/m; uG, uFl: the gas velocity and the gas velocity at flooding, m/s;
//   theta: the contact angle, degrees (−1: the default, written back).
// The contact angle enters as 10° whatever theta holds; θ = −1 receives that default. −1 when
// uFl ≤ 0 or uG ≥ about 1.038 uFl (1 − r ≤ 0), or the arithmetic has no value. Worked example:
// MojadoMinimo.SchmidtAguaEnMetrosPorSegundo (water at 20 °C on 25 mm metal Pall rings without
// gas: 2.53 m³/(m²·h)); the gas-load factor in MojadoMinimo.Schmidt.
double MojadoMinimoSchmidt(double rhoL, double sigmaL, double muL, double a, double uG, double uFl,
                           double& theta);

// Schmidt's gas-load term r = 0.9 (uG/uFl)^2.8; the correlation has a value for r < 1.
double CargaGasSchmidt(double uG, double uFl);

}  // namespace velumbra
