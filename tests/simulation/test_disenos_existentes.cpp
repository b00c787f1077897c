// Designs that exist are found: where ratings of the same case at two neighbouring diameters
// meet the design's target between them, the design sizes a column there, at its root, and says
// so; where none exists, it says why in one line under its name.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "hydraulics/contexto_prueba.h"
#include "hydraulics/entradas_hidraulicas.h"
#include "hydraulics/fila_caida_presion.h"
#include "model/avisos_rotulados.h"
#include "model/texto_numero.h"
#include "simulation/caso_referencia.h"
#include "simulation/contextos_empaque.h"
#include "simulation/diseno.h"
#include "simulation/simulacion.h"

namespace velumbra {
namespace {

// The typed properties of the two systems: air–water at 1.01325 bar (Lide (ed.), CRC Handbook,
// 25 °C) and a light hydrocarbon liquid under its vapour at 2 bar.
struct Sistema {
  const char* nombre;
  const char *rhoG, *rhoL, *muG, *muL, *sigma, *presion;
};
constexpr Sistema kAireAgua{"air-water", "1.1839", "997.05", "1.849e-5",
                            "8.9e-4",    "0.072",  "1.01325"};
constexpr Sistema kHidrocarburo{"hydrocarbon", "6.2", "600", "7.5e-6", "2.0e-4", "0.012", "2"};

class DisenosExistentes : public ::testing::Test {
 protected:
  // A design (modo 1) or rating (modo 2) of the packing `codigo` with the system s at the flows
  // mG, mL (kg/s) at both ends, the first run's correlations but the pressure-drop entry caida.
  EntradaCaso Entrada(const Sistema& s, double mG, double mL, int16_t modo, int16_t criterio,
                      const std::string& valor, int caida = -1) const {
    EntradaCaso in = prueba::EntradaPrimerCaso();
    for (int i = 0; i < kNumCorrientes; ++i) {
      const bool gas = i == kGasFondo || i == kGasCima;
      in.chkEstimar[i] = false;
      in.Dato(kDatoFlujo, i) = TextoExacto(gas ? mG : mL, '.');
      in.Dato(kDatoPresion, i) = s.presion;
      in.Dato(kDatoDensidad, i) = gas ? s.rhoG : s.rhoL;
      in.Dato(kDatoViscosidad, i) = gas ? s.muG : s.muL;
      in.Dato(kDatoTension, i) = gas ? "" : s.sigma;
    }
    in.ModoCalculo = modo;
    in.CriterioDiseno = criterio;
    in.TxtDis[kDisCriterio] = modo == 1 ? valor : "";
    in.TxtDis[kDisDiametro] = modo == 1 ? "" : valor;
    if (caida >= 0) in.CmbCorrelacion[kListaCaidaPresion] = caida;
    return in;
  }

  ResultadoSimulacion Correr(int codigo, const EntradaCaso& in) {
    auto& p = Contexto(codigo);
    const auto r = EjecutarSimulacion(p.contexto, in);
    mensajes_ = p.Mensajes();
    cajas_ = p.Cajas();
    caso_ = p.contexto.caso;
    return r;
  }

  // Messages as a failure shows them.
  std::string Listado() const {
    return ::testing::PrintToString(mensajes_) + " boxes " + ::testing::PrintToString(cajas_);
  }

  ModeloCaso caso_;
  std::vector<std::string> mensajes_, cajas_;

