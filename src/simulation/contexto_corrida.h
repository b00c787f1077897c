#pragma once

#include <string>
#include <string_view>

#include "app/contexto_aplicacion.h"
#include "hydraulics/catalogo_hidraulico.h"
#include "model/ajustes_iteracion.h"
#include "model/entorno_correlacion.h"
#include "simulation/correlaciones_simulacion.h"
#include "simulation/diseno.h"
#include "simulation/entrada_caso.h"

namespace velumbra {

// How a trial of a search by the pressure drop sets its liquid: the design end's flows over
// the trial cross-section (a column being sized), or the rated column's liquid load with the
// design end's gas flow over the trial cross-section (the rated column at another gas load).
struct Ensayo {
  bool columnaEvaluada = false;
};

// What every stage of one run reads and where it reports: the application context and its
// case, the window's inputs, the dispatchers, how the notices write numbers, the environment the
// correlations run on, the design end once chosen, and the boxes shown so far. The run owns it;
// each of its concerns (the designs, the capacity, the checks) is handed it and reads nothing
// else of the run, so that one can be built on a context and a case of its own.
struct ContextoCorrida {
  ContextoCorrida(ContextoAplicacion& contexto, const EntradaCaso& entrada,
                  const CorrelacionesHidraulicas& correlaciones);
  // The notices' format and environment point into it.
  ContextoCorrida(const ContextoCorrida&) = delete;
  ContextoCorrida& operator=(const ContextoCorrida&) = delete;

  void Mensaje(const std::string& texto) const { ctx.mensajes.AgregarMensaje(texto); }
  // The entry chosen in the correlation list k.
  int Lista(int k) const { return entrada.CmbCorrelacion[k]; }
  // The name of the entry chosen in the correlation list k, as the list shows it (none: empty).
  std::string_view Nombre(int k) const {
    const auto nombres = EntradasHidraulicas(k + 1);
    const int i = Lista(k);
    return i >= 0 && static_cast<std::size_t>(i) < nombres.size() ? nombres[i] : std::string_view{};
  }
  // The operating point of the design end over the cross-section A (m²) of diameter D (m), with
  // the holdup retencion (kSinRetencion where none was worked out there).
  PuntoOperacion Punto(double A, double D, double retencion) const {
    return PuntoDeOperacion(extremo, caso.Empaque, A, D, retencion);
  }
  // The chosen flooding velocity of a column of cross-section A being sized: a trial of the
  // designs by flooding (the dispatcher works out the holdup of the entries that read it).
  double InundacionEnArea(const EntornoCorrelacion& e, double A) const {
    return correlaciones.Inundacion(e, Punto(A, DiametroDeArea(A), kSinRetencion),
                                    Lista(kListaInundacion), Lista(kListaRetencion));
  }
  // ΔP of pressure-drop entry `indice` at a trial cross-section A, with the holdup at that
  // area where the entry reads it, its notices through e.
  double CaidaPresionEn(const EntornoCorrelacion& e, double A, int indice,
                        Ensayo ensayo = {}) const;
  // The smallest cross-section a search by the pressure drop tries.
  double AreaMinima() const;
  // An environment for a search asked apart: its notices in avisos, its boxes in cajas, on the
  // run's solver settings, without the run's label or number format.
  EntornoCorrelacion Aparte(ListaMensajes& avisos, Notificador& cajas) const {
    return {entorno.ajustes, entorno.CarpetaRedes, avisos, cajas, entorno.actualizaciones};
  }
  // What a design search that lost its Newton step to the solver settings (their differences
  // reach an area of zero or below) adds to its line where it did not converge: ". " and the
  // settings' words; nothing otherwise.
  std::string SinDerivada(const ResultadoDiseno& r) const {
    return r.sinDerivada ? ". " + TextoDiferenciasHastaCero(entorno.ajustes) : std::string();
  }
  // A length, or a velocity, as the results page shows it: the number in the chosen unit, then
  // the unit.
  std::string TextoLongitud(double v) const;
  std::string TextoVelocidad(double v) const;

  ContextoAplicacion& ctx;
  ModeloCaso& caso;
  const EntradaCaso& entrada;
  const CorrelacionesHidraulicas& correlaciones;
  // How the notices of the run write numbers: in the user's format and units.
  const FormatoAvisos formato;
  // What the correlations read and where they report, for the whole run.
  const EntornoCorrelacion entorno;
  ExtremoDiseno extremo;
  int cajas = 0;  // message boxes shown during the run
};

}  // namespace velumbra
