// The trend check: every entry of every hydraulic row swept over liquid and gas loads on
// shipped packings, for air-water at 25 °C and 1.01325 bar and for a hydrocarbon vapour over
// its liquid at 2 bar, on a 0.5 m column, through the rows' dispatchers as a run calls them.
// A worked value shows that a correlation was transcribed; these rows show that it behaves as
// a correlation must between and around the worked values:
//  - flooding and loading velocities do not rise with the liquid load on the chart;
//  - pressure drop rises with the gas and with the liquid load below flooding, and the holdup
//    with the liquid load;
//  - Billet-Schultes loading lies below Billet-Schultes flooding;
//  - no entry jumps by more than 2 % across one of its branch thresholds, between two points
//    0.1 % apart (where the published form itself jumps, the check says where and does not
//    compare there);
//  - a flooding velocity, pressure drop or holdup lies within a factor of 2, 3 or 4 of the
//    median of the row's other entries at the same point, unless it carries a range notice;
//  - a chart flooding line asked below every chart's first point says so;
//  - a flooding or loading velocity outside the gas loads packed beds were measured at (an
//    F-factor uG·ρG^½ outside 0.05–5 Pa^½), or under 1 mm/s where the others give over
//    5 cm/s, says so, over the whole sweep and every packing (the range rows, at the end);
//  - the maximum operating capacity found by the driver's search does not rise with the
//    liquid load;
//  - Robbins and Stichlmair agree within 0.5 % with their published forms, written out here
//    on their own (not by calling the program's functions).
// Rows that fail for a fault not yet mended are listed in kPendientes and skipped with the
// fault's name; VELUMBRA_PENDIENTES=1 in the environment runs them as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "entradas_hidraulicas.h"
#include "formas_publicadas.h"
#include "hydraulics/caida_presion_eckert.h"
#include "hydraulics/caida_presion_kister_gill.h"
#include "hydraulics/calcular_caida_presion.h"
#include "hydraulics/calcular_inundacion.h"
#include "hydraulics/calcular_retencion.h"
#include "hydraulics/carga.h"
#include "hydraulics/contexto_prueba.h"
#include "hydraulics/fila_caida_presion.h"
#include "hydraulics/fila_capacidad_maxima.h"
#include "hydraulics/fila_carga.h"
#include "hydraulics/fila_inundacion.h"
#include "hydraulics/fila_mojado_minimo.h"
#include "hydraulics/fila_retencion.h"
#include "hydraulics/intervalo_medido.h"
#include "hydraulics/mojado_minimo.h"
#include "hydraulics/punto_prueba.h"
#include "model/avisos_correlacion.h"
#include "model/unidades.h"
#include "numeric/vigia_iteracion.h"
#include "simulation/caso_referencia.h"
#include "simulation/capacidad_maxima.h"
#include "simulation/diseno.h"
#include "simulation/revisiones_corrida.h"

namespace velumbra {
namespace {

using prueba::ContextoPrueba;

// ------------------------------------------------------------------ systems and packings

constexpr double kDiametro = 0.5;  // m
constexpr double kArea = 3.141592654 / 4.0 * kDiametro * kDiametro;

// Water at 25 °C (Lide (ed.), CRC Handbook of Chemistry and Physics) and air at 25 °C and
// 1 atm: the reference properties of both systems (the hydrocarbon's liquid is at 25 °C too,
// as butane over its liquid at about 2.4 bar).
constexpr double kRhoAgua = 997.05, kMuAgua = 8.9e-4, kSigmaAgua = 0.0720;
constexpr double kRhoAire = 1.1839, kMuAire = 1.849e-5;

struct Sistema {
  const char* nombre;
  double rhoL, rhoG, muL, muG, sigmaL;
  double P;             // bar
  double WG;            // gas flow of the sweeps at a fixed gas load, kg/s
  double WLmin, WLmax;  // liquid flows of the sweeps, kg/s
};

enum IndiceSistema { kAireAgua, kHidrocarburo, kNumSistemas };

// The README's case (0.25 kg/s of air, 0.1–16 kg/s of water) and the hydrocarbon at about
// the same gas F-factor (1.2 Pa^½) over the same liquid volumes.
const Sistema kSistemas[kNumSistemas] = {
    {"aire-agua 25 °C 1.01325 bar", 997.05, 1.1839, 8.9e-4, 1.849e-5, 0.0720, 1.01325, 0.25, 0.1,
     16},
    {"hidrocarburo 2 bar", 600, 6.2, 2.0e-4, 7.5e-6, 0.012, 2.0, 0.6, 0.06, 9.6},
};

enum IndiceEmpaque {
  kPall25Metal,
  kRaschig25Ceramica,
  kBerl25Ceramica,
  kPall50Metal,
  // The whole load plane's packings besides the four above.
  kPall25Plastico,
  kEsferas25Vidrio,
  kMellapak250YMetal,
  kNumBarrido,
  // Two packings with only a dry packing factor, for the one entry that reads it (Robbins).
  kBerl6Ceramica = kNumBarrido,
  kIntalox13Ceramica,
  kNumEmpaques
};

struct EmpaqueEntregado {
  const char* nombre;
  int codigo;
};
// Pall 25 metal (the README's, with Billet-Schultes constants), Raschig 25 ceramic (a high
// packing factor, Billet-Schultes constants), Berl 25 ceramic (the one with Stichlmair
// constants), Pall 50 metal (a low packing factor, Billet-Schultes constants).
const EmpaqueEntregado kEmpaques[kNumEmpaques] = {
    {"Pall 25 metal", prueba::kCodigoPall25Metal},
    {"Raschig 25 cerámica", 60},
    {"Berl 25 cerámica", prueba::kCodigoBerl25Ceramica},
    {"Pall 50 metal", 41},
    // A plastic ring, a bed of spheres (no packing factor: only Stichlmair's and Billet's kind
    // of entries apply) and a metal sheet packing (structured, Fp 20 1/ft).
    {"Pall 25 plástico", 43},
    {"Esferas 25 vidrio", 80},
    {"Mellapak 250Y metal", 1028},
    {"Berl 6 cerámica", 96},
    {"Intalox 13 cerámica", 102},
};

// Sets of packings and systems, as bit masks. kTodos: the four packings the trend rows were
// written for; kBarrido: the packings the range rows and the load plane sweep; kSoloFactorSeco:
// those with only a dry packing factor.
constexpr unsigned kTodos = 0xF;
constexpr unsigned kBarrido = (1u << kNumBarrido) - 1;
constexpr unsigned kSoloFactorSeco = 1u << kBerl6Ceramica | 1u << kIntalox13Ceramica;
// Of those, the packings with a packing factor, with Billet-Schultes and with Stichlmair
// constants.
constexpr unsigned kBarridoConFactor = kBarrido & ~(1u << kEsferas25Vidrio);
constexpr unsigned kBarridoConBillet = kBarridoConFactor & ~(1u << kBerl25Ceramica);
constexpr unsigned kBarridoConStichlmair =
    1u << kBerl25Ceramica | 1u << kEsferas25Vidrio | 1u << kMellapak250YMetal;
constexpr unsigned kConBillet = 1u << kPall25Metal | 1u << kRaschig25Ceramica | 1u << kPall50Metal;
constexpr unsigned kConStichlmair = 1u << kBerl25Ceramica;
constexpr unsigned kPall25 = 1u << kPall25Metal;
constexpr unsigned kAmbos = 0x3;
constexpr unsigned kSoloAireAgua = 1u << kAireAgua;
constexpr unsigned kSoloHidrocarburo = 1u << kHidrocarburo;

// The packing records, read once from the shipped database.
const DatosEmpaque& Empaque(int i) {
  static std::map<int, DatosEmpaque> leidos;
  auto it = leidos.find(i);
  if (it == leidos.end()) {
    std::string error;
    const auto caso =
        prueba::CargarCasoReferencia(VELUMBRA_BASE_ENTREGADA, error, kEmpaques[i].codigo);
    if (!caso) throw std::runtime_error(std::string(kEmpaques[i].nombre) + ": " + error);
    it = leidos.emplace(i, caso->empaque).first;
  }
  return it->second;
}

// A packing value the rows rely on.
double Numero(const DatosEmpaque& e, int ranura) {
  const auto v = ParametroEmpaque(e, ranura);
  if (!v) throw std::runtime_error("packing slot " + std::to_string(ranura) + " is empty");
  return *v;
}

// ------------------------------------------------------------------ evaluating an entry

enum class Cantidad { kCaidaPresion, kInundacion, kRetencion, kCarga, kMojado, kCapacidad };

// One value of an entry and whether the call posted a notice or showed a box; veredicto: among
// them the verdict that the pressure drop lies above the packing's flood pressure drop; otros:
// any other.
struct Valor {
  double v;
  bool aviso;
  bool veredicto = false;
  bool otros = aviso;
  // What the listed lines say: that the value lies off the entry's chart, or outside its range
  // (the two notices as the user reads them); that the column floods; and the line that weighs
  // the pressure drop against the packing's flood pressure drop (the verdict or the refusal
  // above ten times it), empty without one.
  bool fueraDelGrafico = false, fueraDeIntervalo = false, inunda = false;
  std::string lineaInundacion{};
};

bool Contiene(const std::string& texto, std::string_view parte) {
  return texto.find(parte) != std::string::npos;
}

// n points from a to b, evenly spaced on a logarithmic scale.
std::vector<double> Geometrica(double a, double b, int n) {
  std::vector<double> x(n);
  for (int i = 0; i < n; ++i) x[i] = a * std::pow(b / a, i / double(n - 1));
  return x;
}

// The chart: the flow parameters the generalized charts cover (Eckert's, Strigle's and
// Kister-Gill's run from about 0.01 to 5 or 10).
constexpr double kXMinGrafico = 0.01, kXMaxGrafico = 5.0;
bool EnGrafico(double X) { return X >= kXMinGrafico && X <= kXMaxGrafico; }

// Points of a sweep along the liquid load.
constexpr int kPuntos = 24;

// A column of the system's fluids packed with one packing; calls one entry at a time, each
// with an empty message list.
class Columna {
 public:
  Columna(const DatosEmpaque& empaque, const Sistema& s) : s_(s) {
    p_.contexto.caso.Empaque = empaque;
    p_.contexto.caso.AreaTransversal = kArea;
    p_.contexto.caso.DiametroCalculo = kDiametro;
  }

  const Sistema& sistema() const { return s_; }
  DatosEmpaque& empaque() { return p_.contexto.caso.Empaque; }

  // WL, WG: the flows (the velocities over the 0.5 m column); presion: the operating
  // pressure (the system's unless given); retencion: the holdup for the pressure-drop entry
  // that works with it (Stichlmair's unless given); uFl: the flooding velocity of the wetting
  // entry.
  Valor Evaluar(Cantidad c, int entrada, double WL, double WG, std::optional<double> presion = {},
                std::optional<double> retencion = {}, double uFl = 0) {
    p_.contexto.mensajes.LimpiarCorrida();
    p_.notificador.avisos.clear();
    const auto entorno = EntornoDe(p_.contexto);
    PuntoOperacion punto = Punto(WL, WG, kArea, kDiametro);
    punto.P = presion.value_or(s_.P);
    double v = 0;
    switch (c) {
      case Cantidad::kCaidaPresion:
        // The entry that works with the holdup takes Stichlmair's, as its published form does.
        if (!retencion && CaidaPresionConRetencion(entrada))
          retencion = CalcularRetencion(entorno, punto, kRetStichlmair);
        punto.retencion = retencion.value_or(p_.contexto.caso.ResRetencion);
        v = CalcularCaidaPresion(entorno, punto, entrada);
        break;
      case Cantidad::kInundacion:
        v = CalcularInundacion(entorno, punto, entrada, kRetStichlmair);
        break;
      case Cantidad::kRetencion:
        v = CalcularRetencion(entorno, punto, entrada);
        break;
      case Cantidad::kCarga:
        v = CalcularCarga(entorno, punto, entrada);
        break;
      case Cantidad::kMojado:
        v = CalcularMojadoMinimo(entorno, punto, uFl, entrada);
        break;
      case Cantidad::kCapacidad:
        v = Capacidad(entrada, WL, WG);
        break;
    }
    const ListaMensajes& m = p_.contexto.mensajes;
    const bool veredicto = m.HayTipo(TipoMensaje::kCaidaSobreInundacion);
    bool otros = !p_.notificador.avisos.empty();
    for (std::size_t i = 0; i < m.Cantidad(); ++i)
      otros = otros || m.tipos[i] != TipoMensaje::kCaidaSobreInundacion;
    Valor r{v, veredicto || otros, veredicto, otros};
    for (const std::string& t : m.Mensajes()) {
      r.fueraDelGrafico = r.fueraDelGrafico || Contiene(t, kAvisoFueraDelGrafico);
      r.fueraDeIntervalo = r.fueraDeIntervalo || Contiene(t, kAvisoFueraDeIntervalo);
      r.inunda = r.inunda || Contiene(t, "a esta carga la columna se inunda") ||
                 Contiene(t, "la columna está en el punto de inundación o más allá");
      if (Contiene(t, "la caída de presión de inundación de este empaque")) r.lineaInundacion = t;
    }
    return r;
  }

