// The design searches, today's and the ones they replaced (disenos_anteriores), side by side on
// the same trials: the program's own correlations at cases of the design sweeps and at the
// designs that once ended without a column where one exists. Each trial hands the search the
// cause of its failure, and each search the smallest area, as a run does. Counters per design:
// ensayos (correlation calls), pasos (the updates of the area), convergido (1 where it sized a
// column), fin (how it ended, FinDiseno), D_mm (the diameter of the area it ended on), and cota:
// 3·⌈log2(w0/tol)⌉ + 2, the updates within which a search whose bracket starts w0 = ln(alto/bajo)
// wide ends (w0 read from the trials: the first pair of areas known to lie on both sides of the
// root; 0 where none did). The last argument 1 runs with MaxIteraciones = 2147483647 and
// ToleranciaMaxima = 1e-12.
//
// The result is kept from the optimiser through a const reference: GCC's code for the writable
// form of DoNotOptimize, with a double, has been seen to overwrite the area with another value.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/contexto_aplicacion.h"
#include "hydraulics/caida_inundacion.h"
#include "hydraulics/calcular_caida_presion.h"
#include "hydraulics/calcular_inundacion.h"
#include "hydraulics/calcular_retencion.h"
#include "hydraulics/intervalo_medido.h"
#include "model/notificador.h"
#include "simulation/caso_referencia.h"
#include "simulation/correlaciones_simulacion.h"
#include "simulation/diseno.h"
#include "simulation/disenos_anteriores.h"
#include "simulation/referencias.h"

namespace velumbra {
namespace {

// A shipped packing by its code, read once.
const DatosEmpaque& EmpaqueDeCodigo(int codigo) {
  static std::map<int, DatosEmpaque> leidos;
  auto it = leidos.find(codigo);
  if (it == leidos.end()) {
    std::string error;
    auto c = prueba::CargarCasoReferencia(VELUMBRA_BASE_ENTREGADA, error, codigo);
    if (!c) std::abort();
    it = leidos.emplace(codigo, c->empaque).first;
  }
  return it->second;
}

// The first run's flooding (Sherwood) and holdup entries; pressure-drop entry 3, Kister y Gill.
const Configuracion kPrimerInicio;
const int kInundacion = kPrimerInicio.CorrelacionDefecto[kListaInundacion + 1];
const int kRetencion = kPrimerInicio.CorrelacionDefecto[kListaRetencion + 1];
constexpr int kKisterGill = 3;

// Typed properties at 298.15 K: air–water at 1.01325 bar, and a light hydrocarbon (gas molar
// mass 76) at 0.1, 2 and 20 bar.
struct Fluido {
  double P, rhoG, rhoL, muG, muL, sigma;
};
constexpr Fluido kAireAgua{1.01325, 1.1839, 997.05, 1.849e-5, 8.9e-4, 0.072};
constexpr Fluido kHidrocarburo01{0.1, 0.31, 650, 7.0e-6, 3.0e-4, 0.020};
constexpr Fluido kHidrocarburo2{2, 6.2, 600, 7.5e-6, 2.0e-4, 0.012};
constexpr Fluido kHidrocarburo20{20, 62, 450, 1.1e-5, 1.0e-4, 0.003};

struct Caso {
  double mG, mL;  // kg/s
  const Fluido* fluido = &kAireAgua;
  int empaque = prueba::kCodigoPall25Metal;
};
// The benchmarks name the cases by their index. 0–4: cases of the design sweep on the README's
// metal Pall rings 25 mm. 5: metal Pall rings 15 mm, whose flooding design at 48.5 % went round a
// two-step cycle; 6 and 7: hydrocarbon cases that cycled alike (at 32.613 % on the 50 mm metal
// Pall rings, at 50 % on the 13 mm glass spheres); 13: the 25 mm ceramic Berl saddles, where the
// same cycle at 50 % came out only after some 800 steps. 8: the 15 mm rings, where Kister y Gill
// at 0.001 bar/m fails in a band between areas with values and the root lies beyond it; 9: the
// README's rings, where the root lies inside such a band; 10: a flow parameter past Kister y
// Gill's chart, which counted as an area too small; 11: the liquid alone floods every column up
// to the slowest gas, not a wider one; 12: a capacity by the flood pressure drop that failed in a
// band (50 mm ceramic Raschig rings, at 2 bar).
constexpr Caso kCasos[] = {
    {0.25, 2.0},
    {0.02, 0.788},
    {0.124, 3.38},
    {0.2, 3.0, &kHidrocarburo2},
    {0.02, 0.184},
    {0.25, 10, &kAireAgua, 36},
    {1.809, 10, &kHidrocarburo20, 41},
    {0.49, 30, &kHidrocarburo01, 79},
    {0.02, 1.2198, &kAireAgua, 36},
    {0.25, 20},
    {0.02, 2},
    {0.02, 200},
    {0.1687, 4.054, &kHidrocarburo2, 61},
    {0.49, 30, &kHidrocarburo01, 98},
};

// One design environment: the context with its settings, a scratch message list each trial
// empties, the counts, and the trials of the last design (area, residual sign: +1 too small,
// −1 too large, 0 a failure without a side).
class Banco {
 public:
  Banco(const Caso& c, bool extremo)
      : empaque_(EmpaqueDeCodigo(c.empaque)), contexto_(notificador_) {
    if (extremo) {
      contexto_.configuracion.MaxIteraciones = std::numeric_limits<int32_t>::max();
      contexto_.configuracion.ToleranciaMaxima = 1e-12;
    }
    const Fluido& f = *c.fluido;
    extremo_.rhoG = f.rhoG;
    extremo_.rhoL = f.rhoL;
    extremo_.muG = f.muG;
    extremo_.muL = f.muL;
    extremo_.sigmaL = f.sigma;
    extremo_.P = f.P;
    extremo_.QG = c.mG / f.rhoG;
    extremo_.QL = c.mL / f.rhoL;
    extremo_.ref = ObtenerPropiedadesReferencia(contexto_, 298.15, 298.15);
    ensayados_.reserve(4096);
  }

