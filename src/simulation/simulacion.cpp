#include "simulation/simulacion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "hydraulics/caida_inundacion.h"
#include "hydraulics/calcular_caida_presion.h"
#include "hydraulics/calcular_inundacion.h"
#include "hydraulics/catalogo_hidraulico.h"
#include "hydraulics/entrada_hidraulica.h"
#include "hydraulics/fila_caida_presion.h"
#include "hydraulics/fila_capacidad_maxima.h"
#include "hydraulics/fila_inundacion.h"
#include "hydraulics/intervalo_medido.h"
#include "model/avisos_correlacion.h"
#include "model/avisos_rotulados.h"
#include "model/notificador.h"
#include "model/unidades.h"
#include "reports/reglas_valor.h"
#include "simulation/capacidad_maxima.h"
#include "simulation/diseno.h"
#include "simulation/lectura_caso.h"
#include "simulation/lineas_pagina.h"
#include "simulation/textos_simulacion.h"

namespace velumbra {

namespace {

bool Finito(double v) { return std::isfinite(v); }

// v rounded to seven significant digits, as a page's cell holds them, in double precision: a
// value beyond the single's range keeps its size.
double SieteCifras(double v) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%.6e", v);
  return std::strtod(texto, nullptr);
}

EntornoCorrelacion ConFormato(EntornoCorrelacion entorno, const FormatoAvisos& formato) {
  entorno.formato = &formato;
  return entorno;
}

// How a trial of a search by the pressure drop sets its liquid: the design end's flows over
// the trial cross-section (a column being sized), or the rated column's liquid load with the
// design end's gas flow over the trial cross-section (the rated column at another gas load).
struct Ensayo {
  bool columnaEvaluada = false;
};

// How a design search names its notices: by the search while it runs (its trials', its own, its
// boxes); when it converges without a box, what it lists is what its final area gives, and
// describes the result found there, by whose label it is then listed.
struct RotulosBusqueda {
  std::string busqueda, resultado;
};

// One run: the context, the window's inputs and the dispatchers.
class Corrida {
 public:
  Corrida(ContextoAplicacion& contexto, const EntradaCaso& entrada,
          const CorrelacionesHidraulicas& correlaciones)
      : ctx_(contexto),
        caso_(contexto.caso),
        entrada_(entrada),
        correlaciones_(correlaciones),
        formato_{entrada.separador,
                 [this](double barPorMetro) {
                   // Three digits, as the notice quotes its other values.
                   const double v = AMostrado(ctx_.unidades, kCatPresionPorLongitud, barPorMetro);
                   return (Finito(v) ? TextoTresCifras(v, entrada_.separador)
                                     : TextoImpreso(ReglaNumero(ctx_.unidades,
                                                                Conversion::PresionPorLongitud(),
                                                                barPorMetro),
                                                    entrada_.separador)) +
                          " " + UnidadPresionPorLongitud(ctx_.unidades);
                 }},
        entorno_(ConFormato(EntornoDe(contexto), formato_)),
        lectura_(contexto, entrada) {}

  ResultadoSimulacion Ejecutar();
  // The reading stage alone, every box read whatever it holds: what a save keeps.
  void Leer();

 private:
  void Mensaje(const std::string& texto) { ctx_.mensajes.AgregarMensaje(texto); }
  ResultadoSimulacion Fin(EstadoSimulacion estado) {
    // Iterations call the correlations many times: each notice is listed once.
    ctx_.mensajes.QuitarRepetidos();
    bool fallida = false;
    for (double r :
         {caso_.ResCaidaPresion, caso_.ResVelInundacion, caso_.ResVelCarga, caso_.ResCapMaxima,
          caso_.ResRetencion, caso_.ResVelHumedecimiento, caso_.ResCaidaInundacion})
      fallida = fallida || r == -1;
    return {estado, fallida || cajas_ > 0};
  }
  void Caja(const std::string& texto) { ctx_.notificador.Mostrar(texto, kTituloAplicacion); }