  // The maximum operating capacity of "Strigle-Rukovena" as a rating run finds it: the gas
  // velocity at which the pressure-drop entry caida (Eckert unless given) reaches the flood
  // pressure drop in the 0.5 m column at its liquid load, by the driver's search on the gas
  // load up to an F-factor of 100 Pa^½ (BuscarCapacidadPorCaida: none where the entry reaches it
  // only off its chart or range, or above 1.5 times the median flooding velocity of the flooding
  // row in the column), with the notices of the gas load it ends on and the range notice above
  // 5 Pa^½, m/s; −1 where the search finds none.
  double Capacidad(int entrada, double WL, double WG, int caida = kDpEckert) {
    const EntradaCapacidad& e = FilaCapacidadMaxima()[entrada];
    if (!e.caidaInundacion) return kFallo;
    ModeloCaso& caso = p_.contexto.caso;
    const auto inundacion = e.caidaInundacion(caso.Empaque);
    if (!inundacion) return kFallo;
    const double objetivo = *inundacion * kBarPorPulgadaAgua / kMetroPorPie;
    const double QG = WG / s_.rhoG;
    const CapacidadPorCaida r = BuscarCapacidadPorCaida(
        EntornoDe(p_.contexto), QG, objetivo,
        QG * std::sqrt(s_.rhoG) / (20 * kFactorFInundacionMaximo),
        [&](const EntornoCorrelacion& entorno, double A) {
          // The gas flow over the trial cross-section, the liquid at the column's load.
          PuntoOperacion punto = Punto(WL * A / kArea, WG, A, kDiametro);
          if (CaidaPresionConRetencion(caida))
            punto.retencion = CalcularRetencion(entorno, punto, kRetStichlmair);
          return CalcularCaidaPresion(entorno, punto, caida);
        },
        [&](double) {
          return MedianaInundacion(EntornoDe(p_.contexto), int(NombresInundacion().size()),
                                   [&](const EntornoCorrelacion& aparte, int i) {
                                     return CalcularInundacion(aparte,
                                                               Punto(WL, WG, kArea, kDiametro), i,
                                                               kRetStichlmair);
                                   });
        });
    if (r.fin != FinCapacidad::kHallada) return kFallo;
    const double u = QG / r.diseno.area;
    if (FactorF(u, s_.rhoG) > kFactorFInundacionMaximo)
      p_.contexto.mensajes.AgregarMensaje(kTextoCapacidadFueraDeIntervalo);
    return u;
  }

  // The system's operating point at flows WL, WG (kg/s) over the cross-section A of diameter
  // D, with the water and air of the reference properties.
  PuntoOperacion Punto(double WL, double WG, double A, double D) const {
    PuntoOperacion p;
    p.A = A;
    p.D = D;
    p.empaque = &p_.contexto.caso.Empaque;
    p = prueba::ConFlujos(p, WG, WL, s_.rhoG, s_.rhoL, s_.muG, s_.muL);
    p.P = s_.P;
    p.sigmaL = s_.sigmaL;
    p.ref = {.rhoW = kRhoAgua,
             .muW = kMuAgua,
             .sigmaW = kSigmaAgua,
             .rhoAire = kRhoAire,
             .muAire = kMuAire};
    return p;
  }

  // The gas velocity at flooding that bounds the sweeps "below flooding": Eckert-1970 (the
  // generalized pressure-drop chart, with the wet packing factor the chart fits of the
  // pressure-drop row use), m/s; none past the chart (a flow parameter above 5 at flooding,
  // or no flooding point on the line), where no sweep goes.
  std::optional<double> InundacionReferencia(double WL) {
    const Valor u = Evaluar(Cantidad::kInundacion, kInEckert1970, WL, s_.WG);
    // Below the chart's first flow parameter the line still gives its velocity, with the
    // off-chart notice: the sweeps at small liquid loads are bounded by it all the same.
    if (!(u.v > 0) || ParametroFlujo(WL, FlujoGas(u.v)) > kXMaxGrafico) return std::nullopt;
    return u.v;
  }
  // The largest liquid flow of the sweep with a reference flooding velocity.
  double LiquidoTope() {
    const auto grid = Geometrica(s_.WLmin, s_.WLmax, kPuntos);
    for (auto it = grid.rbegin(); it != grid.rend(); ++it)
      if (InundacionReferencia(*it)) return *it;
    throw std::runtime_error("no reference flooding velocity at any liquid load");
  }

  // Gas mass flow at the superficial velocity u, kg/s.
  double FlujoGas(double u) const { return u * s_.rhoG * kArea; }
  double FlujoLiquido(double u) const { return u * s_.rhoL * kArea; }
  // The flow parameter (L/G)(ρG/ρL)^½ of the two flows.
  double ParametroFlujo(double WL, double WG) const {
    return WL / WG * std::sqrt(s_.rhoG / s_.rhoL);
  }

