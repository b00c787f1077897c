#pragma once

#include <optional>
#include <string>

namespace velumbra {

// How many significant digits a number keeps when written back into a box: a 32-bit float
// (seven digits, the stream and design boxes) or a 64-bit one (fifteen, the grid cells).
enum class Precision { Simple, Doble };

// The number a typed text stands for, in the user's regional format: blanks around, an
// optional sign, digits with `separador` as the only decimal separator (digits on at least one
// side of it), an optional exponent after e or E with an optional sign. No group separators:
// with "," as separator "1.5" is not a number, so nothing is silently read as 15 or 1.
// Nothing for an empty text, a text that is not a number, or one beyond a 64-bit float.
std::optional<double> LeerNumeroRegional(const std::string& texto, char separador);

// Whether the text has the form of a number that LeerNumeroRegional reads, whatever its size
// ("1e999" has the form but no value).
bool EsFormaNumero(const std::string& texto, char separador);

// The general text form of a number after rounding it to `precision`: at most 7 (Simple) or
// 15 (Doble) significant digits, no trailing zeros, the exponent form from 1E-05 down and from
// 1E+07 (Simple) / 1E+15 (Doble) up ("1E-05", "1.234568E+08"), `separador` as the decimal
// separator. A value that does not fit the precision (or is not finite) gives an empty text.
std::string FormatoGeneral(double valor, Precision precision, char separador);

}  // namespace velumbra
