#include "simulation/diseno.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/notificador.h"
#include "numeric/vigia_iteracion.h"
#include "simulation/textos_simulacion.h"

namespace velumbra {

namespace {

bool Finito(double v) { return std::isfinite(v); }

constexpr double kSinLimite = std::numeric_limits<double>::infinity();

// How far from the target (relative) the pressure drop may be at the area a design ends on.
// Near a root the last step moves the area by the step tolerance or less, which changes a
// packed bed's pressure drop by that times the curve's logarithmic slope (about 2 to 10: a few
// tenths of a percent); a trial farther from the target is no convergence.
constexpr double kDesvioObjetivoMaximo = 0.01;

// The same for the fraction of flooding of a design by approach to flooding, relative to the
// approach sought: the fixed-point step's relative change is the trial's relative deviation, so
// a step within the default tolerance (0.001) leaves a trial this close.
constexpr double kDesvioFraccionMaximo = 0.001;

// The smallest area a search tries where the caller sets none: a gas velocity of 1e8 m/s.
constexpr double kVelocidadMaximaDiseno = 1e8;

// Where both ends of the bracket lie farther apart than this ratio, a bisection takes their
// geometric mean: the root may lie anywhere over decades of area.
constexpr double kRazonBiseccionGeometrica = 4;

// A scan without any value ends where no two areas tried lie farther apart than this ratio.
constexpr double kRazonBarridoMinima = 2;

// Derivative of F at x with step h by the scheme of the settings: second-order one-sided
// (forward, backward) or fourth-order central differences. Nothing for an unknown scheme or a
// residual without value.
std::optional<double> Derivada(int16_t tipo, double x, double h, double fx,
                               const std::function<std::optional<double>(double)>& F) {
  switch (tipo) {
    case kProgresivas: {
      auto f1 = F(x + h), f2 = F(x + 2 * h);
      if (!f1 || !f2) return std::nullopt;
      return (4 * *f1 - *f2 - 3 * fx) / (2 * h);
    }
    case kRegresivas: {
      auto f1 = F(x - h), f2 = F(x - 2 * h);
      if (!f1 || !f2) return std::nullopt;
      return (3 * fx - 4 * *f1 + *f2) / (2 * h);
    }
    case kCentradas: {
      auto f1 = F(x + h), f2 = F(x + 2 * h), f3 = F(x - h), f4 = F(x - 2 * h);
      if (!f1 || !f2 || !f3 || !f4) return std::nullopt;
      return (8 * *f1 - *f2 - 8 * *f3 + *f4) / (12 * h);
    }
    default:
      return std::nullopt;
  }
}

bool EsquemaValido(const AjustesIteracion& ajustes) {
  return ajustes.NumeroPasos > 0 &&
         (ajustes.TipoDiferencia == kProgresivas || ajustes.TipoDiferencia == kRegresivas ||
          ajustes.TipoDiferencia == kCentradas);
}

// A trial as a search weighs it: the residual (relative to the target, falling as the area
// grows) and the correlation's value, or the failure and its cause.
struct Medida {
  double A = 0;
  std::optional<double> f;
  double valor = 0;
  CausaFallo causa = CausaFallo::kNinguna;
};

// The search's own step from a trial with a value: the next area, or nothing where it has none.
using PasoPropio = std::function<std::optional<double>(const Medida&)>;

// The common frame of both design searches: the bracket of areas, the trials it has weighed,
// the choice of the next area and the ends.
class BusquedaAcotada {
 public:
  BusquedaAcotada(const EntornoCorrelacion& entorno, double QG, double areaMinima, double desvio,
                  std::function<Medida(double A)> medir)
      : entorno_(entorno),
        ajustes_(entorno.ajustes),
        areaMaxima_(QG / kVelocidadMinimaDiseno),
        areaMinima_(areaMinima > 0 ? areaMinima : QG / kVelocidadMaximaDiseno),
        desvio_(desvio),
        tolerancia_(ToleranciaAlcanzable(entorno.ajustes)),
        medir_(std::move(medir)) {}

  // A trial at A, weighed into the bracket; nothing where A is no area.
  Medida Probar(double A) {
    if (!(A > 0) || !Finito(A)) return {A, std::nullopt, 0, CausaFallo::kNinguna};
    Medida m = medir_(A);
    m.A = A;
    Anotar(m);
    return m;
  }

