#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/avisos_rotulados.h"
#include "model/entorno_correlacion.h"
#include "model/notificador.h"

// The label a notice carries: the result and the entry (or the search) it concerns, put before
// whatever is posted through a named environment, however it is posted.

namespace velumbra {
namespace {

struct Entorno {
  AjustesIteracion ajustes;
  std::filesystem::path carpeta;
  ListaMensajes mensajes;
  NotificadorRegistro cajas;
  RelevoNotificador relevo{cajas};
  // The run's view: what the relay hears it lists, as a run lists the boxes it showed.
  RelevoNotificador::Escucha escucha{relevo,
                                     [this](const std::string& t) { mensajes.AgregarMensaje(t); }};
  EntornoCorrelacion Ver() { return {ajustes, carpeta, mensajes, relevo}; }
  std::vector<std::string> Cajas() const {
    std::vector<std::string> t;
    for (const auto& a : cajas.avisos) t.push_back(a.texto);
    return t;
  }
};

// The list takes the label when the scope ends (whatever wrote into it, a correlation's own
// AgregarMensaje too); a box shows it at once, and is listed with it once. What was listed
// before keeps its text; an empty entry gives the result alone.
TEST(AvisosRotulados, LaListaYLasCajasLlevanElRotulo) {
  EXPECT_EQ(Rotulo("Caída de presión", "Eckert"), "Caída de presión (Eckert)");
  EXPECT_EQ(Rotulo("Caída de presión", ""), "Caída de presión");
  EXPECT_EQ(EntradaCon("Strigle-Rukovena", "Eckert"), "Strigle-Rukovena con Eckert");

  Entorno e;
  e.mensajes.AgregarMensaje("antes");
  {
    const AvisosRotulados avisos(e.Ver(), "Caída de presión (Eckert)");
    avisos.Entorno().mensajes.AgregarMensaje("fuera del gráfico");
    avisos.Entorno().notificador.Mostrar("sin convergencia", kTituloError);
    EXPECT_EQ(e.Cajas(), std::vector<std::string>{"Caída de presión (Eckert): sin convergencia"});
    EXPECT_EQ(e.mensajes.Mensajes()[1], "fuera del gráfico");
  }
  EXPECT_EQ(e.mensajes.Mensajes(),
            (std::vector<std::string>{"antes", "Caída de presión (Eckert): fuera del gráfico",
                                      "Caída de presión (Eckert): sin convergencia"}));
  EXPECT_EQ(e.cajas.avisos[0].titulo, kTituloError);
}

// Within a named environment a scope adds no label of its own: the outer one names what the
// user is told about (a capacity search's trials, not the pressure drop's). A scope whose list
// takes another label at its end (a search that converged) leaves its boxes' as shown.
TEST(AvisosRotulados, ElRotuloDeFueraNombraYElDeLaListaPuedeCambiar) {
  Entorno e;
  {
    AvisosRotulados busqueda(e.Ver(),
                             "Capacidad máxima de operación (Strigle-Rukovena con Eckert)");
    {
      const AvisosRotulados ensayo(busqueda.Entorno(), "Caída de presión (Eckert)");
      EXPECT_EQ(ensayo.Entorno().rotulo, busqueda.Entorno().rotulo);
      ensayo.Entorno().mensajes.AgregarMensaje("fuera del gráfico");
      ensayo.Entorno().notificador.Mostrar("sin convergencia", kTituloError);
    }
    busqueda.RotularListaComo("Caída de presión (Eckert)");
  }
  EXPECT_EQ(e.mensajes.Mensajes(),
            (std::vector<std::string>{
                "Caída de presión (Eckert): fuera del gráfico",
                "Capacidad máxima de operación (Strigle-Rukovena con Eckert): sin convergencia"}));
}

// While a run shows each notice once, the same notice named for another result is heard (and
// listed) with its own label but not shown again; a notice of its own is shown.
TEST(AvisosRotulados, CadaAvisoEnUnaCajaUnaVez) {
  Entorno e;
  {
    RelevoNotificador::CadaAvisoUnaVez unaVez(e.relevo);
    for (const char* rotulo :
         {"Caída de presión (Piché)", "Velocidad de carga (Piché)", "Caída de presión (Piché)"}) {
      const AvisosRotulados avisos(e.Ver(), rotulo);
      avisos.Entorno().notificador.Mostrar("Esfericidad desconocida", kTituloAplicacion);
    }
    e.relevo.Mostrar("Otro aviso", kTituloAplicacion);
  }
  e.relevo.Mostrar("Otro aviso", kTituloAplicacion);
  EXPECT_EQ(e.Cajas(),
            (std::vector<std::string>{"Caída de presión (Piché): Esfericidad desconocida",
                                      "Otro aviso", "Otro aviso"}));
  EXPECT_EQ(e.mensajes.Mensajes(),
            (std::vector<std::string>{"Caída de presión (Piché): Esfericidad desconocida",
                                      "Velocidad de carga (Piché): Esfericidad desconocida",
                                      "Caída de presión (Piché): Esfericidad desconocida",
                                      "Otro aviso", "Otro aviso"}));
}

}  // namespace
}  // namespace velumbra
