#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/entorno_correlacion.h"
#include "model/notificador.h"

namespace velumbra {

// A correlation's notice says which result it concerns and which entry of its row (or which
// search) posted it: "<result> (<entry>): <notice>", the notice's own text after the label,
// unchanged. "Caída de presión (Eckert): Error en el procedimiento de cálculo.\rEl punto de
// operación está fuera del gráfico de la correlación".

// The results, as the results page names them.
inline constexpr const char* kResultadoCaidaPresion = "Caída de presión";
inline constexpr const char* kResultadoInundacion = "Velocidad de inundación";
inline constexpr const char* kResultadoRetencion = "Retención de líquido";
inline constexpr const char* kResultadoCarga = "Velocidad de carga";
inline constexpr const char* kResultadoMojado = "Velocidad mínima de humedecimiento";
inline constexpr const char* kResultadoCapacidad = "Capacidad máxima de operación";
// The design searches, by the criterion the design page names.
inline constexpr const char* kDisenoCaidaPresion = "Diseño por caída de presión";
inline constexpr const char* kDisenoInundacion = "Diseño por aproximación a la inundación";
inline constexpr const char* kDisenoCapacidad = "Diseño por capacidad máxima de operación";

// "<resultado> (<entrada>)"; the result alone without an entry.
std::string Rotulo(std::string_view resultado, std::string_view entrada);
// The entry of a search that reads one correlation through another: "<entrada> con <otra>"
// ("Strigle-Rukovena con Eckert").
std::string EntradaCon(std::string_view entrada, std::string_view otra);
// "<rotulo>: <texto>" is TextoRotulado (model/notificador.h).

// While it lives, the notices posted through Entorno() carry the label: a box shows it as it
// is posted, and each message listed meanwhile takes it when this ends (the list is a plain
// one, so whatever a correlation lists, however it lists it, comes out named). Built on an
// environment that carries a label already, it adds none: the outer label names what the user
// is told about (a capacity search's trials are the search's, not the pressure drop's that the
// results page shows).
class AvisosRotulados {
 public:
  AvisosRotulados(const EntornoCorrelacion& entorno, std::string rotulo);
  ~AvisosRotulados();
  AvisosRotulados(const AvisosRotulados&) = delete;
  AvisosRotulados& operator=(const AvisosRotulados&) = delete;

  const EntornoCorrelacion& Entorno() const { return entorno_; }
  // The label the messages listed meanwhile take when this ends, in place of the one the boxes
  // carry (a search that converged: what it lists describes the result at the area it found).
  void RotularListaComo(std::string rotulo);

 private:
  // Passes every box on with its label.
  class NotificadorRotulado : public Notificador {
   public:
    NotificadorRotulado(Notificador& destino, const std::string& rotulo)
        : destino_(destino), rotulo_(rotulo) {}
    void Mostrar(const std::string& texto, const std::string& titulo) override;

   private:
    Notificador& destino_;
    const std::string& rotulo_;
  };

  const bool propio_;  // false: an outer label names these notices
  const std::string rotulo_;
  std::string rotuloLista_;
  ListaMensajes& mensajes_;
  const std::size_t previos_;  // messages listed before
  NotificadorRotulado notificador_;
  EntornoCorrelacion entorno_;
};

}  // namespace velumbra
