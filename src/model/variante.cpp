#include "model/variante.h"

namespace velumbra {

bool Variante::EsNumero() const { return Numero().has_value(); }

std::optional<double> Variante::Numero() const {
  if (auto p = std::get_if<int16_t>(&valor_)) return *p;
  if (auto p = std::get_if<int32_t>(&valor_)) return *p;
  if (auto p = std::get_if<float>(&valor_)) return *p;
  if (auto p = std::get_if<double>(&valor_)) return *p;
  if (auto p = std::get_if<uint8_t>(&valor_)) return *p;
  if (auto p = std::get_if<Moneda>(&valor_)) return static_cast<double>(p->diezmilesimas) / 10000.0;
  if (auto p = std::get_if<Fecha>(&valor_)) return p->dias;
  return std::nullopt;
}

const std::string& Variante::Texto() const {
  static const std::string vacio;
  if (auto p = std::get_if<std::string>(&valor_)) return *p;
  return vacio;
}

}  // namespace velumbra
