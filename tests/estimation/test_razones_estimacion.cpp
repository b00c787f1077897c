#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "database/base_prueba.h"
#include "estimation/estimar_densidad.h"
#include "estimation/estimar_difusividad.h"
#include "estimation/estimar_tension.h"
#include "estimation/estimar_viscosidad.h"
#include "substances/cargar_componentes.h"

namespace velumbra {
namespace {

// Counts the boxes the property models show.
struct Cajas : Notificador {
  int n = 0;
  void Mostrar(const std::string&, const std::string&) override { ++n; }
};

// Every substance of the shipped database alone, with water and with air, and with both, at
// temperatures inside and far outside the methods' ranges, with every method of each panel:
// a value the window shows as "-" or "Error" always comes with its reason (a notice, a box of
// the models, or for the diffusivities a line of the "Advertencias" tab's summary).
TEST(RazonesEstimacion, NingunValorFaltaSinRazon) {
  prueba::CopiaBase copia(VELUMBRA_BASE_ENTREGADA);  // removed with its folder afterwards
  constexpr int32_t kAgua = 1, kAire = 5, kSustancias = 45;

  int casos = 0;
  for (int32_t id = 1; id <= kSustancias; ++id) {
    for (const std::vector<int32_t>& ids : std::vector<std::vector<int32_t>>{
             {id}, {id, kAgua}, {id, kAire}, {id, kAgua, kAire}}) {
      if ((ids.size() > 1 && ids[0] == ids[1]) || (ids.size() > 2 && ids[0] == ids[2])) continue;
      PropComponentes tabla;
      std::vector<Recordset> registros;
      ASSERT_FALSE(CargarComponentes(ids, tabla, registros, copia.base(), {true, true, true}));
      tabla.resize(ids.size());
      EntradaEstimacion base;
      base.componentes = tabla;
      base.x.assign(ids.size(), 1.0 / static_cast<double>(ids.size()));
      base.P = 1.01325;
      for (double T : {100.0, 300.0, 3000.0}) {
        base.T = T;
        for (Fase fase : {Fase::kGas, Fase::kLiquido}) {
          const std::string donde = ::testing::PrintToString(ids) + " at " + std::to_string(T) +
                                    (fase == Fase::kGas ? " K, gas" : " K, liquid");
          // A value without a value is explained by a notice or a box of the models.
          const auto explicado = [&](const ValorEstimado& v, const std::vector<std::string>& avisos,
                                     const Cajas& cajas, const std::string& que) {
            ++casos;
            EXPECT_TRUE(v.EsValor() || !avisos.empty() || cajas.n > 0) << que << ", " << donde;
          };
          for (int16_t m = 0; m < 6; ++m) {
            EntradaDensidad e;
            static_cast<EntradaEstimacion&>(e) = base;
            e.fase = fase;
            e.ecuacionEstado = m;
            e.metodoLiquido = m % 2;
            Cajas cajas;
            const auto r = EstimarDensidad(e, Configuracion{}, cajas);
            for (const ValorEstimado* v : {&r.DensidadEst, &r.VolumenMolarEst, &r.CompresibilidadEst})
              explicado(*v, r.avisos, cajas, "density, method " + std::to_string(m));
          }
          for (int16_t m = 0; m < 3; ++m) {
            EntradaViscosidad e;
            static_cast<EntradaEstimacion&>(e) = base;
            e.fase = fase;
            e.metodoGas = e.metodoLiquido = m % 2;
            e.metodoGasMezcla = m;
            Cajas cajas;
            const auto r = EstimarViscosidad(e, cajas);
            explicado(r.ViscosidadEst, r.avisos, cajas, "viscosity, method " + std::to_string(m));
          }
          for (int16_t m = 0; m < 10; ++m) {
            EntradaDifusividad e;
            static_cast<EntradaEstimacion&>(e) = base;
            e.fase = fase;
            e.metodoGas = m % 4;
            e.metodoLiquido = m;
            e.metodoLiquidoMezcla = m % 2;
            Cajas cajas;
            const auto r = EstimarDifusividad(e, cajas);
            std::vector<ValorEstimado> valores;
            if (!r.grillas) valores.push_back(r.DifusividadBinariaEst);
            for (const auto& c : r.DifusividadesMezclaEst) valores.push_back(c.valor);
            for (const auto& c : r.DifusividadesBinariasEst) valores.push_back(c.valor);
            for (const ValorEstimado& v : valores)
              explicado(v, r.advertencias, {}, "diffusivity, method " + std::to_string(m));
          }
        }
        for (int16_t m = 0; m < 5; ++m) {
          EntradaTension e;
          static_cast<EntradaEstimacion&>(e) = base;
          e.metodo = m;
          Cajas cajas;
          const auto r = EstimarTension(e, cajas);
          ++casos;
          EXPECT_TRUE(r.TensionEst.EsValor() || !r.avisos.empty() || cajas.n > 0)
              << "surface tension, method " << m << ", " << ::testing::PrintToString(ids) << " at "
              << T << " K";
        }
      }
    }
  }
  EXPECT_GT(casos, 10000);
}

}  // namespace
}  // namespace velumbra