  bool ElegirExtremo();
  bool RevisarExtremo();
  void FaltaFlujo(int i, std::vector<std::string>& faltas) const;
  EstadoSimulacion Hidraulica();
  // The operating point of the design end over the cross-section A (m²) of diameter D (m), with
  // the holdup retencion (kSinRetencion where none was worked out there).
  PuntoOperacion Punto(double A, double D, double retencion) const {
    return PuntoDeOperacion(extremo_, caso_.Empaque, A, D, retencion);
  }
  void CalcularEnGeometria(bool conInundacion);
  // ΔP of pressure-drop entry `indice` at a trial cross-section A, with the holdup at that
  // area where the entry reads it, its notices through e.
  double CaidaPresionEn(const EntornoCorrelacion& e, double A, int indice, Ensayo ensayo = {});
  // The smallest cross-section a search by the pressure drop tries.
  double AreaMinima() const;
  ResultadoDiseno DisenoCaidaPresion(double objetivo);
  CapacidadPorCaida BuscarCapacidad(double objetivo, Ensayo ensayo);
  // The search for the capacity by pressure-drop entry `indice` on the run's environment e.
  CapacidadPorCaida BuscarCapacidadCon(const EntornoCorrelacion& e, double objetivo, int indice,
                                       Ensayo ensayo);
  // The design by flooding: a design's by its criterion, or, given the capacity entry, the
  // maximum operating capacity's.
  ResultadoDiseno DisenoInundacion(double fraccion, const EntradaCapacidad* capacidad = nullptr);
  // The chosen flooding velocity of a column of cross-section A being sized: a trial of the
  // designs by flooding (the dispatcher works out the holdup of the entries that read it).
  double InundacionEnArea(const EntornoCorrelacion& e, double A) const {
    return correlaciones_.Inundacion(e, Punto(A, DiametroDeArea(A), kSinRetencion),
                                     Lista(kListaInundacion), Lista(kListaRetencion));
  }
  // The name of that design: by its criterion, or the maximum operating capacity's.
  std::string RotuloDisenoInundacion(const EntradaCapacidad* capacidad) const {
    const std::string_view inundacion = Nombre(kListaInundacion);
    return capacidad ? Rotulo(kDisenoCapacidad, EntradaCon(capacidad->nombre, inundacion))
                     : Rotulo(kDisenoInundacion, inundacion);
  }
  // A design search with the notices and boxes of the area it ends on only, or of the trial
  // that says why it found none (ConAvisosDelAreaFinal). It runs on an environment that names
  // its notices (RotulosBusqueda), which it hands to the trial and to the search.
  using BusquedaRotulada =
      std::function<ResultadoDiseno(const EntornoCorrelacion&, const EnsayoArea& ensayo)>;
  ResultadoDiseno ConAvisosDelFinal(const RotulosBusqueda& rotulos, const EnsayoDiseno& ensayo,
                                    const BusquedaRotulada& buscar) {
    AvisosRotulados avisos(entorno_, rotulos.busqueda);
    const EntornoCorrelacion& entorno = avisos.Entorno();
    const int cajas = cajas_;
    const ResultadoDiseno r = ConAvisosDelAreaFinal(
        entorno, ensayo, [&](const EnsayoArea& e) { return buscar(entorno, e); });
    if (r.Convergido() && cajas_ == cajas) avisos.RotularListaComo(rotulos.resultado);
    return r;
  }
  // Why a design search sized no column: one line under the design's name (rotulo), and the
  // state that names the reason. porCaida: a design by a pressure drop objetivo (bar/m); else by
  // the fraction objetivo of the flooding velocity.
  EstadoSimulacion SinColumna(const ResultadoDiseno& r, const std::string& rotulo, bool porCaida,
                              double objetivo);
  // The name of the entry chosen in the correlation list k, as the list shows it (none: empty).
  std::string_view Nombre(int k) const {
    const auto nombres = EntradasHidraulicas(k + 1);
    const int i = Lista(k);
    return i >= 0 && static_cast<std::size_t>(i) < nombres.size() ? nombres[i] : std::string_view{};
  }
  std::optional<double> CaidaInundacion(const EntradaCapacidad& capacidad);
  // The name of the maximum operating capacity's result: its entry and, for the one by the flood
  // pressure drop, the pressure-drop entry it reads.
  std::string RotuloCapacidad() const {
    const EntradaCapacidad* moc =
        EntradaDeFila(FilaCapacidadMaxima(), Lista(kListaCapacidadMaxima));
    if (!moc) return kResultadoCapacidad;
    return Rotulo(kResultadoCapacidad, moc->caidaInundacion
                                           ? EntradaCon(moc->nombre, Nombre(kListaCaidaPresion))
                                           : std::string(moc->nombre));
  }
  // What a design search that lost its Newton step to the solver settings (their differences
  // reach an area of zero or below) adds to its line where it did not converge: ". " and the
  // settings' words; nothing otherwise.
  std::string SinDerivada(const ResultadoDiseno& r) const {
    return r.sinDerivada ? ". " + TextoDiferenciasHastaCero(entorno_.ajustes) : std::string();
  }
  // Why a capacity by the pressure drop at flooding has no value.
  void SinCapacidad(const CapacidadPorCaida& r, const EntradaCapacidad& capacidad, Ensayo ensayo);
  std::vector<CaidaQueAlcanza> CaidasQueAlcanzan(double objetivo, Ensayo ensayo);
  // Why the design by the capacity entry by a fraction of the flooding velocity, asked apart (its
  // notices and boxes held), sizes no column of this case, as the capacity's advice says it:
  // empty where it sizes one.
  std::string DisenaPorInundacion(const EntradaCapacidad& capacidad);
  // Whether the column of cross-section A floods, by the chosen flooding entry asked apart, as a
  // line about a design's band says it.
  std::string InundacionDeLaColumna(double A);
  // A length as the results page shows it: the number in the chosen unit, then the unit.
  std::string TextoLongitud(double v) const;
  std::string TextoMagnitud(int categoria, double v) const;
  void RevisarInundacion();
  void RevisarContradicciones();
  void RevisarCargaDiseno();
  std::string TextoVelocidad(double v) const;
  void Terminar();
  int Lista(int k) const { return entrada_.CmbCorrelacion[k]; }
  double Guardar(double v) {
    if (Finito(v)) return v;
    Mensaje(kErrorProcedimiento);
    return -1;
  }

