#include <benchmark/benchmark.h>

#include <array>

#include "properties/densidad.h"
#include "properties/densidad_liquido.h"
#include "properties/tension_superficial.h"

namespace velumbra {
namespace {

// One gas density per equation of state (the benchmark's argument is the catalogue entry):
// methane at 300 K and 50 bar, default solver settings.
void BM_DensidadGasPuro(benchmark::State& state) {
  const auto metodo = static_cast<int16_t>(state.range(0));
  const AjustesIteracion config;
  NotificadorRegistro avisos;
  for (auto _ : state) {
    auto r = CalcularDensidadGasPuro(300, 50, 190.6, 46.0, 0.011, 16.043, metodo, config, avisos);
    benchmark::DoNotOptimize(r);
  }
  state.SetLabel(avisos.avisos.empty() ? "ok" : "failed");
}
BENCHMARK(BM_DensidadGasPuro)->DenseRange(0, 5);

// A three-component natural gas per equation of state, as the driver calls it per stream.
void BM_DensidadGasMezcla(benchmark::State& state) {
  const auto metodo = static_cast<int16_t>(state.range(0));
  const AjustesIteracion config;
  NotificadorRegistro avisos;
  const std::array<double, 3> tc{190.6, 305.3, 369.8}, pc{46.0, 48.7, 42.5},
      vc{0.0986, 0.1455, 0.2}, zc{0.286, 0.279, 0.276}, w{0.011, 0.099, 0.152},
      m{16.043, 30.070, 44.097}, y{0.85, 0.10, 0.05};
  for (auto _ : state) {
    auto r = CalcularDensidadGasMezcla(300, 50, tc, pc, vc, zc, w, m, y, metodo, config, avisos);
    benchmark::DoNotOptimize(r);
  }
  state.SetLabel(avisos.avisos.empty() ? "ok" : "failed");
}
BENCHMARK(BM_DensidadGasMezcla)->DenseRange(0, 5);

void BM_DensidadLiquido(benchmark::State& state) {
  const auto metodo = static_cast<int16_t>(state.range(0));
  NotificadorRegistro avisos;
  for (auto _ : state)
    benchmark::DoNotOptimize(CalcularDensidadLiquido(333.15, 562.2, 1.01325, 48.9, 0.52, 0.271,
                                                     0.212, 293.15, 876.5, metodo, avisos));
}
BENCHMARK(BM_DensidadLiquido)->DenseRange(0, 1);

void BM_TensionSuperficialPura(benchmark::State& state) {
  const auto metodo = static_cast<int16_t>(state.range(0));
  NotificadorRegistro avisos;
  for (auto _ : state)
    benchmark::DoNotOptimize(CalcularTensionSuperficialPura(293.15, 562.2, 48.9, 0.212, 0.0891,
                                                            353.2, 0.1, metodo, avisos));
}
BENCHMARK(BM_TensionSuperficialPura)->DenseRange(0, 4);

}  // namespace
}  // namespace velumbra
