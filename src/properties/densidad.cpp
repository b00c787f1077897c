#include "properties/densidad.h"

#include <cmath>
#include <optional>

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

}  // namespace

ResultadoDensidadGas CalcularDensidadGasPuro(double T, double P, double Tc, double Pc, double w,
                                             double M, int16_t metodo,
                                             const Configuracion& configuracion,
                                             Notificador& notificador) {
  const ResultadoDensidadGas fallo;
  if (metodo < 0 || metodo >= kNumEcuacionesEstado) return fallo;
  auto avisar = [&](const char* texto) {
    notificador.Mostrar(texto, kTituloError);
    return fallo;
  };
  const bool ideal = metodo == kEcuacionIdeal;
  if (metodo == kEcuacionJoffeBarnerAdler && w < 0) return avisar(kAvisoJoffeBarnerAdler);
  if (!(T > 0 && P > 0 && M > 0) || !Finitos({T, P, M}))
    return avisar(kAvisoParametrosInsuficientes);
  if (!ideal && (!(Tc > 0 && Pc > 0) || !Finitos({Tc, Pc, w})))
    return avisar(kAvisoParametrosInsuficientes);

  const double RM = kConstanteGases / M;  // bar·m³/(kg·K)
  const auto b = CovolumenEcuacionEstado(metodo, RM, Tc, Pc, w);
  if (!b) return avisar(kAvisoParametrosInsuficientes);

  double v = RM * T / P;  // ideal-gas start, m³/kg
  double e = 100;         // relative change of v
  int64_t n = 0;          // updates; holds MaxIteraciones + 1
  const double pasos = configuracion.NumeroPasos;
  // Backward and central points v − h, v − 2h fall on zero volume or past it with one or two
  // steps, whatever v is: no derivative of the equation there.
  const bool puntosEnCero = pasos <= 2 && configuracion.TipoDiferencia != kProgresivas;
  while (!(e <= configuracion.ToleranciaMaxima)) {
    double vNuevo = v;
    if (!ideal) {
      const auto f0 = ResiduoEcuacionEstado(metodo, T, P, RM, Tc, Pc, w, v);
      if (!f0 || !(pasos > 0) || puntosEnCero) return avisar(kAvisoNoConvergencia);
      const double h = v / pasos;
      const auto d = Derivada(metodo, T, P, RM, Tc, Pc, w, v, *f0, h, configuracion.TipoDiferencia);
      if (!d) return avisar(kAvisoNoConvergencia);
      vNuevo = v - *f0 / *d;
    }
    // The iteration goes on from wherever a step lands, a negative volume included: it often
    // comes back to a root above the co-volume. Only arithmetic without a value ends it.
    if (!std::isfinite(vNuevo) || vNuevo == 0) return avisar(kAvisoNoConvergencia);
    e = std::fabs((vNuevo - v) / vNuevo);
    v = vNuevo;
    ++n;
    if (n > configuracion.MaxIteraciones) return avisar(kAvisoNoConvergencia);
  }
  // Roots at or below the co-volume are not physical (negative pressure branch).
  if (!(v > *b)) return avisar(kAvisoNoConvergencia);

  ResultadoDensidadGas r;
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
    const Configuracion& configuracion, Notificador& notificador) {
  const ResultadoDensidadGas fallo;
  if (metodo < 0 || metodo >= kNumEcuacionesEstado) return fallo;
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
