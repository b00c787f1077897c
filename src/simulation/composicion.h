#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/componentes.h"

namespace velumbra {

// Composition bases of a stream's grid (entries of its basis list).
enum BaseComposicionCorriente : int {
  kFraccionMasica = 0,
  kFraccionMolar = 1,
  kPorcentajeMasico = 2,
  kPorcentajeMolar = 3,
};
inline constexpr int kNumBasesComposicion = 4;

// What the values of a basis add up to: 1 for the fractions, 100 for the percents.
double SumaObjetivo(int base);

// The values in component order, summed as typed (an empty cell counts 0).
double SumaComposicion(const std::vector<double>& valores);

// Each value × target / sum, rounded to a 32-bit float: what the grid shows after the user
// accepts the normalisation. The sum must not be 0.
std::vector<double> Normalizar(const std::vector<double>& valores, int base);

// Molecular weights of the components (kg/kmol) from the component table; nothing for a
// component whose weight is missing, not a number or not above 0.
std::vector<std::optional<double>> PesosMoleculares(const PropComponentes& componentes, int n);

// A grid's values converted to the mole fractions the case keeps.
struct ConversionComposicion {
  std::vector<double> x;  // mole fractions, one per value; all 0 when sinPeso >= 0
  int sinPeso = -1;       // first component lacking its molecular weight on a mass basis
};

// w_i (or p_i) on a mass basis: x_i = (w_i/M_i) / Σ w_j/M_j; on the mole bases x_i = the
// value (percents / 100). The values are taken as they stand, not rescaled. A mass basis
// with a component lacking its molecular weight converts nothing (sinPeso names it).
ConversionComposicion AFraccionMolar(const std::vector<double>& valores, int base,
                                     const std::vector<std::optional<double>>& pesos);

// Stored mole fractions as a grid shows them on a basis: w_i = x_i·M_i / Σ x_j·M_j on a mass
// basis, × 100 on a percent basis. Nothing when a mass basis lacks a molecular weight of a
// component with a non-zero fraction, or when the fractions weigh nothing.
std::optional<std::vector<double>> DesdeFraccionMolar(
    const std::vector<double>& x, int base, const std::vector<std::optional<double>>& pesos);

// The message for a mass basis whose component has no molecular weight.
std::string TextoSinPesoMolecular(const std::string& componente, int corriente);

}  // namespace velumbra
