#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velumbra {

// How many significant digits a number keeps when written back into a box: a 32-bit float
// (seven digits, the stream and design boxes) or a 64-bit one (fifteen, the grid cells).
enum class Precision { Simple, Doble };

// What a text holds as a number: no number, the form of one too large for a 64-bit float
// ("1e999"), or a number.
struct NumeroLeido {
  enum class Forma { NoNumero, Desbordado, Numero };
  Forma forma = Forma::NoNumero;
  double valor = 0;

  bool TieneForma() const { return forma != Forma::NoNumero; }
  std::optional<double> Valor() const {
    return forma == Forma::Numero ? std::optional<double>(valor) : std::nullopt;
  }
};

// The one reader of numbers in text, in the user's regional format: blanks around, an
// optional sign, digits with `separador` as the only decimal separator (digits on at least
// one side of it), an optional exponent after e or E with an optional sign. No group
// separators: with "," as separator "1.5" is not a number, so nothing is silently read as 15
// or 1. A number below the smallest 64-bit float reads as 0. The C library's locale is never
// consulted (a window program's is the user's), so "0,75" is 0.75 under ',' whatever it is.
NumeroLeido AnalizarNumero(std::string_view texto, char separador);

// The number a typed text stands for; nothing for an empty text, a text that is not a number,
// or one beyond a 64-bit float.
inline std::optional<double> LeerNumeroRegional(std::string_view texto, char separador) {
  return AnalizarNumero(texto, separador).Valor();
}

// A text that is no number in the regional format, written with `separador` in place of the
// other decimal mark ("1.01325" under ',' is "1,01325", "0,5" under '.' is "0.5"): what the
// user most likely meant. Nothing where the text holds no other mark or more than one, where
// that mark may as well group thousands ("101.325" under ',' may be 101325), or where the
// text so written is still no number.
std::optional<std::string> EscritoConSeparador(std::string_view texto, char separador);

// The general text form of a number after rounding it to `precision`: at most 7 (Simple) or
// 15 (Doble) significant digits, no trailing zeros, the exponent form from 1E-05 down and from
// 1E+07 (Simple) / 1E+15 (Doble) up ("1E-05", "1.234568E+08"), `separador` as the decimal
// separator. A value that does not fit the precision (or is not finite) gives an empty text.
std::string FormatoGeneral(double valor, Precision precision, char separador);

// v rounded to three significant digits, in the user's format ("1,99"), as a notice quotes a
// value.
std::string TextoTresCifras(double v, char separador);

// Whether a box or cell that holds a 32-bit float shows v as it is, in its seven digits:
// finite, within the float's range, and 0 or at least its smallest normal number (a smaller
// one reads 0 or loses digits).
bool CabeEnSimple(double v);

// v rounded to `cifras` significant digits (1 to 17), in double precision, whatever the C
// library's locale: a value beyond the single's range keeps its size. One the arithmetic
// cannot round (not finite, or below the smallest normal double) comes back as it is.
double RedondeoCifras(double v, int cifras);

// The shortest text that reads back as exactly `valor` ("0.001", "1e-05"), with `separador`
// as the decimal separator: what files and settings keep. Empty for a value that is not
// finite.
std::string TextoExacto(double valor, char separador);

}  // namespace velumbra