  ResultadoDiseno Ejecutar(double inicio, const PasoPropio& propio);

 private:
  struct Fin {
    FinDiseno fin;
    std::optional<double> areaMotivo;
  };
  // The next area and the relative change it makes, or the end of the search.
  struct Paso {
    double nueva = 0;
    double cambio = 100;
    bool propio = false;
    std::optional<Fin> fin;
  };

  void Anotar(const Medida& m);
  void AnotarFallo(double A, CausaFallo causa);
  Paso Siguiente(const Medida& m, const std::optional<double>& propuesta);
  Paso Barrer();
  Paso Cerrar() const;
  bool CruzarHueco();
  bool Probada(double A) const {
    return std::find(probadas_.begin(), probadas_.end(), A) != probadas_.end();
  }
  // Of the trials with a value, the one nearest to the target.
  const Medida* MasCercana() const;

  const EntornoCorrelacion& entorno_;
  const AjustesIteracion& ajustes_;
  const double areaMaxima_, areaMinima_, desvio_, tolerancia_;
  std::function<Medida(double A)> medir_;

  // The bracket: the largest area known to be too small, the smallest known to be too large,
  // each with its trial (whose residual is none where it failed).
  Medida bajo_{0, std::nullopt, 0, CausaFallo::kNinguna};
  Medida alto_{kSinLimite, std::nullopt, 0, CausaFallo::kNinguna};
  // The largest area that gave a value.
  double mayorConValor_ = 0;
  // Failures without a side before any area gave a value: weighed by their position once one
  // does.
  std::vector<Medida> pendientes_;
  std::vector<Medida> fallidas_;  // every failed trial, for the end without any value
  std::vector<Medida> valores_;   // every trial with a value
  std::vector<double> probadas_;
  // Stepping past a hole: the bracket closed on a failure that counted by its position, beside
  // a value that puts the root beyond it. Until an area beyond gives a value, failures without a
  // side count on the side the search heads for (+1 too small, −1 too large).
  int sentidoHueco_ = 0;
  // The way the search has stepped past holes (0: none yet); it steps past holes one way only,
  // so that it never steps back across one it has crossed.
  int sentidoCruce_ = 0;
  double inicio_ = 0;  // the area the search started from
  // The search's own steps: the relative change of the last one, and how many in a row have
  // failed to halve the one before.
  double cambioPropio_ = kSinLimite;
  int propiosLentos_ = 0;
};

void BusquedaAcotada::Anotar(const Medida& m) {
  probadas_.push_back(m.A);
  if (!m.f) {
    fallidas_.push_back(m);
    AnotarFallo(m.A, m.causa);
    return;
  }
  mayorConValor_ = std::max(mayorConValor_, m.A);
  valores_.push_back(m);
  sentidoHueco_ = 0;
  // Only a trial inside the bracket moves it: outside it, a curve that is not monotone would
  // turn it inside out.
  if (m.A > bajo_.A && m.A < alto_.A) {
    if (*m.f > 0) bajo_ = m;
    if (*m.f < 0) alto_ = m;
  }
  for (const Medida& p : std::exchange(pendientes_, {})) AnotarFallo(p.A, p.causa);
}

void BusquedaAcotada::AnotarFallo(double A, CausaFallo causa) {
  LadoFallo lado = LadoDeFallo(causa);
  if (lado == LadoFallo::kNinguno && sentidoHueco_ != 0)
    lado = sentidoHueco_ > 0 ? LadoFallo::kAreaPequena : LadoFallo::kAreaGrande;
  if (lado == LadoFallo::kNinguno) {
    if (mayorConValor_ == 0) {
      pendientes_.push_back({A, std::nullopt, 0, causa});
      return;
    }
    lado = A > mayorConValor_ ? LadoFallo::kAreaGrande : LadoFallo::kAreaPequena;
  }
  if (!(A > bajo_.A && A < alto_.A)) return;
  (lado == LadoFallo::kAreaPequena ? bajo_ : alto_) = {A, std::nullopt, 0, causa};
}

const Medida* BusquedaAcotada::MasCercana() const {
  const Medida* cerca = nullptr;
  for (const Medida& m : valores_)
    if (!cerca || std::fabs(*m.f) < std::fabs(*cerca->f)) cerca = &m;
  return cerca;
}

// The bracket has closed to the finest the arithmetic resolves: at an end that meets the target
// (a tolerance finer than that is not honoured), the search stands there; otherwise no area
// gives the target.
BusquedaAcotada::Paso BusquedaAcotada::Cerrar() const {
  Paso p;
  if (const Medida* cerca = MasCercana(); cerca && std::fabs(*cerca->f) <= desvio_) {
    p.fin = Fin{FinDiseno::kConvergido, std::nullopt};
    return p;
  }
  const bool inundada = !bajo_.f && bajo_.A > 0 && FalloPorInundacion(bajo_.causa) && alto_.f;
  p.fin = Fin{inundada ? FinDiseno::kInundada : FinDiseno::kFueraDeAlcance, std::nullopt};
  return p;
}

// The bracket closed on a failure that counted only by its position, while the value at its
// other end puts the root beyond that failure: the failures there are a hole in the
// correlation (its own iteration failing amid its chart), and the search steps past it, the
// failed end now on the side it came from. False where there is no such failure, nothing lies
// beyond it, or it lies back across a hole the search has crossed.
bool BusquedaAcotada::CruzarHueco() {
  auto posicional = [](const Medida& m) {
    return !m.f && LadoDeFallo(m.causa) == LadoFallo::kNinguno;
  };
  if (posicional(alto_) && bajo_.f && alto_.A < areaMaxima_ && sentidoCruce_ >= 0) {
    bajo_ = alto_;
    alto_ = {kSinLimite, std::nullopt, 0, CausaFallo::kNinguna};
    for (const Medida& v : valores_)
      if (v.A > bajo_.A && v.A < alto_.A && *v.f < 0) alto_ = v;
    sentidoHueco_ = sentidoCruce_ = 1;
    return true;
  }
  if (posicional(bajo_) && alto_.f && bajo_.A > areaMinima_ && sentidoCruce_ <= 0) {
    alto_ = bajo_;
    bajo_ = {0, std::nullopt, 0, CausaFallo::kNinguna};
    for (const Medida& v : valores_)
      if (v.A < alto_.A && v.A > bajo_.A && *v.f > 0) bajo_ = v;
    sentidoHueco_ = sentidoCruce_ = -1;
    return true;
  }
  return false;
}

// No area has given a value yet: the areas between those tried, the widest gap first, from the
// slowest gas down to the smallest area, within what the failures' sides leave.
BusquedaAcotada::Paso BusquedaAcotada::Barrer() {
  Paso p;
  const double desde = std::max(bajo_.A, areaMinima_), hasta = std::min(alto_.A, areaMaxima_);
  if (hasta > bajo_.A && hasta < alto_.A && !Probada(hasta)) {
    p.nueva = hasta;
    return p;
  }
  std::vector<double> puntos{desde, hasta};
  for (double A : probadas_)
    if (A > desde && A < hasta) puntos.push_back(A);
  std::sort(puntos.begin(), puntos.end());
  // The widest gap between neighbours, those above the start first: a correlation that fails
  // at the start fails far more often past flooding than below its chart, and loads beyond the
  // start's are the least likely to give a column.
  for (const double piso : {inicio_, 0.0}) {
    double mejor = 0, razon = kRazonBarridoMinima;
    for (std::size_t i = 1; i < puntos.size(); ++i)
      if (puntos[i - 1] >= piso && puntos[i - 1] > 0 && puntos[i] / puntos[i - 1] > razon) {
        razon = puntos[i] / puntos[i - 1];
        mejor = std::sqrt(puntos[i - 1] * puntos[i]);
      }
    if (mejor > 0) {
      p.nueva = mejor;
      return p;
    }
  }
  // Every area tried failed. Where each failed because the column floods there, that is why;
  // otherwise the correlation gives no value here, which the trial at the largest area tells.
  const bool inundada = std::all_of(fallidas_.begin(), fallidas_.end(),
                                    [](const Medida& m) { return FalloPorInundacion(m.causa); });
  double motivo = 0;
  for (const Medida& m : fallidas_) motivo = std::max(motivo, m.A);
  p.fin = Fin{inundada ? FinDiseno::kInundada : FinDiseno::kFalloCorrelacion,
              motivo > 0 ? std::optional<double>(motivo) : std::nullopt};
  return p;
}

BusquedaAcotada::Paso BusquedaAcotada::Siguiente(const Medida& m,
                                                 const std::optional<double>& propuesta) {
  if (mayorConValor_ == 0) return Barrer();
  const double bajo = bajo_.A, alto = alto_.A;
  Paso p;
  // The search's own step, NaN where it has none (no comparison holds).
  const double q = propuesta && *propuesta > 0 && Finito(*propuesta) ? *propuesta : std::nan("");
  auto propio = [&](double nueva) {
    p.nueva = nueva;
    p.cambio = std::fabs((nueva - m.A) / nueva);
    p.propio = true;
    return p;
  };
  // A step of its own within the tolerance from a trial that meets the target: the search
  // stands at the root, whichever end of the bracket that trial made.
  if (m.f && std::fabs(*m.f) <= desvio_ && std::fabs(q - m.A) <= tolerancia_ * q) return propio(q);
  if (bajo > 0 && alto < kSinLimite) {
    // The bracket holds the root.
    if (alto - bajo <= 2 * kToleranciaMinima * alto) {
      if (CruzarHueco()) return Siguiente(m, std::nullopt);
      return Cerrar();
    }
    const bool lento = propiosLentos_ >= 2;
    if (q > bajo && q < alto && !lento) return propio(q);
    propiosLentos_ = 0;
    cambioPropio_ = kSinLimite;
    // A secant step between two ends with values, where it falls well inside; else halving.
    if (bajo_.f && alto_.f && !lento) {
      const double s = bajo + (alto - bajo) * *bajo_.f / (*bajo_.f - *alto_.f);
      const double margen = 0.01 * (alto - bajo);
      if (s > bajo + margen && s < alto - margen) {
        p.nueva = s;
        p.cambio = std::fabs((s - m.A) / s);
        return p;
      }
    }
    p.nueva = alto / bajo > kRazonBiseccionGeometrica ? std::sqrt(bajo * alto) : (bajo + alto) / 2;
    p.cambio = (alto - bajo) / (2 * p.nueva);
    return p;
  }
  if (alto == kSinLimite) {
    // Only areas too small known: larger ones. Past a failure, up to the slowest gas; past a
    // value, as far as the root lies, up to the largest double.
    if (!bajo_.f && bajo >= areaMaxima_) {
      const bool inundada = FalloPorInundacion(bajo_.causa);
      p.fin = Fin{inundada ? FinDiseno::kInundada : FinDiseno::kFueraDeAlcance, std::nullopt};
      return p;
    }
    if (q > bajo) return propio(q);
    // From a failure, first the slowest gas: it tells whether any larger area gives a value.
    if (!bajo_.f) {
      p.nueva = Probada(areaMaxima_) ? std::min(2 * std::max(m.A, bajo), areaMaxima_) : areaMaxima_;
      return p;
    }
    p.nueva = (bajo < areaMaxima_ ? 2 : 16) * std::max(m.A, bajo);
    // A root beyond the largest double: an area no number holds.
    if (propuesta == kSinLimite || !Finito(p.nueva))
      p.fin = Fin{FinDiseno::kDesbordada, std::nullopt};
    return p;
  }
  // Only areas too large known: smaller ones.
  if (alto <= areaMinima_) {
    p.fin = Fin{FinDiseno::kFueraDeAlcance, std::nullopt};
    return p;
  }
  if (q < alto) return propio(q);
  p.nueva = std::min(m.A, alto) / 2;
  return p;
}

ResultadoDiseno BusquedaAcotada::Ejecutar(double inicio, const PasoPropio& propio) {
  ResultadoDiseno r;
  const double tolerancia = tolerancia_;
  // The next area depends on what the search has learnt of where the root lies, so a repeated
  // area is no cycle: only the headway is watched.
  VigiaIteracion vigia(tolerancia);
  auto terminar = [&](FinDiseno fin, std::optional<double> areaMotivo) {
    r.fin = fin;
    r.areaMotivo = areaMotivo;
    if (const Medida* cerca = MasCercana()) {
      r.area = cerca->A;
      r.valor = cerca->valor;
    }
    return r;
  };
  auto limite = [&] {
    entorno_.notificador.Mostrar(kTextoMaximoIteraciones, kTituloError);
    return terminar(FinDiseno::kMaximoIteraciones, std::nullopt);
  };
  inicio_ = inicio;
  double A = inicio;
  double e = 100;
  for (int64_t n = 1;; ++n) {  // wide: the limit may be INT32_MAX
    const Medida m = Probar(A);
    // A value the correlation lacks at one load, it lacks at every load.
    if (!m.f && m.causa == CausaFallo::kDatoFaltante) {
      r.sinDato = true;
      return terminar(FinDiseno::kFalloCorrelacion, A);
    }
    if (m.f && e <= tolerancia && std::fabs(*m.f) <= desvio_) {
      r.fin = FinDiseno::kConvergido;
      r.area = A;
      r.valor = m.valor;
      return r;
    }
    if (vigia.SinAvance(e)) return limite();
    // Below the smallest area allowed with the value still under the target: the root, if
    // any, lies at a gas load no packed column carries.
    if (m.f && *m.f < 0 && A < areaMinima_) {
      r.fin = FinDiseno::kFueraDeAlcance;
      r.area = A;
      r.valor = m.valor;
      return r;
    }
    const std::optional<double> propuesta = m.f ? propio(m) : std::nullopt;
    const Paso paso = Siguiente(m, propuesta);
    if (paso.fin) return terminar(paso.fin->fin, paso.fin->areaMotivo);
    if (paso.propio) {
      // Steps of its own that stop halving their change make no headway towards the root: the
      // next one inside the bracket halves it instead.
      propiosLentos_ = paso.cambio > 0.5 * cambioPropio_ ? propiosLentos_ + 1 : 0;
      cambioPropio_ = paso.cambio;
    }
    A = paso.nueva;
    e = paso.cambio;
    ++r.actualizaciones;
    if (n > ajustes_.MaxIteraciones) return limite();
  }
}

}  // namespace

double DiametroDeArea(double A) { return std::sqrt(4 * A / kPiGeometria); }

void FijarArea(ModeloCaso& caso, double A) {
  caso.AreaTransversal = A;
  caso.DiametroCalculo = DiametroDeArea(A);
}

ResultadoDiseno DisenarPorCaidaPresion(const EntornoCorrelacion& entorno, double QG,
                                       double objetivo, const EnsayoArea& caidaPresion,
                                       double areaMinima) {
  const AjustesIteracion& ajustes = entorno.ajustes;
  ResultadoDiseno r;
  r.area = QG / 2;
  if (!(r.area > 0) || !Finito(r.area) || !(objetivo > 0) || !Finito(objetivo) ||
      !EsquemaValido(ajustes))
    return r;
  // The residual relative to the target: the pressure drop found less the target, over it.
  BusquedaAcotada busqueda(entorno, QG, areaMinima, kDesvioObjetivoMaximo, [&](double A) {
    const ValorEnArea v = caidaPresion(A);
    Medida m;
    if (Finito(v.valor) && v.valor > 0) {
      m.f = v.valor / objetivo - 1;
      m.valor = v.valor;
    } else {
      m.causa = v.causa;
    }
    return m;
  });
  // Newton's step, the derivative by the settings' differences, whose trials narrow the
  // bracket as any other does. A trial beside A without a value leaves no derivative: the
  // bracket then chooses the step. Differences that reach an area of zero or below leave none
  // at any area.
  bool sinDerivada = false;
  r = busqueda.Ejecutar(QG / 2, [&](const Medida& m) -> std::optional<double> {
    const auto d = Derivada(ajustes.TipoDiferencia, m.A, m.A / ajustes.NumeroPasos, *m.f,
                            [&](double a) { return busqueda.Probar(a).f; });
    if (!d && DiferenciasHastaCero(ajustes)) sinDerivada = true;
    // The pressure drop falls as the area grows: a derivative that rises is the difference
    // scheme's error where the curve is steep, and following it walks away from the root.
    if (!d || !(*d < 0) || !Finito(*d)) return std::nullopt;
    return m.A - *m.f / *d;
  });
  r.sinDerivada = sinDerivada;
  return r;
}

ResultadoDiseno DisenarPorInundacion(const EntornoCorrelacion& entorno, double QG, double fraccion,
                                     const EnsayoArea& inundacion, double areaMinima) {
  const AjustesIteracion& ajustes = entorno.ajustes;
  ResultadoDiseno r;
  r.area = QG;
  if (!(QG > 0) || !Finito(QG) || !(fraccion > 0) || !Finito(fraccion) || !EsquemaValido(ajustes))
    return r;
  // The residual: the logarithm of the trial's fraction of flooding QG/(A·uFl(A)) over the one
  // sought, which holds its digits for any fraction a double holds (a ratio would overflow for
  // an approach of a few subnormal percent).
  const double lnFraccion = std::log(fraccion);
  BusquedaAcotada busqueda(
      entorno, QG, areaMinima, std::log1p(kDesvioFraccionMaximo), [&](double A) {
        const ValorEnArea v = inundacion(A);
        Medida m;
        const double f = std::log(QG) - std::log(A) - std::log(v.valor) - lnFraccion;
        if (Finito(v.valor) && v.valor > 0 && Finito(f)) {
          m.f = f;
          m.valor = v.valor;
        } else {
          m.causa = v.causa;
        }
        return m;
      });
  // The fixed-point step u ← fraccion·uFl(A(u)): Newton's on F(v) = fraccion·uFl − v with uFl
  // held, whose derivative is −1 (its differences give −1 up to a rounding that, for an approach
  // far below the velocity, would swamp the step itself). An area beyond the largest double is
  // infinite.
  return busqueda.Ejecutar(QG, [&](const Medida& m) -> std::optional<double> {
    const double u = fraccion * m.valor;
    return u > 0 ? std::optional<double>(QG / u) : std::nullopt;
  });
}

ResultadoDiseno ConAvisosDelAreaFinal(const EntornoCorrelacion& entorno, const EnsayoDiseno& ensayo,
                                      const BusquedaDiseno& buscar) {
  // Each trial's notices with their kinds, and its boxes, with its area, in the order tried;
  // the list goes back to what it held before the trial.
  struct Aviso {
    std::string texto;
    TipoMensaje tipo;
  };
  struct Ensayado {
    double A;
    std::vector<Aviso> avisos;
    std::vector<NotificadorRetenido::Caja> cajas;
  };
  std::vector<Ensayado> ensayados;
  ListaMensajes& mensajes = entorno.mensajes;
  auto apartado = [&](double A) -> ValorEnArea {
    const std::size_t previos = mensajes.Cantidad();
    NotificadorRetenido cajas;
    CausaFallo causa = CausaFallo::kNinguna;
    const EntornoCorrelacion e{
        entorno.ajustes,         entorno.CarpetaRedes, mensajes,        cajas,
        entorno.actualizaciones, entorno.rotulo,       entorno.formato, &causa};
    const double v = ensayo(e, A);
    Ensayado hecho{A, {}, std::move(cajas.cajas)};
    // A trial only adds to the list: what it added leaves it.
    for (std::size_t i = previos; i < mensajes.slots.size() && !mensajes.slots[i].empty(); ++i) {
      hecho.avisos.push_back({std::move(mensajes.slots[i]), mensajes.tipos[i]});
      mensajes.slots[i].clear();
      mensajes.tipos[i] = TipoMensaje::kAviso;
    }
    ensayados.push_back(std::move(hecho));
    // A value is no failure, whatever a step inside the correlation recorded on the way.
    return {v, Finito(v) && v > 0 ? CausaFallo::kNinguna : causa};
  };
  const ResultadoDiseno r = buscar(apartado);
  std::optional<double> listada;
  if (r.Convergido()) listada = r.area;
  if (r.areaMotivo) listada = r.areaMotivo;
  if (!listada) return r;
  for (const Ensayado& hecho : ensayados) {
    if (hecho.A != *listada) continue;
    for (const auto& aviso : hecho.avisos) {
      const auto listados = mensajes.Mensajes();
      if (std::find(listados.begin(), listados.end(), aviso.texto) == listados.end())
        mensajes.AgregarMensaje(aviso.texto, aviso.tipo);
    }
    NotificadorRetenido::Pasar(hecho.cajas, entorno.notificador);
  }
  return r;
}

}  // namespace velumbra
