#include "app/configuracion.h"

#include <cmath>
#include <limits>
#include <string>

#include "app/contexto_aplicacion.h"

namespace velumbra {

namespace {

// Integer settings round to the nearest integer, halves to even (2.5 → 2, 3.5 → 4).
template <typename Entero>
Entero LeerEntero(const AlmacenConfiguracion& almacen, const std::string& clave, Entero defecto,
                  long minimo = std::numeric_limits<Entero>::min()) {
  const LecturaNumero lectura = almacen.LeerNumero(clave);
  if (lectura.estado != LecturaNumero::Estado::Valor || !std::isfinite(lectura.valor))
    return defecto;
  const double redondeado = std::nearbyint(lectura.valor);
  if (redondeado < static_cast<double>(minimo) ||
      redondeado > static_cast<double>(std::numeric_limits<Entero>::max()))
    return defecto;
  return static_cast<Entero>(redondeado);
}

double LeerReal(const AlmacenConfiguracion& almacen, const std::string& clave, double defecto) {
  const LecturaNumero lectura = almacen.LeerNumero(clave);
  if (lectura.estado != LecturaNumero::Estado::Valor || !std::isfinite(lectura.valor))
    return defecto;
  return lectura.valor;
}

std::string ClaveCorrelacion(int fila) { return "Correlacion" + std::to_string(fila); }

}  // namespace

void LeerConfiguracion(const AlmacenConfiguracion& almacen, ContextoAplicacion& contexto) {
  contexto.UsarBaseOriginal = {true, true, true};
  Configuracion& c = contexto.configuracion;
  const Configuracion defecto;
  c.MaxIteraciones = LeerEntero<int32_t>(almacen, "MaxItera", defecto.MaxIteraciones, 1);
  // A tolerance of 0 or less (a faulty earlier build stored 0) would never let an iteration
  // converge.
  c.ToleranciaMaxima = LeerReal(almacen, "MaxError", defecto.ToleranciaMaxima);
  if (!(c.ToleranciaMaxima > 0)) c.ToleranciaMaxima = defecto.ToleranciaMaxima;
  c.NumeroPasos = LeerEntero<int16_t>(almacen, "NumPasos", defecto.NumeroPasos, 1);
  c.TipoDiferencia = LeerEntero<int16_t>(almacen, "Diferenc", defecto.TipoDiferencia, 0);
  if (c.TipoDiferencia > kCentradas) c.TipoDiferencia = defecto.TipoDiferencia;
  // A choice outside its row would reach every new case and its project file; rows without
  // entries pass through unchanged.
  for (int fila = 1; fila <= kNumFilasCatalogo; ++fila) {
    int16_t& entrada = c.CorrelacionDefecto[fila];
    const int16_t primera = defecto.CorrelacionDefecto[fila];
    entrada = LeerEntero<int16_t>(almacen, ClaveCorrelacion(fila), primera);
    const auto entradas = static_cast<int16_t>(NumeroEntradas(contexto.catalogo, fila));
    if (entradas > 0 && (entrada < 0 || entrada >= entradas)) entrada = primera;
  }
  contexto.caso.CorrelacionCaso = c.CorrelacionDefecto;
  const std::optional<std::string> clave = almacen.LeerTexto("ClaveLibro");
  c.ClaveLibro = clave && !clave->empty() ? *clave : defecto.ClaveLibro;
  c.DireccionInicio = almacen.LeerTexto("DireccionInicio");
}

ResultadoAlmacen GuardarConfiguracion(const Configuracion& c, AlmacenConfiguracion& almacen) {
  almacen.EscribirNumero("MaxError", c.ToleranciaMaxima);
  almacen.EscribirNumero("NumPasos", c.NumeroPasos);
  almacen.EscribirNumero("MaxItera", c.MaxIteraciones);
  almacen.EscribirNumero("Diferenc", c.TipoDiferencia);
  for (int fila = 1; fila <= kNumFilasCatalogo; ++fila)
    almacen.EscribirNumero(ClaveCorrelacion(fila), c.CorrelacionDefecto[fila]);
  return almacen.Guardar();
}

ColocacionVentana LeerColocacion(const AlmacenConfiguracion& almacen) {
  const ColocacionVentana d;
  auto leer = [&](const std::string& clave, float defecto) {
    const double v = LeerReal(almacen, clave, defecto);
    return std::abs(v) <= std::numeric_limits<float>::max() ? static_cast<float>(v) : defecto;
  };
  auto guardado = [&](const std::string& clave) {
    const LecturaNumero l = almacen.LeerNumero(clave);
    return l.estado == LecturaNumero::Estado::Valor && std::isfinite(l.valor);
  };
  return {leer("MainLeft", d.MainLeft), leer("MainTop", d.MainTop), leer("MainWidth", d.MainWidth),
          leer("MainHeight", d.MainHeight), guardado("MainWidth") && guardado("MainHeight")};
}

void GuardarColocacion(const ColocacionVentana& p, AlmacenConfiguracion& almacen) {
  almacen.EscribirNumero("MainLeft", p.MainLeft);
  almacen.EscribirNumero("MainTop", p.MainTop);
  almacen.EscribirNumero("MainWidth", p.MainWidth);
  almacen.EscribirNumero("MainHeight", p.MainHeight);
}

}  // namespace velumbra
