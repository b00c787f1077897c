#include "aproximaciones.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iomanip>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "corredor.h"
#include "lineas.h"
#include "model/texto_numero.h"
#include "tabla.h"

namespace velumbra::barrido {

namespace {

// The status of a design whose search ran out of updates (the run adds a space after it).
constexpr std::string_view kNoConverge = "Sin resultados: el diseño no converge";

// The gas of every system at the gas load factor of 0.25 kg/s of air at 1.01325 bar.
constexpr double kGasAire = 0.25;                            // kg/s
constexpr double kDensidadAire = kSistemas[kAireAgua].rhoG;  // kg/m³

struct Rejilla {
  std::string titulo;
  std::vector<int> empaques;  // empty: every shipped packing
  std::vector<int> sistemas;
  std::vector<double> liquidos;             // kg/s
  std::vector<std::string> aproximaciones;  // %, as typed
};

std::vector<Rejilla> Rejillas() {
  Rejilla fina{"30–90 % in 0.25 % steps",
               {},
               {kAireAgua, kHidrocarburo01, kHidrocarburo2, kHidrocarburo5, kHidrocarburo20},
               {3, 10, 30},
               {}};
  // Quarters of a percent are exact in binary: the texts read "30.25", "48.5".
  for (int i = 0; i <= 240; ++i) fina.aproximaciones.push_back(TextoExacto(30 + 0.25 * i, '.'));
  Rejilla doscientos{
      "200 steps from 30 to 95 %",
      {kPall25Metal, kRaschig25Ceramica, kPall50Metal, kBerl25Ceramica, kPall25Plastico,
       kEsferas13Vidrio, kEsferas25Vidrio, kMellapak250Y, 1, 20, 1005, 1030},
      {kAireAgua, kHidrocarburo2, kHidrocarburo20},
      {2, 10},
      {}};
  // Each step typed as the shortest text of its double, as a user pasting it would.
  for (int i = 0; i < 200; ++i)
    doscientos.aproximaciones.push_back(TextoExacto(30 + 65.0 * i / 199, '.'));
  return {fina, doscientos};
}

double Gas(int sistema) { return kGasAire * std::sqrt(kSistemas[sistema].rhoG / kDensidadAire); }

// One line of approach steps.
struct Linea {
  int empaque = 0, sistema = 0;
  double mL = 0;
};

// A step without a column kept to count and print, with its neighbours along the line.
struct Punto {
  Caso caso;
  std::string estado, primeraLinea;
  bool noConverge = false, entreColumnas = false;
  // The neighbours' approaches and diameters (0: no column; no text: no neighbour).
  std::string antes, despues;
  double diametroAntes = 0, diametroDespues = 0;
};

struct ResultadoLinea {
  int conColumna = 0;
  std::vector<Punto> puntos;
  std::map<std::string, int> estados;  // status lines of the steps without a column
};

ResultadoLinea CorrerLinea(Corredor& corredor, const Linea& l,
                           const std::vector<std::string>& aproximaciones) {
  Caso caso;
  caso.empaque = l.empaque;
  caso.sistema = l.sistema;
  caso.mL = l.mL;
  caso.mG = Gas(l.sistema);
  caso.modo = kModoDiseno;
  caso.criterio = kCriterioInundacion;
  const std::size_t n = aproximaciones.size();
  std::vector<double> diametros(n);
  std::vector<Punto> sinColumna(n);
  ResultadoLinea r;
  for (std::size_t i = 0; i < n; ++i) {
    caso.valor = aproximaciones[i];
    const Salida s = corredor.Correr(caso);
    diametros[i] = s.diametro;
    if (s.diametro > 0) {
      ++r.conColumna;
      continue;
    }
    Punto& p = sinColumna[i];
    p.caso = caso;
    p.estado = s.estadoTexto;
    p.primeraLinea = s.mensajes.empty() ? std::string() : s.mensajes.front();
    p.noConverge = s.estadoTexto.starts_with(kNoConverge);
    ++r.estados[s.estadoTexto];
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (diametros[i] > 0) continue;
    Punto& p = sinColumna[i];
    if (i > 0) {
      p.antes = aproximaciones[i - 1];
      p.diametroAntes = diametros[i - 1];
    }
    if (i + 1 < n) {
      p.despues = aproximaciones[i + 1];
      p.diametroDespues = diametros[i + 1];
    }
    p.entreColumnas = p.diametroAntes > 0 && p.diametroDespues > 0;
    if (p.noConverge || p.entreColumnas) r.puntos.push_back(std::move(p));
  }
  return r;
}

// Counts by key, printed largest first, only the keys that have any.
class Cuentas {
 public:
  void Sumar(const std::string& clave) { ++cuentas_[clave]; }
  void Imprimir(std::ostream& os, const std::string& titulo, std::size_t maximo = 12) const {
    if (cuentas_.empty()) return;
    std::vector<std::pair<int, std::string>> orden;
    for (const auto& [clave, n] : cuentas_) orden.emplace_back(-n, clave);
    std::sort(orden.begin(), orden.end());
    os << "    " << titulo << ":";
    for (std::size_t i = 0; i < orden.size() && i < maximo; ++i)
      os << (i ? "; " : " ") << orden[i].second << ": " << -orden[i].first;
    if (orden.size() > maximo) os << " … and " << orden.size() - maximo << " more";
    os << "\n";
  }

