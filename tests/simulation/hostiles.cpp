#include "simulation/hostiles.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace velumbra::prueba {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kSubnormal = std::numeric_limits<double>::denorm_min();  // 5e-324

const double kHostiles[] = {0.0,   -0.0,  -1.0,   kSubnormal, 1e-320, 1e-300, 1e-30, 1e30,
                            1e300, 1e308, -1e308, kMax,       -kMax,  kInf,   -kInf, std::nan("")};
const double kHostilesPositivos[] = {kSubnormal, 1e-320, 1e-300, 1e-30, 1e30, 1e300, 1e308, kMax};

const char* const kTextos[] = {
    "",       " ",      "abc",  "1e308",  "-1e308", "1e400",     "-1e400", "5e-324",
    "1e-320", "1e-400", "nan",  "NaN",    "inf",    "-inf",      "0",      "-0",
    "1,5",    "+.5e",   "--3",  ".",      "e5",     "0x1p3",     "\t7",    "1 000",
    "１２",   "١٢",     "\xff", "1e",     "1e+",    "+",         "-",      "1.7976931348623157e308",
    "2e308",  "1e-5",   "1E3",  "  42  ", "3.",     "-.0000001", "∞",      "1d3"};

}  // namespace

long LlamadasHostiles(long porDefecto) {
  if (const char* v = std::getenv("VELUMBRA_LLAMADAS_HOSTILES")) {
    const long n = std::atol(v);
    if (n > 0) return n;
  }
  return porDefecto;
}

double Generador::Valor(double nominal, double p) {
  if (Moneda(p)) {
    const int n = static_cast<int>(std::size(kHostiles));
    const int i = Entero(0, n);
    return i == n ? -nominal : kHostiles[i];
  }
  return nominal * std::pow(10.0, std::uniform_real_distribution(-3.0, 3.0)(rng_));
}

double Generador::Positivo(double nominal, double p) {
  if (Moneda(p)) return kHostilesPositivos[Entero(0, std::size(kHostilesPositivos) - 1)];
  return nominal * std::pow(10.0, std::uniform_real_distribution(-3.0, 3.0)(rng_));
}

std::vector<double> Generador::Vector(std::size_t n, double nominal, double p) {
  std::vector<double> v(n);
  for (double& x : v) x = Valor(nominal, p);
  return v;
}

std::string Generador::Texto(double nominal, double p) {
  if (Moneda(p)) return kTextos[Entero(0, std::size(kTextos) - 1)];
  std::ostringstream s;
  s.precision(Entero(1, 17));
  s << Valor(nominal, 0.05);
  return s.str();
}

std::string Generador::TextoCerca(double nominal) {
  std::ostringstream s;
  s.precision(8);
  s << nominal * std::pow(2.0, std::uniform_real_distribution(-1.0, 1.0)(rng_));
  return s.str();
}

void Juez::Falta(const std::string& familia, const std::string& clase, const std::string& ejemplo) {
  Familia& f = familias_[familia];
  if (f.faltas[clase]++ < 3) f.ejemplos.push_back(clase + ": " + ejemplo);
}

long Juez::Faltas() const {
  long n = 0;
  for (const auto& [nombre, f] : familias_)
    for (const auto& [clase, k] : f.faltas) n += k;
  return n;
}

std::string Juez::Informe() const {
  std::ostringstream s;
  for (const auto& [nombre, f] : familias_) {
    s << nombre << ": " << f.llamadas << " calls";
    for (const auto& [clase, k] : f.faltas) s << ", " << k << ' ' << clase;
    s << '\n';
    for (const auto& e : f.ejemplos) s << "    " << e << '\n';
  }
  return s.str();
}

}  // namespace velumbra::prueba
