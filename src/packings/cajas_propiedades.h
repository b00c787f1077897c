#pragma once

#include <optional>

#include "model/datos_empaque.h"
#include "model/unidades.h"

namespace velumbra {

// Which record slot each value box of the packing properties window shows, and in which
// form. One table serves the display and the user copy, so a box is read back into the very
// slot it was filled from.

// The unit of the packing-factor slots: 1/ft, position 1 of the inverse-length units.
inline constexpr int kUnidadFactorEmpaque = 1;

// How a slot's value is shown in its box.
enum class FormaCaja {
  Tal,         // the value's own text form: a text unchanged, a number at its stored precision
  Simple,      // a 32-bit number
  Longitud,    // m ↔ current length unit
  Inversa,     // 1/m ↔ current inverse-length unit
  Densidad,    // kg/m³ ↔ current density unit
  PorVolumen,  // pieces per m³ ↔ pieces per current volume unit
  Factor,      // 1/ft (the packing factors as held) ↔ current inverse-length unit
};

struct CajaRanura {
  int caja;
  int ranura;
  FormaCaja forma;
};

// Geometry boxes Text1(i) of a random packing; 1 is the material name.
inline constexpr CajaRanura kCajasAleatorio[] = {
    {0, kEmpTamano, FormaCaja::Longitud},     {1, kEmpMaterial, FormaCaja::Tal},
    {2, kEmpArea, FormaCaja::Inversa},        {3, kEmpPorosidad, FormaCaja::Tal},
    {4, kEmpTamano2, FormaCaja::Longitud},    {5, kEmpDensidad, FormaCaja::Densidad},
    {6, kEmpCantidad, FormaCaja::PorVolumen}, {7, kEmpEsfericidad, FormaCaja::Tal},
};

// Geometry boxes of a structured packing; 10 is the material name. Size and the sheet
// thickness have no box.
inline constexpr CajaRanura kCajasEstructurado[] = {
    {10, kEmpMaterial, FormaCaja::Tal},      {11, kEmpArea, FormaCaja::Inversa},
    {12, kEmpPorosidad, FormaCaja::Tal},     {13, kEmpDensidad, FormaCaja::Densidad},
    {14, kEmpAnguloCorr, FormaCaja::Tal},    {15, kEmpAlturaCresta, FormaCaja::Longitud},
    {16, kEmpLadoCorr, FormaCaja::Longitud}, {17, kEmpBaseCorr, FormaCaja::Longitud},
};

// Parameter boxes txtparam(i) of both kinds. Box 2 holds BSCF2 and box 3 BSCF1.
inline constexpr CajaRanura kCajasParametros[] = {
    {0, kEmpFactorHumedo, FormaCaja::Factor}, {1, kEmpFactorSeco, FormaCaja::Factor},
    {2, kEmpBSCF2, FormaCaja::Simple},        {3, kEmpBSCF1, FormaCaja::Simple},
    {4, kEmpBSCL1, FormaCaja::Simple},        {5, kEmpBSCL2, FormaCaja::Simple},
    {12, kEmpStich1, FormaCaja::Simple},      {13, kEmpStich2, FormaCaja::Simple},
    {14, kEmpStich3, FormaCaja::Simple},
};

// Parameter boxes of the "Bravo et al" page that only a structured packing has.
inline constexpr CajaRanura kCajasParametrosEstructurado[] = {
    {7, kEmpC5, FormaCaja::Simple},
    {8, kEmpRangFmin, FormaCaja::Simple},
    {9, kEmpRangFmax, FormaCaja::Simple},
};

// A number of a slot in the unit its box shows (the current unit of its quantity), and back.
double AUnidadDeCaja(const TablasUnidades& unidades, FormaCaja forma, double interno);
double DesdeUnidadDeCaja(const TablasUnidades& unidades, FormaCaja forma, double mostrado);

}  // namespace velumbra
