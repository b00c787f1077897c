#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "hydraulics/caida_presion_eckert.h"
#include "hydraulics/contexto_prueba.h"
#include "hydraulics/fila_inundacion.h"
#include "model/texto_numero.h"
#include "simulation/caso_referencia.h"
#include "simulation/correlaciones_simulacion.h"
#include "simulation/simulacion.h"

// The README's first case (Eckert pressure drop, Strigle-Rukovena capacity on the 0.5 m
// column) swept over its gas and liquid flows, and run with the finest tolerance a settings
// store can hold.

namespace velumbra {
namespace {

constexpr double kPulgadaPorBarM = 0.3048 / 0.0024884;  // in H2O/ft per bar/m

// The README's first case with the gas flow mG and the liquid flow mL (kg/s) at both ends.
EntradaCaso PrimerCasoConFlujos(double mG, double mL) {
  EntradaCaso in = prueba::EntradaPrimerCaso();
  for (int i = 0; i < kNumCorrientes; ++i) {
    const bool gas = i == kGasFondo || i == kGasCima;
    in.Dato(kDatoFlujo, i) = TextoExacto(gas ? mG : mL, '.');
  }
  return in;
}

// Eckert's chart curve through an operating point, as the residual of its pressure drop x
// (in H2O/ft); the design end's streams and packing as the run has them.
struct PuntoEckert {
  double uL, uG, rhoL, rhoG, rhoW, muL, Fp;
  double F(double x) const {
    const double a = uL * std::sqrt(rhoL / rhoG);
    const double b = (1.0 / 32.2) * (rhoG / rhoL) * (rhoW / rhoL) * Fp * std::pow(1000 * muL, 0.2);
    return FuncionEckert(kCoeficientesEckert, a, b, x, uG);
  }
  // A root where F rises through zero between 1e-4 and 1000 in H2O/ft, scanned in steps of a
  // hundredth of a decade (ten times finer than the correlation's own search).
  bool TieneRaizCreciente() const {
    double anterior = F(1e-4);
    for (int k = 1; k <= 700; ++k) {
      const double f = F(1e-4 * std::pow(10.0, k / 100.0));
      if (anterior < 0 && f >= 0) return true;
      anterior = f;
    }
    return false;
  }
  // x lies on a rising root: F changes from negative to positive within 0.3 % of it (the
  // solver stops on a relative change of 1e-3).
  bool EnRaizCreciente(double x) const { return F(x * (1 - 3e-3)) < 0 && F(x * (1 + 3e-3)) > 0; }
};

// 40 gas flows from 0.01 to 3 kg/s and 40 liquid flows from 0.1 to 20 kg/s, evenly spaced in
// log10, on the README's 0.5 m column. Wherever Eckert's chart curve has a rising root at the
// operating point, the run's pressure drop is one. A maximum capacity is the gas velocity at
// which Eckert gives the flood pressure drop 0.119·Fp^0.7 in H2O/ft: a capacity the run reports
// meets that target within 1 % (the design search's own bound on the pressure drop at its last
// step), and where it reports none, no gas velocity from 0.01 m/s to the F-factor of 100 Pa^½
// it searches meets it (a scan in steps of 1/50 of a decade, each crossing bisected). Before,
// 89 flows failed one of these, among them gas 0.01157, liquid 8.852 kg/s, whose capacity
// 0.05579 m/s lay where Eckert gives no target pressure drop.
TEST(BarridoPrimerCaso, EckertYCapacidadEnCadaFlujo) {
  const auto& referencia = prueba::ReferenciaEntregada();
  const double Fp = referencia.empaque[kEmpFactorHumedo].Numero().value();
  prueba::ContextoPrueba p;
  prueba::PrepararContexto(p.contexto, referencia, true);
  const ModeloCaso& caso = p.contexto.caso;
  // The design end's streams, as the run hands them to the pressure-drop dispatcher.
  CorrelacionesHidraulicas hidraulica = DispatchersHidraulicos();
  PuntoOperacion extremo;
  const auto caidaPresion = hidraulica.CaidaPresion;
  hidraulica.CaidaPresion = [&](const EntornoCorrelacion& entorno, const PuntoOperacion& e,
                                int indice) {
    extremo = e;
    return caidaPresion(entorno, e, indice);
  };

  std::vector<std::string> fallos;
  int conRaiz = 0, capacidades = 0;
  for (int i = 0; i < 40; ++i) {
    for (int j = 0; j < 40; ++j) {
      const double mG = 0.01 * std::pow(300.0, i / 39.0), mL = 0.1 * std::pow(200.0, j / 39.0);
      std::ostringstream punto;
      punto << "gas " << mG << " kg/s, liquid " << mL << " kg/s: ";
      const auto r = EjecutarSimulacion(p.contexto, PrimerCasoConFlujos(mG, mL), hidraulica);
      ASSERT_TRUE(r.Completa()) << punto.str();
      const double A = caso.AreaTransversal;
      const PuntoEckert eckert{.uL = extremo.QL / A,
                               .uG = extremo.QG / A,
                               .rhoL = extremo.rhoL,
                               .rhoG = extremo.rhoG,
                               .rhoW = extremo.ref.rhoW,
                               .muL = extremo.muL,
                               .Fp = Fp};
      if (eckert.TieneRaizCreciente()) {
        ++conRaiz;
        const double x = caso.ResCaidaPresion * kPulgadaPorBarM;
        if (!(caso.ResCaidaPresion > 0) || !eckert.EnRaizCreciente(x))
          fallos.push_back(punto.str() + "pressure drop " + std::to_string(caso.ResCaidaPresion) +
                           " bar/m off every rising root");
      }

      // Eckert's pressure drop (bar/m) at the gas velocity u, on a scratch context.
      auto caidaEn = [&](double u) {
        prueba::ContextoPrueba q;
        const double area = extremo.QG / u;
        return CaidaPresionEckert(EntornoDe(q.contexto), extremo.QL / area, u, extremo.rhoL,
                                  extremo.rhoG, extremo.ref.rhoW, extremo.muL, Fp);
      };
      const double objetivo = caso.ResCaidaInundacion / kPulgadaPorBarM;
      ASSERT_GT(objetivo, 0) << punto.str();
      if (caso.ResCapMaxima > 0) {
        ++capacidades;
        const double dp = caidaEn(caso.ResCapMaxima);
        if (!(std::fabs(dp - objetivo) <= 0.01 * objetivo))
          fallos.push_back(punto.str() + "capacity " + std::to_string(caso.ResCapMaxima) +
                           " m/s where Eckert gives " + std::to_string(dp) + " bar/m against " +
                           std::to_string(objetivo));
        continue;
      }
      EXPECT_EQ(caso.ResCapMaxima, -1) << punto.str();
      const double uMaximo = 100 / std::sqrt(extremo.rhoG);
      double u0 = 0.01, dp0 = caidaEn(u0);
      for (double u1 = u0 * std::pow(10.0, 0.02); u0 < uMaximo; u1 *= std::pow(10.0, 0.02)) {
        const double dp1 = caidaEn(u1);
        if (dp0 > 0 && dp1 > 0 && dp0 < objetivo && dp1 >= objetivo) {
          double bajo = u0, alto = u1;
          for (int k = 0; k < 60; ++k) {
            const double medio = 0.5 * (bajo + alto), dp = caidaEn(medio);
            if (std::fabs(dp - objetivo) <= 0.01 * objetivo) {
              fallos.push_back(punto.str() + "no capacity, yet Eckert gives the target at " +
                               std::to_string(medio) + " m/s");
              break;
            }
            (dp > 0 && dp < objetivo ? bajo : alto) = medio;
          }
        }
        u0 = u1;
        dp0 = dp1;
      }
    }
  }
  EXPECT_TRUE(fallos.empty()) << fallos.size() << " of 1600:\n" << ::testing::PrintToString(fallos);
  // The sweep reaches both kinds of flows.
  EXPECT_GT(conRaiz, 800);
  EXPECT_GT(capacidades, 800);
}

// A tolerance of 1e-300 may stand in a settings store (the options dialog takes none below
// 1e-12). With it the iterations stop where their steps no longer change their value: the
// README's first case ends with every flooding entry within the default limit of 1000 updates
// an iteration (the limit counts them: an iteration that does not converge in time ends there
// as a failure), with the values of the default tolerance (to its 1e-3); then the largest limit
// gives the same values, so no iteration runs on to it. Lobo-Sawistowski used to run 706 s.
TEST(PrimerCaso, ToleranciaMasFinaConCadaInundacion) {
  const auto& referencia = prueba::ReferenciaEntregada();
  for (int indice = 0; indice < static_cast<int>(FilaInundacion().size()); ++indice) {
    SCOPED_TRACE(std::string(NombresInundacion()[indice]));
    EntradaCaso in = prueba::EntradaPrimerCaso();
    in.CmbCorrelacion[kListaInundacion] = static_cast<int16_t>(indice);
    auto correr = [&](double tolerancia, int32_t limite) {
      prueba::ContextoPrueba p;
      prueba::PrepararContexto(p.contexto, referencia, true);
      p.contexto.configuracion.ToleranciaMaxima = tolerancia;
      p.contexto.configuracion.MaxIteraciones = limite;
      EXPECT_TRUE(EjecutarSimulacion(p.contexto, in).Completa());
      const ModeloCaso& c = p.contexto.caso;
      struct Resultados {
        std::vector<double> valores;
        std::vector<std::string> mensajes;
      };
      return Resultados{{c.ResCaidaPresion, c.ResVelInundacion, c.ResVelCarga, c.ResCapMaxima,
                         c.ResRetencion, c.ResVelHumedecimiento},
                        p.Mensajes()};
    };
    const auto defecto = correr(1e-3, 1000);
    const auto fina = correr(1e-300, 1000);
    bool convergidas = true;
    for (const auto& texto : fina.mensajes)
      if (texto.find("Imposible lograr convergencia") != std::string::npos) {
        ADD_FAILURE() << texto;
        convergidas = false;
      }
    // An iteration that needs more than 1000 updates would run on to the largest limit.
    ASSERT_TRUE(convergidas);
    ASSERT_EQ(fina.valores.size(), defecto.valores.size());
    for (std::size_t k = 0; k < fina.valores.size(); ++k) {
      if (defecto.valores[k] == -1)
        EXPECT_EQ(fina.valores[k], -1) << k;
      else
        EXPECT_NEAR(fina.valores[k], defecto.valores[k], 3e-3 * std::fabs(defecto.valores[k])) << k;
    }
    const auto maxima = correr(1e-300, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(maxima.valores, fina.valores);
  }
}

}  // namespace
}  // namespace velumbra