  ContextoAplicacion& ctx_;
  ModeloCaso& caso_;
  const EntradaCaso& entrada_;
  const CorrelacionesHidraulicas& correlaciones_;
  // How the notices of the run write numbers: in the user's format and units.
  const FormatoAvisos formato_;
  // What the correlations read and where they report, for the whole run.
  const EntornoCorrelacion entorno_;
  LecturaCaso lectura_;
  ExtremoDiseno extremo_;
  int cajas_ = 0;  // message boxes shown during the run
  // The fraction of the flooding velocity a design by flooding sought (0: none): at 1 or more
  // the column is sized at flooding whatever the last digits of the iteration.
  double fraccionInundacion_ = 0;
  // The median flooding velocity of the flooding row in the rated column, once worked out.
  std::optional<std::optional<double>> medianaColumna_;
};

// The design end: the gas stream with the larger volumetric flow, the bottom on a tie; its
// liquid must carry at least the other end's liquid flow.
bool Corrida::ElegirExtremo() {
  double maximo = 0;
  for (int g : {kGasFondo, kGasCima})
    if (caso_.FlujoVolCorriente[g] > maximo) {
      maximo = caso_.FlujoVolCorriente[g];
      caso_.CorrienteGas = static_cast<int16_t>(g);
    }
  const int g = caso_.CorrienteGas;
  const int otro = g == kGasFondo ? kLiquidoCima : kLiquidoFondo;
  if (caso_.FlujoVolCorriente[g + 1] < caso_.FlujoVolCorriente[otro]) {
    Mensaje(kTextoLiquidoExtremo);
    return false;
  }
  return true;
}

// Pressure and data of the design end; false ends the run with its message.
bool Corrida::RevisarExtremo() {
  const int g = caso_.CorrienteGas, l = g + 1;
  const double pG = caso_.PresionCorriente[g], pL = caso_.PresionCorriente[l];
  if (pG != 0) {
    if (pL != 0 && pL != pG) {
      Caja(kTextoPresionInconsistente);
      Mensaje(kTextoPresionInconsistente);
      return false;
    }
    extremo_.P = pG;
  } else {
    extremo_.P = pL;
  }
  extremo_.QG = caso_.FlujoVolCorriente[g];
  extremo_.QL = caso_.FlujoVolCorriente[l];
  extremo_.rhoG = caso_.DensidadCorriente[g];
  extremo_.rhoL = caso_.DensidadCorriente[l];
  extremo_.muG = caso_.ViscosidadCorriente[g];
  extremo_.muL = caso_.ViscosidadCorriente[l];
  extremo_.sigmaL = caso_.TensionCorriente[l];

  std::vector<std::string> faltas;
  if (!(extremo_.rhoG > 0)) faltas.push_back(TextoFaltaDato("la densidad", g));
  if (!(extremo_.rhoL > 0)) faltas.push_back(TextoFaltaDato("la densidad", l));
  if (!(extremo_.muG > 0)) faltas.push_back(TextoFaltaDato("la viscosidad", g));
  if (!(extremo_.muL > 0)) faltas.push_back(TextoFaltaDato("la viscosidad", l));
  if (!(extremo_.sigmaL > 0)) faltas.push_back(TextoFaltaDato("la tensión superficial", l));
  for (int i : {g, l})
    if (!(caso_.FlujoVolCorriente[i] > 0)) FaltaFlujo(i, faltas);
  if (!(extremo_.P > 0)) faltas.push_back(TextoFaltaDato("la presión", g));
  for (const auto& f : faltas) Mensaje(f);
  return faltas.empty();
}

// Why stream i has no volumetric flow: a flow typed on another basis lacks the density (listed
// already) or, on the molar basis, the molecular weight; only a flow not given is missing.
void Corrida::FaltaFlujo(int i, std::vector<std::string>& faltas) const {
  if (caso_.FlujoMasicoCorriente[i] > 0 && !(caso_.DensidadCorriente[i] > 0)) return;
  if (caso_.FlujoMolarCorriente[i] > 0 && !(caso_.FlujoMasicoCorriente[i] > 0))
    faltas.push_back(TextoFaltaDato("el peso molecular", i));
  else
    faltas.push_back(TextoFaltaDato("el flujo", i));
}

double Corrida::CaidaPresionEn(const EntornoCorrelacion& e, double A, int indice, Ensayo ensayo) {
  double D = DiametroDeArea(A);
  ExtremoDiseno extremo = extremo_;
  if (ensayo.columnaEvaluada) {
    D = caso_.DiametroCalculo;
    extremo.QL = extremo_.QL / caso_.AreaTransversal * A;
  }
  auto punto = [&](double retencion) {
    return PuntoDeOperacion(extremo, caso_.Empaque, A, D, retencion);
  };
  double retencion = kSinRetencion;
  if (CaidaPresionConRetencion(indice) && correlaciones_.Retencion) {
    retencion = correlaciones_.Retencion(e, punto(kSinRetencion), Lista(kListaRetencion));
    if (!Finito(retencion) || retencion < 0) return -1;
  }
  return correlaciones_.CaidaPresion(e, punto(retencion), indice);
}

// The largest gas load a pressure-drop design accepts, as the F-factor uG·ρG^0.5 (Pa^0.5):
// twenty times the flooding F-factor of the most open packings. A correlation that reaches its
// target only beyond it (a chart fit far outside its chart, whose pressure drop grows ever more
// slowly with the gas velocity) gives no design. Within it, a design or a capacity outside the
// measured loads (kFactorFMinimo … kFactorFInundacionMaximo, which the flooding and loading
// velocities are held to as well) is kept, with the notice that says so.
constexpr double kFactorFMaximo = 20 * kFactorFInundacionMaximo;

double Corrida::AreaMinima() const {
  return extremo_.QG * std::sqrt(extremo_.rhoG) / kFactorFMaximo;
}

ResultadoDiseno Corrida::DisenoCaidaPresion(double objetivo) {
  if (!correlaciones_.CaidaPresion) return {};
  const std::string_view dp = Nombre(kListaCaidaPresion);
  return ConAvisosDelFinal(
      {Rotulo(kDisenoCaidaPresion, dp), Rotulo(kResultadoCaidaPresion, dp)},
      [&](const auto& entorno, double A) {
        return CaidaPresionEn(entorno, A, Lista(kListaCaidaPresion));
      },
      [&](const auto& entorno, const auto& ensayo) {
        return DisenarPorCaidaPresion(entorno, extremo_.QG, objetivo, ensayo, AreaMinima());
      });
}

CapacidadPorCaida Corrida::BuscarCapacidadCon(const EntornoCorrelacion& e, double objetivo,
                                              int indice, Ensayo ensayo) {
  // The flooding row where the capacity was found: the rated column at its liquid load, or the
  // column of the capacity's cross-section.
  auto mediana = [&](double A) -> std::optional<double> {
    if (!correlaciones_.Inundacion) return std::nullopt;
    // The rated column's row is the same for every entry searched: worked out once a run.
    if (ensayo.columnaEvaluada && medianaColumna_) return *medianaColumna_;
    const PuntoOperacion punto =
        ensayo.columnaEvaluada ? Punto(caso_.AreaTransversal, caso_.DiametroCalculo, kSinRetencion)
                               : Punto(A, DiametroDeArea(A), kSinRetencion);
    const auto m = MedianaInundacion(
        e, static_cast<int>(FilaInundacion().size()), [&](const EntornoCorrelacion& aparte, int i) {
          return correlaciones_.Inundacion(aparte, punto, i, Lista(kListaRetencion));
        });
    if (ensayo.columnaEvaluada) medianaColumna_ = m;
    return m;
  };
  return BuscarCapacidadPorCaida(
      e, extremo_.QG, objetivo, AreaMinima(),
      [&](const EntornoCorrelacion& en, double A) { return CaidaPresionEn(en, A, indice, ensayo); },
      mediana);
}

CapacidadPorCaida Corrida::BuscarCapacidad(double objetivo, Ensayo ensayo) {
  if (!correlaciones_.CaidaPresion) return {};
  // The search's trials are the capacity's, named with both its entries: never the rated or
  // designed column whose pressure drop the page shows.
  const AvisosRotulados avisos(
      entorno_, Rotulo(kResultadoCapacidad,
                       EntradaCon(Nombre(kListaCapacidadMaxima), Nombre(kListaCaidaPresion))));
  return BuscarCapacidadCon(avisos.Entorno(), objetivo, Lista(kListaCaidaPresion), ensayo);
}

// The pressure-drop entries, besides the chosen one, that reach the flood pressure drop
// objetivo (bar/m) where they give it without a notice, each asked apart (its notices and
// boxes held), at a capacity below the flooding velocity, with that capacity: the choices a user
// can turn to without meeting another error.
std::vector<CaidaQueAlcanza> Corrida::CaidasQueAlcanzan(double objetivo, Ensayo ensayo) {
  std::vector<CaidaQueAlcanza> alcanzan;
  const auto fila = FilaCaidaPresion();
  for (int i = 0; i < static_cast<int>(fila.size()); ++i) {
    if (i == Lista(kListaCaidaPresion) || !fila[i].calcular) continue;
    ListaMensajes avisos;
    NotificadorRegistro cajas;
    const EntornoCorrelacion aparte{entorno_.ajustes, entorno_.CarpetaRedes, avisos, cajas,
                                    entorno_.actualizaciones};
    const CapacidadPorCaida r = BuscarCapacidadCon(aparte, objetivo, i, ensayo);
    if (r.fin != FinCapacidad::kHallada || !(r.diseno.area > 0)) continue;
    const double capacidad = extremo_.QG / r.diseno.area;
    // A capacity at or above the flooding velocity would end the run in another error: the
    // rated column's, or, in a design, the one of the column the design would size with it.
    double inundacion = caso_.ResVelInundacion;
    if (!ensayo.columnaEvaluada) {
      const double A = extremo_.QG / (caso_.AproximacionMOC * capacidad);
      inundacion =
          correlaciones_.Inundacion && A > 0 && Finito(DiametroDeArea(A))
              ? correlaciones_.Inundacion(aparte, Punto(A, DiametroDeArea(A), kSinRetencion),
                                          Lista(kListaInundacion), Lista(kListaRetencion))
              : 0;
    }
    if (Finito(capacidad) && inundacion > 0 && capacidad < inundacion)
      alcanzan.push_back({std::string(fila[i].nombre), TextoVelocidad(capacidad)});
  }
  return alcanzan;
}

void Corrida::SinCapacidad(const CapacidadPorCaida& r, const EntradaCapacidad& capacidad,
                           Ensayo ensayo) {
  const double objetivo = caso_.ResCaidaInundacion * kBarPorPulgadaAgua / kMetroPorPie;
  // The other entry of the row, by a fraction of the flooding velocity: offered only where it
  // gives a capacity, in a rating where the flooding entry gave a velocity, in a design where its
  // own design, asked apart, sizes a column.
  const EntradaCapacidad* otra = nullptr;
  for (const auto& e : FilaCapacidadMaxima())
    if (e.fraccionInundacion > 0) otra = &e;
  std::string otraSinCapacidad;
  if (otra && ensayo.columnaEvaluada && !(caso_.ResVelInundacion > 0))
    otraSinCapacidad = kTextoSinInundacionDeLaQueTomarla;
  else if (otra && !ensayo.columnaEvaluada)
    otraSinCapacidad = DisenaPorInundacion(*otra);
  const std::string alternativas = TextoCaidasQueAlcanzan(
      CaidasQueAlcanzan(objetivo, ensayo), otra ? std::string(otra->nombre) : std::string(),
      otra ? otra->fraccionInundacion : 0,
      ensayo.columnaEvaluada && caso_.ResVelInundacion > 0 ? TextoVelocidad(caso_.ResVelInundacion)
                                                           : std::string(),
      otraSinCapacidad);
  const EntradaCaidaPresion* caida = EntradaDeFila(FilaCaidaPresion(), Lista(kListaCaidaPresion));
  const std::string nombre = caida ? std::string(caida->nombre) : std::string();
  // One line under the capacity's name and entry: why, then what the user can choose instead.
  if (r.fin == FinCapacidad::kSinConvergencia || r.fin == FinCapacidad::kHallada) {
    // The notices of the trial that says why; else the search's own words (its limit, whose box
    // is listed too, or its arithmetic).
    if (!r.motivos.empty()) {
      Mensaje(TextoCapacidadSinCaida(capacidad.nombre, nombre, r.motivos, r.diseno.sinDato) + " " +
              alternativas);
    } else {
      Mensaje(TextoRotulado(
          Rotulo(kResultadoCapacidad, EntradaCon(capacidad.nombre, nombre)),
          kTextoCapacidadSinConvergencia + SinDerivada(r.diseno) + ". " + alternativas));
    }
    return;
  }
  // Quoted as the pressure-drop lines quote it, with the factor it came from.
  const std::string caidaInundacion = TextoCaidaInundacionEmpaque(entorno_, caso_.Empaque);
  if (r.fin == FinCapacidad::kEnBanda && r.diseno.banda) {
    Mensaje(TextoCapacidadEnBanda(capacidad.nombre, nombre, caidaInundacion,
                                  TextoVelocidad(extremo_.QG / r.diseno.banda->fallaMayor),
                                  TextoVelocidad(extremo_.QG / r.diseno.banda->fallaMenor)) +
            " " + alternativas);
    return;
  }
  if (r.fin == FinCapacidad::kFueraDeAlcance) {
    Mensaje(TextoCapacidadFueraDeAlcance(capacidad.nombre, nombre, caidaInundacion) + " " +
            alternativas);
    return;
  }
  const std::string tope =
      caida && caida->caidaMaximaGrafico > 0
          ? TextoTresCifras(caida->caidaMaximaGrafico, entrada_.separador) + " inH2O(60°F)/ft"
          : std::string();
  if (r.fin == FinCapacidad::kSobreInundacion) {
    Mensaje(TextoCapacidadSobreInundacionDeLaFila(capacidad.nombre, nombre, caidaInundacion,
                                                  TextoVelocidad(extremo_.QG / r.diseno.area),
                                                  TextoVelocidad(r.inundacion)) +
            " " + alternativas);
    return;
  }
  Mensaje(TextoCapacidadFueraDelGrafico(capacidad.nombre, nombre, caidaInundacion, tope) + " " +
          alternativas);
}

std::string Corrida::DisenaPorInundacion(const EntradaCapacidad& capacidad) {
  if (!correlaciones_.Inundacion) return kTextoSinInundacionDeLaQueTomarla;
  ListaMensajes avisos;
  NotificadorRegistro cajas;
  const EntornoCorrelacion aparte{entorno_.ajustes, entorno_.CarpetaRedes, avisos, cajas,
                                  entorno_.actualizaciones};
  const double fraccion = capacidad.fraccionInundacion * caso_.AproximacionMOC;
  const ResultadoDiseno r = ConAvisosDelAreaFinal(
      aparte, [&](const auto& e, double A) { return InundacionEnArea(e, A); },
      [&](const EnsayoArea& ensayo) {
        return DisenarPorInundacion(aparte, extremo_.QG, fraccion, ensayo, AreaMinima());
      });
  if (r.Convergido() && r.area > 0 && Finito(DiametroDeArea(r.area))) return {};
  // Some area gave a flooding velocity: the design does not reach its fraction there.
  if (r.area > 0 && r.valor > 0 && r.fin != FinDiseno::kMaximoIteraciones)
    return TextoOtraNoAlcanza(fraccion, FormatoGeneral(100 * extremo_.QG / r.area / r.valor,
                                                       Precision::Simple, entrada_.separador));
  if (r.fin == FinDiseno::kMaximoIteraciones) return kTextoDisenoSinConvergencia;
  return kTextoSinInundacionDeLaQueTomarla;
}

std::string Corrida::InundacionDeLaColumna(double A) {
  const std::string nombre(Nombre(kListaInundacion));
  if (!correlaciones_.Inundacion) return "sin velocidad de inundación";
  ListaMensajes avisos;
  NotificadorRegistro cajas;
  const EntornoCorrelacion aparte{entorno_.ajustes, entorno_.CarpetaRedes, avisos, cajas,
                                  entorno_.actualizaciones};
  const double inundacion = InundacionEnArea(aparte, A);
  if (!(inundacion > 0) || !Finito(inundacion)) return "sin velocidad de inundación de " + nombre;
  const double porcentaje = 100 * extremo_.QG / A / inundacion;
  return std::string(porcentaje >= 100 ? "la columna se inunda" : "la columna no se inunda") +
         ": " + nombre + ", " +
         FormatoGeneral(std::round(10 * porcentaje) / 10, Precision::Simple, entrada_.separador) +
         " % de la velocidad de inundación";
}

EstadoSimulacion Corrida::SinColumna(const ResultadoDiseno& r, const std::string& rotulo,
                                     bool porCaida, double objetivo) {
  auto linea = [&](const std::string& texto) { Mensaje(TextoRotulado(rotulo, texto)); };
  auto diametro = [&](double A) { return TextoLongitud(DiametroDeArea(A)); };
  const double gas = r.area > 0 ? extremo_.QG / r.area : 0;
  // A trial's value as the line quotes it: the pressure drop, or the percentage of flooding.
  auto porcentaje = [&](double A, double valor) {
    return FormatoGeneral(100 * extremo_.QG / A / valor, Precision::Simple, entrada_.separador);
  };
  auto cerca = [&] {
    if (porCaida) return formato_.caidaPresion(r.valor);
    return porcentaje(r.area, r.valor);
  };
  auto buscado = [&] {
    if (porCaida) return formato_.caidaPresion(objetivo);
    return FormatoGeneral(100 * objetivo, Precision::Simple, entrada_.separador);
  };
  const bool conValor = r.area > 0 && r.valor > 0;
  switch (r.fin) {
    case FinDiseno::kFalloCorrelacion:
      // The trial that stopped it listed why: a value the correlation lacks, or its failure at
      // every area tried.
      if (r.sinDato) return EstadoSimulacion::kDisenoSinDatos;
      linea(kTextoDisenoSinResultado);
      return EstadoSimulacion::kDisenoSinResultado;
    case FinDiseno::kEnBanda:
      if (const auto& b = r.banda) {
        // The column below the band lies above the target, the one above it below.
        if (porCaida) {
          linea(TextoDisenoEnBanda(buscado(), diametro(b->fallaMenor), diametro(b->fallaMayor),
                                   diametro(b->areaMenor), formato_.caidaPresion(b->valorMenor),
                                   InundacionDeLaColumna(b->areaMenor), diametro(b->areaMayor),
                                   formato_.caidaPresion(b->valorMayor),
                                   "cumple la caída máxima de presión indicada; " +
                                       InundacionDeLaColumna(b->areaMayor)));
        } else {
          auto como = [&](double A, double valor) {
            return std::string(extremo_.QG / A >= valor ? "la columna se inunda"
                                                        : "la columna no se inunda");
          };
          linea(TextoDisenoEnBanda(buscado() + " % de la velocidad de inundación",
                                   diametro(b->fallaMenor), diametro(b->fallaMayor),
                                   diametro(b->areaMenor),
                                   "el " + porcentaje(b->areaMenor, b->valorMenor) + " %",
                                   como(b->areaMenor, b->valorMenor), diametro(b->areaMayor),
                                   "el " + porcentaje(b->areaMayor, b->valorMayor) + " %",
                                   como(b->areaMayor, b->valorMayor)));
        }
        return EstadoSimulacion::kDisenoEnBanda;
      }
      break;
    case FinDiseno::kInundada:
      if (r.areaMotivo) {
        linea(TextoDisenoInundadoEnTodas(TextoVelocidad(extremo_.QG / *r.areaMotivo),
                                         diametro(*r.areaMotivo)));
        if (porCaida) return EstadoSimulacion::kCaidaMaximaInundada;
        // Any diameter only where the areas tried grew as far as a double holds.
        return r.inundadaEnTodas ? EstadoSimulacion::kDisenoInundado
                                 : EstadoSimulacion::kDisenoInundadoEnLasProbadas;
      }
      if (porCaida && conValor) {
        linea(TextoCaidaMasAllaDeInundacion(buscado(), cerca(), TextoVelocidad(gas)));
        return EstadoSimulacion::kCaidaMaximaInundada;
      }
      // The columns flood up to a diameter, and above it the correlation does not reach the
      // fraction sought.
      if (!porCaida && conValor && r.areaInundacion) {
        linea(TextoFraccionBajoInundacion(buscado(), diametro(*r.areaInundacion), cerca(),
                                          diametro(r.area), TextoVelocidad(gas)));
        return EstadoSimulacion::kDisenoFueraDeAlcance;
      }
      [[fallthrough]];
    case FinDiseno::kFueraDeAlcance:
      if (!conValor) {
        linea(kTextoDisenoSinResultado);
        return EstadoSimulacion::kDisenoSinResultado;
      }
      linea(porCaida ? TextoCaidaFueraDeAlcance(buscado(), cerca(), TextoVelocidad(gas))
                     : TextoFraccionFueraDeAlcance(buscado(), cerca(), TextoVelocidad(gas)));
      return EstadoSimulacion::kDisenoFueraDeAlcance;
    default:
      break;
  }
  // The limit (its box is listed too) or an arithmetic end.
  linea(kTextoDisenoSinConvergencia + SinDerivada(r));
  return EstadoSimulacion::kDisenoFallido;
}

ResultadoDiseno Corrida::DisenoInundacion(double fraccion, const EntradaCapacidad* capacidad) {
  if (!correlaciones_.Inundacion) {
    Mensaje(TextoRotulado(RotuloDisenoInundacion(capacidad), kTextoSinInundacion));
    ResultadoDiseno r;
    r.fin = FinDiseno::kFalloCorrelacion;
    r.sinDato = true;
    return r;
  }
  const RotulosBusqueda rotulos{RotuloDisenoInundacion(capacidad),
                                RotuloInundacion(Lista(kListaInundacion), Lista(kListaRetencion))};
  // The notices of a trial describe the column of its area: a range notice of an area the
  // search left would flag a flooding velocity that lies within range.
  return ConAvisosDelFinal(
      rotulos, [&](const auto& entorno, double A) { return InundacionEnArea(entorno, A); },
      [&](const auto& entorno, const auto& ensayo) {
        return DisenarPorInundacion(entorno, extremo_.QG, fraccion, ensayo, AreaMinima());
      });
}

// Every result at the case's geometry (the rated column, or the designed one), the holdup
// first so that a pressure drop that reads it uses this run's.
void Corrida::CalcularEnGeometria(bool conInundacion) {
  const double A = caso_.AreaTransversal, D = caso_.DiametroCalculo;
  // Each result with its notices named by its label, as its dispatcher names them, whatever
  // computes it.
  auto calcular = [&](const std::string& rotulo, const auto& correlacion) {
    const AvisosRotulados avisos(entorno_, rotulo);
    return Guardar(correlacion(avisos.Entorno()));
  };
  double retencion = kSinRetencion;
  // A failed holdup's last line says why: the pressure drop that needs the holdup repeats it.
  std::string motivoRetencion;
  if (correlaciones_.Retencion) {
    const std::size_t previos = entorno_.mensajes.Cantidad();
    retencion = caso_.ResRetencion =
        calcular(Rotulo(kResultadoRetencion, Nombre(kListaRetencion)), [&](const auto& e) {
          return correlaciones_.Retencion(e, Punto(A, D, kSinRetencion), Lista(kListaRetencion));
        });
    if (const std::size_t n = entorno_.mensajes.Cantidad(); retencion == -1 && n > previos)
      motivoRetencion = entorno_.mensajes.slots[n - 1];
  }
  PuntoOperacion punto = Punto(A, D, retencion);
  punto.motivoRetencion = std::move(motivoRetencion);
  if (correlaciones_.CaidaPresion)
    caso_.ResCaidaPresion =
        calcular(Rotulo(kResultadoCaidaPresion, Nombre(kListaCaidaPresion)), [&](const auto& e) {
          return correlaciones_.CaidaPresion(e, punto, Lista(kListaCaidaPresion));
        });
  if (conInundacion && correlaciones_.Inundacion) {
    // The run records why a flooding velocity is missing where the entry can tell.
    CausaFallo causa = CausaFallo::kNinguna;
    caso_.ResVelInundacion = calcular(
        RotuloInundacion(Lista(kListaInundacion), Lista(kListaRetencion)), [&](const auto& e) {
          EntornoCorrelacion conCausa = e;
          conCausa.causaFallo = &causa;
          return correlaciones_.Inundacion(conCausa, punto, Lista(kListaInundacion),
                                           Lista(kListaRetencion));
        });
    caso_.InundacionPorLiquido =
        caso_.ResVelInundacion == -1 && causa == CausaFallo::kLiquidoSobreLinea;
  }
  if (correlaciones_.Carga)
    caso_.ResVelCarga = calcular(Rotulo(kResultadoCarga, Nombre(kListaCarga)), [&](const auto& e) {
      return correlaciones_.Carga(e, punto, Lista(kListaCarga));
    });
  if (correlaciones_.MojadoMinimo)
    caso_.ResVelHumedecimiento =
        calcular(Rotulo(kResultadoMojado, Nombre(kListaMojado)), [&](const auto& e) {
          return correlaciones_.MojadoMinimo(e, punto, caso_.ResVelInundacion, Lista(kListaMojado));
        });
}

// The flooding pressure drop of the packing (ResCaidaInundacion, in H2O/ft), the one the
// pressure-drop row is bounded by, and its value in bar/m; nothing, with its message and −1,
// when the packing lacks what it needs.
std::optional<double> Corrida::CaidaInundacion(const EntradaCapacidad& capacidad) {
  const auto inundacion = capacidad.caidaInundacion(caso_.Empaque);
  if (!inundacion) {
    Mensaje(TextoRotulado(Rotulo(kResultadoCapacidad, capacidad.nombre),
                          AvisoFaltaEmpaque(capacidad.avisoSinCaida)));
    caso_.ResCaidaInundacion = -1;
    return std::nullopt;
  }
  caso_.ResCaidaInundacion = *inundacion;
  // in H2O/ft to bar/m
  return caso_.ResCaidaInundacion * kBarPorPulgadaAgua / kMetroPorPie;
}

EstadoSimulacion Corrida::Hidraulica() {
  // The maximum-capacity entry: by the pressure drop at flooding, or a fraction of the flooding
  // velocity.
  const EntradaCapacidad* moc = EntradaDeFila(FilaCapacidadMaxima(), Lista(kListaCapacidadMaxima));
  const bool porCaidaPresion = moc && moc->caidaInundacion;
  const bool porInundacion = moc && !moc->caidaInundacion;
  // A design stands only when it converged on an area that fits a double, and so does its
  // diameter.
  auto finita = [&](double A) { return A > 0 && Finito(A) && Finito(DiametroDeArea(A)); };
  auto disenada = [&](const ResultadoDiseno& r) { return r.Convergido() && finita(r.area); };
  // No designed geometry stands: nothing of the failed iteration is shown as a result.
  auto fallo = [&](const ResultadoDiseno& r, const std::string& rotulo, bool porCaida,
                   double objetivo) {
    caso_.AreaTransversal = caso_.DiametroCalculo = 0;
    return SinColumna(r, rotulo, porCaida, objetivo);
  };
  // An approach of a few subnormal percent, or a gas flow near the largest double, asks for a
  // column whose diameter no number holds: the data are what to revise.
  auto sinDiametroFinito = [&] {
    Mensaje(kTextoDiametroDesbordado);
    caso_.AreaTransversal = caso_.DiametroCalculo = 0;
    return EstadoSimulacion::kDatosInvalidos;
  };
  // What ends a design search that gave no column: an area or diameter beyond a double, or the
  // search's own failure; nothing for a design that stands.
  auto sinColumna = [&](const ResultadoDiseno& r, const std::string& rotulo, bool porCaida,
                        double objetivo) -> std::optional<EstadoSimulacion> {
    if ((r.Convergido() && !finita(r.area)) || r.fin == FinDiseno::kDesbordada)
      return sinDiametroFinito();
    if (!disenada(r)) return fallo(r, rotulo, porCaida, objetivo);
    return std::nullopt;
  };
  // The design by the capacity stops where the capacity has no value: its reason is listed.
  auto sinCapacidad = [&] {
    caso_.AreaTransversal = caso_.DiametroCalculo = 0;
    return EstadoSimulacion::kSinCapacidad;
  };

  if (caso_.ModoCalculo == kModoEvaluacion) {
    CalcularEnGeometria(true);
    if (porCaidaPresion) {
      if (auto objetivo = CaidaInundacion(*moc)) {
        // The gas velocity at which the chosen ΔP correlation reaches the flooding pressure
        // drop in the rated column at its liquid load, as its flooding velocity and the other
        // capacity entry (a fraction of it) are taken: the search tries gas loads of its own,
        // and rating keeps the rated column and its results.
        const Ensayo columna{.columnaEvaluada = true};
        const CapacidadPorCaida r = BuscarCapacidad(*objetivo, columna);
        const bool hallada = r.fin == FinCapacidad::kHallada && disenada(r.diseno);
        caso_.ResCapMaxima = hallada ? extremo_.QG / r.diseno.area : -1;
        if (!hallada) SinCapacidad(r, *moc, columna);
      } else {
        // Asked for and not computed: a failure, never the "-" of a result not asked for.
        caso_.ResCapMaxima = -1;
      }
    } else if (porInundacion) {
      // A failed flooding velocity (−1) gives no capacity rather than a fraction of −1, and
      // the capacity says so under its own name.
      if (caso_.ResVelInundacion > 0) {
        caso_.ResCapMaxima = moc->fraccionInundacion * caso_.ResVelInundacion;
      } else {
        caso_.ResCapMaxima = -1;
        Mensaje(TextoRotulado(Rotulo(kResultadoCapacidad, moc->nombre),
                              TextoCapacidadSinInundacion(moc->fraccionInundacion)));
      }
    }
    return EstadoSimulacion::kCompleta;
  }
  if (caso_.ModoCalculo != kModoDiseno) return EstadoSimulacion::kCompleta;

  switch (caso_.CriterioDiseno) {
    case kCriterioCaidaPresion: {
      // A target no bed of the packing carries: the column floods at it, whatever its size.
      if (const auto maxima = CaidaMaximaEmpaque(caso_.Empaque);
          maxima && caso_.CaidaPresionMax > *maxima) {
        Mensaje(TextoRotulado(
            Rotulo(kDisenoCaidaPresion, Nombre(kListaCaidaPresion)),
            TextoCaidaMaximaInundada(formato_.caidaPresion(caso_.CaidaPresionMax),
                                     TextoCaidaInundacionEmpaque(entorno_, caso_.Empaque))));
        caso_.AreaTransversal = caso_.DiametroCalculo = 0;
        return EstadoSimulacion::kCaidaMaximaInundada;
      }
      const ResultadoDiseno r = DisenoCaidaPresion(caso_.CaidaPresionMax);
      if (const auto fin = sinColumna(r, Rotulo(kDisenoCaidaPresion, Nombre(kListaCaidaPresion)),
                                      true, caso_.CaidaPresionMax))
        return *fin;
      FijarArea(caso_, r.area);
      CalcularEnGeometria(true);
      return EstadoSimulacion::kCompleta;
    }
    case kCriterioInundacion: {
      fraccionInundacion_ = caso_.AproximacionInundacion;
      const ResultadoDiseno r = DisenoInundacion(fraccionInundacion_);
      if (const auto fin =
              sinColumna(r, RotuloDisenoInundacion(nullptr), false, fraccionInundacion_))
        return *fin;
      FijarArea(caso_, r.area);
      caso_.ResVelInundacion = r.valor;
      CalcularEnGeometria(false);
      return EstadoSimulacion::kCompleta;
    }
    case kCriterioCapacidadMaxima:
      if (porCaidaPresion) {
        const auto objetivo = CaidaInundacion(*moc);
        if (!objetivo) return sinCapacidad();
        // The column is yet to be sized: the design end's flows over the trial cross-section.
        const CapacidadPorCaida r = BuscarCapacidad(*objetivo, {});
        if ((r.fin == FinCapacidad::kHallada && r.diseno.Convergido() && !finita(r.diseno.area)) ||
            r.diseno.fin == FinDiseno::kDesbordada)
          return sinDiametroFinito();
        if (r.fin != FinCapacidad::kHallada || !disenada(r.diseno)) {
          SinCapacidad(r, *moc, {});
          // A search that ran out of steps did not converge; any other end is the capacity's
          // own, which its line names.
          const bool sinConvergencia = r.fin == FinCapacidad::kSinConvergencia &&
                                       (r.diseno.fin == FinDiseno::kMaximoIteraciones ||
                                        r.diseno.fin == FinDiseno::kFalloAritmetico);
          return sinConvergencia
                     ? fallo(r.diseno,
                             Rotulo(kDisenoCapacidad,
                                    EntradaCon(moc->nombre, Nombre(kListaCaidaPresion))),
                             true, *objetivo)
                     : sinCapacidad();
        }
        caso_.ResCapMaxima = extremo_.QG / r.diseno.area;
        const double A = extremo_.QG / (caso_.AproximacionMOC * caso_.ResCapMaxima);
        if (!finita(A)) return sinDiametroFinito();
        FijarArea(caso_, A);
        CalcularEnGeometria(true);
      } else if (porInundacion) {
        fraccionInundacion_ = moc->fraccionInundacion * caso_.AproximacionMOC;
        const ResultadoDiseno r = DisenoInundacion(fraccionInundacion_, moc);
        if (const auto fin = sinColumna(r, RotuloDisenoInundacion(moc), false, fraccionInundacion_))
          return *fin;
        FijarArea(caso_, r.area);
        caso_.ResVelInundacion = r.valor;
        caso_.ResCapMaxima = moc->fraccionInundacion * caso_.ResVelInundacion;
        CalcularEnGeometria(false);
      }
      return EstadoSimulacion::kCompleta;
    default:
      return EstadoSimulacion::kCompleta;
  }
}

// A value of category q with its unit as a line quotes it: as the results page shows it, or,
// where the page cannot (a value too large or too small for its cell), the number itself in
// the chosen unit, so that a line never quotes "Error" for a value it has.
std::string Corrida::TextoMagnitud(int q, double v) const {
  const ValorReporte regla = ReglaNumero(ctx_.unidades, Conversion::DeCategoria(q), v);
  std::string numero = TextoImpreso(regla, entrada_.separador);
  if (!regla.EsNumero() && numero == kTextoError)
    if (const auto x = EnUnidadElegida(ctx_.unidades, Conversion::DeCategoria(q), v);
        x && Finito(*x))
      numero = FormatoGeneral(SieteCifras(*x), Precision::Doble, entrada_.separador);
  return numero + " " + UnidadElegida(ctx_.unidades, q);
}

std::string Corrida::TextoLongitud(double v) const { return TextoMagnitud(kCatLongitud, v); }

// A velocity as the results page shows it: the number in the chosen unit, then the unit.
std::string Corrida::TextoVelocidad(double v) const { return TextoMagnitud(kCatVelocidad, v); }

// Results that contradict the flooding velocity of the same run. A maximum operating capacity
// or a loading velocity above it is two chosen correlations contradicting each other; both
// stay as computed: a capped value would be a number no correlation gave, and would size a
// design by it without a word. A designed column whose gas velocity reaches it floods: the
// design stands with its results, and the notice says it floods.
void Corrida::RevisarContradicciones() {
  const double inundacion = caso_.ResVelInundacion;
  if (!(inundacion > 0)) return;
  const double capacidad = caso_.ResCapMaxima, carga = caso_.ResVelCarga;
  if (capacidad > 0 && capacidad > inundacion)
    Mensaje(TextoCapacidadSobreInundacion(TextoVelocidad(capacidad), TextoVelocidad(inundacion)));
  if (carga > 0 && carga > inundacion)
    Mensaje(TextoCargaSobreInundacion(TextoVelocidad(carga), TextoVelocidad(inundacion)));
}

// A column that floods, said once under the flooding's name: a rated column whose gas velocity
// lies above its flooding velocity, a designed one whose gas velocity reaches it (or sized at
// flooding, whatever the last digits of the iteration), and one whose liquid load alone lies
// past its flooding chart's line, where no flooding velocity exists.
void Corrida::RevisarInundacion() {
  const double A = caso_.AreaTransversal;
  if (!(A > 0)) return;
  const std::string rotulo = RotuloInundacion(Lista(kListaInundacion), Lista(kListaRetencion));
  if (caso_.InundacionPorLiquido) {
    Mensaje(TextoRotulado(rotulo, TextoColumnaInundadaPorLiquido(TextoVelocidad(extremo_.QL / A))));
    return;
  }
  const double inundacion = caso_.ResVelInundacion, gas = extremo_.QG / A;
  if (!(inundacion > 0)) return;
  if (caso_.ModoCalculo == kModoDiseno) {
    if (gas >= inundacion || fraccionInundacion_ >= 1)
      Mensaje(TextoRotulado(rotulo,
                            TextoDisenoInundado(TextoVelocidad(gas), TextoVelocidad(inundacion))));
  } else if (gas > inundacion) {
    Mensaje(TextoRotulado(
        rotulo, TextoColumnaInundada(TextoVelocidad(gas), TextoVelocidad(inundacion),
                                     FormatoGeneral(std::round(1000 * gas / inundacion) / 10,
                                                    Precision::Simple, entrada_.separador))));
  }
}

// A designed column, or a maximum operating capacity, whose gas load lies outside those the
// correlations were fitted to: the value stands as the correlation gave it, with the range
// notice.
void Corrida::RevisarCargaDiseno() {
  const double A = caso_.AreaTransversal;
  if (caso_.ModoCalculo == kModoDiseno && A > 0) {
    const double F = FactorF(extremo_.QG / A, extremo_.rhoG);
    if (F < kFactorFMinimo) Mensaje(kTextoDisenoFueraDeIntervalo);
    if (F > kFactorFInundacionMaximo) Mensaje(kTextoDisenoSobreIntervalo);
  }
  if (caso_.ResCapMaxima > 0 &&
      FactorF(caso_.ResCapMaxima, extremo_.rhoG) > kFactorFInundacionMaximo)
    Mensaje(TextoRotulado(RotuloCapacidad(), kTextoCapacidadFueraDeIntervalo));
}

// Packed height, volume and the velocities at the final area.
void Corrida::Terminar() {
  lectura_.LeerAltura();
  if (caso_.AreaTransversal != 0) {
    caso_.VolumenEmpaque = caso_.AlturaEmpaque * caso_.AreaTransversal;
    for (int i = 0; i < kNumCorrientes; ++i)
      caso_.VelocidadCorriente[i] = caso_.FlujoVolCorriente[i] / caso_.AreaTransversal;
    lectura_.Desbordes();
  }
}

ResultadoSimulacion Corrida::Ejecutar() {
  LimpiarResultados(caso_, ctx_.mensajes);
  // A box shown during the run is a failure the status line must tell, and the errors list
  // names it too.
  RelevoNotificador::Escucha escucha(ctx_.notificador, [this](const std::string& texto) {
    ++cajas_;
    Mensaje(texto);
  });
  // A notice the run showed in a box once is listed, not shown, when it comes again (the
  // trials of a search, or another result with the same missing packing value).
  RelevoNotificador::CadaAvisoUnaVez unaVez(ctx_.notificador);
  if (auto fin = lectura_.Leer(true)) return Fin(*fin);
  if (!ElegirExtremo() || !RevisarExtremo()) return Fin(EstadoSimulacion::kDetenida);

  extremo_.ref =
      ObtenerPropiedadesReferencia(ctx_, caso_.TemperaturaCorriente[caso_.CorrienteGas + 1],
                                   caso_.TemperaturaCorriente[caso_.CorrienteGas]);
  EstadoSimulacion estado = Hidraulica();
  if (estado == EstadoSimulacion::kCompleta) {
    RevisarInundacion();
    RevisarContradicciones();
    RevisarCargaDiseno();
  }
  // A design that sized nothing (a criterion or capacity entry without a method) has no
  // results to show.
  if (estado == EstadoSimulacion::kCompleta && caso_.ModoCalculo == kModoDiseno &&
      caso_.AreaTransversal == 0) {
    Mensaje(kTextoSinDiametro);
    estado = EstadoSimulacion::kDisenoFallido;
  }
  Terminar();
  // Every cell of the results page that reads "Error" says why.
  if (estado == EstadoSimulacion::kCompleta)
    for (const std::string& linea :
         LineasPaginaResultados(caso_, ctx_.unidades, entrada_.separador, ctx_.mensajes,
                                {RotuloInundacion(Lista(kListaInundacion), Lista(kListaRetencion)),
                                 Rotulo(kResultadoCarga, Nombre(kListaCarga)),
                                 Rotulo(kResultadoMojado, Nombre(kListaMojado)),
                                 [this](double v) { return TextoVelocidad(v); }}))
      Mensaje(linea);
  return Fin(estado);
}

void Corrida::Leer() {
  LimpiarResultados(caso_, ctx_.mensajes);
  lectura_.Leer(false);
  Terminar();
}

}  // namespace

