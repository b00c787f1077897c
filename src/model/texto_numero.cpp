#include "model/texto_numero.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace velumbra {

namespace {

bool EsBlanco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool EsDigito(char c) { return c >= '0' && c <= '9'; }

// The text in the C locale's form for strtod ("-1.5e3"), so the reading never depends on the
// process locale; nothing when the text is not a number in the regional form.
std::optional<std::string> FormaC(const std::string& texto, char separador) {
  std::size_t i = 0, fin = texto.size();
  while (i < fin && EsBlanco(texto[i])) ++i;
  while (fin > i && EsBlanco(texto[fin - 1])) --fin;

  std::string numero;
  if (i < fin && (texto[i] == '+' || texto[i] == '-')) numero += texto[i++];
  int digitos = 0;
  while (i < fin && EsDigito(texto[i])) numero += texto[i++], ++digitos;
  if (i < fin && texto[i] == separador) {
    ++i;
    numero += '.';
    while (i < fin && EsDigito(texto[i])) numero += texto[i++], ++digitos;
  }
  if (digitos == 0) return std::nullopt;
  if (i < fin && (texto[i] == 'e' || texto[i] == 'E')) {
    ++i;
    numero += 'e';
    if (i < fin && (texto[i] == '+' || texto[i] == '-')) numero += texto[i++];
    int exponente = 0;
    while (i < fin && EsDigito(texto[i])) numero += texto[i++], ++exponente;
    if (exponente == 0) return std::nullopt;
  }
  if (i != fin) return std::nullopt;
  return numero;
}

}  // namespace

std::optional<double> LeerNumeroRegional(const std::string& texto, char separador) {
  const std::optional<std::string> numero = FormaC(texto, separador);
  if (!numero) return std::nullopt;
  const double v = std::strtod(numero->c_str(), nullptr);
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

bool EsFormaNumero(const std::string& texto, char separador) {
  return FormaC(texto, separador).has_value();
}

std::string FormatoGeneral(double valor, Precision precision, char separador) {
  const bool simple = precision == Precision::Simple;
  if (!std::isfinite(valor)) return {};
  if (simple && std::fabs(valor) > std::numeric_limits<float>::max()) return {};
  const double v = simple ? static_cast<double>(static_cast<float>(valor)) : valor;
  const int digitos = simple ? 7 : 15;

  // to_chars, not printf: the process locale (a window program's is the user's) must not
  // change the separator. Same form as %G: trailing zeros dropped, exponent with a sign and
  // at least two digits.
  char buf[64];
  const auto r =
      std::to_chars(buf, buf + sizeof buf, v == 0 ? 0.0 : v, std::chars_format::general, digitos);
  std::string s(buf, r.ptr);
  for (char& c : s) {
    if (c == '.') c = separador;
    if (c == 'e') c = 'E';
  }
  return s;
}

}  // namespace velumbra
