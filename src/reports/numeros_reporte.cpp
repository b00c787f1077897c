#include "reports/numeros_reporte.h"

#include <charconv>

namespace velumbra {

std::string DecimalMasCorto(float valor) {
  char buffer[64];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, valor);
  return std::string(buffer, r.ptr);
}

std::string FormatoPorcentaje(double fraccion, char separadorDecimal) {
  char buffer[400];  // a double's longest fixed form fits
  const auto r =
      std::to_chars(buffer, buffer + sizeof buffer, fraccion * 100, std::chars_format::fixed, 2);
  std::string s(buffer, r.ptr);
  for (char& c : s)
    if (c == '.') c = separadorDecimal;
  if (s.rfind("-0", 0) == 0 && s.find_first_of("123456789") == std::string::npos)
    s.erase(0, 1);  // a tiny negative rounds to "0.00", not "-0.00"
  return s + "%";
}

}  // namespace velumbra
