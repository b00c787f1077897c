/*
 * Sweeps designs and reports how the design runs end. Unidades expands each criterion (approach to
 * flooding, or pressure drop under each entry) over packings, systems and liquid and gas flows
 * into cases. BarrerDisenos rates each case once at 90 diameters, then for each target finds the
 * first bracketing pair of ratings with Raiz and runs the design itself. Revisar then checks each
 * design's output, and Resumen accumulates the counts, tables and examples and prints them. The
 * designs and their revisions are kept in two parallel vectors in the same order, because the
 * examples are matched back to their revisions by position.
 */
#include "disenos.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string>

#include "lineas.h"
#include "model/avisos_rotulados.h"
#include "tabla.h"

namespace velumbra::barrido {

namespace {

// Packings swept when the options name none.
constexpr int kPackingsDiseno[] = {kPall25Metal,       kPall50Metal,    kPall25Plastico,
                                   kRaschig25Ceramica, kBerl25Ceramica, kEsferas13Vidrio,
                                   kEsferas25Vidrio,   kMellapak250Y};
// Targets in percent; Objetivo divides them by 100, so "70" becomes a fraction of 0.7.
constexpr const char* kAproximaciones[] = {"50", "70", "85"};                  // %
constexpr const char* kCaidasObjetivo[] = {"0.001", "0.004", "0.02", "0.08"};  // bar/m
// Pressure-drop entries swept when the options name none; Unidades looks each one up, and a name
// with no entry throws.
constexpr const char* kCaidasDiseno[] = {
    "Eckert", "Prahl", "Strigle", "Kister y Gill", "Robbins", "Billet-Schultes", "Stichlmair-Fair"};
constexpr int kDiametrosEvaluados = 90;
// Range of gas superficial velocity covered by the ratings; each velocity is turned into a
// diameter in EvaluarDiametros.
constexpr double kVelocidadMinima = 0.01, kVelocidadMaxima = 15;  // m/s

// Relative tolerances of a design's own value against its target: the searches end within
// 1 % of the pressure drop asked for; a flooding design sets uG to the fraction of the
// flooding velocity at its final area, so its fraction is met up to the iteration's last step.
constexpr double kToleranciaCaida = 0.01, kToleranciaInundacion = 0.001;

// One design's case: its flows and lists, rated at the 90 diameters once and designed at each
// target value.
struct Unidad {
  Caso caso;  // modo kModoDiseno, its criterion; valor set per design
  // The case's targets as text, one design each, copied into caso.valor in turn.
  std::vector<std::string> valores;
};

// One target's design: the case with its valor set, the bracket found among the case's ratings,
// copies of those two ratings, and the design run's output.
struct Diseno {
  Caso caso;
  // Indices into the case's ratings of the neighbouring pair that straddles the target; empty when
  // no valid pair does.
  std::optional<std::pair<int, int>> raiz;
  PuntoEvaluado a, b;  // the bracket's ratings, when it exists
  Salida salida;
};

bool PorInundacion(const Caso& c) { return c.criterio == kCriterioInundacion; }

// The entry whose label the design's lines and the rated value's notices carry.
std::string EntradaDelDiseno(const Caso& c) {
  // Notices are matched against this entry, so a flooding design reads the flooding list's entry
  // and a pressure-drop design reads the pressure-drop list's entry.
  return PorInundacion(c) ? NombreEntrada(kFilaInundacion, c.listas[kListaInundacion])
                          : NombreEntrada(kFilaCaida, c.listas[kListaCaidaPresion]);
}

std::string NombreCriterio(const Caso& c) {
  return PorInundacion(c) ? kDisenoInundacion : kDisenoCaidaPresion;
}

// Bands of the flow parameter for the summary table; for example X = 0.5 gives "0.1 ≤ X < 1" and X
// = 5 gives "1 ≤ X ≤ 5".
std::string TramoX(double X) {
  return X < 0.1 ? "X < 0.1" : X < 1 ? "0.1 ≤ X < 1" : X <= 5 ? "1 ≤ X ≤ 5" : "X > 5";
}

bool Contiene(const std::string& s, std::string_view t) { return s.find(t) != s.npos; }

// What the run leaves of a design, checked.
struct Revision {
  bool conColumna = false;
  double propio = 0;  // the design's own value at its column
  bool cumple = false, bajoInundacion = false;
  bool sinInundacion = false;    // not below: the column has no flooding velocity
  bool diceQueSeInunda = false;  // a line says the column floods
  // Without a column:
  bool cajaAjena = false, sinRotulo = false, sinLineaDiseno = false, inundaSinEstado = false;
};

// A design ends with a column when its output has a positive diameter; only then are its value and
// flooding checked, and otherwise only what its lines and boxes show.
Revision Revisar(const Diseno& d) {
  const Salida& s = d.salida;
  Revision r;
  r.conColumna = s.diametro > 0;
  if (r.conColumna) {
    const double objetivo = Objetivo(d.caso);
    // Read the same way as a rating's value; -1 when there is no flooding velocity, which makes
    // cumple false.
    r.propio = PorInundacion(d.caso) ? (s.inundacion > 0 ? s.uG / s.inundacion : -1) : s.caida;
    const double tolerancia = PorInundacion(d.caso) ? kToleranciaInundacion : kToleranciaCaida;
    // Relative check; for example, target 0.7 and own value 0.7005 give |0.7005/0.7 − 1| ≈ 0.0007
    // ≤ 0.001, which meets the target.
    r.cumple = r.propio > 0 && std::fabs(r.propio / objetivo - 1) <= tolerancia;
    r.bajoInundacion = s.inundacion > 0 && s.uG < s.inundacion;
    // sinInundacion implies !bajoInundacion, so the designs counted as not below include those
    // with no flooding velocity.
    r.sinInundacion = !(s.inundacion > 0);
    r.diceQueSeInunda = std::any_of(s.mensajes.begin(), s.mensajes.end(),
                                    [](const auto& m) { return DiceQueSeInunda(m); });
    // Returning here leaves every no-column field false for a design with a column.
    return r;
  }
  r.cajaAjena = std::any_of(s.cajas.begin(), s.cajas.end(),
                            [](const auto& c) { return !CajaLimiteIteraciones(c); });
  r.sinRotulo =
      std::any_of(s.mensajes.begin(), s.mensajes.end(), [](const auto& m) { return !Rotulada(m); });
  const std::string criterio = NombreCriterio(d.caso), entrada = EntradaDelDiseno(d.caso);
  r.sinLineaDiseno = std::none_of(s.mensajes.begin(), s.mensajes.end(),
                                  [&](const auto& m) { return BajoRotulo(m, criterio, entrada); });
  // Flags a line saying the column floods when the status text does not contain "se inunda".
  r.inundaSinEstado = !Contiene(s.estadoTexto, "se inunda") &&
                      std::any_of(s.mensajes.begin(), s.mensajes.end(),
                                  [](const auto& m) { return DiceQueSeInunda(m); });
  return r;
}

// Prints one example: the case, the two bracketing ratings or their absence, the own value for a
// column, then the run's output indented.
void ImprimirDiseno(std::ostream& os, const Diseno& d, const Revision& r,
                    const std::map<int, DatosEmpaque>& empaques) {
  os << "    - " << Describir(d.caso, empaques) << "\n";
  if (d.raiz)
    os << "        rated: the target " << Objetivo(d.caso) << " lies between D " << d.a.diametro
       << " m (uG " << d.a.uG << " m/s, " << d.a.valor << ") and D " << d.b.diametro << " m (uG "
       << d.b.uG << " m/s, " << d.b.valor << ")\n";
  else
    os << "        rated: no bracket of the target among the " << kDiametrosEvaluados
       << " ratings\n";
  if (r.conColumna)
    os << "        own value " << r.propio << " against " << Objetivo(d.caso)
       << (r.bajoInundacion ? ", below" : ", NOT below") << " its flooding velocity\n";
  ImprimirSalida(os, d.salida, "        ");
}

}  // namespace

std::vector<PuntoEvaluado> EvaluarDiametros(Corredor& corredor, const Caso& diseno) {
  const Sistema& s = kSistemas[diseno.sistema];
  // Volumetric gas flow, held fixed while the diameter varies.
  const double QG = diseno.mG / s.rhoG;
  const bool inundacion = PorInundacion(diseno);
  const std::string entrada = EntradaDelDiseno(diseno);
  const char* resultado = inundacion ? kResultadoInundacion : kResultadoCaidaPresion;
  std::vector<PuntoEvaluado> puntos;
  for (double u : Geometrica(kVelocidadMinima, kVelocidadMaxima, kDiametrosEvaluados)) {
    Caso c = diseno;
    c.modo = kModoEvaluacion;
    c.valor.clear();
    // D = √(4·QG/(π·u)); for example, QG = 1 m³/s at u = 1 m/s gives D ≈ 1.128 m. Faster
    // velocities give smaller diameters, so the ratings run from the widest column down.
    c.diametro = std::sqrt(4 * QG / (std::numbers::pi * u));
    const Salida r = corredor.Correr(c);
    PuntoEvaluado p;
    p.diametro = c.diametro;
    p.uG = r.uG;
    // -1 when the rating has no flooding velocity, so the valor > 0 test below rejects it.
    p.valor = inundacion ? (r.inundacion > 0 ? r.uG / r.inundacion : -1) : r.caida;
    // A fraction of flooding says itself where flooding lies: a neighbour past it (above 1, with
    // the run's verdict that the column floods) still brackets a target below 1, and only the
    // flooding entry's own notices make its value not count. A pressure drop counts only below
    // the rating's flooding velocity.
    const bool conAviso = std::any_of(r.mensajes.begin(), r.mensajes.end(), [&](const auto& m) {
      return BajoRotulo(m, resultado, entrada) && !(inundacion && DiceQueSeInunda(m));
    });
    // A rating counts only if it completed with a positive value and no notice under its result,
    // has a flooding velocity, and, for pressure drop, lies below that velocity.
    p.valido = r.estado == EstadoSimulacion::kCompleta && p.valor > 0 && !conAviso &&
               r.inundacion > 0 && (inundacion || r.uG < r.inundacion);
    puntos.push_back(p);
  }
  return puntos;
}

double Objetivo(const Caso& diseno) {
  // std::stod throws on text that is not a number; "85" gives 0.85 for flooding, and "0.02" stays
  // 0.02 bar/m.
  const double v = std::stod(diseno.valor);
  return PorInundacion(diseno) ? v / 100 : v;
}

// Scans from the first rating and returns the first valid neighbouring pair. For example, target
// 0.7 with values 0.65 and 0.78 gives (−0.05)(0.08) < 0, a bracket. An invalid rating between two
// valid ones breaks the pair, so a crossing over it is not found.
std::optional<std::pair<int, int>> Raiz(const std::vector<PuntoEvaluado>& puntos, double objetivo) {
  for (std::size_t i = 0; i + 1 < puntos.size(); ++i) {
    const PuntoEvaluado &a = puntos[i], &b = puntos[i + 1];
    // The product is ≤ 0 when the values lie on opposite sides of the target or one equals it.
    if (a.valido && b.valido && (a.valor - objetivo) * (b.valor - objetivo) <= 0)
      return std::pair{static_cast<int>(i), static_cast<int>(i + 1)};
  }
  return std::nullopt;
}

namespace {

// The sweep's cases: each with the first run's lists, the pressure-drop entry varied for the
// designs by the pressure drop; by criterion and entry, packing, system, liquid, gas flow.
std::vector<Unidad> Unidades(const Opciones& o, const std::vector<int>& empaques) {
  std::vector<int> sistemas = o.sistemas;
  if (sistemas.empty()) sistemas = {0, 1};
  std::vector<std::string> caidas = o.caidas;
  if (caidas.empty()) caidas.assign(std::begin(kCaidasDiseno), std::end(kCaidasDiseno));
  // An empty criterion list selects both criteria.
  auto quiere = [&](const char* criterio) {
    return o.criterios.empty() ||
           std::find(o.criterios.begin(), o.criterios.end(), criterio) != o.criterios.end();
  };
  std::vector<Unidad> bases;
  // A single flooding base with the three approaches; its lists keep the case's defaults apart
  // from the criterion.
  if (quiere("inundacion")) {
    Unidad u;
    u.valores.assign(std::begin(kAproximaciones), std::end(kAproximaciones));
    u.caso.criterio = kCriterioInundacion;
    bases.push_back(u);
  }
  // One base per pressure-drop entry, each with the four targets.
  if (quiere("caida"))
    for (const auto& nombre : caidas) {
      Unidad u;
      u.valores.assign(std::begin(kCaidasObjetivo), std::end(kCaidasObjetivo));
      u.caso.criterio = kCriterioCaidaPresion;
      u.caso.listas[kListaCaidaPresion] = IndiceEntrada(kFilaCaida, nombre);
      if (u.caso.listas[kListaCaidaPresion] < 0)
        throw std::runtime_error("no pressure-drop entry " + nombre);
      bases.push_back(u);
    }
  std::vector<Unidad> unidades;
  // Cases = bases × packings × systems × 12 × 8. With every default that is (1 + 7) × 8 × 2 × 96 =
  // 12288 cases.
  for (const Unidad& base : bases)
    for (int empaque : empaques)
      for (int sistema : sistemas)
        for (double mL : Geometrica(0.01, 30, 12))
          for (double mG : Geometrica(0.02, 12, 8)) {
            Unidad u = base;
            u.caso.modo = kModoDiseno;
            u.caso.empaque = empaque;
            u.caso.sistema = sistema;
            u.caso.mL = mL;
            u.caso.mG = mG;
            unidades.push_back(std::move(u));
          }
  return unidades;
}

// The counts, tables and examples of the summary, design by design.
class Resumen {
 public:
  // Every example list except the box forms is built with the same example count.
  Resumen(std::size_t ejemplos, const std::map<int, DatosEmpaque>& empaques)
      : empaques_(empaques),
        existeSinColumna_(ejemplos),
        noCumple_(ejemplos),
        noBajoInundacion_(ejemplos),
        sinInundacion_(ejemplos),
        inundadaCallada_(ejemplos),
        cajaAjena_(ejemplos),
        sinRotulo_(ejemplos),
        sinLineaDiseno_(ejemplos),
        inundaSinEstado_(ejemplos),
        columnaSinRaiz_(ejemplos),
        sinColumnaNiRaiz_(ejemplos),
        sinConvergencia_(ejemplos),
        cajasAjenas_(200),
        ejemplos_(ejemplos) {}

