#pragma once

#include <string>

#include "app/contexto_aplicacion.h"
#include "hydraulics/punto_operacion.h"

namespace velumbra {

// Molar mass of water, kg/kmol (IAPWS-95).
inline constexpr double kPesoMolecularAgua = 18.01528;

// Density of air at 1 atm, kg/m³, T in K: ρ = 357.450018·T^−1.0038444, a fit to the
// ideal-gas density of air at atmospheric pressure.
double DensidadAire(double T);
// Viscosity of air, Pa·s, T in K: sixth-degree polynomial fit
// μ = 1e−7·(0.58215 + 0.7622·T − 5.7627e−4·T² + 2.8848e−7·T³ − 4.5508e−11·T⁴ − 8.2706e−15·T⁵
// + 2.4161e−18·T⁶).
double ViscosidadAire(double T);

// The reference properties at the design end: water at TL (saturated liquid, IAPWS-IF97,
// IAPWS 1985 and, for the surface tension, IAPWS R1-76), air at TG. A missing temperature appends
// its message; a water property whose routine fails (−1, −2) appends a message naming it and stays
// 0.
ValoresReferencia ObtenerPropiedadesReferencia(ContextoAplicacion& contexto, double TL, double TG);

// What the reference properties list when they cannot be worked out.
inline constexpr const char* kTextoSinTemperaturaLiquido =
    "No se ha indicado la temperatura de la corriente líquida, este valor es necesario para "
    "determinar las propiedades del agua.";
inline constexpr const char* kTextoSinTemperaturaGas =
    "No se ha indicado la temperatura de la corriente de gas, valor necesario para estimar "
    "algunas propiedades.";
// "No se puede determinar <dato> del agua a la temperatura de la corriente líquida".
inline std::string TextoSinPropiedadAgua(const std::string& dato) {
  return "No se puede determinar " + dato + " del agua a la temperatura de la corriente líquida";
}

}  // namespace velumbra
