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

// The geometric mean of two areas, through their logarithms: the product of two areas near
// either end of the doubles overflows or underflows.
double MediaGeometrica(double a, double b) { return std::exp(0.5 * (std::log(a) + std::log(b))); }

// The midpoint of an interval of areas, geometric where its ends lie far apart (the root may lie
// anywhere over decades of area) or where asked.
double Mitad(double a, double b, bool geometrica) {
  return geometrica || b / a > kRazonBiseccionGeometrica ? MediaGeometrica(a, b) : a + (b - a) / 2;
}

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
    ++ensayos_;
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
    std::optional<Fin> fin;
  };
  // The failures without a side inside the bracket: the smallest and largest of their areas.
  struct Hueco {
    double menor = kSinLimite, mayor = 0;
    bool Vacio() const { return mayor == 0; }
  };

  void Anotar(const Medida& m);
  Paso Siguiente(const Medida& m, const std::optional<double>& propuesta);
  Paso Barrer();
  Paso Propio(const Medida& m, double nueva) const {
    Paso p;
    p.nueva = nueva;
    p.cambio = std::fabs((nueva - m.A) / nueva);
    return p;
  }
  Paso EnTramo(const Medida& m, double q, double a, double b, bool conSecante);
  Paso ExplorarHueco(const Medida& m, double q, const Hueco& hueco);
  Paso SinRaiz(const Hueco& hueco);
  bool Lento(double a, double b, bool avanza);
  Hueco HuecoEnElIntervalo() const;
  bool Probada(double A) const {
    return std::find(probadas_.begin(), probadas_.end(), A) != probadas_.end();
  }
  // Whether an interval of areas is still wider than the tolerance (fino: the finest the
  // arithmetic resolves), relative to its larger end.
  bool Abierto(double a, double b, bool fino = false) const {
    return b - a > (fino ? 0 : tolerancia_ * b) && b - a > 2 * kToleranciaMinima * b;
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
  std::vector<Medida> fallidas_;  // every failed trial
  std::vector<Medida> valores_;   // every trial with a value
  std::vector<double> probadas_;
  double inicio_ = 0;  // the area the search started from
  int64_t ensayos_ = 0;
  // The width watch: the log-width of the interval the search steps in when last it halved, and
  // the updates since.
  double anchoMitad_ = 0;
  int sinMitad_ = 0;
  // The last update, where it was the search's own step inside the interval: the side of the
  // root its trial lay on (0: none) and its relative change; and the own steps in a row that
  // landed on alternate sides without halving their change.
  int ladoPropio_ = 0;
  int alternosLentos_ = 0;
  double cambioPropio_ = kSinLimite;
  // Past the slowest gas with every area flooded: the trials made there.
  int crecidas_ = 0;
  bool inundadaEnTodas_ = false;
  std::optional<double> areaInundacion_;
  std::optional<BandaSinValor> banda_;
};

void BusquedaAcotada::Anotar(const Medida& m) {
  probadas_.push_back(m.A);
  // Only a trial inside the bracket moves it: outside it, a curve that is not monotone would
  // turn it inside out.
  const bool dentro = m.A > bajo_.A && m.A < alto_.A;
  if (!m.f) {
    fallidas_.push_back(m);
    // A failure whose cause shows no side bounds nothing: it lies in a band the search
    // explores (HuecoEnElIntervalo).
    const LadoFallo lado = LadoDeFallo(m.causa);
    if (dentro && lado != LadoFallo::kNinguno)
      (lado == LadoFallo::kAreaPequena ? bajo_ : alto_) = m;
    return;
  }
  valores_.push_back(m);
  if (!dentro) return;
  // A trial exactly on the target is both ends: the search stands there.
  if (*m.f >= 0) bajo_ = m;
  if (*m.f <= 0) alto_ = m;
}

