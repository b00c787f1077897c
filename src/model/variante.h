#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace velumbra {

// The tagged value of database cells, packing-record slots, component-table cells and the
// project file's variant part: never set, null (a field without value), a number with the
// width its column declares, a text, or a boolean. A project file may also carry a byte, a
// currency amount or a date; they are kept as such, so the file saves back as it was read.
class Variante {
 public:
  struct Nulo {
    bool operator==(const Nulo&) const = default;
  };
  // A currency amount: a 64-bit integer in units of 1/10000.
  struct Moneda {
    int64_t diezmilesimas = 0;
    bool operator==(const Moneda&) const = default;
  };
  // A date: days since 30 December 1899, as a 64-bit float.
  struct Fecha {
    double dias = 0;
    bool operator==(const Fecha&) const = default;
  };
  using Valor = std::variant<std::monostate, Nulo, int16_t, int32_t, float, double, std::string,
                             bool, uint8_t, Moneda, Fecha>;

  Variante() = default;
  static Variante Null() { return Variante(Nulo{}); }
  Variante(Nulo v) : valor_(v) {}
  Variante(int16_t v) : valor_(v) {}
  Variante(int32_t v) : valor_(v) {}
  Variante(float v) : valor_(v) {}
  Variante(double v) : valor_(v) {}
  Variante(std::string v) : valor_(std::move(v)) {}
  Variante(const char* v) : valor_(std::string(v)) {}
  Variante(bool v) : valor_(v) {}
  Variante(uint8_t v) : valor_(v) {}
  Variante(Moneda v) : valor_(v) {}
  Variante(Fecha v) : valor_(v) {}

  bool EsVacio() const { return std::holds_alternative<std::monostate>(valor_); }
  bool EsNulo() const { return std::holds_alternative<Nulo>(valor_); }
  bool EsTexto() const { return std::holds_alternative<std::string>(valor_); }
  bool EsBooleano() const { return std::holds_alternative<bool>(valor_); }
  // A byte, a 16/32-bit integer, a 32/64-bit float, a currency amount or a date.
  bool EsNumero() const;

  // The number held, widened to 64 bits (a currency amount in whole units, a date in days);
  // nothing for every other kind (a text is not converted, empty text included).
  std::optional<double> Numero() const;
  // The text held; empty for every other kind.
  const std::string& Texto() const;

  const Valor& valor() const { return valor_; }
  bool operator==(const Variante&) const = default;

 private:
  Valor valor_;
};

}  // namespace velumbra
