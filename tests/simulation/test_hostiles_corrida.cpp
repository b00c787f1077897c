#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <string>

#include "hydraulics/contexto_prueba.h"
#include "simulation/hostiles.h"
#include "simulation/simulacion.h"

// The driver fed what a case window could hand it: random and garbage texts in every box,
// lists with odd or no selections, hostile compositions, packings and component data. After
// every run the case holds finite numbers only, no result is a negative magnitude other than
// the failure value, and a run with a failure never reads "Resultados disponibles ".

namespace velumbra::prueba {
namespace {

// Water and air rows of the component table, near their handbook values (Poling, Prausnitz &
// O'Connell, The Properties of Gases and Liquids, 5th ed., App. A); the test only needs
// plausible data to make hostile.
FilaComponente Fila(double M, double Tc, double Pc, double Vc, double Zc, double w, double dip,
                    double Tf, double Tb, double TRef, double rho, double A, double B, double C,
                    double LVB, double LVC) {
  FilaComponente f;
  for (auto& c : f) c = Variante::Null();
  f[kCompPesoMolec] = M;
  f[kCompTc] = Tc;
  f[kCompPc] = Pc;
  f[kCompVc] = Vc;
  f[kCompZc] = Zc;
  f[kCompAcentrico] = w;
  f[kCompDipolo] = dip;
  f[kCompFusion] = Tf;
  f[kCompEbullicion] = Tb;
  f[kCompTRef] = TRef;
  f[kCompDensidadLiq] = rho;
  f[kCompAntoineA] = A;
  f[kCompAntoineB] = B;
  f[kCompAntoineC] = C;
  f[kCompTMN] = 250.0;
  f[kCompTMX] = 450.0;
  f[kCompLVB] = LVB;
  f[kCompLVC] = LVC;
  f[kCompKappa] = 0.0;
  f[kCompQ] = 0.0;
  return f;
}

PropComponentes ComponentesHostiles(Generador& g) {
  PropComponentes t{Fila(18.015, 647.1, 220.6, 0.0559, 0.229, 0.345, 1.8, 273.15, 373.15, 277.13,
                         998, 18.30, 3816.4, -46.13, 658.3, 283.2),
                    Fila(28.96, 132.2, 37.45, 0.0846, 0.318, 0.035, 0, 60, 78.8, 79, 874, 15.5, 662,
                         -6.2, 100, 50)};
  for (auto& fila : t)
    for (int c = kCompPesoMolec; c <= kCompQ; ++c)
      if (g.Moneda(0.05)) fila[c] = g.Moneda(0.3) ? Variante::Null() : Variante(g.Valor(1, 0.9));
  return t;
}

// p: how often a box holds garbage; runs of every degree, so that many reach the
// correlations and many stop at the checks.
EntradaCaso EntradaHostil(Generador& g, double p) {
  EntradaCaso e;
  // Without garbage (p = 0) the case stays consistent, so that the run reaches the
  // correlations: one pressure, and the larger liquid flow at the bottom.
  auto texto = [&](double nominal) { return p == 0 ? g.TextoCerca(nominal) : g.Texto(nominal, p); };
  const std::string presion = texto(1.01325);
  const double flujo[] = {0.25, 0.002, 0.24, 0.0015};
  for (int i = 0; i < kNumCorrientes; ++i) {
    const bool gas = i == kGasFondo || i == kGasCima;
    e.cmbFB[i] = g.Moneda(0.9) ? kFlujoVolumetrico : g.Entero(-1, 3);
    e.Dato(kDatoFlujo, i) = texto(flujo[i]);
    e.Dato(kDatoTemperatura, i) = texto(298.15);
    e.Dato(kDatoPresion, i) = p == 0 ? presion : texto(1.01325);
    e.Dato(kDatoDensidad, i) = texto(gas ? 1.18 : 997);
    e.Dato(kDatoViscosidad, i) = texto(gas ? 1.85e-5 : 8.9e-4);
    e.Dato(kDatoTension, i) = gas ? "" : texto(0.072);
    e.Dato(kDatoPesoMolecular, i) = texto(gas ? 28.96 : 18.015);
    e.chkEstimar[i] = g.Moneda(0.2);
    e.Composicion[i] = gas ? std::vector<double>{0.0, 1.0} : std::vector<double>{1.0, 0.0};
    if (g.Moneda(p)) e.Composicion[i] = g.Vector(g.Entero(0, 3), 0.5);
  }
  if (p == 0) e.Dato(kDatoFlujo, kLiquidoCima) = e.Dato(kDatoFlujo, kLiquidoFondo);
  e.ModoCalculo = static_cast<int16_t>(g.Moneda(0.95) ? g.Entero(1, 2) : g.Entero(-1, 3));
  e.CriterioDiseno = static_cast<int16_t>(g.Moneda(0.95) ? g.Entero(0, 2) : 7);
  const double criterio[] = {0.004, 70, 80};
  e.TxtDis = {texto(criterio[std::clamp<int>(e.CriterioDiseno, 0, 2)]), texto(0.5), texto(3)};
  const int entradas[] = {9, 16, 7, 3, 1, 2};
  for (int k = 0; k < kNumListasCorrelacion; ++k) e.CmbCorrelacion[k] = g.Entero(-1, entradas[k]);
  return e;
}

bool AlgunResultadoFallido(const ModeloCaso& c) {
  for (double r : {c.ResCaidaPresion, c.ResVelInundacion, c.ResVelCarga, c.ResCapMaxima,
                   c.ResRetencion, c.ResVelHumedecimiento, c.ResCaidaInundacion})
    if (r == -1) return true;
  return false;
}

void JuzgarCaso(Juez& juez, const ModeloCaso& c, const std::string& entrada) {
  const char* f = "driver";
  auto finito = [&](double v, const char* nombre) {
    if (std::isfinite(v)) return true;
    juez.Falta(f, kNoFinito, std::string(nombre) + " " + entrada);
    return false;
  };
  for (const PorCorriente* a :
       {&c.FlujoMasicoCorriente, &c.FlujoMolarCorriente, &c.FlujoVolCorriente,
        &c.VelocidadCorriente, &c.PresionCorriente, &c.TemperaturaCorriente, &c.DensidadCorriente,
        &c.VolMolarCorriente, &c.CompresibilidadCorriente, &c.PesoMolecCorriente,
        &c.ViscosidadCorriente, &c.TensionCorriente})
    for (double v : *a) finito(v, "stream value");
  for (double v : c.VelocidadCorriente)
    if (v < 0) juez.Falta(f, kNegativo, "velocity " + entrada);
  // Design inputs keep the value read (a stopped run names it); what the run derives is
  // never negative.
  for (double v :
       {c.DiametroColumna, c.CaidaPresionMax, c.AproximacionInundacion, c.AproximacionMOC})
    finito(v, "design input");
  for (double v : {c.AlturaEmpaque, c.DiametroCalculo, c.AreaTransversal, c.VolumenEmpaque})
    if (finito(v, "geometry") && v < 0) juez.Falta(f, kNegativo, "geometry " + entrada);
  for (double r : {c.ResCaidaPresion, c.ResVelInundacion, c.ResVelCarga, c.ResCapMaxima,
                   c.ResRetencion, c.ResVelHumedecimiento, c.ResCaidaInundacion})
    if (finito(r, "result") && r < 0 && r != -1) juez.Falta(f, kNegativo, "result " + entrada);
}

TEST(EntradasHostiles, Corrida) {
  Generador g(181818);
  Juez juez;
  const long corridas = LlamadasHostiles(10000);
  for (long k = 0; k < corridas; ++k) {
    ContextoPrueba p;
    ContextoAplicacion& ctx = p.contexto;
    InicializarUnidades(ctx.unidades);
    InicializarFactores(ctx.unidades);
    ctx.unidades.UnidadActual.fill(0);
    if (g.Moneda(0.2))
      for (int q = 0; q < kNumCategorias; ++q)
        ctx.unidades.UnidadActual[q] =
            static_cast<int16_t>(g.Entero(0, NumeroUnidades(ctx.unidades, q) - 1));
    ctx.caso.Empaque = EmpaqueEjemplo();
    for (auto& s : ctx.caso.Empaque)
      if (g.Moneda(0.03)) s = g.Moneda(0.5) ? Variante::Null() : Variante(g.Valor(1, 0.9));
    ctx.caso.NumComponentes = 2;
    ctx.caso.ComponentesDeBase = g.Moneda(0.3);
    if (ctx.caso.ComponentesDeBase) ctx.caso.Componentes = ComponentesHostiles(g);
    const double hostilidad[] = {0.0, 0.01, 0.05, 0.3};
    const EntradaCaso entrada = EntradaHostil(g, hostilidad[g.Entero(0, 3)]);
    std::string descripcion = "run " + std::to_string(k) + ":";
    for (const auto& t : entrada.txtDatoCorr) descripcion += " [" + t + "]";
    for (const auto& t : entrada.TxtDis) descripcion += " {" + t + "}";

    const ResultadoSimulacion r = EjecutarSimulacion(ctx, entrada);
    juez.Llamada("driver");
    if (r.Completa()) juez.Llamada("driver, runs that completed");
    JuzgarCaso(juez, ctx.caso, descripcion);
    const std::string estado = TextoEstado(r, ctx.mensajes);
    if (estado == "Resultados disponibles " &&
        (AlgunResultadoFallido(ctx.caso) || !p.notificador.avisos.empty()))
      juez.Falta("driver", kExitoConFallo,
                 "\"Resultados disponibles \" after " +
                     (p.notificador.avisos.empty() ? std::string("a result −1")
                                                   : "the box " + p.notificador.avisos[0].texto) +
                     " " + descripcion);
  }
  std::cout << juez.Informe();
  EXPECT_EQ(juez.Faltas(), 0) << juez.Informe();
}

}  // namespace
}  // namespace velumbra::prueba
