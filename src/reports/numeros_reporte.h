#pragma once

#include <string>

namespace velumbra {

// How the reports write numbers beyond the general form of model/texto_numero.h. Neither
// depends on the process locale: the decimal separator is passed in (the windows pass their
// locale's).

// A number cell of a workbook: the shortest decimal (point as separator, exponent "e")
// that reads back as exactly this single-precision value: 26.85f gives "26.85", not
// "26.850000381". The value must be finite.
std::string DecimalMasCorto(float valor);

// A fraction as a percentage with exactly two decimals: 0.8 gives "80.00%".
std::string FormatoPorcentaje(double fraccion, char separadorDecimal);

}  // namespace velumbra
