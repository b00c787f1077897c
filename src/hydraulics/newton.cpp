#include "hydraulics/newton.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "numeric/raiz_acotada.h"
#include "numeric/vigia_iteracion.h"

namespace velumbra {
namespace {

// The derivative of F at x with step h (f = F(x)); NaN for an unknown scheme.
double Derivada(const std::function<double(double)>& F, double x, double h, double f, int tipo) {
  switch (tipo) {
    case kProgresivas:
      return (-F((h + h) + x) + 4.0 * F(x + h) - 3.0 * f) / (2.0 * h);
    case kRegresivas:
      return (3.0 * f - 4.0 * F(x - h) + F(x - (h + h))) / (2.0 * h);
    case kCentradas:
      return (-F((h + h) + x) + 8.0 * F(x + h) - 8.0 * F(x - h) + F(x - (h + h))) / (12.0 * h);
    default:
      return std::nan("");
  }
}

// The failure notice of an iteration by the settings' differences: where they reach zero or
// below, the settings are its cause.
std::string AvisoFalloDiferencias(const AjustesIteracion& ajustes) {
  return DiferenciasHastaCero(ajustes) ? AvisoNoConvergencia(TextoDiferenciasHastaCero(ajustes))
                                       : std::string(kAvisoNoConvergencia);
}

// The iteration shared by both forms; paso(x) gives the residual and its derivative at x, the
// derivative NaN where it has no value. aviso: the failure notice.
template <typename Paso>
double Iterar(const EntornoCorrelacion& entorno, double x0, const VarianteNewton& variante,
              const std::string& aviso, const Paso& paso) {
  const AjustesIteracion& ajustes = entorno.ajustes;
  auto fallo = [&] {
    Reportar(entorno, variante.canal, aviso);
    return kFallo;
  };
  // A tolerance finer than the rounding of x and of the residual is never met: the
  // iteration stops at the finest change it can resolve.
  const double tolerancia = ToleranciaAlcanzable(ajustes);
  double x = x0;
  double anterior = std::nan("");  // the iterate before x
  double err = 100.0;
  int64_t n = 0;  // wide: the limit may be INT32_MAX
  // The next iterate depends on x alone (a restart too), so a repeat of an earlier one is a
  // cycle that never meets the stop test; nor does a long run of updates without headway.
  // Either fails now, as the limit would, rather than at a limit of up to 2147483647.
  VigiaIteracion vigia(tolerancia);
  for (;;) {
    if (err <= tolerancia) return x;
    if (vigia.SinSalida(x, err)) return fallo();
    const ResiduoDerivada r = paso(x);
    if (!std::isfinite(r.f) || !std::isfinite(r.d) || r.d == 0.0) return fallo();
    double siguiente = std::fabs(x - r.f / r.d);
    if (!std::isfinite(siguiente) || siguiente == 0.0) return fallo();
    err = std::fabs((siguiente - x) / siguiente);
    if (variante.reinicio && x > 5.0) {
      // A restart is a new start, not a converged value: 0.5 was never tested as a root.
      siguiente = 0.5;
      err = 100.0;
    }
    // An update that goes back to the iterate before x, farther than the tolerance, repeats
    // the same two steps for ever: it fails now rather than at the limit.
    if (siguiente == anterior && err > tolerancia) return fallo();
    anterior = x;
    x = siguiente;
    ++n;
    if (entorno.actualizaciones) ++*entorno.actualizaciones;
    if (variante.guarda && (x < 1e-20 || x > 1e20)) return fallo();
    if (n > ajustes.MaxIteraciones) return fallo();
  }
}

}  // namespace

double ResolverNewton(const EntornoCorrelacion& entorno, const std::function<double(double)>& F,
                      double x0, const VarianteNewton& variante) {
  const AjustesIteracion& ajustes = entorno.ajustes;
  return Iterar(entorno, x0, variante, AvisoFalloDiferencias(ajustes), [&](double x) {
    const double f = F(x);
    const double h = x / static_cast<double>(ajustes.NumeroPasos);
    if (!std::isfinite(f) || h == 0.0 || !std::isfinite(h)) return ResiduoDerivada{f, std::nan("")};
    return ResiduoDerivada{f, Derivada(F, x, h, f, ajustes.TipoDiferencia)};
  });
}

double ResolverNewtonConDerivada(const EntornoCorrelacion& entorno,
                                 const std::function<ResiduoDerivada(double)>& F, double x0,
                                 const VarianteNewton& variante) {
  // x = 0 fails as in the difference form, where it leaves no step.
  return Iterar(entorno, x0, variante, kAvisoNoConvergencia, [&](double x) {
    return x == 0.0 ? ResiduoDerivada{std::nan(""), std::nan("")} : F(x);
  });
}

FalloNewtonRetenido::FalloNewtonRetenido(const EntornoCorrelacion& entorno, Canal canal)
    : entorno_(entorno),
      canal_(canal),
      lista_(canal == Canal::kLista ? std::make_optional<ListaMensajes>() : std::nullopt),
      newton_{entorno.ajustes,
              entorno.CarpetaRedes,
              lista_ ? *lista_ : entorno.mensajes,
              canal == Canal::kCaja ? cajas_ : entorno.notificador,
              entorno.actualizaciones,
              entorno.rotulo,
              entorno.formato} {}

double FalloNewtonRetenido::Soltar(double x, CausaFallo porque) {
  const std::string aviso = AvisoFalloDiferencias(newton_.ajustes);
  if (x != kFallo) Reportar(newton_, canal_, aviso);
  if (porque != CausaFallo::kNinguna && entorno_.causaFallo) *entorno_.causaFallo = porque;
  // A cause the correlation knows (no root where it looked) stands in for the settings'.
  const char* causa = TextoCausa(porque);
  auto conCausa = [&](const std::string& texto) {
    return causa && (texto == kAvisoNoConvergencia || texto == aviso) ? AvisoNoConvergencia(causa)
                                                                      : texto;
  };
  if (lista_)
    for (const auto& texto : lista_->Mensajes()) entorno_.mensajes.AgregarMensaje(conCausa(texto));
  for (const auto& aviso : cajas_.avisos)
    entorno_.notificador.Mostrar(conCausa(aviso.texto), aviso.titulo);
  return kFallo;
}

bool PasoNewtonAdmitido(double residuo, double pendiente, double paso) {
  // An infinite slope would make the bound infinite and admit any residual, an infinite one
  // too: as in the iteration, a residual or slope without a finite value is no root.
  return std::isfinite(residuo) && std::isfinite(pendiente) &&
         std::fabs(residuo) <= pendiente * paso;
}

bool NewtonEnLaRaiz(double residuo, double pendiente, double paso) {
  return pendiente > 0 && PasoNewtonAdmitido(residuo, pendiente, paso);
}

double PasoNewton(const AjustesIteracion& ajustes, double x) {
  return std::max(std::fabs(ajustes.ToleranciaMaxima), kToleranciaMinima) * x;
}

double PasoNewtonLog10(const AjustesIteracion& ajustes) {
  return std::max(std::log(1 + std::fabs(ajustes.ToleranciaMaxima)) / std::log(10.0),
                  kToleranciaMinima);
}

std::optional<double> RaizCrecienteDesde(const std::function<double(double)>& F, double x0,
                                         double xMinimo, double xMaximo,
                                         const AjustesIteracion& ajustes, int64_t* pasos) {
  if (!(x0 > 0) || !std::isfinite(x0) || !(xMinimo > 0) || !(xMinimo < xMaximo))
    return std::nullopt;
  x0 = std::clamp(x0, xMinimo, xMaximo);
  const double f0 = F(x0);
  if (!std::isfinite(f0)) return std::nullopt;
  if (f0 == 0) return x0;
  const double decimo = std::pow(10.0, 0.1);
  // One side: from x0 by the factor until a step crosses upwards in the order of x, or the
  // range ends. Its bracket [abajo, arriba] with F(abajo) < 0 ≤ F(arriba).
  auto lado = [&](double factor) -> std::optional<std::pair<double, double>> {
    double a = x0, fa = f0;
    for (;;) {
      const double b = std::clamp(a * factor, xMinimo, xMaximo);
      if (b == a) return std::nullopt;
      const double fb = F(b);
      if (!std::isfinite(fb)) return std::nullopt;
      const bool subiendo = b > a;
      const double fAbajo = subiendo ? fa : fb, fArriba = subiendo ? fb : fa;
      if (fAbajo < 0 && fArriba >= 0) return subiendo ? std::pair{a, b} : std::pair{b, a};
      a = b;
      fa = fb;
    }
  };
  auto tramo = f0 > 0 ? lado(1.0 / decimo) : lado(decimo);
  if (!tramo) tramo = f0 > 0 ? lado(decimo) : lado(1.0 / decimo);
  if (!tramo) return std::nullopt;
  return RaizAcotada(F, tramo->first, tramo->second, ajustes.ToleranciaMaxima,
                     ajustes.MaxIteraciones, pasos);
}

}  // namespace velumbra
