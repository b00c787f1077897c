#pragma once

// The component data of an estimate as per-component arrays, indexed 0 … Nc − 1 in the order
// of the window's grid. A Null (or non-numeric) cell gives 0.

#include <string>
#include <vector>

#include "estimation/resultado_estimacion.h"
#include "simulation/propiedades_componentes.h"

namespace velumbra {

struct DatosEstimacion {
  // M, Tc, Pc, Vc, Zc, ω, dipole moment, Tf, Tb, TRef, LiqDen (rhoRef), Antoine A, B, C,
  // TMN, TMX, LVB, LVC, Kappa, Q; VRef = M/LiqDen, the liquid molar volume at TRef, 0 when
  // either is missing.
  PropiedadesComponentes p;
  std::vector<double> x;             // mole fractions
  std::vector<double> HVBPN;         // heat of vaporisation at the normal boiling point, as stored
  std::vector<double> Sv;            // diffusion volume VFueller, as stored
  std::vector<double> phi;           // association factor WilkePhi
  std::vector<double> Vb;            // liquid molar volume at Tb by Tyn-Calus from Vc, m³/kmol
  std::vector<std::string> nombres;  // column Nombre; empty text where the cell is empty

  int Numero() const { return p.Numero(); }
  // The name a notice uses: the substance's name, or "componente <row>" when it has none.
  std::string NombreAviso(int i) const;
};

DatosEstimacion ExtraerDatosEstimacion(const EntradaEstimacion& entrada);

// The conditions every estimate checks first: nothing when both are present and valid (T > 0,
// and P > 0 where conPresion), else how the estimate ends: kSinCondiciones for a missing or
// non-finite value (no notice), kDetenida with its notice for a non-positive one.
struct FalloCondiciones {
  EstadoEstimacion estado;
  std::vector<std::string> avisos;
};
std::optional<FalloCondiciones> RevisarCondiciones(const EntradaEstimacion& entrada,
                                                   bool conPresion);

}  // namespace velumbra
