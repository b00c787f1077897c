#pragma once

// Hostile values for the randomized tests of the correlations, the property models and the
// driver: a fixed-seed generator, and a tally of what each family of calls got wrong.

#include <cstdint>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace velumbra::prueba {

// Calls per family in a test run; VELUMBRA_LLAMADAS_HOSTILES raises it (10⁶ for a long
// sweep outside the test suite).
long LlamadasHostiles(long porDefecto);

class Generador {
 public:
  explicit Generador(uint64_t semilla) : rng_(semilla) {}

  // With probability p one of the hostile values (0, −0, 5e-324, ±1e308, ±DBL_MAX, NaN,
  // ±inf, …, or −nominal); otherwise a positive value within three decades of nominal.
  double Valor(double nominal, double p = 0.2);
  // As Valor, never negative, NaN or infinite: the "positive inputs" of the chart fits.
  double Positivo(double nominal, double p = 0.2);
  bool Moneda(double p) { return std::bernoulli_distribution(p)(rng_); }
  int Entero(int desde, int hasta) { return std::uniform_int_distribution(desde, hasta)(rng_); }
  std::vector<double> Vector(std::size_t n, double nominal, double p = 0.2);
  // What a user may type in a number box: a plain number near nominal, or garbage (empty,
  // letters, 1e400, 5e-324, "nan", separators of other locales, very long digit runs, …).
  std::string Texto(double nominal, double p = 0.3);
  // A plain number within a factor of two of nominal, as text.
  std::string TextoCerca(double nominal);

 private:
  std::mt19937_64 rng_;
};

// Faults found, by family and kind, with the first few examples of each.
class Juez {
 public:
  void Llamada(const std::string& familia) { ++familias_[familia].llamadas; }
  void Falta(const std::string& familia, const std::string& clase, const std::string& ejemplo);
  long Faltas() const;
  std::string Informe() const;

 private:
  struct Familia {
    long llamadas = 0;
    std::map<std::string, long> faltas;
    std::vector<std::string> ejemplos;
  };
  std::map<std::string, Familia> familias_;
};

// Kinds of fault.
inline constexpr const char* kNoFinito = "NaN or inf";
inline constexpr const char* kNegativo = "negative magnitude";
inline constexpr const char* kExitoConFallo = "success with a failure value";
inline constexpr const char* kFalloSinAviso = "failure value without a notice";

// "a=1, b=2" for the examples.
template <typename... T>
std::string Describir(const char* nombres, T... valores) {
  std::ostringstream s;
  s.precision(17);
  s << nombres << " =";
  ((s << ' ' << valores), ...);
  return s.str();
}

}  // namespace velumbra::prueba
