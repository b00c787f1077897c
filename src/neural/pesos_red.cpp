#include "neural/pesos_red.h"

#include <array>
#include <cmath>
#include <fstream>
#include <optional>
#include <vector>

#include "model/texto_numero.h"

namespace velumbra {
namespace {

// Scaling of one node: minimum, maximum (log10 of the physical bound where log-scaled).
struct Escala {
  double min, max;
  int log10;
};

struct DefinicionRed {
  const char* nombre;
  int entradas, ocultos, salidas;
  std::array<Escala, 7> escalaEntradas;  // nodes 1 … entradas
  Escala escalaSalida;
};

// Node counts and scaling bounds of the published networks (Piché, Larachi, Grandjean 2001,
// AIChE J. 47(1) 19; Ind. Eng. Chem. Res. 40, 476).
constexpr std::array<DefinicionRed, 4> kRedes{{
    {kRedInundacion,
     5,
     13,
     1,
     {{{0.0448805, 1, 0},
       {-1.23202, 4.57218, 1},
       {-0.243028, 8.29248, 1},
       {-6.12555, -0.556723, 1},
       {0.505959, 3.13255, 1}}},
     {-2.02722, 2.19802, 1}},
    {kRedCarga,
     5,
     5,
     1,
     {{{0.067, 0.823274, 0},
       {-1.19067, 3.77595, 1},
       {-0.243028, 7.57374, 1},
       {-6.25963, -0.816781, 1},
       {0.685807, 3.03346, 1}}},
     {-1.58615, 2.1985, 1}},
    {kRedRetencion,
     5,
     13,
     1,
     {{{-4.42597, 3.27107, 1},
       {-5.91364, 1.09132, 1},
       {-0.936843, 3.64216, 1},
       {-5.95861, -0.700101, 1},
       {-3.34527, -1.0783, 1}}},
     {-2.27131, -0.282379, 1}},
    {kRedCaidaPresion,
     7,
     12,
     1,
     {{{1.09214, 3.54551, 1},
       {2.05148, 6.14772, 1},
       {-1.57881, 3.04883, 1},
       {2.5758, 7.85376, 1},
       {-6.35655, -2.12776, 1},
       {0.90178, 3.17331, 1},
       {-1.6268, 2.25, 1}}},
     {0.404057, 4.01022, 1}},
}};

// The numbers of a weight file, or nothing when it cannot be read or holds a non-number.
std::optional<std::vector<double>> LeerNumeros(const std::filesystem::path& archivo) {
  std::ifstream entrada(archivo);
  if (!entrada) return std::nullopt;
  std::vector<double> numeros;
  std::string linea;
  while (std::getline(entrada, linea)) {
    if (auto c = linea.find('#'); c != std::string::npos) linea.erase(c);
    const auto inicio = linea.find_first_not_of(" \t\r");
    if (inicio == std::string::npos) continue;
    const auto fin = linea.find_last_not_of(" \t\r");
    // The point whatever the process locale: a window program runs in the user's.
    const auto v =
        LeerNumeroRegional(std::string_view(linea).substr(inicio, fin - inicio + 1), '.');
    if (!v) return std::nullopt;
    numeros.push_back(*v);
  }
  return numeros;
}

}  // namespace

EstadoPesos CargarPesos(RedNeuronal& red, const std::string& nombre,
                        const std::filesystem::path& carpeta) {
  const DefinicionRed* def = nullptr;
  for (const auto& d : kRedes)
    if (nombre == d.nombre) {
      def = &d;
      break;
    }
  if (!def) return EstadoPesos::kDesconocida;

  red.Nodos[1] = def->entradas;
  red.Nodos[2] = def->ocultos;
  red.Nodos[3] = def->salidas;
  for (int i = 1; i <= def->entradas; ++i) {
    red.MinEsc[1][i] = def->escalaEntradas[i - 1].min;
    red.MaxEsc[1][i] = def->escalaEntradas[i - 1].max;
    red.LogEsc[1][i] = def->escalaEntradas[i - 1].log10;
  }
  red.MinEsc[2][1] = def->escalaSalida.min;
  red.MaxEsc[2][1] = def->escalaSalida.max;
  red.LogEsc[2][1] = def->escalaSalida.log10;

  if (carpeta.empty()) return EstadoPesos::kNoDisponibles;
  const auto numeros = LeerNumeros(carpeta / (std::string(nombre) + ".txt"));
  const size_t esperados =
      static_cast<size_t>((def->entradas + 1) * def->ocultos + def->ocultos + 1);
  if (!numeros || numeros->size() != esperados) return EstadoPesos::kNoDisponibles;
  size_t n = 0;
  for (int i = 1; i <= def->entradas + 1; ++i)
    for (int j = 1; j <= def->ocultos; ++j) red.Pesos[i][j][1] = (*numeros)[n++];
  for (int j = 1; j <= def->ocultos + 1; ++j) red.Pesos[j][1][2] = (*numeros)[n++];
  return EstadoPesos::kCargados;
}

}  // namespace velumbra
