#include "properties/iapws_if97.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "properties/potencias.h"

namespace velumbra {
namespace {

// One term of an IF97 series: exponents I_i, J_i and coefficient n_i, as published.
struct TerminoIf97 {
  int16_t I;
  int16_t J;
  double n;
};

// Region 1, IF97 Table 2: the 34 terms of the dimensionless Gibbs energy γ(π, τ).
constexpr std::array<TerminoIf97, 34> kRegion1 = {{
    {0, -2, 0.14632971213167},        {0, -1, -0.84548187169114},
    {0, 0, -0.37563603672040e1},      {0, 1, 0.33855169168385e1},
    {0, 2, -0.95791963387872},        {0, 3, 0.15772038513228},
    {0, 4, -0.16616417199501e-1},     {0, 5, 0.81214629983568e-3},
    {1, -9, 0.28319080123804e-3},     {1, -7, -0.60706301565874e-3},
    {1, -1, -0.18990068218419e-1},    {1, 0, -0.32529748770505e-1},
    {1, 1, -0.21841717175414e-1},     {1, 3, -0.52838357969930e-4},
    {2, -3, -0.47184321073267e-3},    {2, 0, -0.30001780793026e-3},
    {2, 1, 0.47661393906987e-4},      {2, 3, -0.44141845330846e-5},
    {2, 17, -0.72694996297594e-15},   {3, -4, -0.31679644845054e-4},
    {3, 0, -0.28270797985312e-5},     {3, 6, -0.85205128120103e-9},
    {4, -5, -0.22425281908000e-5},    {4, -2, -0.65171222895601e-6},
    {4, 10, -0.14341729937924e-12},   {5, -8, -0.40516996860117e-6},
    {8, -11, -0.12734301741641e-8},   {8, -6, -0.17424871230634e-9},
    {21, -29, -0.68762131295531e-18}, {23, -31, 0.14478307828521e-19},
    {29, -38, 0.26335781662795e-22},  {30, -39, -0.11947622640071e-22},
    {31, -40, 0.18228094581404e-23},  {32, -41, -0.93537087292458e-25},
}};

// Region 3, IF97 Table 30: the 40 terms of the dimensionless Helmholtz energy φ(δ, τ).
// Row 1 is the coefficient n_1 of the logarithmic term n_1·ln δ (its I and J are unused).
constexpr std::array<TerminoIf97, 40> kRegion3 = {{
    {0, 0, 0.10658070028513e1},     {0, 0, -0.15732845290239e2},   {0, 1, 0.20944396974307e2},
    {0, 2, -0.76867707878716e1},    {0, 7, 0.26185947787954e1},    {0, 10, -0.28080781148620e1},
    {0, 12, 0.12053369696517e1},    {0, 23, -0.84566812812502e-2}, {1, 2, -0.12654315477714e1},
    {1, 6, -0.11524407806681e1},    {1, 15, 0.88521043984318},     {1, 17, -0.64207765181607},
    {2, 0, 0.38493460186671},       {2, 2, -0.85214708824206},     {2, 6, 0.48972281541877e1},
    {2, 7, -0.30502617256965e1},    {2, 22, 0.39420536879154e-1},  {2, 26, 0.12558408424308},
    {3, 0, -0.27999329698710},      {3, 2, 0.13899799569460e1},    {3, 4, -0.20189915023570e1},
    {3, 16, -0.82147637173963e-2},  {3, 26, -0.47596035734923},    {4, 0, 0.43984074473500e-1},
    {4, 2, -0.44476435428739},      {4, 4, 0.90572070719733},      {4, 26, 0.70522450087967},
    {5, 1, 0.10770512626332},       {5, 3, -0.32913623258954},     {5, 26, -0.50871062041158},
    {6, 0, -0.22175400873096e-1},   {6, 2, 0.94260751665092e-1},   {6, 26, 0.16436278447961},
    {7, 2, -0.13503372241348e-1},   {8, 26, -0.14834345352472e-1}, {9, 2, 0.57922953628084e-3},
    {9, 26, 0.32308904703711e-2},   {10, 0, 0.80964802996215e-4},  {10, 1, -0.16557679795037e-3},
    {11, 26, -0.44923899061815e-4},
}};

// Region 4, IF97 Table 34: n_1 … n_10 of the saturation equations (index 0 holds n_1).
constexpr std::array<double, 10> kRegion4 = {
    0.11670521452767e4,  -0.72421316703206e6, -0.17073846940092e2, 0.12020824702470e5,
    -0.32325550322333e7, 0.14915108613530e2,  -0.48232657361591e4, 0.40511340542057e6,
    -0.23855557567849,   0.65017534844798e3,
};

// Region 1 reducing constants (IF97 eq. 7): p* = 16.53 MPa, T* = 1386 K.
constexpr double kPEstrellaRegion1Pa = 16.53e6;
constexpr double kTEstrellaRegion1 = 1386.0;

constexpr double kPascalPorBar = 1.0e5;

// Exponent ranges of the series, for their power tables: region 1 has I − 1 ≤ 31 and
// −41 ≤ J ≤ 17, region 3 I ≤ 11 and 0 ≤ J ≤ 26.
constexpr int kMaxIRegion1 = 32, kMaxJRegion1 = 17, kMinJRegion1 = -41;
constexpr int kMaxIRegion3 = 11, kMaxJRegion3 = 26;

template <std::size_t N>
constexpr bool DentroDe(const std::array<TerminoIf97, N>& terminos, int maxI, int minJ, int maxJ) {
  for (const TerminoIf97& t : terminos)
    if (t.I < 0 || t.I > maxI || t.J < minJ || t.J > maxJ) return false;
  return true;
}
static_assert(DentroDe(kRegion1, kMaxIRegion1, kMinJRegion1, kMaxJRegion1));
static_assert(DentroDe(kRegion3, kMaxIRegion3, 0, kMaxJRegion3));

}  // namespace

double GammaPiRegion1(double tau, double pi) {
  const auto potPi = Potencias<kMaxIRegion1 - 1>(7.1 - pi);  // (7.1 − π)^(I − 1)
  const auto potTau = Potencias<kMaxJRegion1>(tau - 1.222);
  const auto potTauInversa = Potencias<-kMinJRegion1>(1.0 / (tau - 1.222));
  double suma = 0.0;
  for (const TerminoIf97& t : kRegion1) {
    const double nI = t.n * t.I;  // terms with I = 0 add nothing
    if (nI == 0.0) continue;
    const double tauJ = t.J >= 0 ? potTau[t.J] : potTauInversa[-t.J];
    suma += -nI * potPi[t.I - 1] * tauJ;
  }
  return suma;
}

double VolumenEspecificoRegion1(double T, double P) {
  const double tau = kTEstrellaRegion1 / T;
  const double pi = P * kPascalPorBar / kPEstrellaRegion1Pa;
  // v = R·T·π·γ_π / p, written with π / p = 1 / p* so that p = 0 is no 0/0.
  return kIf97R * T * GammaPiRegion1(tau, pi) / kPEstrellaRegion1Pa;
}

double PhiDeltaRegion3(double tau, double delta) {
  const auto potDelta = Potencias<kMaxIRegion3 - 1>(delta);
  const auto potTau = Potencias<kMaxJRegion3>(tau);
  double suma = kRegion3[0].n / delta;
  for (std::size_t i = 1; i < kRegion3.size(); ++i) {
    const TerminoIf97& t = kRegion3[i];
    if (t.I == 0) continue;
    suma += t.n * t.I * potDelta[t.I - 1] * potTau[t.J];
  }
  return suma;
}

double PhiDeltaDeltaRegion3(double tau, double delta) {
  const auto potDelta = Potencias<kMaxIRegion3 - 2>(delta);
  const auto potTau = Potencias<kMaxJRegion3>(tau);
  double suma = -kRegion3[0].n / (delta * delta);
  for (std::size_t i = 1; i < kRegion3.size(); ++i) {
    const TerminoIf97& t = kRegion3[i];
    if (t.I == 0 || t.I == 1) continue;
    suma += t.n * t.I * (t.I - 1) * potDelta[t.I - 2] * potTau[t.J];
  }
  return suma;
}

double DensidadRegion3(double T, double P) {
  constexpr int kMaxPasos = 1000;
  constexpr double kToleranciaRho = 5e-6;  // kg/m³
  if (!std::isfinite(T) || !std::isfinite(P) || T <= 0.0) return kAguaSinConvergencia;
  const double ps = PresionSaturacionAgua(T);
  double rho = (P < ps && T < kIf97TCritica) ? 100.0 : 600.0;
  const double tau = kIf97TCritica / T;
  const double rt_rhoc = kIf97R * T / kIf97RhoCritica;
  const double p_objetivo = P * kPascalPorBar;
  for (int paso = 0; paso < kMaxPasos; ++paso) {
    const double delta = rho / kIf97RhoCritica;
    const double phi_d = PhiDeltaRegion3(tau, delta);
    const double phi_dd = PhiDeltaDeltaRegion3(tau, delta);
    const double pendiente = rt_rhoc * (2.0 * rho * phi_d + rho * rho / kIf97RhoCritica * phi_dd);
    const double p_rho = phi_d * rho * rho * rt_rhoc;
    // A flat or non-finite slope cannot go on. An intermediate step may cross to a slightly
    // negative density and come back (650 K, 222.93 bar does), so only the end value must be
    // a physical density.
    if (!std::isfinite(pendiente) || pendiente == 0.0) return kAguaSinConvergencia;
    const double rho_nueva = rho + (p_objetivo - p_rho) / pendiente;
    if (!std::isfinite(rho_nueva)) return kAguaSinConvergencia;
    if (std::fabs(rho_nueva - rho) < kToleranciaRho)
      return rho_nueva > 0.0 ? rho_nueva : kAguaSinConvergencia;
    rho = rho_nueva;
  }
  return kAguaSinConvergencia;
}

double PresionSaturacionAgua(double T) {
  // Written as "not inside" so that a NaN input is refused too.
  if (!(T >= kIf97TMinSaturacion && T <= kIf97TCritica)) return kAguaFueraDeRango;
  const auto& n = kRegion4;
  const double theta = T + n[8] / (T - n[9]);
  const double A = theta * theta + n[0] * theta + n[1];
  const double B = n[2] * theta * theta + n[3] * theta + n[4];
  const double C = n[5] * theta * theta + n[6] * theta + n[7];
  const double x = 2.0 * C / (-B + std::sqrt(B * B - 4.0 * A * C));  // IF97 eq. 30, MPa^¼
  return 10.0 * x * x * x * x;
}

double TemperaturaSaturacionAgua(double p) {
  if (!(p >= kIf97PMinSaturacion && p <= kIf97PMaxSaturacion)) return kAguaFueraDeRango;
  const auto& n = kRegion4;
  const double beta = std::pow(0.1 * p, 0.25);
  const double E = beta * beta + n[2] * beta + n[5];
  const double F = n[0] * beta * beta + n[3] * beta + n[6];
  const double G = n[1] * beta * beta + n[4] * beta + n[7];
  const double D = 2.0 * G / (-F - std::sqrt(F * F - 4.0 * E * G));
  return (n[9] + D - std::sqrt((n[9] + D) * (n[9] + D) - 4.0 * (n[8] + n[9] * D))) / 2.0;  // eq. 31
}

}  // namespace velumbra
