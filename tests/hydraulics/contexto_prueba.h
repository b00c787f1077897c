#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/contexto_aplicacion.h"
#include "model/avisos_correlacion.h"
#include "model/avisos_rotulados.h"
#include "model/notificador.h"

namespace velumbra::prueba {

// A context with default solver settings whose message boxes are recorded.
struct ContextoPrueba {
  NotificadorRegistro notificador;
  ContextoAplicacion contexto{notificador};

  std::vector<std::string> Mensajes() const { return contexto.mensajes.Mensajes(); }
  std::vector<std::string> Cajas() const {
    std::vector<std::string> textos;
    for (const auto& a : notificador.avisos) textos.push_back(a.texto);
    return textos;
  }
  std::vector<std::string> Titulos() const {
    std::vector<std::string> titulos;
    for (const auto& a : notificador.avisos) titulos.push_back(a.titulo);
    return titulos;
  }
  bool SinAvisos() const { return Mensajes().empty() && notificador.avisos.empty(); }
};

// A notice of an entry as its row's dispatcher lists or shows it: the result and the entry
// named, then the notice's own text.
inline std::string AvisoDe(std::string_view resultado, std::string_view entrada,
                           std::string_view aviso) {
  return TextoRotulado(Rotulo(resultado, entrada), aviso);
}
// The same for a missing packing value, with where the user can supply it.
inline std::string FaltaDe(std::string_view resultado, std::string_view entrada,
                           std::string_view aviso) {
  return AvisoDe(resultado, entrada, AvisoFaltaEmpaque(aviso));
}

// The packing of the worked examples: a = 200 1/m, ε = 0.95, d = 0.025 m, Fp = 100 1/ft,
// Billet-Schultes C_P = 0.3, C_h = 0.6, Stichlmair 32, 7, 1; a random packing.
inline DatosEmpaque EmpaqueEjemplo() {
  DatosEmpaque e;
  for (auto& v : e) v = Variante::Null();
  e[kEmpTipo] = int16_t{1};
  e[kEmpTamano] = 0.025;
  e[kEmpArea] = 200.0;
  e[kEmpPorosidad] = 0.95;
  e[kEmpFactorHumedo] = 100.0;
  e[kEmpBSCL1] = 0.3;
  e[kEmpBSCL2] = 0.6;
  e[kEmpStich1] = 32.0;
  e[kEmpStich2] = 7.0;
  e[kEmpStich3] = 1.0;
  return e;
}

}  // namespace velumbra::prueba
