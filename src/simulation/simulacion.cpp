#include "simulation/simulacion.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "hydraulics/calcular_inundacion.h"
#include "model/avisos.h"
#include "model/avisos_rotulados.h"
#include "model/notificador.h"
#include "simulation/capacidad_corrida.h"
#include "simulation/contexto_corrida.h"
#include "simulation/diseno.h"
#include "simulation/disenos_corrida.h"
#include "simulation/lectura_caso.h"
#include "simulation/lineas_pagina.h"
#include "simulation/revisiones_corrida.h"
#include "simulation/textos_simulacion.h"

namespace velumbra {

namespace {

// One run, its stages in the order they happen: read the case, choose the design end and check
// its data, the hydraulics of the chosen mode (the rating, or one of the three designs and the
// results at the column it sized), the checks on the results, the finish. What the stages share
// is the run's context (ContextoCorrida); the designs, the capacity and the checks are concerns
// of their own beside it.
class Corrida {
 public:
  Corrida(ContextoAplicacion& contexto, const EntradaCaso& entrada,
          const CorrelacionesHidraulicas& correlaciones)
      : corrida_(contexto, entrada, correlaciones),
        ctx_(contexto),
        caso_(contexto.caso),
        extremo_(corrida_.extremo),
        lectura_(contexto, entrada),
        capacidad_(corrida_),
        disenos_(corrida_, capacidad_) {}

  ResultadoSimulacion Ejecutar();
  // The reading stage alone, every box read whatever it holds: what a save keeps.
  void Leer();

 private:
  void Mensaje(const std::string& texto) { corrida_.Mensaje(texto); }
  void Caja(const std::string& texto) { ctx_.notificador.Mostrar(texto, kTituloAplicacion); }
  ResultadoSimulacion Fin(EstadoSimulacion estado);

  bool ExtremoDeDiseno();
  bool ElegirExtremo();
  bool RevisarExtremo();
  void FaltaFlujo(int i, std::vector<std::string>& faltas) const;
  EstadoSimulacion Hidraulica();
  EstadoSimulacion EnColumnaDisenada(const ColumnaDisenada& columna);
  void CalcularEnGeometria(bool conInundacion);
  double Guardar(double v);
  void Terminar();
  void ExplicarCeldasError();

