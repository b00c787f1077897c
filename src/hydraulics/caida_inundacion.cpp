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

std::optional<double> CaidaInundacionEmpaque(const DatosEmpaque& empaque) {
  const auto Fp = ParametroEmpaque(empaque, kEmpFactorHumedo);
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

std::string TextoCaidaSobreInundacion(const EntornoCorrelacion& entorno, double barPorMetro,
                                      double inundacionPulgadas) {
  return "La caída de presión, " +
         TextoCaidaDosUnidades(entorno, barPorMetro / kBarMetroPorPulgadaPie) +
         ", supera la caída de presión de inundación de este empaque, " +
         TextoCaidaDosUnidades(entorno, inundacionPulgadas) +
         ": según esta correlación, a esta carga la columna está en el punto de inundación o más "
         "allá, diga lo que diga la velocidad de inundación";
}

std::string TextoCaidaImposible(const EntornoCorrelacion& entorno, double inundacionPulgadas) {
  static_assert(kVecesCaidaInundacionMaxima == 10, "the text says ten times");
  return "No se da la caída de presión: según esta correlación pasa de diez veces la caída de "
         "presión de inundación de este empaque, " +
         TextoCaidaDosUnidades(entorno, inundacionPulgadas) +
         ", más de lo que ningún lecho empacado puede dar: a esta carga la columna se inunda";
}

double AcotarPorCaidaInundacion(const EntornoCorrelacion& entorno, double dp,
                                const DatosEmpaque& empaque) {
  if (!Positivo(dp)) return dp;
  const auto inundacion = CaidaInundacionEmpaque(empaque);
  if (!inundacion) return dp;
  if (dp > *CaidaMaximaEmpaque(empaque)) {
    entorno.mensajes.AgregarMensaje(TextoCaidaImposible(entorno, *inundacion));
    AnotarCausa(entorno, CausaFallo::kSobreCaidaMaxima);
    return kFallo;
  }
  if (dp > *inundacion * kBarMetroPorPulgadaPie)
    entorno.mensajes.AgregarMensaje(TextoCaidaSobreInundacion(entorno, dp, *inundacion),
                                    TipoMensaje::kCaidaSobreInundacion);
  return dp;
}

}  // namespace velumbra