  EntornoCorrelacion Entorno() { return EntornoDe(contexto_); }
  const DatosEmpaque& Empaque() const { return empaque_; }
  double QG() const { return extremo_.QG; }
  // The smallest area a run's pressure-drop and flooding designs try: an F-factor of twenty
  // times the largest flooding F-factor measured.
  double AreaMinima() const {
    return extremo_.QG * std::sqrt(extremo_.rhoG) / (20 * kFactorFInundacionMaximo);
  }
  double Tolerancia() { return ToleranciaAlcanzable(contexto_.configuracion); }

  // Entry i's pressure drop over the cross-section A: a column being sized (the design end's
  // flows over A), or the rated 0.5 m column at the gas load QG/A (evaluada).
  ValorEnArea Caida(const EntornoCorrelacion& e, double A, int i, double objetivo,
                    bool evaluada = false) {
    ExtremoDiseno x = extremo_;
    double D = DiametroDeArea(A);
    if (evaluada) {
      D = 0.5;
      x.QL = extremo_.QL / (kPiGeometria * 0.25 * 0.25) * A;
    }
    const ValorEnArea v = Ensayo(e, [&](const EntornoCorrelacion& conCausa) {
      PuntoOperacion p = PuntoDeOperacion(x, empaque_, A, D, kSinRetencion);
      if (CaidaPresionConRetencion(i)) p.retencion = CalcularRetencion(conCausa, p, kRetencion);
      return CalcularCaidaPresion(conCausa, p, i);
    });
    return Anotar(A, v, v.valor / objetivo);
  }
  // The flooding velocity over A, weighed against the fraction sought.
  ValorEnArea Inundacion(const EntornoCorrelacion& e, double A, double fraccion) {
    const ValorEnArea v = Ensayo(e, [&](const EntornoCorrelacion& conCausa) {
      return CalcularInundacion(
          conCausa, PuntoDeOperacion(extremo_, empaque_, A, DiametroDeArea(A), kSinRetencion),
          kInundacion, kRetencion);
    });
    return Anotar(A, v, QG() / (A * v.valor * fraccion));
  }

