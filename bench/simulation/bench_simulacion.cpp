#include <benchmark/benchmark.h>

#include <cstdlib>

#include "model/notificador.h"
#include "simulation/caso_referencia.h"
#include "simulation/simulacion.h"

namespace velumbra {
namespace {

const prueba::CasoReferencia& Referencia() {
  static const auto caso = [] {
    std::string error;
    auto c = prueba::CargarCasoReferencia(VELUMBRA_BASE_ENTREGADA, error);
    if (!c) std::abort();
    return *c;
  }();
  return caso;
}

// One full run of the reference case; estimada: properties estimated from the components;
// caida: the pressure-drop entry.
void Correr(benchmark::State& state, bool estimada, int16_t modo, int16_t criterio,
            const char* valor, int capacidad, int caida = 0) {
  NotificadorRegistro notificador;
  ContextoAplicacion contexto(notificador);
  prueba::PrepararContexto(contexto, Referencia(), estimada);
  EntradaCaso in = prueba::EntradaReferencia(estimada);
  in.ModoCalculo = modo;
  in.CriterioDiseno = criterio;
  in.TxtDis[kDisCriterio] = valor;
  in.CmbCorrelacion[kListaCapacidadMaxima] = capacidad;
  in.CmbCorrelacion[kListaCaidaPresion] = caida;
  const CorrelacionesHidraulicas hid = DispatchersHidraulicos();
  for (auto _ : state) {
    auto r = EjecutarSimulacion(contexto, in, hid);
    if (!r.Completa()) state.SkipWithError("run did not complete");
    benchmark::DoNotOptimize(contexto.caso.ResCaidaPresion);
  }
}

void BM_EvaluacionDadas(benchmark::State& s) { Correr(s, false, 2, 0, "", 1); }
void BM_EvaluacionEstimadas(benchmark::State& s) { Correr(s, true, 2, 0, "", 1); }
void BM_DisenoCaidaPresion(benchmark::State& s) { Correr(s, false, 1, 0, "0.004", 1); }
void BM_DisenoInundacion(benchmark::State& s) { Correr(s, false, 1, 1, "70", 1); }
void BM_DisenoCapacidadKisterGill(benchmark::State& s) { Correr(s, false, 1, 2, "80", 1); }
// By Prahl: Eckert reaches this packing's flood pressure drop only off its chart, and the
// capacity by the flood pressure drop then refuses the run.
void BM_DisenoCapacidadStrigle(benchmark::State& s) { Correr(s, false, 1, 2, "80", 0, 1); }

BENCHMARK(BM_EvaluacionDadas)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EvaluacionEstimadas)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DisenoCaidaPresion)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DisenoInundacion)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DisenoCapacidadKisterGill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DisenoCapacidadStrigle)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velumbra
