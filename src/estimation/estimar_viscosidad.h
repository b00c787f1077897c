#pragma once

// Dynamic viscosity of the estimation window's substances ("Viscosidad" panel) at T, by the
// methods chosen in the panel; the pressure box must be filled, its value takes no part.
//
//   Gas, one substance:    CalcularViscosidadGasPuro(T, Tc, Pc, Vc, Zc, μ, ω, M, κ, Q, row 16)
//   Liquid, one substance: CalcularViscosidadLiquidoPuro(T, Tc, Pc, Vc, M, Tf, ω, VRef, TRef,
//                          LVB, LVC, row 17)
//   Gas, mixture:          CalcularViscosidadGasMezcla(T, x, Tc, Pc, Vc, Zc, μ, ω, M, κ, Q, the
//                          count Nc, row 16, row 18)
//   Liquid, mixture:       CalcularViscosidadLiquidoMezcla(T, Tc, Pc, Vc, x, ω, M, Tf, VRef,
//                          TRef, LVB and LVC, row 17, row 19)
// VRef = MoleW/LiqDen is the liquid molar volume at TRef (0 when LiqDen is Null).
//
// The "Base de Datos" liquid method (row 17 entry 0) needs LVB and LVC of the substance (for a
// Teja-Rice mixture, of its two reference components): a missing or zero one gives a notice
// naming the substance and the constant, and "Error", without calling the model. Any model
// failure gives "Error" (after the model's own box).

#include <cstdint>

#include "estimation/resultado_estimacion.h"
#include "model/notificador.h"

namespace velumbra {

struct EntradaViscosidad : EntradaEstimacion {
  Fase fase = Fase::kGas;           // "Evaluar viscosidad:" Gas / Líquido
  int16_t metodoGas = 0;            // row 16 ("Chung et al", "Lucas")
  int16_t metodoLiquido = 0;        // row 17 ("Base de Datos", "Przezdziecki-Sridhar")
  int16_t metodoGasMezcla = 0;      // row 18 ("Reichemberg", "Wilke", "Lucas")
  int16_t metodoLiquidoMezcla = 0;  // row 19 ("Teja-Rice")
};

struct ResultadoViscosidad {
  EstadoEstimacion estado = EstadoEstimacion::kCompleta;
  ValorEstimado ViscosidadEst;  // Pa·s, unit category 6
  std::vector<std::string> avisos;
};

ResultadoViscosidad EstimarViscosidad(const EntradaViscosidad& entrada, Notificador& notificador);

}  // namespace velumbra
