#include "neural/correlaciones_red.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "model/avisos_correlacion.h"
#include "neural/pesos_red.h"

namespace velumbra {
namespace {

constexpr double kG = 9.81;

struct Limites {
  double min, max;
};
// Validity ranges of the networks' databases, in entry order (inputs, then the output).
constexpr Limites kRangoInundacion[] = {{0.45, 1.0},      {0.0586, 37300}, {0.571, 196000000},
                                        {7.49e-7, 0.278}, {3.21, 1360},    {0.00939, 158}};
constexpr Limites kRangoCarga[] = {{0.067, 0.823},  {0.0645, 5970}, {0.571, 37500000},
                                   {5.5e-7, 0.152}, {17.7, 42400},  {0.0259, 158}};
constexpr Limites kRangoRetencion[] = {{0.000105, 1870}, {4.13e-5, 12.3},    {0.116, 4390},
                                       {1.1e-6, 0.199},  {0.000452, 0.0835}, {0.005, 0.522}};
constexpr Limites kRangoCaidaPresion[] = {{0.8, 4180},
                                          {12, 1405140},
                                          {0.02, 1119},
                                          {19, 52971223},
                                          {4.39997288359988e-7, 0.00745143641741473},
                                          {8, 1490},
                                          {0.02, 315},
                                          {2.53546138124918, 10238.1149181925}};

template <size_t N>
void Llenar(RangosRed& r, int columna, const Limites (&t)[N]) {
  for (size_t k = 0; k < N; ++k) {
    r.valor[columna][k + 1][1] = t[k].min;
    r.valor[columna][k + 1][2] = t[k].max;
  }
}

// The shared geometry: d_p, d_h and the wall factor f_w.
struct Geometria {
  double dp, dh, fw;
};
Geometria CalcularGeometria(double porosidad, double a, double esfericidad, double D) {
  Geometria g{};
  g.dp = 6.0 * (1.0 - porosidad) / a;
  g.dh = (g.dp / esfericidad) *
         std::cbrt(16.0 * std::pow(porosidad, 3) / (28.27431 * std::pow(1.0 - porosidad, 2)));
  g.fw = (a + 4.0 / D) * g.dh / (1.0 - porosidad);
  return g;
}

// Loads the network, checks and scales the inputs, evaluates. The output Y, or nothing
// after posting why.
std::optional<double> Evaluar(const EntornoCorrelacion& entorno, const char* nombre,
                              const std::vector<double>& entradas) {
  RedNeuronal red;
  if (CargarPesos(red, nombre, entorno.CarpetaRedes) != EstadoPesos::kCargados) {
    entorno.mensajes.AgregarMensaje(std::string("Pesos de la red no disponibles: ") + nombre);
    AnotarCausa(entorno, CausaFallo::kDatoFaltante);
    return std::nullopt;
  }
  for (size_t i = 0; i < entradas.size(); ++i) {
    const double v = entradas[i];
    // A log-scaled input must be positive: its logarithm is taken.
    if (!std::isfinite(v) || (red.LogEsc[1][i + 1] == 1 && !(v > 0))) {
      entorno.mensajes.AgregarMensaje(kErrorProcedimiento);
      return std::nullopt;
    }
    red.Entradas[i + 1] = v;
  }
  EvaluarRedNeuronal(red);
  if (!std::isfinite(red.Salidas[1])) {
    entorno.mensajes.AgregarMensaje(kErrorProcedimiento);
    return std::nullopt;
  }
  return red.Salidas[1];
}

// The five inputs of the flooding and loading networks.
std::vector<double> EntradasCapacidad(double rhoL, double muL, double uL, double porosidad,
                                      double a, double esfericidad, const Geometria& g) {
  return {esfericidad, rhoL * uL / (a * muL * (1.0 - porosidad)),
          std::pow(g.dp, 3) * rhoL * rhoL * kG / (muL * muL),
          muL * uL / (rhoL * kG * g.dp * g.dp * porosidad), g.fw};
}

}  // namespace

RangosRed CargarRangos() {
  RangosRed r;
  Llenar(r, 1, kRangoInundacion);
  Llenar(r, 2, kRangoCarga);
  Llenar(r, 3, kRangoRetencion);
  Llenar(r, 4, kRangoCaidaPresion);
  return r;
}

void CalcularInundacionPiche(const EntornoCorrelacion& entorno, double rhoL, double muL, double L,
                             double rhoG, double porosidad, double a, double esfericidad, double D,
                             double G, double& uFl) {
  const RangosRed rangos = CargarRangos();
  const Geometria g = CalcularGeometria(porosidad, a, esfericidad, D);
  const double uL = L / rhoL;
  const auto x = EntradasCapacidad(rhoL, muL, uL, porosidad, a, esfericidad, g);
  const auto Y = Evaluar(entorno, kRedInundacion, x);
  if (!Y) {
    uFl = -1;
    return;
  }
  uFl = uL * *Y / std::sqrt(rhoG / rhoL);
  if (!std::isfinite(uFl)) {
    entorno.mensajes.AgregarMensaje(kErrorProcedimiento);
    uFl = -1;
    return;
  }
  if (G > uFl * rhoG)
    entorno.mensajes.AgregarMensaje("Inundación detectada. Los cálculos pueden ser invalidos");
  const char* fuera = "Valores fuera del rango. El cálculo de inundación puede ser invalido";
  for (int k = 1; k <= 5; ++k)
    if (x[k - 1] < rangos.valor[1][k][1] || x[k - 1] > rangos.valor[1][k][2])
      entorno.mensajes.AgregarMensaje(fuera);
  if (!(rangos.valor[1][6][1] <= *Y && *Y <= rangos.valor[1][6][2]))
    entorno.mensajes.AgregarMensaje(fuera);
}

void CalcularCargaPiche(const EntornoCorrelacion& entorno, double rhoL, double muL, double L,
                        double rhoG, double porosidad, double a, double esfericidad, double D,
                        double& uLp) {
  const Geometria g = CalcularGeometria(porosidad, a, esfericidad, D);
  const double uL = L / rhoL;
  const auto Y =
      Evaluar(entorno, kRedCarga, EntradasCapacidad(rhoL, muL, uL, porosidad, a, esfericidad, g));
  uLp = Y ? ResultadoFinito(entorno, uL * *Y / std::sqrt(rhoG / rhoL)) : -1;
}

void CalcularRetencionPiche(const EntornoCorrelacion& entorno, double rhoL, double muL,
                            double sigmaL, double L, double rhoG, double muG, double G,
                            double porosidad, double a, double& hL) {
  const double dp = 6.0 * (1.0 - porosidad) / a;
  const double uL = L / rhoL, uG = G / rhoG;
  const std::vector<double> x{
      uG * uG / (kG * dp * porosidad * porosidad), muG * uG / (rhoG * kG * dp * dp * porosidad),
      rhoL * uL * dp / (muL * (1.0 - porosidad)), uL * uL / (kG * dp * porosidad * porosidad),
      std::sqrt(muL * muL / (rhoL * dp * sigmaL))};
  const auto Y = Evaluar(entorno, kRedRetencion, x);
  hL = Y ? *Y : -1;
}

void CalcularCaidaPresionPiche(const EntornoCorrelacion& entorno, double rhoL, double muL, double L,
                               double rhoG, double muG, double G, double porosidad, double a,
                               double esfericidad, double D, double& dPdz) {
  const Geometria g = CalcularGeometria(porosidad, a, esfericidad, D);
  const double uL = L / rhoL, uG = G / rhoG;
  const std::vector<double> x{rhoG * uG * g.dp / muG,
                              rhoG * rhoG * kG / (std::pow(a, 3) * muG * muG),
                              rhoL * uL / (a * muL),
                              rhoL * rhoL * kG * std::pow(g.dp, 3) / (muL * muL),
                              muL * uL * a * a / (kG * rhoL),
                              g.fw,
                              (uG / uL) * std::sqrt(rhoG / rhoL)};
  const auto Y = Evaluar(entorno, kRedCaidaPresion, x);
  dPdz = Y ? ResultadoFinito(entorno, *Y * rhoG * uG * uG / g.dh * 1e-5) : -1;
}

}  // namespace velumbra