  void Empezar() {
    ensayos = 0;
    ensayados_.clear();
  }
  // 3·⌈log2(w0/tol)⌉ + 2 for the first bracket the trials show, 0 where they show none.
  double Cota(double tolerancia) const {
    double bajo = 0, alto = std::numeric_limits<double>::infinity();
    for (const auto& [A, lado] : ensayados_) {
      if (lado > 0) bajo = std::max(bajo, A);
      if (lado < 0) alto = std::min(alto, A);
      if (bajo > 0 && alto < std::numeric_limits<double>::infinity()) {
        if (!(alto > bajo)) return 0;  // a curve that is not monotone: no single bracket
        return 3 * std::ceil(std::log2(std::log(alto / bajo) / tolerancia)) + 2;
      }
    }
    return 0;
  }

  int64_t ensayos = 0;

 private:
  // The correlation on an environment that records why it fails, as a run's trials do.
  template <class F>
  ValorEnArea Ensayo(const EntornoCorrelacion& e, const F& correlacion) {
    ++ensayos;
    contexto_.mensajes.LimpiarCorrida();
    CausaFallo causa = CausaFallo::kNinguna;
    const EntornoCorrelacion conCausa{e.ajustes,         e.CarpetaRedes, e.mensajes, e.notificador,
                                      e.actualizaciones, e.rotulo,       e.formato,  &causa};
    const double v = correlacion(conCausa);
    return {v, std::isfinite(v) && v > 0 ? CausaFallo::kNinguna : causa};
  }
  // Records the trial's side: by its value where it has one (razon, the pressure drop or the
  // fraction of flooding over the one sought, above 1 where the area is too small), else the
  // side its cause shows.
  ValorEnArea Anotar(double A, const ValorEnArea& v, double razon) {
    int lado = 0;
    if (std::isfinite(v.valor) && v.valor > 0) {
      lado = razon > 1 ? 1 : razon < 1 ? -1 : 0;
    } else if (LadoDeFallo(v.causa) != LadoFallo::kNinguno) {
      lado = LadoDeFallo(v.causa) == LadoFallo::kAreaPequena ? 1 : -1;
    }
    ensayados_.push_back({A, lado});
    return v;
  }

