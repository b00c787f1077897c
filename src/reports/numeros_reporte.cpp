#include "reports/numeros_reporte.h"

#include <charconv>
#include <cmath>

namespace velumbra {

namespace {

// to_chars writes "e" and "." whatever the locale; the reports print "E" and the separator.
std::string ConSeparador(std::string_view texto, std::string_view separadorDecimal) {
  std::string s;
  for (char c : texto) {
    if (c == '.')
      s += separadorDecimal;
    else
      s += (c == 'e' ? 'E' : c);
  }
  return s;
}

template <typename T>
std::string General(T valor, int digitos, std::string_view separadorDecimal) {
  char buffer[64];
  const auto r =
      std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::general, digitos);
  return ConSeparador(std::string_view(buffer, r.ptr - buffer), separadorDecimal);
}

}  // namespace

std::string FormatoGeneral(float valor, std::string_view separadorDecimal) {
  return General(valor, 7, separadorDecimal);
}

std::string FormatoGeneral(double valor, std::string_view separadorDecimal) {
  return General(valor, 15, separadorDecimal);
}

std::string DecimalMasCorto(float valor) {
  char buffer[64];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, valor);
  return std::string(buffer, r.ptr);
}

std::string FormatoPorcentaje(double fraccion, std::string_view separadorDecimal) {
  char buffer[400];  // a double's largest fixed form fits
  const auto r =
      std::to_chars(buffer, buffer + sizeof buffer, fraccion * 100, std::chars_format::fixed, 2);
  std::string s = ConSeparador(std::string_view(buffer, r.ptr - buffer), separadorDecimal);
  if (s.rfind("-0", 0) == 0 && s.find_first_of("123456789") == std::string::npos)
    s.erase(0, 1);  // a tiny negative rounds to "0.00", not "-0.00"
  return s + "%";
}

}  // namespace velumbra
