#include "simulation/composicion.h"

#include <cmath>

#include "simulation/textos_simulacion.h"

namespace velumbra {

namespace {

bool EsMasica(int base) { return base == kFraccionMasica || base == kPorcentajeMasico; }

}  // namespace

double SumaObjetivo(int base) {
  return base == kPorcentajeMasico || base == kPorcentajeMolar ? 100.0 : 1.0;
}

double SumaComposicion(const std::vector<double>& valores) {
  double s = 0;
  for (double v : valores) s += v;
  return s;
}

std::vector<double> Normalizar(const std::vector<double>& valores, int base) {
  const double s = SumaComposicion(valores);
  const double t = SumaObjetivo(base);
  std::vector<double> r;
  r.reserve(valores.size());
  // The fractions are simply divided by the sum, so 1/1/1 gives exactly 1/3 before rounding.
  for (double v : valores) r.push_back(static_cast<float>(t == 1.0 ? v / s : v * t / s));
  return r;
}

std::vector<std::optional<double>> PesosMoleculares(const PropComponentes& componentes, int n) {
  std::vector<std::optional<double>> pesos(std::max(n, 0));
  for (int i = 0; i < n && i < static_cast<int>(componentes.size()); ++i) {
    const auto M = componentes[i][kCompPesoMolec].Numero();
    if (M && *M > 0 && std::isfinite(*M)) pesos[i] = *M;
  }
  return pesos;
}

ConversionComposicion AFraccionMolar(const std::vector<double>& valores, int base,
                                     const std::vector<std::optional<double>>& pesos) {
  ConversionComposicion c;
  const size_t n = valores.size();
  c.x.assign(n, 0.0);
  if (!EsMasica(base)) {
    const double escala = base == kPorcentajeMolar ? 100.0 : 1.0;
    for (size_t i = 0; i < n; ++i) c.x[i] = valores[i] / escala;
    return c;
  }
  double D = 0;
  for (size_t i = 0; i < n; ++i) {
    if (i >= pesos.size() || !pesos[i]) {
      c.sinPeso = static_cast<int>(i);
      return c;
    }
    D += valores[i] / *pesos[i];
  }
  // Nothing typed weighs anything: no composition to keep.
  if (D == 0 || !std::isfinite(D)) return c;
  for (size_t i = 0; i < n; ++i) c.x[i] = valores[i] / *pesos[i] / D;
  return c;
}

std::optional<std::vector<double>> DesdeFraccionMolar(
    const std::vector<double>& x, int base, const std::vector<std::optional<double>>& pesos) {
  const double escala = SumaObjetivo(base);
  std::vector<double> r(x.size(), 0.0);
  if (!EsMasica(base)) {
    for (size_t i = 0; i < x.size(); ++i) r[i] = x[i] * escala;
    return r;
  }
  double total = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    if (x[i] == 0) continue;
    if (i >= pesos.size() || !pesos[i]) return std::nullopt;
    total += x[i] * *pesos[i];
  }
  if (total == 0 || !std::isfinite(total)) return std::nullopt;
  for (size_t i = 0; i < x.size(); ++i)
    if (x[i] != 0) r[i] = x[i] * *pesos[i] / total * escala;
  return r;
}

std::string TextoSinPesoMolecular(const std::string& componente, int corriente) {
  return "Falta el peso molecular de " + componente +
         ": no se puede convertir la composición de la corriente " + kNombreCorriente[corriente];
}

}  // namespace velumbra
