// The design searches as they stood before their bracket (the Newton and fixed-point iterations
// of the design with their own guards), kept for the benchmark alone.
#include "simulation/disenos_anteriores.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "numeric/vigia_iteracion.h"
#include "simulation/disenos_corrida.h"

namespace velumbra::anterior {

namespace {

bool Finito(double v) { return std::isfinite(v); }

// The smallest gas velocity a pressure-drop design tries (m/s), far below any flooding point.
constexpr double kVelocidadMinima = 0.01;

constexpr double kSinLimite = std::numeric_limits<double>::infinity();

// How far from the target (relative) the pressure drop may be at the start of a Newton step
// that ends a design. Near a root that step starts within the step tolerance times the
// curve's logarithmic slope (about 2 to 10 for a packed bed: a few tenths of a percent); a
// small step farther from the target is no convergence.
constexpr double kDesvioObjetivoMaximo = 0.01;

// Derivative of F at x with step h by the scheme of the settings: second-order one-sided
// (forward, backward) or fourth-order central differences. Nothing for an unknown scheme or a
// residual without value.
std::optional<double> Derivada(int16_t tipo, double x, double h, double fx,
                               const std::function<std::optional<double>(double)>& F) {
  auto f = [&](double v) { return F(v); };
  switch (tipo) {
    case kProgresivas: {
      auto f1 = f(x + h), f2 = f(x + 2 * h);
      if (!f1 || !f2) return std::nullopt;
      return (4 * *f1 - *f2 - 3 * fx) / (2 * h);
    }
    case kRegresivas: {
      auto f1 = f(x - h), f2 = f(x - 2 * h);
      if (!f1 || !f2) return std::nullopt;
      return (3 * fx - 4 * *f1 + *f2) / (2 * h);
    }
    case kCentradas: {
      auto f1 = f(x + h), f2 = f(x + 2 * h), f3 = f(x - h), f4 = f(x - 2 * h);
      if (!f1 || !f2 || !f3 || !f4) return std::nullopt;
      return (8 * *f1 - *f2 - 8 * *f3 + *f4) / (12 * h);
    }
    default:
      return std::nullopt;
  }
}

void AvisarMaximoIteraciones(const EntornoCorrelacion& entorno) {
  entorno.notificador.Mostrar(kTextoMaximoIteraciones, kTituloError);
}

}  // namespace

ResultadoDiseno DisenarPorCaidaPresion(const EntornoCorrelacion& entorno, double QG,
                                       double objetivo,
                                       const std::function<double(double A)>& caidaPresion,
                                       double areaMinima, const char* sinCaidaPresion) {
  const AjustesIteracion& ajustes = entorno.ajustes;
  ResultadoDiseno r;
  bool sinValor = false;
  double fallidaPaso = 0;  // the largest area whose trial failed during this step
  // Residual at area a.
  auto residuo = [&](double a) -> std::optional<double> {
    const double dp = caidaPresion(a);
    if (!Finito(dp) || dp <= 0) {
      sinValor = true;
      fallidaPaso = std::max(fallidaPaso, a);
      return std::nullopt;
    }
    return dp - objetivo;
  };
  auto falloCorrelacion = [&] {
    if (sinCaidaPresion) entorno.mensajes.AgregarMensaje(sinCaidaPresion);
    r.fin = FinDiseno::kFalloCorrelacion;
    return r;
  };

  auto fueraDeAlcance = [&](double f) {
    r.valor = objetivo + f;
    r.fin = FinDiseno::kFueraDeAlcance;
    return r;
  };

  double A = QG / 2;
  r.area = A;
  if (!(A > 0) || !Finito(A) || ajustes.NumeroPasos <= 0) return r;
  // A trial without a pressure drop lies past flooding, where a correlation rightly has no
  // root: its area is too small. The search then goes on at a larger area: halfway back to the
  // last area that gave a pressure drop or, before any did, at the area of the smallest gas
  // velocity tried (kVelocidadMinima). Newton steps never go back to an area that failed.
  double fallida = 0;        // the largest area whose trial failed
  double buena = 0;          // the last area whose trial gave a pressure drop
  double alta = 0;           // the largest area whose pressure drop lay above the target
  double baja = kSinLimite;  // the smallest area whose pressure drop lay below it
  bool minimaProbada = false;
  // A tolerance finer than the rounding of the area is never met: the search stops at the
  // finest change it resolves.
  const double tolerancia = ToleranciaAlcanzable(ajustes);
  double e = 100;
  // A run of steps without headway ends the search as the limit would, whatever the limit.
  // The next area depends on the intervals found so far as well, so a repeated area is no
  // cycle: only the headway is watched.
  VigiaIteracion vigia(tolerancia);
  for (int64_t n = 1;; ++n) {  // wide: the limit may be INT32_MAX
    const ListaMensajes antes = entorno.mensajes;
    sinValor = false;
    fallidaPaso = 0;
    const auto f = residuo(A);
    // The search ends only on a trial whose pressure drop meets the target, within the bound
    // at which a Newton step may end it: a last step onto an area without a pressure drop, or
    // across a jump of the correlation, is no convergence.
    const bool enObjetivo = f && std::fabs(*f) <= kDesvioObjetivoMaximo * objetivo;
    if (e <= tolerancia && enObjetivo) {
      r.area = A;
      r.valor = objetivo + *f;
      break;
    }
    if (vigia.SinAvance(e)) {
      // The failed trial's notices belong to an area the search leaves, as at the limit.
      if (sinValor) entorno.mensajes = antes;
      AvisarMaximoIteraciones(entorno);
      r.fin = FinDiseno::kMaximoIteraciones;
      return r;
    }
    std::optional<double> d;
    const double h = A / ajustes.NumeroPasos;
    if (f) d = Derivada(ajustes.TipoDiferencia, A, h, *f, residuo);
    r.area = A;
    if (!f) {
      // The area of the smallest gas velocity can fail the other way: a chart fit far below
      // its lowest curve has no pressure drop either. It says nothing of where flooding lies.
      const double lenta = QG / kVelocidadMinima;
      const bool esLenta = minimaProbada && A == lenta;
      if (!esLenta) fallida = std::max(fallida, A);
      double mayor;
      if (buena > fallida) {
        // Closing in on flooding from both sides without reaching the target: the pressure
        // drop asked for lies beyond the flooding point (likewise below).
        if (buena - fallida <= tolerancia * buena) return falloCorrelacion();
        mayor = (buena + fallida) / 2;
      } else if (!minimaProbada && lenta > A) {
        mayor = lenta;
        minimaProbada = true;
      } else if (minimaProbada && buena == 0 && 2 * fallida < lenta) {
        // Neither end gave a pressure drop (past flooding at the first area, below a chart's
        // lowest curve at the slowest gas): the areas between, doubling from the largest that
        // failed past flooding, until one gives a pressure drop.
        mayor = 2 * fallida;
      } else {
        return falloCorrelacion();  // no larger area left that could give a pressure drop
      }
      // The failed trial's notices belong to an area the search has left.
      entorno.mensajes = antes;
      e = 100;  // only a Newton step from an area with a pressure drop can converge
      A = mayor;
      r.area = A;
    } else {
      // Below the smallest area with the pressure drop still under the target: the pressure
      // drop falls as the area grows, so the root, if any, lies at a gas load no packed column
      // carries.
      if (A < areaMinima && *f < 0) return fueraDeAlcance(*f);
      // A trial of the derivative without a pressure drop: A gives one, a trial beside it does
      // not (a smaller area past flooding). That area is too small, as any trial's would be; the
      // step halves the interval instead of following a derivative it could not take.
      const bool sinDerivada = !d && sinValor;
      if (sinDerivada) {
        if (fallidaPaso < A) fallida = std::max(fallida, fallidaPaso);
        // Its notices belong to an area the search has left.
        entorno.mensajes = antes;
      } else if (!d || *d == 0 || !Finito(*d)) {
        return r;
      }
      buena = A;
      if (*f > 0) alta = std::max(alta, A);
      if (*f < 0) baja = std::min(baja, A);
      // Areas on either side of the target within the tolerance, and a trial between them
      // still misses it: the pressure drop is steep there, or jumps over the target (a chart
      // fit that leaves one of its roots for another). Halving goes on while the arithmetic
      // resolves the interval; across a jump no area gives the target.
      const bool estrecho =
          !enObjetivo && alta > 0 && baja < kSinLimite && baja - alta <= 2 * tolerancia * baja;
      if (estrecho && baja - alta <= 2 * kToleranciaMinima * baja) return falloCorrelacion();
      // The pressure drop falls as the area grows. A derivative that rises is the difference
      // scheme's error where the curve is steep (a one-sided difference over a tenth of the
      // area, across which the pressure drop changes by orders of magnitude): following it
      // walks away from the root. Such a step, and one that leaves the interval between the
      // areas known to lie on either side of the root (a one-sided difference can make Newton
      // jump to and fro across a steep root for ever), halves that interval instead; with one
      // side known, it doubles or halves the area.
      double nueva = sinDerivada ? 0 : A - *f / *d;
      const bool newton =
          !sinDerivada && !estrecho && *d < 0 && Finito(nueva) && nueva > alta && nueva < baja;
      if (!newton) {
        if (alta > 0 && baja < kSinLimite)
          nueva = (alta + baja) / 2;
        else
          nueva = *f > 0 ? 2 * A : A / 2;
      }
      // The area is positive: a step past zero (far on the large-area side of a steep
      // ΔP ∝ A^−2 curve) halves the area instead.
      if (nueva <= 0) nueva = A / 2;
      bool acotado = false;
      if (fallida < A && nueva <= fallida) {
        if (A - fallida <= tolerancia * A) return falloCorrelacion();
        nueva = (A + fallida) / 2;
        acotado = true;
      }
      if (acotado) {
        e = 100;  // a step held back by a failed area is no sign of convergence
      } else if (newton) {
        // Nor is a small step where the pressure drop is still far from the target.
        e = std::fabs(*f) > kDesvioObjetivoMaximo * objetivo ? 100 : std::fabs((nueva - A) / nueva);
      } else {
        // Halving: the root lies within half the interval of the new area.
        e = baja < kSinLimite && alta > 0 ? (baja - alta) / (2 * nueva) : 100;
      }
      A = nueva;
      r.area = A;
      r.valor = objetivo + *f;
    }
    ++r.actualizaciones;
    if (n > ajustes.MaxIteraciones) {
      AvisarMaximoIteraciones(entorno);
      r.fin = FinDiseno::kMaximoIteraciones;
      return r;
    }
  }
  if (A < areaMinima) return fueraDeAlcance(r.valor - objetivo);
  r.fin = FinDiseno::kConvergido;
  return r;
}

ResultadoDiseno DisenarPorInundacion(const EntornoCorrelacion& entorno, double QG, double fraccion,
                                     const std::function<double(double A)>& inundacion) {
  const AjustesIteracion& ajustes = entorno.ajustes;
  ResultadoDiseno r;
  auto velocidadInundacion = [&]() -> std::optional<double> {
    const double uf = inundacion(r.area);
    if (!Finito(uf) || uf <= 0) {
      entorno.mensajes.AgregarMensaje(kTextoSinInundacion);
      return std::nullopt;
    }
    return uf;
  };

  double u = 1;
  r.area = QG / u;
  if (!(QG > 0) || !Finito(QG) || ajustes.NumeroPasos <= 0) return r;
  const double tolerancia = ToleranciaAlcanzable(ajustes);
  double e = 100;
  double anterior = 0;  // the velocity before u
  // The next velocity depends on u alone: a return to an earlier one, or a run of steps without
  // headway, ends the iteration as the limit would, whatever the limit.
  VigiaIteracion vigia(tolerancia);
  for (int64_t n = 1;; ++n) {  // wide: the limit may be INT32_MAX
    const auto uf = velocidadInundacion();
    if (!uf) {
      r.fin = FinDiseno::kFalloCorrelacion;
      return r;
    }
    // The iteration ends only where the flooding velocity at the area of u gives u back, within
    // the bound a pressure-drop design ends on: a last step across a jump of the correlation is
    // no convergence.
    const double f = fraccion * *uf - u;
    if (e <= tolerancia && std::fabs(f) <= kDesvioObjetivoMaximo * u) {
      r.valor = *uf;
      r.fin = FinDiseno::kConvergido;
      return r;
    }
    if (vigia.SinSalida(u, e)) {
      AvisarMaximoIteraciones(entorno);
      r.fin = FinDiseno::kMaximoIteraciones;
      return r;
    }
    // F(v) = fraccion·uf − v with uf held: its derivative is −1 up to rounding.
    auto F = [&](double v) -> std::optional<double> { return fraccion * *uf - v; };
    const auto d = Derivada(ajustes.TipoDiferencia, u, u / ajustes.NumeroPasos, f, F);
    if (!d || *d == 0 || !Finito(*d)) return r;
    const double nueva = std::fabs(u - f / *d);
    if (nueva == 0 || !Finito(nueva)) return r;
    // Back to the velocity before u: the same two steps would follow for ever (a flooding
    // velocity that jumps between the two areas).
    if (nueva == anterior) return r;
    e = std::fabs((nueva - u) / nueva);
    anterior = u;
    u = nueva;
    r.area = QG / u;
    ++r.actualizaciones;
    if (n > ajustes.MaxIteraciones) {
      AvisarMaximoIteraciones(entorno);
      r.fin = FinDiseno::kMaximoIteraciones;
      return r;
    }
  }
}

}  // namespace velumbra::anterior