void LimpiarResultados(ModeloCaso& caso, ListaMensajes& mensajes) {
  caso.AlturaEmpaque = caso.DiametroColumna = caso.CaidaPresionMax = 0;
  caso.AproximacionMOC = caso.AproximacionInundacion = 0;
  caso.DiametroCalculo = caso.AreaTransversal = caso.VolumenEmpaque = 0;
  for (PorCorriente* a :
       {&caso.FlujoMasicoCorriente, &caso.FlujoMolarCorriente, &caso.FlujoVolCorriente,
        &caso.VelocidadCorriente, &caso.PresionCorriente, &caso.TemperaturaCorriente,
        &caso.DensidadCorriente, &caso.VolMolarCorriente, &caso.CompresibilidadCorriente,
        &caso.PesoMolecCorriente, &caso.ViscosidadCorriente, &caso.TensionCorriente})
    a->fill(0);
  // Each run starts without results: nothing of an earlier run can pass for this one's.
  caso.ResCaidaPresion = caso.ResVelInundacion = caso.ResVelCarga = caso.ResCapMaxima = 0;
  caso.ResRetencion = caso.ResVelHumedecimiento = caso.ResCaidaInundacion = 0;
  caso.InundacionPorLiquido = false;
  mensajes.LimpiarCorrida();
}