 private:
  std::map<std::string, int> cuentas_;
};

std::string Vecino(const std::string& aproximacion, double diametro) {
  if (aproximacion.empty()) return "none";
  std::ostringstream os;
  os << aproximacion << " % ";
  if (diametro > 0)
    os << "D " << diametro << " m";
  else
    os << "no column";
  return os.str();
}

void ImprimirPunto(std::ostream& os, const Punto& p, const std::map<int, DatosEmpaque>& empaques) {
  os << "    - " << Describir(p.caso, empaques) << "\n"
     << "        status: \"" << p.estado << "\"\n"
     << "        first line: "
     << (p.primeraLinea.empty() ? "(none)" : "\"" + Imprimible(p.primeraLinea) + "\"") << "\n"
     << "        neighbours: " << Vecino(p.antes, p.diametroAntes) << "; "
     << Vecino(p.despues, p.diametroDespues) << "\n";
}

std::string NombreLiquido(double mL) {
  std::ostringstream os;
  os << "L " << mL << " kg/s";
  return os.str();
}

// A fault's counts: of the grid's designs, by system and liquid (every key), by approach and
// packing (those that have any).
struct Conteo {
  Conteo(std::size_t ejemplos, bool porEstado) : ejemplos(ejemplos), porEstado(porEstado) {}
  // A line's designs, fallos of them with the fault.
  void SumarLinea(const Linea& l, int disenos, int fallos) {
    for (auto [tabla, clave] : {std::pair{&porSistema, std::string(kSistemas[l.sistema].nombre)},
                                std::pair{&porLiquido, NombreLiquido(l.mL)}}) {
      tabla->Sumar(clave, false, disenos - fallos);
      if (fallos > 0) tabla->Sumar(clave, true, fallos);
    }
  }
  void Sumar(const Punto& p, const std::map<int, DatosEmpaque>& empaques) {
    porAproximacion.Sumar(p.caso.valor + " %");
    porEmpaque.Sumar(NombreEmpaque(empaques.at(p.caso.empaque)) + " [" +
                     std::to_string(p.caso.empaque) + "]");
    // The examples spread over statuses (where they differ), systems, approaches, packings.
    std::vector<std::string> claves = {kSistemas[p.caso.sistema].nombre, p.caso.valor,
                                       std::to_string(p.caso.empaque)};
    if (porEstado) claves.insert(claves.begin(), p.estado);
    ejemplos.Agregar(&p, std::move(claves));
    if (p.noConverge) ++noConvergen;
  }
  void Imprimir(std::ostream& os, const std::string& titulo, int disenos) const {
    os << "\n  " << titulo << ": " << ejemplos.Cuenta() << " of " << disenos;
    if (porEstado) os << " (" << noConvergen << " of them end \"" << kNoConverge << "\")";
    os << "\n";
    if (ejemplos.Cuenta() == 0) return;
    porSistema.Imprimir(os, "by system", "    ");
    porLiquido.Imprimir(os, "by liquid", "    ");
    porAproximacion.Imprimir(os, "by approach");
    porEmpaque.Imprimir(os, "by packing");
  }
  Tabla porSistema, porLiquido;
  Cuentas porAproximacion, porEmpaque;
  Ejemplos<Punto> ejemplos;
  // Whether the fault's designs can end with any status: the examples show each first, and
  // the count says how many do not converge.
  bool porEstado;
  int noConvergen = 0;
};

void BarrerRejilla(const Opciones& o, const Rejilla& rejilla, int numero,
                   const std::map<int, DatosEmpaque>& registros, std::ostream& os) {
  std::vector<int> empaques;
  for (const auto& [codigo, registro] : registros)
    if (rejilla.empaques.empty() || std::find(rejilla.empaques.begin(), rejilla.empaques.end(),
                                              codigo) != rejilla.empaques.end())
      empaques.push_back(codigo);
  std::vector<int> sistemas;
  for (int s : rejilla.sistemas)
    if (o.sistemas.empty() ||
        std::find(o.sistemas.begin(), o.sistemas.end(), s) != o.sistemas.end())
      sistemas.push_back(s);
  std::vector<Linea> lineas;
  for (int empaque : empaques)
    for (int sistema : sistemas)
      for (double mL : rejilla.liquidos) lineas.push_back({empaque, sistema, mL});

  const auto inicio = std::chrono::steady_clock::now();
  std::vector<ResultadoLinea> resultados(lineas.size());
  EnParalelo(registros, lineas.size(), o.hilos,
             "grid " + std::to_string(numero) + " (lines of " +
                 std::to_string(rejilla.aproximaciones.size()) + " approaches)",
             [&](Corredor& corredor, std::size_t i) {
               resultados[i] = CorrerLinea(corredor, lineas[i], rejilla.aproximaciones);
             });
  const double segundos =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();

  const std::size_t ejemplos = static_cast<std::size_t>(std::max(o.ejemplos, 0));
  Conteo noConverge(ejemplos, false), entreColumnas(ejemplos, true);
  const int pasos = static_cast<int>(rejilla.aproximaciones.size());
  std::map<std::string, int> estados;
  int conColumna = 0;
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    const ResultadoLinea& r = resultados[i];
    conColumna += r.conColumna;
    for (const auto& [estado, n] : r.estados) estados[estado] += n;
    int noConvergen = 0, entre = 0;
    for (const Punto& p : r.puntos) {
      if (p.noConverge) {
        ++noConvergen;
        noConverge.Sumar(p, registros);
      }
      if (p.entreColumnas) {
        ++entre;
        entreColumnas.Sumar(p, registros);
      }
    }
    noConverge.SumarLinea(lineas[i], pasos, noConvergen);
    entreColumnas.SumarLinea(lineas[i], pasos, entre);
  }

