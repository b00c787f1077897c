#include "hydraulics/caida_presion_robbins.h"

#include <cmath>
#include <optional>
#include <utility>

#include "hydraulics/caida_presion_eckert.h"
#include "model/avisos_correlacion.h"
#include "model/unidades.h"

namespace velumbra {
namespace {

constexpr double kM2PorPie2 = 0.09290304;
constexpr double kKgSPorLbH = 0.000126;
// Robbins' liquid loading factor takes its (20/Fpd)^0.5 form below this dry packing factor.
constexpr double kFpdFormaBaja = 15.0;
// A pressure within rounding of Pref is Pref: 1 atm typed in atm, Pa or kPa is 1.01325 bar
// to the last digits only.
constexpr double kHolguraPresion = 1e-9;

// x^0.1 as e^(0.1·ln x): within two ulps of the exact power for 6e-6 < x < 1.6e5 (measured),
// and cheaper than pow.
double PotenciaDecima(double x) { return std::exp(0.1 * std::log(x)); }

double EnBarPorMetro(double p) {
  constexpr double kFactor = kBarPorPulgadaAgua / kMetroPorPie;
  const double r = p * kFactor;
  return std::isfinite(r) ? r : kFallo;
}

// Strigle's flow parameter X and capacity parameter Y = Cs Fp^0.5 ν^0.05 (ft/s, 1/ft, cSt);
// nothing where a root or a power has no value.
std::optional<std::pair<double, double>> ParametrosStrigle(double uL, double uG, double rhoL,
                                                           double rhoG, double rhoW, double muL,
                                                           double Fp) {
  const double nu = (1000.0 * muL) / (rhoL / rhoW);
  const double razon = rhoG / (rhoL - rhoG);
  if (razon < 0 || Fp < 0 || nu < 0) return std::nullopt;
  const double Cs = kPiePorMetro * uG * std::sqrt(razon);
  const double Y = Cs * std::sqrt(Fp) * std::pow(nu, 0.05);
  const double X = (uL / uG) * std::sqrt(rhoL / rhoG);
  return std::pair{X, Y};
}

constexpr double kFlujo = kM2PorPie2 / kKgSPorLbH;  // kg/(s·m²) to lb/(h·ft²)

// Liquid loading factor, eq. 8.15a, μ' in cP; for dry packing factors below 15 1/ft, eq. 8.15b
// with (20/Fpd)^0.5, whatever the pressure. The published form itself jumps there (by a factor
// of about 1.5 at high liquid loads, as Kister notes).
double FactorLiquido(double Fp, double L, double rhoL, double muL) {
  // The liquid mass flux in lb/(h·ft²) scaled to water's density, L'·62.4/ρL' (ρL' in lb/ft³).
  const double LComoAgua = L * kFlujo * (62.4 * kKgM3PorLbPie3 / rhoL);
  const double raizFp = std::sqrt(Fp * 0.05);
  return LComoAgua * (Fp < kFpdFormaBaja ? std::sqrt(20.0 / Fp) : raizFp) *
         PotenciaDecima(muL * 1000.0);
}

}  // namespace

double FactorLiquidoRobbins(double Fp, double L, double rhoL, double muL) {
  if (Fp < 0 || muL < 0) return kFallo;
  return FactorLiquido(Fp, L, rhoL, muL);
}

double CaidaPresionRobbins(const EntornoCorrelacion& entorno, double Fp, double G, double L,
                           double rhoG, double rhoL, double muL, double P, double Pref) {
  const double dp = CaidaPresionRobbins(Fp, G, L, rhoG, rhoL, muL, P, Pref);
  if (dp > 0 && FactorLiquidoRobbins(Fp, L, rhoL, muL) > kFactorLiquidoRobbinsMaximo)
    AvisarFuera(entorno, TipoMensaje::kFueraDeIntervalo);
  return dp;
}

double CaidaPresionRobbins(double Fp, double G, double L, double rhoG, double rhoL, double muL,
                           double P, double Pref) {
  if (rhoG < 0 || Fp < 0 || muL < 0) return kFallo;
  constexpr double kLn10 = 2.302585092994046;
  // The density in lb/ft³ by the reciprocal of kKgM3PorLbPie3, not by the ten digits of
  // kLbPie3PorKgM3 (another double).
  constexpr double kInversoKgM3PorLbPie3 = 1.0 / kKgM3PorLbPie3;
  const double Fs = G * (kFlujo / 3600.0) / std::sqrt(rhoG * kInversoKgM3PorLbPie3);
  const double raizFp = std::sqrt(Fp * 0.05);
  // Gas loading factor, Kister (1992) eq. 8.14a; above the atmosphere the gas-density
  // correction 10^(0.3·ρG'), ρG' in lb/ft³, of eq. 8.14b: Robbins gives it as a preliminary
  // estimate only, and it raises the drop of air by some 11 % there (the published form jumps
  // at Pref; below and at it, nothing depends on the pressure).
  double Gf = 986.0 * Fs * raizFp;
  if (P > Pref * (1.0 + kHolguraPresion))
    Gf *= std::exp(kLn10 * 0.3 * (rhoG * kInversoKgM3PorLbPie3));
  const double Lf = FactorLiquido(Fp, L, rhoL, muL);
  if (Lf < 0) return kFallo;
  // Eq. 8.13, ΔP = T + 0.4 (Lf/20 000)^0.1 T⁴ with the term T = 7.4e-8 Gf² 10^(2.7e-5·Lf).
  const double termino = 7.4e-8 * Gf * Gf * std::exp(kLn10 * 2.7e-5 * Lf);
  const double terminoAlCuadrado = termino * termino;
  return EnBarPorMetro(termino +
                       0.4 * PotenciaDecima(Lf * 5e-5) * terminoAlCuadrado * terminoAlCuadrado);
}

double CaidaPresionStrigle(double uL, double uG, double rhoL, double rhoG, double rhoW, double muL,
                           double Fp) {
  const auto XY = ParametrosStrigle(uL, uG, rhoL, rhoG, rhoW, muL, Fp);
  if (!XY) return kFallo;
  const auto& c = kCoeficientesStrigle;
  const auto [X, Y] = *XY;
  const double X2 = X * X, X3 = X2 * X;
  const double e = std::exp((c[20] + c[21] * X) * Y);
  const double p =
      (c[0] + c[1] * X + c[2] * X2 + c[3] * X3) + (c[4] + c[5] * X + c[6] * X2 + c[7] * X3) * Y +
      (c[8] + c[9] * X + c[10] * X2 + c[11] * X3) * Y * Y +
      (c[12] + c[13] * X + c[14] * X2) * std::exp((c[15] + c[16] * X + c[17] * X2) * Y) +
      (c[18] + c[19] * X) * e * e;
  return EnBarPorMetro(p);
}

bool EnGraficoStrigle(double X, double Y) {
  if (!(X >= kParametroFlujoMinimoGrafico && X <= kParametroFlujoMaximoGrafico)) return false;
  // p = A + B·Y + C·Y² + D·e^(E·Y) + F·e^(2G·Y), each of A … G a polynomial in X.
  const auto& c = kCoeficientesStrigle;
  const double X2 = X * X, X3 = X2 * X;
  const double A = c[0] + c[1] * X + c[2] * X2 + c[3] * X3,
               dA = c[1] + 2 * c[2] * X + 3 * c[3] * X2;
  const double B = c[4] + c[5] * X + c[6] * X2 + c[7] * X3,
               dB = c[5] + 2 * c[6] * X + 3 * c[7] * X2;
  const double C = c[8] + c[9] * X + c[10] * X2 + c[11] * X3,
               dC = c[9] + 2 * c[10] * X + 3 * c[11] * X2;
  const double D = c[12] + c[13] * X + c[14] * X2, dD = c[13] + 2 * c[14] * X;
  const double E = c[15] + c[16] * X + c[17] * X2, dE = c[16] + 2 * c[17] * X;
  const double F = c[18] + c[19] * X, dF = c[19];
  const double G = c[20] + c[21] * X, dG = c[21];
  const double eE = std::exp(E * Y), eG = std::exp(2 * G * Y);
  const double p = A + B * Y + C * Y * Y + D * eE + F * eG;
  const double pX = dA + dB * Y + dC * Y * Y + (dD + D * dE * Y) * eE + (dF + 2 * F * dG * Y) * eG;
  return p >= kCaidaMinimaGrafico && pX > 0;
}

double CaidaPresionStrigle(const EntornoCorrelacion& entorno, double uL, double uG, double rhoL,
                           double rhoG, double rhoW, double muL, double Fp) {
  const double r = CaidaPresionStrigle(uL, uG, rhoL, rhoG, rhoW, muL, Fp);
  // A pressure drop ≤ 0 is no value: the dispatcher says it lies off the chart.
  if (r > 0) {
    const auto XY = ParametrosStrigle(uL, uG, rhoL, rhoG, rhoW, muL, Fp);
    if (XY && !EnGraficoStrigle(XY->first, XY->second))
      AvisarFuera(entorno, TipoMensaje::kFueraDelGrafico);
  }
  return r;
}

}  // namespace velumbra
