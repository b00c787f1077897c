#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/texto_numero.h"

namespace velumbra {

// The solver settings every Newton iteration reads (the program's options, kept with the
// other settings in Configuracion).
struct AjustesIteracion {
  int32_t MaxIteraciones = 1000;
  double ToleranciaMaxima = 0.001;  // relative
  int16_t NumeroPasos = 10;         // divisor of the derivative step
  int16_t TipoDiferencia = 2;       // 0 forward, 1 backward, 2 central
};

enum TipoDiferencia : int16_t { kProgresivas = 0, kRegresivas = 1, kCentradas = 2 };

// Whether the derivative's differences reach zero or below at any iterate x > 0: with one or two
// steps (h = x or x/2) the backward and central schemes take the residual at x − 2h ≤ 0, where
// none of the quantities the iterations solve for (a velocity, a holdup, a volume, an area) has a
// value. Every Newton iteration then fails or loses its step.
inline bool DiferenciasHastaCero(const AjustesIteracion& ajustes) {
  return ajustes.NumeroPasos > 0 && ajustes.NumeroPasos <= 2 &&
         (ajustes.TipoDiferencia == kRegresivas || ajustes.TipoDiferencia == kCentradas);
}

// What an iteration that failed or lost its step for those settings says, naming them (pasos:
// "Número de Pasos"; esquemas: the schemes as the options dialog names them, quoted) and what to
// choose instead. The options dialog's help page says it with "1 o 2" and both schemes.
inline std::string TextoDiferenciasHastaCero(std::string_view pasos, std::string_view esquemas) {
  return std::string("Con \"Número de Pasos\" ") + std::string(pasos) + " y diferencias " +
         std::string(esquemas) +
         ", la derivada numérica toma puntos en cero o por debajo (x − 2h ≤ 0): elija 3 pasos o "
         "más, o diferencias \"Progresivas\"";
}
// The same for the settings, where DiferenciasHastaCero holds.
inline std::string TextoDiferenciasHastaCero(const AjustesIteracion& ajustes) {
  return TextoDiferenciasHastaCero(
      std::to_string(ajustes.NumeroPasos),
      ajustes.TipoDiferencia == kRegresivas ? "\"Regresivas\"" : "\"Centradas\"");
}

// The finest relative change the iterations tell from rounding. A residual carries the
// rounding of its terms, some 1e-15 of them, so a Newton step below about 1e-13 of x is noise
// that no update can remove; after a step of 1e-12 the root lies well within the rounding of
// x (Newton's error after a step is of the order of the step squared). A smaller
// ToleranciaMaxima cannot be met and is not honoured: the iterations stop at this one.
inline constexpr double kToleranciaMinima = 1e-12;

// The relative change at which an iteration stops: ToleranciaMaxima, never below
// kToleranciaMinima (a NaN stays NaN, which stops nothing).
inline double ToleranciaAlcanzable(const AjustesIteracion& ajustes) {
  return ajustes.ToleranciaMaxima < kToleranciaMinima ? kToleranciaMinima
                                                      : ajustes.ToleranciaMaxima;
}

// ToleranciaMaxima as the options dialog shows and takes it, in percent of the value (0.001
// is 0.1 %); the settings keep the fraction. Each way the number is rounded to 15 significant
// digits, what a decimal keeps through a double, so that the digits typed stand for the same
// digits: 0.7 % is 0.007, not the 0.006999999999999999 of 0.7 / 100, and 0.007 shows as 0.7.
inline double QuinceCifras(double x) { return RedondeoCifras(x, 15); }
inline double PorcentajeDeTolerancia(double fraccion) { return QuinceCifras(fraccion * 100); }
inline double ToleranciaDePorcentaje(double porcentaje) { return QuinceCifras(porcentaje / 100); }

}  // namespace velumbra
