// barrido: runs whole cases through the core's EjecutarSimulacion, as the case window hands them
// (an EntradaCaso with typed stream properties), and counts what the runs leave wrong.
//
//   barrido disenos       design sweep: by the approach to flooding and by the pressure drop,
//                         each design checked against ratings of the same case at 90 diameters
//                         (does a design exist, did the run give it, at its target, below
//                         flooding, and, where it gave no column, do its lines and boxes say why
//                         under the design's name)
//   barrido evaluaciones  rating grid of a 0.5 m column: the maximum operating capacity's
//                         refusals and lines, pressure drops that claim flooding off their
//                         chart, and Robbins on packings with only a dry packing factor
//   barrido aproximaciones
//                         designs by flooding along fine approach steps (two grids, 30–95 %):
//                         those that do not converge, and steps without a column between two
//                         neighbours that size one
//   barrido caso          one case, everything it leaves (and, for a design, its 90 ratings)
//
// It reads only the public run (EntradaCaso, EjecutarSimulacion, TextoEstado, the case's
// results, the message list and the boxes a recording notifier saw), so it measures any tree
// that keeps that interface. Counts and up to a few examples of each fault go to stdout,
// progress to stderr. A developer tool, not a test: `barrido --ayuda` lists the options.
#include <chrono>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "aproximaciones.h"
#include "corredor.h"
#include "disenos.h"
#include "evaluaciones.h"
#include "model/avisos_rotulados.h"
#include "opciones.h"

