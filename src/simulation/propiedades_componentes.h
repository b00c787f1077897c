#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/contexto_aplicacion.h"
#include "properties/alcance_tension.h"
#include "properties/antoine.h"
#include "simulation/textos_simulacion.h"

namespace velumbra {

// The pure-component parameters a run estimates with, one array per quantity indexed by
// component 0 … NumComponentes − 1, in the units of the component table (K, bar, m³/kmol,
// kg/kmol, kg/m³, debye). A value the table does not hold is 0.
struct PropiedadesComponentes {
  std::vector<double> M, Tc, Pc, Vc, Zc, w, dipolo, Tf, Tb, TRef, rhoRef, VRef;
  std::vector<double> A, B, C, Tmin, Tmax;  // Antoine: ln P[mmHg] = A − B/(T + C), T in K
  std::vector<double> LVB, LVC, kappa, Q;
  // How each stands to the surface-tension methods' scope, and the name a message gives it.
  std::vector<AsociacionLiquido> asociacion;
  std::vector<std::string> nombre;
  int agua = -1;  // the first component whose formula is H2O, −1 without one
  int Numero() const { return static_cast<int>(M.size()); }
};

// Unpacks rows 0 to n − 1 of the component table; rows the table lacks count as missing.
// VRef = M/ρRef only where both are present.
PropiedadesComponentes ExtraerPropiedadesComponentes(const PropComponentes& tabla, int n);

inline constexpr double kFraccionAguaPura = 0.999;

// Working arrays of one run, kept from stream to stream: the vapour pressures (bar) of a
// component outside its Antoine range keep the value of the last stream that had one.
struct TrabajoEstimacion {
  std::vector<double> x, Pv, rhoL, V;
};

// Estimates the molecular weight, density, molar volume, compressibility (gas) and viscosity
// of stream i, and the surface tension of a liquid stream, from its temperature, pressure and
// composition in the case, with the default methods of the settings (catalogue rows 10, 11,
// 16 to 20). A liquid stream of pure water (its mole fraction at least kFraccionAguaPura)
// takes density, viscosity and surface tension from the water properties (IAPWS, saturated
// liquid at T) instead, whatever the settings choose: the general methods miss water's surface
// tension by 31 to 48 %. A property a model cannot give (its failure value, 0 or nothing finite)
// is not taken: it stays 0 and the message list names it. A surface tension estimated with a
// present component outside the methods' scope (one that forms hydrogen bonds, or may) stands,
// and the message list carries the estimation window's warning for it, with the stream and the
// method.
void EstimarPropiedadesCorriente(ContextoAplicacion& contexto, const PropiedadesComponentes& p,
                                 TrabajoEstimacion& trabajo, int i);

// The estimation's texts.
// "No se puede estimar <dato> de la corriente <nombre>".
inline std::string TextoSinEstimacion(const std::string& dato, int corriente) {
  return "No se puede estimar " + dato + " de la corriente " + kNombreCorriente[corriente];
}
// A liquid stream's surface tension estimated by a method that one of its components lies
// outside: the stream and the method, then the estimation window's warning for the component.
inline std::string TextoTensionFueraDeAlcance(int corriente, std::string_view metodo,
                                              const std::string& advertencia) {
  return std::string("La tensión superficial de la corriente ") + kNombreCorriente[corriente] +
         " se estima por " + std::string(metodo) + ". " + advertencia;
}

}  // namespace velumbra