BusquedaAcotada::Hueco BusquedaAcotada::HuecoEnElIntervalo() const {
  Hueco h;
  for (const Medida& m : fallidas_)
    if (m.A > bajo_.A && m.A < alto_.A && LadoDeFallo(m.causa) == LadoFallo::kNinguno) {
      h.menor = std::min(h.menor, m.A);
      h.mayor = std::max(h.mayor, m.A);
    }
  return h;
}

const Medida* BusquedaAcotada::MasCercana() const {
  const Medida* cerca = nullptr;
  for (const Medida& m : valores_)
    if (!cerca || std::fabs(*m.f) < std::fabs(*cerca->f)) cerca = &m;
  return cerca;
}

// The width watch on the interval (a, b) the next update falls in: true where the updates since
// its log-width last fell to half or less of the width recorded then number 2, so that the next
// one bisects. A wider interval than the one recorded (the search turned to another stretch)
// starts the count anew, and so does an update that avanza (own steps from one side of the root
// whose change halves).
bool BusquedaAcotada::Lento(double a, double b, bool avanza) {
  const double w = std::log(b) - std::log(a);
  if (!(anchoMitad_ > 0) || w > anchoMitad_ || w <= 0.5 * anchoMitad_) {
    anchoMitad_ = w;
    sinMitad_ = 0;
    return false;
  }
  if (avanza) {
    sinMitad_ = 0;
    return false;
  }
  return ++sinMitad_ >= 2;
}

// The next area inside (a, b): the search's own step q where it falls inside and makes headway,
// else, where asked, a secant step between two ends with values, else a bisection.
BusquedaAcotada::Paso BusquedaAcotada::EnTramo(const Medida& m, double q, double a, double b,
                                               bool conSecante) {
  const bool dentro = q > a && q < b;
  const double cambio = dentro ? std::fabs((q - m.A) / q) : kSinLimite;
  const int lado = m.f ? (*m.f > 0) - (*m.f < 0) : 0;
  // Own steps from trials on one side of the root whose change halves each step: Newton closing
  // in from that side moves one end only, so that the width cannot halve, yet it makes headway.
  // Steps that land on alternate sides move both ends, and two in a row that do not halve their
  // change close in more slowly than a bisection would: the next update bisects.
  const bool unLado =
      dentro && lado != 0 && lado == ladoPropio_ && cambio <= 0.5 * cambioPropio_;
  const bool alternoLento =
      dentro && lado != 0 && lado == -ladoPropio_ && cambio > 0.5 * cambioPropio_;
  alternosLentos_ = alternoLento ? alternosLentos_ + 1 : 0;
  const bool lento = Lento(a, b, unLado) || alternosLentos_ >= 2;
  if (lento) alternosLentos_ = 0;
  if (!lento && dentro) {
    ladoPropio_ = lado;
    cambioPropio_ = cambio;
    return Propio(m, q);
  }
  ladoPropio_ = 0;
  Paso p;
  if (!lento && conSecante && bajo_.f && alto_.f) {
    const double s = a + (b - a) * *bajo_.f / (*bajo_.f - *alto_.f);
    const double margen = 0.01 * (b - a);
    if (s > a + margen && s < b - margen) return Propio(m, s);
  }
  p.nueva = Mitad(a, b, lento);
  p.cambio = (b - a) / (2 * p.nueva);
  return p;
}

