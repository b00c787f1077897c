#include "hydraulics/caida_inundacion.h"

#include "hydraulics/caida_presion_kister_gill.h"
#include "model/avisos_correlacion.h"
#include "model/texto_numero.h"
#include "model/unidades.h"

namespace velumbra {

namespace {

constexpr double kBarMetroPorPulgadaPie = kBarPorPulgadaAgua / kMetroPorPie;

std::string TextoEnUnidad(const EntornoCorrelacion& entorno, double barPorMetro) {
  const FormatoAvisos* f = entorno.formato;
  if (f && f->caidaPresion) return f->caidaPresion(barPorMetro);
  return TextoTresCifras(barPorMetro, f ? f->separador : '.') + " bar/m";
}

}  // namespace

bool CaidaInundacionDeFactorSeco(const DatosEmpaque& empaque) {
  return !ParametroEmpaque(empaque, kEmpFactorHumedo) &&
         ParametroEmpaque(empaque, kEmpFactorSeco).has_value();
}

std::optional<double> CaidaInundacionEmpaque(const DatosEmpaque& empaque) {
  const auto Fp = ParametroEmpaque(
      empaque, CaidaInundacionDeFactorSeco(empaque) ? kEmpFactorSeco : kEmpFactorHumedo);
  if (!Fp || !Positivo(*Fp)) return std::nullopt;
  const double p = CaidaPresionInundacionCapacidad(*Fp);
  if (!Positivo(p)) return std::nullopt;
  return p;
}

std::optional<double> CaidaMaximaEmpaque(const DatosEmpaque& empaque) {
  const auto inundacion = CaidaInundacionEmpaque(empaque);
  if (!inundacion) return std::nullopt;
  return kVecesCaidaInundacionMaxima * *inundacion * kBarMetroPorPulgadaPie;
}

std::string TextoCaidaDosUnidades(const EntornoCorrelacion& entorno, double pulgadasPorPie) {
  const char separador = entorno.formato ? entorno.formato->separador : '.';
  return TextoTresCifras(pulgadasPorPie, separador) + " inH2O(60°F)/ft (" +
         TextoEnUnidad(entorno, pulgadasPorPie * kBarMetroPorPulgadaPie) + ")";
}

std::string TextoCaidaInundacionEmpaque(const EntornoCorrelacion& entorno,
                                        const DatosEmpaque& empaque) {
  const auto inundacion = CaidaInundacionEmpaque(empaque);
  if (!inundacion) return {};
  std::string texto = TextoCaidaDosUnidades(entorno, *inundacion);
  if (CaidaInundacionDeFactorSeco(empaque))
    texto += ", tomada de su factor de empaque seco a falta del húmedo";
  return texto;
}

namespace {

// Where a value off its chart or range was read, as the lines say it.
const char* FueraDe(LecturaCaida lectura) {
  return lectura == LecturaCaida::kFueraDelGrafico ? "fuera de su gráfico"
                                                   : "fuera de su intervalo de aplicación";
}

}  // namespace

std::string TextoCaidaSobreInundacion(const EntornoCorrelacion& entorno, double barPorMetro,
                                      const std::string& inundacion, LecturaCaida lectura) {
  const std::string comparacion =
      "La caída de presión, " +
      TextoCaidaDosUnidades(entorno, barPorMetro / kBarMetroPorPulgadaPie) +
      ", supera la caída de presión de inundación de este empaque, " + inundacion;
  if (lectura != LecturaCaida::kDentro)
    return comparacion + "; pero esta correlación da ese valor " + FueraDe(lectura) +
           ", donde no dice si la columna se inunda";
  return comparacion +
         ": según esta correlación, a esta carga la columna está en el punto de inundación o más "
         "allá, diga lo que diga la velocidad de inundación";
}

std::string TextoCaidaImposible(const std::string& inundacion, LecturaCaida lectura) {
  static_assert(kVecesCaidaInundacionMaxima == 10, "the text says ten times");
  if (lectura != LecturaCaida::kDentro)
    return std::string("No se da la caída de presión: leída ") + FueraDe(lectura) +
           ", esta correlación da más de diez veces la caída de presión de inundación de este "
           "empaque, " +
           inundacion;
  return "No se da la caída de presión: según esta correlación pasa de diez veces la caída de "
         "presión de inundación de este empaque, " +
         inundacion +
         ", más de lo que ningún lecho empacado puede dar: a esta carga la columna se inunda";
}

double AcotarPorCaidaInundacion(const EntornoCorrelacion& entorno, double dp,
                                const DatosEmpaque& empaque, LecturaCaida lectura) {
  if (!Positivo(dp)) return dp;
  const auto inundacion = CaidaInundacionEmpaque(empaque);
  if (!inundacion) return dp;
  if (dp > *CaidaMaximaEmpaque(empaque)) {
    entorno.mensajes.AgregarMensaje(
        TextoCaidaImposible(TextoCaidaInundacionEmpaque(entorno, empaque), lectura));
    // Past flooding where the correlation reads its chart; read beyond it, only a load too high.
    AnotarCausa(entorno, lectura == LecturaCaida::kDentro ? CausaFallo::kSobreCaidaMaxima
                                                          : CausaFallo::kSobreCurvaMayor);
    return kFallo;
  }
  if (dp > *inundacion * kBarMetroPorPulgadaPie)
    entorno.mensajes.AgregarMensaje(
        TextoCaidaSobreInundacion(entorno, dp, TextoCaidaInundacionEmpaque(entorno, empaque),
                                  lectura),
        TipoMensaje::kCaidaSobreInundacion);
  return dp;
}

}  // namespace velumbra
