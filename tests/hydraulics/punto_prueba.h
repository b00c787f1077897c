#pragma once

#include <optional>

#include "app/contexto_aplicacion.h"
#include "hydraulics/calcular_caida_presion.h"
#include "hydraulics/calcular_inundacion.h"
#include "hydraulics/calcular_retencion.h"
#include "hydraulics/carga.h"
#include "hydraulics/mojado_minimo.h"

namespace velumbra::prueba {

// The hydraulic dispatchers at an operating point that a test describes by its flows and
// fluids, over the cross-section, diameter, packing and holdup it keeps in its context's case.
// The mass flows are turned into velocities as u = W/(ρ·A) and fluxes as W/A.

inline PuntoOperacion PuntoDelCaso(const ModeloCaso& caso) {
  PuntoOperacion p;
  p.A = caso.AreaTransversal;
  p.D = caso.DiametroCalculo;
  p.retencion = caso.ResRetencion;
  p.empaque = &caso.Empaque;
  return p;
}

// The point p with mass flows WG, WL (kg/s) of fluids of these densities and viscosities over
// its cross-section.
inline PuntoOperacion ConFlujos(PuntoOperacion p, double WG, double WL, double rhoG, double rhoL,
                                double muG, double muL) {
  p.WG = WG;
  p.WL = WL;
  p.uG = WG / (rhoG * p.A);
  p.uL = WL / (rhoL * p.A);
  p.G = WG / p.A;
  p.L = WL / p.A;
  p.QG = WG / rhoG;
  p.QL = WL / rhoL;
  p.rhoG = rhoG;
  p.rhoL = rhoL;
  p.muG = muG;
  p.muL = muL;
  return p;
}

// From mass flows (kg/s) over the case's geometry.
inline PuntoOperacion PuntoDeFlujos(const ModeloCaso& caso, double WG, double WL, double rhoG,
                                    double rhoL, double muG, double muL) {
  return ConFlujos(PuntoDelCaso(caso), WG, WL, rhoG, rhoL, muG, muL);
}

// ΔP per packed height, bar/m; retencion: the holdup to use (nothing: the case's).
inline double CaidaPresionDelCaso(ContextoAplicacion& c, double mG, double mL, double rhoG,
                                  double rhoL, double rhoW, double muL, double muG, double P,
                                  int indice, std::optional<double> retencion = std::nullopt) {
  PuntoOperacion p = PuntoDeFlujos(c.caso, mG, mL, rhoG, rhoL, muG, muL);
  p.ref.rhoW = rhoW;
  p.P = P;
  p.retencion = retencion.value_or(c.caso.ResRetencion);
  return CalcularCaidaPresion(EntornoDe(c), p, indice);
}

// Flooding velocity, m/s, for column diameter D.
inline double InundacionDelCaso(ContextoAplicacion& c, double WL, double WG, double rhoL,
                                double rhoG, double rhoW, double rhoAire, double muL, double muG,
                                double muW, double muAire, double sigmaL, double sigmaW, double D,
                                int indice, int indiceRetencion) {
  PuntoOperacion p = PuntoDeFlujos(c.caso, WG, WL, rhoG, rhoL, muG, muL);
  p.ref = {.rhoW = rhoW, .muW = muW, .sigmaW = sigmaW, .rhoAire = rhoAire, .muAire = muAire};
  p.sigmaL = sigmaL;
  p.D = D;
  return CalcularInundacion(EntornoDe(c), p, indice, indiceRetencion);
}

// Liquid holdup, m³/m³, at the superficial velocities uL and uG (m/s).
inline double RetencionDelCaso(ContextoAplicacion& c, double uL, double uG, double rhoL,
                               double rhoG, double muL, double muG, double muW, double sigmaL,
                               int indice) {
  PuntoOperacion p = PuntoDelCaso(c.caso);
  p.uL = uL;
  p.uG = uG;
  p.rhoL = rhoL;
  p.rhoG = rhoG;
  p.muL = muL;
  p.muG = muG;
  p.ref.muW = muW;
  p.sigmaL = sigmaL;
  return CalcularRetencion(EntornoDe(c), p, indice);
}

// Loading velocity, m/s.
inline double CargaDelCaso(ContextoAplicacion& c, double WL, double WG, double rhoL, double rhoG,
                           double muL, double muG, int indice) {
  return CalcularCarga(EntornoDe(c), PuntoDeFlujos(c.caso, WG, WL, rhoG, rhoL, muG, muL), indice);
}

// Minimum wetting rate, m/s, at gas velocity uG with flooding velocity uFl.
inline double MojadoDelCaso(ContextoAplicacion& c, double uG, double uFl, double rhoL, double muL,
                            double sigmaL, int indice) {
  PuntoOperacion p = PuntoDelCaso(c.caso);
  p.uG = uG;
  p.rhoL = rhoL;
  p.muL = muL;
  p.sigmaL = sigmaL;
  return CalcularMojadoMinimo(EntornoDe(c), p, uFl, indice);
}

}  // namespace velumbra::prueba
