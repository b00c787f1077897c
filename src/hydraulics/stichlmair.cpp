#include "hydraulics/stichlmair.h"

#include <cmath>
#include <functional>
#include <string>

#include "hydraulics/newton.h"
#include "model/avisos_correlacion.h"
#include "numeric/raiz_acotada.h"

namespace velumbra {
namespace {

constexpr double kG = 9.801;

// FuncionStichlmairPresion with its derivative in x: with Φ = B^p/|1 − h|^4.65, B = (1 −
// ε(1 − h))/(1 − ε), p = (2 + c)/3 and h' = 40·(h_L0/ε)·x, F' = 1/x_d − Φ·(p·B'/B + 4.65·h'/(1 −
// h)), B' = ε·h'/(1 − ε).
ResiduoDerivada StichlmairPresionConDerivada(double x, double xd, double porosidad, double hL0,
                                             double c) {
  const double h = (hL0 / porosidad) * (1.0 + 20.0 * x * x);
  const double base = (1.0 - porosidad * (1.0 - h)) / (1.0 - porosidad);
  if (base < 0) return {std::nan(""), std::nan("")};
  const double p = (2.0 + c) / 3.0;
  const double phi = std::pow(base, p) / std::pow(std::fabs(1.0 - h), 4.65);
  const double dh = 40.0 * (hL0 / porosidad) * x;
  const double dbase = porosidad * dh / (1.0 - porosidad);
  return {x / xd - phi, 1.0 / xd - phi * (p * dbase / base + 4.65 * dh / (1.0 - h))};
}

}  // namespace

FriccionStichlmair CalcularFriccionStichlmair(double u, double rhoG, double muG, double a,
                                              double porosidad, double C1, double C2, double C3) {
  FriccionStichlmair r{};
  r.dp = 6.0 * (1.0 - porosidad) / a;
  r.Re = u * r.dp * rhoG / muG;
  const double raiz = std::sqrt(r.Re);
  r.f0 = C1 / r.Re + C2 / raiz + C3;
  r.c = (-C1 / r.Re - C2 / (raiz + raiz)) / r.f0;
  return r;
}

double CaidaPresionSecaStichlmair(const FriccionStichlmair& f, double u, double rhoG,
                                  double porosidad) {
  return 0.75 * f.f0 * ((1.0 - porosidad) / std::pow(porosidad, 4.65)) * rhoG * u * u / f.dp;
}

double FuncionStichlmairPresion(double x, double xd, double porosidad, double hL0, double c) {
  return StichlmairPresionConDerivada(x, xd, porosidad, hL0, c).f;
}

double CaidaPresionStichlmair(const EntornoCorrelacion& entorno, double uG, double rhoG,
                              double rhoL, double muG, double a, double porosidad, double C1,
                              double C2, double C3, double hL0, std::string_view motivoRetencion) {
  const FriccionStichlmair f = CalcularFriccionStichlmair(uG, rhoG, muG, a, porosidad, C1, C2, C3);
  const double xd = CaidaPresionSecaStichlmair(f, uG, rhoG, porosidad) / (kG * rhoL);
  if (hL0 == kFallo) {
    std::string aviso(kAvisoRetencionStichlmair);
    if (!motivoRetencion.empty()) (aviso += '\r') += motivoRetencion;
    entorno.mensajes.AgregarMensaje(aviso);
    return kFallo;
  }
  if (!std::isfinite(xd) || !std::isfinite(f.c)) return ResultadoFinito(entorno, std::nan(""));
  auto F = [&](double x) { return StichlmairPresionConDerivada(x, xd, porosidad, hL0, f.c); };
  // By reference: the iteration's std::function then holds no copy on the heap.
  const double x = ResolverNewtonConDerivada(entorno, std::cref(F), xd,
                                             {.guarda = false, .canal = Canal::kLista});
  if (x == kFallo) return kFallo;
  // Only the lower root is the irrigated pressure drop: there the residual rises with x.
  // Past flooding that root no longer exists and the iteration lands on the upper one, by
  // the pole at h = 1, or beyond it (h = h_L/ε ≥ 1, an artefact of |1 − h|): no solution.
  const bool raizInferior = F(x).d > 0;
  if (!raizInferior || (hL0 / porosidad) * (1.0 + 20.0 * x * x) >= 1.0) {
    Reportar(entorno, Canal::kLista, kAvisoNoConvergencia);
    return kFallo;
  }
  return ResultadoFinito(entorno, x * rhoL * kG * 1e-5);
}

double FuncionStichlmair(double y, double porosidad, double hL, double c) {
  const double H = hL * (1.0 + 20.0 * y * y);
  return 1.0 / (y * y) - 40.0 * hL * ((2.0 + c) / 3.0) / ((1.0 - porosidad) + H) -
         186.0 * hL / (porosidad - H);
}

std::optional<PuntoInundacionStichlmair> CalcularPuntoInundacionStichlmair(
    double hL, double rhoG, double rhoL, double muG, double a, double porosidad, double C1,
    double C2, double C3) {
  if (!(hL > 0 && hL < porosidad && porosidad < 1 && rhoG > 0 && rhoL > 0 && muG > 0 && a > 0))
    return std::nullopt;
  // The maximum of x/Φ(x) over the irrigated relation's range 0 < H < ε, where eq. 20 holds:
  // its residual times y²·(ε − H) stays finite at both ends (ε − hL > 0 at y = 0, negative at
  // H = ε) and keeps the sign between them.
  const double yPolo = std::sqrt((porosidad / hL - 1.0) / 20.0);
  auto maximo = [&](double c) {
    auto s = [&](double y) {
      const double H = hL * (1.0 + 20.0 * y * y);
      return (porosidad - H) *
                 (1.0 - 40.0 * hL * ((2.0 + c) / 3.0) * y * y / ((1.0 - porosidad) + H)) -
             186.0 * hL * y * y;
    };
    return RaizAcotada(s, 0.0, yPolo, 1e-14);
  };
  // Positive past flooding: at the maximum the irrigated relation has no root left.
  auto margen = [&](double u) {
    const FriccionStichlmair f = CalcularFriccionStichlmair(u, rhoG, muG, a, porosidad, C1, C2, C3);
    const auto y = maximo(f.c);
    if (!y) return std::nan("");
    const double xd = CaidaPresionSecaStichlmair(f, u, rhoG, porosidad) / (kG * rhoL);
    return -FuncionStichlmairPresion(*y, xd, porosidad, hL, f.c);
  };
  // Bracket: double or halve from 1 m/s until the margin changes sign.
  double bajo = 1.0, alto = 1.0;
  const double m = margen(1.0);
  if (!std::isfinite(m)) return std::nullopt;
  if (m < 0) {
    do {
      bajo = alto;
      if ((alto *= 2.0) > 1e20) return std::nullopt;
    } while (margen(alto) < 0);
  } else {
    do {
      alto = bajo;
      if ((bajo *= 0.5) < 1e-20) return std::nullopt;
    } while (margen(bajo) >= 0);
  }
  const auto u = RaizAcotada(margen, bajo, alto, 1e-12);
  if (!u) return std::nullopt;
  const auto y = maximo(CalcularFriccionStichlmair(*u, rhoG, muG, a, porosidad, C1, C2, C3).c);
  if (!y) return std::nullopt;
  return PuntoInundacionStichlmair{*u, *y * kG * rhoL};
}

double InundacionStichlmair(const EntornoCorrelacion& entorno, double hL, double rhoG, double rhoL,
                            double muG, double a, double porosidad, double C1, double C2,
                            double C3) {
  const auto punto =
      CalcularPuntoInundacionStichlmair(hL, rhoG, rhoL, muG, a, porosidad, C1, C2, C3);
  if (!punto) {
    Reportar(entorno, Canal::kLista, kAvisoNoConvergencia);
    return kFallo;
  }
  return punto->uG;
}

}  // namespace velumbra
