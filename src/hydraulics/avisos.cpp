#include "hydraulics/avisos.h"

#include <cmath>

namespace velumbra {

void Reportar(ContextoAplicacion& contexto, Canal canal, const std::string& texto) {
  if (canal == Canal::kCaja)
    contexto.notificador.Mostrar(texto, kTituloError);
  else
    contexto.mensajes.AgregarMensaje(texto);
}

std::optional<double> ParametroEmpaque(const DatosEmpaque& empaque, int ranura) {
  return empaque[ranura].Numero();
}

std::optional<double> LeerParametro(ContextoAplicacion& contexto, int ranura, const char* aviso,
                                    Canal canal) {
  auto v = ParametroEmpaque(contexto.caso.Empaque, ranura);
  if (v) return v;
  if (canal == Canal::kLista)
    contexto.mensajes.AgregarMensaje(aviso);
  else
    contexto.notificador.Mostrar(aviso, kTituloAplicacion);
  return std::nullopt;
}

double ResultadoExplicito(ContextoAplicacion& contexto, double v) {
  if (v == kFallo) contexto.mensajes.AgregarMensaje(kErrorProcedimiento);
  return v;
}

double ResultadoFinito(ContextoAplicacion& contexto, double v) {
  if (std::isfinite(v)) return v;
  contexto.mensajes.AgregarMensaje(kErrorProcedimiento);
  return kFallo;
}

double ResultadoMagnitud(ContextoAplicacion& contexto, double v, bool flujosPositivos,
                         const char* aviso) {
  if (v == kFallo) return kFallo;
  if (!std::isfinite(v)) return ResultadoFinito(contexto, v);
  if (v < 0 || (v == 0 && flujosPositivos)) {
    contexto.mensajes.AgregarMensaje(aviso);
    return kFallo;
  }
  return v;
}

bool Positivo(double v) { return v > 0 && std::isfinite(v); }

bool ReferenciasValidas(ContextoAplicacion& contexto, std::initializer_list<double> referencias) {
  for (double v : referencias)
    if (!Positivo(v)) {
      contexto.mensajes.AgregarMensaje(kErrorProcedimiento);
      return false;
    }
  return true;
}

}  // namespace velumbra
