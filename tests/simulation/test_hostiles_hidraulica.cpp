#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <limits>
#include <string>

#include "hydraulics/calcular_caida_presion.h"
#include "hydraulics/calcular_inundacion.h"
#include "hydraulics/calcular_retencion.h"
#include "hydraulics/carga.h"
#include "hydraulics/contexto_prueba.h"
#include "hydraulics/mojado_minimo.h"
#include "hydraulics/punto_prueba.h"
#include "simulation/hostiles.h"

// The five hydraulic dispatchers fed hostile values: a result is a finite positive magnitude
// or the failure value −1 with its notice; from positive inputs a result of 0 is no result
// either.

namespace velumbra::prueba {
namespace {

// The worked examples' packing, random or structured, with some slots made hostile: null,
// text, 0, negative, huge or not finite.
DatosEmpaque EmpaqueHostil(Generador& g) {
  DatosEmpaque e = EmpaqueEjemplo();
  const bool estructurado = g.Moneda(0.3);
  e[kEmpTipo] = int16_t{estructurado ? int16_t{2} : int16_t{1}};
  e[kEmpEsfericidad] = 0.6;
  e[kEmpAnguloCorr] = 45.0;
  e[kEmpLadoCorr] = 0.018;
  e[kEmpC5] = 0.3;
  e[kEmpBSCF1] = 2.5;
  e[kEmpBSCF2] = 1.5;
  e[kEmpFactorSeco] = 80.0;
  for (int r = kEmpTamano; r <= kEmpStich3; ++r) {
    if (!g.Moneda(0.08)) continue;
    switch (g.Entero(0, 4)) {
      case 0:
        e[r] = Variante::Null();
        break;
      case 1:
        e[r] = g.Moneda(0.5) ? std::string() : std::string("abc");
        break;
      case 2:
        e[r] = int16_t{static_cast<int16_t>(g.Entero(-5, 5))};
        break;
      default:
        e[r] = g.Valor(e[r].Numero().value_or(1.0), 0.8);
        break;
    }
  }
  return e;
}

struct Llamada {
  const char* familia;
  bool indiceValido;
  bool entradasPositivas;
  std::string entrada;
};

void Juzgar(Juez& juez, const Llamada& l, double r, const ContextoPrueba& p) {
  juez.Llamada(l.familia);
  const bool aviso = !p.SinAvisos();
  if (!std::isfinite(r)) return juez.Falta(l.familia, kNoFinito, l.entrada);
  if (r < 0 && r != -1) return juez.Falta(l.familia, kNegativo, l.entrada);
  if (r == -1 && !aviso) return juez.Falta(l.familia, kFalloSinAviso, l.entrada);
  if (r == 0 && l.indiceValido && l.entradasPositivas && !aviso)
    juez.Falta(l.familia, kExitoConFallo, "0 from " + l.entrada);
}

TEST(EntradasHostiles, DespachadoresHidraulicos) {
  Generador g(1818);
  Juez juez;
  const long llamadas = LlamadasHostiles(20000);
  for (long k = 0; k < llamadas; ++k) {
    ContextoPrueba p;
    ModeloCaso& caso = p.contexto.caso;
    caso.Empaque = EmpaqueHostil(g);
    // Half the draws keep every flow and property positive and finite (the "positive inputs"
    // of a run that passed its checks); the other half are hostile throughout.
    const bool positivas = g.Moneda(0.5);
    auto v = [&](double nominal) { return positivas ? g.Positivo(nominal) : g.Valor(nominal); };
    caso.AreaTransversal = v(0.2);
    caso.DiametroCalculo = v(0.5);
    caso.ResRetencion = v(0.05);
    const double mG = v(0.3), mL = v(2), rhoG = v(1.2), rhoL = v(1000), rhoW = v(997);
    const double rhoA = v(1.18), muL = v(1e-3), muG = v(1.8e-5), muW = v(8.9e-4), muA = v(1.85e-5);
    const double sigmaL = v(0.072), sigmaW = v(0.072), P = v(1.01325), D = v(0.5);
    const double uG = v(1.5), uL = v(0.01), uFl = v(3);
    const int indice = g.Entero(-1, 16);
    const std::string entrada =
        Describir("indice A mG mL rhoG rhoL rhoW rhoA muL muG muW muA sigmaL sigmaW P", indice,
                  caso.AreaTransversal, mG, mL, rhoG, rhoL, rhoW, rhoA, muL, muG, muW, muA, sigmaL,
                  sigmaW, P);
    auto reiniciar = [&] {
      p.contexto.mensajes = {};
      p.notificador.avisos.clear();
    };

    reiniciar();
    Juzgar(juez, {"pressure drop", indice >= 0 && indice <= 8, positivas, entrada},
           prueba::CaidaPresionDelCaso(p.contexto, mG, mL, rhoG, rhoL, rhoW, muL, muG, P, indice),
           p);
    reiniciar();
    Juzgar(juez, {"flooding", indice >= 0 && indice <= 15 && indice != 1, positivas, entrada},
           prueba::InundacionDelCaso(p.contexto, mL, mG, rhoL, rhoG, rhoW, rhoA, muL, muG, muW, muA,
                                     sigmaL, sigmaW, D, indice, g.Entero(-1, 6)),
           p);
    reiniciar();
    Juzgar(juez, {"holdup", indice >= 0 && indice <= 6, positivas, entrada},
           prueba::RetencionDelCaso(p.contexto, uL, uG, rhoL, rhoG, muL, muG, muW, sigmaL, indice),
           p);
    reiniciar();
    Juzgar(juez, {"loading", indice >= 0 && indice <= 2, positivas, entrada},
           prueba::CargaDelCaso(p.contexto, mL, mG, rhoL, rhoG, muL, muG, indice), p);
    reiniciar();
    Juzgar(juez, {"minimum wetting", indice == 0, positivas, entrada},
           prueba::MojadoDelCaso(p.contexto, uG, uFl, rhoL, muL, sigmaL, indice), p);
  }
  std::cout << juez.Informe();
  EXPECT_EQ(juez.Faltas(), 0) << juez.Informe();
}

}  // namespace
}  // namespace velumbra::prueba
