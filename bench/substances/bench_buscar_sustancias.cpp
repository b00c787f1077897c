#include <benchmark/benchmark.h>

#include <filesystem>

#include "database/base_datos.h"
#include "database/base_prueba.h"
#include "substances/tablas_sustancias.h"

namespace velumbra {
namespace {

// The substance search over the shipped PhysProp table, as the filter window runs it while
// the user types: the name folded (case, accents) on both sides, then every row read.
BaseDatos& Entregada() {
  static prueba::CopiaBase copia(VELUMBRA_BASE_ENTREGADA);
  return copia.base();
}

void BM_BuscarSustancias(benchmark::State& state, const char* texto, bool exacta) {
  for (auto _ : state) {
    auto rs = BuscarSustancias(Entregada(), texto, exacta, {});
    int filas = 0;
    for (Recordset& r = rs.valor(); !r.Fin(); r.MoveNext()) ++filas;
    benchmark::DoNotOptimize(filas);
  }
}
BENCHMARK_CAPTURE(BM_BuscarSustancias, acido, "acido", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuscarSustancias, agua_con_blancos, " agua ", true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuscarSustancias, todas, "", false)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velumbra
