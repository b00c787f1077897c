#include <benchmark/benchmark.h>

#include "app/contexto_aplicacion.h"
#include "hydraulics/caida_presion_billet.h"
#include "hydraulics/caida_presion_eckert.h"
#include "hydraulics/caida_presion_robbins.h"
#include "hydraulics/retencion.h"
#include "model/notificador.h"

namespace velumbra {
namespace {

// The worked operating point: air and water, u_G 1, u_L 0.005 m/s, a 200 1/m, ε 0.95.
constexpr double uL = 0.005, uG = 1.0, rhoL = 1000, rhoG = 1.2, muL = 0.001, muG = 1.8e-5,
                 sigmaL = 0.072, a = 200, eps = 0.95, d = 0.025;

struct Entorno {
  NotificadorRegistro notificador;
  ContextoAplicacion contexto{notificador};
};

void BM_RetencionMersmannDeixler(benchmark::State& state) {
  Entorno e;
  for (auto _ : state)
    benchmark::DoNotOptimize(
        RetencionMersmannDeixler(EntornoDe(e.contexto), uL, a, eps, rhoL, muL, sigmaL));
}
void BM_RetencionBuchanan(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(RetencionBuchanan(uL, rhoL, muL, d));
}
void BM_RetencionStichlmair(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(RetencionStichlmair(uL, a, eps));
}
void BM_RetencionMiyahara(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(RetencionMiyahara(uL, rhoL, muL, muL, sigmaL, d, eps));
}
void BM_RetencionEngel(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(RetencionEngel(uL, rhoL, muL, sigmaL, a));
}
void BM_RetencionBillet(benchmark::State& state) {
  Entorno e;
  for (auto _ : state)
    benchmark::DoNotOptimize(RetencionBillet(EntornoDe(e.contexto), uG, uL, rhoG, rhoL, muG, muL, a,
                                             eps, 1.0, 0.6, 0.3));
}
void BM_CaidaPresionPrahl(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(CaidaPresionPrahl(uL, uG, rhoL, rhoG, rhoL, muL, 100));
}
void BM_CaidaPresionEckert(benchmark::State& state) {
  Entorno e;
  for (auto _ : state)
    benchmark::DoNotOptimize(
        CaidaPresionEckert(EntornoDe(e.contexto), uL, uG, rhoL, rhoG, rhoL, muL, 100));
}
void BM_CaidaPresionRobbins(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(CaidaPresionRobbins(100, 1.2, 5, rhoG, rhoL, muL, 1, 1));
}
void BM_CaidaPresionStrigle(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(CaidaPresionStrigle(uL, uG, rhoL, rhoG, rhoL, muL, 100));
}
void BM_CaidaPresionBilletSchultes(benchmark::State& state) {
  Entorno e;
  // C_h as given: 0 is the worked example's explicit path, 0.6 runs the holdup iteration.
  const double Ch = state.range(0) / 10.0;
  for (auto _ : state)
    benchmark::DoNotOptimize(CaidaPresionBilletSchultes(EntornoDe(e.contexto), uG, uL, rhoG, rhoL,
                                                        muG, muL, a, eps, 1.0, Ch, 0.3));
}
void BM_CaidaPresionBravo(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(CaidaPresionBravo(1.5, uL, muG, rhoG, 0.018, eps, 0.7853981635, 0.5));
}

BENCHMARK(BM_RetencionMersmannDeixler);
BENCHMARK(BM_RetencionBuchanan);
BENCHMARK(BM_RetencionStichlmair);
BENCHMARK(BM_RetencionMiyahara);
BENCHMARK(BM_RetencionEngel);
BENCHMARK(BM_RetencionBillet);
BENCHMARK(BM_CaidaPresionPrahl);
BENCHMARK(BM_CaidaPresionEckert);
BENCHMARK(BM_CaidaPresionRobbins);
BENCHMARK(BM_CaidaPresionStrigle);
BENCHMARK(BM_CaidaPresionBilletSchultes)->Arg(0)->Arg(6);
BENCHMARK(BM_CaidaPresionBravo);

}  // namespace
}  // namespace velumbra
