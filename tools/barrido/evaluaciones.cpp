#include "evaluaciones.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "corredor.h"
#include "hydraulics/catalogo_hidraulico.h"
#include "lineas.h"
#include "model/avisos.h"
#include "model/avisos_correlacion.h"
#include "model/avisos_rotulados.h"
#include "tabla.h"

namespace velumbra::barrido {

namespace {

constexpr int kPackingsEvaluacion[] = {
    kPall25Metal,     kPall50Metal,     kPall25Plastico, kRaschig25Ceramica, kBerl25Ceramica,
    kEsferas13Vidrio, kEsferas25Vidrio, kMellapak250Y,   kBerl6Ceramica,     kIntalox13Ceramica};
constexpr double kDiametro = 0.5;  // m
// Gas flows (kg/s) of air–water and the hydrocarbon at 2 bar, 20 steps: up to about flooding of
// the most open packings. The grid has none for the other systems.
constexpr double kGasMinimo[] = {0.02, 0.1};
constexpr double kGasMaximo[] = {3, 12};
constexpr const char* kStrigleRukovena = "Strigle-Rukovena";
constexpr const char* kKisterGill = "Kister-Gill";

// The flood pressure drop of a packing of packing factor Fp (1/ft), 0.119·Fp^0.7 inH2O/ft, in
// bar/m (1 inH2O/ft = 0.0024908891 bar per 0.3048 m).
double CaidaInundacion(double Fp) { return 0.119 * std::pow(Fp, 0.7) * 0.0024908891 / 0.3048; }

bool Contiene(std::string_view s, std::string_view t) { return s.find(t) != s.npos; }

// A line about the maximum operating capacity, wherever it stands in the line.
bool LineaDeCapacidad(std::string_view m) {
  return Contiene(m, "capacidad máxima de operación") ||
         Contiene(m, "Capacidad máxima de operación");
}

struct Evaluacion {
  Caso caso;
  Salida salida;                     // its lines kept only where a check failed, to print
  std::string capacidad, caida;      // entry names
  int consejosKisterGill = 0;        // lines that offer Kister-Gill's capacity
  int lineasCapacidad = 0;           // lines under the capacity's label
  int capacidadSinNombre = 0;        // capacity lines not under it
  int capacidadSobreInundacion = 0;  // of those, the run's check against the flooding velocity
  int caidaInundadaFuera = 0;  // ΔP lines that claim flooding beside their entry's off-chart notice
  // Robbins on a packing with only a dry packing factor: its value above ten times that
  // factor's flood pressure drop (limiteRobbins, bar/m), or above it, up to ten times, without
  // the verdict that the column floods.
  bool robbins = false, robbinsDiez = false, robbinsSinVeredicto = false;
  double limiteRobbins = 0;

