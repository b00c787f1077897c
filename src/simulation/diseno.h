#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "model/entorno_correlacion.h"
#include "model/modelo_caso.h"

namespace velumbra {

// How a design search ended.
enum class FinDiseno {
  kConvergido,
  kMaximoIteraciones,  // the limit passed: message box "Error..."
  // No cross-section gave a value: a value the correlation needs is missing (it fails alike at
  // every load), or every area tried failed. The notices of the trial at areaMotivo say why.
  kFalloCorrelacion,
  kFalloAritmetico,  // an unknown difference scheme, no steps, an approach ≤ 0
  // The target lies beyond what the correlation gives: every value lies on one side of it (the
  // search closed in on the last area with a value, area and valor, without reaching it), the
  // correlation jumps over it, or it lies only at a gas load no packed column carries (below the
  // smallest area allowed) or below the slowest gas tried.
  kFueraDeAlcance,
  // The target lies past flooding: the areas that give no value because the column floods there
  // (CausaFallo, FalloPorInundacion) border those whose value misses the target (the largest of
  // them: areaInundacion), or every area tried floods (areaMotivo: the largest, whose notices say
  // so).
  kInundada,
  // The root lies at an area beyond the largest double (an approach of a few subnormal percent,
  // a gas flow near the largest double): no number holds the column.
  kDesbordada,
  // Values on both sides of the target border a band of areas where the correlation gives none
  // (banda), and the target lies inside it: its edges were found and neither side holds a root.
  kEnBanda,
};

// A band of cross-sections (m²) where the correlation gives no value, between two areas whose
// values lie on both sides of the target: the failures at its edges, and the last value on each
// side (the smaller area's above the target, the larger's below).
struct BandaSinValor {
  double fallaMenor = 0, fallaMayor = 0;
  double areaMenor = 0, valorMenor = 0;
  double areaMayor = 0, valorMayor = 0;
};

struct ResultadoDiseno {
  FinDiseno fin = FinDiseno::kFalloAritmetico;
  // ΔP found (bar/m) or the flooding velocity (m/s) at area: where the search converged, or,
  // where it did not, at the area with a value nearest to the target of all it tried.
  double valor = 0;
  // The cross-section the search converged on (m²), or the one valor belongs to.
  double area = 0;
  int64_t actualizaciones = 0;  // the updates of the area it made
  int64_t ensayos = 0;          // the trials it made, a derivative's among them
  // The area of the trial whose notices say why the search ended without a cross-section
  // (kFalloCorrelacion, and kInundada where every area flooded); none otherwise.
  std::optional<double> areaMotivo;
  // kInundada where every area tried flooded: whether the areas tried grew until no double holds
  // a larger one, so that the column floods at any diameter; otherwise only up to areaMotivo.
  bool inundadaEnTodas = false;
  // kInundada with values beyond: the largest area found to flood, next to the values.
  std::optional<double> areaInundacion;
  std::optional<BandaSinValor> banda;  // kEnBanda
  // kFalloCorrelacion: whether the trial stopped it because a value the correlation needs is
  // missing (CausaFallo::kDatoFaltante), rather than failing at every area tried.
  bool sinDato = false;
  // The design by the pressure drop lost its Newton step to the settings: their differences
  // reach an area of zero or below (DiferenciasHastaCero), so the bracket alone stepped.
  bool sinDerivada = false;
  bool Convergido() const { return fin == FinDiseno::kConvergido; }
};

// π as the geometry of a run writes it.
inline constexpr double kPiGeometria = 3.141592654;

// The slowest gas a design search tries (m/s) before any area gave a value, far below any
// loading point: past QG over it a search goes on only from a value, or where every area tried
// flooded because of its liquid load alone, which a larger area lowers.
inline constexpr double kVelocidadMinimaDiseno = 0.01;

// Where every area tried flooded, up to the slowest gas, the area grows by this factor a trial,
// for at most kEnsayosInundadosMaximos trials: that reaches the largest double from any area of
// a square metre or more.
inline constexpr double kCrecimientoInundado = 16;
inline constexpr int kEnsayosInundadosMaximos = 256;

// The diameter of a column of cross-section A: (4A/π)^0.5.
double DiametroDeArea(double A);

// Sets the case's AreaTransversal to A and DiametroCalculo to DiametroDeArea(A).
void FijarArea(ModeloCaso& caso, double A);

// What a trial of a design search gives at a cross-section: the correlation's value, or its
// failure (≤ 0) with why, where the correlation can tell.
struct ValorEnArea {
  ValorEnArea(double v, CausaFallo c = CausaFallo::kNinguna) : valor(v), causa(c) {}
  double valor;
  CausaFallo causa;
};
using EnsayoArea = std::function<ValorEnArea(double A)>;

// Both searches read the solver settings of entorno and show the limit's box through its
// notifier; they list nothing (the caller says why a search found no column, in its own words),
// hold no case, and hand back the area found.
//
// Both keep a bracket: the largest area known to be too small (its value above the target, or a
// failure on that side) and the smallest known to be too large; their residual falls as the
// area grows. A step stays inside it: the search's own step where it does, otherwise a secant
// step between two ends with values or a bisection (geometric where the ends lie far apart).
// The bracket itself decides when the search's own steps make too little headway: it counts
// the updates of the area since its width w = ln(alto/bajo) last fell to half or less of the
// width recorded then, and at 2 the next update bisects, geometrically. Own steps that close in
// from one side of the root, halving their change each step (Newton's, which move one end
// only), make headway all the same; two in a row that land on alternate sides without halving
// their change bisect at once. So with both ends known and nothing failing between them, the
// search ends within 3·⌈log2(w0/tol)⌉ updates, w0 the bracket's first width and tol the
// tolerance below (kToleranciaMinima at the finest), plus the update that meets the stop test. With one end known it doubles or halves the area, within the
// slowest gas (kVelocidadMinimaDiseno) and areaMinima; past the slowest gas only from a value,
// or where every area tried flooded (growing by kCrecimientoInundado).
//
// A failed trial counts on the side its cause shows (LadoDeFallo). One whose cause shows no side
// moves neither end: the failures without a side inside the bracket form a band where the
// correlation gives no value. The search then finds each edge of the band, to the tolerance,
// from the end beside it, looking for the root on each side (where an end is unknown, it goes on
// beyond the band: down to areaMinima, or up to the slowest gas); a value on the far side of the
// target found there makes a bracket without the band. Where the target lies inside the band,
// between values on both sides of it, the search ends kEnBanda; where every value lies on one
// side of it, kFueraDeAlcance. Before any area gave a value, the search scans the range from its
// start outwards. A failure that does not depend on the area (CausaFallo::kDatoFaltante) ends
// the search at once. A trial exactly on the target is both ends, and the search stands there.
//
// Where the residual is not monotone, the search gives the root inside the first bracket it set
// up, the one nearest its start along its way. It ends when the last step's relative change (a
// bisection's: half the bracket's relative width) is within ToleranciaMaxima (never below
// kToleranciaMinima) and the trial at the area it reached meets the target; it ends without a
// column when the bracket closes to the finest the arithmetic resolves without a trial that does
// (kFueraDeAlcance, or kInundada where the side too small failed by flooding). A run of steps
// without headway (VigiaIteracion) ends it as the limit does, within
// VigiaIteracion::kActualizacionesMaximas updates whatever MaxIteraciones is.

// Cross-section at which the pressure drop per height caidaPresion(A) (bar/m at cross-section
// A) equals the target within 1 % (kDesvioObjetivoMaximo): from a gas velocity of 2 m/s
// (A = QG/2), Newton steps with the derivative by the solver settings (step A/NumeroPasos;
// forward, backward or central differences, whose trials narrow the bracket too; where they
// reach an area of zero or below there is no Newton step: sinDerivada). A root below
// areaMinima is out of reach (kFueraDeAlcance): the search ends so at the first area below it
// whose pressure drop is still under the target.
ResultadoDiseno DisenarPorCaidaPresion(const EntornoCorrelacion& entorno, double QG,
                                       double objetivo, const EnsayoArea& caidaPresion,
                                       double areaMinima = 0);

// Cross-section at which the gas velocity QG/A is the fraction fraccion of the flooding
// velocity inundacion(A) there, within 0.1 % of fraccion: from u = 1 m/s, the fixed-point step
// u ← fraccion·uFl(QG/u) (the Newton form of the solver settings on a residual whose derivative
// is −1), on the residual QG/(A·uFl(A)) − fraccion, which falls as the area grows. On
// convergence valor is the flooding velocity there.
ResultadoDiseno DisenarPorInundacion(const EntornoCorrelacion& entorno, double QG, double fraccion,
                                     const EnsayoArea& inundacion, double areaMinima = 0);

// A trial of a design search: the correlation at cross-section A, its notices and boxes through
// the environment it is handed, why it failed through that environment's causaFallo.
using EnsayoDiseno = std::function<double(const EntornoCorrelacion&, double A)>;
using BusquedaDiseno = std::function<ResultadoDiseno(const EnsayoArea&)>;

// A design search run so that the notices of a trial describe the column of its area: each
// trial runs on entorno with its boxes and its cause held, and its notices are set aside as it
// ends, so that trials far from the answer neither fill the message list nor show a box. When
// the search converges, those of the trials at the area it ends on are listed and their boxes
// shown; when it ends at a trial whose notices say why (ResultadoDiseno::areaMotivo), those of
// that trial; otherwise none. buscar runs the search with the trial it is handed.
ResultadoDiseno ConAvisosDelAreaFinal(const EntornoCorrelacion& entorno, const EnsayoDiseno& ensayo,
                                      const BusquedaDiseno& buscar);

// The box a search shows when it passes its limit of steps.
inline constexpr const char* kTextoMaximoIteraciones =
    "Se ha completado el máximo número de iteraciones\rImposible lograr convergencia";

}  // namespace velumbra
