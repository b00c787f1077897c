#include "reports/numeros_reporte.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace velumbra {

namespace {

constexpr int kCifras = 7;

// A number as sign, significant digits (no leading or trailing zeros; "0" for zero) and the
// decimal exponent of the first digit: 26.85 is {false, "2685", 1}.
struct Cifras {
  bool negativo = false;
  std::string digitos;
  int exponente = 0;
};

// The cell's decimal rounded to kCifras digits, half away from zero.
Cifras Redondear(float valor) {
  char buffer[64];
  const auto r =
      std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::scientific);
  const std::string s(buffer, r.ptr);  // "-1.8597917e-05"
  Cifras c;
  std::size_t i = 0;
  if (s[i] == '-') c.negativo = true, ++i;
  const std::size_t e = s.find('e');
  for (; i < e; ++i)
    if (s[i] != '.') c.digitos += s[i];
  c.exponente = std::atoi(s.c_str() + e + 1);
  if (static_cast<int>(c.digitos.size()) > kCifras) {
    const bool arriba = c.digitos[kCifras] >= '5';
    c.digitos.resize(kCifras);
    if (arriba) {
      int k = kCifras - 1;
      for (; k >= 0 && c.digitos[k] == '9'; --k) c.digitos[k] = '0';
      if (k >= 0) {
        ++c.digitos[k];
      } else {
        c.digitos.insert(c.digitos.begin(), '1');
        c.digitos.pop_back();
        ++c.exponente;
      }
    }
  }
  while (c.digitos.size() > 1 && c.digitos.back() == '0') c.digitos.pop_back();
  if (c.digitos == "0") c.negativo = false, c.exponente = 0;
  return c;
}

bool FormaExponencial(const Cifras& c) {
  return c.digitos != "0" && (c.exponente < -4 || c.exponente >= kCifras);
}

// Decimals shown after the separator.
int Decimales(const Cifras& c) {
  const int n = static_cast<int>(c.digitos.size());
  if (FormaExponencial(c)) return n - 1;
  return std::max(0, n - 1 - c.exponente);
}

}  // namespace

std::string DecimalMasCorto(float valor) {
  char buffer[64];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, valor);
  return std::string(buffer, r.ptr);
}

std::string TextoSieteCifras(float valor, char separadorDecimal) {
  const Cifras c = Redondear(valor);
  std::string s = c.negativo ? "-" : "";
  const int n = static_cast<int>(c.digitos.size());
  if (FormaExponencial(c)) {
    s += c.digitos[0];
    if (n > 1) s += separadorDecimal + c.digitos.substr(1);
    const int x = std::abs(c.exponente);
    s += c.exponente < 0 ? "E-" : "E+";
    if (x < 10) s += '0';
    return s + std::to_string(x);
  }
  if (c.exponente < 0)
    return s + "0" + separadorDecimal + std::string(-c.exponente - 1, '0') + c.digitos;
  std::string entero = c.digitos.substr(0, std::min(n, c.exponente + 1));
  entero += std::string(std::max(0, c.exponente + 1 - n), '0');
  s += entero;
  if (n > c.exponente + 1) s += separadorDecimal + c.digitos.substr(c.exponente + 1);
  return s;
}

std::string FormatoNumeroCelda(float valor) {
  const Cifras c = Redondear(valor);
  const int d = Decimales(c);
  std::string formato = "0";
  if (d > 0) formato += "." + std::string(d, '0');
  if (FormaExponencial(c)) formato += "E+00";
  return formato;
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
