#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/contexto_aplicacion.h"
#include "model/lista_mensajes.h"
#include "model/notificador.h"
#include "simulation/entrada_caso.h"
#include "simulation/simulacion.h"

namespace velumbra::barrido {

// A gas–liquid system as a user types it: the same properties at both ends of the column.
struct Sistema {
  const char* nombre;
  double presion, temperatura;  // bar, K
  double rhoG, rhoL;            // kg/m³
  double muG, muL;              // Pa·s
  double sigma;                 // N/m
  double masaMolarGas = 0;      // kg/kmol; 0: the box left empty
};
// The first two are the systems the design and rating sweeps run by default; the hydrocarbon at
// four pressures, its gas molar mass typed (at 2 bar otherwise "hidrocarburo"), the approach
// sweep's.
inline constexpr Sistema kSistemas[] = {
    {"aire-agua", 1.01325, 298.15, 1.1839, 997.05, 1.849e-5, 8.9e-4, 0.072},
    {"hidrocarburo", 2.0, 298.15, 6.2, 600.0, 7.5e-6, 2.0e-4, 0.012},
    {"hidrocarburo-0.1bar", 0.1, 298.15, 0.31, 650.0, 7.0e-6, 3.0e-4, 0.020, 76},
    {"hidrocarburo-2bar", 2.0, 298.15, 6.2, 600.0, 7.5e-6, 2.0e-4, 0.012, 76},
    {"hidrocarburo-5bar", 5.0, 298.15, 15.5, 550.0, 8.0e-6, 1.5e-4, 0.008, 76},
    {"hidrocarburo-20bar", 20.0, 298.15, 62.0, 450.0, 1.1e-5, 1.0e-4, 0.003, 76},
};
inline constexpr int kNumSistemas = static_cast<int>(std::size(kSistemas));
inline constexpr int kAireAgua = 0, kHidrocarburo01 = 2, kHidrocarburo2 = 3, kHidrocarburo5 = 4,
                     kHidrocarburo20 = 5;

// Packing codes of the shipped database (data/seed_packings.sql; structured ones from 1000).
inline constexpr int kPall25Metal = 38, kPall50Metal = 41, kPall25Plastico = 43;
inline constexpr int kRaschig25Ceramica = 60, kBerl25Ceramica = 98;
inline constexpr int kEsferas13Vidrio = 79, kEsferas25Vidrio = 80;
inline constexpr int kMellapak250Y = 1028;
// Packings with a dry packing factor only.
inline constexpr int kBerl6Ceramica = 96, kIntalox13Ceramica = 102;

// The hydraulic correlation rows of the catalogue whose entries a sweep names.
inline constexpr int kFilaCaida = 1, kFilaInundacion = 2, kFilaCapacidad = 6;

// The entry of catalogue row `fila` called `nombre`, −1 when the row has none.
int IndiceEntrada(int fila, std::string_view nombre);
std::string NombreEntrada(int fila, int indice);
// The first-run entry of each correlation list (the settings' defaults).
std::array<int, kNumListasCorrelacion> ListasPrimeraCorrida();

// One case as the case window would hand it to the run.
struct Caso {
  int empaque = kPall25Metal;  // packing code
  int sistema = 0;             // index into kSistemas
  double mL = 2, mG = 0.25;    // kg/s, the same at both ends
  int16_t modo = kModoEvaluacion;
  int16_t criterio = kCriterioCaidaPresion;
  std::string valor;      // the design box's criterion value, as typed
  double diametro = 0.5;  // m, rated column
  std::array<int, kNumListasCorrelacion> listas = ListasPrimeraCorrida();
};

// The window's inputs for a case: mass flows, typed properties (nothing estimated), a 3 m bed.
EntradaCaso Entrada(const Caso& caso);

// What a run leaves: its end, status line, message list (with each line's kind), the boxes it
// showed and the case model's results.
struct Salida {
  EstadoSimulacion estado = EstadoSimulacion::kCompleta;
  std::string estadoTexto;
  std::vector<std::string> mensajes;
  std::vector<TipoMensaje> tipos;
  std::vector<std::string> cajas;
  double diametro = 0, area = 0;  // DiametroCalculo, AreaTransversal
  double uG = 0;                  // the design end's gas velocity at that area
  double caida = 0, inundacion = 0, carga = 0, capacidad = 0;
  double retencion = 0, mojado = 0, caidaInundacion = 0;
  bool inundacionPorLiquido = false;
};

// The codes of every packing of the shipped tables (random, then structured), read from a copy
// of the database at rutaBase; throws with the reason when they cannot be read.
std::vector<int> EmpaquesEntregados(const std::string& rutaBase);
// The shipped packings a sweep uses, read from a copy of the database at rutaBase; throws with
// the reason when one cannot be read.
std::map<int, DatosEmpaque> CargarEmpaques(const std::string& rutaBase,
                                           const std::vector<int>& codigos);
std::string NombreEmpaque(const DatosEmpaque& empaque);

// Runs cases on a context of its own (one per thread), recording the boxes a run shows.
class Corredor {
 public:
  explicit Corredor(const std::map<int, DatosEmpaque>& empaques);
  Salida Correr(const Caso& caso);

 private:
  const std::map<int, DatosEmpaque>& empaques_;
  NotificadorRegistro notificador_;
  ContextoAplicacion contexto_{notificador_};
};

// Calls trabajo(corredor, i) for i in [0, n) on `hilos` threads, each with its own Corredor,
// and reports progress on stderr under `titulo`.
void EnParalelo(const std::map<int, DatosEmpaque>& empaques, std::size_t n, int hilos,
                const std::string& titulo,
                const std::function<void(Corredor&, std::size_t)>& trabajo);

// One line that names a case: packing, system, flows, flow parameter, mode and entries.
std::string Describir(const Caso& caso, const std::map<int, DatosEmpaque>& empaques);
// Status, results, message list and boxes of a run, each line indented by sangria.
void ImprimirSalida(std::ostream& os, const Salida& salida, const std::string& sangria);

// Geometric steps from a to b, both included.
std::vector<double> Geometrica(double a, double b, int pasos);
// The flow parameter (mL/mG)·(ρG/ρL)^0.5.
double ParametroFlujo(const Caso& caso);

}  // namespace velumbra::barrido
