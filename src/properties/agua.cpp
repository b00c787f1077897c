#include "properties/agua.h"

#include <cmath>

#include "properties/viscosidad_agua_1985.h"

namespace velumbra {

double DensidadAguaSaturada(double T) {
  if (!(T >= kIf97TMinSaturacion && T <= kIf97TCritica)) return kAguaFueraDeRango;
  const double ps = PresionSaturacionAgua(T);
  if (T <= kIf97TLimiteRegion1) return 1.0 / VolumenEspecificoRegion1(T, ps);
  // At p = p_s the region 3 iteration starts from the liquid side and finds the liquid root.
  return DensidadRegion3(T, ps);
}

double ViscosidadAguaSaturada(double T) {
  return ViscosidadAguaSaturada(T, DensidadAguaSaturada(T));
}

double ViscosidadAguaSaturada(double T, double rho) {
  if (!(T >= kIf97TMinSaturacion && T <= kIf97TCritica)) return kAguaFueraDeRango;
  if (rho == kAguaSinConvergencia) return kAguaSinConvergencia;
  const double mu_adim = ViscosidadAdimAgua(kViscTEstrella / T, rho / kViscRhoEstrella);
  if (mu_adim < 0.0) return kAguaSinConvergencia;
  return kViscMuEstrella * mu_adim;
}

double TensionSuperficialAgua(double T) {
  if (!(T >= kIf97TMinSaturacion && T <= kIf97TCritica)) return kAguaFueraDeRango;
  const double tau = 1.0 - T / kIf97TCritica;
  return 0.2358 * std::pow(tau, 1.256) * (1.0 - 0.625 * tau);
}

}  // namespace velumbra
