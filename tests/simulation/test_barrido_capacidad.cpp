// The maximum operating capacity as a user meets it over the load plane: what its refusal
// advises leads somewhere sound, and a capacity the run sought and could not give has a line
// under its own name.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "hydraulics/calcular_inundacion.h"
#include "hydraulics/contexto_prueba.h"
#include "hydraulics/entradas_hidraulicas.h"
#include "hydraulics/fila_caida_presion.h"
#include "hydraulics/fila_inundacion.h"
#include "model/texto_numero.h"
#include "simulation/capacidad_corrida.h"
#include "simulation/caso_referencia.h"
#include "simulation/contextos_empaque.h"
#include "simulation/correlaciones_simulacion.h"
#include "simulation/simulacion.h"

namespace velumbra {
namespace {

// The shipped packings with a packing factor: metal Pall rings 25 and 50 mm, metal Raschig rings
// 25 mm, ceramic Raschig rings, Berl and Intalox saddles 25 mm.
constexpr int kCodigos[] = {prueba::kCodigoPall25Metal,   41, prueba::kCodigoRaschig25Metal, 60,
                            prueba::kCodigoBerl25Ceramica, prueba::kCodigoIntalox25Ceramica};

// One rating of the README's column with air and water at the flows mG, mL (kg/s), the
// capacity entry capacidad and the pressure-drop entry caida; the rated point the run hands the
// flooding dispatcher first, kept to weigh the capacity against the flooding row.
struct Corrida {
  ResultadoSimulacion r;
  std::vector<std::string> mensajes;
  double capacidad, inundacion;
  double caidaInundacion;  // the packing's flood pressure drop, in H2O/ft (−1: a value missing)
  PuntoOperacion punto;
  int retencion;  // the holdup entry of the run
};

class BarridoCapacidad : public ::testing::Test {
 protected:
  // A rating (modo 2), or a design by the maximum capacity at 80 % (modo 1).
  Corrida Correr(int codigo, double mG, double mL, int capacidad, int caida, int16_t modo = 2) {
    auto& p = Contexto(codigo);
    EntradaCaso in = prueba::EntradaPrimerCaso();
    if (modo == 1) {
      in.ModoCalculo = 1;
      in.CriterioDiseno = kCriterioCapacidadMaxima;
      in.TxtDis[kDisCriterio] = "80";
      in.TxtDis[kDisDiametro].clear();
    }
    for (int i = 0; i < kNumCorrientes; ++i) {
      const bool gas = i == kGasFondo || i == kGasCima;
      in.Dato(kDatoFlujo, i) = TextoExacto(gas ? mG : mL, '.');
    }
    in.CmbCorrelacion[kListaCapacidadMaxima] = static_cast<int16_t>(capacidad);
    in.CmbCorrelacion[kListaCaidaPresion] = static_cast<int16_t>(caida);
    CorrelacionesHidraulicas hid = DispatchersHidraulicos();
    const auto inundacion = hid.Inundacion;
    bool primera = true;
    Corrida c{};
    hid.Inundacion = [&](const EntornoCorrelacion& e, const PuntoOperacion& punto, int i, int r) {
      if (primera) c.punto = punto;
      primera = false;
      return inundacion(e, punto, i, r);
    };
    c.retencion = in.CmbCorrelacion[kListaRetencion];
    c.r = EjecutarSimulacion(p.contexto, in, hid);
    c.mensajes = p.Mensajes();
    c.capacidad = p.contexto.caso.ResCapMaxima;
    c.inundacion = p.contexto.caso.ResVelInundacion;
    c.caidaInundacion = p.contexto.caso.ResCaidaInundacion;
    return c;
  }

  // The median of the flooding row's values without a notice at the rated point, each entry asked
  // on a scratch list; nothing where none is.
  std::optional<double> Mediana(const Corrida& c) {
    std::vector<double> v;
    for (int i = 0; i < static_cast<int>(FilaInundacion().size()); ++i) {
      prueba::ContextoPrueba q;
      const double u = CalcularInundacion(EntornoDe(q.contexto), c.punto, i, c.retencion);
      if (u > 0 && q.SinAvisos()) v.push_back(u);
    }
    if (v.empty()) return std::nullopt;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : std::sqrt(v[n / 2 - 1] * v[n / 2]);
  }