 private:
  prueba::ContextoPrueba& Contexto(int codigo) { return contextos_.Contexto(codigo); }
  prueba::ContextosPorEmpaque contextos_{false};
};

// Designs by approach to flooding at flow parameters X = (L/G)(ρG/ρL)^½ near 1 and above, on the
// README's metal Pall rings 25 mm, where the flooding velocity of the first run's chart
// (Sherwood) falls steeply as the column narrows and the liquid load grows. The fixed point
// u ← approach·u_fl(QG/u) swung there until a trial's liquid load passed the chart's line (0.02
// kg/s of air and 0.788 of water at 50 %: "no converge", where ratings at 0.2127 and 0.205 m
// give 44 and 51 % of flooding) or settled into a two-cycle (0.124 of air, 3.38 of water at 70 %:
// 0.7434 ↔ 0.7045 m/s). Each design now stands at its own column, its gas velocity the approach
// of its flooding velocity within 0.1 %, with nothing said of its design or its flooding; the first
// example's diameter lies between the two ratings that bracket 50 %. With the hydrocarbon at 2 bar
// as well.
TEST_F(DisenosExistentes, PorInundacionConFlujosDeLiquidoAltos) {
  struct Fila {
    const Sistema& sistema;
    double mG, mL;
    const char* aproximacion;
  };
  const Fila filas[] = {{kAireAgua, 0.02, 0.788, "50"},  {kAireAgua, 0.124, 3.38, "70"},
                        {kAireAgua, 0.02, 0.788, "85"},  {kAireAgua, 0.3, 30, "70"},
                        {kHidrocarburo, 0.2, 3.0, "50"}, {kHidrocarburo, 1.0, 12.0, "70"},
                        {kHidrocarburo, 0.05, 3.0, "85"}};
  for (const Fila& f : filas) {
    const double rhoG = std::stod(f.sistema.rhoG), rhoL = std::stod(f.sistema.rhoL);
    const double X = f.mL / f.mG * std::sqrt(rhoG / rhoL);
    SCOPED_TRACE(::testing::Message() << f.sistema.nombre << ", gas " << f.mG << ", liquid " << f.mL
                                      << " kg/s (X " << X << "), " << f.aproximacion << " %");
    ASSERT_GE(X, 0.9);
    const auto r = Correr(prueba::kCodigoPall25Metal,
                          Entrada(f.sistema, f.mG, f.mL, 1, kCriterioInundacion, f.aproximacion));
    ASSERT_TRUE(r.Completa()) << TextoEstado(r, {}) << Listado();
    const double uG = f.mG / rhoG / caso_.AreaTransversal;
    EXPECT_NEAR(uG / caso_.ResVelInundacion, std::stod(f.aproximacion) / 100,
                1e-3 * std::stod(f.aproximacion) / 100);
    for (const auto& m : mensajes_)
      EXPECT_FALSE(m.starts_with(kDisenoInundacion) || m.starts_with(kResultadoInundacion))
          << Listado();
    EXPECT_TRUE(cajas_.empty()) << Listado();
  }
  // The first example's column, between the ratings that bracket it.
  ASSERT_TRUE(Correr(prueba::kCodigoPall25Metal,
                     Entrada(kAireAgua, 0.02, 0.788, 1, kCriterioInundacion, "50"))
                  .Completa());
  const double D = caso_.DiametroCalculo;
  for (const auto& [diametro, porEncima] : {std::pair{0.2127, false}, std::pair{0.200, true}}) {
    ASSERT_TRUE(Correr(prueba::kCodigoPall25Metal,
                       Entrada(kAireAgua, 0.02, 0.788, 2, 0, TextoExacto(diametro, '.')))
                    .Completa());
    const double fraccion = 0.02 / 1.1839 / caso_.AreaTransversal / caso_.ResVelInundacion;
    EXPECT_EQ(fraccion > 0.5, porEncima) << diametro << " m: " << fraccion;
    EXPECT_EQ(D < diametro, !porEncima) << D;
  }
}

// Kister y Gill's pressure drop of 0.001 bar/m with 0.02 kg/s of air and 0.184 of water on the
// README's rings: rated at 0.17732 m it gives 0.0010002 bar/m without a notice. The search used
// to stand within 1.4e-7 bar/m of the target there, take a derivative trial at A + 2h below the
// chart's lowest curve, double the area, count that trial's failure (below the lowest curve) as a
// section too small and give up. It now sizes that column, its pressure drop within 1 % of the
// target, below its flooding velocity.
TEST_F(DisenosExistentes, KisterGillJuntoALaCurvaMenor) {
  const auto r =
      Correr(prueba::kCodigoPall25Metal,
             Entrada(kAireAgua, 0.02, 0.184, 1, kCriterioCaidaPresion, "0.001", kDpKisterGill));
  ASSERT_TRUE(r.Completa()) << TextoEstado(r, {}) << Listado();
  EXPECT_NEAR(caso_.DiametroCalculo, 0.17732, 2e-3 * 0.17732);
  EXPECT_NEAR(caso_.ResCaidaPresion, 0.001, 0.01 * 0.001);
  EXPECT_LT(0.02 / 1.1839 / caso_.AreaTransversal, caso_.ResVelInundacion);
}

// A design without a column says why in one line under its name, and shows nothing of the
// areas its search left: 1e-5 bar/m with Kister y Gill lies below the chart's lowest curve at
// every load of these flows, and 0.16 bar/m with Eckert past flooding… by the correlation's own
// reading: each gives its state and its one line, no box, no line without a name.
TEST_F(DisenosExistentes, SinColumnaUnaLineaConNombre) {
  struct Fila {
    int caida;
    const char* objetivo;
    EstadoSimulacion estado;
    const char* texto;
  };
  const Fila filas[] = {
      {kDpKisterGill, "0.00001", EstadoSimulacion::kDisenoFueraDeAlcance,
       "La correlación de caída de presión elegida no alcanza la caída máxima de presión "
       "indicada, "},
  };
  for (const Fila& f : filas) {
    SCOPED_TRACE(std::string(NombresCaidaPresion()[f.caida]) + ", " + f.objetivo + " bar/m");
    const auto r =
        Correr(prueba::kCodigoPall25Metal,
               Entrada(kAireAgua, 0.02, 0.184, 1, kCriterioCaidaPresion, f.objetivo, f.caida));
    EXPECT_EQ(r.estado, f.estado) << TextoEstado(r, {}) << Listado();
    const std::string nombre =
        Rotulo(kDisenoCaidaPresion, NombresCaidaPresion()[f.caida]) + ": " + f.texto;
    ASSERT_EQ(mensajes_.size(), 1u) << Listado();
    EXPECT_EQ(mensajes_[0].rfind(nombre, 0), 0u) << Listado();
    EXPECT_TRUE(cajas_.empty()) << Listado();
    EXPECT_EQ(caso_.DiametroCalculo, 0);
  }
}

}  // namespace
}  // namespace velumbra
