#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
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

// The README's first case swept over its gas and liquid flows, and run with the finest tolerance
// a settings store can hold.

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

// 40 gas flows from 0.01 to 3 kg/s and 40 liquid flows from 0.1 to 20 kg/s, evenly spaced in
// log10, on the README's 0.5 m column packed with metal Pall rings 50 mm, whose flood pressure
// drop 0.119·Fp^0.7 = 1.19 in H2O/ft lies on Eckert's chart, rated with Eckert's pressure drop
// and Strigle-Rukovena's capacity: the gas velocity at which Eckert gives that pressure drop in
// the rated column at its liquid load. A capacity the run reports meets that target within 1 %
// (the design search's own bound on the pressure drop at its last step) where Eckert gives it
// without a notice; where it reports none, either its notice says that the capacity would lie
// over 1.5 times the flooding row's median, or no gas velocity from 0.01 m/s to the F-factor of
// 100 Pa^½ it searches meets the target without a notice (a scan in steps of 1/50 of a decade,
// each crossing bisected).
TEST(BarridoPrimerCaso, EckertYCapacidadEnCadaFlujo) {
  std::string error;
  const auto referencia = prueba::CargarCasoReferencia(VELUMBRA_BASE_ENTREGADA, error, 41);
  ASSERT_TRUE(referencia) << error;
  const double Fp = referencia->empaque[kEmpFactorHumedo].Numero().value();
  prueba::ContextoPrueba p;
  prueba::PrepararContexto(p.contexto, *referencia, true);
  const ModeloCaso& caso = p.contexto.caso;
  // The design end's streams, as the run hands them to the pressure-drop dispatcher at the rated
  // column (its first call; the capacity searches call it at trial gas loads after).
  CorrelacionesHidraulicas hidraulica = DispatchersHidraulicos();
  PuntoOperacion extremo;
  bool primera = true;
  const auto caidaPresion = hidraulica.CaidaPresion;
  hidraulica.CaidaPresion = [&](const EntornoCorrelacion& entorno, const PuntoOperacion& e,
                                int indice) {
    if (primera) extremo = e;
    primera = false;
    return caidaPresion(entorno, e, indice);
  };

  std::vector<std::string> fallos;
  int capacidades = 0, sinCapacidad = 0;
  for (int i = 0; i < 40; ++i) {
    for (int j = 0; j < 40; ++j) {
      const double mG = 0.01 * std::pow(300.0, i / 39.0), mL = 0.1 * std::pow(200.0, j / 39.0);
      std::ostringstream punto;
      punto << "gas " << mG << " kg/s, liquid " << mL << " kg/s: ";
      EntradaCaso in = PrimerCasoConFlujos(mG, mL);
      in.CmbCorrelacion[kListaCapacidadMaxima] = 0;
      primera = true;
      const auto r = EjecutarSimulacion(p.contexto, in, hidraulica);
      ASSERT_TRUE(r.Completa()) << punto.str();
      const double uL = extremo.uL;

      // Eckert's pressure drop (bar/m) at the gas velocity u, on a scratch context; 0 where it
      // comes with a notice.
      auto caidaEn = [&](double u) {
        prueba::ContextoPrueba q;
        const double dp = CaidaPresionEckert(EntornoDe(q.contexto), uL, u, extremo.rhoL,
                                             extremo.rhoG, extremo.ref.rhoW, extremo.muL, Fp);
        return q.Mensajes().empty() && q.Cajas().empty() ? dp : 0.0;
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
      ++sinCapacidad;
      const auto m = p.Mensajes();
      if (std::any_of(m.begin(), m.end(), [](const std::string& t) {
            return t.find("más de una vez y media la mediana") != std::string::npos;
          }))
        continue;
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
  EXPECT_GT(capacidades, 400);
  EXPECT_GT(sinCapacidad, 100);
}

// The first-run entries at ordinary operating points: the README's first case (air and water at
// 25 °C and 1.01325 bar, estimated, on the 0.5 m column) on the five shipped packings that carry
// every first-run entry's constants (metal Pall rings 25 and 50 mm, plastic Pall rings 25 mm,
// ceramic Raschig rings 25 mm, Mellapak 250Y), at flow parameters 0.02 to 2 and gas loads of 40
// to 85 % of the run's own flooding velocity (10 × 10 points each, the gas flow found by
// repeating the run until it lies within 1 % of its fraction). A run that ends with a notice
// where nothing is wrong no longer tells a sound run from a faulty one: at most 15 % of these
// 500 end "Resultados con errores" (432 did with Strigle-Rukovena's capacity on the flat top of
// Eckert's fit). Counted, not timed; the notices are printed by kind.
TEST(PrimerCaso, PuntosOrdinariosSinAvisos) {
  constexpr int kCodigos[] = {prueba::kCodigoPall25Metal, 41, 43, 60, 1028};
  int conAvisos = 0, total = 0;
  std::map<std::string, int> porAviso;
  for (int codigo : kCodigos) {
    std::string error;
    const auto referencia = prueba::CargarCasoReferencia(VELUMBRA_BASE_ENTREGADA, error, codigo);
    ASSERT_TRUE(referencia) << error;
    prueba::ContextoPrueba p;
    prueba::PrepararContexto(p.contexto, *referencia, true);
    const ModeloCaso& caso = p.contexto.caso;
    for (int i = 0; i < 10; ++i) {
      const double X = 0.02 * std::pow(100.0, i / 9.0);
      for (int j = 0; j < 10; ++j) {
        const double fraccion = 0.40 + 0.05 * j;
        double mG = 0.05;
        ResultadoSimulacion r{};
        bool enFraccion = false;
        for (int k = 0; k < 40 && !enFraccion; ++k) {
          const double rhoG = caso.DensidadCorriente[kGasFondo] > 0 ? caso.DensidadCorriente[kGasFondo] : 1.18;
          const double rhoL = caso.DensidadCorriente[kLiquidoFondo] > 0 ? caso.DensidadCorriente[kLiquidoFondo] : 997;
          const double mL = X * mG * std::sqrt(rhoL / rhoG);
          r = EjecutarSimulacion(p.contexto, PrimerCasoConFlujos(mG, mL));
          ASSERT_TRUE(r.Completa());
          const double uG = caso.VelocidadCorriente[kGasFondo];
          const double objetivo = fraccion * caso.ResVelInundacion;
          if (!(objetivo > 0)) {  // the liquid alone floods the column: less of both
            mG *= 0.5;
            continue;
          }
          enFraccion = std::fabs(uG / objetivo - 1) < 0.01;
          // Half the step in log: the flooding velocity falls as the liquid load rises with it.
          mG *= std::sqrt(objetivo / uG);
        }
        ASSERT_TRUE(enFraccion) << codigo << " X " << X << " " << fraccion;
        ++total;
        if (TextoEstado(r, p.contexto.mensajes) == "Resultados disponibles ") continue;
        ++conAvisos;
        for (const auto& m : p.Mensajes()) ++porAviso[m.substr(0, 90)];
        for (const auto& m : p.Cajas()) ++porAviso["[box] " + m.substr(0, 84)];
      }
    }
  }
  std::ostringstream avisos;
  for (const auto& [texto, n] : porAviso) avisos << "\n  " << n << " × " << texto;
  std::cout << conAvisos << " of " << total << " with a notice:" << avisos.str() << "\n";
  EXPECT_EQ(total, 500);
  EXPECT_LE(conAvisos, total * 15 / 100) << avisos.str();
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
