#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace velumbra {

// Categories of quantities; unit 0 of each is the internal unit every value is held in.
enum Categoria : int {
  kCatTemperatura = 0,    // K
  kCatPresion = 1,        // bar
  kCatFlujoMolar = 2,     // kmol/s
  kCatFlujoMasico = 3,    // kg/s
  kCatFlujoVolumen = 4,   // m³/s
  kCatDensidad = 5,       // kg/m³
  kCatViscosidad = 6,     // Pa·s
  kCatTension = 7,        // N/m
  kCatLongitud = 8,       // m
  kCatArea = 9,           // m²
  kCatVelocidad = 10,     // m/s
  kCatVolumen = 11,       // m³
  kCatDifusividad = 12,   // m²/s
  kCatLongitudInv = 13,   // 1/m
  kCatFlux = 14,          // kg/(s·m²)
  kCatVolumenMolar = 15,  // m³/kmol
  kCatEnergia = 16,       // kJ
  kCatMasa = 17,          // kg
};

inline constexpr int kNumCategorias = 18;
inline constexpr int kUnidadesPorCategoria = 12;

// Unit names, factors and the chosen unit per category. Positions are stored in project
// files, so no unit may move.
struct TablasUnidades {
  std::array<std::array<std::string, kUnidadesPorCategoria>, kNumCategorias> NombreUnidad;
  // A value shown in unit u is value × FactorUnidad in the internal unit. 64-bit, so that a
  // typed 25 mm is 0.025 m to the last digit a double holds.
  std::array<std::array<double, kUnidadesPorCategoria>, kNumCategorias> FactorUnidad{};
  std::array<int16_t, kNumCategorias> UnidadActual{};
};

// The foot and the inch of water (60 °F) of the tables, for the correlations fitted in English
// units: a pressure drop in in H2O/ft is × kBarPorPulgadaAgua / kMetroPorPie in bar/m.
inline constexpr double kMetroPorPie = 0.3048;
inline constexpr double kBarPorPulgadaAgua = 0.0024884;
// Feet per metre to ten digits (not 1 / kMetroPorPie, which is another double).
inline constexpr double kPiePorMetro = 3.280839895;
// The pound per cubic foot in kg/m³.
inline constexpr double kKgM3PorLbPie3 = 16.01846337;
// kg/m³ in lb/ft³ to ten digits (not 1 / kKgM3PorLbPie3, which is another double).
inline constexpr double kLbPie3PorKgM3 = 0.06242796058;
// The standard atmosphere in bar (exact), for the data and methods published in atm.
inline constexpr double kBarPorAtm = 1.01325;

void InicializarUnidades(TablasUnidades& tablas);
void InicializarFactores(TablasUnidades& tablas);

// Units listed in a category: up to the first empty name.
int NumeroUnidades(const TablasUnidades& tablas, int categoria);

// A pressure drop per length of packed bed, held in bar/m. The tables have no list of its
// own: it is shown in the chosen pressure unit per the chosen length unit.
inline constexpr int kCatPresionPorLongitud = kNumCategorias;

// The one conversion between a value as shown and as held. A value shown in unit `unidad` of
// a category (the chosen unit when not given) in the internal unit, and back:
// - temperatures with their offsets (0 K, 1 °F, 2 °R, 3 °C; an unknown unit reads as 0 K and
//   gives 0, as ConvertirTemperatura);
// - every other quantity by its unit's factor in 64 bits: interno = mostrado × F(unidad);
// - kCatPresionPorLongitud (chosen units only): interno = mostrado × F(pressure) / F(length).
// Callers that may meet a unit outside the tables or a factor of 0 check it themselves.
double AInterno(const TablasUnidades& tablas, int categoria, double mostrado);
double AMostrado(const TablasUnidades& tablas, int categoria, double interno);
double AInterno(const TablasUnidades& tablas, int categoria, int unidad, double mostrado);
double AMostrado(const TablasUnidades& tablas, int categoria, int unidad, double interno);

// Temperature units (category 0): 0 K, 1 °F, 2 °R, 3 °C. Every conversion passes through
// kelvin (AInterno, then AMostrado); an unknown source unit reads as 0 K and an unknown
// target gives 0.
double ConvertirTemperatura(double t, int16_t desde, int16_t hacia);

// A value shown in unit `desde` of a category, shown in unit `hacia`: through the internal
// unit, so temperatures as ConvertirTemperatura and every other quantity as
// valor × F(desde) / F(hacia) in 64 bits. `inverso`: the value is a count per unit of the
// category (pieces per volume), which converts the other way: valor / F(desde) × F(hacia).
double ConvertirUnidad(const TablasUnidades& tablas, int categoria, double valor, int desde,
                       int hacia, bool inverso = false);

}  // namespace velumbra
