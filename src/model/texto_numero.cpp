#include "model/texto_numero.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace velumbra {

namespace {

bool EsBlanco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool EsDigito(char c) { return c >= '0' && c <= '9'; }

// The decimal order of magnitude of a number in the C form ("0.02e5" is 3); asked only of a
// number from_chars finds out of range, to tell one too large from one too small.
long Orden(std::string_view c) {
  long orden = 0, ceros = 0;
  bool significativo = false, fraccion = false;
  std::size_t i = c.front() == '-' ? 1 : 0;
  for (; i < c.size() && c[i] != 'e'; ++i) {
    if (c[i] == '.') {
      fraccion = true;
    } else if (significativo) {
      if (!fraccion) ++orden;
    } else if (c[i] != '0') {
      significativo = true;
      orden = fraccion ? -(ceros + 1) : 0;
    } else if (fraccion) {
      ++ceros;
    }
  }
  long exponente = 0;
  bool negativo = false;
  if (i < c.size()) ++i;
  if (i < c.size() && (c[i] == '-' || c[i] == '+')) negativo = c[i++] == '-';
  for (; i < c.size(); ++i) exponente = std::min(exponente * 10 + (c[i] - '0'), 1000000L);
  return orden + (negativo ? -exponente : exponente);
}

}  // namespace

NumeroLeido AnalizarNumero(std::string_view texto, char separador) {
  std::size_t i = 0, fin = texto.size();
  while (i < fin && EsBlanco(texto[i])) ++i;
  while (fin > i && EsBlanco(texto[fin - 1])) --fin;

  // The number in the C form from_chars takes ("-1.5e3": no '+', the point as separator).
  // Kept on the stack for what a box holds; a longer text goes to the heap.
  char corto[64];
  std::string largo;
  char* numero = corto;
  if (fin - i >= sizeof corto) {
    largo.resize(fin - i + 1);
    numero = largo.data();
  }
  std::size_t n = 0;

  if (i < fin && (texto[i] == '+' || texto[i] == '-')) {
    if (texto[i] == '-') numero[n++] = '-';
    ++i;
  }
  int digitos = 0;
  while (i < fin && EsDigito(texto[i])) numero[n++] = texto[i++], ++digitos;
  if (i < fin && texto[i] == separador) {
    ++i;
    numero[n++] = '.';
    while (i < fin && EsDigito(texto[i])) numero[n++] = texto[i++], ++digitos;
  }
  if (digitos == 0) return {};
  if (i < fin && (texto[i] == 'e' || texto[i] == 'E')) {
    ++i;
    numero[n++] = 'e';
    if (i < fin && (texto[i] == '+' || texto[i] == '-')) numero[n++] = texto[i++];
    int exponente = 0;
    while (i < fin && EsDigito(texto[i])) numero[n++] = texto[i++], ++exponente;
    if (exponente == 0) return {};
  }
  if (i != fin) return {};

  double v = 0;
  const auto [ptr, ec] = std::from_chars(numero, numero + n, v, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    if (Orden(std::string_view(numero, n)) > 0) return {NumeroLeido::Forma::Desbordado, 0};
    return {NumeroLeido::Forma::Numero, numero[0] == '-' ? -0.0 : 0.0};
  }
  if (ec != std::errc() || ptr != numero + n || !std::isfinite(v)) return {};
  return {NumeroLeido::Forma::Numero, v};
}

std::optional<std::string> EscritoConSeparador(std::string_view texto, char separador) {
  std::size_t i = 0, fin = texto.size();
  while (i < fin && EsBlanco(texto[i])) ++i;
  while (fin > i && EsBlanco(texto[fin - 1])) --fin;
  std::string s(texto.substr(i, fin - i));
  const char otra = separador == ',' ? '.' : ',';
  const std::size_t marca = s.find(otra);
  if (marca == std::string::npos || s.find(otra, marca + 1) != std::string::npos) return {};
  // One to three digits, not starting with 0, then three: a group of thousands as much as a
  // decimal part, and the two readings are a thousand times apart.
  const std::size_t inicio = !s.empty() && (s[0] == '+' || s[0] == '-') ? 1 : 0;
  const std::size_t mantisa = std::min(s.find_first_of("eE"), s.size());
  const auto digitos = [&s](std::size_t a, std::size_t b) {
    return std::all_of(s.begin() + static_cast<std::ptrdiff_t>(a),
                       s.begin() + static_cast<std::ptrdiff_t>(b), EsDigito);
  };
  const std::size_t antes = marca - inicio;
  if (antes >= 1 && antes <= 3 && s[inicio] != '0' && digitos(inicio, marca) &&
      mantisa - marca == 4 && digitos(marca + 1, mantisa))
    return {};
  s[marca] = separador;
  if (!LeerNumeroRegional(s, separador)) return {};
  return s;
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

bool CabeEnSimple(double v) {
  const double a = std::fabs(v);
  return a <= std::numeric_limits<float>::max() &&
         (a == 0 || a >= std::numeric_limits<float>::min());
}

double RedondeoCifras(double v, int cifras) {
  // to_chars and from_chars, not printf and strtod: those follow the process locale.
  char texto[40];
  const auto escrito =
      std::to_chars(texto, texto + sizeof texto, v, std::chars_format::scientific, cifras - 1);
  if (escrito.ec != std::errc()) return v;
  double y = v;
  const auto leido = std::from_chars(texto, escrito.ptr, y, std::chars_format::scientific);
  return leido.ec == std::errc() ? y : v;
}

std::string TextoExacto(double valor, char separador) {
  if (!std::isfinite(valor)) return {};
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, valor == 0 ? 0.0 : valor);
  std::string s(buf, r.ptr);
  for (char& c : s)
    if (c == '.') c = separador;
  return s;
}

std::string TextoTresCifras(double v, char separador) {
  if (!(v > 0) || !std::isfinite(v)) return FormatoGeneral(v, Precision::Simple, separador);
  const double escala = std::pow(10.0, std::floor(std::log10(v)) - 2);
  return FormatoGeneral(std::round(v / escala) * escala, Precision::Simple, separador);
}

}  // namespace velumbra
