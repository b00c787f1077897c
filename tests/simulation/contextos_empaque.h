#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "hydraulics/contexto_prueba.h"
#include "simulation/caso_referencia.h"

namespace velumbra::prueba {

// One context per packing of the shipped database, each prepared as the reference case's
// (properties estimated, or given) and read from the database once, for the tests that run whole
// cases on several packings.
class ContextosPorEmpaque {
 public:
  explicit ContextosPorEmpaque(bool estimada) : estimada_(estimada) {}

  // The context of the packing `codigo`; throws with the reason when it cannot be read, which
  // fails the test that asked.
  ContextoPrueba& Contexto(int codigo) {
    for (auto& [c, p] : contextos_)
      if (c == codigo) return *p;
    std::string error;
    const auto referencia = CargarCasoReferencia(VELUMBRA_BASE_ENTREGADA, error, codigo);
    if (!referencia) throw std::runtime_error(error);
    auto p = std::make_unique<ContextoPrueba>();
    PrepararContexto(p->contexto, *referencia, estimada_);
    contextos_.emplace_back(codigo, std::move(p));
    return *contextos_.back().second;
  }

 private:
  bool estimada_;
  std::vector<std::pair<int, std::unique_ptr<ContextoPrueba>>> contextos_;
};

}  // namespace velumbra::prueba
