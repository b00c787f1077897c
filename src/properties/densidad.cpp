#include "properties/densidad.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "numeric/raiz_acotada.h"
#include "numeric/vigia_iteracion.h"
#include "properties/ecuaciones_estado.h"

namespace velumbra {

namespace {

bool Finitos(std::initializer_list<double> valores) {
  for (double x : valores)
    if (!std::isfinite(x)) return false;
  return true;
}

// Five-point numerical derivative of the residual at v with step h; nothing where the
// settings form no derivative or a point falls outside the equation's domain.
std::optional<double> Derivada(int16_t metodo, double T, double P, double RM, double Tc, double Pc,
                               double w, double v, double f0, double h, int16_t tipo) {
  auto f = [&](double x) { return ResiduoEcuacionEstado(metodo, T, P, RM, Tc, Pc, w, x); };
  std::optional<double> d;
  switch (tipo) {
    case kProgresivas: {
      const auto f1 = f(v + h), f2 = f(v + 2 * h);
      if (f1 && f2) d = (-*f2 + 4 * *f1 - 3 * f0) / (2 * h);
      break;
    }
    case kRegresivas: {
      const auto f1 = f(v - h), f2 = f(v - 2 * h);
      if (f1 && f2) d = (3 * f0 - 4 * *f1 + *f2) / (2 * h);
      break;
    }
    case kCentradas: {
      const auto fp1 = f(v + h), fp2 = f(v + 2 * h), fm1 = f(v - h), fm2 = f(v - 2 * h);
      if (fp1 && fp2 && fm1 && fm2) d = (-*fp2 + 8 * *fp1 - 8 * *fm1 + *fm2) / (12 * h);
      break;
    }
    default:
      break;
  }
  if (!d || !std::isfinite(*d) || *d == 0) return std::nullopt;
  return d;
}

// The volume iteration from the ideal-gas volume (m³/kg): Newton's method with the numerical
// derivative of the settings, until the relative change is at most ToleranciaMaxima (never
// below kToleranciaMinima) within MaxIteraciones updates. The iteration goes on from wherever a
// step lands, a negative volume included: it often comes back to a root above the co-volume.
// Nothing where it breaks off (the limit, a return to an earlier volume or a run without
// headway, a zero derivative, arithmetic without a value). The settings are usable.
// actualizaciones adds up the updates.
std::optional<double> IteracionVolumen(int16_t metodo, double T, double P, double RM, double Tc,
                                       double Pc, double w, const AjustesIteracion& configuracion,
                                       int64_t& actualizaciones) {
  const bool ideal = metodo == kEcuacionIdeal;
  double v = RM * T / P;  // ideal-gas start
  double e = 100;         // relative change of v
  int64_t n = 0;          // updates; holds MaxIteraciones + 1
  // A tolerance finer than the rounding of v is never met: the iteration stops at the finest
  // change it resolves.
  const double tolerancia = ToleranciaAlcanzable(configuracion);
  // The next volume depends on v alone: near the critical point, where the pressure hardly
  // changes with the volume, the steps can cycle or wander for ever without meeting the stop
  // test.
  VigiaIteracion vigia(tolerancia);
  while (!(e <= tolerancia)) {
    if (vigia.SinSalida(v, e)) return std::nullopt;
    double vNuevo = v;
    if (!ideal) {
      const auto f0 = ResiduoEcuacionEstado(metodo, T, P, RM, Tc, Pc, w, v);
      if (!f0) return std::nullopt;
      const double h = v / configuracion.NumeroPasos;
      const auto d = Derivada(metodo, T, P, RM, Tc, Pc, w, v, *f0, h, configuracion.TipoDiferencia);
      if (!d) return std::nullopt;
      vNuevo = v - *f0 / *d;
    }
    if (!std::isfinite(vNuevo) || vNuevo == 0) return std::nullopt;
    e = std::fabs((vNuevo - v) / vNuevo);
    v = vNuevo;
    ++n;
    ++actualizaciones;
    if (n > configuracion.MaxIteraciones) return std::nullopt;
  }
  return v;
}

// A volume stands as the equation's root when the equation gives back the pressure to this
// relative residual, |P(v) − P| ≤ 1e-6·P.
constexpr double kResiduoPresionAdmitido = 1e-6;

// Largest root of r(v) = P(v)/P − 1 above the co-volume b: the vapour root, the one a gas
// stream has. Above every root the equation's pressure is below P (r < 0), and towards b it
// rises above P; so from a volume where r < 0 the scan walks down towards b in steps of 5 %
// of v − b and the first sign change brackets the root. Nothing where r stays negative down
// to b (Joffe-Barner-Adler may fall to −∞ at its pole): the equation has no root there.
// With a subnormal co-volume 1e-12·b is 0: the scan then ends where the gap, down among the
// subnormals, no longer shrinks (0.95·u rounds back to u), without a root.
std::optional<double> RaizVapor(const std::function<double(double)>& r, double b, double vIdeal) {
  double u = 2 * vIdeal;
  for (int k = 0; k < 64 && !(r(b + u) < 0); ++k) u *= 2;
  double arriba = b + u, rArriba = r(arriba);
  if (!(rArriba < 0)) return std::nullopt;
  for (u *= 0.95; u > 1e-12 * b;) {
    const double v = b + u, rv = r(v);
    if (std::isfinite(rv)) {
      if (rv >= 0) return RaizAcotada(r, v, arriba, 1e-14);
      arriba = v;
    }
    const double menor = u * 0.95;
    if (!(menor < u)) break;
    u = menor;
  }
  return std::nullopt;
}

// A root where the equation's pressure rises with volume (the middle one of three, near the
// critical point) is no state of any phase: the iteration can still settle there. Above it the
// pressure exceeds P up to the next root, the vapour root, which a bracket from v upwards
// (steps doubling from 1e-7·v) reaches. Other roots stand as they are.
std::optional<double> FueraDeRaizInestable(const std::function<double(double)>& r, double v) {
  double paso = 1e-7 * v;
  if (!(r(v + paso) > 0 && r(v - paso) < 0)) return v;
  double abajo = v + paso;
  for (int k = 0; k < 80; ++k) {
    paso *= 2;
    const double arriba = v + paso, ra = r(arriba);
    if (!std::isfinite(ra)) return std::nullopt;
    if (ra < 0) return RaizAcotada(r, abajo, arriba, 1e-14);
    abajo = arriba;
  }
  return std::nullopt;
}

// The volume the iteration stopped at (nothing where it broke off), made a root of the
// equation. Its stop (a relative change of v below the tolerance) does not make v a root: near
// the co-volume the slope is so steep that the steps shrink far from any root. v stands when
// the residual is small; a root within ten times the iteration's tolerance of v is refined by
// bracketing (the iteration's own root); otherwise the vapour root. Nothing where the equation
// has no root above the co-volume.
std::optional<double> VolumenRaiz(int16_t metodo, double T, double P, double RM, double Tc,
                                  double Pc, double w, double b, std::optional<double> parada,
                                  double tolerancia) {
  const std::function<double(double)> r = [&](double x) {
    const auto f = ResiduoEcuacionEstado(metodo, T, P, RM, Tc, Pc, w, x);
    return f ? *f / x : NAN;  // f(v)/v = P(v)/P − 1
  };
  if (parada && *parada > b) {
    const double v = *parada, rv = r(v);
    // Where the pressure hardly changes with v (near the critical point) a small residual
    // still allows a volume off the root: v also needs the root within 1e-7 of it.
    const double cerca = 1e-7 * v;
    if (std::fabs(rv) <= kResiduoPresionAdmitido &&
        ((r(v - cerca) > 0) != (rv > 0) || (r(v + cerca) > 0) != (rv > 0)))
      return FueraDeRaizInestable(r, v);
    const double ancho = std::clamp(10 * tolerancia, 1e-9, 0.1) * v;
    const double bajo = std::max(v - ancho, 0.5 * (v + b)), alto = v + ancho;
    const double rBajo = r(bajo), rAlto = r(alto);
    std::optional<double> refinada;
    if (std::isfinite(rv) && std::isfinite(rBajo) && (rBajo > 0) != (rv > 0))
      refinada = RaizAcotada(r, bajo, v, 1e-14);
    else if (std::isfinite(rv) && std::isfinite(rAlto) && (rAlto > 0) != (rv > 0))
      refinada = RaizAcotada(r, v, alto, 1e-14);
    if (refinada) return FueraDeRaizInestable(r, *refinada);
  }
  return RaizVapor(r, b, RM * T / P);
}

}  // namespace

ResultadoDensidadGas CalcularDensidadGasPuro(double T, double P, double Tc, double Pc, double w,
                                             double M, int16_t metodo,
                                             const AjustesIteracion& configuracion,
                                             Notificador& notificador) {
  ResultadoDensidadGas fallo;
  const EntradaEcuacionEstado* ecuacion = EntradaDeFila(FilaEcuacionEstado(), metodo);
  if (!ecuacion) return fallo;
  auto avisar = [&](const char* texto) {
    notificador.Mostrar(texto, kTituloError);
    return fallo;
  };
  const bool ideal = metodo == kEcuacionIdeal;
  if (ecuacion->avisoOmegaNegativo && w < 0) return avisar(ecuacion->avisoOmegaNegativo);
  if (!(T > 0 && P > 0 && M > 0) || !Finitos({T, P, M}))
    return avisar(kAvisoParametrosInsuficientes);
  if (!ideal && (!(Tc > 0 && Pc > 0) || !Finitos({Tc, Pc, w})))
    return avisar(kAvisoParametrosInsuficientes);

  const double RM = kConstanteGases / M;  // bar·m³/(kg·K)
  const auto b = CovolumenEcuacionEstado(metodo, RM, Tc, Pc, w);
  if (!b) return avisar(kAvisoParametrosInsuficientes);

  // Settings that form no iteration (no update allowed, no step, a derivative scheme that is
  // not one, difference points on zero volume) fail as they stand.
  const int16_t tipo = configuracion.TipoDiferencia;
  const double pasos = configuracion.NumeroPasos;
  const bool esquema = tipo == kProgresivas || tipo == kRegresivas || tipo == kCentradas;
  if (configuracion.MaxIteraciones < 1 || (!ideal && (!(pasos > 0) || !esquema)))
    return avisar(kAvisoNoConvergencia);
  // Backward and central points v − h, v − 2h fall on zero volume or past it with one or two
  // steps, whatever v is: no derivative of the equation there, and the notice says so.
  if (!ideal && DiferenciasHastaCero(configuracion)) {
    const std::string aviso =
        std::string(kAvisoNoConvergencia) + "\r" + TextoDiferenciasHastaCero(configuracion);
    notificador.Mostrar(aviso, kTituloError);
    return fallo;
  }
  const auto parada =
      IteracionVolumen(metodo, T, P, RM, Tc, Pc, w, configuracion, fallo.Actualizaciones);
  double v = 0;
  if (ideal) {
    if (!parada) return avisar(kAvisoNoConvergencia);
    v = *parada;
  } else {
    // Where the iteration breaks off, or stops at a volume that is not a root above the
    // co-volume (the non-physical branch lies below it), the root is bracketed instead.
    const auto raiz =
        VolumenRaiz(metodo, T, P, RM, Tc, Pc, w, *b, parada, configuracion.ToleranciaMaxima);
    if (!raiz || !(*raiz > *b)) return avisar(kAvisoNoConvergencia);
    v = *raiz;
  }

  ResultadoDensidadGas r;
  r.Actualizaciones = fallo.Actualizaciones;
  r.Z = P * v / (RM * T);
  r.VolumenMolar = M * v;
  r.Densidad = 1 / v;
  // At extreme states a result may not fit a double (a volume that overflows, a density from
  // a subnormal volume): success only with finite positive results.
  const auto bien = [](double x) { return x > 0 && std::isfinite(x); };
  if (!bien(r.Z) || !bien(r.VolumenMolar) || !bien(r.Densidad))
    return avisar(kAvisoFueraDeIntervalo);
  r.Exito = true;
  return r;
}

ResultadoDensidadGas CalcularDensidadGasMezcla(
    double T, double P, std::span<const double> Tc, std::span<const double> /*Pc*/,
    std::span<const double> Vc, std::span<const double> Zc, std::span<const double> w,
    std::span<const double> M, std::span<const double> y, int16_t metodo,
    const AjustesIteracion& configuracion, Notificador& notificador) {
  const ResultadoDensidadGas fallo;
  if (!EntradaDeFila(FilaEcuacionEstado(), metodo)) return fallo;
  auto avisar = [&] {
    notificador.Mostrar(kAvisoParametrosInsuficientes, kTituloError);
    return fallo;
  };
  const size_t nc = y.size();
  if (nc == 0 || Tc.size() < nc || Vc.size() < nc || Zc.size() < nc || w.size() < nc ||
      M.size() < nc)
    return avisar();
  const bool ideal = metodo == kEcuacionIdeal;

  double tcm = 0, vcm = 0, zcm = 0, wm = 0, mm = 0, suma = 0;
  for (size_t i = 0; i < nc; ++i) {
    if (!(y[i] >= 0) || !std::isfinite(y[i])) return avisar();
    // A component absent from this stream takes no part, whatever its data hold.
    if (y[i] == 0) continue;
    if (!(M[i] > 0) || !std::isfinite(M[i])) return avisar();
    if (!ideal && (!(Tc[i] > 0 && Vc[i] > 0 && Zc[i] > 0) || !Finitos({Tc[i], Vc[i], Zc[i], w[i]})))
      return avisar();
    suma += y[i];
    tcm += y[i] * Tc[i];
    vcm += y[i] * Vc[i];
    zcm += y[i] * Zc[i];
    wm += y[i] * w[i];
    mm += y[i] * M[i];
  }
  if (!(suma > 0)) return avisar();
  // The ideal gas needs no critical data: an absent critical volume must not stop it.
  const double pcm = ideal ? 0 : kConstanteGases * zcm * tcm / vcm;
  return CalcularDensidadGasPuro(T, P, tcm, pcm, wm, mm, metodo, configuracion, notificador);
}

}  // namespace velumbra
