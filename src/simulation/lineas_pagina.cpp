#include "simulation/lineas_pagina.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "model/ascii.h"
#include "model/notificador.h"
#include "model/texto_numero.h"
#include "reports/paginas_reporte.h"
#include "reports/reglas_valor.h"
#include "simulation/textos_simulacion.h"

namespace velumbra {

namespace {

// The shortest number that reads back as the value, as a file keeps it: 1E-320, not the
// fifteen digits of its nearest subnormal.
std::string Exacto(double v, char separador) {
  std::string t = TextoExacto(v, separador);
  for (char& c : t)
    if (c == 'e') c = 'E';
  return t;
}

// The value of the cell as the line quotes it: in the unit shown, or, where it overflows that
// unit, as the case holds it.
std::string ValorCelda(const CeldaSinNumero& c, char separador) {
  const bool enUnidad = c.mostrado && std::isfinite(*c.mostrado);
  const std::string unidad = enUnidad ? c.unidad : c.unidadInterna;
  return Exacto(enUnidad ? *c.mostrado : c.almacenado, separador) +
         (unidad.empty() ? std::string() : " " + unidad);
}

std::string LineaCelda(const CeldaSinNumero& c, char separador) {
  const std::string fila = c.corriente >= 0 && c.corriente < kNumCorrientes
                               ? c.fila + " de la corriente " + kNombreCorriente[c.corriente]
                               : c.fila;
  const std::string pagina = "la página \"" + TituloPaginaReporte(c.pagina) + "\"";
  const std::string valor = ValorCelda(c, separador);
  switch (c.motivo) {
    case SinNumero::kGrande:
      return TextoRotulado(
          fila,
          valor + " no cabe en su celda de " + pagina + ", que muestra números de hasta " +
              FormatoGeneral(std::numeric_limits<float>::max(), Precision::Simple, separador));
    case SinNumero::kPequeno:
      if (c.unidad == "%")
        return TextoRotulado(fila, valor + " es demasiado pequeño para su celda de " + pagina +
                                       ", que lo mostraría como 0" + separador + "00%");
      return TextoRotulado(
          fila,
          valor + " es demasiado pequeño para su celda de " + pagina +
              ", que lo mostraría como 0 o con menos cifras de las que da (muestra siete "
              "cifras desde " +
              FormatoGeneral(std::numeric_limits<float>::min(), Precision::Simple, separador) +
              ")");
    case SinNumero::kSinUnidad:
      return TextoRotulado(fila, pagina + " no puede mostrar " + valor +
                                     " en la unidad elegida, que no está en las tablas de "
                                     "unidades o no tiene factor de conversión");
    case SinNumero::kFallido:
      break;
  }
  return {};
}

// The reason of a result that failed, as the last line listed under its label gives it (its
// first sentence, without the advice after a line break); empty where none is listed.
std::string MotivoListado(const ListaMensajes& mensajes, const std::string& rotulo) {
  const std::string cabeza = rotulo + ": ";
  const std::vector<std::string> lineas = mensajes.Mensajes();
  for (auto it = lineas.rbegin(); it != lineas.rend(); ++it)
    if (it->starts_with(cabeza)) {
      const std::string texto = it->substr(cabeza.size());
      return texto.substr(0, texto.find('\r'));
    }
  return {};
}

// "; la velocidad de carga (Billet-Schultes) no se pudo determinar: <its reason>".
std::string Falta(const ListaMensajes& mensajes, const std::string& rotulo) {
  std::string nombre = rotulo;
  if (!nombre.empty()) nombre[0] = MinusculaAscii(nombre[0]);
  const std::string motivo = MotivoListado(mensajes, rotulo);
  return "; la " + nombre + " no se pudo determinar" +
         (motivo.empty() ? std::string() : ": " + motivo);
}

std::string LineaRegimen(const ModeloCaso& caso, const ListaMensajes& mensajes,
                         const RotulosRegimen& rotulos) {
  constexpr const char* kRegimen = "Régimen de Flujo";
  const int g = caso.CorrienteGas;
  auto velocidad = [&](double v) { return rotulos.velocidad ? rotulos.velocidad(v) : ""; };
  switch (ClasificarRegimen(caso).falta) {
    case FaltaRegimen::kNinguna:
      return {};
    case FaltaRegimen::kCorriente:
      return TextoRotulado(kRegimen, "sin extremo de diseño no se puede determinar");
    case FaltaRegimen::kVelocidadGas:
      return TextoRotulado(kRegimen,
                           "sin la velocidad del gas en el extremo de diseño no se puede "
                           "determinar");
    case FaltaRegimen::kInundacion:
      return TextoRotulado(kRegimen,
                           "sin la velocidad de inundación no se sabe si la columna "
                           "se inunda" +
                               Falta(mensajes, rotulos.inundacion));
    case FaltaRegimen::kCarga:
      return TextoRotulado(
          kRegimen, "la velocidad del gas, " + velocidad(caso.VelocidadCorriente[g]) +
                        ", no pasa de la de inundación, " + velocidad(caso.ResVelInundacion) +
                        ", pero sin la velocidad de carga no se distingue la precarga de la "
                        "carga" +
                        Falta(mensajes, rotulos.carga));
    case FaltaRegimen::kVelocidadLiquido:
      return TextoRotulado(kRegimen,
                           "sin la velocidad del líquido en el extremo de diseño no se distingue "
                           "la precarga de la carga insuficiente");
    case FaltaRegimen::kMojado:
      return TextoRotulado(
          kRegimen, "la velocidad del gas, " + velocidad(caso.VelocidadCorriente[g]) +
                        ", no pasa de la de carga, " + velocidad(caso.ResVelCarga) +
                        ", pero sin la velocidad mínima de humedecimiento no se distingue la "
                        "precarga de la carga insuficiente" +
                        Falta(mensajes, rotulos.mojado));
  }
  return {};
}

}  // namespace

std::vector<std::string> LineasPaginaResultados(const ModeloCaso& caso,
                                                const TablasUnidades& unidades, char separador,
                                                const ListaMensajes& mensajes,
                                                const RotulosRegimen& rotulos) {
  std::vector<std::string> lineas;
  for (const CeldaSinNumero& c : CeldasSinNumero(caso, unidades))
    if (std::string l = LineaCelda(c, separador); !l.empty()) lineas.push_back(std::move(l));
  if (std::string l = LineaRegimen(caso, mensajes, rotulos); !l.empty())
    lineas.push_back(std::move(l));
  return lineas;
}

}  // namespace velumbra
