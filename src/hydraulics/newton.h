#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "model/avisos_correlacion.h"
#include "model/lista_mensajes.h"
#include "model/notificador.h"

namespace velumbra {

// How one iterative correlation runs the shared Newton scheme.
struct VarianteNewton {
  bool guarda = false;          // fail when an update leaves 1e-20 … 1e20
  Canal canal = Canal::kLista;  // where the failure text goes
  // Kister-Gill: an update from x > 5 restarts at 0.5; a restart never ends the iteration.
  bool reinicio = false;
};

// Newton iteration with numerical derivatives, steered by the solver settings of the
// environment: step h = x / NumeroPasos; second-order forward or backward, or fourth-order
// central differences; stops when the relative change |(x' − x)/x'| ≤ ToleranciaMaxima (never
// below kToleranciaMinima, the finest change the arithmetic resolves), tested before each
// update, so a start value that solves F still takes one update. More than MaxIteraciones
// updates, an update back to the iterate before (the same two steps for ever), a return to any
// earlier iterate or a run of updates without headway (VigiaIteracion: it then never meets the
// stop test), an unknown TipoDiferencia, a zero step, derivative or update, or a residual
// without a finite value ends in failure: the failure text through the variant's channel and
// the value −1; where the settings' differences reach zero or below (DiferenciasHastaCero), the
// text names them as its cause (TextoDiferenciasHastaCero, on a line after it). So the iteration
// ends within VigiaIteracion::kActualizacionesMaximas updates whatever MaxIteraciones is.
// entorno.actualizaciones, when set, adds up the updates.
double ResolverNewton(const EntornoCorrelacion& entorno, const std::function<double(double)>& F,
                      double x0, const VarianteNewton& variante);

// A residual and its derivative at one point.
struct ResiduoDerivada {
  double f, d;
};

// The same iteration, start, stopping rule and failures, for a residual that gives its own
// derivative: one evaluation per update, NumeroPasos and TipoDiferencia do not enter.
double ResolverNewtonConDerivada(const EntornoCorrelacion& entorno,
                                 const std::function<ResiduoDerivada(double)>& F, double x0,
                                 const VarianteNewton& variante);

// The iteration stops on a small change in x, not on a small residual: the update |x − f/d|
// can stop where x − f/d ≈ −x, far from any root, and a long step can land on a root the
// correlation does not mean. A caller keeps the result only where one more step with the
// exact slope would move x by no more than paso: |residuo| ≤ pendiente·paso, both finite. The
// first form leaves the slope's side to the caller (it passes |slope| where either will do);
// the second also asks for a residual rising through the root.
bool PasoNewtonAdmitido(double residuo, double pendiente, double paso);
bool NewtonEnLaRaiz(double residuo, double pendiente, double paso);

// The largest move from x that the stop test still takes as converged, ToleranciaMaxima·x,
// never below kToleranciaMinima·x, where the rounding of a residual hides a root.
double PasoNewton(const AjustesIteracion& ajustes, double x);
// The same for an iteration in log10 x: log10(1 + ToleranciaMaxima), never below
// kToleranciaMinima.
double PasoNewtonLog10(const AjustesIteracion& ajustes);

// The failure notice of a Newton iteration that a bracketed search backs up, held until the
// search has failed too. On construction it holds back what the Newton reports through canal
// (the message list or the boxes); Entorno() is the environment to run the Newton with: the
// caller's settings, folder, update counter and label, with that channel held. Soltar(x) ends a
// failed correlation: the Newton's value x, where it is one (not −1), failed as surely as a
// Newton that never settled, and adds the same notice; the held notices then go through the
// caller's environment, in order, the failure notice with the cause when the correlation
// knows it (AvisoNoConvergencia, in place of the settings' cause), and Soltar gives −1. A
// correlation whose Newton or search found its root never calls it: the held notices go with the
// holder.
class FalloNewtonRetenido {
 public:
  FalloNewtonRetenido(const EntornoCorrelacion& entorno, Canal canal);
  FalloNewtonRetenido(const FalloNewtonRetenido&) = delete;
  FalloNewtonRetenido& operator=(const FalloNewtonRetenido&) = delete;

  const EntornoCorrelacion& Entorno() const { return newton_; }
  // The cause, where the correlation knows it, is recorded where the caller asks for it
  // (EntornoCorrelacion::causaFallo) as well.
  double Soltar(double x, CausaFallo causa = CausaFallo::kNinguna);

 private:
  const EntornoCorrelacion entorno_;  // a copy: it outlives a temporary the caller hands in
  Canal canal_;
  NotificadorRegistro cajas_;
  // Only a Newton that reports to the list holds one: the list keeps 501 slots.
  std::optional<ListaMensajes> lista_;
  EntornoCorrelacion newton_;
};

// The root of F where it rises through zero nearest to x0 (x0 > 0) within [xMinimo, xMaximo],
// for a correlation whose Newton steps missed it: steps of a tenth of a decade from x0, first
// towards the side a rising root lies on (down from a positive residual, up from a negative
// one), then to the other side, until a step goes from a negative residual to a positive one
// in the order of x; the bracketed search closes in on that root with the solver's tolerance
// and limit. Nothing when no step crosses upwards (no rising root in the range, or two roots
// within one step of each other), a residual has no value on the way, or the search does not
// close. pasos, when given, adds up the bracketed search's steps.
std::optional<double> RaizCrecienteDesde(const std::function<double(double)>& F, double x0,
                                         double xMinimo, double xMaximo,
                                         const AjustesIteracion& ajustes, int64_t* pasos = nullptr);

}  // namespace velumbra
