#include "properties/tension_superficial.h"

#include <cmath>

#include "model/unidades.h"

namespace velumbra {

namespace {

constexpr double kDinaPorCm = 0.001;     // dyn/cm → N/m
// A molar volume: V [m³/kmol] = kM3KmolPorCm3Mol · V' [cm³/mol], so V / kM3KmolPorCm3Mol is V'.
constexpr double kM3KmolPorCm3Mol = 0.001;

std::optional<double> NoNegativo(double sigma) {
  if (!(sigma >= 0) || !std::isfinite(sigma)) return std::nullopt;
  return sigma;
}

std::optional<double> FormaEotvos(double T, double Tc, double V, double desplazamiento) {
  if (!(V > 0)) return std::nullopt;
  const double v = V / kM3KmolPorCm3Mol;
  return NoNegativo(2.12 * (Tc - desplazamiento - T) / std::pow(v, 2.0 / 3.0) * kDinaPorCm);
}

// σ of the Brock-Bird family for a given K = 0.133·αc − 0.281.
std::optional<double> FormaBrockBird(double T, double Tc, double Pa, double K) {
  const double Tr = T / Tc;
  if (!(Tr <= 1)) return std::nullopt;
  return NoNegativo(std::pow(Pa, 2.0 / 3.0) * std::pow(Tc, 1.0 / 3.0) * K *
                    std::pow(1 - Tr, 11.0 / 9.0) * kDinaPorCm);
}

bool DatosBrockBird(double Tc, double Pc, double Tb) { return Pc > 0 && Tb > 0 && Tb < Tc; }

struct Evaluacion {
  std::optional<double> sigma;
  const char* aviso = nullptr;
};

// One pure value with the notice its failure deserves.
Evaluacion EvaluarPura(double T, double Tc, double Pc, double V, double Tb,
                       const EntradaTensionSuperficial& entrada) {
  if (!(T > 0 && Tc > 0) || !std::isfinite(T) || !std::isfinite(Tc))
    return {std::nullopt, kAvisoParametrosInsuficientes};
  switch (entrada.datos) {
    case DatosTension::kVolumen:
      if (!(V > 0) || !std::isfinite(V)) return {std::nullopt, kAvisoParametrosInsuficientes};
      break;
    case DatosTension::kCriticaEbullicion:
      if (!(Pc > 0 && Tb > 0) || !std::isfinite(Pc) || !std::isfinite(Tb))
        return {std::nullopt, kAvisoParametrosInsuficientes};
      break;
  }
  const std::optional<double> sigma = entrada.calcular(T, Tc, Pc, V, Tb);
  // Past the data checks, an undefined or negative tension means conditions the method does
  // not cover (above Tc, Tb ≥ Tc, Ramsay-Shields near Tc).
  if (!sigma) return {std::nullopt, kAvisoFueraDeIntervalo};
  return {sigma, nullptr};
}

constexpr EntradaTensionSuperficial kFila[] = {
    {"Eötvös", DatosTension::kVolumen,
     [](double T, double Tc, double, double V, double) { return TensionEotvos(T, Tc, V); }},
    {"Ramsey-Shield-Eötvös", DatosTension::kVolumen,
     [](double T, double Tc, double, double V, double) { return TensionRamseyShield(T, Tc, V); }},
    {"Brock-Bird", DatosTension::kCriticaEbullicion,
     [](double T, double Tc, double Pc, double, double Tb) {
       return TensionBrockBird(T, Tc, Pc, Tb);
     }},
    {"Brock-Bird-Riedel", DatosTension::kCriticaEbullicion,
     [](double T, double Tc, double Pc, double, double Tb) {
       return TensionBrockBirdRiedel(T, Tc, Pc, Tb);
     }},
    {"Brock-Bird-Miller", DatosTension::kCriticaEbullicion,
     [](double T, double Tc, double Pc, double, double Tb) {
       return TensionBrockBirdMiller(T, Tc, Pc, Tb);
     }},
};

constexpr auto kNombres = NombresDeFila(kFila);

}  // namespace

std::span<const EntradaTensionSuperficial> FilaTensionSuperficial() { return kFila; }
std::span<const std::string_view> NombresTensionSuperficial() { return kNombres; }

std::optional<double> TensionEotvos(double T, double Tc, double V) {
  return FormaEotvos(T, Tc, V, 0);
}

std::optional<double> TensionRamseyShield(double T, double Tc, double V) {
  return FormaEotvos(T, Tc, V, 6);
}

std::optional<double> TensionBrockBird(double T, double Tc, double Pc, double Tb) {
  if (!DatosBrockBird(Tc, Pc, Tb)) return std::nullopt;
  const double Pa = Pc / kBarPorAtm, Tbr = Tb / Tc;
  const double Q = 0.9076 * (1 + Tbr * std::log(Pa) / (1 - Tbr));
  return FormaBrockBird(T, Tc, Pa, 0.133 * Q - 0.281);
}

std::optional<double> TensionBrockBirdRiedel(double T, double Tc, double Pc, double Tb) {
  if (!DatosBrockBird(Tc, Pc, Tb)) return std::nullopt;
  const double Pa = Pc / kBarPorAtm, Tbr = Tb / Tc;
  const double h = 36 / Tbr - 35 + 42 * std::log(Tbr) - std::pow(Tbr, 6);
  const double alfa = (0.315 * h + std::log(Pa)) / (0.0838 * h - std::log(Tbr));
  return FormaBrockBird(T, Tc, Pa, 0.133 * alfa - 0.281);
}

std::optional<double> TensionBrockBirdMiller(double T, double Tc, double Pc, double Tb) {
  if (!DatosBrockBird(Tc, Pc, Tb)) return std::nullopt;
  const double Pa = Pc / kBarPorAtm, Tbr = Tb / Tc;
  return FormaBrockBird(T, Tc, Pa, 0.1207 * (1 + Tbr * std::log(Pa) / (1 - Tbr)) - 0.281);
}

double CalcularTensionSuperficialPura(double T, double Tc, double Pc, double /*w*/, double V,
                                      double Tb, double /*Psat*/, int16_t metodo,
                                      Notificador& notificador) {
  const EntradaTensionSuperficial* entrada = EntradaDeFila(FilaTensionSuperficial(), metodo);
  if (!entrada) return 0;
  const auto e = EvaluarPura(T, Tc, Pc, V, Tb, *entrada);
  if (!e.sigma) {
    notificador.Mostrar(e.aviso, kTituloError);
    return kFalloTension;
  }
  return *e.sigma;
}

double CalcularTensionSuperficialMezcla(
    double T, std::span<const double> x, std::span<const double> Tc, std::span<const double> Pc,
    std::span<const double> /*Vc*/, std::span<const double> /*Zc*/, std::span<const double> /*w*/,
    std::span<const double> V, std::span<const double> Tb, std::span<const double> /*Psat*/,
    int16_t metodo, Notificador& notificador) {
  const EntradaTensionSuperficial* entrada = EntradaDeFila(FilaTensionSuperficial(), metodo);
  if (!entrada) return 0;
  auto avisar = [&](const char* texto) {
    notificador.Mostrar(texto, kTituloError);
    return kFalloTension;
  };
  const size_t nc = x.size();
  if (nc == 0 || Tc.size() < nc || Pc.size() < nc || V.size() < nc || Tb.size() < nc)
    return avisar(kAvisoParametrosInsuficientes);
  double s1 = 0, s2 = 0;
  for (size_t i = 0; i < nc; ++i) {
    if (!(x[i] >= 0) || !std::isfinite(x[i])) return avisar(kAvisoParametrosInsuficientes);
    // A component absent from the liquid takes no part, whatever its data hold.
    if (x[i] == 0) continue;
    // Its molar volume weighs it in every method: without it the component would vanish.
    if (!(V[i] > 0) || !std::isfinite(V[i])) return avisar(kAvisoParametrosInsuficientes);
    const auto e = EvaluarPura(T, Tc[i], Pc[i], V[i], Tb[i], *entrada);
    if (!e.sigma) return avisar(e.aviso);
    s1 += x[i] * V[i];
    s2 += x[i] * V[i] * std::pow(*e.sigma, 0.25);
  }
  if (!(s1 > 0)) return avisar(kAvisoParametrosInsuficientes);
  // Extreme fractions or volumes overflow the sums: no mixture value rather than NaN or inf.
  const double sigma = std::pow(s2 / s1, 4);
  if (!std::isfinite(sigma)) return avisar(kAvisoFueraDeIntervalo);
  return sigma;
}

}  // namespace velumbra
