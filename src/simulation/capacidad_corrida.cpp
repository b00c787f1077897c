#include "simulation/capacidad_corrida.h"

#include <cmath>

#include "hydraulics/caida_inundacion.h"
#include "hydraulics/fila_caida_presion.h"
#include "hydraulics/fila_inundacion.h"
#include "model/avisos_correlacion.h"
#include "model/avisos_rotulados.h"
#include "model/notificador.h"
#include "model/unidades.h"
#include "simulation/disenos_corrida.h"

namespace velumbra {

const EntradaCapacidad* CapacidadCorrida::Entrada() const {
  return EntradaDeFila(FilaCapacidadMaxima(), corrida_.Lista(kListaCapacidadMaxima));
}

void CapacidadCorrida::DeLaColumnaEvaluada() {
  const EntradaCapacidad* moc = Entrada();
  if (!moc) return;
  if (moc->caidaInundacion) {
    if (auto objetivo = CaidaInundacion(*moc)) {
      // The gas velocity at which the chosen ΔP correlation reaches the flooding pressure
      // drop in the rated column at its liquid load, as its flooding velocity and the other
      // capacity entry (a fraction of it) are taken: the search tries gas loads of its own,
      // and rating keeps the rated column and its results.
      const Ensayo columna{.columnaEvaluada = true};
      const CapacidadPorCaida r = BuscarCapacidad(*objetivo, columna);
      const bool hallada = r.fin == FinCapacidad::kHallada && Disenada(r.diseno);
      caso_.ResCapMaxima = hallada ? extremo_.QG / r.diseno.area : -1;
      if (!hallada) SinCapacidad(r, *moc, columna);
    } else {
      // Asked for and not computed: a failure, never the "-" of a result not asked for.
      caso_.ResCapMaxima = -1;
    }
    return;
  }
  // A failed flooding velocity (−1) gives no capacity rather than a fraction of −1, and the
  // capacity says so under its own name.
  if (caso_.ResVelInundacion > 0) {
    caso_.ResCapMaxima = moc->fraccionInundacion * caso_.ResVelInundacion;
  } else {
    caso_.ResCapMaxima = -1;
    corrida_.Mensaje(TextoRotulado(Rotulo(kResultadoCapacidad, moc->nombre),
                                   TextoCapacidadSinInundacion(moc->fraccionInundacion)));
  }
}

std::optional<double> CapacidadCorrida::CaidaInundacion(const EntradaCapacidad& capacidad) {
  const auto inundacion = capacidad.caidaInundacion(caso_.Empaque);
  if (!inundacion) {
    corrida_.Mensaje(TextoRotulado(Rotulo(kResultadoCapacidad, capacidad.nombre),
                                   AvisoFaltaEmpaque(capacidad.avisoSinCaida)));
    caso_.ResCaidaInundacion = -1;
    return std::nullopt;
  }
  caso_.ResCaidaInundacion = *inundacion;
  // in H2O/ft to bar/m
  return caso_.ResCaidaInundacion * kBarPorPulgadaAgua / kMetroPorPie;
}

CapacidadPorCaida CapacidadCorrida::BuscarCapacidadCon(const EntornoCorrelacion& e, double objetivo,
                                                       int indice, Ensayo ensayo) {
  // The flooding row where the capacity was found: the rated column at its liquid load, or the
  // column of the capacity's cross-section.
  auto mediana = [&](double A) -> std::optional<double> {
    if (!corrida_.correlaciones.Inundacion) return std::nullopt;
    // The rated column's row is the same for every entry searched: worked out once a run.
    if (ensayo.columnaEvaluada && medianaColumna_) return *medianaColumna_;
    const PuntoOperacion punto =
        ensayo.columnaEvaluada
            ? corrida_.Punto(caso_.AreaTransversal, caso_.DiametroCalculo, kSinRetencion)
            : corrida_.Punto(A, DiametroDeArea(A), kSinRetencion);
    const auto m = MedianaInundacion(e, static_cast<int>(FilaInundacion().size()),
                                     [&](const EntornoCorrelacion& aparte, int i) {
                                       return corrida_.correlaciones.Inundacion(
                                           aparte, punto, i, corrida_.Lista(kListaRetencion));
                                     });
    if (ensayo.columnaEvaluada) medianaColumna_ = m;
    return m;
  };
  return BuscarCapacidadPorCaida(
      e, extremo_.QG, objetivo, corrida_.AreaMinima(),
      [&](const EntornoCorrelacion& en, double A) {
        return corrida_.CaidaPresionEn(en, A, indice, ensayo);
      },
      mediana);
}

CapacidadPorCaida CapacidadCorrida::BuscarCapacidad(double objetivo, Ensayo ensayo) {
  if (!corrida_.correlaciones.CaidaPresion) return {};
  // The search's trials are the capacity's, named with both its entries: never the rated or
  // designed column whose pressure drop the page shows.
  const AvisosRotulados avisos(
      corrida_.entorno,
      Rotulo(kResultadoCapacidad, EntradaCon(corrida_.Nombre(kListaCapacidadMaxima),
                                             corrida_.Nombre(kListaCaidaPresion))));
  return BuscarCapacidadCon(avisos.Entorno(), objetivo, corrida_.Lista(kListaCaidaPresion), ensayo);
}

// The pressure-drop entries, besides the chosen one, that reach the flood pressure drop
// objetivo (bar/m) where they give it without a notice, each asked apart (its notices and
// boxes held), at a capacity below the flooding velocity, with that capacity: the choices a user
// can turn to without meeting another error.
std::vector<CaidaQueAlcanza> CapacidadCorrida::CaidasQueAlcanzan(double objetivo, Ensayo ensayo) {
  std::vector<CaidaQueAlcanza> alcanzan;
  const auto fila = FilaCaidaPresion();
  for (int i = 0; i < static_cast<int>(fila.size()); ++i) {
    if (i == corrida_.Lista(kListaCaidaPresion) || !fila[i].calcular) continue;
    ListaMensajes avisos;
    NotificadorRegistro cajas;
    const EntornoCorrelacion aparte = corrida_.Aparte(avisos, cajas);
    const CapacidadPorCaida r = BuscarCapacidadCon(aparte, objetivo, i, ensayo);
    if (r.fin != FinCapacidad::kHallada || !(r.diseno.area > 0)) continue;
    const double capacidad = extremo_.QG / r.diseno.area;
    // A capacity at or above the flooding velocity would end the run in another error: the
    // rated column's, or, in a design, the one of the column the design would size with it.
    double inundacion = caso_.ResVelInundacion;
    if (!ensayo.columnaEvaluada) {
      const double A = extremo_.QG / (caso_.AproximacionMOC * capacidad);
      inundacion = corrida_.correlaciones.Inundacion && A > 0 && std::isfinite(DiametroDeArea(A))
                       ? corrida_.correlaciones.Inundacion(
                             aparte, corrida_.Punto(A, DiametroDeArea(A), kSinRetencion),
                             corrida_.Lista(kListaInundacion), corrida_.Lista(kListaRetencion))
                       : 0;
    }
    if (std::isfinite(capacidad) && inundacion > 0 && capacidad < inundacion)
      alcanzan.push_back({std::string(fila[i].nombre), corrida_.TextoVelocidad(capacidad)});
  }
  return alcanzan;
}

void CapacidadCorrida::SinCapacidad(const CapacidadPorCaida& r, const EntradaCapacidad& capacidad,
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
      ensayo.columnaEvaluada && caso_.ResVelInundacion > 0
          ? corrida_.TextoVelocidad(caso_.ResVelInundacion)
          : std::string(),
      otraSinCapacidad);
  const EntradaCaidaPresion* caida =
      EntradaDeFila(FilaCaidaPresion(), corrida_.Lista(kListaCaidaPresion));
  const std::string nombre = caida ? std::string(caida->nombre) : std::string();
  // One line under the capacity's name and entry: why, then what the user can choose instead.
  if (r.fin == FinCapacidad::kSinConvergencia || r.fin == FinCapacidad::kHallada) {
    // The notices of the trial that says why; else the search's own words (its limit, whose box
    // is listed too, or its arithmetic).
    if (!r.motivos.empty()) {
      corrida_.Mensaje(
          TextoCapacidadSinCaida(capacidad.nombre, nombre, r.motivos, r.diseno.sinDato) + " " +
          alternativas);
    } else {
      corrida_.Mensaje(TextoRotulado(
          Rotulo(kResultadoCapacidad, EntradaCon(capacidad.nombre, nombre)),
          kTextoCapacidadSinConvergencia + corrida_.SinDerivada(r.diseno) + ". " + alternativas));
    }
    return;
  }
  // Quoted as the pressure-drop lines quote it, with the factor it came from.
  const std::string caidaInundacion = TextoCaidaInundacionEmpaque(corrida_.entorno, caso_.Empaque);
  if (r.fin == FinCapacidad::kEnBanda && r.diseno.banda) {
    corrida_.Mensaje(
        TextoCapacidadEnBanda(capacidad.nombre, nombre, caidaInundacion,
                              corrida_.TextoVelocidad(extremo_.QG / r.diseno.banda->fallaMayor),
                              corrida_.TextoVelocidad(extremo_.QG / r.diseno.banda->fallaMenor)) +
        " " + alternativas);
    return;
  }
  if (r.fin == FinCapacidad::kFueraDeAlcance) {
    corrida_.Mensaje(TextoCapacidadFueraDeAlcance(capacidad.nombre, nombre, caidaInundacion) + " " +
                     alternativas);
    return;
  }
  const std::string tope =
      caida && caida->caidaMaximaGrafico > 0
          ? TextoTresCifras(caida->caidaMaximaGrafico, corrida_.entrada.separador) +
                " inH2O(60°F)/ft"
          : std::string();
  if (r.fin == FinCapacidad::kSobreInundacion) {
    corrida_.Mensaje(
        TextoCapacidadSobreInundacionDeLaFila(capacidad.nombre, nombre, caidaInundacion,
                                              corrida_.TextoVelocidad(extremo_.QG / r.diseno.area),
                                              corrida_.TextoVelocidad(r.inundacion)) +
        " " + alternativas);
    return;
  }
  corrida_.Mensaje(TextoCapacidadFueraDelGrafico(capacidad.nombre, nombre, caidaInundacion, tope) +
                   " " + alternativas);
}

