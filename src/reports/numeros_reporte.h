#pragma once

#include <string>
#include <string_view>

namespace velumbra {

// How the reports write numbers. Every function is independent of the C locale: the decimal
// separator is passed in (the windows pass their locale's, e.g. QLocale().decimalPoint()).

// A printed number: general format with at most 7 significant digits, no trailing zeros,
// a leading zero before the separator ("0.025"), exponent form "1.849E-05" for values below
// 1E-04 or from 1E+07 on. 26.85f gives "26.85".
std::string FormatoGeneral(float valor, std::string_view separadorDecimal);

// The same for a double kept at its own precision (15 significant digits).
std::string FormatoGeneral(double valor, std::string_view separadorDecimal);

// A number cell of a workbook: the shortest decimal (point as separator, exponent "e")
// that reads back as exactly this single-precision value: 26.85f gives "26.85", not
// "26.850000381". The value must be finite.
std::string DecimalMasCorto(float valor);

// A fraction as a percentage with exactly two decimals: 0.8 gives "80.00%".
std::string FormatoPorcentaje(double fraccion, std::string_view separadorDecimal);

}  // namespace velumbra