  const int disenos = static_cast<int>(lineas.size()) * pasos;
  os << "GRID " << numero << ": " << rejilla.titulo << ", " << empaques.size() << " packings × "
     << sistemas.size() << " systems × " << rejilla.liquidos.size() << " liquid flows × " << pasos
     << " approaches = " << disenos << " designs by flooding (gas " << kGasAire << "·(ρG/"
     << kDensidadAire << ")^0.5 kg/s); " << conColumna << " end with a column, "
     << disenos - conColumna << " without; " << std::fixed << std::setprecision(1) << segundos
     << " s\n"
     << std::defaultfloat << std::setprecision(6);
  os << "  systems:";
  for (int s : sistemas) os << " " << kSistemas[s].nombre << " (G " << Gas(s) << " kg/s)";
  os << "; liquid";
  for (double mL : rejilla.liquidos) os << " " << mL;
  os << " kg/s; approaches " << rejilla.aproximaciones.front() << " … "
     << rejilla.aproximaciones.back() << " %\n";

  noConverge.Imprimir(os, "ending \"" + std::string(kNoConverge) + "\"", disenos);
  entreColumnas.Imprimir(os, "without a column, both neighbours along the approach with one",
                         disenos);
  os << "\n  status lines of the designs without a column:\n";
  if (estados.empty()) os << "    none\n";
  for (const auto& [estado, n] : estados) os << "    " << n << " × \"" << estado << "\"\n";

  os << "\n  EXAMPLES (up to " << ejemplos << " of each)\n";
  auto imprimir = [&](const std::string& titulo, const Conteo& c) {
    os << "\n  " << titulo << ": " << c.ejemplos.Cuenta() << "\n";
    for (const Punto* p : c.ejemplos.Elegidos()) ImprimirPunto(os, *p, registros);
  };
  imprimir("the design does not converge", noConverge);
  imprimir("no column between two neighbours with one", entreColumnas);
}

}  // namespace

void BarrerAproximaciones(const Opciones& o, std::ostream& os) {
  const std::vector<Rejilla> rejillas = Rejillas();
  std::vector<int> numeros = o.rejillas;
  if (numeros.empty()) numeros = {1, 2};
  for (int n : numeros)
    if (n < 1 || n > static_cast<int>(rejillas.size()))
      throw std::runtime_error("no grid " + std::to_string(n) + " (1, 2)");

  // The packings of the grids asked for, narrowed by --empaques.
  std::vector<int> codigos;
  auto agregar = [&](int codigo) {
    if ((o.empaques.empty() ||
         std::find(o.empaques.begin(), o.empaques.end(), codigo) != o.empaques.end()) &&
        std::find(codigos.begin(), codigos.end(), codigo) == codigos.end())
      codigos.push_back(codigo);
  };
  for (int n : numeros) {
    const Rejilla& r = rejillas[n - 1];
    for (int codigo : r.empaques.empty() ? EmpaquesEntregados(o.base) : r.empaques) agregar(codigo);
  }
  const auto registros = CargarEmpaques(o.base, codigos);
  for (std::size_t i = 0; i < numeros.size(); ++i) {
    if (i > 0) os << "\n";
    BarrerRejilla(o, rejillas[numeros[i] - 1], numeros[i], registros, os);
  }
}

}  // namespace velumbra::barrido