std::string CapacidadCorrida::DisenaPorInundacion(const EntradaCapacidad& capacidad) {
  if (!corrida_.correlaciones.Inundacion) return kTextoSinInundacionDeLaQueTomarla;
  ListaMensajes avisos;
  NotificadorRegistro cajas;
  const EntornoCorrelacion aparte = corrida_.Aparte(avisos, cajas);
  const double fraccion = capacidad.fraccionInundacion * caso_.AproximacionMOC;
  const ResultadoDiseno r = ConAvisosDelAreaFinal(
      aparte, [&](const auto& e, double A) { return corrida_.InundacionEnArea(e, A); },
      [&](const EnsayoArea& ensayo) {
        return DisenarPorInundacion(aparte, extremo_.QG, fraccion, ensayo, corrida_.AreaMinima());
      });
  if (r.Convergido() && r.area > 0 && std::isfinite(DiametroDeArea(r.area))) return {};
  // Some area gave a flooding velocity: the design does not reach its fraction there.
  if (r.area > 0 && r.valor > 0 && r.fin != FinDiseno::kMaximoIteraciones)
    return TextoOtraNoAlcanza(
        fraccion, FormatoGeneral(100 * extremo_.QG / r.area / r.valor, Precision::Simple,
                                 corrida_.entrada.separador));
  if (r.fin == FinDiseno::kMaximoIteraciones) return kTextoDisenoSinConvergencia;
  return kTextoSinInundacionDeLaQueTomarla;
}

}  // namespace velumbra
