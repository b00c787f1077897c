/*
 * Sizes a run's column by three design methods (a maximum pressure drop, a fraction of flooding,
 * and a capacity entry) and turns each search's ResultadoDiseno into a ColumnaDisenada or a
 * simulation state. PorCaidaPresion, PorInundacion and PorCapacidad reach the searches through
 * DisenoCaidaPresion and DisenoInundacion. Those wrap each search in ConAvisosDelFinal, so the
 * trials' notices are listed under the search's label and are relabelled as the result only on
 * convergence. Columna maps a result to a column, or hands it to SinColumna, which lists the line
 * saying why there is no column. Desbordada handles areas no double holds. The capacity paths also
 * write ResCapMaxima into caso_.
 */
#include "simulation/disenos_corrida.h"

#include "hydraulics/caida_inundacion.h"
#include "hydraulics/calcular_inundacion.h"
#include "model/avisos_rotulados.h"
#include "model/notificador.h"
#include "model/texto_numero.h"

namespace velumbra {

ColumnaDisenada DisenosCorrida::PorCaidaPresion() {
  // rotulo labels every line this design lists, both the packing check below and any line
  // SinColumna writes.
  const std::string rotulo = Rotulo(kDisenoCaidaPresion, corrida_.Nombre(kListaCaidaPresion));
  // A target no bed of the packing carries: the column floods at it, whatever its size.
  if (const auto maxima = CaidaMaximaEmpaque(caso_.Empaque);
      maxima && caso_.CaidaPresionMax > *maxima) {
    corrida_.Mensaje(TextoRotulado(
        rotulo,
        TextoCaidaMaximaInundada(corrida_.formato.caidaPresion(caso_.CaidaPresionMax),
                                 TextoCaidaInundacionEmpaque(corrida_.entorno, caso_.Empaque))));
    // This returns before any search runs, so no trial is made for a target beyond the packing's
    // maximum.
    return {EstadoSimulacion::kCaidaMaximaInundada};
  }
  // true marks a pressure-drop design: Columna leaves inundacion unset, and SinColumna quotes
  // values in bar/m rather than as percentages of flooding.
  return Columna(DisenoCaidaPresion(caso_.CaidaPresionMax), rotulo, true, caso_.CaidaPresionMax);
}

ColumnaDisenada DisenosCorrida::PorInundacion() {
  // The case's approach is the fraction of the flooding velocity the gas velocity QG/A must reach;
  // for example, 0.8 sizes for 80 %.
  const double fraccion = caso_.AproximacionInundacion;
  ColumnaDisenada c =
      Columna(DisenoInundacion(fraccion), RotuloDisenoInundacion(nullptr), false, fraccion);
  c.fraccionInundacion = fraccion;
  return c;
}

ColumnaDisenada DisenosCorrida::PorCapacidad() {
  const EntradaCapacidad* moc = capacidad_.Entrada();
  // A capacity entry without a method sizes nothing.
  if (!moc) return {};
  if (!moc->caidaInundacion) {
    // A fraction of the flooding velocity: the design by flooding at that fraction of the
    // approach.
    const double fraccion = moc->fraccionInundacion * caso_.AproximacionMOC;
    ColumnaDisenada c =
        Columna(DisenoInundacion(fraccion, moc), RotuloDisenoInundacion(moc), false, fraccion);
    c.fraccionInundacion = fraccion;
    // c.inundacion is set only where Columna gave a complete column, so ResCapMaxima is written
    // only then: the entry's fraction of the flooding velocity at the designed area.
    if (c.inundacion) caso_.ResCapMaxima = moc->fraccionInundacion * *c.inundacion;
    return c;
  }
  // The design stops where the capacity has no value: its reason is listed.
  const auto objetivo = capacidad_.CaidaInundacion(*moc);
  if (!objetivo) return {EstadoSimulacion::kSinCapacidad};
  // The column is yet to be sized: the design end's flows over the trial cross-section.
  const CapacidadPorCaida r = capacidad_.BuscarCapacidad(*objetivo, {});
  // An area no double holds ends as Desbordada, whether the capacity search converged on it or the
  // design inside that search overflowed.
  if ((r.fin == FinCapacidad::kHallada && r.diseno.Convergido() && !AreaFinita(r.diseno.area)) ||
      r.diseno.fin == FinDiseno::kDesbordada)
    return Desbordada();
  // capacidad_.SinCapacidad runs before either return below, so anything it lists comes before the
  // design's own line.
  if (r.fin != FinCapacidad::kHallada || !Disenada(r.diseno)) {
    capacidad_.SinCapacidad(r, *moc, {});
    // A search that ran out of steps did not converge; any other end is the capacity's own,
    // which its line names.
    const bool sinConvergencia =
        r.fin == FinCapacidad::kSinConvergencia && (r.diseno.fin == FinDiseno::kMaximoIteraciones ||
                                                    r.diseno.fin == FinDiseno::kFalloAritmetico);
    if (!sinConvergencia) return {EstadoSimulacion::kSinCapacidad};
    return {SinColumna(
        r.diseno,
        Rotulo(kDisenoCapacidad, EntradaCon(moc->nombre, corrida_.Nombre(kListaCaidaPresion))),
        true, *objetivo)};
  }
  // The gas velocity at capacity is QG over the area the capacity search designed. The column runs
  // at AproximacionMOC of that velocity, so A = area/AproximacionMOC: 0.5 m² at an approach of 0.8
  // gives 0.625 m².
  caso_.ResCapMaxima = extremo_.QG / r.diseno.area;
  const double A = extremo_.QG / (caso_.AproximacionMOC * caso_.ResCapMaxima);
  // A very small approach can push A past the largest double; that is reported the same way as an
  // overflowing search.
  if (!AreaFinita(A)) return Desbordada();
  return {EstadoSimulacion::kCompleta, A};
}

ColumnaDisenada DisenosCorrida::Columna(const ResultadoDiseno& r, const std::string& rotulo,
                                        bool porCaida, double objetivo) {
  // A converged but non-finite area is treated like kDesbordada; both list
  // kTextoDiametroDesbordado and yield kDatosInvalidos.
  if ((r.Convergido() && !AreaFinita(r.area)) || r.fin == FinDiseno::kDesbordada)
    return Desbordada();
  // SinColumna lists the reason and supplies the state; the column then carries no area.
  if (!Disenada(r)) return {SinColumna(r, rotulo, porCaida, objetivo)};
  ColumnaDisenada c{EstadoSimulacion::kCompleta, r.area};
  // For the flooding design, valor is the flooding velocity at the area found. For the pressure
  // drop it is bar/m and is not kept.
  if (!porCaida) c.inundacion = r.valor;
  return c;
}

ColumnaDisenada DisenosCorrida::Desbordada() {
  corrida_.Mensaje(kTextoDiametroDesbordado);
  return {EstadoSimulacion::kDatosInvalidos};
}

ResultadoDiseno DisenosCorrida::ConAvisosDelFinal(const RotulosBusqueda& rotulos,
                                                  const EnsayoDiseno& ensayo,
                                                  const BusquedaRotulada& buscar) {
  // avisos labels what the trials list with the search's label, and its Entorno carries that
  // labelling through the whole search.
  AvisosRotulados avisos(corrida_.entorno, rotulos.busqueda);
  const EntornoCorrelacion& entorno = avisos.Entorno();
  // This is the box count before the search. If it has changed by the end, the list is not
  // relabelled as the result even on convergence.
  const int cajas = corrida_.cajas;
  const ResultadoDiseno r = ConAvisosDelAreaFinal(
      entorno, ensayo, [&](const EnsayoArea& e) { return buscar(entorno, e); });
  if (r.Convergido() && corrida_.cajas == cajas) avisos.RotularListaComo(rotulos.resultado);
  return r;
}

ResultadoDiseno DisenosCorrida::DisenoCaidaPresion(double objetivo) {
  // Without a pressure-drop correlation, this returns a default result (fin kFalloAritmetico)
  // without making any trial.
  if (!corrida_.correlaciones.CaidaPresion) return {};
  const std::string_view dp = corrida_.Nombre(kListaCaidaPresion);
  return ConAvisosDelFinal(
      {Rotulo(kDisenoCaidaPresion, dp), Rotulo(kResultadoCaidaPresion, dp)},
      [&](const auto& entorno, double A) {
        // Each trial evaluates the run's pressure-drop correlation at A, under the environment the
        // search hands it.
        return corrida_.CaidaPresionEn(entorno, A, corrida_.Lista(kListaCaidaPresion));
      },
      [&](const auto& entorno, const auto& ensayo) {
        // AreaMinima bounds the search from below; a root under it ends as kFueraDeAlcance.
        return DisenarPorCaidaPresion(entorno, extremo_.QG, objetivo, ensayo,
                                      corrida_.AreaMinima());
      });
}

std::string DisenosCorrida::RotuloDisenoInundacion(const EntradaCapacidad* capacidad) const {
  const std::string_view inundacion = corrida_.Nombre(kListaInundacion);
  return capacidad ? Rotulo(kDisenoCapacidad, EntradaCon(capacidad->nombre, inundacion))
                   : Rotulo(kDisenoInundacion, inundacion);
}

ResultadoDiseno DisenosCorrida::DisenoInundacion(double fraccion,
                                                 const EntradaCapacidad* capacidad) {
  // The line is listed here and sinDato is set, so SinColumna returns kDisenoSinDatos without
  // listing a second line.
  if (!corrida_.correlaciones.Inundacion) {
    corrida_.Mensaje(TextoRotulado(RotuloDisenoInundacion(capacidad), kTextoSinInundacion));
    ResultadoDiseno r;
    r.fin = FinDiseno::kFalloCorrelacion;
    r.sinDato = true;
    return r;
  }
  const RotulosBusqueda rotulos{
      RotuloDisenoInundacion(capacidad),
      RotuloInundacion(corrida_.Lista(kListaInundacion), corrida_.Lista(kListaRetencion))};
  // The notices of a trial describe the column of its area: a range notice of an area the
  // search left would flag a flooding velocity that lies within range.
  return ConAvisosDelFinal(
      rotulos, [&](const auto& entorno, double A) { return corrida_.InundacionEnArea(entorno, A); },
      [&](const auto& entorno, const auto& ensayo) {
        return DisenarPorInundacion(entorno, extremo_.QG, fraccion, ensayo, corrida_.AreaMinima());
      });
}

std::string DisenosCorrida::InundacionDeLaColumna(double A) {
  const std::string nombre(corrida_.Nombre(kListaInundacion));
  // This returns a phrase, not a state: it fills a clause of the band line, so a missing
  // correlation still reads as text.
  if (!corrida_.correlaciones.Inundacion) return "sin velocidad de inundación";
  ListaMensajes avisos;
  NotificadorRegistro cajas;
  // Aparte sends notices and boxes to these locals, which end with this call, so the extra trial
  // lists nothing in the run.
  const EntornoCorrelacion aparte = corrida_.Aparte(avisos, cajas);
  const double inundacion = corrida_.InundacionEnArea(aparte, A);
  // The negated test also rejects NaN.
  if (!(inundacion > 0) || !std::isfinite(inundacion))
    return "sin velocidad de inundación de " + nombre;
  // This is the gas velocity as a percentage of flooding, shown to one decimal. For example, QG 1
  // m³/s, A 0.5 m² and flooding 2.5 m/s give 80 %, so "no se inunda"; at 100 % or more the column
  // floods.
  const double porcentaje = 100 * extremo_.QG / A / inundacion;
  return std::string(porcentaje >= 100 ? "la columna se inunda" : "la columna no se inunda") +
         ": " + nombre + ", " +
         FormatoGeneral(std::round(10 * porcentaje) / 10, Precision::Simple,
                        corrida_.entrada.separador) +
         " % de la velocidad de inundación";
}

EstadoSimulacion DisenosCorrida::SinColumna(const ResultadoDiseno& r, const std::string& rotulo,
                                            bool porCaida, double objetivo) {
  const char separador = corrida_.entrada.separador;
  const FormatoAvisos& formato = corrida_.formato;
  auto linea = [&](const std::string& texto) { corrida_.Mensaje(TextoRotulado(rotulo, texto)); };
  auto diametro = [&](double A) { return corrida_.TextoLongitud(DiametroDeArea(A)); };
  auto velocidad = [&](double v) { return corrida_.TextoVelocidad(v); };
  // The gas velocity at the area nearest the target, or zero where no area was reached.
  const double gas = r.area > 0 ? extremo_.QG / r.area : 0;
  // A trial's value as the line quotes it: the pressure drop, or the percentage of flooding.
  auto porcentaje = [&](double A, double valor) {
    // The gas velocity over the flooding velocity, in percent: the quantity the flooding design
    // aims at as 100·fraccion.
    return FormatoGeneral(100 * extremo_.QG / A / valor, Precision::Simple, separador);
  };
  auto cerca = [&] {
    // The nearest value found, in the target's own unit: bar/m, or percent of flooding.
    if (porCaida) return formato.caidaPresion(r.valor);
    return porcentaje(r.area, r.valor);
  };
  auto buscado = [&] {
    if (porCaida) return formato.caidaPresion(objetivo);
    return FormatoGeneral(100 * objetivo, Precision::Simple, separador);
  };
  // The nearest value is quoted only where both the area and its value are positive; otherwise the
  // generic no-result line is listed.
  const bool conValor = r.area > 0 && r.valor > 0;
  switch (r.fin) {
    case FinDiseno::kFalloCorrelacion:
      // The trial that stopped it listed why: a value the correlation lacks, or its failure at
      // every area tried.
      if (r.sinDato) return EstadoSimulacion::kDisenoSinDatos;
      linea(kTextoDisenoSinResultado);
      return EstadoSimulacion::kDisenoSinResultado;
    case FinDiseno::kEnBanda:
      // A kEnBanda result without its band breaks out of the switch to the non-convergence line.
      if (const auto& b = r.banda) {
        // The column below the band lies above the target, the one above it below.
        if (porCaida) {
          // Each side quotes its pressure drop and whether that column floods, the latter computed
          // afresh at its area by InundacionDeLaColumna.
          linea(TextoDisenoEnBanda(buscado(), diametro(b->fallaMenor), diametro(b->fallaMayor),
                                   diametro(b->areaMenor), formato.caidaPresion(b->valorMenor),
                                   InundacionDeLaColumna(b->areaMenor), diametro(b->areaMayor),
                                   formato.caidaPresion(b->valorMayor),
                                   "cumple la caída máxima de presión indicada; " +
                                       InundacionDeLaColumna(b->areaMayor)));
        } else {
          auto como = [&](double A, double valor) {
            // The column floods where its gas velocity reaches the flooding velocity.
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
      // areaMotivo marks the case where every area tried flooded.
      if (r.areaMotivo) {
        linea(TextoDisenoInundadoEnTodas(velocidad(extremo_.QG / *r.areaMotivo),
                                         diametro(*r.areaMotivo)));
        // For the pressure drop, flooding at every area gives the same state as PorCaidaPresion's
        // packing check.
        if (porCaida) return EstadoSimulacion::kCaidaMaximaInundada;
        // Any diameter only where the areas tried grew as far as a double holds.
        return r.inundadaEnTodas ? EstadoSimulacion::kDisenoInundado
                                 : EstadoSimulacion::kDisenoInundadoEnLasProbadas;
      }
      // The pressure drop sought lies past flooding: the value nearest it was found at a gas
      // velocity below flooding.
      if (porCaida && conValor) {
        linea(TextoCaidaMasAllaDeInundacion(buscado(), cerca(), velocidad(gas)));
        return EstadoSimulacion::kCaidaMaximaInundada;
      }
      // The columns flood up to a diameter, and above it the correlation does not reach the
      // fraction sought.
      if (!porCaida && conValor && r.areaInundacion) {
        linea(TextoFraccionBajoInundacion(buscado(), diametro(*r.areaInundacion), cerca(),
                                          diametro(r.area), velocidad(gas)));
        return EstadoSimulacion::kDisenoFueraDeAlcance;
      }
      // Other kInundada results are reported as out of reach, with a value or without one.
      [[fallthrough]];
    case FinDiseno::kFueraDeAlcance:
      if (!conValor) {
        linea(kTextoDisenoSinResultado);
        return EstadoSimulacion::kDisenoSinResultado;
      }
      linea(porCaida ? TextoCaidaFueraDeAlcance(buscado(), cerca(), velocidad(gas))
                     : TextoFraccionFueraDeAlcance(buscado(), cerca(), velocidad(gas)));
      return EstadoSimulacion::kDisenoFueraDeAlcance;
    default:
      break;
  }
  // The limit (its box is listed too) or an arithmetic end.
  linea(kTextoDisenoSinConvergencia + corrida_.SinDerivada(r));
  return EstadoSimulacion::kDisenoFallido;
}

}  // namespace velumbra
