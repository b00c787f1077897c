#include "model/avisos_rotulados.h"

#include <utility>

namespace velumbra {

std::string Rotulo(std::string_view resultado, std::string_view entrada) {
  std::string r(resultado);
  if (entrada.empty()) return r;
  r += " (";
  r += entrada;
  r += ')';
  return r;
}

std::string EntradaCon(std::string_view entrada, std::string_view otra) {
  std::string r(entrada);
  r += " con ";
  r += otra;
  return r;
}

void AvisosRotulados::NotificadorRotulado::Mostrar(const std::string& texto,
                                                   const std::string& titulo) {
  destino_.MostrarRotulado(rotulo_, texto, titulo);
}

AvisosRotulados::AvisosRotulados(const EntornoCorrelacion& entorno, std::string rotulo)
    : propio_(entorno.rotulo.empty()),
      rotulo_(propio_ ? std::move(rotulo) : std::string()),
      rotuloLista_(rotulo_),
      mensajes_(entorno.mensajes),
      previos_(propio_ ? entorno.mensajes.Cantidad() : 0),
      notificador_(entorno.notificador, rotulo_),
      entorno_(propio_ ? EntornoCorrelacion{entorno.ajustes, entorno.CarpetaRedes, entorno.mensajes,
                                            notificador_, entorno.actualizaciones, rotulo_,
                                            entorno.formato, entorno.causaFallo}
                       : entorno) {}

void AvisosRotulados::RotularListaComo(std::string rotulo) {
  if (propio_) rotuloLista_ = std::move(rotulo);
}

AvisosRotulados::~AvisosRotulados() {
  if (!propio_) return;
  // A box's text, which a run lists as well, carries the label already.
  const std::string deCaja = TextoRotulado(rotulo_, "");
  for (std::size_t i = previos_; i < mensajes_.slots.size() && !mensajes_.slots[i].empty(); ++i) {
    std::string& texto = mensajes_.slots[i];
    if (texto.compare(0, deCaja.size(), deCaja) != 0) texto = TextoRotulado(rotuloLista_, texto);
  }
}

}  // namespace velumbra
