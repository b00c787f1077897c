#include "lineas.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "model/avisos_rotulados.h"

namespace velumbra::barrido {

namespace {

// The run's own texts about the whole case, as listed (a prefix of each). Copied from
// src/simulation/textos_simulacion.h rather than included, so that the tool builds unchanged
// against a tree that rewords or adds texts; they only sort the unlabelled lines in the
// summary.
constexpr std::string_view kTextosDeCorrida[] = {
    "No se han especificado los suficientes datos para iniciar la simulación",
    "El criterio de diseño especificado es invalido",
    "El diámetro indicado es invalido",
    "Datos inconsistentes, verifique la presión de las corrientes",
    "No se ha indicado la temperatura de la corriente",
    "El diseño no converge: no hay resultados para el diámetro buscado",
    "No se puede determinar la capacidad máxima de operación: la correlación de caída de "
    "presión elegida no alcanza",
    "La correlación de caída de presión elegida no alcanza la caída máxima de presión indicada",
    "El diámetro calculado queda fuera del intervalo de aplicación de la correlación de diseño",
    "La capacidad máxima de operación queda fuera del intervalo de aplicación",
    "La capacidad máxima de operación (",
    "La velocidad de carga (",
    "No se ha determinado el diámetro de la columna",
    "El flujo de líquido en el extremo de diseño",
    "Falta ",
    "Faltan la composición",
    "Valor negativo de",
    "Valor demasiado grande de",
    "No se puede estimar ",
    "Sin componentes no se pueden estimar",
    "La tensión superficial de la corriente",
};

constexpr std::string_view kLimiteIteraciones =
    "Se ha completado el máximo número de iteraciones\rImposible lograr convergencia";

bool Empieza(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// The label's tail after "(<entrada>" at pos: ")" or " con <otra>)", then ": ".
bool ColaDeRotulo(std::string_view linea, std::size_t pos) {
  std::string_view resto = linea.substr(pos);
  if (Empieza(resto, " con ")) {
    const auto cierre = resto.find("): ");
    return cierre != std::string_view::npos && resto.substr(0, cierre).find('(') == resto.npos;
  }
  return Empieza(resto, "): ");
}

}  // namespace

bool BajoRotulo(std::string_view linea, std::string_view resultado, std::string_view entrada) {
  const std::string cabeza = std::string(resultado) + " (" + std::string(entrada);
  return Empieza(linea, cabeza) && ColaDeRotulo(linea, cabeza.size());
}

bool NombraRotulo(std::string_view linea, std::string_view resultado, std::string_view entrada) {
  // Past the first letter, which a sentence may write in lower case.
  const std::string cabeza = std::string(resultado.substr(1)) + " (" + std::string(entrada);
  for (auto pos = linea.find(cabeza); pos != std::string_view::npos;
       pos = linea.find(cabeza, pos + 1))
    if (pos > 0 &&
        std::tolower(static_cast<unsigned char>(linea[pos - 1])) ==
            std::tolower(static_cast<unsigned char>(resultado[0])) &&
        ColaDeRotulo(linea, pos + cabeza.size()))
      return true;
  return false;
}

bool Rotulada(std::string_view linea) {
  for (const char* nombre : {kResultadoCaidaPresion, kResultadoInundacion, kResultadoRetencion,
                             kResultadoCarga, kResultadoMojado, kResultadoCapacidad,
                             kDisenoCaidaPresion, kDisenoInundacion, kDisenoCapacidad})
    if (Empieza(linea, std::string(nombre) + ": ")) return true;
  const auto abre = linea.find(" (");
  if (abre == std::string_view::npos || abre == 0) return false;
  if (linea.substr(0, abre).find_first_of(":(") != std::string_view::npos) return false;
  // Entry names hold no parenthesis: the label closes at the first one.
  const auto cierra = linea.find(')', abre);
  return cierra != std::string_view::npos && linea.substr(cierra, 3) == "): ";
}

bool TextoDeCorrida(std::string_view linea) {
  if (linea.find(" no es un número: ") != std::string_view::npos) return true;
  if (Empieza(linea, "No se puede determinar ") &&
      linea.find(" del agua a la temperatura de la corriente líquida") != linea.npos)
    return true;
  return std::any_of(std::begin(kTextosDeCorrida), std::end(kTextosDeCorrida),
                     [&](std::string_view t) { return Empieza(linea, t); });
}

bool DiceQueSeInunda(std::string_view linea) {
  // "…donde no dice si la columna se inunda" says the opposite.
  const bool niega = linea.find("no dice si la columna se inunda") != linea.npos;
  // A design's line that names the diameters at which the column floods speaks of those
  // columns, not of a design that floods: the columns beside a band, or those below a flooding
  // edge.
  const bool deOtras =
      linea.find("o menor la columna se inunda") != linea.npos ||
      linea.find("cae donde la correlación de diseño no da resultado") != linea.npos;
  return (linea.find("se inunda") != linea.npos && !niega && !deOtras) ||
         linea.find("en el punto de inundación") != linea.npos;
}

bool CajaLimiteIteraciones(std::string_view caja) {
  return caja.size() >= kLimiteIteraciones.size() &&
         caja.substr(caja.size() - kLimiteIteraciones.size()) == kLimiteIteraciones;
}

std::string Forma(std::string_view linea, std::size_t n) {
  auto digito = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  std::string f;
  for (std::size_t i = 0; i < linea.size() && f.size() < n; ++i) {
    const char c = linea[i];
    // A number, its decimal separator included, is one "#".
    const bool enNumero = digito(c) || ((c == '.' || c == ',') && i > 0 && digito(linea[i - 1]) &&
                                        i + 1 < linea.size() && digito(linea[i + 1]));
    if (enNumero) {
      if (f.empty() || f.back() != '#') f += '#';
    } else {
      f += c == '\r' ? '|' : c;
    }
  }
  return f;
}

std::string Imprimible(std::string_view linea) {
  std::string s;
  for (char c : linea) {
    if (c == '\r')
      s += " | ";
    else
      s += c;
  }
  return s;
}

void Formas::Imprimir(std::ostream& os, std::size_t maximo) const {
  std::vector<std::pair<int, std::string>> orden;
  for (const auto& [forma, n] : cuentas_) orden.emplace_back(-n, forma);
  std::sort(orden.begin(), orden.end());
  for (std::size_t i = 0; i < orden.size() && i < maximo; ++i)
    os << "      " << -orden[i].first << " × " << orden[i].second << "\n";
  if (orden.size() > maximo) os << "      … and " << orden.size() - maximo << " more shapes\n";
}

}  // namespace velumbra::barrido