// Failures without a side lie inside the bracket: a band where the correlation gives no value.
// Each edge of the band is found from the end beside it, to the tolerance, where the root may
// lie. Then the band's inside is scanned, the widest gap between its failures first, down to a
// ratio of kRazonBarridoMinima; then an end not yet known is sought beyond the band. Where
// nothing is left to explore, no root was found.
BusquedaAcotada::Paso BusquedaAcotada::ExplorarHueco(const Medida& m, double q,
                                                     const Hueco& hueco) {
  const double bajo = bajo_.A, alto = alto_.A;
  if (bajo > 0 && Abierto(bajo, hueco.menor)) return EnTramo(m, q, bajo, hueco.menor, false);
  if (alto < kSinLimite && Abierto(hueco.mayor, alto))
    return EnTramo(m, q, hueco.mayor, alto, false);
  Paso p;
  // Inside the band, the widest gap between the areas tried there: a correlation may fail over
  // two stretches of load with values between them.
  std::vector<double> dentro;
  for (const Medida& f : fallidas_)
    if (f.A >= hueco.menor && f.A <= hueco.mayor) dentro.push_back(f.A);
  std::sort(dentro.begin(), dentro.end());
  double razon = kRazonBarridoMinima;
  for (std::size_t i = 1; i < dentro.size(); ++i)
    if (dentro[i] / dentro[i - 1] > razon) {
      razon = dentro[i] / dentro[i - 1];
      p.nueva = MediaGeometrica(dentro[i - 1], dentro[i]);
      p.cambio = std::sqrt(razon) - 1;
    }
  if (p.nueva > 0) return p;
  if (bajo == 0 && hueco.menor > areaMinima_ && Abierto(areaMinima_, hueco.menor)) {
    p.nueva = std::max(hueco.menor / 2, areaMinima_);
    p.cambio = (hueco.menor - p.nueva) / p.nueva;
    return p;
  }
  // Past the slowest gas only from a value.
  if (alto == kSinLimite && hueco.mayor < areaMaxima_ && Abierto(hueco.mayor, areaMaxima_)) {
    p.nueva = std::min(2 * hueco.mayor, areaMaxima_);
    p.cambio = (p.nueva - hueco.mayor) / p.nueva;
    return p;
  }
  // No root anywhere: where the failures lie beyond every value, the edge beside them to the
  // finest the arithmetic resolves, so that the nearest value quoted is the edge's.
  if (bajo == 0 || alto == kSinLimite) {
    if (bajo > 0 && Abierto(bajo, hueco.menor, true))
      return EnTramo(m, q, bajo, hueco.menor, false);
    if (alto < kSinLimite && Abierto(hueco.mayor, alto, true))
      return EnTramo(m, q, hueco.mayor, alto, false);
  }
  return SinRaiz(hueco);
}

// No area left to try holds the root: at a trial that meets the target (a tolerance finer than
// the arithmetic resolves is not honoured), the search stands there; between values on both
// sides of a band, the target lies in the band; where the side too small failed because the
// column floods, past flooding; otherwise beyond the correlation's reach.
BusquedaAcotada::Paso BusquedaAcotada::SinRaiz(const Hueco& hueco) {
  Paso p;
  if (const Medida* cerca = MasCercana(); cerca && std::fabs(*cerca->f) <= desvio_) {
    p.fin = Fin{FinDiseno::kConvergido, std::nullopt};
    return p;
  }
  if (!hueco.Vacio() && bajo_.f && alto_.f) {
    banda_ = BandaSinValor{hueco.menor, hueco.mayor, bajo_.A, bajo_.valor, alto_.A, alto_.valor};
    p.fin = Fin{FinDiseno::kEnBanda, std::nullopt};
    return p;
  }
  const bool inundada = !bajo_.f && bajo_.A > 0 && FalloPorInundacion(bajo_.causa) && alto_.f;
  if (inundada) areaInundacion_ = bajo_.A;
  p.fin = Fin{inundada ? FinDiseno::kInundada : FinDiseno::kFueraDeAlcance, std::nullopt};
  return p;
}

