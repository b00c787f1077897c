#include "model/avisos_correlacion.h"

#include <cmath>

namespace velumbra {

std::string AvisoNoConvergencia(std::string_view causa) {
  std::string texto(kAvisoNoConvergencia);
  texto += '\r';
  texto += causa;
  return texto;
}

const char* TextoCausa(CausaFallo causa) {
  switch (causa) {
    case CausaFallo::kLiquidoSobreLinea:
      return kCausaLiquidoSobreLinea;
    case CausaFallo::kParametroFlujo:
      return kCausaParametroFlujo;
    default:
      break;
  }
  return nullptr;
}

std::string AvisoFaltaEmpaque(std::string_view aviso) {
  std::string texto(aviso);
  texto += '\r';
  texto += kAvisoOtraFuenteEmpaque;
  return texto;
}

void Reportar(const EntornoCorrelacion& entorno, Canal canal, const std::string& texto) {
  if (canal == Canal::kCaja)
    entorno.notificador.Mostrar(texto, kTituloError);
  else
    entorno.mensajes.AgregarMensaje(texto);
}

std::optional<double> ParametroEmpaque(const DatosEmpaque& empaque, int ranura) {
  return empaque[ranura].Numero();
}

double ResultadoExplicito(const EntornoCorrelacion& entorno, double v) {
  if (v == kFallo) entorno.mensajes.AgregarMensaje(kErrorProcedimiento);
  return v;
}

double ResultadoFinito(const EntornoCorrelacion& entorno, double v) {
  if (std::isfinite(v)) return v;
  entorno.mensajes.AgregarMensaje(kErrorProcedimiento);
  return kFallo;
}

void AvisarFuera(const EntornoCorrelacion& entorno, TipoMensaje fuera) {
  entorno.mensajes.AgregarMensaje(
      fuera == TipoMensaje::kFueraDelGrafico ? kAvisoFueraDelGrafico : kAvisoFueraDeIntervalo,
      fuera);
}

double ResultadoMagnitud(const EntornoCorrelacion& entorno, double v, bool flujosPositivos,
                         TipoMensaje fuera) {
  if (v == kFallo) return kFallo;
  if (!std::isfinite(v)) return ResultadoFinito(entorno, v);
  if (v < 0 || (v == 0 && flujosPositivos)) {
    AvisarFuera(entorno, fuera);
    return kFallo;
  }
  return v;
}

bool Positivo(double v) { return v > 0 && std::isfinite(v); }

}  // namespace velumbra
