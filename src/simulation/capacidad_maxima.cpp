#include "simulation/capacidad_maxima.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/lista_mensajes.h"
#include "model/notificador.h"
#include "simulation/diseno.h"
#include "simulation/textos_simulacion.h"

namespace velumbra {

namespace {

// The environment of entorno with a message list and boxes of its own: a correlation asked
// apart.
struct Aparte {
  explicit Aparte(const EntornoCorrelacion& e)
      : entorno{e.ajustes, e.CarpetaRedes, avisos, cajas, e.actualizaciones} {}
  bool SinAvisos() const { return avisos.Mensajes().empty() && cajas.avisos.empty(); }
  ListaMensajes avisos;
  NotificadorRegistro cajas;
  const EntornoCorrelacion entorno;
};

}  // namespace

std::optional<double> MedianaInundacion(
    const EntornoCorrelacion& entorno, int entradas,
    const std::function<double(const EntornoCorrelacion&, int)>& inundacion) {
  std::vector<double> valores;
  for (int i = 0; i < entradas; ++i) {
    Aparte aparte(entorno);
    const double u = inundacion(aparte.entorno, i);
    if (u > 0 && std::isfinite(u) && aparte.SinAvisos()) valores.push_back(u);
  }
  // However few: one value is its own median. Where the row gives none, the chosen flooding
  // entry (one of the row) has a notice as well, and nothing is weighed against it.
  if (valores.empty()) return std::nullopt;
  std::sort(valores.begin(), valores.end());
  const std::size_t n = valores.size();
  return n % 2 ? valores[n / 2] : std::sqrt(valores[n / 2 - 1] * valores[n / 2]);
}

CapacidadPorCaida BuscarCapacidadPorCaida(
    const EntornoCorrelacion& entorno, double QG, double objetivo, double areaMinima,
    const CaidaEnArea& caida,
    const std::function<std::optional<double>(double A)>& medianaInundacion) {
  // The search seeks the flood pressure drop itself: the verdict that a pressure drop lies
  // above it is what the search asks for, no notice of its trials, nor of the capacity.
  auto caidaBuscada = [&](const EntornoCorrelacion& e, double A) {
    const std::size_t previos = e.mensajes.Cantidad();
    const double dp = caida(e, A);
    e.mensajes.QuitarTipo(TipoMensaje::kCaidaSobreInundacion, previos);
    return dp;
  };
  const ListaMensajes antes = entorno.mensajes;
  // The boxes of the area the search ends on wait until the capacity found there stands.
  NotificadorRetenido cajas;
  const EntornoCorrelacion retenido{entorno.ajustes, entorno.CarpetaRedes,    entorno.mensajes,
                                    cajas,           entorno.actualizaciones, entorno.rotulo,
                                    entorno.formato, entorno.causaFallo};
  CapacidadPorCaida r;
  r.diseno = ConAvisosDelAreaFinal(retenido, caidaBuscada, [&](const EnsayoArea& ensayo) {
    return DisenarPorCaidaPresion(retenido, QG, objetivo, ensayo, areaMinima);
  });
  auto sinCapacidad = [&](FinCapacidad fin) {
    r.fin = fin;
    entorno.mensajes = antes;
    return r;
  };
  // A flood pressure drop that the correlation reaches nowhere, or only past flooding, is out
  // of its reach: the run says so in the capacity's words.
  if (r.diseno.fin == FinDiseno::kFueraDeAlcance || r.diseno.fin == FinDiseno::kInundada)
    return sinCapacidad(FinCapacidad::kFueraDeAlcance);
  if (r.diseno.fin == FinDiseno::kEnBanda) return sinCapacidad(FinCapacidad::kEnBanda);
  if (!r.diseno.Convergido() || !(r.diseno.area > 0)) {
    // The notices and boxes of the trial that says why go to the capacity's one line; the
    // limit's box shows.
    const auto listados = entorno.mensajes.Mensajes();
    for (std::size_t i = antes.Cantidad(); i < listados.size(); ++i)
      r.motivos.push_back(listados[i]);
    entorno.mensajes = antes;
    for (const auto& caja : cajas.cajas) {
      if (caja.texto == kTextoMaximoIteraciones)
        NotificadorRetenido::Pasar({caja}, entorno.notificador);
      else
        r.motivos.push_back(caja.texto);
    }
    return r;
  }
  Aparte aparte(entorno);
  const double dp = caidaBuscada(aparte.entorno, r.diseno.area);
  r.fin = dp > 0 && aparte.SinAvisos() ? FinCapacidad::kHallada : FinCapacidad::kFueraDelGrafico;
  if (r.fin == FinCapacidad::kHallada && medianaInundacion) {
    const auto mediana = medianaInundacion(r.diseno.area);
    if (mediana && QG / r.diseno.area > kCapacidadSobreMedianaInundacion * *mediana) {
      r.fin = FinCapacidad::kSobreInundacion;
      r.inundacion = *mediana;
    }
  }
  if (r.fin != FinCapacidad::kHallada) return sinCapacidad(r.fin);
  NotificadorRetenido::Pasar(cajas.cajas, entorno.notificador);
  return r;
}

}  // namespace velumbra