// No area has given a value yet: the areas between those tried, the widest gap first, from the
// slowest gas down to the smallest area, within what the failures' sides leave.
BusquedaAcotada::Paso BusquedaAcotada::Barrer() {
  Paso p;
  // Every area tried flooded, up to the slowest gas: where each flooded because of its liquid
  // load, a larger area lowers that load and may give a value.
  const bool inundadas = std::all_of(fallidas_.begin(), fallidas_.end(),
                                     [](const Medida& m) { return FalloPorInundacion(m.causa); });
  if (inundadas && bajo_.A >= areaMaxima_ && alto_.A == kSinLimite) {
    const double nueva = kCrecimientoInundado * bajo_.A;
    const bool cabe = Finito(nueva) && Finito(DiametroDeArea(nueva));
    if (cabe && crecidas_ < kEnsayosInundadosMaximos) {
      ++crecidas_;
      p.nueva = nueva;
      return p;
    }
    inundadaEnTodas_ = !cabe;
    p.fin = Fin{FinDiseno::kInundada, bajo_.A};
    return p;
  }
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
        mejor = MediaGeometrica(puntos[i - 1], puntos[i]);
      }
    if (mejor > 0) {
      p.nueva = mejor;
      return p;
    }
  }
  // Every area tried failed. Where each failed because the column floods there, that is why;
  // otherwise the correlation gives no value here, which the trial at the largest area tells.
  double motivo = 0;
  for (const Medida& m : fallidas_) motivo = std::max(motivo, m.A);
  p.fin = Fin{inundadas ? FinDiseno::kInundada : FinDiseno::kFalloCorrelacion,
              motivo > 0 ? std::optional<double>(motivo) : std::nullopt};
  return p;
}

BusquedaAcotada::Paso BusquedaAcotada::Siguiente(const Medida& m,
                                                 const std::optional<double>& propuesta) {
  if (valores_.empty()) return Barrer();
  const double bajo = bajo_.A, alto = alto_.A;
  Paso p;
  // The search's own step, NaN where it has none (no comparison holds).
  const double q = propuesta && *propuesta > 0 && Finito(*propuesta) ? *propuesta : std::nan("");
  // A step of its own within the tolerance from a trial that meets the target: the search
  // stands at the root, whichever end of the bracket that trial made.
  if (m.f && std::fabs(*m.f) <= desvio_ && std::fabs(q - m.A) <= tolerancia_ * q)
    return Propio(m, q);
  if (const Hueco hueco = HuecoEnElIntervalo(); !hueco.Vacio()) return ExplorarHueco(m, q, hueco);
  if (bajo > 0 && alto < kSinLimite) {
    // The bracket holds the root.
    if (alto - bajo <= 2 * kToleranciaMinima * alto) return SinRaiz({});
    return EnTramo(m, q, bajo, alto, true);
  }
  if (alto == kSinLimite) {
    // Only areas too small known: larger ones. Past a failure, up to the slowest gas; past a
    // value, as far as the root lies, up to the largest double.
    if (!bajo_.f && bajo >= areaMaxima_) {
      const bool inundada = FalloPorInundacion(bajo_.causa);
      p.fin = Fin{inundada ? FinDiseno::kInundada : FinDiseno::kFueraDeAlcance, std::nullopt};
      return p;
    }
    if (q > bajo) return Propio(m, q);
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
  if (q < alto) return Propio(m, q);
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
    r.ensayos = ensayos_;
    r.inundadaEnTodas = inundadaEnTodas_;
    r.areaInundacion = areaInundacion_;
    r.banda = banda_;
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
      r.ensayos = ensayos_;
      return r;
    }
    if (vigia.SinAvance(e)) return limite();
    // Below the smallest area allowed with the value still under the target: the root, if
    // any, lies at a gas load no packed column carries.
    if (m.f && *m.f < 0 && A < areaMinima_) {
      r.fin = FinDiseno::kFueraDeAlcance;
      r.area = A;
      r.valor = m.valor;
      r.ensayos = ensayos_;
      return r;
    }
    const std::optional<double> propuesta = m.f ? propio(m) : std::nullopt;
    const Paso paso = Siguiente(m, propuesta);
    if (paso.fin) return terminar(paso.fin->fin, paso.fin->areaMotivo);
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