  const DatosEmpaque& empaque_;
  NotificadorRegistro notificador_;
  ContextoAplicacion contexto_;
  ExtremoDiseno extremo_;
  std::vector<std::pair<double, int>> ensayados_;
};

void Contar(benchmark::State& state, const Banco& b, const ResultadoDiseno& r, double tolerancia) {
  state.counters["ensayos"] = static_cast<double>(b.ensayos);
  state.counters["pasos"] = static_cast<double>(r.actualizaciones);
  state.counters["convergido"] = r.Convergido() ? 1 : 0;
  state.counters["cota"] = b.Cota(tolerancia);
  state.counters["fin"] = static_cast<int>(r.fin);
  state.counters["D_mm"] = 1000 * DiametroDeArea(r.area);
}

// Design by approach to flooding: case, approach in thousandths of a percent, settings.
template <bool kAnterior>
void BM_DisenoInundacion(benchmark::State& state) {
  Banco b(kCasos[state.range(0)], state.range(2) != 0);
  const double fraccion = state.range(1) / 1e5;
  const EntornoCorrelacion e = b.Entorno();
  ResultadoDiseno r;
  for (auto _ : state) {
    b.Empezar();
    auto ensayo = [&](double A) { return b.Inundacion(e, A, fraccion); };
    if constexpr (kAnterior)
      r = anterior::DisenarPorInundacion(e, b.QG(), fraccion, ensayo, b.AreaMinima());
    else
      r = DisenarPorInundacion(e, b.QG(), fraccion, ensayo, b.AreaMinima());
    benchmark::DoNotOptimize(std::as_const(r.area));
  }
  Contar(state, b, r, b.Tolerancia());
}

// Design by pressure drop: case, pressure-drop entry, target in µbar/m (0: the packing's flood
// pressure drop), settings.
template <bool kAnterior>
void BM_DisenoCaida(benchmark::State& state) {
  Banco b(kCasos[state.range(0)], state.range(3) != 0);
  const int entrada = static_cast<int>(state.range(1));
  const double objetivo =
      state.range(2) > 0 ? state.range(2) * 1e-6
                         : *CaidaInundacionEmpaque(b.Empaque()) * kBarPorPulgadaAgua / kMetroPorPie;
  const EntornoCorrelacion e = b.Entorno();
  ResultadoDiseno r;
  for (auto _ : state) {
    b.Empezar();
    auto ensayo = [&](double A) { return b.Caida(e, A, entrada, objetivo); };
    if constexpr (kAnterior)
      r = anterior::DisenarPorCaidaPresion(e, b.QG(), objetivo, ensayo, b.AreaMinima());
    else
      r = DisenarPorCaidaPresion(e, b.QG(), objetivo, ensayo, b.AreaMinima());
    benchmark::DoNotOptimize(std::as_const(r.area));
  }
  Contar(state, b, r, b.Tolerancia());
}

// A capacity refusal's advice in the README's rated column (0.5 m): the search for the flood
// pressure drop of the rings with each of the eight other pressure-drop entries. Counters: the
// trials of all eight, and how many found an area.
template <bool kAnterior>
void BM_ConsejoCapacidad(benchmark::State& state) {
  Banco b(kCasos[0], state.range(0) != 0);
  const EntornoCorrelacion e = b.Entorno();
  const double objetivo = *CaidaInundacionEmpaque(b.Empaque()) * kBarPorPulgadaAgua / kMetroPorPie;
  int halladas = 0;
  int64_t pasos = 0;
  for (auto _ : state) {
    b.Empezar();
    halladas = 0;
    pasos = 0;
    for (int i = 1; i <= 8; ++i) {
      auto ensayo = [&](double A) { return b.Caida(e, A, i, objetivo, true); };
      ResultadoDiseno r;
      if constexpr (kAnterior)
        r = anterior::DisenarPorCaidaPresion(e, b.QG(), objetivo, ensayo, b.AreaMinima());
      else
        r = DisenarPorCaidaPresion(e, b.QG(), objetivo, ensayo, b.AreaMinima());
      halladas += r.Convergido();
      pasos += r.actualizaciones;
      benchmark::DoNotOptimize(std::as_const(r.area));
    }
  }
  state.counters["ensayos"] = static_cast<double>(b.ensayos);
  state.counters["pasos"] = static_cast<double>(pasos);
  state.counters["halladas"] = halladas;
}

void Inundaciones(benchmark::internal::Benchmark* b) {
  // The sweep's cases; the two-step cycles; the liquid that floods every column up to the
  // slowest gas, at an approach a wider column reaches and at one it does not.
  for (int extremo : {0, 1})
    for (const auto& [caso, aproximacion] : {std::pair{0, 70000},
                                             {1, 50000},
                                             {2, 70000},
                                             {3, 50000},
                                             {5, 48500},
                                             {6, 32613},
                                             {7, 50000},
                                             {13, 50000},
                                             {11, 5000},
                                             {11, 70000}})
      b->Args({caso, aproximacion, extremo});
  b->ArgNames({"caso", "aprox_mpct", "extremo"})->Unit(benchmark::kMicrosecond);
}
void Caidas(benchmark::internal::Benchmark* b) {
  // Eckert, Kister y Gill and Billet-Schultes at 0.004 bar/m (the README), Kister y Gill at
  // 0.001 bar/m near its chart's lowest curve; Kister y Gill's bands at 0.001 bar/m and at the
  // flood pressure drop, and its flow parameter past the chart at 0.04 bar/m.
  for (int extremo : {0, 1})
    for (const auto& [caso, entrada, objetivo] : {std::tuple{0, 0, 4000},
                                                  {0, kKisterGill, 4000},
                                                  {0, 5, 4000},
                                                  {4, kKisterGill, 1000},
                                                  {8, kKisterGill, 1000},
                                                  {9, kKisterGill, 1000},
                                                  {10, kKisterGill, 40000},
                                                  {12, kKisterGill, 0}})
      b->Args({caso, entrada, objetivo, extremo});
  b->ArgNames({"caso", "entrada", "ubar_m", "extremo"})->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_DisenoInundacion<false>)->Name("Inundacion/acotada")->Apply(Inundaciones);
BENCHMARK(BM_DisenoInundacion<true>)->Name("Inundacion/anterior")->Apply(Inundaciones);
BENCHMARK(BM_DisenoCaida<false>)->Name("Caida/acotada")->Apply(Caidas);
BENCHMARK(BM_DisenoCaida<true>)->Name("Caida/anterior")->Apply(Caidas);
BENCHMARK(BM_ConsejoCapacidad<false>)
    ->Name("ConsejoCapacidad/acotada")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConsejoCapacidad<true>)
    ->Name("ConsejoCapacidad/anterior")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velumbra
