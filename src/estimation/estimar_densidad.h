#pragma once

// Density, molar volume and compressibility of the estimation window's substances ("Relaciones
// PVT" panel): one substance or a mixture, as a gas by an equation of state or as a liquid by
// a liquid-density method.
//
//   Gas, one substance:   CalcularDensidadGasPuro; no phase check.
//   Gas, mixture:         CalcularDensidadGasMezcla (pseudo-pure gas); Z with 15 digits.
//   Liquid, one substance: the boiling temperature at P by Antoine, Tsat = B/(A − ln P) − C,
//     must lie within TMN–TMX (both inclusive; empty cells count as 0), else the estimate
//     stops with a notice. ρ = CalcularDensidadLiquido at T with Pv by Antoine at T,
//     V = M/ρ, Z = P·V/(0.08314·T). Tsat < T (strictly) adds the phase warning after the
//     results (the results stand).
//   Liquid, mixture: every component with x > 0 must be liquid: Tsat within TMN–TMX and
//     strictly above T. Otherwise no result and one notice naming the components left out and
//     why. Each ρi as for one substance, Vi = Mi/ρi; V = Σx·V, ρ = Σx·M / Σx·V, Z as above.
//
// The liquid paths need Tc, TRef, LiqDen and MoleW (Chueh-Prausnitz also Pc): a missing one
// gives a notice naming the substance and "Error". A failed model gives "Error" in all three
// values (its own box has been shown).

#include <cstdint>

#include "app/configuracion.h"
#include "estimation/resultado_estimacion.h"
#include "model/notificador.h"

namespace velumbra {

struct EntradaDensidad : EntradaEstimacion {
  Fase fase = Fase::kGas;      // "Evaluar densidad:" Gas / Líquido
  int16_t ecuacionEstado = 0;  // catalogue row 10 ("Ideal", "Van der Waals", …)
  int16_t metodoLiquido = 0;   // catalogue row 11 ("Gunn-Yamada", "Chueh-Prausnitz-(LEP)")
};

struct ResultadoDensidad {
  EstadoEstimacion estado = EstadoEstimacion::kCompleta;
  ValorEstimado DensidadEst;         // kg/m³, unit category 5
  ValorEstimado VolumenMolarEst;     // m³/kmol, unit category 15
  ValorEstimado CompresibilidadEst;  // Z, no unit (show with factor 1)
  std::vector<std::string> avisos;   // to show after the results, in order
};

// Needs T and P (P > 0) and at least one component. configuracion gives the equation-of-state
// solver's settings; notificador shows the property models' own boxes.
ResultadoDensidad EstimarDensidad(const EntradaDensidad& entrada,
                                  const Configuracion& configuracion, Notificador& notificador);

}  // namespace velumbra