  ContextoCorrida corrida_;
  ContextoAplicacion& ctx_;
  ModeloCaso& caso_;
  ExtremoDiseno& extremo_;
  LecturaCaso lectura_;
  CapacidadCorrida capacidad_;
  DisenosCorrida disenos_;
  // The fraction of the flooding velocity a design by flooding sought (0: none).
  double fraccionInundacion_ = 0;
};

ResultadoSimulacion Corrida::Fin(EstadoSimulacion estado) {
  // Iterations call the correlations many times: each notice is listed once.
  ctx_.mensajes.QuitarRepetidos();
  bool fallida = false;
  for (double r :
       {caso_.ResCaidaPresion, caso_.ResVelInundacion, caso_.ResVelCarga, caso_.ResCapMaxima,
        caso_.ResRetencion, caso_.ResVelHumedecimiento, caso_.ResCaidaInundacion})
    fallida = fallida || r == -1;
  return {estado, fallida || corrida_.cajas > 0};
}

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

// The design end chosen and its data checked, then the reference properties at its
// temperatures; false ends the run with its message.
bool Corrida::ExtremoDeDiseno() {
  if (!ElegirExtremo() || !RevisarExtremo()) return false;
  extremo_.ref =
      ObtenerPropiedadesReferencia(ctx_, caso_.TemperaturaCorriente[caso_.CorrienteGas + 1],
                                   caso_.TemperaturaCorriente[caso_.CorrienteGas]);
  return true;
}

// The rating, or the design the design page's criterion names, each one call with its end.
EstadoSimulacion Corrida::Hidraulica() {
  if (caso_.ModoCalculo == kModoEvaluacion) {
    // The rated column's results first: its capacity may be a fraction of its flooding velocity.
    CalcularEnGeometria(true);
    capacidad_.DeLaColumnaEvaluada();
    return EstadoSimulacion::kCompleta;
  }
  if (caso_.ModoCalculo != kModoDiseno) return EstadoSimulacion::kCompleta;
  switch (caso_.CriterioDiseno) {
    case kCriterioCaidaPresion:
      return EnColumnaDisenada(disenos_.PorCaidaPresion());
    case kCriterioInundacion:
      return EnColumnaDisenada(disenos_.PorInundacion());
    case kCriterioCapacidadMaxima:
      return EnColumnaDisenada(disenos_.PorCapacidad());
    default:
      // A criterion without a method sizes nothing.
      return EnColumnaDisenada({});
  }
}

// Every result at the column a design sized, but the flooding velocity a design by flooding found
// there. A design that sized none leaves no geometry: nothing of the failed iteration is shown
// as a result.
EstadoSimulacion Corrida::EnColumnaDisenada(const ColumnaDisenada& columna) {
  if (columna.estado != EstadoSimulacion::kCompleta) {
    caso_.AreaTransversal = caso_.DiametroCalculo = 0;
    return columna.estado;
  }
  // A design that sized nothing (a criterion or capacity entry without a method) has no
  // results to show.
  if (columna.area == 0) {
    Mensaje(kTextoSinDiametro);
    return EstadoSimulacion::kDisenoFallido;
  }
  fraccionInundacion_ = columna.fraccionInundacion;
  FijarArea(caso_, columna.area);
  if (columna.inundacion) caso_.ResVelInundacion = *columna.inundacion;
  CalcularEnGeometria(!columna.inundacion);
  return EstadoSimulacion::kCompleta;
}

// Every result at the case's geometry (the rated column, or the designed one), the holdup
// first so that a pressure drop that reads it uses this run's.
void Corrida::CalcularEnGeometria(bool conInundacion) {
  const double A = caso_.AreaTransversal, D = caso_.DiametroCalculo;
  // Each result with its notices named by its label, as its dispatcher names them, whatever
  // computes it.
  auto calcular = [&](const std::string& rotulo, const auto& correlacion) {
    const AvisosRotulados avisos(corrida_.entorno, rotulo);
    return Guardar(correlacion(avisos.Entorno()));
  };
  double retencion = kSinRetencion;
  // A failed holdup's last line says why: the pressure drop that needs the holdup repeats it.
  std::string motivoRetencion;
  if (corrida_.correlaciones.Retencion) {
    const std::size_t previos = corrida_.entorno.mensajes.Cantidad();
    retencion = caso_.ResRetencion =
        calcular(Rotulo(kResultadoRetencion, corrida_.Nombre(kListaRetencion)), [&](const auto& e) {
          return corrida_.correlaciones.Retencion(e, corrida_.Punto(A, D, kSinRetencion),
                                                  corrida_.Lista(kListaRetencion));
        });
    if (const std::size_t n = corrida_.entorno.mensajes.Cantidad(); retencion == -1 && n > previos)
      motivoRetencion = corrida_.entorno.mensajes.slots[n - 1];
  }
  PuntoOperacion punto = corrida_.Punto(A, D, retencion);
  punto.motivoRetencion = std::move(motivoRetencion);
  if (corrida_.correlaciones.CaidaPresion)
    caso_.ResCaidaPresion = calcular(
        Rotulo(kResultadoCaidaPresion, corrida_.Nombre(kListaCaidaPresion)), [&](const auto& e) {
          return corrida_.correlaciones.CaidaPresion(e, punto, corrida_.Lista(kListaCaidaPresion));
        });
  if (conInundacion && corrida_.correlaciones.Inundacion) {
    // The run records why a flooding velocity is missing where the entry can tell.
    CausaFallo causa = CausaFallo::kNinguna;
    caso_.ResVelInundacion = calcular(
        RotuloInundacion(corrida_.Lista(kListaInundacion), corrida_.Lista(kListaRetencion)),
        [&](const auto& e) {
          EntornoCorrelacion conCausa = e;
          conCausa.causaFallo = &causa;
          return corrida_.correlaciones.Inundacion(
              conCausa, punto, corrida_.Lista(kListaInundacion), corrida_.Lista(kListaRetencion));
        });
    caso_.InundacionPorLiquido =
        caso_.ResVelInundacion == -1 && causa == CausaFallo::kLiquidoSobreLinea;
  }
  if (corrida_.correlaciones.Carga)
    caso_.ResVelCarga =
        calcular(Rotulo(kResultadoCarga, corrida_.Nombre(kListaCarga)), [&](const auto& e) {
          return corrida_.correlaciones.Carga(e, punto, corrida_.Lista(kListaCarga));
        });
  if (corrida_.correlaciones.MojadoMinimo)
    caso_.ResVelHumedecimiento =
        calcular(Rotulo(kResultadoMojado, corrida_.Nombre(kListaMojado)), [&](const auto& e) {
          return corrida_.correlaciones.MojadoMinimo(e, punto, caso_.ResVelInundacion,
                                                     corrida_.Lista(kListaMojado));
        });
}

double Corrida::Guardar(double v) {
  if (std::isfinite(v)) return v;
  Mensaje(kErrorProcedimiento);
  return -1;
}

// Every cell of the results page that reads "Error" says why.
void Corrida::ExplicarCeldasError() {
  for (const std::string& linea : LineasPaginaResultados(
           caso_, ctx_.unidades, corrida_.entrada.separador, ctx_.mensajes,
           {RotuloInundacion(corrida_.Lista(kListaInundacion), corrida_.Lista(kListaRetencion)),
            Rotulo(kResultadoCarga, corrida_.Nombre(kListaCarga)),
            Rotulo(kResultadoMojado, corrida_.Nombre(kListaMojado)),
            [this](double v) { return corrida_.TextoVelocidad(v); }}))
    Mensaje(linea);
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
    ++corrida_.cajas;
    Mensaje(texto);
  });
  // A notice the run showed in a box once is listed, not shown, when it comes again (the
  // trials of a search, or another result with the same missing packing value).
  RelevoNotificador::CadaAvisoUnaVez unaVez(ctx_.notificador);
  if (auto fin = lectura_.Leer(true)) return Fin(*fin);
  if (!ExtremoDeDiseno()) return Fin(EstadoSimulacion::kDetenida);
  const EstadoSimulacion estado = Hidraulica();
  if (estado == EstadoSimulacion::kCompleta) RevisarResultados(corrida_, fraccionInundacion_);
  Terminar();
  if (estado == EstadoSimulacion::kCompleta) ExplicarCeldasError();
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