 private:
  const Sistema& s_;
  ContextoPrueba p_;
};

std::string Texto(double v) {
  std::ostringstream s;
  s.precision(6);
  s << v;
  return s.str();
}

prueba::StichlmairPublicado Stichlmair(const DatosEmpaque& e, const Sistema& s) {
  return {Numero(e, kEmpArea),
          Numero(e, kEmpPorosidad),
          Numero(e, kEmpStich1),
          Numero(e, kEmpStich2),
          Numero(e, kEmpStich3),
          s.rhoG,
          s.rhoL,
          s.muG};
}

// ------------------------------------------------------------------ the table

enum class Prueba {
  kNoSubeConLiquido,     // flooding, loading: not above 1.02 × the previous point, on the chart
  kSubeConLiquido,       // pressure drop, holdup: not below the previous point / 1.02
  kSubeConGas,           // pressure drop, wetting: the same along the gas load, below flooding
  kCargaBajoInundacion,  // Billet-Schultes loading below Billet-Schultes flooding
  kCercaDeLaMediana,     // within ×2, ×3, ×4 of the median of the row's others, or a notice
  kAvisoBajoElGrafico,   // chart flooding below X = 0.002 posts a notice
  kUmbral,               // no jump over 2 % across a branch threshold
  kFormaPublicada,       // within 0.5 % of the published form
  kIntervaloMedido,      // flooding, loading: F-factor outside 0.05–5 Pa^½ only with a notice
  kBajoUnMilimetro,      // flooding under 1 mm/s, the others over 5 cm/s: only with a notice
  kCaeConElGas,          // the load plane: below the lowest curve ΔP falls with the gas
  kSinCaidaSinAviso,     // the load plane: no notice-free fall of ΔP, rise of a capacity
  kPasoFino,             // the load plane: no notice-free move of 5 % in a 0.2 % load step
  kPendienteGas,         // the load plane: from 0.5 in H2O/ft up, ΔP rises at least as u_G
  kCapacidadBajoInundacion,  // capacity with each ΔP entry: not above 1.5 × the row's flooding
  kNoMuyBajoSinAviso,    // the load plane: not below a third of the row's median, or a notice
  kBajoSuInundacion,     // the load plane: ΔP at or past the entry's own flooding with a notice
  kCaidaInundacion,      // the load plane: ΔP above the flood ΔP with its verdict, none above ×10
  kFactorLiquido,        // the load plane: Robbins past its fitted liquid factor with a notice
  kBajoPorosidad,        // the load plane: no holdup above the void fraction
  kOmitida,              // not checked, for the reason the row gives
};

enum class Umbral {
  kNinguno,
  kFlujo04,           // Billet-Schultes flooding and loading: flow parameter 0.4
  kReynolds5,         // Billet-Schultes: liquid Reynolds number 5
  kPresion1Bar,       // Robbins: 1 bar
  kFactorSeco61,      // Robbins above 1 bar: dry packing factor 61 1/ft
  kCaidaUnaPulgada,   // Kister-Gill pressure drop: 1 in H2O/ft
  kFactorKisterGill,  // Kister-Gill flooding: 0.115 Fp^0.7 = 1 in H2O/ft, Fp ≈ 21.97 1/ft
  kTamanoLeva,        // Leva-1992: d = 0.0254 m
};

struct Fila {
  Cantidad cantidad;
  int entrada;
  Prueba prueba;
  unsigned empaques = kTodos;
  unsigned sistemas = kAmbos;
  Umbral umbral = Umbral::kNinguno;
  const char* nota = nullptr;  // why a row is skipped
};

constexpr Cantidad kCP = Cantidad::kCaidaPresion, kIn = Cantidad::kInundacion,
                   kRet = Cantidad::kRetencion, kCa = Cantidad::kCarga, kMo = Cantidad::kMojado,
                   kCap = Cantidad::kCapacidad;
using P = Prueba;
using U = Umbral;

// Rows that fail on today's program, each with the fault it shows; each is skipped with that
// text until the correlation is mended, and then removed from here.
struct Pendiente {
  Cantidad cantidad;
  int entrada;
  Prueba prueba;
  Umbral umbral;
  const char* falla;
};
const Pendiente kPendientes[] = {
    {kIn, kInBertetti, P::kCercaDeLaMediana, U::kNinguno,
     "Bertetti flooding below half the median of the flooding entries"},
    {kIn, kInLeva, P::kCercaDeLaMediana, U::kNinguno,
     "Leva flooding below half the median for a liquid of 600 kg/m³ (its (ρW/ρL)² factor)"},
    // With Kuzniewska-Lach in the median (1.8 times them there), the two entries below fall
    // just outside their band at one point.
    {kIn, kInLobo, P::kCercaDeLaMediana, U::kNinguno,
     "Lobo et al flooding at 0.48 of the median on ceramic Berl saddles at X ≈ 0.9 (air-water, "
     "3.8 kg/s of liquid): the a/ε³ of its ordinate puts saddles at a third of the entries on "
     "the packing factor (0.31 against 0.84–0.87 m/s)"},
    {kIn, kInLoboSawistowski, P::kCercaDeLaMediana, U::kNinguno,
     "Lobo-Sawistowski flooding at 0.47 of the median on ceramic Berl saddles at X ≈ 0.9, as "
     "Lobo et al: its a/ε³ puts saddles at a third of the entries on the packing factor"},
    // Its published form (within 0.2 % of Billet & Schultes' eqs. 12 and 23–30 with their
    // holdup above the loading point) gives this: the correlations part there, no transcription.
    {kCP, kDpBilletSchultes, P::kCercaDeLaMediana, U::kNinguno,
     "Billet-Schultes pressure drop 0.32 times the median of the others for a light hydrocarbon "
     "at a flow parameter of 0.8 on metal Pall rings 25 mm (0.5 to 1.2 times elsewhere)"},
};

const Fila kFilas[] = {
    // Flooding: every entry that computes one, not rising with the liquid load on the chart.
    {kIn, kInSherwood, P::kNoSubeConLiquido},
    {kIn, kInBertetti, P::kNoSubeConLiquido},
    {kIn, kInLobo, P::kNoSubeConLiquido},
    {kIn, kInLoboSawistowski, P::kNoSubeConLiquido},
    {kIn, kInZenzEckert, P::kNoSubeConLiquido},
    {kIn, kInLeva, P::kNoSubeConLiquido},
    {kIn, kInEckert1970, P::kNoSubeConLiquido},
    {kIn, kInTakahashi, P::kNoSubeConLiquido},
    {kIn, kInKisterGill, P::kNoSubeConLiquido},
    {kIn, kInMiyahara, P::kNoSubeConLiquido},
    {kIn, kInLeva1992, P::kNoSubeConLiquido},
    {kIn, kInBilletSchultes, P::kNoSubeConLiquido, kConBillet},
    {kIn, kInKuzniewskaLach, P::kNoSubeConLiquido},
    {kIn, kInStichlmair, P::kNoSubeConLiquido, kConStichlmair},
    {kIn, kInElginWeiss, P::kOmitida, kTodos, kAmbos, U::kNinguno,
     "Elgin-Weiss has no flooding correlation, only its tabulated chart line"},
    {kIn, kInPiche, P::kOmitida, kTodos, kAmbos, U::kNinguno,
     "a network correlation: no weight file ships with the program"},
    // Flooding: magnitudes beside the rest of the row.
    {kIn, kInSherwood, P::kCercaDeLaMediana},
    {kIn, kInBertetti, P::kCercaDeLaMediana},
    {kIn, kInLobo, P::kCercaDeLaMediana},
    {kIn, kInLoboSawistowski, P::kCercaDeLaMediana},
    {kIn, kInZenzEckert, P::kCercaDeLaMediana},
    {kIn, kInLeva, P::kCercaDeLaMediana},
    {kIn, kInEckert1970, P::kCercaDeLaMediana},
    {kIn, kInTakahashi, P::kCercaDeLaMediana},
    {kIn, kInKisterGill, P::kCercaDeLaMediana},
    {kIn, kInMiyahara, P::kCercaDeLaMediana},
    {kIn, kInLeva1992, P::kCercaDeLaMediana},
    {kIn, kInBilletSchultes, P::kCercaDeLaMediana, kConBillet},
    {kIn, kInKuzniewskaLach, P::kCercaDeLaMediana},
    {kIn, kInStichlmair, P::kCercaDeLaMediana, kConStichlmair},
    // Flooding: the chart fits below every chart.
    {kIn, kInSherwood, P::kAvisoBajoElGrafico},
    {kIn, kInLobo, P::kAvisoBajoElGrafico},
    {kIn, kInLeva, P::kAvisoBajoElGrafico},
    {kIn, kInEckert1970, P::kAvisoBajoElGrafico},
    {kIn, kInKisterGill, P::kAvisoBajoElGrafico},
    {kIn, kInLeva1992, P::kAvisoBajoElGrafico},
    // Flooding: branch thresholds.
    {kIn, kInBilletSchultes, P::kUmbral, kConBillet, kAmbos, U::kFlujo04},
    {kIn, kInBilletSchultes, P::kUmbral, kConBillet, kAmbos, U::kReynolds5},
    {kIn, kInKisterGill, P::kUmbral, kTodos, kAmbos, U::kFactorKisterGill},
    {kIn, kInLeva1992, P::kUmbral, kTodos, kAmbos, U::kTamanoLeva},
    // Flooding: the published form.
    {kIn, kInStichlmair, P::kFormaPublicada, kConStichlmair},

    // Loading.
    {kCa, kCargaBilletSchultes, P::kNoSubeConLiquido, kConBillet},
    {kCa, kCargaMiyahara, P::kNoSubeConLiquido},
    {kCa, kCargaBilletSchultes, P::kCargaBajoInundacion, kPall25, kSoloAireAgua},
    {kCa, kCargaBilletSchultes, P::kUmbral, kConBillet, kAmbos, U::kFlujo04},
    {kCa, kCargaPiche, P::kOmitida, kTodos, kAmbos, U::kNinguno,
     "a network correlation: no weight file ships with the program"},

    // Pressure drop.
    {kCP, kDpEckert, P::kSubeConGas},
    {kCP, kDpPrahl, P::kSubeConGas},
    {kCP, kDpStrigle, P::kSubeConGas},
    {kCP, kDpKisterGill, P::kSubeConGas},
    {kCP, kDpRobbins, P::kSubeConGas},
    {kCP, kDpBilletSchultes, P::kSubeConGas, kConBillet},
    {kCP, kDpStichlmair, P::kSubeConGas, kConStichlmair},
    {kCP, kDpEckert, P::kSubeConLiquido},
    {kCP, kDpPrahl, P::kSubeConLiquido},
    {kCP, kDpStrigle, P::kSubeConLiquido},
    {kCP, kDpKisterGill, P::kSubeConLiquido},
    {kCP, kDpRobbins, P::kSubeConLiquido},
    {kCP, kDpBilletSchultes, P::kSubeConLiquido, kConBillet},
    {kCP, kDpStichlmair, P::kSubeConLiquido, kConStichlmair},
    {kCP, kDpEckert, P::kCercaDeLaMediana},
    {kCP, kDpPrahl, P::kCercaDeLaMediana},
    {kCP, kDpStrigle, P::kCercaDeLaMediana},
    {kCP, kDpKisterGill, P::kCercaDeLaMediana},
    {kCP, kDpRobbins, P::kCercaDeLaMediana},
    {kCP, kDpBilletSchultes, P::kCercaDeLaMediana, kConBillet},
    {kCP, kDpStichlmair, P::kCercaDeLaMediana, kConStichlmair},
    {kCP, kDpRobbins, P::kUmbral, kTodos, kSoloAireAgua, U::kPresion1Bar},
    {kCP, kDpRobbins, P::kUmbral, kPall25, kSoloHidrocarburo, U::kFactorSeco61},
    {kCP, kDpKisterGill, P::kUmbral, kTodos, kAmbos, U::kCaidaUnaPulgada},
    {kCP, kDpBilletSchultes, P::kUmbral, kConBillet, kAmbos, U::kReynolds5},
    {kCP, kDpRobbins, P::kFormaPublicada, kTodos, kSoloAireAgua},
    {kCP, kDpStichlmair, P::kFormaPublicada, kConStichlmair},
    {kCP, kDpBravo, P::kOmitida, kTodos, kAmbos, U::kNinguno,
     "structured packings only, and no shipped one carries the Bravo-Rocha-Fair constant"},
    {kCP, kDpPiche, P::kOmitida, kTodos, kAmbos, U::kNinguno,
     "a network correlation: no weight file ships with the program"},

    // Holdup. Mersmann-Deixler is fitted to liquid densities of 930 to 1122 kg/m³: for the
    // hydrocarbon it rightly gives no value. Every value it gives carries the notice that it
    // lies far below the row (a sixth to a fourth of it) and could not be checked against its
    // source: none is compared along the load or beside the row, and the row below checks
    // that no value of it passes without that notice.
    {kRet, kRetMersmannDeixler, P::kOmitida, kTodos, kAmbos, U::kNinguno,
     "every value carries the notice that it departs from the other holdups"},
    {kRet, kRetMersmannDeixler, P::kNoMuyBajoSinAviso, kBarrido, kSoloAireAgua},
    {kRet, kRetBuchanan, P::kSubeConLiquido},
    {kRet, kRetStichlmair, P::kSubeConLiquido},
    // Miyahara: every value comes with the notice that it departs from the row (its form could
    // not be checked), so no value of it is compared, along the load or beside the row;
    // test_retencion checks the notice.
    {kRet, kRetMiyahara, P::kOmitida, kTodos, kAmbos, U::kNinguno,
     "every value carries the notice that it departs from the other holdups"},
    {kRet, kRetEngel, P::kSubeConLiquido},
    {kRet, kRetBillet, P::kSubeConLiquido, kConBillet},
    {kRet, kRetBuchanan, P::kCercaDeLaMediana},
    {kRet, kRetStichlmair, P::kCercaDeLaMediana},
    {kRet, kRetEngel, P::kCercaDeLaMediana},
    {kRet, kRetBillet, P::kCercaDeLaMediana, kConBillet},
    {kRet, kRetBillet, P::kUmbral, kConBillet, kAmbos, U::kReynolds5},
    {kRet, kRetPiche, P::kOmitida, kTodos, kAmbos, U::kNinguno,
     "a network correlation: no weight file ships with the program"},

    // Minimum wetting.
    {kMo, 0, P::kSubeConGas},

    // Maximum operating capacity, on the packing whose flood pressure drop 0.119·Fp^0.7 lies on
    // Eckert's chart (1.19 in H2O/ft on metal Pall rings 50 mm); above its highest curve, 1.5
    // in H2O/ft (metal Pall rings 25 mm 1.99, ceramic Raschig rings and Berl saddles 4.5 and
    // 3.2), there is no capacity with Eckert. Beside the flooding row, with every pressure-drop
    // entry, on every packing with a packing factor.
    {kCap, 0, P::kNoSubeConLiquido, 1u << kPall50Metal},
    {kCap, 0, P::kCapacidadBajoInundacion, kBarridoConFactor},
    {kCap, 1, P::kOmitida, kTodos, kAmbos, U::kNinguno,
     "0.95 × the chosen flooding velocity: the flooding rows check it"},

    // ---- The range rows: over the whole sweep (every packing, liquid 0.01–30 kg/s, gas
    // 0.02–3 kg/s), no flooding or loading velocity outside the gas loads packed beds were
    // measured at without a notice, and no flooding velocity under 1 mm/s without one where
    // the other entries give over 5 cm/s; each entry on the packings with the values it needs.
    {kIn, kInSherwood, P::kIntervaloMedido, kBarrido},
    {kIn, kInBertetti, P::kIntervaloMedido, kBarrido},
    {kIn, kInLobo, P::kIntervaloMedido, kBarrido},
    {kIn, kInLoboSawistowski, P::kIntervaloMedido, kBarrido},
    {kIn, kInZenzEckert, P::kIntervaloMedido, kBarrido},
    {kIn, kInLeva, P::kIntervaloMedido, kBarrido},
    {kIn, kInEckert1970, P::kIntervaloMedido, kBarridoConFactor},
    {kIn, kInTakahashi, P::kIntervaloMedido, kBarrido},
    {kIn, kInKisterGill, P::kIntervaloMedido, kBarridoConFactor},
    {kIn, kInMiyahara, P::kIntervaloMedido, kBarrido},
    {kIn, kInLeva1992, P::kIntervaloMedido, kBarridoConFactor},
    {kIn, kInBilletSchultes, P::kIntervaloMedido, kBarridoConBillet},
    {kIn, kInKuzniewskaLach, P::kIntervaloMedido, kBarrido},
    {kIn, kInStichlmair, P::kIntervaloMedido, kBarridoConStichlmair},
    {kCa, kCargaBilletSchultes, P::kIntervaloMedido, kBarridoConBillet},
    {kCa, kCargaMiyahara, P::kIntervaloMedido, kBarrido},
    {kIn, kInSherwood, P::kBajoUnMilimetro, kBarrido},
    {kIn, kInBertetti, P::kBajoUnMilimetro, kBarrido},
    {kIn, kInLobo, P::kBajoUnMilimetro, kBarrido},
    {kIn, kInLoboSawistowski, P::kBajoUnMilimetro, kBarrido},
    {kIn, kInZenzEckert, P::kBajoUnMilimetro, kBarrido},
    {kIn, kInLeva, P::kBajoUnMilimetro, kBarrido},
    {kIn, kInEckert1970, P::kBajoUnMilimetro, kBarridoConFactor},
    {kIn, kInTakahashi, P::kBajoUnMilimetro, kBarrido},
    {kIn, kInKisterGill, P::kBajoUnMilimetro, kBarridoConFactor},
    {kIn, kInMiyahara, P::kBajoUnMilimetro, kBarrido},
    {kIn, kInLeva1992, P::kBajoUnMilimetro, kBarridoConFactor},
    {kIn, kInBilletSchultes, P::kBajoUnMilimetro, kBarridoConBillet},
    {kIn, kInKuzniewskaLach, P::kBajoUnMilimetro, kBarrido},
    {kIn, kInStichlmair, P::kBajoUnMilimetro, kBarridoConStichlmair},
    // The load plane: every pressure-drop entry that computes on shipped packings, and the
    // capacity, over liquid 0.01–30 and gas 0.02–3 kg/s, on or off the charts.
    {kCP, kDpEckert, P::kCaeConElGas, kBarrido},
    {kCP, kDpPrahl, P::kCaeConElGas, kBarrido},
    {kCP, kDpStrigle, P::kCaeConElGas, kBarrido},
    {kCP, kDpKisterGill, P::kCaeConElGas, kBarrido},
    {kCP, kDpRobbins, P::kCaeConElGas, kBarrido},
    {kCP, kDpBilletSchultes, P::kCaeConElGas, kBarrido},
    {kCP, kDpStichlmair, P::kCaeConElGas, kBarrido},
    {kCP, kDpEckert, P::kSinCaidaSinAviso, kBarrido},
    {kCP, kDpPrahl, P::kSinCaidaSinAviso, kBarrido},
    {kCP, kDpStrigle, P::kSinCaidaSinAviso, kBarrido},
    {kCP, kDpKisterGill, P::kSinCaidaSinAviso, kBarrido},
    {kCP, kDpRobbins, P::kSinCaidaSinAviso, kBarrido},
    {kCP, kDpBilletSchultes, P::kSinCaidaSinAviso, kBarrido},
    {kCP, kDpStichlmair, P::kSinCaidaSinAviso, kBarrido},
    {kCap, 0, P::kSinCaidaSinAviso, kBarrido},
    // The first results an engineer reads: Eckert's pressure drop continuous in fine load steps
    // and rising at least as the gas from 0.5 in H2O/ft up, and Billet-Schultes' pressure drop
    // past its own flooding point flagged.
    {kCP, kDpEckert, P::kPasoFino, kBarrido},
    {kCP, kDpEckert, P::kPendienteGas, kBarrido},
    {kCP, kDpBilletSchultes, P::kBajoSuInundacion, kBarridoConBillet},
    // Past flooding: every pressure-drop entry held to its packing's flood pressure drop (on the
    // packings with a packing factor), Robbins to the liquid loads it was fitted to, and every
    // holdup entry to the bed's voids.
    {kCP, kDpEckert, P::kCaidaInundacion, kBarridoConFactor},
    {kCP, kDpPrahl, P::kCaidaInundacion, kBarridoConFactor},
    {kCP, kDpStrigle, P::kCaidaInundacion, kBarridoConFactor},
    {kCP, kDpKisterGill, P::kCaidaInundacion, kBarridoConFactor},
    {kCP, kDpRobbins, P::kCaidaInundacion, kBarridoConFactor | kSoloFactorSeco},
    {kCP, kDpBilletSchultes, P::kCaidaInundacion, kBarridoConBillet},
    {kCP, kDpStichlmair, P::kCaidaInundacion, kBarridoConFactor & kBarridoConStichlmair},
    {kCP, kDpRobbins, P::kFactorLiquido, kBarridoConFactor | kSoloFactorSeco},
    {kRet, kRetBuchanan, P::kBajoPorosidad, kBarrido},
    {kRet, kRetStichlmair, P::kBajoPorosidad, kBarrido},
    {kRet, kRetEngel, P::kBajoPorosidad, kBarrido},
    {kRet, kRetBillet, P::kBajoPorosidad, kBarridoConBillet},
    {kRet, kRetMersmannDeixler, P::kBajoPorosidad, kBarrido},
    {kRet, kRetMiyahara, P::kBajoPorosidad, kBarrido},
};

// ------------------------------------------------------------------ names

const char* NombreCantidad(Cantidad c) {
  switch (c) {
    case Cantidad::kCaidaPresion:
      return "CaidaPresion";
    case Cantidad::kInundacion:
      return "Inundacion";
    case Cantidad::kRetencion:
      return "Retencion";
    case Cantidad::kCarga:
      return "Carga";
    case Cantidad::kMojado:
      return "Mojado";
    case Cantidad::kCapacidad:
      return "Capacidad";
  }
  return "";
}

std::string_view NombreEntrada(Cantidad c, int i) {
  switch (c) {
    case Cantidad::kCaidaPresion:
      return NombresCaidaPresion()[i];
    case Cantidad::kInundacion:
      return NombresInundacion()[i];
    case Cantidad::kRetencion:
      return NombresRetencion()[i];
    case Cantidad::kCarga:
      return NombresCarga()[i];
    case Cantidad::kMojado:
      return NombresMojadoMinimo()[i];
    case Cantidad::kCapacidad:
      return NombresCapacidadMaxima()[i];
  }
  return {};
}

const char* NombrePrueba(Prueba p) {
  switch (p) {
    case P::kNoSubeConLiquido:
      return "NoSubeConLiquido";
    case P::kSubeConLiquido:
      return "SubeConLiquido";
    case P::kSubeConGas:
      return "SubeConGas";
    case P::kCargaBajoInundacion:
      return "BajoInundacion";
    case P::kCercaDeLaMediana:
      return "CercaDeLaMediana";
    case P::kAvisoBajoElGrafico:
      return "AvisoBajoElGrafico";
    case P::kUmbral:
      return "Umbral";
    case P::kFormaPublicada:
      return "FormaPublicada";
    case P::kIntervaloMedido:
      return "IntervaloMedido";
    case P::kBajoUnMilimetro:
      return "BajoUnMilimetro";
    case P::kCaeConElGas:
      return "CaeConElGas";
    case P::kSinCaidaSinAviso:
      return "SinCaidaSinAviso";
    case P::kPasoFino:
      return "PasoFino";
    case P::kPendienteGas:
      return "PendienteGas";
    case P::kCapacidadBajoInundacion:
      return "BajoLaInundacionDeSuFila";
    case P::kNoMuyBajoSinAviso:
      return "NoMuyBajoSinAviso";
    case P::kBajoSuInundacion:
      return "BajoSuInundacion";
    case P::kCaidaInundacion:
      return "CaidaDeInundacion";
    case P::kFactorLiquido:
      return "FactorLiquido20000";
    case P::kBajoPorosidad:
      return "BajoLaPorosidad";
    case P::kOmitida:
      return "Omitida";
  }
  return "";
}

const char* NombreUmbral(Umbral u) {
  switch (u) {
    case U::kNinguno:
      return "";
    case U::kFlujo04:
      return "ParametroFlujo04";
    case U::kReynolds5:
      return "Reynolds5";
    case U::kPresion1Bar:
      return "Presion1Bar";
    case U::kFactorSeco61:
      return "FactorSeco61";
    case U::kCaidaUnaPulgada:
      return "CaidaUnaPulgada";
    case U::kFactorKisterGill:
      return "FactorEmpaque22";
    case U::kTamanoLeva:
      return "Tamano0254";
  }
  return "";
}

// The entry's name in letters and digits only (gtest's names), accents dropped.
std::string Identificador(std::string_view nombre) {
  std::string r;
  for (std::size_t i = 0; i < nombre.size(); ++i) {
    const unsigned char c = nombre[i];
    if (std::isalnum(c) && c < 0x80)
      r += char(c);
    else if (c == 0xC3 && i + 1 < nombre.size()) {
      const unsigned char d = nombre[++i];
      r += d == 0xA9 ? 'e' : d == 0xB3 ? 'o' : d == 0xAD ? 'i' : d == 0xA1 ? 'a' : 'x';
    }
  }
  return r;
}

std::string NombreFila(const Fila& f) {
  return std::string(NombreCantidad(f.cantidad)) + "_" +
         Identificador(NombreEntrada(f.cantidad, f.entrada)) + "_" + NombrePrueba(f.prueba) +
         NombreUmbral(f.umbral);
}

const Pendiente* PendienteDe(const Fila& f) {
  for (const auto& p : kPendientes)
    if (p.cantidad == f.cantidad && p.entrada == f.entrada && p.prueba == f.prueba &&
        p.umbral == f.umbral)
      return &p;
  return nullptr;
}

// ------------------------------------------------------------------ the checks

// What a check found on one packing and system: every point it compared, and the failing
// ones with their inputs.
struct Informe {
  int puntos = 0;
  bool aplicable = true;  // false: nothing to compare with on this packing
  std::vector<std::string> fallos;
  void Comparado() { ++puntos; }
  void Falla(const std::string& s) { fallos.push_back(s); }
};

constexpr double kPaso = 1.02;        // 2 % between neighbours
constexpr double kSalto = 0.02;       // 2 % across a threshold
constexpr double kPublicado = 0.005;  // 0.5 % from the published form
// Flooding within ×2 of the median. The published pressure drops scatter more, up to ×3 at half
// the flooding velocity, and the holdups more still (Stichlmair's, with its ε^4.65, is 3–4
// times Billet's and Engel's on ceramic rings of ε 0.68): ×3 and ×4 there, which still
// catches a transcription fault (a holdup at 1/60 of the others, a velocity of 1e-17 m/s).
double FactorMediana(Cantidad c) {
  return c == Cantidad::kInundacion ? 2.0 : c == Cantidad::kCaidaPresion ? 3.0 : 4.0;
}
// The magnitudes are compared where the flow parameter is at most 1, where most of the data
// behind these correlations lie; beyond it the lines on a/ε³ and on the packing factor part
// by design.
constexpr double kXMaxMediana = 1.0;

// Flooding or loading along the liquid load at the system's gas flow: a point on the chart
// (the flow parameter at the flooding or loading point between 0.01 and 5) may not lie more
// than 2 % above the previous one on the chart. A value with a notice (a range notice) or no
// value is left out of the comparison.
void NoSubeConLiquido(Columna& col, const Fila& f, Informe& inf) {
  const Sistema& s = col.sistema();
  bool hayPrevio = false;
  double WLprevio = 0, uPrevio = 0;
  int valores = 0;
  for (double WL : Geometrica(s.WLmin, s.WLmax, kPuntos)) {
    const Valor u = col.Evaluar(f.cantidad, f.entrada, WL, s.WG);
    if (!(u.v > 0) || u.aviso) continue;
    ++valores;
    // The flow parameter at the flooding or loading point; a capacity search keeps the flows
    // and changes the area, so there it is the flows'.
    const double X = col.ParametroFlujo(WL, f.cantidad == kCap ? s.WG : col.FlujoGas(u.v));
    if (!EnGrafico(X)) {
      hayPrevio = false;
      continue;
    }
    if (hayPrevio) {
      inf.Comparado();
      if (u.v > kPaso * uPrevio)
        inf.Falla("WL " + Texto(WLprevio) + " → " + Texto(WL) + " kg/s (WG " + Texto(s.WG) +
                  ", X " + Texto(X) + "): " + Texto(uPrevio) + " → " + Texto(u.v) + " m/s");
    }
    hayPrevio = true;
    WLprevio = WL;
    uPrevio = u.v;
  }
  if (valores == 0)
    inf.Falla("no value at any of the " + std::to_string(kPuntos) + " liquid loads");
}

// Sequences that must rise (within 2 %), from each value to the next; the points without a
// value or with a notice are left out (a chart fit below its lowest curve), and a check that
// finds no value at all fails.
struct Subida {
  explicit Subida(Informe& i) : inf(i) {}
  Informe& inf;
  std::optional<std::pair<std::string, double>> previo;
  int valores = 0, intentos = 0;
  void Punto(const std::string& entrada, const Valor& v) {
    ++intentos;
    if (!(v.v > 0) || v.aviso) return;  // a rising quantity rises across such a gap too
    ++valores;
    if (previo) {
      inf.Comparado();
      if (v.v < previo->second / kPaso)
        inf.Falla(previo->first + " → " + entrada + ": " + Texto(previo->second) + " → " +
                  Texto(v.v));
    }
    previo = {entrada, v.v};
  }
  void Cortar() { previo.reset(); }
  void Fin() {
    if (valores == 0) inf.Falla("no value at any of the " + std::to_string(intentos) + " points");
  }
};

// Pressure drop and holdup along the liquid load at gas velocities of a quarter and a half of
// the reference flooding velocity in the middle of the liquid range, as long as the gas
// velocity stays below 0.8 × the reference flooding velocity; the pressure drop only on the
// chart (0.01 ≤ X ≤ 5).
void SubeConLiquido(Columna& col, const Fila& f, Informe& inf) {
  const Sistema& s = col.sistema();
  const double WLtope = col.LiquidoTope();
  const double uMedio = *col.InundacionReferencia(std::sqrt(s.WLmin * WLtope));
  Subida subida(inf);
  for (double uG : {0.25 * uMedio, 0.5 * uMedio}) {
    const double WG = col.FlujoGas(uG);
    subida.Cortar();
    for (double WL : Geometrica(s.WLmin, WLtope, kPuntos)) {
      const auto uFl = col.InundacionReferencia(WL);
      if (!uFl || uG > 0.8 * *uFl) break;
      if (f.cantidad == kCP && !EnGrafico(col.ParametroFlujo(WL, WG))) {
        subida.Cortar();
        continue;
      }
      subida.Punto("WL " + Texto(WL) + " kg/s (uG " + Texto(uG) + " m/s)",
                   col.Evaluar(f.cantidad, f.entrada, WL, WG));
    }
  }
  subida.Fin();
}

// Pressure drop along the gas load from 0.1 to 0.8 × the reference flooding velocity at three
// liquid loads; the minimum wetting rate along the gas load up to 0.9 × that flooding velocity.
void SubeConGas(Columna& col, const Fila& f, Informe& inf) {
  const Sistema& s = col.sistema();
  Subida subida(inf);
  for (double WL : Geometrica(s.WLmin * 5, col.LiquidoTope() / 2, 3)) {
    const double uFl = *col.InundacionReferencia(WL);
    subida.Cortar();
    const double tope = f.cantidad == kMo ? 0.9 : 0.8;
    for (double fr : Geometrica(0.1, tope, 16)) {
      const double WG = col.FlujoGas(fr * uFl);
      if (f.cantidad == kCP && !EnGrafico(col.ParametroFlujo(WL, WG))) {
        subida.Cortar();
        continue;
      }
      subida.Punto("uG " + Texto(fr * uFl) + " m/s (WL " + Texto(WL) + " kg/s)",
                   col.Evaluar(f.cantidad, f.entrada, WL, WG, {}, {}, uFl));
    }
  }
  subida.Fin();
}

// Billet-Schultes loading and flooding at 0.5–11 kg/s of liquid and the system's gas flow.
void CargaBajoInundacion(Columna& col, const Fila&, Informe& inf) {
  const Sistema& s = col.sistema();
  for (double WL : Geometrica(0.5, 11, 16)) {
    const Valor carga = col.Evaluar(kCa, kCargaBilletSchultes, WL, s.WG);
    const Valor inundacion = col.Evaluar(kIn, kInBilletSchultes, WL, s.WG);
    inf.Comparado();
    if (!(carga.v > 0 && inundacion.v > 0 && carga.v < inundacion.v))
      inf.Falla("WL " + Texto(WL) + " kg/s (WG " + Texto(s.WG) + "): loading " + Texto(carga.v) +
                " m/s, flooding " + Texto(inundacion.v) + " m/s");
  }
}

// The entries of a row whose values make the median on this packing: those that compute
// something there (not the skipped rows' entries, nor those whose packing constants the packing
// lacks), and not those whose own magnitude is a pending fault.
std::vector<int> EntradasComparables(const Fila& fila, int empaque) {
  std::vector<int> r;
  for (const auto& f : kFilas)
    if (f.cantidad == fila.cantidad && f.prueba == P::kCercaDeLaMediana &&
        (f.empaques >> empaque & 1u) && !PendienteDe(f))
      r.push_back(f.entrada);
  return r;
}

// At six liquid loads (the pressure drop and holdup at 0.5 × the reference flooding velocity,
// flooding at the system's gas flow), the entry's value, when it has one without a notice,
// lies within a factor of 2 (flooding), 3 (pressure drop) or 4 (holdup) of the median of the
// other entries' values.
void CercaDeLaMediana(Columna& col, const Fila& f, int empaque, Informe& inf) {
  const Sistema& s = col.sistema();
  const std::vector<int> entradas = EntradasComparables(f, empaque);
  // A median of fewer than two other entries says nothing.
  if (std::count_if(entradas.begin(), entradas.end(), [&](int e) { return e != f.entrada; }) < 2) {
    inf.aplicable = false;
    return;
  }
  for (double WL : Geometrica(s.WLmin * 2, s.WLmax / 2, 6)) {
    const auto uFl = col.InundacionReferencia(WL);
    if (f.cantidad != kIn && !uFl) continue;
    const double WG = f.cantidad == kIn ? s.WG : col.FlujoGas(0.5 * *uFl);
    const Valor propio = col.Evaluar(f.cantidad, f.entrada, WL, WG);
    std::vector<double> otros;
    std::string lista;
    for (int e : entradas) {
      if (e == f.entrada) continue;
      const Valor v = col.Evaluar(f.cantidad, e, WL, WG);
      if (v.v > 0 && !v.aviso) otros.push_back(v.v);
      lista += " " + Identificador(NombreEntrada(f.cantidad, e)) + " " + Texto(v.v);
    }
    if (otros.size() < 2) continue;
    std::sort(otros.begin(), otros.end());
    const std::size_t n = otros.size();
    const double mediana = n % 2 ? otros[n / 2] : std::sqrt(otros[n / 2 - 1] * otros[n / 2]);
    // At the median flooding point, or at the operating point.
    const double X = col.ParametroFlujo(WL, f.cantidad == kIn ? col.FlujoGas(mediana) : WG);
    if (X < kXMinGrafico || X > kXMaxMediana) continue;
    const double factor = FactorMediana(f.cantidad);
    const std::string donde = "WL " + Texto(WL) + " kg/s, WG " + Texto(WG) + " kg/s";
    // A value with its range notice, or none (with its notice), is no magnitude to compare;
    // an entry that never gives one fails its trend row.
    if (!(propio.v > 0) || propio.aviso) continue;
    inf.Comparado();
    if (propio.v > factor * mediana || propio.v < mediana / factor)
      inf.Falla(donde + ": " + Texto(propio.v) + ", median of the others " + Texto(mediana) + " (" +
                Texto(propio.v / mediana) + " times;" + lista + ")");
  }
}

// Flooding of a chart fit at flow parameters below 0.002, under the first point of every
// generalized chart: the value comes with a notice (or is no value, with a notice).
void AvisoBajoElGrafico(Columna& col, const Fila& f, Informe& inf) {
  const Sistema& s = col.sistema();
  for (double WL : Geometrica(s.WLmin / 100, s.WLmin / 4, 8)) {
    const Valor u = col.Evaluar(kIn, f.entrada, WL, s.WG);
    const double X = u.v > 0 ? col.ParametroFlujo(WL, col.FlujoGas(u.v)) : 0;
    if (u.v > 0 && X >= 0.002) continue;
    inf.Comparado();
    if (!u.aviso)
      inf.Falla("WL " + Texto(WL) + " kg/s: " + Texto(u.v) + " m/s at X " + Texto(X) +
                " without a notice");
  }
  if (inf.puntos == 0) inf.Falla("no point below X = 0.002");
}

// Two values of an entry 0.1 % apart around a threshold.
void Umbrales(Columna& col, const Fila& f, Informe& inf) {
  const Sistema& s = col.sistema();
  const double a = Numero(col.empaque(), kEmpArea);
  auto comparar = [&](const std::string& donde, const Valor& bajo, const Valor& alto) {
    // A side off the region its fit holds (no value, with the notice that says so) has no
    // branch to compare: the threshold is met there by the fit's own edge.
    if ((!(bajo.v > 0) && bajo.aviso) || (!(alto.v > 0) && alto.aviso)) return;
    inf.Comparado();
    if (!(bajo.v > 0 && alto.v > 0))
      inf.Falla(donde + ": no value (" + Texto(bajo.v) + ", " + Texto(alto.v) + ")");
    else if (std::abs(alto.v / bajo.v - 1) > kSalto)
      inf.Falla(donde + ": " + Texto(bajo.v) + " → " + Texto(alto.v) + " (" +
                Texto(100 * (alto.v / bajo.v - 1)) + " %)");
  };
  auto porLiquido = [&](double WL, double WG, const std::string& que) {
    comparar(que + " (WL " + Texto(WL) + " kg/s ± 0.05 %, WG " + Texto(WG) + " kg/s)",
             col.Evaluar(f.cantidad, f.entrada, WL * 0.9995, WG),
             col.Evaluar(f.cantidad, f.entrada, WL * 1.0005, WG));
  };
  // Gas flow below flooding at the liquid flow WL.
  auto gasBajo = [&](double WL) {
    return col.FlujoGas(0.5 * col.InundacionReferencia(WL).value());
  };
  switch (f.umbral) {
    case U::kFlujo04:
      // (WL/WG)(ρG/ρL)^½ = 0.4
      porLiquido(0.4 * s.WG / std::sqrt(s.rhoG / s.rhoL), s.WG, "flow parameter 0.4");
      break;
    case U::kReynolds5: {
      const double WL = col.FlujoLiquido(5 * a * s.muL / s.rhoL);
      porLiquido(WL, f.cantidad == kIn ? s.WG : gasBajo(WL), "Re_L 5");
      break;
    }
    case U::kPresion1Bar:
      // The published form has no threshold at 1 bar; it corrects for the gas density only
      // above atmospheric pressure (Kister eq. 8.14b), where it does jump: about +11 % for
      // air at 1.01325 bar, so that point is not compared here.
      for (double WL : Geometrica(s.WLmin * 5, col.LiquidoTope() / 2, 3)) {
        const double WG = gasBajo(WL);
        comparar("P 1.000 → 1.001 bar (WL " + Texto(WL) + " kg/s, WG " + Texto(WG) + " kg/s)",
                 col.Evaluar(kCP, f.entrada, WL, WG, 1.000),
                 col.Evaluar(kCP, f.entrada, WL, WG, 1.001));
      }
      break;
    case U::kFactorSeco61:
      // The published form switches its liquid factor at Fpd = 15 (Kister eq. 8.15b, a
      // jump of about ×1.5 there by Kister's own account), not at 61.
      for (double WL : Geometrica(s.WLmin * 5, col.LiquidoTope() / 2, 3)) {
        const double WG = gasBajo(WL);
        col.empaque()[kEmpFactorSeco] = 61 * 0.9995;
        const Valor bajo = col.Evaluar(kCP, f.entrada, WL, WG);
        col.empaque()[kEmpFactorSeco] = 61 * 1.0005;
        const Valor alto = col.Evaluar(kCP, f.entrada, WL, WG);
        comparar("dry packing factor 61 1/ft ± 0.05 % (WL " + Texto(WL) + " kg/s, WG " + Texto(WG) +
                     " kg/s, " + Texto(s.P) + " bar)",
                 bajo, alto);
      }
      break;
    case U::kCaidaUnaPulgada:
      // The gas load at which the pressure drop is 1 in H2O/ft, by bisection, at three liquid
      // loads on the chart.
      for (double WL : Geometrica(s.WLmin * 5, s.WLmax / 4, 3)) {
        const double objetivo = 0.0024884 / 0.3048;
        const auto uFl = col.InundacionReferencia(WL);
        if (!uFl) continue;
        auto caida = [&](double u) { return col.Evaluar(kCP, f.entrada, WL, col.FlujoGas(u)).v; };
        // Up to twice the reference flooding velocity: an entry may reach 1 in H2O/ft only
        // past another's flooding point.
        double lo = 0.05 * *uFl, hi = lo;
        while (hi < 2 * *uFl && caida(hi) < objetivo) hi *= 1.2;
        if (!(caida(lo) < objetivo && caida(hi) > objetivo)) continue;
        for (int i = 0; i < 60; ++i) {
          const double m = 0.5 * (lo + hi);
          (caida(m) < objetivo ? lo : hi) = m;
        }
        const double u = 0.5 * (lo + hi);
        comparar("1 in H2O/ft at uG " + Texto(u) + " m/s ± 0.05 % (WL " + Texto(WL) + " kg/s)",
                 col.Evaluar(kCP, f.entrada, WL, col.FlujoGas(u * 0.9995)),
                 col.Evaluar(kCP, f.entrada, WL, col.FlujoGas(u * 1.0005)));
      }
      if (inf.puntos == 0) inf.Falla("1 in H2O/ft is not reached below flooding");
      break;
    case U::kFactorKisterGill: {
      const double Fp = std::pow(1 / 0.115, 1 / 0.7);  // 0.115 Fp^0.7 = 1
      for (double WL : Geometrica(s.WLmin * 2, s.WLmax / 2, 3)) {
        col.empaque()[kEmpFactorHumedo] = Fp * 0.9995;
        const Valor bajo = col.Evaluar(kIn, f.entrada, WL, s.WG);
        col.empaque()[kEmpFactorHumedo] = Fp * 1.0005;
        const Valor alto = col.Evaluar(kIn, f.entrada, WL, s.WG);
        comparar("packing factor " + Texto(Fp) + " 1/ft ± 0.05 % (WL " + Texto(WL) + " kg/s)", bajo,
                 alto);
      }
      break;
    }
    case U::kTamanoLeva:
      for (double WL : Geometrica(s.WLmin * 2, s.WLmax / 2, 3)) {
        col.empaque()[kEmpTamano] = 0.0254 * 0.9995;
        const Valor bajo = col.Evaluar(kIn, f.entrada, WL, s.WG);
        col.empaque()[kEmpTamano] = 0.0254 * 1.0005;
        const Valor alto = col.Evaluar(kIn, f.entrada, WL, s.WG);
        comparar("size 0.0254 m ± 0.05 % (WL " + Texto(WL) + " kg/s)", bajo, alto);
      }
      break;
    case U::kNinguno:
      break;
  }
}

// Robbins at 0.5, 1 and 1.01325 bar (the gas density in proportion to the pressure) and
// Stichlmair's pressure drop and flooding, against their published forms.
void FormaPublicada(Columna& col, const Fila& f, Informe& inf) {
  const Sistema& s = col.sistema();
  // The verdict that the pressure drop lies above the flood pressure drop says nothing of the
  // form: Robbins reaches it below Eckert's flooding line on the more open rings.
  auto comparar = [&](const std::string& donde, const Valor& v, double publicado) {
    inf.Comparado();
    if (!(v.v > 0) || v.otros || std::abs(v.v / publicado - 1) > kPublicado)
      inf.Falla(donde + ": " + Texto(v.v) + (v.aviso ? " (with a notice)" : "") +
                ", published form " + Texto(publicado) + " (" + Texto(100 * (v.v / publicado - 1)) +
                " %)");
  };
  if (f.cantidad == kCP && f.entrada == kDpRobbins) {
    const double Fpd = Numero(col.empaque(), kEmpFactorSeco);
    for (double presion : {0.5, 1.0, 1.01325}) {
      Sistema aP = s;
      aP.rhoG = s.rhoG * presion / s.P;
      Columna aPresion(col.empaque(), aP);
      for (double WL : Geometrica(s.WLmin, s.WLmax / 4, 5)) {
        const auto referencia = aPresion.InundacionReferencia(WL);
        if (!referencia) continue;
        const double uFl = *referencia;
        for (double fr : {0.2, 0.5, 0.8}) {
          const double WG = aPresion.FlujoGas(fr * uFl);
          const prueba::Robbins r =
              prueba::RobbinsPublicado(Fpd, WG / kArea, WL / kArea, aP.rhoG, s.rhoL, s.muL);
          if (r.Lf >= 20000) continue;  // eq. 8.13 holds below Lf = 20 000
          comparar("P " + Texto(presion) + " bar, WL " + Texto(WL) + " kg/s, WG " + Texto(WG) +
                       " kg/s (Fpd " + Texto(Fpd) + ")",
                   aPresion.Evaluar(kCP, f.entrada, WL, WG, presion), r.caida);
        }
      }
    }
  } else if (f.cantidad == kCP && f.entrada == kDpStichlmair) {
    const prueba::StichlmairPublicado st = Stichlmair(col.empaque(), s);
    for (double WL : Geometrica(s.WLmin, s.WLmax / 4, 5)) {
      const double uL = WL / (s.rhoL * kArea);
      const double uFl = st.Inundacion(uL);
      for (double fr : {0.2, 0.5, 0.8}) {
        const auto publicado = st.Caida(fr * uFl, uL);
        if (!publicado) continue;
        comparar("WL " + Texto(WL) + " kg/s, uG " + Texto(fr * uFl) + " m/s",
                 col.Evaluar(kCP, f.entrada, WL, col.FlujoGas(fr * uFl), {}, st.Retencion(uL)),
                 *publicado);
      }
    }
  } else if (f.cantidad == kIn && f.entrada == kInStichlmair) {
    const prueba::StichlmairPublicado st = Stichlmair(col.empaque(), s);
    for (double WL : Geometrica(s.WLmin, s.WLmax / 2, 8)) {
      const double uL = WL / (s.rhoL * kArea);
      comparar("WL " + Texto(WL) + " kg/s", col.Evaluar(kIn, f.entrada, WL, s.WG),
               st.Inundacion(uL));
    }
  }
}

// ------------------------------------------------------------------ the range rows

// The sweep of the range rows over the 0.5 m column, kg/s.
constexpr double kBarridoWLmin = 0.01, kBarridoWLmax = 30, kBarridoWGmin = 0.02, kBarridoWGmax = 3;
constexpr int kBarridoPuntosLiquido = 24, kBarridoPuntosGas = 8;

// One point of the sweep and every entry of the row there, by entry number.
struct PuntoBarrido {
  double WL, WG;
  std::vector<Valor> valores;
};

// Every entry of the flooding or loading row at every point of the sweep on one packing and
// system, computed once for all the range rows.
const std::vector<PuntoBarrido>& Barrido(Cantidad c, int empaque, int sistema) {
  static std::map<std::tuple<Cantidad, int, int>, std::vector<PuntoBarrido>> hechos;
  auto [it, nuevo] = hechos.try_emplace({c, empaque, sistema});
  if (nuevo) {
    Columna col(Empaque(empaque), kSistemas[sistema]);
    const int entradas = int(c == kIn ? NombresInundacion().size() : NombresCarga().size());
    for (double WL : Geometrica(kBarridoWLmin, kBarridoWLmax, kBarridoPuntosLiquido))
      for (double WG : Geometrica(kBarridoWGmin, kBarridoWGmax, kBarridoPuntosGas)) {
        PuntoBarrido p{WL, WG, {}};
        for (int e = 0; e < entradas; ++e) p.valores.push_back(col.Evaluar(c, e, WL, WG));
        it->second.push_back(std::move(p));
      }
  }
  return it->second;
}

std::string DondeBarrido(const PuntoBarrido& p, const Valor& v, double rhoG) {
  return "WL " + Texto(p.WL) + " kg/s, WG " + Texto(p.WG) + " kg/s: " + Texto(v.v) + " m/s (F " +
         Texto(v.v * std::sqrt(rhoG)) + " Pa^½)";
}

// Every value of the entry, when its F-factor uG·ρG^½ lies outside 0.05–5 Pa^½ (the gas loads
// packed beds were measured at), comes with a notice.
void IntervaloMedido(const Fila& f, int empaque, int sistema, Informe& inf) {
  const double rhoG = kSistemas[sistema].rhoG;
  for (const PuntoBarrido& p : Barrido(f.cantidad, empaque, sistema)) {
    const Valor& v = p.valores[f.entrada];
    if (!(v.v > 0)) continue;
    inf.Comparado();
    const double F = v.v * std::sqrt(rhoG);
    if ((F < 0.05 || F > 5) && !v.aviso) inf.Falla(DondeBarrido(p, v, rhoG) + " without a notice");
  }
}

// Where the median of the other flooding entries' values without a notice is over 5 cm/s, a
// flooding velocity under 1 mm/s comes with a notice.
void BajoUnMilimetro(const Fila& f, int empaque, int sistema, Informe& inf) {
  const double rhoG = kSistemas[sistema].rhoG;
  for (const PuntoBarrido& p : Barrido(f.cantidad, empaque, sistema)) {
    const Valor& v = p.valores[f.entrada];
    if (!(v.v > 0)) continue;
    std::vector<double> otros;
    for (std::size_t e = 0; e < p.valores.size(); ++e)
      if (int(e) != f.entrada && p.valores[e].v > 0 && !p.valores[e].aviso)
        otros.push_back(p.valores[e].v);
    if (otros.size() < 2) continue;
    std::sort(otros.begin(), otros.end());
    const std::size_t n = otros.size();
    const double mediana = n % 2 ? otros[n / 2] : std::sqrt(otros[n / 2 - 1] * otros[n / 2]);
    if (!(mediana > 0.05)) continue;
    inf.Comparado();
    if (v.v < 1e-3 && !v.aviso)
      inf.Falla(DondeBarrido(p, v, rhoG) + " without a notice, median of the others " +
                Texto(mediana) + " m/s");
  }
}

// ------------------------------------------------------------------ the load plane

// The pressure drop and the capacity over the whole load plane: liquid 0.01–30 kg/s and gas
// 0.02–3 kg/s on the 0.5 m column, 25 flows each, evenly spaced in log10 (steps of ×1.40 in
// the liquid, ×1.23 in the gas), on or off the charts. A chart fit asked off its chart (below
// its lowest curve, above its highest, off its flow parameters) may do as its fitted family
// does there, but then says so: these rows compare only values without a notice. Below
// flooding, a pressure drop rises with either load; as the gas vanishes it falls to zero, as
// u_G^1.8 to u_G^2 in a dry bed; a maximum operating capacity does not rise with the liquid.
constexpr int kPuntosPlano = 25;
std::vector<double> LiquidosPlano() { return Geometrica(0.01, 30, kPuntosPlano); }
std::vector<double> GasesPlano() { return Geometrica(0.02, 3, kPuntosPlano); }

// The flooding velocity that bounds "below flooding" at the liquid flow WL, m/s: Eckert-1970's
// line, kept off its chart as the line keeps it, or on a packing without a packing factor
// Stichlmair's; none where neither gives one.
std::optional<double> InundacionDelPlano(Columna& col, double WL) {
  for (int e : {kInEckert1970, kInStichlmair}) {
    const Valor u = col.Evaluar(kIn, e, WL, 1.0);
    if (u.v > 0) return u.v;
  }
  return std::nullopt;
}

// The pressure drop of the entry at every point of the plane, [liquid][gas].
std::vector<std::vector<Valor>> CaidasDelPlano(Columna& col, int entrada) {
  std::vector<std::vector<Valor>> v;
  for (double WL : LiquidosPlano()) {
    v.emplace_back();
    for (double WG : GasesPlano()) v.back().push_back(col.Evaluar(kCP, entrada, WL, WG));
  }
  return v;
}

bool SinAviso(const Valor& v) { return v.v > 0 && !v.aviso; }

// Along the gas load below flooding, at every liquid load: a step that ends below the lowest
// curve of the generalized charts (0.05 in H2O/ft) falls with the gas, d ln ΔP / d ln u_G ≥
// 0.5, unless one of its two values carries a notice. Eckert's fit used to stay all but flat
// there (2.24e-4, 2.25e-4, 2.40e-4 bar/m at 0.009, 0.043, 0.086 m/s of gas on 25 mm metal Pall
// rings, where the other entries fall a hundredfold).
void CaeConElGas(Columna& col, const Fila& f, Informe& inf) {
  const double bajo = kCaidaMinimaGrafico * kBarPorPulgadaAgua / kMetroPorPie;
  const auto WL = LiquidosPlano(), WG = GasesPlano();
  const auto caidas = CaidasDelPlano(col, f.entrada);
  int valores = 0;
  for (std::size_t i = 0; i < WL.size(); ++i) {
    const auto uFl = InundacionDelPlano(col, WL[i]);
    for (std::size_t j = 0; j < WG.size(); ++j) {
      const Valor& v = caidas[i][j];
      if (SinAviso(v)) ++valores;
      if (j == 0 || !uFl || col.FlujoGas(*uFl) <= WG[j]) continue;
      const Valor& a = caidas[i][j - 1];
      if (!SinAviso(a) || !SinAviso(v) || v.v >= bajo) continue;
      inf.Comparado();
      const double pendiente = std::log(v.v / a.v) / std::log(WG[j] / WG[j - 1]);
      if (pendiente < 0.5)
        inf.Falla("WL " + Texto(WL[i]) + " kg/s, WG " + Texto(WG[j - 1]) + " → " + Texto(WG[j]) +
                  " kg/s: " + Texto(a.v) + " → " + Texto(v.v) + " bar/m (d ln ΔP/d ln uG " +
                  Texto(pendiente) + ")");
    }
  }
  // An entry that gives nothing here (a packing without the values it reads) has nothing to
  // compare; one that gives values only above the lowest curve has no such step.
  if (inf.puntos == 0) inf.aplicable = false;
  if (valores == 0) inf.aplicable = false;
}

// Every step along either load below flooding (a pressure drop), or along the liquid load (a
// capacity, at three gas flows): a pressure drop falling, or a capacity rising, by more than
// 2 % carries a notice at one of its two points.
void SinCaidaSinAviso(Columna& col, const Fila& f, Informe& inf) {
  const auto WL = LiquidosPlano(), WG = GasesPlano();
  auto paso = [&](const std::string& donde, const Valor& a, const Valor& v, bool sube) {
    if (!SinAviso(a) || !SinAviso(v)) return;
    inf.Comparado();
    if (sube ? v.v < a.v / kPaso : v.v > a.v * kPaso)
      inf.Falla(donde + ": " + Texto(a.v) + " → " + Texto(v.v));
  };
  if (f.cantidad == kCap) {
    for (double gas : {WG.front(), 0.25, WG.back()})
      for (std::size_t i = 1; i < WL.size(); ++i)
        paso("WG " + Texto(gas) + " kg/s, WL " + Texto(WL[i - 1]) + " → " + Texto(WL[i]) + " kg/s",
             col.Evaluar(kCap, f.entrada, WL[i - 1], gas), col.Evaluar(kCap, f.entrada, WL[i], gas),
             false);
    if (inf.puntos == 0) inf.aplicable = false;
    return;
  }
  const auto caidas = CaidasDelPlano(col, f.entrada);
  std::vector<double> uFl;
  for (double l : WL) uFl.push_back(InundacionDelPlano(col, l).value_or(0));
  auto bajoInundacion = [&](std::size_t i, std::size_t j) { return col.FlujoGas(uFl[i]) > WG[j]; };
  for (std::size_t i = 0; i < WL.size(); ++i)
    for (std::size_t j = 0; j < WG.size(); ++j) {
      if (!bajoInundacion(i, j)) continue;
      if (j > 0)
        paso(
            "WL " + Texto(WL[i]) + " kg/s, WG " + Texto(WG[j - 1]) + " → " + Texto(WG[j]) + " kg/s",
            caidas[i][j - 1], caidas[i][j], true);
      if (i > 0 && bajoInundacion(i - 1, j))
        paso(
            "WG " + Texto(WG[j]) + " kg/s, WL " + Texto(WL[i - 1]) + " → " + Texto(WL[i]) + " kg/s",
            caidas[i - 1][j], caidas[i][j], true);
    }
  if (inf.puntos == 0) inf.aplicable = false;
}

// ------------------------------------------------------------------ the first results

// The plane of the fine-step and slope rows: liquid 0.01–30 and gas 0.02–12 kg/s on the 0.5 m
// column, on or off the charts, below flooding or past it.
std::vector<double> GasesAmplios() { return Geometrica(0.02, 12, kPuntosPlano); }

// Along every eighth liquid and every eighth gas line of that plane (its ends and two lines
// between: liquid 0.01, 0.144, 2.08 and 30 kg/s, gas 0.02, 0.169, 1.42 and 12 kg/s), in steps of
// 0.2 % of the other load from end to end: a pressure drop that moves by 5 % or more in one step
// carries a notice at one of its two points. Where Eckert's fitted family folds, its root leapt
// ×3 in such a step (ceramic Raschig rings 25 mm, 0.0441 kg/s of air, 4.966 → 4.976 kg/s of
// water: 0.515 → 1.521 in H2O/ft) at 38 places. Four lines a way still meet that leap on every
// packing with a packing factor but the 50 mm rings and the sheet packing, in both systems,
// once to three times each; every other line took four times the work.
void PasoFino(Columna& col, const Fila& f, Informe& inf) {
  const auto WLs = LiquidosPlano(), WGs = GasesAmplios();
  auto recorrer = [&](bool gas, double fijo, double desde, double hasta) {
    std::optional<std::pair<double, Valor>> previo;
    for (double x = desde; x <= hasta; x *= 1.002) {
      const Valor v = gas ? col.Evaluar(kCP, f.entrada, fijo, x) : col.Evaluar(kCP, f.entrada, x, fijo);
      if (previo && SinAviso(previo->second) && SinAviso(v)) {
        inf.Comparado();
        if (std::abs(std::log(v.v / previo->second.v)) >= std::log(1.05))
          inf.Falla(std::string(gas ? "WL " : "WG ") + Texto(fijo) + " kg/s, " +
                    (gas ? "WG " : "WL ") + Texto(previo->first) + " → " + Texto(x) + " kg/s: " +
                    Texto(previo->second.v) + " → " + Texto(v.v) + " bar/m");
      }
      previo = {x, v};
    }
  };
  for (std::size_t i = 0; i < WLs.size(); i += 8) recorrer(true, WLs[i], WGs.front(), WGs.back());
  for (std::size_t j = 0; j < WGs.size(); j += 8) recorrer(false, WGs[j], WLs.front(), WLs.back());
  if (inf.puntos == 0) inf.aplicable = false;
}

// At every point of that plane where the entry gives 0.5 in H2O/ft or more without a notice,
// 10 % more gas raises it at least as the gas velocity itself (d ln ΔP / d ln u_G ≥ 1): an
// irrigated bed's pressure drop rises as u_G^1.8 to u_G^2 below loading and faster towards
// flooding. Past the chart's highest curve Eckert's fit went all but flat (slope 0.28 at 3.44
// m/s on metal Pall rings 25 mm with 2 kg/s of water).
void PendienteGas(Columna& col, const Fila& f, Informe& inf) {
  const double media = 0.5 * kBarPorPulgadaAgua / kMetroPorPie;
  for (double WL : LiquidosPlano())
    for (double WG : GasesAmplios()) {
      const Valor v = col.Evaluar(kCP, f.entrada, WL, WG);
      if (!SinAviso(v) || v.v < media) continue;
      const Valor w = col.Evaluar(kCP, f.entrada, WL, WG * 1.1);
      inf.Comparado();
      const double pendiente = w.v > 0 ? std::log(w.v / v.v) / std::log(1.1) : 0;
      if (pendiente < 1)
        inf.Falla("WL " + Texto(WL) + " kg/s, WG " + Texto(WG) + " → " + Texto(1.1 * WG) +
                  " kg/s: " + Texto(v.v) + " → " + Texto(w.v) + " bar/m (d ln ΔP/d ln uG " +
                  Texto(pendiente) + ")");
    }
  if (inf.puntos == 0) inf.aplicable = false;
}

// The capacity of "Strigle-Rukovena" with every pressure-drop entry that computes on the
// packing, at 24 points of the range rows' sweep (every fourth liquid, every other gas flow):
// a capacity given as a value does not exceed 1.5 times the median of the flooding row's
// values without a notice at the same flows. A maximum operating capacity lies below flooding
// by its definition; read off Eckert's flat top it reached 13.9 m/s on metal Pall rings 25 mm.
void CapacidadBajoInundacion(Columna& col, int empaque, int sistema, Informe& inf) {
  const auto& barrido = Barrido(kIn, empaque, sistema);
  for (std::size_t k = 0; k < barrido.size(); ++k) {
    const PuntoBarrido& p = barrido[k];
    if ((k / kBarridoPuntosGas) % 4 != 0 || (k % kBarridoPuntosGas) % 2 != 0) continue;
    std::vector<double> inundaciones;
    for (const Valor& v : p.valores)
      if (SinAviso(v)) inundaciones.push_back(v.v);
    if (inundaciones.size() < 3) continue;
    std::sort(inundaciones.begin(), inundaciones.end());
    const std::size_t n = inundaciones.size();
    const double mediana =
        n % 2 ? inundaciones[n / 2] : std::sqrt(inundaciones[n / 2 - 1] * inundaciones[n / 2]);
    for (int caida : {kDpEckert, kDpPrahl, kDpStrigle, kDpKisterGill, kDpRobbins,
                      kDpBilletSchultes, kDpStichlmair}) {
      const double u = col.Capacidad(0, p.WL, p.WG, caida);
      if (!(u > 0)) continue;
      inf.Comparado();
      if (u > 1.5 * mediana)
        inf.Falla(Identificador(NombresCaidaPresion()[caida]) + ", WL " + Texto(p.WL) + " kg/s, WG " +
                  Texto(p.WG) + " kg/s: " + Texto(u) + " m/s, median flooding " + Texto(mediana) +
                  " m/s");
    }
  }
  if (inf.puntos == 0) inf.aplicable = false;
}

// The median of the values without a notice of the row's comparable entries other than the
// entry's own at one point; nothing with fewer than two.
std::optional<double> MedianaDeOtros(Columna& col, const Fila& f, int empaque, double WL,
                                     double WG) {
  std::vector<double> otros;
  for (int e : EntradasComparables(f, empaque)) {
    if (e == f.entrada) continue;
    const Valor v = col.Evaluar(f.cantidad, e, WL, WG);
    if (SinAviso(v)) otros.push_back(v.v);
  }
  if (otros.size() < 2) return std::nullopt;
  std::sort(otros.begin(), otros.end());
  const std::size_t n = otros.size();
  return n % 2 ? otros[n / 2] : std::sqrt(otros[n / 2 - 1] * otros[n / 2]);
}

// Over the load plane below flooding: a value without a notice lies above a third of the
// median of the row's other comparable entries. Mersmann-Deixler's holdup lay below a third of
// Buchanan's, Stichlmair's, Engel's and Billet's at every point, without a notice.
void NoMuyBajoSinAviso(Columna& col, const Fila& f, int empaque, Informe& inf) {
  const auto WL = LiquidosPlano(), WG = GasesPlano();
  for (std::size_t i = 0; i < WL.size(); i += 2) {
    const auto uFl = InundacionDelPlano(col, WL[i]);
    if (!uFl) continue;
    for (std::size_t j = 0; j < WG.size(); j += 2) {
      if (col.FlujoGas(*uFl) <= WG[j]) break;
      const Valor v = col.Evaluar(f.cantidad, f.entrada, WL[i], WG[j]);
      if (!(v.v > 0)) continue;
      inf.Comparado();
      if (v.aviso) continue;
      const auto mediana = MedianaDeOtros(col, f, empaque, WL[i], WG[j]);
      if (mediana && v.v < *mediana / 3)
        inf.Falla("WL " + Texto(WL[i]) + " kg/s, WG " + Texto(WG[j]) + " kg/s: " + Texto(v.v) +
                  ", median of the others " + Texto(*mediana));
    }
  }
  if (inf.puntos == 0) inf.aplicable = false;
}

// Over the load plane: Billet-Schultes' pressure drop at a gas velocity at or above
// Billet-Schultes' own flooding velocity at the same flows carries a notice (its equations
// describe the bed below flooding); 3 458 such values of the sweep had none.
void BajoSuInundacion(Columna& col, const Fila& f, Informe& inf) {
  for (double WL : LiquidosPlano())
    for (double WG : GasesPlano()) {
      const Valor inundacion = col.Evaluar(kIn, kInBilletSchultes, WL, WG);
      if (!(inundacion.v > 0) || col.FlujoGas(inundacion.v) > WG) continue;
      const Valor v = col.Evaluar(kCP, f.entrada, WL, WG);
      if (!(v.v > 0)) continue;
      inf.Comparado();
      if (!v.aviso)
        inf.Falla("WL " + Texto(WL) + " kg/s, WG " + Texto(WG) + " kg/s: " + Texto(v.v) +
                  " bar/m at uG " + Texto(WG / (col.sistema().rhoG * kArea)) +
                  " m/s, its flooding velocity " + Texto(inundacion.v) + " m/s");
    }
  if (inf.puntos == 0) inf.aplicable = false;
}

// ------------------------------------------------------------------ past flooding

// Whether the verdict opens with the pressure drop dp (bar/m) as the user reads it, in H2O/ft
// and in bar/m, each to its three significant digits: "La caída de presión, 5.51
// inH2O(60°F)/ft (0.045 bar/m), supera …" (0.0024884 bar per inch of water, 0.3048 m per ft).
bool VeredictoDiceLaCaida(const std::string& linea, double dp) {
  static const std::regex kCaida(
      "La caída de presión, ([0-9.eE+-]+) inH2O\\(60°F\\)/ft \\(([0-9.eE+-]+) bar/m\\)");
  std::smatch m;
  if (!std::regex_search(linea, m, kCaida)) return false;
  auto cerca = [](double leido, double valor) {
    return std::abs(leido - valor) <= 5e-3 * std::abs(valor);
  };
  return cerca(std::stod(m[1]), dp * 0.3048 / 0.0024884) && cerca(std::stod(m[2]), dp);
}

// Whether the packing has no wet packing factor: its flood pressure drop comes from the dry one.
bool SoloFactorSeco(Columna& col) {
  return !ParametroEmpaque(col.empaque(), kEmpFactorHumedo).has_value();
}

// The flood pressure drop of the packing, 0.119·Fp^0.7 in H2O/ft (the one the capacity by the
// flood pressure drop seeks), in bar/m, worked out here from the packing factor: the wet one, or
// the dry one on a packing that has no wet one.
double CaidaDeInundacion(Columna& col) {
  const double Fp =
      Numero(col.empaque(), SoloFactorSeco(col) ? kEmpFactorSeco : kEmpFactorHumedo);
  return 0.119 * std::pow(Fp, 0.7) * 0.0024884 / 0.3048;
}

// Over the wide load plane (gas up to 12 kg/s, far past flooding): a pressure drop above the
// packing's flood pressure drop carries the verdict that the column floods at that load, and
// none is given above ten times it. Robbins gave 1.6e55 bar/m on ceramic Raschig rings 25 mm
// with 30 kg/s of the hydrocarbon's liquid, and 9 398 values of the plane lay above the flood
// pressure drop without a word; on the packings with only a dry packing factor it gave up to
// 2.3e107 bar/m. As the user reads the lines: a value given or a line that says why not; the
// verdict's pressure drop the value shown, in both units; a column that floods only where the
// same call did not say that its value lies off the entry's chart or range (there the 9 170
// lines of the plane said it floods: Strigle at 36 % of Sherwood's flooding velocity), and the
// line naming the notice the call listed; the flood pressure drop from the dry packing factor
// said where it comes from, and only there.
void CaidaInundacion(Columna& col, const Fila& f, Informe& inf) {
  const double tope = CaidaDeInundacion(col);
  const bool seco = SoloFactorSeco(col);
  for (double WL : LiquidosPlano())
    for (double WG : GasesAmplios()) {
      const Valor v = col.Evaluar(kCP, f.entrada, WL, WG);
      inf.Comparado();
      const std::string donde = "WL " + Texto(WL) + " kg/s, WG " + Texto(WG) + " kg/s: " +
                                Texto(v.v) + " bar/m, flood pressure drop " + Texto(tope);
      const std::string& linea = v.lineaInundacion;
      const bool fuera = v.fueraDelGrafico || v.fueraDeIntervalo;
      if (!(v.v > 0) && !v.aviso) inf.Falla(donde + ", no value and no line");
      if (fuera && v.inunda) inf.Falla(donde + ", says the column floods off its chart or range");
      if (!linea.empty()) {
        if (!fuera && !v.inunda) inf.Falla(donde + ", on its chart without saying it floods");
        if (fuera && !Contiene(linea, v.fueraDelGrafico ? "fuera de su gráfico"
                                                        : "fuera de su intervalo de aplicación"))
          inf.Falla(donde + ", the line does not name the notice listed: " + linea);
        if (Contiene(linea, "tomada de su factor de empaque seco") != seco)
          inf.Falla(donde + ", the dry packing factor named or not as it is: " + linea);
      }
      if (!(v.v > 0)) continue;
      if (v.v > 10 * tope)
        inf.Falla(donde + ", above ten times it");
      else if (v.v > tope && !v.veredicto)
        inf.Falla(donde + ", without the verdict");
      else if (v.v <= tope && v.veredicto)
        inf.Falla(donde + ", with the verdict below it");
      else if (v.veredicto && !VeredictoDiceLaCaida(linea, v.v))
        inf.Falla(donde + ", the verdict quotes another pressure drop: " + linea);
    }
  if (inf.puntos == 0) inf.aplicable = false;
}

// Over the wide load plane: a Robbins value past the liquid loading factor its form was fitted
// to (Lf 20 000, Kister 1992 §8.2, worked out here by the published form) carries the range
// notice, not the off-chart one (its form is no chart); 2 530 had none.
void FactorLiquido(Columna& col, const Fila& f, Informe& inf) {
  const Sistema& s = col.sistema();
  // The dry packing factor, or the wet one where the packing has no dry one, as Robbins reads.
  const auto seco = ParametroEmpaque(col.empaque(), kEmpFactorSeco);
  const double Fpd = seco ? *seco : Numero(col.empaque(), kEmpFactorHumedo);
  for (double WL : LiquidosPlano())
    for (double WG : GasesAmplios()) {
      const double Lf =
          prueba::RobbinsPublicado(Fpd, WG / kArea, WL / kArea, s.rhoG, s.rhoL, s.muL).Lf;
      if (Lf <= 20000 * 1.0001) continue;
      const Valor v = col.Evaluar(kCP, f.entrada, WL, WG);
      if (!(v.v > 0)) continue;
      inf.Comparado();
      if (!v.fueraDeIntervalo || v.fueraDelGrafico)
        inf.Falla("WL " + Texto(WL) + " kg/s, WG " + Texto(WG) + " kg/s: Lf " + Texto(Lf) + ", " +
                  Texto(v.v) + " bar/m without the range notice alone");
    }
  if (inf.puntos == 0) inf.aplicable = false;
}

// Over the load plane: no holdup above the bed's void fraction, with or without a notice (no bed
// holds more liquid than it has voids). Stichlmair's reached 2.8 m³/m³ on glass spheres whose
// void fraction is 0.4.
void BajoPorosidad(Columna& col, const Fila& f, Informe& inf) {
  const auto porosidad = ParametroEmpaque(col.empaque(), kEmpPorosidad);
  if (!porosidad) {
    inf.aplicable = false;
    return;
  }
  int valores = 0;
  for (double WL : LiquidosPlano())
    for (double WG : GasesPlano()) {
      const Valor v = col.Evaluar(kRet, f.entrada, WL, WG);
      if (!(v.v > 0)) continue;
      ++valores;
      inf.Comparado();
      if (v.v > *porosidad)
        inf.Falla("WL " + Texto(WL) + " kg/s, WG " + Texto(WG) + " kg/s: " + Texto(v.v) +
                  " m³/m³, void fraction " + Texto(*porosidad));
    }
  if (valores == 0) inf.aplicable = false;
}

// ------------------------------------------------------------------ the loop

// The published forms written out above hold their sources' worked examples: Stichlmair,
// Bravo and Fair's (ε 0.68, a 260 1/m, C 32, 7, 1; uG 0.4, uL 0.005 m/s, ρG 5, ρL 1200 kg/m³,
// μG 5e-5 Pa·s: 539.88 Pa/m, flooding at 0.63943 m/s, as the fluids library reproduces them)
// and the Robbins example the fluids library takes from Perry's Handbook (L 12.2, G 2.03
// kg/(s·m²), ρL 1000, ρG 1.1853 kg/m³, μL 1 mPa·s, Fpd 24 1/ft: 309.83 Pa/m). Five
// significant digits printed: within 0.01 %.
TEST(FormasPublicadas, EjemplosDeSusFuentes) {
  const prueba::StichlmairPublicado st{260, 0.68, 32, 7, 1, 5, 1200, 5e-5};
  EXPECT_NEAR(st.Caida(0.4, 0.005).value_or(0) * 1e5, 539.88, 539.88 * 1e-4);
  EXPECT_NEAR(st.Inundacion(0.005), 0.63943, 0.63943 * 1e-4);
  EXPECT_NEAR(prueba::RobbinsPublicado(24, 2.03, 12.2, 1.1853, 1000, 0.001).caida * 1e5, 309.83,
              309.83 * 1e-4);
}

// gtest prints a row by its name.
void PrintTo(const Fila& f, std::ostream* os) { *os << NombreFila(f); }

class Tendencias : public testing::TestWithParam<Fila> {};

TEST_P(Tendencias, Fila) {
  const Fila& f = GetParam();
  if (f.prueba == P::kOmitida) GTEST_SKIP() << f.nota;
  const char* pendientes = std::getenv("VELUMBRA_PENDIENTES");
  if (const Pendiente* p = PendienteDe(f); p && !(pendientes && std::string(pendientes) == "1"))
    GTEST_SKIP() << "pending fault: " << p->falla;
  for (int e = 0; e < kNumEmpaques; ++e) {
    if (!(f.empaques >> e & 1u)) continue;
    for (int i = 0; i < kNumSistemas; ++i) {
      if (!(f.sistemas >> i & 1u)) continue;
      Columna col(Empaque(e), kSistemas[i]);
      Informe inf;
      switch (f.prueba) {
        case P::kNoSubeConLiquido:
          NoSubeConLiquido(col, f, inf);
          break;
        case P::kSubeConLiquido:
          SubeConLiquido(col, f, inf);
          break;
        case P::kSubeConGas:
          SubeConGas(col, f, inf);
          break;
        case P::kCargaBajoInundacion:
          CargaBajoInundacion(col, f, inf);
          break;
        case P::kCercaDeLaMediana:
          CercaDeLaMediana(col, f, e, inf);
          break;
        case P::kAvisoBajoElGrafico:
          AvisoBajoElGrafico(col, f, inf);
          break;
        case P::kUmbral:
          Umbrales(col, f, inf);
          break;
        case P::kFormaPublicada:
          FormaPublicada(col, f, inf);
          break;
        case P::kIntervaloMedido:
          IntervaloMedido(f, e, i, inf);
          break;
        case P::kBajoUnMilimetro:
          BajoUnMilimetro(f, e, i, inf);
          break;
        case P::kCaeConElGas:
          CaeConElGas(col, f, inf);
          break;
        case P::kSinCaidaSinAviso:
          SinCaidaSinAviso(col, f, inf);
          break;
        case P::kPasoFino:
          PasoFino(col, f, inf);
          break;
        case P::kPendienteGas:
          PendienteGas(col, f, inf);
          break;
        case P::kCapacidadBajoInundacion:
          CapacidadBajoInundacion(col, e, i, inf);
          break;
        case P::kNoMuyBajoSinAviso:
          NoMuyBajoSinAviso(col, f, e, inf);
          break;
        case P::kBajoSuInundacion:
          BajoSuInundacion(col, f, inf);
          break;
        case P::kCaidaInundacion:
          CaidaInundacion(col, f, inf);
          break;
        case P::kFactorLiquido:
          FactorLiquido(col, f, inf);
          break;
        case P::kBajoPorosidad:
          BajoPorosidad(col, f, inf);
          break;
        case P::kOmitida:
          break;
      }
      if (inf.fallos.empty() && inf.puntos == 0 && inf.aplicable)
        inf.Falla("no point of the sweep could be compared");
      if (!inf.fallos.empty()) {
        std::string lista;
        for (const auto& l : inf.fallos) lista += "\n  " + l;
        ADD_FAILURE() << NombreEntrada(f.cantidad, f.entrada) << ", " << kEmpaques[e].nombre << ", "
                      << kSistemas[i].nombre << ": " << inf.fallos.size() << " of " << inf.puntos
                      << " comparisons fail:" << lista;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Hidraulica, Tendencias, testing::ValuesIn(kFilas),
                         [](const testing::TestParamInfo<Fila>& i) { return NombreFila(i.param); });

// ================================================================== the largest iteration limit
//
// Every entry of every hydraulic row, the capacity search with every pressure-drop entry and
// the flooding design with every flooding entry, with the largest iteration limit the options
// accept (2147483647), for the default and the finest maximum error and for the difference
// settings at their ends: at each point of a sweep over the liquid and the gas load, below and
// past flooding (where the iterations that do not converge live), each call ends within a
// bounded number of solver steps. The steps are counted, never timed: Newton updates and
// bracketed-search steps through the correlation environment, design updates in the design's
// result. An entry that ran on towards the limit fails here by its count, or by the suite's
// timeout, as the Eckert, Kister-Gill and Stichlmair-Fair pressure drops, Kister-Gill flooding
// and the searches that call them did (the Kister-Gill pressure drop's restart makes cycles of
// 3 to 1 274 updates; Kister-Gill flooding at large liquid loads wanders on at a fifth of the
// points of a sweep like this one).

namespace limite {

constexpr int32_t kLimiteMaximo = std::numeric_limits<int32_t>::max();

// A call of an entry runs at most one watched Newton iteration and one bracketed search (the
// holdup an entry works with is Stichlmair's, which has a closed form): the watch's bound, and
// Brent's bound of about k² steps for the search, k the halvings from its bracket down to the
// spacing of doubles, below 100 for every bracket these searches start from.
constexpr int64_t kPasosPorLlamada = VigiaIteracion::kActualizacionesMaximas + 101 * 101;

struct Ajuste {
  double tolerancia;
  int16_t tipo, pasos;
};
const Ajuste kAjustes[] = {{1e-3, kCentradas, 10},
                           {1e-12, kCentradas, 10},
                           {1e-12, kProgresivas, 1},
                           {1e-12, kRegresivas, std::numeric_limits<int16_t>::max()}};

// What a block of calls found: the largest count, and each call over its bound.
struct Cuenta {
  int64_t mayor = 0;
  std::vector<std::string> fallos;
  void Anotar(int64_t pasos, int64_t cota, const std::string& donde) {
    mayor = std::max(mayor, pasos);
    if (pasos > cota) fallos.push_back(donde + ": " + std::to_string(pasos) + " steps");
  }
};

class LimiteMaximo : public testing::TestWithParam<int> {};

TEST_P(LimiteMaximo, CadaEntradaTerminaEnPasosContados) {
  const int empaque = GetParam();
  const std::vector<std::pair<Cantidad, int>> entradas = [] {
    std::vector<std::pair<Cantidad, int>> r;
    for (int e = 0; e < static_cast<int>(FilaCaidaPresion().size()); ++e) r.push_back({kCP, e});
    for (int e = 0; e < static_cast<int>(FilaInundacion().size()); ++e) r.push_back({kIn, e});
    for (int e = 0; e < static_cast<int>(FilaRetencion().size()); ++e) r.push_back({kRet, e});
    for (int e = 0; e < static_cast<int>(FilaCarga().size()); ++e) r.push_back({kCa, e});
    for (int e = 0; e < static_cast<int>(FilaMojadoMinimo().size()); ++e) r.push_back({kMo, e});
    return r;
  }();
  Cuenta llamadas, disenos;
  for (const Sistema& s : kSistemas) {
    Columna col(Empaque(empaque), s);
    // A bed without a packing factor (spheres) has no flood pressure drop to search for.
    const auto Fp = ParametroEmpaque(col.empaque(), kEmpFactorHumedo);
    for (const Ajuste& a : kAjustes) {
      ContextoPrueba p;
      AjustesIteracion& c = p.contexto.configuracion;
      c.MaxIteraciones = kLimiteMaximo;
      c.ToleranciaMaxima = a.tolerancia;
      c.TipoDiferencia = a.tipo;
      c.NumeroPasos = a.pasos;
      const std::string ajuste = "tolerance " + Texto(a.tolerancia) + ", scheme " +
                                 std::to_string(a.tipo) + ", steps " + std::to_string(a.pasos);
      // One call with the steps it took counted.
      auto contar = [&](const std::function<double(const EntornoCorrelacion&)>& llamada) {
        int64_t pasos = 0;
        EntornoCorrelacion entorno = EntornoDe(p.contexto);
        entorno.actualizaciones = &pasos;
        p.contexto.mensajes.LimpiarCorrida();
        p.notificador.avisos.clear();
        llamada(entorno);
        return pasos;
      };
      const auto WLs = Geometrica(s.WLmin / 10, s.WLmax * 2, 8);
      const auto WGs = Geometrica(s.WG / 20, s.WG * 8, 8);
      for (double WL : WLs) {
        for (double WG : WGs) {
          const std::string punto = s.nombre + std::string(", ") + ajuste + ", WL " + Texto(WL) +
                                    " kg/s, WG " + Texto(WG) + " kg/s";
          PuntoOperacion en = col.Punto(WL, WG, kArea, kDiametro);
          en.retencion = CalcularRetencion(EntornoDe(p.contexto), en, kRetStichlmair);
          for (const auto& [cantidad, e] : entradas) {
            const int64_t pasos = contar([&](const EntornoCorrelacion& entorno) {
              switch (cantidad) {
                case kCP:
                  return CalcularCaidaPresion(entorno, en, e);
                case kIn:
                  return CalcularInundacion(entorno, en, e, kRetStichlmair);
                case kRet:
                  return CalcularRetencion(entorno, en, e);
                case kCa:
                  return CalcularCarga(entorno, en, e);
                default:
                  return CalcularMojadoMinimo(entorno, en, 1.0, e);
              }
            });
            llamadas.Anotar(pasos, kPasosPorLlamada,
                            std::string(NombreEntrada(cantidad, e)) + ", " + punto);
          }
        }
      }
      // The searches on a coarser grid: each of their trials is a call as above.
      for (double WL : Geometrica(s.WLmin / 10, s.WLmax * 2, 4)) {
        for (double WG : Geometrica(s.WG / 20, s.WG * 8, 4)) {
          const std::string punto = s.nombre + std::string(", ") + ajuste + ", WL " + Texto(WL) +
                                    " kg/s, WG " + Texto(WG) + " kg/s";
          const double QG = WG / s.rhoG;
          auto trial = [&](const std::string& que,
                           const std::function<double(const EntornoCorrelacion&, double)>& f) {
            return [&, que, f](double A) {
              double v = 0;
              const ListaMensajes antes = p.contexto.mensajes;
              const int64_t pasos =
                  contar([&](const EntornoCorrelacion& entorno) { return v = f(entorno, A); });
              p.contexto.mensajes = antes;
              llamadas.Anotar(pasos, kPasosPorLlamada, que + " (a trial), " + punto);
              return v;
            };
          };
          for (int e = 0; Fp && e < static_cast<int>(FilaCaidaPresion().size()); ++e) {
            const std::string que = "capacity with " + std::string(NombreEntrada(kCP, e));
            const ResultadoDiseno r = DisenarPorCaidaPresion(
                EntornoDe(p.contexto), QG,
                CaidaPresionInundacionCapacidad(*Fp) * kBarPorPulgadaAgua / kMetroPorPie,
                trial(que, [&](const EntornoCorrelacion& entorno, double A) {
                  PuntoOperacion t = col.Punto(WL, WG, A, DiametroDeArea(A));
                  t.retencion = CalcularRetencion(entorno, t, kRetStichlmair);
                  return CalcularCaidaPresion(entorno, t, e);
                }));
            disenos.Anotar(r.actualizaciones, VigiaIteracion::kActualizacionesMaximas,
                           que + ", " + punto);
          }
          for (int e = 0; e < static_cast<int>(FilaInundacion().size()); ++e) {
            const std::string que = "flooding design with " + std::string(NombreEntrada(kIn, e));
            const ResultadoDiseno r = DisenarPorInundacion(
                EntornoDe(p.contexto), QG, 0.8,
                trial(que, [&](const EntornoCorrelacion& entorno, double A) {
                  return CalcularInundacion(entorno, col.Punto(WL, WG, A, DiametroDeArea(A)), e,
                                            kRetStichlmair);
                }));
            disenos.Anotar(r.actualizaciones, VigiaIteracion::kActualizacionesMaximas,
                           que + ", " + punto);
          }
        }
      }
    }
  }
  std::string lista;
  for (const auto& l : llamadas.fallos) lista += "\n  " + l;
  for (const auto& l : disenos.fallos) lista += "\n  " + l;
  EXPECT_TRUE(lista.empty()) << kEmpaques[empaque].nombre << ":" << lista;
  // The largest counts, for the record.
  std::cout << kEmpaques[empaque].nombre << ": at most " << llamadas.mayor << " steps in a call, "
            << disenos.mayor << " updates in a search\n";
}

INSTANTIATE_TEST_SUITE_P(Hidraulica, LimiteMaximo,
                         testing::Range(0, static_cast<int>(kNumBarrido)),
                         [](const testing::TestParamInfo<int>& i) {
                           return Identificador(kEmpaques[i.param].nombre);
                         });

}  // namespace limite

}  // namespace
}  // namespace velumbra
