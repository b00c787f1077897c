#include "hydraulics/caida_presion_eckert.h"

#include <array>
#include <cmath>

#include "model/avisos_correlacion.h"
#include "model/unidades.h"

namespace velumbra {
namespace {

constexpr double kGIngles = 32.2;  // ft/s²

// The curve coefficients b_i at the pressure drop x.
std::array<double, 4> CoeficientesCurva(const CoeficientesEckert& C, double x) {
  std::array<double, 4> bi{};
  for (int i = 0; i < 4; ++i) {
    const auto& k = C[i];
    bi[i] = k[0] * x * x * x + k[1] * x * x + k[2] * x + k[3] + k[4] / (x * x) + k[5] / x;
  }
  return bi;
}

// The capacity term log10 Y of the fitted curve of pressure drop x (in H2O/ft) at lx = log10 X,
// and its slope d log10 Y / d log10 X along that curve.
struct PuntoCurva {
  double logY, pendiente;
};
PuntoCurva Curva(const CoeficientesEckert& C, double x, double lx) {
  const auto bi = CoeficientesCurva(C, x);
  return {((bi[0] * lx + bi[1]) * lx + bi[2]) * lx + bi[3],
          (3.0 * bi[0] * lx + 2.0 * bi[1]) * lx + bi[2]};
}

}  // namespace

std::optional<LecturaEckert> LeerGraficoEckert(const CoeficientesEckert& C, double X, double Y) {
  if (!(X > 0) || !(Y > 0) || !std::isfinite(X) || !std::isfinite(Y)) return std::nullopt;
  const double lx = std::log10(X), t = std::log10(Y);
  constexpr int n = static_cast<int>(kCurvasGraficoEckert.size());
  std::array<PuntoCurva, n> curvas{};
  for (int k = 0; k < n; ++k) curvas[k] = Curva(C, kCurvasGraficoEckert[k], lx);
  // The spacing of curves k and k + 1 in log Y per decade of pressure drop.
  auto separacion = [&](int k) {
    return (curvas[k + 1].logY - curvas[k].logY) /
           std::log10(kCurvasGraficoEckert[k + 1] / kCurvasGraficoEckert[k]);
  };
  // The highest curve the fit tells apart from the one below it, at this flow parameter. The two
  // lowest need no test: within the chart's flow parameters they stand 0.885 or more apart.
  int alta = 1;
  while (alta + 1 < n && separacion(alta) >= kSeparacionMinimaCurvas) ++alta;
  // The pair the point lies between, or the nearest one off either end.
  int k = 0;
  while (k + 1 < alta && t > curvas[k + 1].logY) ++k;
  const double s = separacion(k);
  if (!(s > 0)) return std::nullopt;
  const double w = (t - curvas[k].logY) / (curvas[k + 1].logY - curvas[k].logY);
  const double caida = kCurvasGraficoEckert[k] *
                       std::pow(kCurvasGraficoEckert[k + 1] / kCurvasGraficoEckert[k], w);
  // d log10 p / d log10 X at a fixed gas load is −m/s, and d ln p / d ln u_G at a fixed liquid
  // load (X ∝ 1/u_G, Y ∝ u_G²) is (2 + m)/s, m the curves' slope weighted as the point lies.
  const double m = (1.0 - w) * curvas[k].pendiente + w * curvas[k + 1].pendiente;
  const bool en = w >= 0 && w <= 1 && X >= kParametroFlujoMinimoGrafico &&
                  X <= kParametroFlujoMaximoGrafico && curvas[k].pendiente < 0 &&
                  curvas[k + 1].pendiente < 0 && (2.0 + m) / s >= 1.0;
  if (!std::isfinite(caida)) return std::nullopt;
  return LecturaEckert{caida, en};
}

double CaidaPresionPrahl(double uL, double uG, double rhoL, double rhoG, double rhoW, double muL,
                         double Fp) {
  const double rG = kLbPie3PorKgM3 * rhoG;
  const double rL = kLbPie3PorKgM3 * rhoL;
  const double flujoGas = kPiePorMetro * uG * rG;
  const double Y =
      flujoGas * flujoGas * Fp * std::pow(1000.0 * muL, 0.2) * (rhoW / rhoL) / (rG * rL * kGIngles);
  const double X = (uL / uG) * std::sqrt(rhoL / rhoG);
  const double p = (14.0 * X + 6.0) * Y / (1.0 - (35.0 * X + 3.0) * Y);
  const double r = p * kBarPorPulgadaAgua / kMetroPorPie;
  return std::isfinite(r) ? r : kFallo;
}

double FuncionEckert(const CoeficientesEckert& C, double a, double b, double x, double c) {
  const auto bi = CoeficientesCurva(C, x);
  const double lx = std::log(a / c) / std::log(10.0);
  const double v = kPiePorMetro * c;
  return -std::log(b * v * v) / std::log(10.0) + bi[0] * lx * lx * lx + bi[1] * lx * lx +
         bi[2] * lx + bi[3];
}

double CaidaPresionEckert(const EntornoCorrelacion& entorno, double uL, double uG, double rhoL,
                          double rhoG, double rhoW, double muL, double Fp) {
  // X and Y as FuncionEckert forms them: X = a/u_G, Y = b (3.2808 u_G)².
  const double a = uL * std::sqrt(rhoL / rhoG);
  const double b =
      (1.0 / kGIngles) * (rhoG / rhoL) * (rhoW / rhoL) * Fp * std::pow(1000.0 * muL, 0.2);
  const double v = kPiePorMetro * uG;
  const auto lectura = LeerGraficoEckert(kCoeficientesEckert, a / uG, b * v * v);
  if (!lectura) return ResultadoFinito(entorno, std::nan(""));
  if (!lectura->enGrafico) AvisarFuera(entorno, TipoMensaje::kFueraDelGrafico);
  return ResultadoFinito(entorno, lectura->caida * kBarPorPulgadaAgua / kMetroPorPie);
}

}  // namespace velumbra