ResultadoSimulacion EjecutarSimulacion(ContextoAplicacion& contexto, const EntradaCaso& entrada,
                                       const CorrelacionesHidraulicas& correlaciones) {
  return Corrida(contexto, entrada, correlaciones).Ejecutar();
}

ModeloCaso CasoParaGuardar(ContextoAplicacion& contexto, const EntradaCaso& entrada) {
  const ModeloCaso vivo = contexto.caso;
  const ListaMensajes mensajes = contexto.mensajes;
  {
    RelevoNotificador::Silencio silencio(contexto.notificador);
    Corrida(contexto, entrada, DispatchersHidraulicos()).Leer();
  }
  ModeloCaso leido = std::exchange(contexto.caso, vivo);
  contexto.mensajes = mensajes;
  return leido;
}

std::string TextoEstado(const ResultadoSimulacion& resultado, const ListaMensajes& mensajes) {
  switch (resultado.estado) {
    case EstadoSimulacion::kCompleta:
      // A failure reported only in a box, or a result −1, counts as much as a listed message.
      return !resultado.conErrores && mensajes.slots[0].empty() ? "Resultados disponibles "
                                                                : "Resultados con errores ";
    case EstadoSimulacion::kDisenoFallido:
      return "Sin resultados: el diseño no converge ";
    case EstadoSimulacion::kDisenoSinDatos:
      return "Sin resultados: falta un dato que necesita la correlación de diseño ";
    case EstadoSimulacion::kDisenoSinResultado:
      return "Sin resultados: la correlación de diseño no da resultado ";
    case EstadoSimulacion::kDisenoFueraDeAlcance:
      return "Sin resultados: la correlación de diseño no alcanza el criterio indicado ";
    case EstadoSimulacion::kDisenoInundado:
      return "Sin resultados: la columna se inunda con cualquier diámetro ";
    case EstadoSimulacion::kDisenoInundadoEnLasProbadas:
      return "Sin resultados: la columna se inunda en todas las secciones probadas ";
    case EstadoSimulacion::kDisenoEnBanda:
      return "Sin resultados: el criterio indicado cae donde la correlación de diseño no da "
             "resultado ";
    case EstadoSimulacion::kCaidaMaximaInundada:
      return "Sin resultados: a la caída de presión indicada la columna se inunda ";
    case EstadoSimulacion::kSinCapacidad:
      return "Sin resultados: no se puede determinar la capacidad máxima de operación ";
    default:
      return "Sin resultados: revise los datos ";
  }
}

}  // namespace velumbra