  void SumarCasos(int casos) { casos_ += casos; }
  void Sumar(const Diseno& d, const Revision& r);
  void Imprimir(std::ostream& os, const std::vector<Diseno>& disenos,
                const std::vector<Revision>& revisiones) const;

 private:
  // A reference; the packing map must outlive the summary, which BarrerDisenos ensures by holding
  // it across the whole call.
  const std::map<int, DatosEmpaque>& empaques_;
  int casos_ = 0, disenos_ = 0, existentes_ = 0, conColumna_ = 0, sinColumna_ = 0;
  Ejemplos<Diseno> existeSinColumna_, noCumple_, noBajoInundacion_, sinInundacion_,
      inundadaCallada_, cajaAjena_, sinRotulo_, sinLineaDiseno_, inundaSinEstado_, columnaSinRaiz_,
      sinColumnaNiRaiz_, sinConvergencia_;
  // Designs that exist and end without a column, by …
  Tabla porCriterio_, porEntrada_, porObjetivo_, porX_, porEmpaque_, porSistema_;
  Tabla columnaPorEntrada_, sinColumnaPorEntrada_;
  Formas cajasAjenas_;  // whole, to show the box's cause
  Formas estadosSinColumna_, lineasDeCorrida_, lineasSinRotulo_, lineasInunda_;
  std::size_t ejemplos_;
};

// Files one design: with a column under the target and flooding checks, without a column under the
// box, label and status checks, and then, for every design, in the existence tables.
void Resumen::Sumar(const Diseno& d, const Revision& r) {
  ++disenos_;
  const std::string criterio = NombreCriterio(d.caso);
  const std::string clave = criterio + " (" + EntradaDelDiseno(d.caso) + ")";
  const std::vector<std::string> claves = {clave, std::to_string(d.caso.empaque),
                                           std::to_string(d.caso.sistema)};
  if (r.conColumna) {
    ++conColumna_;
    if (!d.raiz) columnaSinRaiz_.Agregar(&d, claves);
    if (!r.cumple) noCumple_.Agregar(&d, claves);
    if (!r.bajoInundacion) noBajoInundacion_.Agregar(&d, claves);
    if (r.sinInundacion) sinInundacion_.Agregar(&d, claves);
    // At or above a flooding velocity it has, with no line saying the column floods.
    if (!r.bajoInundacion && !r.sinInundacion && !r.diceQueSeInunda)
      inundadaCallada_.Agregar(&d, claves);
    // The row counts the design as failing when it either misses its target or is not below
    // flooding.
    columnaPorEntrada_.Sumar(clave, !r.cumple || !r.bajoInundacion);
  } else {
    ++sinColumna_;
    if (!d.raiz) sinColumnaNiRaiz_.Agregar(&d, claves);
    if (r.cajaAjena) cajaAjena_.Agregar(&d, claves);
    if (r.sinRotulo) sinRotulo_.Agregar(&d, claves);
    if (r.sinLineaDiseno) sinLineaDiseno_.Agregar(&d, claves);
    if (r.inundaSinEstado) inundaSinEstado_.Agregar(&d, claves);
    sinColumnaPorEntrada_.Sumar(
        clave, r.cajaAjena || r.sinRotulo || r.sinLineaDiseno || r.inundaSinEstado);
    estadosSinColumna_.Sumar(d.salida.estadoTexto);
    if (d.salida.estadoTexto.find("no converge") != std::string::npos)
      sinConvergencia_.Agregar(&d, claves);
    for (const auto& c : d.salida.cajas)
      if (!CajaLimiteIteraciones(c)) cajasAjenas_.Sumar(c);
    for (const auto& m : d.salida.mensajes) {
      // Unlabelled lines are split into the run's own texts about the whole case and the others.
      if (!Rotulada(m)) (TextoDeCorrida(m) ? lineasDeCorrida_ : lineasSinRotulo_).Sumar(m);
      if (r.inundaSinEstado && DiceQueSeInunda(m)) lineasInunda_.Sumar(m);
    }
  }
  // Over every design, those that exist being the ones that can fail.
  const bool existe = d.raiz.has_value();
  // Only a design whose ratings bracket its target can fail by ending without a column; one with
  // no bracket is counted but never as a failure.
  const bool fallo = existe && !r.conColumna;
  if (existe) ++existentes_;
  if (fallo) existeSinColumna_.Agregar(&d, claves);
  porCriterio_.Sumar(criterio, fallo, 1, existe);
  porEntrada_.Sumar(clave, fallo, 1, existe);
  porObjetivo_.Sumar(criterio + " " + d.caso.valor, fallo, 1, existe);
  porX_.Sumar(criterio + ", " + TramoX(ParametroFlujo(d.caso)), fallo, 1, existe);
  porEmpaque_.Sumar(NombreEmpaque(empaques_.at(d.caso.empaque)), fallo, 1, existe);
  porSistema_.Sumar(kSistemas[d.caso.sistema].nombre, fallo, 1, existe);
}

void Resumen::Imprimir(std::ostream& os, const std::vector<Diseno>& disenos,
                       const std::vector<Revision>& revisiones) const {
  os << "DESIGNS: " << disenos_ << " designs (" << casos_ << " cases, each rated at "
     << kDiametrosEvaluados << " diameters), " << existentes_ << " exist by their ratings; "
     << conColumna_ << " end with a column (" << columnaSinRaiz_.Cuenta()
     << " of them without a bracket in the ratings), " << sinColumna_ << " without\n";

  os << "\n  Designs that exist but end without a column: " << existeSinColumna_.Cuenta() << " of "
     << existentes_ << " that exist (of " << disenos_ << ")\n";
  porCriterio_.Imprimir(os, "by criterion", "    ");
  porEntrada_.Imprimir(os, "by criterion and entry", "    ");
  porObjetivo_.Imprimir(os, "by target", "    ");
  porX_.Imprimir(os, "by flow parameter X = (mL/mG)·(ρG/ρL)^0.5", "    ");
  porEmpaque_.Imprimir(os, "by packing", "    ");
  porSistema_.Imprimir(os, "by system", "    ");

  os << "\n  Designs with a column: " << conColumna_
     << "; missing the target at their own column (ΔP within " << 100 * kToleranciaCaida
     << " %, fraction of flooding within " << 100 * kToleranciaInundacion
     << " %): " << noCumple_.Cuenta()
     << "; not below their flooding velocity: " << noBajoInundacion_.Cuenta() << " ("
     << sinInundacion_.Cuenta() << " without one, "
     << noBajoInundacion_.Cuenta() - sinInundacion_.Cuenta() << " at or above it, "
     << inundadaCallada_.Cuenta() << " of these without a line that says it floods)\n";
  columnaPorEntrada_.Imprimir(os, "either, by criterion and entry", "    ");

  os << "\n  Designs without a column: " << sinColumna_ << "\n"
     << "    showing a box other than the iteration limit's: " << cajaAjena_.Cuenta() << "\n"
     << "    listing a line without a label: " << sinRotulo_.Cuenta() << "\n"
     << "    without a line under the design's name: " << sinLineaDiseno_.Cuenta() << "\n"
     << "    listing a line that the column floods (\"se inunda\", \"en el punto de "
        "inundación\") under a status that does not say so: "
     << inundaSinEstado_.Cuenta() << "\n";
  sinColumnaPorEntrada_.Imprimir(os, "any of the four, by criterion and entry", "    ");
  // Prints a group of forms only when it has any.
  auto formas = [&](const char* titulo, const Formas& f) {
    if (f.Vacia()) return;
    os << "    " << titulo << ":\n";
    f.Imprimir(os);
  };
  formas("status lines", estadosSinColumna_);
  formas("boxes other than the iteration limit's", cajasAjenas_);
  formas("lines without a label, the run's own texts about the whole case", lineasDeCorrida_);
  formas("lines without a label, other texts (a notice that lost its label)", lineasSinRotulo_);
  formas("lines that say the column floods, under a status that does not", lineasInunda_);

  os << "\nEXAMPLES (up to " << ejemplos_ << " of each)\n";
  auto ejemplos = [&](const std::string& titulo, const Ejemplos<Diseno>& e) {
    os << "\n  " << titulo << ": " << e.Cuenta() << "\n";
    for (const Diseno* d : e.Elegidos())
      ImprimirDiseno(os, *d, revisiones[d - disenos.data()], empaques_);
  };
  ejemplos("exists, ends without a column", existeSinColumna_);
  ejemplos("a column that misses its target", noCumple_);
  ejemplos("a column not below its flooding velocity", noBajoInundacion_);
  ejemplos("a column without a flooding velocity", sinInundacion_);
  ejemplos("a column at or above its flooding velocity, no line says it floods", inundadaCallada_);
  ejemplos("no column, a box other than the iteration limit's", cajaAjena_);
  ejemplos("no column, a line without a label", sinRotulo_);
  ejemplos("no column, no line under the design's name", sinLineaDiseno_);
  ejemplos("no column, a line that it floods under a status that does not say so",
           inundaSinEstado_);
  ejemplos("(not a fault) a column where the ratings bracket no target", columnaSinRaiz_);
  ejemplos("(not a fault) no column, and the ratings bracket no target", sinColumnaNiRaiz_);
  ejemplos("no column, the search did not converge", sinConvergencia_);
}

}  // namespace

void BarrerDisenos(const Opciones& o, std::ostream& os) {
  std::vector<int> empaques = o.empaques;
  if (empaques.empty()) empaques.assign(std::begin(kPackingsDiseno), std::end(kPackingsDiseno));
  const std::vector<Unidad> unidades = Unidades(o, empaques);
  // Offset of each case's first design; for example, a flooding case (3 targets) followed by a
  // pressure-drop case (4 targets) gives 0, 3, 7.
  std::vector<std::size_t> primero;  // each case's first design
  std::size_t n = 0;
  for (const Unidad& u : unidades) {
    primero.push_back(n);
    n += u.valores.size();
  }

  const auto registros = CargarEmpaques(o.base, empaques);
  // Sized before the parallel run, so each task writes only its own slots and no reallocation
  // moves the designs.
  std::vector<Diseno> disenos(n);
  // Each case rated once, then designed at each of its targets.
  EnParalelo(registros, unidades.size(), o.hilos, "designs (cases rated at 90 diameters)",
             [&](Corredor& corredor, std::size_t i) {
               const Unidad& u = unidades[i];
               // One set of ratings per case, shared by all of that case's targets.
               const auto puntos = EvaluarDiametros(corredor, u.caso);
               for (std::size_t j = 0; j < u.valores.size(); ++j) {
                 Diseno& d = disenos[primero[i] + j];
                 d.caso = u.caso;
                 d.caso.valor = u.valores[j];
                 // Objetivo runs on the valor just set, so each target gets its own bracket from
                 // the same ratings.
                 d.raiz = Raiz(puntos, Objetivo(d.caso));
                 if (d.raiz) {
                   d.a = puntos[d.raiz->first];
                   d.b = puntos[d.raiz->second];
                 }
                 // The design run keeps the unit's design mode and the target set above.
                 d.salida = corredor.Correr(d.caso);
               }
             });

  std::vector<Revision> revisiones;
  // A negative example count is treated as zero.
  Resumen resumen(static_cast<std::size_t>(std::max(o.ejemplos, 0)), registros);
  resumen.SumarCasos(static_cast<int>(unidades.size()));
  for (const Diseno& d : disenos) {
    // The revision must be pushed before Sumar, which takes it by reference; Sumar keeps pointers
    // only to the designs, never to the revisions.
    revisiones.push_back(Revisar(d));
    resumen.Sumar(d, revisiones.back());
  }
  resumen.Imprimir(os, disenos, revisiones);
}

}  // namespace velumbra::barrido