  bool ConInundacion() const { return salida.inundacion > 0; }
  bool SinCapacidad() const { return !(salida.capacidad > 0); }
  // A capacity asked for and missing has exactly one line under its name, which says why.
  bool MalNombrada() const { return SinCapacidad() && lineasCapacidad != 1; }
  bool Falla() const {
    return consejosKisterGill > 0 || capacidadSinNombre > 0 || MalNombrada() ||
           caidaInundadaFuera > 0 || robbinsDiez || robbinsSinVeredicto;
  }
  // A Kister-Gill run rates the column with the same pressure-drop entry as the
  // Strigle-Rukovena run with Eckert: its pressure-drop lines are not counted twice.
  bool RepiteCaida() const { return capacidad == kKisterGill; }
  std::string Entradas() const {
    return RepiteCaida() ? capacidad + " (ΔP " + caida + ")" : EntradaCon(capacidad, caida);
  }
};

void Revisar(Evaluacion& e, const DatosEmpaque& empaque) {
  const Salida& s = e.salida;
  // The pressure-drop lines by their label ("Caída de presión (<entry>): ").
  std::map<std::string, std::vector<const std::string*>> porRotuloCaida;
  const std::string cabezaCaida = std::string(kResultadoCaidaPresion) + " (";
  for (const auto& m : s.mensajes) {
    if (Contiene(m, "elija la capacidad máxima de Kister-Gill")) ++e.consejosKisterGill;
    if (NombraRotulo(m, kResultadoCapacidad, e.capacidad)) {
      ++e.lineasCapacidad;
    } else if (LineaDeCapacidad(m)) {
      ++e.capacidadSinNombre;
      if (Contiene(m, ") es mayor que la velocidad de inundación (")) ++e.capacidadSobreInundacion;
    }
    if (!e.RepiteCaida() && m.starts_with(cabezaCaida)) {
      const auto fin = m.find("): ");
      if (fin != std::string::npos) porRotuloCaida[m.substr(0, fin + 3)].push_back(&m);
    }
  }
  for (const auto& [rotulo, lineas] : porRotuloCaida) {
    const bool fuera = std::any_of(lineas.begin(), lineas.end(), [](const std::string* m) {
      return Contiene(*m, kAvisoFueraDelGrafico) || Contiene(*m, kAvisoFueraDeIntervalo);
    });
    if (fuera)
      e.caidaInundadaFuera += static_cast<int>(std::count_if(
          lineas.begin(), lineas.end(), [](const std::string* m) { return DiceQueSeInunda(*m); }));
  }
  const auto seco = empaque[kEmpFactorSeco].Numero();
  const bool soloSeco = !empaque[kEmpFactorHumedo].Numero() && seco && *seco > 0;
  if (soloSeco && e.caida == "Robbins") {
    e.robbins = true;
    e.limiteRobbins = CaidaInundacion(*seco);
    const bool veredicto = std::any_of(s.mensajes.begin(), s.mensajes.end(), [](const auto& m) {
      // The verdict on the chart says the column floods; read beyond it, it compares the
      // values and says the correlation does not tell.
      return BajoRotulo(m, kResultadoCaidaPresion, "Robbins") &&
             (DiceQueSeInunda(m) || m.find("supera la caída de presión de inundación") != m.npos);
    });
    e.robbinsDiez = s.caida > 10 * e.limiteRobbins;
    e.robbinsSinVeredicto = s.caida > e.limiteRobbins && !e.robbinsDiez && !veredicto;
  }
}

// The grid's runs: at each flow point, Strigle-Rukovena under each pressure-drop entry, then
// Kister-Gill with the first run's lists.
std::vector<Evaluacion> Evaluaciones(const Opciones& o, const std::vector<int>& empaques,
                                     const std::vector<int>& caidas) {
  std::vector<int> sistemas = o.sistemas;
  if (sistemas.empty()) sistemas = {0, 1};
  for (int sistema : sistemas)
    if (sistema >= static_cast<int>(std::size(kGasMinimo)))
      throw std::runtime_error(std::string("the rating grid has no gas flows for ") +
                               kSistemas[sistema].nombre);
  const int strigle = IndiceEntrada(kFilaCapacidad, kStrigleRukovena);
  const int kisterGill = IndiceEntrada(kFilaCapacidad, kKisterGill);
  if (strigle < 0 || kisterGill < 0) throw std::runtime_error("capacity entries not found");
  std::vector<Evaluacion> evaluaciones;
  auto agregar = [&](const Caso& c) {
    Evaluacion& e = evaluaciones.emplace_back();
    e.caso = c;
    e.capacidad = NombreEntrada(kFilaCapacidad, c.listas[kListaCapacidadMaxima]);
    e.caida = NombreEntrada(kFilaCaida, c.listas[kListaCaidaPresion]);
  };
  for (int empaque : empaques)
    for (int sistema : sistemas)
      for (double mL : Geometrica(0.01, 30, 30))
        for (double mG : Geometrica(kGasMinimo[sistema], kGasMaximo[sistema], 20)) {
          Caso c;
          c.modo = kModoEvaluacion;
          c.diametro = kDiametro;
          c.empaque = empaque;
          c.sistema = sistema;
          c.mL = mL;
          c.mG = mG;
          for (int caida : caidas) {
            c.listas[kListaCapacidadMaxima] = strigle;
            c.listas[kListaCaidaPresion] = caida;
            agregar(c);
          }
          c.listas = ListasPrimeraCorrida();
          c.listas[kListaCapacidadMaxima] = kisterGill;
          agregar(c);
        }
  return evaluaciones;
}

// The counts, tables and examples of the summary, run by run.
class Resumen {
 public:
  Resumen(std::size_t ejemplos, const std::map<int, DatosEmpaque>& empaques)
      : empaques_(empaques),
        consejoSinInundacion_(ejemplos),
        consejoConInundacion_(ejemplos),
        capacidadSinNombre_(ejemplos),
        malNombrada_(ejemplos),
        caidaInundadaFuera_(ejemplos),
        robbinsDiez_(ejemplos),
        robbinsSinVeredicto_(ejemplos),
        ejemplos_(ejemplos) {}