 private:
  prueba::ContextoPrueba& Contexto(int codigo) { return contextos_.Contexto(codigo); }
  prueba::ContextosPorEmpaque contextos_{true};
};

// Liquid 0.01–30 kg/s (15 flows, evenly spaced in log10) and gas 0.05, 0.25 and 1 kg/s on the
// README's 0.5 m column, on each packing: 270 flows. At each, Kister-Gill's capacity and
// Strigle-Rukovena's with every pressure-drop entry, 2 700 runs:
//  - a run with no capacity has a line that names the capacity (its entry, and for
//    Strigle-Rukovena its pressure-drop entry, unless the packing lacks what its flood pressure
//    drop needs), and no bare "No se puede determinar la capacidad máxima de operación" (1 116
//    such lines followed a named one);
//  - a capacity given lies within 1.5 times the median of the flooding row's values without a
//    notice (two values: their median; the check used to need three);
//  - each pressure-drop entry a refusal names, picked, gives a capacity below the run's flooding
//    velocity, the one the refusal quotes (503 of 587 suggested gave none, or one above it).
TEST_F(BarridoCapacidad, LoQueAconsejaYLoQueFaltaDicenPorQue) {
  const int kCaidas = static_cast<int>(NombresCaidaPresion().size());
  std::vector<std::string> fallos;
  int corridas = 0, sinCapacidad = 0, sugeridas = 0;
  const std::regex sugerida("\"([^\"]+)\" \\(([0-9.]+) m/s\\)");
  for (int codigo : kCodigos)
    for (int j = 0; j < 15; ++j)
      for (double mG : {0.05, 0.25, 1.0}) {
        const double mL = 0.01 * std::pow(3000.0, j / 14.0);
        for (int caida = -1; caida < kCaidas; ++caida) {
          // caida −1: Kister-Gill's capacity, with Eckert's pressure drop.
          const int capacidad = caida < 0 ? 1 : 0;
          const std::string nombre =
              caida < 0 ? "Kister-Gill"
                        : "Strigle-Rukovena con " + std::string(NombresCaidaPresion()[caida]);
          std::ostringstream donde;
          donde << codigo << ", gas " << mG << ", liquid " << mL << " kg/s, " << nombre << ": ";
          const Corrida c = Correr(codigo, mG, mL, capacidad, std::max(caida, 0));
          ++corridas;
          if (!c.r.Completa()) {
            fallos.push_back(donde.str() + "the rating did not complete");
            continue;
          }
          for (const auto& t : c.mensajes)
            if (t == kTextoCapacidadSinConvergencia) fallos.push_back(donde.str() + "a bare line");
          if (c.capacidad > 0) {
            const auto mediana = Mediana(c);
            if (mediana && c.capacidad > 1.5 * *mediana)
              fallos.push_back(donde.str() + std::to_string(c.capacidad) + " m/s over 1.5 × " +
                               std::to_string(*mediana));
            continue;
          }
          ++sinCapacidad;
          // Strigle-Rukovena's named by its entry alone only where the packing lacks the value
          // its flood pressure drop needs, before any pressure drop is read.
          const bool nombrada =
              std::any_of(c.mensajes.begin(), c.mensajes.end(), [&](const auto& t) {
                return t.find("apacidad máxima de operación (" + nombre + ")") !=
                           std::string::npos ||
                       (caida >= 0 && c.caidaInundacion == -1 &&
                        t.starts_with("Capacidad máxima de operación (Strigle-Rukovena): "));
              });
          if (!nombrada)
            fallos.push_back(donde.str() + "no capacity and no line names it: " +
                             ::testing::PrintToString(c.mensajes));
          // What the refusal advises, picked.
          for (const auto& t : c.mensajes) {
            if (!t.starts_with("No se puede determinar la capacidad máxima de operación (" + nombre))
              continue;
            for (auto it = std::sregex_iterator(t.begin(), t.end(), sugerida);
                 it != std::sregex_iterator(); ++it) {
              const std::string otra = (*it)[1];
              const auto pos = std::find(NombresCaidaPresion().begin(),
                                         NombresCaidaPresion().end(), otra);
              if (pos == NombresCaidaPresion().end()) continue;  // Kister-Gill's own name
              ++sugeridas;
              const Corrida s =
                  Correr(codigo, mG, mL, 0, static_cast<int>(pos - NombresCaidaPresion().begin()));
              if (!(s.capacidad > 0 && s.capacidad < s.inundacion))
                fallos.push_back(donde.str() + "suggests " + otra + ", which gives " +
                                 std::to_string(s.capacidad) + " m/s against flooding " +
                                 std::to_string(s.inundacion));
              else if (std::fabs(s.capacidad / std::stod((*it)[2]) - 1) > 1e-5)
                fallos.push_back(donde.str() + "suggests " + otra + " at " + (*it)[2].str() +
                                 " m/s, which gives " + std::to_string(s.capacidad));
            }
          }
        }
      }
  EXPECT_TRUE(fallos.empty()) << fallos.size() << " of " << corridas << ":\n"
                              << ::testing::PrintToString(fallos);
  // The sweep reaches runs without a capacity and refusals that advise.
  EXPECT_EQ(corridas, 2700);
  EXPECT_GT(sinCapacidad, 100);
  EXPECT_GT(sugeridas, 20);
  std::cout << corridas << " runs, " << sinCapacidad << " without a capacity, " << sugeridas
            << " suggestions picked\n";
}

// Kister-Gill's capacity, a fraction of the flooding velocity, is offered where it gives one: in
// a rating, where the flooding entry gave a velocity; in a design by the capacity, where
// Kister-Gill's own design sizes a column. Elsewhere the refusal says it cannot be had without a
// flooding velocity. On 25 mm metal Pall rings with 0.05 kg/s of air and Prahl's pressure drop,
// liquid 0.5 to 30 kg/s: at 13.1 kg/s of water the rated column's liquid alone floods Sherwood's
// chart (no flooding velocity), and the refusal offered Kister-Gill all the same.
TEST_F(BarridoCapacidad, KisterGillSoloDondeDaCapacidad) {
  const std::string ofrece = "elija la capacidad máxima de Kister-Gill";
  const std::string sinEl = "no se puede determinar la capacidad máxima de Kister-Gill";
  int ofrecidas = 0, negadas = 0;
  for (int16_t modo : {2, 1})
    for (double mL : {0.5, 2.0, 5.0, 9.0, 13.1, 20.0, 30.0}) {
      SCOPED_TRACE(::testing::Message() << (modo == 2 ? "rating" : "design") << ", liquid " << mL
                                        << " kg/s");
      const Corrida c = Correr(prueba::kCodigoPall25Metal, 0.05, mL, 0, kDpPrahl, modo);
      if (c.capacidad > 0) continue;
      const auto linea = std::find_if(c.mensajes.begin(), c.mensajes.end(), [](const auto& t) {
        return t.find("(Strigle-Rukovena con Prahl): ") != std::string::npos &&
               t.find("Kister-Gill") != std::string::npos;
      });
      ASSERT_NE(linea, c.mensajes.end()) << ::testing::PrintToString(c.mensajes);
      const bool ofrecida = linea->find(ofrece) != std::string::npos;
      EXPECT_NE(ofrecida, linea->find(sinEl) != std::string::npos) << *linea;
      // Picked, Kister-Gill gives a capacity exactly where it was offered.
      const Corrida k = Correr(prueba::kCodigoPall25Metal, 0.05, mL, 1, kDpPrahl, modo);
      const bool da = k.r.Completa() && k.capacidad > 0;
      EXPECT_EQ(ofrecida, da) << *linea << "\n" << ::testing::PrintToString(k.mensajes);
      if (modo == 2) {
        EXPECT_EQ(ofrecida, c.inundacion > 0) << *linea;
      }
      (ofrecida ? ofrecidas : negadas) += 1;
    }
  EXPECT_GT(ofrecidas, 0);
  EXPECT_GT(negadas, 0);
}

}  // namespace
}  // namespace velumbra
