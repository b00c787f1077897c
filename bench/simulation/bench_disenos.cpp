// The design searches, bracketed (today's) and as they stood before (disenos_anteriores), side by
// side on the same trials: the program's own correlations at cases of the design sweep, on the
// README's metal Pall rings 25 mm. Counters per design: ensayos (correlation calls), pasos (the
// updates of the area), convergido (1 where it sized a column). The second argument 1 runs with
// MaxIteraciones = 2147483647 and ToleranciaMaxima = 1e-12.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>

#include "app/contexto_aplicacion.h"
#include "hydraulics/caida_inundacion.h"
#include "hydraulics/calcular_caida_presion.h"
#include "hydraulics/calcular_inundacion.h"
#include "hydraulics/calcular_retencion.h"
#include "model/notificador.h"
#include "simulation/caso_referencia.h"
#include "simulation/correlaciones_simulacion.h"
#include "simulation/diseno.h"
#include "simulation/disenos_anteriores.h"
#include "simulation/referencias.h"

namespace velumbra {
namespace {

const DatosEmpaque& Empaque() {
  static const DatosEmpaque empaque = [] {
    std::string error;
    auto c = prueba::CargarCasoReferencia(VELUMBRA_BASE_ENTREGADA, error);
    if (!c) std::abort();
    return c->empaque;
  }();
  return empaque;
}

// The first run's flooding (Sherwood) and holdup entries.
const Configuracion kPrimerInicio;
const int kInundacion = kPrimerInicio.CorrelacionDefecto[kListaInundacion + 1];
const int kRetencion = kPrimerInicio.CorrelacionDefecto[kListaRetencion + 1];

struct Caso {
  double mG, mL;  // kg/s
  bool hidrocarburo = false;
};
// Air–water at 1.01325 bar, 298.15 K, or a light hydrocarbon at 2 bar; the cases of the sweep the
// benchmarks name by their index.
constexpr Caso kCasos[] = {{0.25, 2.0}, {0.02, 0.788}, {0.124, 3.38}, {0.2, 3.0, true},
                           {0.02, 0.184}};

// One design environment: the context with its settings, a scratch message list each trial
// empties, and the counts.
class Banco {
 public:
  Banco(const Caso& c, bool extremo) : contexto_(notificador_) {
    if (extremo) {
      contexto_.configuracion.MaxIteraciones = std::numeric_limits<int32_t>::max();
      contexto_.configuracion.ToleranciaMaxima = 1e-12;
    }
    extremo_.rhoG = c.hidrocarburo ? 6.2 : 1.1839;
    extremo_.rhoL = c.hidrocarburo ? 600 : 997.05;
    extremo_.muG = c.hidrocarburo ? 7.5e-6 : 1.849e-5;
    extremo_.muL = c.hidrocarburo ? 2.0e-4 : 8.9e-4;
    extremo_.sigmaL = c.hidrocarburo ? 0.012 : 0.072;
    extremo_.P = c.hidrocarburo ? 2 : 1.01325;
    extremo_.QG = c.mG / extremo_.rhoG;
    extremo_.QL = c.mL / extremo_.rhoL;
    extremo_.ref = ObtenerPropiedadesReferencia(contexto_, 298.15, 298.15);
  }

  EntornoCorrelacion Entorno() { return EntornoDe(contexto_); }
  double QG() const { return extremo_.QG; }

  // Entry i's pressure drop over the cross-section A: a column being sized (the design end's
  // flows over A), or the rated 0.5 m column at the gas load QG/A (evaluada).
  double Caida(const EntornoCorrelacion& e, double A, int i, bool evaluada = false) {
    ++ensayos;
    contexto_.mensajes.LimpiarCorrida();
    ExtremoDiseno x = extremo_;
    double D = DiametroDeArea(A);
    if (evaluada) {
      D = 0.5;
      x.QL = extremo_.QL / (kPiGeometria * 0.25 * 0.25) * A;
    }
    PuntoOperacion p = PuntoDeOperacion(x, Empaque(), A, D, kSinRetencion);
    if (CaidaPresionConRetencion(i)) p.retencion = CalcularRetencion(e, p, kRetencion);
    return CalcularCaidaPresion(e, p, i);
  }
  double Inundacion(const EntornoCorrelacion& e, double A) {
    ++ensayos;
    contexto_.mensajes.LimpiarCorrida();
    return CalcularInundacion(e, PuntoDeOperacion(extremo_, Empaque(), A, DiametroDeArea(A),
                                                  kSinRetencion),
                              kInundacion, kRetencion);
  }