namespace velumbra::barrido {
namespace {

constexpr const char* kAyuda = R"(usage: barrido MODE [options]

modes:
  disenos        design sweep (flooding 50/70/85 %, pressure drop 0.001–0.08 bar/m)
  evaluaciones   rating grid at D 0.5 m (Strigle-Rukovena with each pressure drop, Kister-Gill)
  aproximaciones designs by flooding along fine approach steps: grid 1, 30–90 % in 0.25 %
                 steps, every shipped packing, air–water and the hydrocarbon at 0.1, 2, 5 and
                 20 bar, liquid 3, 10, 30 kg/s; grid 2, 200 steps 30–95 %, 12 packings,
                 air–water and the hydrocarbon at 2 and 20 bar, liquid 2, 10 kg/s; gas
                 0.25·(ρG/1.1839)^0.5 kg/s
  caso           one case, dumped whole

sweep options:
  --hilos N            threads (default 6)
  --ejemplos N         examples printed per kind of fault (default 5)
  --empaques C,C…      packing codes (default the mode's packings)
  --sistemas S,S…      aire-agua, hidrocarburo (2 bar), hidrocarburo-0.1bar,
                       hidrocarburo-2bar, hidrocarburo-5bar, hidrocarburo-20bar (the last four
                       with the gas molar mass typed; default: disenos and evaluaciones the
                       first two, aproximaciones each grid's own, narrowed by this list)
  --criterios K,K…     disenos only: inundacion, caida (default both)
  --caidas N,N…        pressure-drop entries by name, e.g. "Eckert,Kister y Gill"
                       (default: disenos the seven of the sweep, evaluaciones the whole row)
  --rejillas N,N…      aproximaciones only: grids 1, 2 (default both)
  --base PATH          the database (default the build's Support/Deziz97.MDB)

caso options:
  --empaque C          packing code (default 38)
  --sistema S          a system as in --sistemas (default aire-agua)
  --liquido F --gas F  mass flows, kg/s, both ends (default 2 and 0.25)
  --diametro D         rate a column of D m (default 0.5) …
  --diseno K --valor V … or design it: K inundacion (V in %), caida (V in bar/m),
                       capacidad (V in %)
  --caida N --inundacion N --capacidad N
                       entries by name (default the first run's)
  --barrido            for a design: its 90 ratings and the target's bracket
)";

std::vector<std::string> Partir(const std::string& lista) {
  std::vector<std::string> partes;
  std::stringstream s(lista);
  for (std::string p; std::getline(s, p, ',');)
    if (!p.empty()) partes.push_back(p);
  return partes;
}

int Sistema(const std::string& nombre) {
  for (int i = 0; i < kNumSistemas; ++i)
    if (nombre == kSistemas[i].nombre) return i;
  std::string nombres;
  for (const auto& s : kSistemas) nombres += (nombres.empty() ? "" : ", ") + std::string(s.nombre);
  throw std::runtime_error("unknown system " + nombre + " (" + nombres + ")");
}

int Entrada(int fila, const std::string& nombre) {
  const int i = IndiceEntrada(fila, nombre);
  if (i < 0) throw std::runtime_error("no entry \"" + nombre + "\" in row " + std::to_string(fila));
  return i;
}

// The command line after the mode: "--name value" pairs and the flag --barrido.
struct Argumentos {
  Argumentos(int argc, char** argv) {
    for (int i = 2; i < argc; ++i) {
      const std::string a = argv[i];
      if (a == "--barrido") {
        barrido = true;
      } else if (a.starts_with("--") && i + 1 < argc) {
        valores[a.substr(2)] = argv[++i];
      } else {
        throw std::runtime_error("unexpected argument " + a);
      }
    }
  }
  // The value of --nombre, or otro without one; each is read once, so that a misspelt option
  // is reported.
  std::string Tomar(const std::string& nombre, const std::string& otro = {}) {
    const auto it = valores.find(nombre);
    if (it == valores.end()) return otro;
    std::string v = it->second;
    valores.erase(it);
    return v;
  }
  void Terminar() const {
    if (!valores.empty()) throw std::runtime_error("unknown option --" + valores.begin()->first);
  }
  std::map<std::string, std::string> valores;
  bool barrido = false;
};

Opciones LeerOpciones(Argumentos& a) {
  Opciones o;
  o.base = a.Tomar("base", VELUMBRA_BASE_ENTREGADA);
  o.hilos = std::stoi(a.Tomar("hilos", "6"));
  o.ejemplos = std::stoi(a.Tomar("ejemplos", "5"));
  for (const auto& c : Partir(a.Tomar("empaques"))) o.empaques.push_back(std::stoi(c));
  for (const auto& s : Partir(a.Tomar("sistemas"))) o.sistemas.push_back(Sistema(s));
  o.criterios = Partir(a.Tomar("criterios"));
  for (const auto& c : o.criterios)
    if (c != "inundacion" && c != "caida") throw std::runtime_error("unknown criterion " + c);
  o.caidas = Partir(a.Tomar("caidas"));
  for (const auto& r : Partir(a.Tomar("rejillas"))) o.rejillas.push_back(std::stoi(r));
  return o;
}

void UnCaso(Argumentos& a, std::ostream& os) {
  Caso c;
  c.empaque = std::stoi(a.Tomar("empaque", "38"));
  c.sistema = Sistema(a.Tomar("sistema", "aire-agua"));
  c.mL = std::stod(a.Tomar("liquido", "2"));
  c.mG = std::stod(a.Tomar("gas", "0.25"));
  c.diametro = std::stod(a.Tomar("diametro", "0.5"));
  if (const std::string k = a.Tomar("diseno"); !k.empty()) {
    c.modo = kModoDiseno;
    c.criterio = k == "caida"        ? kCriterioCaidaPresion
                 : k == "inundacion" ? kCriterioInundacion
                 : k == "capacidad"  ? kCriterioCapacidadMaxima
                                     : throw std::runtime_error("unknown criterion " + k);
    c.valor = a.Tomar("valor");
    if (c.valor.empty()) throw std::runtime_error("a design needs --valor");
  }
  if (const auto n = a.Tomar("caida"); !n.empty())
    c.listas[kListaCaidaPresion] = Entrada(kFilaCaida, n);
  if (const auto n = a.Tomar("inundacion"); !n.empty())
    c.listas[kListaInundacion] = Entrada(kFilaInundacion, n);
  if (const auto n = a.Tomar("capacidad"); !n.empty())
    c.listas[kListaCapacidadMaxima] = Entrada(kFilaCapacidad, n);
  const std::string base = a.Tomar("base", VELUMBRA_BASE_ENTREGADA);
  a.Terminar();

  const auto empaques = CargarEmpaques(base, {c.empaque});
  Corredor corredor(empaques);
  os << std::setprecision(6) << Describir(c, empaques) << "\n";
  const EntradaCaso e = Entrada(c);
  os << "  inputs (bottom gas, bottom liquid, top gas, top liquid):\n";
  const char* datos[] = {"flow", "T", "P", "density", "viscosity", "surface tension", "M"};
  for (int q = 0; q < kNumDatosCorriente; ++q) {
    os << "    " << datos[q] << ":";
    for (int i = 0; i < kNumCorrientes; ++i) os << " \"" << e.Dato(q, i) << "\"";
    os << "\n";
  }
  os << "    design boxes: \"" << e.TxtDis[0] << "\" \"" << e.TxtDis[1] << "\" \"" << e.TxtDis[2]
     << "\"; mode " << e.ModoCalculo << ", criterion " << e.CriterioDiseno << "; lists";
  for (int k : e.CmbCorrelacion) os << " " << k;
  os << "\n";
  ImprimirSalida(os, corredor.Correr(c), "  ");
  if (!a.barrido || c.modo != kModoDiseno || c.criterio == kCriterioCapacidadMaxima) return;
  const auto puntos = EvaluarDiametros(corredor, c);
  const auto raiz = Raiz(puntos, Objetivo(c));
  os << "  ratings (D m, uG m/s, rated value, counts), target " << Objetivo(c) << ":\n";
  for (std::size_t i = 0; i < puntos.size(); ++i)
    os << "    " << (raiz && static_cast<int>(i) == raiz->first ? "> " : "  ") << puntos[i].diametro
       << "  " << puntos[i].uG << "  " << puntos[i].valor << "  "
       << (puntos[i].valido ? "yes" : "no") << "\n";
  os << "  "
     << (raiz ? "the design exists (bracket marked >)" : "no bracket: the design does not exist")
     << "\n";
}

}  // namespace
}  // namespace velumbra::barrido

int main(int argc, char** argv) {
  using namespace velumbra::barrido;
  const std::string modo = argc > 1 ? argv[1] : "";
  if (modo != "disenos" && modo != "evaluaciones" && modo != "aproximaciones" && modo != "caso") {
    std::cout << kAyuda;
    return modo == "--ayuda" || modo == "-h" || modo == "--help" ? 0 : 2;
  }
  const auto inicio = std::chrono::steady_clock::now();
  try {
    Argumentos a(argc, argv);
    if (modo == "caso") {
      UnCaso(a, std::cout);
    } else {
      const Opciones o = LeerOpciones(a);
      a.Terminar();
      if (modo == "disenos")
        BarrerDisenos(o, std::cout);
      else if (modo == "aproximaciones")
        BarrerAproximaciones(o, std::cout);
      else
        BarrerEvaluaciones(o, std::cout);
    }
  } catch (const std::exception& e) {
    std::cerr << "barrido: " << e.what() << "\n";
    return 1;
  }
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  std::cout << "\n" << modo << ": " << std::fixed << std::setprecision(1) << s << " s\n";
  return 0;
}