  void Sumar(const Evaluacion& e);
  void Imprimir(std::ostream& os, std::size_t caidas) const;

 private:
  const std::map<int, DatosEmpaque>& empaques_;
  Ejemplos<Evaluacion> consejoSinInundacion_, consejoConInundacion_, capacidadSinNombre_,
      malNombrada_, caidaInundadaFuera_, robbinsDiez_, robbinsSinVeredicto_;
  Tabla consejos_, sinNombre_, faltantes_, caidasFuera_, robbins_;
  Formas formasSinNombre_;
  int corridas_ = 0, sinInundacion_ = 0, sinCapacidad_ = 0, corridasRobbins_ = 0;
  int lineasConsejoSin_ = 0, lineasConsejoCon_ = 0, lineasSinNombre_ = 0;
  int lineasSobreInundacion_ = 0, lineasCaidaFuera_ = 0, faltaSinLinea_ = 0;
  std::size_t ejemplos_;
};

void Resumen::Sumar(const Evaluacion& e) {
  ++corridas_;
  const std::string entradas = e.Entradas();
  const std::string empaque = NombreEmpaque(empaques_.at(e.caso.empaque));
  const std::vector<std::string> claves = {entradas, std::to_string(e.caso.empaque),
                                           std::to_string(e.caso.sistema)};
  const bool conInundacion = e.ConInundacion();
  if (!conInundacion) ++sinInundacion_;
  if (e.consejosKisterGill > 0) {
    (conInundacion ? consejoConInundacion_ : consejoSinInundacion_).Agregar(&e, claves);
    (conInundacion ? lineasConsejoCon_ : lineasConsejoSin_) += e.consejosKisterGill;
  }
  consejos_.Sumar(entradas + (conInundacion ? ", with uF" : ", without uF"),
                  e.consejosKisterGill > 0);

  if (e.capacidadSinNombre > 0) {
    capacidadSinNombre_.Agregar(&e, claves);
    lineasSinNombre_ += e.capacidadSinNombre;
    lineasSobreInundacion_ += e.capacidadSobreInundacion;
    for (const auto& m : e.salida.mensajes)
      if (LineaDeCapacidad(m) && !NombraRotulo(m, kResultadoCapacidad, e.capacidad))
        formasSinNombre_.Sumar(m);
  }
  sinNombre_.Sumar(entradas, e.capacidadSinNombre > 0);

  if (e.SinCapacidad()) {
    ++sinCapacidad_;
    faltantes_.Sumar(entradas, e.MalNombrada());
    if (e.MalNombrada()) malNombrada_.Agregar(&e, claves);
    if (e.MalNombrada() && e.lineasCapacidad == 0) ++faltaSinLinea_;
  }

  if (e.caidaInundadaFuera > 0) {
    caidaInundadaFuera_.Agregar(&e, claves);
    lineasCaidaFuera_ += e.caidaInundadaFuera;
  }
  if (!e.RepiteCaida()) caidasFuera_.Sumar(e.caida, e.caidaInundadaFuera > 0);

  if (e.robbins) {
    ++corridasRobbins_;
    if (e.robbinsDiez) robbinsDiez_.Agregar(&e, claves);
    if (e.robbinsSinVeredicto) robbinsSinVeredicto_.Agregar(&e, claves);
    robbins_.Sumar(empaque + ", above ten times", e.robbinsDiez);
    robbins_.Sumar(empaque + ", above once, no verdict", e.robbinsSinVeredicto);
  }
}

void Resumen::Imprimir(std::ostream& os, std::size_t caidas) const {
  os << "RATINGS: " << corridas_ << " runs at D " << kDiametro << " m (" << corridas_ / (caidas + 1)
     << " flow points × " << caidas << " Strigle-Rukovena runs + 1 Kister-Gill), " << sinInundacion_
     << " without a flooding velocity, " << sinCapacidad_ << " without a capacity\n";

  os << "\n  Lines offering Kister-Gill's capacity: " << lineasConsejoSin_
     << " in runs without a flooding velocity (" << consejoSinInundacion_.Cuenta() << " runs), "
     << lineasConsejoCon_ << " in runs with one (" << consejoConInundacion_.Cuenta() << " runs)\n";
  consejos_.Imprimir(os, "runs with such a line, by entries", "    ");

  os << "\n  Capacity lines not under the capacity's name and entry: " << lineasSinNombre_
     << " (in " << capacidadSinNombre_.Cuenta() << " runs); " << lineasSobreInundacion_
     << " of them the run's check that the capacity lies above the flooding velocity, "
     << lineasSinNombre_ - lineasSobreInundacion_ << " other\n";
  formasSinNombre_.Imprimir(os);
  sinNombre_.Imprimir(os, "runs with such a line, by entries", "    ");

  os << "\n  Runs without a capacity and not exactly one line under its name: "
     << malNombrada_.Cuenta() << " of " << sinCapacidad_ << " (" << faltaSinLinea_ << " with none, "
     << malNombrada_.Cuenta() - faltaSinLinea_ << " with more)\n";
  faltantes_.Imprimir(os, "by entries", "    ");

  os << "\n  Pressure-drop lines claiming flooding beside their entry's off-chart or range "
        "notice (Strigle-Rukovena runs, each rating once): "
     << lineasCaidaFuera_ << " (in " << caidaInundadaFuera_.Cuenta() << " runs)\n";
  caidasFuera_.Imprimir(os, "runs with such a line, by pressure-drop entry", "    ");

  os << "\n  Robbins on the dry-factor packings: " << corridasRobbins_
     << " runs; above ten times 0.119·Fpd^0.7: " << robbinsDiez_.Cuenta()
     << "; above once that (up to ten times) without the verdict: " << robbinsSinVeredicto_.Cuenta()
     << "\n";
  robbins_.Imprimir(os, "by packing", "    ");

  os << "\nEXAMPLES (up to " << ejemplos_ << " of each)\n";
  auto ejemplos = [&](const std::string& titulo, const Ejemplos<Evaluacion>& e) {
    os << "\n  " << titulo << ": " << e.Cuenta() << "\n";
    for (const Evaluacion* x : e.Elegidos()) {
      os << "    - " << Describir(x->caso, empaques_) << "\n";
      if (x->robbins)
        os << "        dry-factor flood ΔP " << x->limiteRobbins << " bar/m (ten times "
           << 10 * x->limiteRobbins << ")\n";
      ImprimirSalida(os, x->salida, "        ");
    }
  };
  ejemplos("offers Kister-Gill without a flooding velocity", consejoSinInundacion_);
  ejemplos("offers Kister-Gill with a flooding velocity", consejoConInundacion_);
  ejemplos("a capacity line not under the capacity's name", capacidadSinNombre_);
  ejemplos("no capacity, not exactly one line under its name", malNombrada_);
  ejemplos("a pressure drop claims flooding beside its off-chart notice", caidaInundadaFuera_);
  ejemplos("Robbins above ten times the dry factor's flood ΔP", robbinsDiez_);
  ejemplos("Robbins above the dry factor's flood ΔP without the verdict", robbinsSinVeredicto_);
}

}  // namespace

void BarrerEvaluaciones(const Opciones& o, std::ostream& os) {
  std::vector<int> empaques = o.empaques;
  if (empaques.empty())
    empaques.assign(std::begin(kPackingsEvaluacion), std::end(kPackingsEvaluacion));
  std::vector<int> caidas;  // the whole row unless named
  for (std::size_t i = 0; o.caidas.empty() && i < EntradasHidraulicas(kFilaCaida).size(); ++i)
    caidas.push_back(static_cast<int>(i));
  for (const auto& nombre : o.caidas) {
    caidas.push_back(IndiceEntrada(kFilaCaida, nombre));
    if (caidas.back() < 0) throw std::runtime_error("no pressure-drop entry " + nombre);
  }
  std::vector<Evaluacion> evaluaciones = Evaluaciones(o, empaques, caidas);

  const auto registros = CargarEmpaques(o.base, empaques);
  EnParalelo(registros, evaluaciones.size(), o.hilos, "ratings",
             [&](Corredor& corredor, std::size_t i) {
               Evaluacion& e = evaluaciones[i];
               e.salida = corredor.Correr(e.caso);
               Revisar(e, registros.at(e.caso.empaque));
               // Only a run whose checks failed is printed: the others keep their results.
               if (!e.Falla()) {
                 e.salida.mensajes = {};
                 e.salida.tipos = {};
                 e.salida.cajas = {};
               }
             });

  Resumen resumen(static_cast<std::size_t>(std::max(o.ejemplos, 0)), registros);
  for (const Evaluacion& e : evaluaciones) resumen.Sumar(e);
  resumen.Imprimir(os, caidas.size());
}

}  // namespace velumbra::barrido