  int64_t ensayos = 0;

 private:
  NotificadorRegistro notificador_;
  ContextoAplicacion contexto_;
  ExtremoDiseno extremo_;
};

void Contar(benchmark::State& state, const ResultadoDiseno& r, int64_t ensayos) {
  state.counters["ensayos"] = static_cast<double>(ensayos);
  state.counters["pasos"] = static_cast<double>(r.actualizaciones);
  state.counters["convergido"] = r.Convergido() ? 1 : 0;
}

// Design by approach to flooding: case, approach in percent, settings.
template <bool kAnterior>
void BM_DisenoInundacion(benchmark::State& state) {
  Banco b(kCasos[state.range(0)], state.range(2) != 0);
  const double fraccion = state.range(1) / 100.0;
  const EntornoCorrelacion e = b.Entorno();
  ResultadoDiseno r;
  for (auto _ : state) {
    b.ensayos = 0;
    auto ensayo = [&](double A) { return b.Inundacion(e, A); };
    if constexpr (kAnterior)
      r = anterior::DisenarPorInundacion(e, b.QG(), fraccion, ensayo);
    else
      r = DisenarPorInundacion(e, b.QG(), fraccion, ensayo);
    benchmark::DoNotOptimize(r.area);
  }
  Contar(state, r, b.ensayos);
}

// Design by pressure drop: case, pressure-drop entry, target in µbar/m, settings.
template <bool kAnterior>
void BM_DisenoCaida(benchmark::State& state) {
  Banco b(kCasos[state.range(0)], state.range(3) != 0);
  const int entrada = static_cast<int>(state.range(1));
  const double objetivo = state.range(2) * 1e-6;
  const EntornoCorrelacion e = b.Entorno();
  ResultadoDiseno r;
  for (auto _ : state) {
    b.ensayos = 0;
    auto ensayo = [&](double A) { return b.Caida(e, A, entrada); };
    if constexpr (kAnterior)
      r = anterior::DisenarPorCaidaPresion(e, b.QG(), objetivo, ensayo);
    else
      r = DisenarPorCaidaPresion(e, b.QG(), objetivo, ensayo);
    benchmark::DoNotOptimize(r.area);
  }
  Contar(state, r, b.ensayos);
}

// A capacity refusal's advice in the README's rated column (0.5 m): the search for the flood
// pressure drop of the rings with each of the eight other pressure-drop entries. Counters: the
// trials of all eight, and how many found an area.
template <bool kAnterior>
void BM_ConsejoCapacidad(benchmark::State& state) {
  Banco b(kCasos[0], state.range(0) != 0);
  const EntornoCorrelacion e = b.Entorno();
  const double objetivo = *CaidaInundacionEmpaque(Empaque()) * kBarPorPulgadaAgua / kMetroPorPie;
  int halladas = 0;
  int64_t pasos = 0;
  for (auto _ : state) {
    b.ensayos = 0;
    halladas = 0;
    pasos = 0;
    for (int i = 1; i <= 8; ++i) {
      auto ensayo = [&](double A) { return b.Caida(e, A, i, true); };
      ResultadoDiseno r;
      if constexpr (kAnterior)
        r = anterior::DisenarPorCaidaPresion(e, b.QG(), objetivo, ensayo, 0, nullptr);
      else
        r = DisenarPorCaidaPresion(e, b.QG(), objetivo, ensayo);
      halladas += r.Convergido();
      pasos += r.actualizaciones;
      benchmark::DoNotOptimize(r.area);
    }
  }
  state.counters["ensayos"] = static_cast<double>(b.ensayos);
  state.counters["pasos"] = static_cast<double>(pasos);
  state.counters["halladas"] = halladas;
}

void Inundaciones(benchmark::internal::Benchmark* b) {
  for (int extremo : {0, 1})
    for (const auto& [caso, aproximacion] : {std::pair{0, 70}, {1, 50}, {2, 70}, {3, 50}})
      b->Args({caso, aproximacion, extremo});
  b->ArgNames({"caso", "aproximacion", "extremo"})->Unit(benchmark::kMicrosecond);
}
void Caidas(benchmark::internal::Benchmark* b) {
  // Eckert, Kister y Gill and Billet-Schultes at 0.004 bar/m (the README), Kister y Gill at
  // 0.001 bar/m near its chart's lowest curve.
  for (int extremo : {0, 1})
    for (const auto& [caso, entrada, objetivo] :
         {std::tuple{0, 0, 4000}, {0, 3, 4000}, {0, 5, 4000}, {4, 3, 1000}})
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
