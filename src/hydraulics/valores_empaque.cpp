#include "hydraulics/valores_empaque.h"

#include <cmath>
#include <string>

namespace velumbra {

namespace {

// The value's notice, with where the user can supply it.
void Avisar(const EntornoCorrelacion& entorno, const ValorEmpaque& v) {
  const std::string texto = AvisoFaltaEmpaque(v.aviso);
  if (v.canal == Canal::kLista)
    entorno.mensajes.AgregarMensaje(texto);
  else
    entorno.notificador.Mostrar(texto, kTituloAplicacion);
}

std::optional<double> Leer(const DatosEmpaque& empaque, const ValorEmpaque& v, int ranura) {
  auto x = ParametroEmpaque(empaque, ranura);
  if (!x && v.alterna >= 0) x = ParametroEmpaque(empaque, v.alterna);
  if (x && v.positivo && !(*x > 0 && std::isfinite(*x))) return std::nullopt;
  return x;
}

}  // namespace

std::optional<LecturaEmpaque> LeerEmpaque(const EntornoCorrelacion& entorno,
                                          const DatosEmpaque& empaque, const TipoExigido& tipo,
                                          const ValoresEmpaque& valores) {
  if (tipo.tipo != 0 && ParametroEmpaque(empaque, kEmpTipo) != tipo.tipo) {
    entorno.mensajes.AgregarMensaje(tipo.aviso);
    AnotarCausa(entorno, CausaFallo::kDatoFaltante);
    return std::nullopt;
  }
  LecturaEmpaque lectura{};
  for (const ValorEmpaque& v : valores) {
    if (v.ranura < 0) break;
    bool falta = false;
    for (int k = v.ranura; k < v.ranura + v.grupo; ++k) {
      if (auto x = Leer(empaque, v, k))
        lectura[k] = *x;
      else
        falta = true;
    }
    if (!falta || v.siFalta == SiFalta::kCero) continue;
    Avisar(entorno, v);
    if (v.siFalta == SiFalta::kDetiene) {
      AnotarCausa(entorno, CausaFallo::kDatoFaltante);
      return std::nullopt;
    }
  }
  return lectura;
}

}  // namespace velumbra
