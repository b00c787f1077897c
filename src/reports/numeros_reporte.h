#pragma once

#include <string>

namespace velumbra {

// How the reports write numbers beyond the general form of model/texto_numero.h. None
// depends on the process locale: the decimal separator is passed in (the windows pass their
// locale's).

// A number cell of a workbook: the shortest decimal (point as separator, exponent "e")
// that reads back as exactly this single-precision value: 26.85f gives "26.85", not
// "26.850000381". The value must be finite.
std::string DecimalMasCorto(float valor);

// A number as both reports show it: the decimal the workbook's cell holds (DecimalMasCorto)
// rounded to seven significant digits, half away from zero, then in general format: no
// trailing zeros, the exponent form from 1E-05 down and from 1E+07 up, with a sign and at
// least two digits ("1.859792E-05", "26.85", "1234567"). Rounding the cell's decimal rather
// than the float's binary value keeps the pages and a spreadsheet program, which rounds the
// decimal it reads, digit for digit alike (0.19634955 shows 0.1963496 on both).
std::string TextoSieteCifras(float valor, char separadorDecimal);

// The spreadsheet number format that shows a number as TextoSieteCifras does: "0.00" (as
// many decimals as it shows), "0", or "0.000E+00". The locale's separator is the program's.
std::string FormatoNumeroCelda(float valor);

// A fraction as a percentage with exactly two decimals: 0.8 gives "80.00%".
std::string FormatoPorcentaje(double fraccion, char separadorDecimal);

}  // namespace velumbra
