#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "app/configuracion.h"
#include "model/notificador.h"
#include "properties/agua.h"
#include "properties/densidad.h"
#include "properties/densidad_liquido.h"
#include "properties/difusividad_gas.h"
#include "properties/difusividad_liquido.h"
#include "properties/difusividad_mezcla.h"
#include "properties/iapws_if97.h"
#include "properties/tension_superficial.h"
#include "properties/viscosidad_avisos.h"
#include "properties/viscosidad_gas.h"
#include "properties/viscosidad_gas_mezcla.h"
#include "properties/viscosidad_liquido.h"
#include "properties/viscosidad_liquido_mezcla.h"
#include "simulation/hostiles.h"

// Every property model fed hostile values: results are finite numbers, their failure values
// or positive magnitudes; a model that reports success does so with finite positive results.

namespace velumbra::prueba {
namespace {

// A model's result: finite; negative only as one of its failure values; −1 only with a
// notice where the model gives one.
void JuzgarValor(Juez& juez, const std::string& familia, double r,
                 std::initializer_list<double> fallos, bool avisa, const NotificadorRegistro& n,
                 const std::string& entrada) {
  juez.Llamada(familia);
  if (!std::isfinite(r)) return juez.Falta(familia, kNoFinito, entrada);
  bool esFallo = false;
  for (double f : fallos) esFallo = esFallo || r == f;
  if (r < 0 && !esFallo) return juez.Falta(familia, kNegativo, entrada);
  if (esFallo && r < 0 && avisa && n.avisos.empty()) juez.Falta(familia, kFalloSinAviso, entrada);
}

// Per-component data of a mixture of nc components, one hostile draw each.
struct Mezcla {
  std::vector<double> x, Tc, Pc, Vc, Zc, w, M, dipolo, kappa, Q, Tf, Tb, TRef, rhoRef, Vref, LVB,
      LVC, V, Psat, Sv, Vb, dH, phi, mu;
  Mezcla(Generador& g, std::size_t nc) {
    x = g.Vector(nc, 0.5, 0.15);
    Tc = g.Vector(nc, 500, 0.1);
    Pc = g.Vector(nc, 40, 0.1);
    Vc = g.Vector(nc, 0.2, 0.1);
    Zc = g.Vector(nc, 0.27, 0.1);
    w = g.Vector(nc, 0.2, 0.1);
    M = g.Vector(nc, 50, 0.1);
    dipolo = g.Vector(nc, 1, 0.1);
    kappa = g.Vector(nc, 0.05, 0.1);
    Q = g.Vector(nc, 0.5, 0.3);
    Tf = g.Vector(nc, 200, 0.1);
    Tb = g.Vector(nc, 350, 0.1);
    TRef = g.Vector(nc, 293, 0.1);
    rhoRef = g.Vector(nc, 800, 0.1);
    Vref = g.Vector(nc, 0.06, 0.1);
    LVB = g.Vector(nc, 500, 0.1);
    LVC = g.Vector(nc, 300, 0.1);
    V = g.Vector(nc, 0.06, 0.1);
    Psat = g.Vector(nc, 0.1, 0.1);
    Sv = g.Vector(nc, 20, 0.1);
    Vb = g.Vector(nc, 0.05, 0.1);
    dH = g.Vector(nc, 3e4, 0.1);
    phi = g.Vector(nc, 1, 0.1);
    mu = g.Vector(nc, 1e-3, 0.1);
  }
};

TEST(EntradasHostiles, ModelosDePropiedades) {
  Generador g(18);
  Juez juez;
  Configuracion config;
  const long llamadas = LlamadasHostiles(20000);
  for (long k = 0; k < llamadas; ++k) {
    const double T = g.Valor(300), P = g.Valor(1);
    const std::size_t nc = static_cast<std::size_t>(g.Entero(1, 4));
    Mezcla m(g, nc);
    const auto metodo = static_cast<int16_t>(g.Entero(0, 5));
    const std::string entrada = Describir("T P nc metodo", T, P, nc, metodo);

    {
      NotificadorRegistro n;
      const auto r =
          CalcularDensidadGasPuro(T, P, m.Tc[0], m.Pc[0], m.w[0], m.M[0], metodo, config, n);
      const auto rm =
          CalcularDensidadGasMezcla(T, P, m.Tc, m.Pc, m.Vc, m.Zc, m.w, m.M, m.x, metodo, config, n);
      for (const auto& d : {r, rm}) {
        juez.Llamada("gas density");
        if (!std::isfinite(d.Densidad) || !std::isfinite(d.VolumenMolar) || !std::isfinite(d.Z))
          juez.Falta("gas density", kNoFinito,
                     entrada + Describir(" Tc Pc w M", m.Tc[0], m.Pc[0], m.w[0], m.M[0]));
        else if (d.Exito && !(d.Densidad > 0 && d.VolumenMolar > 0 && d.Z > 0))
          juez.Falta("gas density", kExitoConFallo, entrada);
        else if (!d.Exito && d.Densidad != 0)
          juez.Falta("gas density", kExitoConFallo, entrada);
      }
    }
    {
      NotificadorRegistro n;
      const double r = CalcularDensidadLiquido(T, m.Tc[0], P, m.Pc[0], m.Psat[0], m.Zc[0], m.w[0],
                                               m.TRef[0], m.rhoRef[0], metodo % 2, n);
      JuzgarValor(juez, "liquid density", r, {kFalloDensidadLiquido}, true, n, entrada);
    }
    {
      NotificadorRegistro n;
      const double r = CalcularViscosidadGasPuro(T, m.Tc[0], m.Pc[0], m.Vc[0], m.Zc[0], m.dipolo[0],
                                                 m.w[0], m.M[0], m.kappa[0], m.Q[0], metodo % 2, n);
      JuzgarValor(juez, "gas viscosity", r, {kViscosidadFallo}, true, n, entrada);
      NotificadorRegistro nm;
      const double rm = CalcularViscosidadGasMezcla(T, m.x, m.Tc, m.Pc, m.Vc, m.Zc, m.dipolo, m.w,
                                                    m.M, m.kappa, m.Q, metodo % 2, metodo % 3, nm);
      JuzgarValor(juez, "gas-mixture viscosity", rm, {kViscosidadFallo}, true, nm, entrada);
    }
    {
      NotificadorRegistro n;
      const double r =
          CalcularViscosidadLiquidoPuro(T, m.Tc[0], m.Pc[0], m.Vc[0], m.M[0], m.Tf[0], m.w[0],
                                        m.Vref[0], m.TRef[0], m.LVB[0], m.LVC[0], metodo % 2, n);
      JuzgarValor(juez, "liquid viscosity", r, {kViscosidadFallo}, true, n, entrada);
      NotificadorRegistro nm;
      const double rm =
          CalcularViscosidadLiquidoMezcla(T, m.Tc, m.Pc, m.Vc, m.x, m.w, m.M, m.Tf, m.Vref, m.TRef,
                                          m.LVB, m.LVC, metodo % 2, 0, nm);
      JuzgarValor(juez, "liquid-mixture viscosity", rm, {kViscosidadFallo}, true, nm, entrada);
    }
    {
      NotificadorRegistro n;
      const double r = CalcularTensionSuperficialPura(T, m.Tc[0], m.Pc[0], m.w[0], m.V[0], m.Tb[0],
                                                      m.Psat[0], metodo % 5, n);
      JuzgarValor(juez, "surface tension", r, {kFalloTension}, true, n, entrada);
      NotificadorRegistro nm;
      const double rm = CalcularTensionSuperficialMezcla(T, m.x, m.Tc, m.Pc, m.Vc, m.Zc, m.w, m.V,
                                                         m.Tb, m.Psat, metodo % 5, nm);
      JuzgarValor(juez, "mixture surface tension", rm, {kFalloTension}, true, nm,
                  entrada + Describir(" x0 V0", m.x[0], m.V[0]));
    }
    {
      // Diffusivities: −1 where a method does not apply, 0 after the error box.
      NotificadorRegistro n;
      std::vector<double> par(2);
      Mezcla b(g, 2);
      const double r = CalcularDifusividadGasBinaria(T, P, b.Tc, b.Vc, b.M, b.Sv, b.Tb, b.dipolo,
                                                     b.Vb, metodo % 4, n);
      JuzgarValor(juez, "gas diffusivity", r, {kDifusividadNoAplicable}, false, n, entrada);
      NotificadorRegistro nl;
      const double rl = CalcularDifusividadLiquidoBinaria(T, g.Valor(1e-3), b.V, b.M, b.dH,
                                                          g.Valor(1), g.Entero(0, 9), nl);
      JuzgarValor(juez, "liquid diffusivity", rl, {kDifusividadNoAplicable}, false, nl, entrada);

      MatrizDifusividad D(nc, std::vector<double>(nc, 0.0));
      std::vector<double> Dm(nc, 0.0);
      NotificadorRegistro nm;
      CalcularDifusividadGasMulticomp(T, P, m.Tc, m.Vc, m.M, m.x, m.Sv, m.Tb, m.dipolo, m.Vb, D, Dm,
                                      metodo % 4, 0, nm);
      for (double v : Dm)
        JuzgarValor(juez, "gas-mixture diffusivity", v, {-1.0}, false, nm, entrada);
      std::fill(Dm.begin(), Dm.end(), 0.0);
      CalcularDifusividadLiquidoMulticomp(T, D, Dm, m.x, m.mu, g.Valor(1e-3), m.V, m.M, m.phi, m.dH,
                                          g.Entero(0, 9), metodo % 2, nm);
      for (double v : Dm)
        JuzgarValor(juez, "liquid-mixture diffusivity", v, {-1.0}, false, nm, entrada);
    }
    {
      // Water: −1 outside its range, −2 without convergence; no notices.
      NotificadorRegistro n;
      for (double r : {DensidadAguaSaturada(T), ViscosidadAguaSaturada(T), PresionSaturacionAgua(T),
                       TemperaturaSaturacionAgua(P)})
        JuzgarValor(juez, "water", r, {kAguaFueraDeRango, kAguaSinConvergencia}, false, n, entrada);
    }
  }
  std::cout << juez.Informe();
  EXPECT_EQ(juez.Faltas(), 0) << juez.Informe();
}

}  // namespace
}  // namespace velumbra::prueba
