#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "database/base_prueba.h"
#include "packings/arbol_empaques.h"
#include "packings/lista_empaques.h"

namespace velumbra {
namespace {

// A copy of the database the build ships, so the real file is never held.
BaseDatos& Base() {
  static prueba::CopiaBase copia(VELUMBRA_BASE_ENTREGADA);
  return copia.base();
}

// The type node with the most packings in its list.
ConsultaListaEmpaques ListaMayor() {
  const auto arbol = GenerarArbolEmpaques(Base(), FamiliaEmpaques::Entregada);
  ConsultaListaEmpaques mayor;
  std::size_t filas = 0;
  for (const auto& raiz : arbol.valor().raices)
    for (const auto& grupo : raiz.hijos)
      for (const auto& elemento : grupo.hijos)
        for (const auto& tipo : elemento.hijos) {
          const auto c = ConsultaDeNodo(tipo, FamiliaEmpaques::Entregada);
          const auto n = LlenarListaEmpaques(Base(), c, '.').valor().filas.size();
          if (n > filas) {
            filas = n;
            mayor = c;
          }
        }
  return mayor;
}

// The whole tree of the shipped tables, as the explorer builds it at each opening and F5.
void BM_GenerarArbolEmpaques(benchmark::State& state) {
  std::size_t nodos = 0;
  for (auto _ : state) {
    auto arbol = GenerarArbolEmpaques(Base(), FamiliaEmpaques::Entregada);
    benchmark::DoNotOptimize(arbol);
    nodos = 0;
    for (const auto& raiz : arbol.valor().raices)
      for (const auto& grupo : raiz.hijos)
        for (const auto& elemento : grupo.hijos) nodos += 1 + elemento.hijos.size();
  }
  state.counters["nodos"] = static_cast<double>(nodos);
}
BENCHMARK(BM_GenerarArbolEmpaques)->Unit(benchmark::kMicrosecond);

// The list the explorer fills when it opens (the first type node).
void BM_LlenarListaInicial(benchmark::State& state) {
  const auto arbol = GenerarArbolEmpaques(Base(), FamiliaEmpaques::Entregada);
  const auto consulta = ConsultaDeNodo(*PrimerNodoTipo(arbol.valor()), FamiliaEmpaques::Entregada);
  std::size_t filas = 0;
  for (auto _ : state) {
    auto lista = LlenarListaEmpaques(Base(), consulta, '.');
    benchmark::DoNotOptimize(lista);
    filas = lista.valor().filas.size();
  }
  state.counters["filas"] = static_cast<double>(filas);
}
BENCHMARK(BM_LlenarListaInicial)->Unit(benchmark::kMicrosecond);

// The longest list of the seeded tables.
void BM_LlenarListaMayor(benchmark::State& state) {
  const auto consulta = ListaMayor();
  std::size_t filas = 0;
  for (auto _ : state) {
    auto lista = LlenarListaEmpaques(Base(), consulta, '.');
    benchmark::DoNotOptimize(lista);
    filas = lista.valor().filas.size();
  }
  state.counters["filas"] = static_cast<double>(filas);
}
BENCHMARK(BM_LlenarListaMayor)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velumbra
