#pragma once

#include <string>

namespace velumbra {

// Numbers as the windows and reports write them, in the general number format: no thousands
// separator, no trailing zeros, exponent notation ("1.5E-05", "2.5E+07") below 1E-04 and from
// 10^digits on, the given decimal separator (the user's regional one).

// Rounded to single precision first, then at most 7 significant digits.
std::string FormatoGeneralSimple(double valor, char separadorDecimal = '.');
// Full double precision, at most 15 significant digits.
std::string FormatoGeneralDoble(double valor, char separadorDecimal = '.');

}  // namespace velumbra
