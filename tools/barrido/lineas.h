#pragma once

#include <cstddef>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace velumbra::barrido {

// How the run names the lines it lists: "<result> (<entry>): <notice>" (model/avisos_rotulados.h).

// "<resultado> (<entrada>" with ")" or " con <otra>)" after it, then ": ": a line under the
// result's label for that entry (the flooding entries that read a holdup name it after "con").
bool BajoRotulo(std::string_view linea, std::string_view resultado, std::string_view entrada);
// The same anywhere in the line, the result's first letter in either case: a refusal that
// starts "No se puede determinar la capacidad máxima de operación (<entry> con <entry>): ".
bool NombraRotulo(std::string_view linea, std::string_view resultado, std::string_view entrada);
// Whether a line starts with a label: "<something> (<…>): " (no colon before it, no
// parenthesis inside), or a result's or a search's name alone followed by ": ". The run's own texts
// that carry one ("No se puede determinar la capacidad máxima de operación (<entry> con <entry>):
// …") count as labelled.
bool Rotulada(std::string_view linea);
// Whether a line is one of the texts the run lists about the case as a whole (src/simulation/:
// textos_simulacion.h and the headers of the run's concerns it names): an unlabelled line is
// either one of these or a notice that lost its label on the way.
bool TextoDeCorrida(std::string_view linea);
// Whether a line says the column floods: "se inunda", or a pressure drop's verdict that the
// column is "en el punto de inundación".
bool DiceQueSeInunda(std::string_view linea);
// Whether a box is the one an iteration shows at its limit (labelled or not).
bool CajaLimiteIteraciones(std::string_view caja);
// A line's text with each run of digits as "#", cut at n characters: lines of one kind
// share it, so that a summary can group them.
std::string Forma(std::string_view linea, std::size_t n = 100);
// A line as printed: the carriage return a two-line notice carries shown as " | ".
std::string Imprimible(std::string_view linea);

// Counts of line shapes (each cut at `largo` characters), printed most frequent first.
class Formas {
 public:
  explicit Formas(std::size_t largo = 100) : largo_(largo) {}
  void Sumar(std::string_view linea) { ++cuentas_[Forma(linea, largo_)]; }
  void Imprimir(std::ostream& os, std::size_t maximo = 12) const;
  bool Vacia() const { return cuentas_.empty(); }

 private:
  std::size_t largo_;
  std::map<std::string, int> cuentas_;
};

}  // namespace velumbra::barrido
