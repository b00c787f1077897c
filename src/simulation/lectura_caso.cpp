#include "simulation/lectura_caso.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "model/unidades.h"
#include "simulation/diseno.h"
#include "simulation/leer_numero.h"
#include "simulation/propiedades_componentes.h"
#include "substances/textos_sustancias.h"

namespace velumbra {

namespace {

bool Finito(double v) { return std::isfinite(v); }

// A box whose number has no unit (the molecular weight), or one converted apart.
constexpr int kSinUnidad = -1;

}  // namespace

LecturaCaso::LecturaCaso(ContextoAplicacion& contexto, const EntradaCaso& entrada)
    : ctx_(contexto), caso_(contexto.caso), entrada_(entrada) {
  for (std::size_t k = 0; k < entrada_.txtDatoCorr.size(); ++k)
    datos_[k] = AnalizarNumero(entrada_.txtDatoCorr[k], entrada_.separador);
  for (std::size_t k = 0; k < entrada_.TxtDis.size(); ++k)
    diseno_[k] = AnalizarNumero(entrada_.TxtDis[k], entrada_.separador);
}

double LecturaCaso::Interno(int categoria, double mostrado) const {
  return AInterno(ctx_.unidades, categoria, mostrado);
}

// The typed number in the internal unit of its category (kSinUnidad: as typed), or nothing
// when the box is empty; a value the box only shows, as the case holds it. A number that does
// not fit a double, before or after the conversion, is recorded by its stream and quantity
// and gives nothing: the target keeps its value.
std::optional<double> LecturaCaso::Convertido(int cantidad, int corriente, int categoria,
                                              const char* dato) {
  if (const std::optional<double>& r = entrada_.Retenido(cantidad, corriente)) {
    if (Finito(*r)) return *r;
    desbordes_.push_back(TextoValorDesbordado(dato, corriente));
    return std::nullopt;
  }
  if (!EstaLleno(entrada_.Dato(cantidad, corriente))) return std::nullopt;
  const auto v = Dato(cantidad, corriente).Valor();
  const double x = !v ? 0 : categoria == kSinUnidad ? *v : Interno(categoria, *v);
  if (!v || !Finito(x)) {
    desbordes_.push_back(TextoValorDesbordado(dato, corriente));
    return std::nullopt;
  }
  return x;
}

bool LecturaCaso::Desbordes() {
  const std::pair<PorCorriente*, const char*> campos[] = {
      {&caso_.FlujoMasicoCorriente, "el flujo"},
      {&caso_.FlujoMolarCorriente, "el flujo"},
      {&caso_.FlujoVolCorriente, "el flujo"},
      {&caso_.VelocidadCorriente, "la velocidad"},
      {&caso_.PresionCorriente, "la presión"},
      {&caso_.TemperaturaCorriente, "la temperatura"},
      {&caso_.DensidadCorriente, "la densidad"},
      {&caso_.VolMolarCorriente, "el volumen molar"},
      {&caso_.CompresibilidadCorriente, "el factor de compresibilidad"},
      {&caso_.PesoMolecCorriente, "el peso molecular"},
      {&caso_.ViscosidadCorriente, "la viscosidad"},
      {&caso_.TensionCorriente, "la tensión superficial"}};
  for (const auto& [campo, dato] : campos)
    for (int i = 0; i < kNumCorrientes; ++i)
      if (!Finito((*campo)[i])) {
        (*campo)[i] = 0;
        desbordes_.push_back(TextoValorDesbordado(dato, i));
      }
  std::vector<std::string> vistos;
  for (const auto& d : desbordes_)
    if (std::find(vistos.begin(), vistos.end(), d) == vistos.end()) vistos.push_back(d);
  for (const auto& d : vistos) Mensaje(d);
  desbordes_.clear();
  return !vistos.empty();
}

// A filled box whose text is not a number in the regional form (a point under a decimal
// comma, a stray letter) stops the run naming the stream and the quantity: read as 0 or as
// its leading digits it would run a case the user did not type.
bool LecturaCaso::TextosNoNumericos() {
  static constexpr const char* kDatos[kNumDatosCorriente] = {
      "el flujo",      "la temperatura",         "la presión",       "la densidad",
      "la viscosidad", "la tensión superficial", "el peso molecular"};
  std::vector<std::string> faltas;
  auto revisar = [&](const std::string& texto, const NumeroLeido& leido) {
    return !EstaLleno(texto) || leido.TieneForma();
  };
  // A box that only shows a value the case keeps is not read.
  for (int i = 0; i < kNumCorrientes; ++i)
    for (int q = 0; q < kNumDatosCorriente; ++q)
      if (!entrada_.Retenido(q, i) && !revisar(entrada_.Dato(q, i), Dato(q, i)))
        faltas.push_back(TextoNoNumero(kDatos[q], i, entrada_.Dato(q, i)));
  const std::pair<int, const char*> diseno[] = {{kDisCriterio, "el criterio de diseño"},
                                                {kDisDiametro, "el diámetro"},
                                                {kDisAltura, "la altura del empaque"}};
  for (const auto& [caja, dato] : diseno) {
    // The box the mode does not read is not checked.
    if ((caja == kDisCriterio && entrada_.ModoCalculo != kModoDiseno) ||
        (caja == kDisDiametro && entrada_.ModoCalculo != kModoEvaluacion) ||
        entrada_.retenidoDis[caja])
      continue;
    if (!revisar(entrada_.TxtDis[caja], Diseno(caja)))
      faltas.push_back(TextoNoNumeroDiseno(dato, entrada_.TxtDis[caja]));
  }
  if (faltas.empty()) return false;
  // One box for the first; the message list names them all.
  Caja(faltas.front());
  for (const auto& f : faltas) Mensaje(f);
  return true;
}

void LecturaCaso::LeerCorrientes() {
  for (int i = 0; i < kNumCorrientes; ++i) {
    if (auto p = Convertido(kDatoPresion, i, kCatPresion, "la presión"))
      caso_.PresionCorriente[i] = *p;
    // Checked as typed, then converted with its unit's offset; a kept value is in kelvin.
    if (auto v = Convertido(kDatoTemperatura, i, kSinUnidad, "la temperatura"))
      caso_.TemperaturaCorriente[i] =
          entrada_.Retenido(kDatoTemperatura, i) ? *v : Interno(kCatTemperatura, *v);
  }
}

// A negative pressure, temperature or mole fraction (flujos false), or a negative flow or
// packed height (flujos true), stops the run naming the stream and the quantity.
bool LecturaCaso::ValoresNegativos(bool flujos) {
  std::vector<std::string> faltas;
  for (int i = 0; i < kNumCorrientes; ++i) {
    if (!flujos) {
      if (caso_.PresionCorriente[i] < 0) faltas.push_back(TextoValorNegativo("la presión", i));
      if (caso_.TemperaturaCorriente[i] < 0)
        faltas.push_back(TextoValorNegativo("la temperatura", i));
      for (double x : caso_.Composicion[i])
        if (x < 0) {
          faltas.push_back(TextoValorNegativo("una fracción molar", i));
          break;
        }
    } else if (caso_.FlujoMolarCorriente[i] < 0 || caso_.FlujoMasicoCorriente[i] < 0 ||
               caso_.FlujoVolCorriente[i] < 0) {
      faltas.push_back(TextoValorNegativo("el flujo", i));
    }
  }
  for (const auto& f : faltas) Mensaje(f);
  return !faltas.empty();
}

bool LecturaCaso::SinComponentesParaEstimar() {
  if (caso_.ComponentesDeBase && caso_.NumComponentes > 0) return false;
  std::vector<std::string> corrientes;
  for (int i = 0; i < kNumCorrientes; ++i)
    if (entrada_.chkEstimar[i]) corrientes.push_back(TextoEstimacionSinComponentes(i));
  if (corrientes.empty()) return false;
  Mensaje(kTextoSeleccionVacia);
  for (const auto& c : corrientes) Mensaje(c);
  return true;
}

void LecturaCaso::LeerFlujos() {
  for (int i = 0; i < kNumCorrientes; ++i) {
    const auto& t = entrada_.Dato(kDatoFlujo, i);
    const int base = entrada_.cmbFB[i];
    if (!EstaLleno(t) || base < kFlujoMolar || base > kFlujoVolumetrico) continue;
    const int categorias[] = {kCatFlujoMolar, kCatFlujoMasico, kCatFlujoVolumen};
    const auto F = Convertido(kDatoFlujo, i, categorias[base], "el flujo");
    if (!F) continue;
    const double rho = caso_.DensidadCorriente[i];
    const double M = caso_.PesoMolecCorriente[i];
    switch (base) {
      case kFlujoMolar:
        caso_.FlujoMolarCorriente[i] = *F;
        caso_.FlujoMasicoCorriente[i] = caso_.FlujoMolarCorriente[i] * M;
        if (rho > 0) caso_.FlujoVolCorriente[i] = caso_.FlujoMasicoCorriente[i] / rho;
        break;
      case kFlujoMasico:
        caso_.FlujoMasicoCorriente[i] = *F;
        if (rho > 0) caso_.FlujoVolCorriente[i] = caso_.FlujoMasicoCorriente[i] / rho;
        if (M > 0) caso_.FlujoMolarCorriente[i] = caso_.FlujoMasicoCorriente[i] / M;
        break;
      case kFlujoVolumetrico:
        caso_.FlujoVolCorriente[i] = *F;
        caso_.FlujoMasicoCorriente[i] = caso_.FlujoVolCorriente[i] * rho;
        if (M > 0) caso_.FlujoMolarCorriente[i] = caso_.FlujoMasicoCorriente[i] / M;
        break;
      default:
        break;
    }
  }
}

// Design inputs of the mode; an end of the run when they cannot start it.
std::optional<EstadoSimulacion> LecturaCaso::LeerDiseno() {
  // A number that does not fit a double reads as infinite, so the checks below refuse it.
  auto numero = [&](int caja) {
    return Diseno(caja).Valor().value_or(std::numeric_limits<double>::infinity());
  };
  // The box's number as the case holds it: a value the box only shows as it stands, a typed
  // one through `convertir`.
  auto delCaso = [&](int caja, auto convertir) {
    const std::optional<double>& r = entrada_.retenidoDis[caja];
    return r ? *r : convertir(numero(caja));
  };
  // The value as the message shows it: the number, or the text as typed when it has none.
  auto comoTexto = [&](double valor, int caja) {
    return Finito(valor) ? FormatoNumeroMensaje(valor) : " " + entrada_.TxtDis[caja];
  };
  switch (caso_.ModoCalculo) {
    case kModoNinguno:
      Caja(kTextoSinDatosDiseno);
      Mensaje(kTextoSinDatosDiseno);
      return EstadoSimulacion::kSinDatosDiseno;
    case kModoDiseno: {
      double valor = 0;
      switch (caso_.CriterioDiseno) {
        case kCriterioCaidaPresion:
          valor = caso_.CaidaPresionMax =
              delCaso(kDisCriterio, [&](double v) { return Interno(kCatPresionPorLongitud, v); });
          break;
        case kCriterioInundacion:
          valor = caso_.AproximacionInundacion =
              delCaso(kDisCriterio, [](double v) { return v / 100; });
          break;
        case kCriterioCapacidadMaxima:
          valor = caso_.AproximacionMOC = delCaso(kDisCriterio, [](double v) { return v / 100; });
          break;
        default:
          return std::nullopt;
      }
      if (!(valor > 0) || !Finito(valor)) {
        const std::string texto = kTextoCriterioInvalido + comoTexto(valor, kDisCriterio);
        Caja(texto);
        Mensaje(texto);
        for (double* v :
             {&caso_.CaidaPresionMax, &caso_.AproximacionInundacion, &caso_.AproximacionMOC})
          if (!Finito(*v)) *v = 0;
        return EstadoSimulacion::kDatosInvalidos;
      }
      return std::nullopt;
    }
    case kModoEvaluacion: {
      const double D = delCaso(kDisDiametro, [&](double v) { return Interno(kCatLongitud, v); });
      const double A = (1.0 / 4.0 * kPiGeometria) * D * D;
      // A diameter whose cross-section does not fit a double (or underflows to 0) is as
      // unusable as one ≤ 0: the velocities and the packed volume would be infinite.
      if (!(D > 0) || !Finito(D) || !(A > 0) || !Finito(A)) {
        caso_.DiametroColumna = Finito(D) ? D : 0;
        const std::string texto = kTextoDiametroInvalido + comoTexto(D, kDisDiametro);
        Caja(texto);
        Mensaje(texto);
        return EstadoSimulacion::kDatosInvalidos;
      }
      caso_.DiametroColumna = caso_.DiametroCalculo = D;
      caso_.AreaTransversal = A;
      // The streams' velocities at the rated column, set here already, so a run that stops
      // at a later check leaves them as far as it got.
      for (int i = 0; i < kNumCorrientes; ++i)
        caso_.VelocidadCorriente[i] = caso_.FlujoVolCorriente[i] / A;
      if (Desbordes()) return EstadoSimulacion::kDatosInvalidos;
      return std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

std::optional<EstadoSimulacion> LecturaCaso::Leer(bool detenerse) {
  detenerse_ = detenerse;
  caso_.ModoCalculo = entrada_.ModoCalculo;
  caso_.CriterioDiseno = entrada_.CriterioDiseno;
  const int n = std::max<int>(caso_.NumComponentes, 0);
  for (int i = 0; i < kNumCorrientes; ++i) {
    caso_.Composicion[i] = entrada_.Composicion[i];
    caso_.Composicion[i].resize(n, 0.0);
    const auto& retenidas = entrada_.retenidoComposicion[i];
    for (int k = 0; k < n && k < static_cast<int>(retenidas.size()); ++k)
      if (retenidas[k]) caso_.Composicion[i][k] = *retenidas[k];
  }
  for (int r = 1; r <= kNumListasCorrelacion; ++r)
    caso_.CorrelacionCaso[r] = static_cast<int16_t>(entrada_.CmbCorrelacion[r - 1]);

  // A save reads what it can; only a run stops at text that is no number.
  if (detenerse && TextosNoNumericos()) return EstadoSimulacion::kDatosInvalidos;
  LeerCorrientes();
  const bool desbordes = Desbordes();
  if ((ValoresNegativos(false) || desbordes) && detenerse) return EstadoSimulacion::kDatosInvalidos;

  // Estimation asked for without a substance from the database cannot be honoured: reading
  // the empty boxes instead would stop the run at "missing" data the user meant to estimate.
  if (detenerse && SinComponentesParaEstimar()) return EstadoSimulacion::kDatosInvalidos;

  PropiedadesComponentes componentes;
  TrabajoEstimacion trabajo;
  if (caso_.ComponentesDeBase) componentes = ExtraerPropiedadesComponentes(caso_.Componentes, n);
  for (int i = 0; i < kNumCorrientes; ++i) {
    if (entrada_.chkEstimar[i] && caso_.ComponentesDeBase) {
      double suma = 0;
      for (double x : caso_.Composicion[i]) suma += x;
      if (suma != 0 && caso_.PresionCorriente[i] != 0 && caso_.TemperaturaCorriente[i] != 0)
        EstimarPropiedadesCorriente(ctx_, componentes, trabajo, i);
      else
        Mensaje(TextoSinDatosEstimacion(i));
      continue;
    }
    auto leer = [&](int dato, int categoria, const char* nombre, double& destino) {
      if (auto v = Convertido(dato, i, categoria, nombre)) destino = *v;
    };
    leer(kDatoDensidad, kCatDensidad, "la densidad", caso_.DensidadCorriente[i]);
    leer(kDatoViscosidad, kCatViscosidad, "la viscosidad", caso_.ViscosidadCorriente[i]);
    leer(kDatoTension, kCatTension, "la tensión superficial", caso_.TensionCorriente[i]);
    leer(kDatoPesoMolecular, kSinUnidad, "el peso molecular", caso_.PesoMolecCorriente[i]);
    if (caso_.ComponentesDeBase) {
      double promedio = 0;
      for (int k = 0; k < n; ++k) {
        auto M = k < static_cast<int>(caso_.Componentes.size())
                     ? caso_.Componentes[k][kCompPesoMolec].Numero()
                     : std::nullopt;
        promedio += M.value_or(0.0) * caso_.Composicion[i][k];
      }
      if (promedio != 0 && Finito(promedio)) caso_.PesoMolecCorriente[i] = promedio;
    }
  }

  LeerFlujos();
  // Typed values too large for a double, and flows derived past it (a tiny molecular weight,
  // a huge density), stop the run naming stream and quantity.
  const bool desbordados = Desbordes();
  if ((ValoresNegativos(true) || desbordados) && detenerse)
    return EstadoSimulacion::kDatosInvalidos;
  const std::optional<EstadoSimulacion> fin = LeerDiseno();
  if (!detenerse) RetenidosDeDiseno();
  return fin;
}

// The mode decides what a run reads of the design boxes, not what the file keeps: a save
// writes the values the diameter and criterion boxes only show whichever mode the boxes give.
void LecturaCaso::RetenidosDeDiseno() {
  if (const std::optional<double>& D = entrada_.retenidoDis[kDisDiametro])
    caso_.DiametroColumna = *D;
  const std::optional<double>& c = entrada_.retenidoDis[kDisCriterio];
  if (!c) return;
  switch (caso_.CriterioDiseno) {
    case kCriterioCaidaPresion:
      caso_.CaidaPresionMax = *c;
      break;
    case kCriterioInundacion:
      caso_.AproximacionInundacion = *c;
      break;
    case kCriterioCapacidadMaxima:
      caso_.AproximacionMOC = *c;
      break;
    default:
      break;
  }
}

void LecturaCaso::LeerAltura() {
  const auto& t = entrada_.TxtDis[kDisAltura];
  const std::optional<double>& retenida = entrada_.retenidoDis[kDisAltura];
  if (!EstaLleno(t) && !retenida) return;
  const auto v = retenida ? retenida : Diseno(kDisAltura).Valor();
  const double H = retenida ? *retenida : v ? Interno(kCatLongitud, *v) : 0;
  // A save keeps the height as typed or as the file holds it; only a run refuses it.
  if (!detenerse_ && v && Finito(H))
    caso_.AlturaEmpaque = H;
  else if (!v || !Finito(H) || !Finito(H * caso_.AreaTransversal))
    Mensaje(kTextoAlturaDesbordada);
  else if (H < 0)
    Mensaje("Valor negativo de la altura del empaque");
  else
    caso_.AlturaEmpaque = H;
}

}  // namespace velumbra
